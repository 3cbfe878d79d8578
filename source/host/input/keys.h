// Keys and mouse buttons by position, whatever character they type.
#pragma once

#include <cstdint>

namespace qor::host {

enum class Key : std::uint8_t {
    None = 0,
    LeftButton = 0x01,
    RightButton = 0x02,
    Backspace = 0x08,
    Tab = 0x09,
    Clear = 0x0C, ///< Keypad 5 without NumLock.
    Enter = 0x0D,
    Shift = 0x10,
    Control = 0x11,
    Alt = 0x12,
    Pause = 0x13,
    CapsLock = 0x14,
    Escape = 0x1B,
    Space = 0x20,
    PageUp = 0x21,
    PageDown,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
    Insert = 0x2D,
    Delete,
    Digit0 = '0', ///< Digits and capital letters have their ASCII codes: see `key_for`.
    Digit9 = '9',
    A = 'A',
    Z = 'Z',
    Keypad0 = 0x60,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    Multiply,
    Add,
    Separator,
    Subtract,
    Decimal,
    Divide,
    F1 = 0x70,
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
    Other = 0xFF, ///< Punctuation and the rest: known only by the character they type.
};

/// The key of a letter (either case), a digit, a space, or the characters of Backspace, Tab, Enter and Escape.
constexpr Key key_for(char character)
{
    if (character >= 'a' && character <= 'z')
        return static_cast<Key>(character - 'a' + 'A');
    const bool own_code = (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9') ||
                          character == ' ' || character == '\b' || character == '\t' || character == '\r' ||
                          character == '\x1B';
    return own_code ? static_cast<Key>(character) : Key::Other;
}

} // namespace qor::host
