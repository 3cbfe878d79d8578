/*
 * Turns calls from the rules into the description of a popup and hands it to `dialogs()`. The
 * adders append to one list in call order and return the question, so calls can be chained. `tell`
 * and `ask` do it all in one step: they build, show, and then drop the answer or keep its option.
 */
#include "engine/outside/question.h"

#include "engine/outside/dialogs.h"
#include "model/text/text_settings.h"

namespace qor {

std::string text_file_base(TextFile file)
{
    switch (file) {
    case TextFile::Tutorial: return "TUTORIAL";
    case TextFile::Debug: return "DEBUG";
    case TextFile::Advice: return "ADVICE";
    case TextFile::Game: break;
    }
    // Game leaves the switch because its base name comes from a setting and is not fixed.
    return game_text_base;
}

Question::Question(std::string_view key, Picture picture, TextFile file)
{
    add_section(key, file);
    if (picture.kind != Picture::Kind::None)
        add_picture(picture);
}

Question& Question::add_section(std::string_view key, TextFile file)
{
    // The slots are copied here, so filling them anew for another section does not alter this one.
    items.emplace_back(Section{file, std::string(key), string_slots, number_slots});
    return *this;
}

Question& Question::add_text_line(std::string_view text)
{
    items.emplace_back(Line{std::string(text)});
    return *this;
}

Question& Question::add_option(std::string_view text, int id)
{
    items.emplace_back(Option{std::string(text), id});
    return *this;
}

Question& Question::add_button(std::string_view text)
{
    items.emplace_back(Button{std::string(text)});
    return *this;
}

Question& Question::add_picture(Picture picture, int id, std::string_view caption)
{
    items.emplace_back(Illustration{picture, id, std::string(caption)});
    return *this;
}

Question& Question::with_cancel()
{
    cancel_button = true;
    return *this;
}

std::string_view Question::key() const
{
    for (const Item& item : items) {
        // The view points into the item's own string, so it holds only while the question lives
        // and its items stay unchanged.
        if (const auto* section = std::get_if<Section>(&item))
            return section->key;
    }
    return {};
}

Answer Question::ask() const
{
    return dialogs().show(*this);
}

void tell(std::string_view key, Picture picture)
{
    Question(key, picture).ask();
}

void tell_tip(std::string_view key, Picture picture)
{
    Question(key, picture, TextFile::Tutorial).ask();
}

int ask(std::string_view key, Picture picture)
{
    return Question(key, picture).ask().option;
}

int ask_or_cancel(std::string_view key, Picture picture)
{
    return Question(key, picture).with_cancel().ask().option;
}

} // namespace qor
