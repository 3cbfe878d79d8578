// The library's inside: how check boxes and radio options look. Both are a small picture and a caption.
#pragma once

#include "host/graphics/bitmap.h"
#include "klomb/controls/dlg_control.h"
#include "klomb/font.h"

#include <string_view>

namespace qor {

inline constexpr Size choice_picture_size{32, 20};
inline constexpr int choice_caption_left = 37;

enum class ChoiceState { Disabled, Off, On };

struct ChoiceLook {
    ChoiceState state = ChoiceState::Off;
    std::string_view caption;
    Hotkey hotkey;
    const Font* font = nullptr;
    host::Pixel text_color = 0;
    host::Pixel shadow_color = 0;
    Point shadow_offset;
};

/// Answers a Paint message of a check box or of one option of a radio set.
void paint_choice(const DlgControl& control, host::WindowId window, const ChoiceLook& look);
/// Only with `tab_navigation`.
void draw_choice_focus_mark(const DlgControl& control, host::WindowId window);

} // namespace qor
