// The codes in which keys reach a window's key callbacks.
#pragma once

#include "host/input/keys.h"

namespace qor {

/// Letter and digit keys have their ASCII codes ('A' to 'Z', '0' to '9'). `Shift` and `Ctrl` are added to a code while
/// held, as in `KeyCode::Ctrl | 'S'`. Punctuation is `None`: it is known only by the character it types.
namespace KeyCode {
enum : int {
    None = 0,
    Keypad0 = 160,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    Multiply = 170,
    Add,
    Separator,
    Subtract,
    Decimal,
    Divide,
    F1 = 176,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Up = 192,
    Down,
    Left,
    Right,
    Home,
    PageUp,
    PageDown,
    End,
    Enter = 208,
    Space,
    Escape,
    Tab,
    Backspace = 214,
    Pause,
    Insert,
    Delete,

    Shift = 0x100,
    Ctrl = 0x200,
    Alt = 0x400,
};
} // namespace KeyCode

constexpr int without_modifiers(int key_code)
{
    return key_code & 0xFF;
}

/// With Shift and Ctrl as they were when the key message now being handled was made.
int QXTranslateKey(host::Key key);

} // namespace qor
