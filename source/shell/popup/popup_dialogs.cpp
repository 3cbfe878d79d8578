/*
 * Turns a Question into a Popup and its outcome into an Answer. fill_popup resets the popup, adds
 * the items in order and then applies the question's own settings over what the sections brought.
 * Questions and text prompts use a local popup that waits, while asides and progress boxes are
 * modeless popups owned by PopupDialogs, which stay until they are closed or replaced.
 */
#include "shell/popup/popup_dialogs.h"

#include "base/resettable.h"
#include "base/scoped_value.h"
#include "shell/popup/popup.h"
#include "shell/popup/popup_pictures.h"
#include "shell/popup/popup_settings.h"
#include "shell/popup/popup_view.h"
#include "shell/popup/show_popup.h"
#include "shell/window/desktop.h"

namespace qor {
namespace {

constexpr int busy_cursor = 512;
constexpr int pointer_cursor = 513;

const OnReset reset_news{[] { show_news_question = nullptr; }};

// Visits the items of a question in turn. One adder serves the whole list, because it has to
// remember whether the first section was found.
struct ItemAdder {
    Popup& popup;
    int sections_seen = 0;
    bool first_section_missing = false;

    void operator()(const Question::Section& section)
    {
        // The section's own strings and numbers fill the slots just while it is loaded; afterwards
        // the earlier ones are back.
        const ScopedValue strings(string_slots, section.strings);
        const ScopedValue numbers(number_slots, section.numbers);
        const bool found = popup.load_section(text_file_base(section.file), section.key, PopupFlag::Append);
        // Later sections may be missing without a sign, and a question with no section at all does
        // not count as missing one.
        if (sections_seen++ == 0)
            first_section_missing = !found;
    }
    void operator()(const Question::Line& line) { popup.add_text_line(line.text); }
    void operator()(const Question::Option& option) { popup.add_option(option.text, option.id); }
    void operator()(const Question::Button& button) { popup.add_button(button.text); }
    void operator()(const Question::Illustration& shown)
    {
        add_game_picture(popup, shown.picture, shown.id, shown.caption);
    }
};

void wire_picture_choice(Popup& popup, const Question& question)
{
    if (question.on_picture_click) {
        // The callback is copied, since an aside or progress popup outlives the question passed
        // in. Answering false keeps the popup open after a click.
        popup.set_pick_callback([clicked = question.on_picture_click](int id) {
            clicked(id);
            return false;
        });
    }
    if (question.pictures_selectable) {
        popup.flags.set(PopupFlag::SelectablePictures);
        popup.set_double_click_callback([] { return true; });
    }
}

} // namespace

bool fill_popup(Popup& popup, const Question& question)
{
    // Must come first, as it clears the flags and callbacks that are set below.
    popup.reset();
    popup.flags.set(PopupFlag::Cancel, question.cancel_button);
    set_option_pictures(popup, question.option_pictures);
    ItemAdder adder{popup};
    for (const Question::Item& item : question.items)
        std::visit(adder, item);

    // From here on the question overrides the sections, so this has to follow the items. The
    // selection needs that order too, since select_option finds only what has been added.
    if (question.title)
        popup.set_title(*question.title);
    if (question.width)
        popup.set_width(*question.width);
    if (question.columns)
        popup.set_columns(*question.columns);
    if (question.position)
        popup.position = *question.position;
    if (question.selected)
        popup.select_option(*question.selected);
    wire_picture_choice(popup, question);

    // A list that a scenario's text forgot to ask for is no reason to end the game.
    constexpr int fallback_list_lines = 16;
    if (popup.option_count() > PopupView::max_radio_options && !popup.flags.has(PopupFlag::ListBox))
        popup.set_list_box(fallback_list_lines);
    return !adder.first_section_missing;
}

Answer show_question(const Question& question)
{
    Popup popup;
    // With the section missing and nothing else to show, the preselected id, or 0, is answered
    // without opening a popup.
    if (!fill_popup(popup, question) && popup.pictures.empty() && popup.options.empty() && popup.lines.empty())
        return {question.selected.value_or(0)};
    int chosen = popup.run();
    // However the popup was left, the framed picture is the choice.
    if (question.pictures_selectable && chosen != popup_cancelled && !popup.pictures.empty())
        chosen = popup.pictures[popup.selected_picture].id;
    popup_extra_button = popup.extra_button_number;
    return {chosen, popup.extra_button_number};
}

PopupDialogs::PopupDialogs() = default;

PopupDialogs::~PopupDialogs() = default;

Answer PopupDialogs::show(const Question& question)
{
    // Both are needed: a question without a news picture is a plain popup even when the screens
    // have set their function.
    return question.news_picture && show_news_question ? show_news_question(question) : show_question(question);
}

std::optional<std::string> PopupDialogs::ask_text(std::string_view key, int max_length, std::string_view default_text)
{
    Popup popup;
    std::string text(default_text);
    popup.load_input_section(game_text_base, key, max_length, text, PopupFlag::Cancel);
    // If the section brought no input field, nothing is shown and the default text is the answer.
    // On Cancel the text that run stored is thrown away.
    if (!popup.inputs.empty() && popup.run(&text) == popup_cancelled)
        return std::nullopt;
    return text;
}

void PopupDialogs::show_notice(std::string_view key)
{
    // The qualification is needed: unqualified, the name would find this member and call it
    // without end.
    qor::show_notice(key);
}

void PopupDialogs::close_notice()
{
    qor::close_notice();
}

void PopupDialogs::show_aside(const Question& question)
{
    // The new popup is constructed before an earlier aside is destroyed, and destroying that one
    // closes it.
    aside_ = std::make_unique<Popup>();
    fill_popup(*aside_, question);
    // Set after fill_popup, whose reset would clear it. With this flag run returns without
    // waiting.
    aside_->flags.set(PopupFlag::Modeless);
    aside_->run();
}

void PopupDialogs::set_default_position(Point position)
{
    set_popup_default_position(position.x, position.y);
}

void PopupDialogs::close_aside()
{
    aside_.reset();
}

void PopupDialogs::begin_progress(const Question& question)
{
    progress_ = std::make_unique<Popup>();
    fill_popup(*progress_, question);
    progress_->flags.set(PopupFlag::Modeless);
    progress_->run();
    // The view is null when the popup could not be laid out.
    if (progress_->view())
        QXLoadCursor(progress_->view()->window(), busy_cursor);
    if (main_window)
        QXLoadCursor(main_window, busy_cursor);
    // No modal loop runs for a progress popup, so painting is pumped here before the caller goes
    // on.
    QXPumpPaint();
}

void PopupDialogs::end_progress()
{
    // Destroying the popup takes it off the screen before the cursor is put back.
    progress_.reset();
    if (main_window)
        QXLoadCursor(main_window, pointer_cursor);
    QXPumpPaint();
}

} // namespace qor
