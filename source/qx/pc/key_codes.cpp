/*
 * Turns host keys into the library's key codes: the key is looked up in a table of runs, its
 * distance from the start of the run is added to the run's code, and held modifiers are merged in.
 */
#include "qx/pc/key_codes.h"

#include "host/input/input.h"

#include <array>

namespace qor {
namespace {

using host::Key;

/// Neighbouring keys that have neighbouring codes.
struct KeyRun {
    Key first;
    Key last;
    int code;
};

constexpr KeyRun single(Key key, int code)
{
    return {key, key, code};
}

// Within a run, the Key values must follow one another in the same order as the codes; the keypad
// run covers 160 to 175.
constexpr std::array key_runs{
    KeyRun{Key::Digit0, Key::Digit9, '0'},
    KeyRun{Key::A, Key::Z, 'A'},
    KeyRun{Key::Keypad0, Key::Divide, KeyCode::Keypad0},
    KeyRun{Key::F1, Key::F12, KeyCode::F1},
    single(Key::Up, KeyCode::Up),
    single(Key::Down, KeyCode::Down),
    single(Key::Left, KeyCode::Left),
    single(Key::Right, KeyCode::Right),
    single(Key::Home, KeyCode::Home),
    single(Key::PageUp, KeyCode::PageUp),
    single(Key::PageDown, KeyCode::PageDown),
    single(Key::End, KeyCode::End),
    single(Key::Enter, KeyCode::Enter),
    single(Key::Space, KeyCode::Space),
    single(Key::Escape, KeyCode::Escape),
    single(Key::Tab, KeyCode::Tab),
    single(Key::Backspace, KeyCode::Backspace),
    single(Key::Pause, KeyCode::Pause),
    single(Key::Insert, KeyCode::Insert),
    single(Key::Delete, KeyCode::Delete),
    single(Key::Shift, KeyCode::Shift),
    single(Key::Control, KeyCode::Ctrl),
    single(Key::Alt, KeyCode::Alt),
};

int held_modifiers()
{
    // Bits are or-ed, so pressing Shift itself, whose code is already 0x100, stays 0x100. Alt is
    // not merged in.
    return (host::key_down(Key::Shift) ? KeyCode::Shift : KeyCode::None) |
           (host::key_down(Key::Control) ? KeyCode::Ctrl : KeyCode::None);
}

} // namespace

int QXTranslateKey(Key key)
{
    for (const KeyRun& run : key_runs) {
        // Key::C with Ctrl held gives ('A' + 2) | 0x200, which is 0x243.
        if (key >= run.first && key <= run.last)
            return (run.code + static_cast<int>(key) - static_cast<int>(run.first)) | held_modifiers();
    }
    return KeyCode::None;
}

} // namespace qor
