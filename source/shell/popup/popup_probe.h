// Lets tests and tools see the popup that is waiting for the player, and where to click.
#pragma once

#include "shell/popup/popup_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace qor {

/// Rectangles are on the screen.
struct ShownPopup {
    struct Option {
        int id = 0;
        std::string text;
        Rect rect; ///< Empty while scrolled out of view, and in the host's list box.
        bool enabled = true;
        bool selected = false; ///< For a check box: ticked.
    };
    struct Button {
        ButtonKind kind = ButtonKind::Ok;
        std::string text;
        Rect rect;
    };
    struct Picture {
        int id = 0;
        std::string caption;
        Rect rect;
    };
    struct Input {
        std::string label;
        std::string text;
        Rect rect;
    };

    std::string key;
    std::string title;
    std::string text; ///< The text lines, joined by blanks.
    bool modeless = false;
    Rect rect;
    std::vector<Option> options;
    std::vector<Button> buttons; ///< The standard ones, then the extra ones.
    std::vector<Picture> pictures;
    std::vector<Input> inputs;

    /// The first of that kind; null when there is none.
    const Button* button(ButtonKind kind) const;
    const Option* option(int id) const;
};

/// The popup whose controls are live, if any.
std::optional<ShownPopup> shown_popup();

} // namespace qor
