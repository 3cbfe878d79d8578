// What all popups share: their parent window, palette, fonts, colours and button labels.
#pragma once

#include "base/geometry.h"
#include "klomb/font.h"
#include "shell/window/colours.h"

#include <array>
#include <string>

namespace qor {

class CTable;
class EventWin;
class GRPort;
class Popup;

struct PopupColours {
    int text = Colour::Text;
    int text_shadow = Colour::TextShadow;
    int frame = Colour::BevelLight;
    int highlight = Colour::Highlight;
    int background = Colour::Background;
    int bevel_light = Colour::BevelLight;
    int bevel_dark = Colour::BevelDark;
    int title = Colour::Title;
    int title_shadow = Colour::TitleShadow;
};

struct PopupListColours {
    int background = Colour::ListBackground;
    int text = Colour::Black;
    int text_shadow = Colour::Black;
    int selected_background = Colour::ListSelection;
    int selected_text = Colour::White;
    int selected_shadow = Colour::Black;
    int spare = Colour::BevelDark;
};

/// The standard buttons are in the order of their labels.
enum class ButtonKind { Ok, Help, Cancel, Extra };

/// Everything pointed to is borrowed.
struct PopupSettings {
    CTable* palette = nullptr;  ///< Null for `game_palette`.
    EventWin* parent = nullptr; ///< Null for the main window.
    EventWin* saved_parent = nullptr;
    Point default_position; ///< (0, 0) centres popups.

    Font text_font;
    Font title_font;
    Font list_font;
    Font button_font;
    const Font* default_text_font = &text_font;
    const Font* default_title_font = &title_font;
    const Font* default_list_font = &list_font;

    PopupColours colours;
    PopupListColours list_colours;
    int scale_num = 1; ///< Widths are multiplied by this ratio.
    int scale_den = 1;

    std::array<std::string, 3> button_labels{"OK", "Help", "Cancel"}; ///< By `ButtonKind`.
    const GRPort* frame_tile = nullptr;

    Popup* running = nullptr; ///< The popup whose controls are live.
};

/// The fonts are made at first use. All goes back to its start value when the host stops.
PopupSettings& popup_settings();

void set_popup_palette(CTable* palette);
void set_popup_parent(EventWin* window);
/// Remembers one level only. `ScopedPopupParent` nests.
void push_popup_parent(EventWin* window);
void pop_popup_parent();
void set_popup_default_position(int x, int y);

/// The defaults are the game's colours. This also colours the captions of radio buttons and check boxes.
void set_popup_colours(const PopupColours& colours = {});
void set_popup_list_colours(const PopupListColours& colours = {});
void set_popup_frame_tile(const GRPort* tile);

void set_popup_text_font(const Font& font);
void set_popup_title_font(const Font& font);
void set_popup_list_font(const Font& font);
void reset_popup_fonts();
/// Larger fonts and wider popups, for a large screen.
void enlarge_popups();

void load_popup_button_labels();

/// Opens popups over `window` for the length of a scope.
class ScopedPopupParent {
public:
    explicit ScopedPopupParent(EventWin* window) : previous_(popup_settings().parent) { set_popup_parent(window); }
    ScopedPopupParent(const ScopedPopupParent&) = delete;
    ScopedPopupParent& operator=(const ScopedPopupParent&) = delete;
    ~ScopedPopupParent() { set_popup_parent(previous_); }

private:
    EventWin* previous_;
};

} // namespace qor
