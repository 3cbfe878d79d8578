// QorWin: a window with the game's own frame: a tiled and bevelled border, a title bar and small picture buttons.
//
//     window.create("Report", {FrameFlag::Centred, FrameFlag::DefaultFrame}, {}, {400, 300});
//     window.on_pre_paint = [&] { window.layout(); window.paint_frame(); /* draw within window.client_rect */ };
//     window.Repaint();
//     QXShowWindow(window);
#pragma once

#include "base/flags.h"
#include "klomb/controls/buttons.h"
#include "klomb/windows/game_win.h"
#include "shell/window/colours.h"
#include "shell/window/desktop.h"

#include <array>
#include <string>
#include <string_view>

namespace qor {

enum class FrameFlag : std::uint16_t {
    Centred = 0x1,           ///< On the screen; the position given is ignored.
    SizeIncludesFrame = 0x2, ///< Otherwise the size is that of the client area.
    DefaultFrame = 0x4,      ///< The default title bar and border, in place of those given.
    TopLevel = 0x8,          ///< Floats above the main window instead of lying in it.
};
using FrameFlags = Flags<FrameFlag>;

inline constexpr int frame_light_colour = Colour::BevelLight;
inline constexpr int frame_dark_colour = Colour::BevelDark;

/// Tiled over the bands of every frame; borrowed. Without one the bands are plain.
inline const GRPort* qorwin_frame_tile = nullptr;
void set_frame_tile(const GRPort* tile);

class QorWin : public GameWin {
public:
    static constexpr int max_title_buttons = 6;
    static constexpr std::size_t max_title_length = 130;

    struct TitleButton {
        int id = 0;
        Size size;
        const Sprite* sprite = nullptr;
        SRegion region;
    };

    ~QorWin() override;

    /// Makes the window, hidden, and forgets the title buttons and all callbacks but `on_pre_paint`. An `edge` of 0
    /// means that the player cannot resize it, a `title_bar` of 0 that it has none.
    void create(std::string_view text, FrameFlags style, Point position, Size size, int edge = 0, int title_bar = 0,
                int border = 0);
    /// The object can be created again afterwards.
    void close();

    /// Due after every change of size, and after adding title buttons.
    void layout();
    /// Draws the frame into the port, and leaves the port clipped to the client area.
    void paint_frame();
    /// Shows the new title at once.
    void set_title(std::string_view text);

    /// The sprite is borrowed. Buttons beyond `max_title_buttons` are ignored.
    void add_title_button(const Sprite& sprite, int id);
    /// The place of a title button in the window; `index` counts from the left.
    Rect title_button_rect(int index) const;

    FrameFlags creation_flags;
    int title_bar_height = 0;
    int border_width = 0;
    int edge_width = 0;
    std::string title;

    Rect frame_rect;  ///< The whole port.
    Rect client_rect; ///< What the frame leaves of it.
    int client_x = 0;
    int client_y = 0;
    int client_width = 0;
    int client_height = 0;

    int title_button_count = 0;
    std::array<TitleButton, max_title_buttons> title_buttons;
    /// Gets the id of the button clicked. It may close or destroy the window.
    std::function<void(int id)> on_title_button;

    const Font* title_font = nullptr;
    const Font* small_title_font = nullptr;
    const Font* text_font = nullptr;

private:
    int top_band_height() const { return title_bar_height != 0 ? title_bar_height : border_width; }
    void remove_title_regions();
    void paint_bands();
    void paint_title();
};

} // namespace qor
