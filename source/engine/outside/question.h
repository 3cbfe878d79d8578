// A popup as the rules describe it: sections of a text file, lines and options added by code, and pictures.
//
//     Question question("PICKGOVT");
//     question.add_option(name, government);
//     const int chosen = question.ask().option;
//
// Messages and simple questions need only `tell` and `ask`.
#pragma once

#include "base/geometry.h"
#include "engine/outside/picture.h"
#include "model/text/substitution.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qor {

enum class TextFile { Game, Tutorial, Debug, Advice };

/// The base name to hand to the text reader.
std::string text_file_base(TextFile file);

struct Answer {
    static constexpr int cancelled = -1;

    int option = 0;       ///< the chosen option's or picture's id; 0 for OK without options
    int extra_button = 0; ///< counted from 1; 0 when OK, Cancel or a pick ended the popup
};

struct Question {
    /// A section's markers take the values that the slots had when it was added.
    struct Section {
        TextFile file = TextFile::Game;
        std::string key;
        decltype(string_slots) strings;
        decltype(number_slots) numbers;
    };
    /// A leading "^" puts it on a line of its own, "^^" also centres it.
    struct Line {
        std::string text;
    };
    struct Option {
        std::string text;
        int id = 0;
    };
    struct Button {
        std::string text;
    };
    struct Illustration {
        Picture picture;
        int id = 0;
        std::string caption;
    };
    using Item = std::variant<Section, Line, Option, Button, Illustration>;

    /// As a coordinate of `position`.
    static constexpr int centred = -999;

    /// In the order added; every section after the first is appended to the popup.
    std::vector<Item> items;

    bool cancel_button = false;
    std::optional<int> selected; ///< the id of the option selected at first
    std::optional<std::string> title;
    std::optional<int> width;
    std::optional<int> columns;
    std::optional<Point> position; ///< negative values count from the right and bottom edges

    /// Draws this kind of picture, numbered by the option's id, in front of each option of a list.
    Picture::Kind option_pictures = Picture::Kind::None;

    /// The illustrations themselves are the choices; a double click picks one.
    bool pictures_selectable = false;
    /// Called with an illustration's id when it is clicked. The popup stays open.
    std::function<void(int id)> on_picture_click;

    /// A news picture from the resource libraries, shown large behind the text.
    std::optional<int> news_picture;

    Question() = default;
    explicit Question(std::string_view key, Picture picture = {}, TextFile file = TextFile::Game);

    Question& add_section(std::string_view key, TextFile file = TextFile::Game);
    Question& add_text_line(std::string_view text);
    Question& add_option(std::string_view text, int id);
    Question& add_button(std::string_view text);
    Question& add_picture(Picture picture, int id = 0, std::string_view caption = {});
    Question& with_cancel();

    /// The first section's key; empty when the popup is made wholly by code.
    std::string_view key() const;

    /// Shows it through `dialogs()`.
    Answer ask() const;
};

/// Shows a section of the game text.
void tell(std::string_view key, Picture picture = {});

/// Shows a section of the tutorial text.
void tell_tip(std::string_view key, Picture picture = {});

/// Shows a section of the game text and returns the chosen option, counted from 0.
int ask(std::string_view key, Picture picture = {});

/// The same with a Cancel button, which gives `Answer::cancelled`.
int ask_or_cancel(std::string_view key, Picture picture = {});

} // namespace qor
