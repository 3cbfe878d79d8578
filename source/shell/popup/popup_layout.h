// Works out a popup's size and the place of everything in it. Places are in the popup's window.
#pragma once

#include "shell/popup/popup_content.h"

namespace qor {

struct PlacedLine {
    std::string text;
    Point at;
};

struct PlacedButton {
    ButtonKind kind = ButtonKind::Ok;
    std::string text;
    Rect rect;
};

/// The popup's own list.
struct ListLayout {
    Rect box; ///< The outline, with the scroll bar.
    Rect cells;
    Rect scroll_bar; ///< Empty when every option is in view.
    int columns = 1;
    int lines = 1;
    int column_width = 1;
    int row_height = 1;
};

struct PopupLayout {
    Point window_position; ///< On the screen.
    Rect bounds;
    int frame_width = 0; ///< These three are 0 without a drawn frame.
    int border_lines = 0;
    int title_bar_height = 0;
    int bottom_band_height = 0;
    int content_width = 0;

    std::vector<PlacedLine> text;
    std::vector<Rect> pictures; ///< At the popup's zoom, without their captions.
    int picture_column_width = 0;
    Rect options;
    ListLayout list;
    std::vector<Point> input_labels;
    std::vector<Rect> input_fields;
    std::vector<PlacedButton> buttons; ///< The standard ones, then the extra ones.
    int standard_button_count = 0;
};

/// Nothing when the popup has nothing to show. A popup with options loses its input fields.
std::optional<PopupLayout> lay_out_popup(PopupContent& popup, const PopupHost& host = {});

/// Breaks the popup's text into lines of at most `width`, placed from (0, 0) downwards.
std::vector<PlacedLine> wrap_text(const PopupContent& popup, int width);

} // namespace qor
