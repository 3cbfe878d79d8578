/*
 * Each key press goes out as a Down event, followed by a Character event if SDL will send no text
 * for it. Other characters arrive separately through deliver_text. The two functions share one
 * flag, which keeps a shortcut from typing its character twice, so SDL's events must be passed on
 * in the order they came.
 */
#include "host/sdl/sdl_keyboard.h"

#include "base/strings.h"
#include "host/input/input_routing.h"

namespace qor::host {
namespace {

using Kind = InputEvent::Kind;

struct KeyName {
    SDL_Keycode code;
    Key key;
    // Defaults to `key`, so only the keypad entries that name a third value depend on Num Lock.
    Key without_num_lock = key;
};

// The right Alt key is left out: on most keyboards it types accents and signs.
constexpr KeyName named_keys[] = {
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_PAUSE, Key::Pause},
    {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_END, Key::End},
    {SDLK_HOME, Key::Home},
    {SDLK_LEFT, Key::Left},
    {SDLK_UP, Key::Up},
    {SDLK_RIGHT, Key::Right},
    {SDLK_DOWN, Key::Down},
    {SDLK_INSERT, Key::Insert},
    {SDLK_DELETE, Key::Delete},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_KP_MULTIPLY, Key::Multiply},
    {SDLK_KP_PLUS, Key::Add},
    {SDLK_KP_COMMA, Key::Separator},
    {SDLK_KP_MINUS, Key::Subtract},
    {SDLK_KP_DIVIDE, Key::Divide},
    {SDLK_KP_PERIOD, Key::Decimal, Key::Delete},
    {SDLK_KP_0, Key::Keypad0, Key::Insert},
    {SDLK_KP_1, Key::Keypad1, Key::End},
    {SDLK_KP_2, Key::Keypad2, Key::Down},
    {SDLK_KP_3, Key::Keypad3, Key::PageDown},
    {SDLK_KP_4, Key::Keypad4, Key::Left},
    {SDLK_KP_5, Key::Keypad5, Key::Clear},
    {SDLK_KP_6, Key::Keypad6, Key::Right},
    {SDLK_KP_7, Key::Keypad7, Key::Home},
    {SDLK_KP_8, Key::Keypad8, Key::Up},
    {SDLK_KP_9, Key::Keypad9, Key::PageUp},
};

constexpr SDL_Keycode last_ascii = 0x7F;
// Right Alt is not among these, so the text it composes still passes deliver_text.
constexpr int shortcut_modifiers = KMOD_CTRL | KMOD_LALT;

/// Whether the key that went down last was part of a shortcut, whose character is made here and not by SDL.
bool last_key_was_shortcut = false;

Key key_of(const SDL_Keysym& symbol)
{
    // The table goes first because SDLK_DELETE is 0x7F, which would otherwise count as an ASCII
    // character below.
    for (const KeyName& name : named_keys)
        if (name.code == symbol.sym)
            return (symbol.mod & KMOD_NUM) != 0 ? name.key : name.without_num_lock;
    // Key must number F1 to F12 in a row, as SDL does: F5 lies four past F1.
    if (symbol.sym >= SDLK_F1 && symbol.sym <= SDLK_F12)
        return static_cast<Key>(answer(Key::F1) + symbol.sym - SDLK_F1);
    return symbol.sym <= last_ascii ? key_for(static_cast<char>(symbol.sym)) : Key::Other;
}

/// The characters that SDL's text input leaves out; 0 for the rest.
int untyped_character(Key key, const SDL_Keysym& symbol)
{
    // Control is tested before Alt, so with both held only letters give a character. Ctrl+C gives
    // 3.
    if ((symbol.mod & KMOD_CTRL) != 0)
        return key >= Key::A && key <= Key::Z ? answer(key) - answer(Key::A) + 1 : 0;
    // The key code ignores Shift, so Alt+X and Alt+Shift+X both give a small x.
    if ((symbol.mod & KMOD_LALT) != 0)
        return symbol.sym >= ' ' && symbol.sym < last_ascii ? symbol.sym : 0;
    // Testing `key` and not the symbol lets the keypad's Enter count as well.
    const bool control_character = key == Key::Backspace || key == Key::Tab || key == Key::Enter || key == Key::Escape;
    return control_character ? answer(key) : 0;
}

// SDL has already taken the released key out of `mod`, so a bit that remains belongs to the other
// Shift or Control. The host thus hears Up only when the last of the pair is let go.
bool twin_is_still_down(Key key, const SDL_Keysym& symbol)
{
    return (key == Key::Shift && (symbol.mod & KMOD_SHIFT) != 0) ||
           (key == Key::Control && (symbol.mod & KMOD_CTRL) != 0);
}

} // namespace

void deliver_key(const SDL_KeyboardEvent& event)
{
    const Key key = key_of(event.keysym);
    if (event.type == SDL_KEYUP) {
        last_key_was_shortcut = false;
        // Switching to another program releases every key; that is no tap of Alt.
        if (!twin_is_still_down(key, event.keysym))
            deliver_input({.kind = Kind::Up, .key = key, .isolated = SDL_GetKeyboardFocus() == nullptr});
        return;
    }
    // Set before SDL's text event for this press can arrive, since deliver_text relies on it.
    last_key_was_shortcut = (event.keysym.mod & shortcut_modifiers) != 0;
    deliver_input({Kind::Down, key});
    if (const int character = untyped_character(key, event.keysym))
        deliver_input({.kind = Kind::Character, .value = character});
}

void deliver_text(const SDL_TextInputEvent& event)
{
    if (last_key_was_shortcut)
        return;
    // One event may carry several characters. The cast keeps those above 127 positive: é is 233,
    // not -23.
    for (const char character : qor::from_utf8(event.text))
        deliver_input({.kind = Kind::Character, .value = static_cast<unsigned char>(character)});
}

} // namespace qor::host
