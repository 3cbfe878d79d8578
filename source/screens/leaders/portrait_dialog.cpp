/*
 * Lets the player choose a portrait for a nation from a grid of 21, in a modal window drawn from
 * one picture sheet. The nation's tribe decides whether the men's or the women's sheet is shown.
 * Clicks change only the window's own choice and redraw it; the nation's record is written when OK
 * is pressed or a portrait is double-clicked. The sheet is loaded before the first drawing, which
 * does nothing without it.
 */
#include "screens/leaders/portrait_dialog.h"

#include "klomb/drawing/ctable.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "qx/pc/resources.h"
#include "screens/leaders/leader_art.h"
#include "shell/art/sheet.h"
#include "shell/window/drawing.h"
#include "shell/window/qor_win.h"

#include <algorithm>

namespace qor {
namespace {

constexpr Size cell_size{90, 110};
constexpr int columns = 7;
constexpr int rows = 3;
constexpr int button_height = 36;
constexpr int highlight_colour = 94;
constexpr int bevel = frame_bevel_lines;

enum ButtonId : int { CancelButton = 100, OkButton = 101 };

/// The frame's width, or less where the seven columns would not otherwise fit the screen.
int gap_for_screen()
{
    // On a screen 640 wide, the seven columns leave 10 pixels for eight gaps, which gives 1. On
    // wider screens the frame's usual width is the limit.
    return std::clamp((screen_width - columns * cell_size.width) / (columns + 1), 1, default_border_width);
}

class Select : public GameWin {
public:
    explicit Select(int nation);
    void run();

private:
    bool is_female() const { return tribes[nation_.tribe].female != 0; }
    Rect cell(int index) const;
    void create_buttons();
    void load_sheet();
    void draw();
    void draw_highlight();
    void draw_title();
    /// False in the band of the buttons.
    bool pick(Point at);
    void press(int button);

    Nation& nation_;
    // This and `top_` must stay declared before `size_`, whose initialiser reads them.
    const int gap_ = gap_for_screen();
    const int top_ = default_title_bar_height;
    const Size size_{columns * cell_size.width + (columns + 1) * gap_,
                     rows* cell_size.height + button_height + (rows + 1) * gap_ + top_};
    GRPort sheet_;
    SButton ok_;
    SButton cancel_;
    // The cell's number, counted row by row: row 1, column 2 is 9.
    int choice_ = 0;
};

Select::Select(int nation) : nation_(nations[nation])
{
    CreateWithParent("", {WindowFlag::Popup, WindowFlag::DragBand}, {}, size_, game_palette(), main_window);
    QXSetDragHeight(*this, top_);
    create_buttons();
    on_left_click = [this](Point at) { pick(at); };
    // Picks the cell first, so that a double click accepts the portrait under it. In the band of
    // the buttons it does nothing.
    on_left_double_click = [this](Point at) {
        if (pick(at))
            press(OkButton);
    };
    load_sheet();
    draw();
    Repaint();
    QXCenterWindow(*this);
}

void Select::run()
{
    for (SButton* button : {&ok_, &cancel_}) {
        QXShowControl(*button);
        QXRedrawControl(*button);
    }
    QXShowWindow(*this);
    QXFocusWindow(*this);
    RunModal();
    QXHideWindow(*this);
}

Rect Select::cell(int index) const
{
    return Rect::from_size(grid_cell({gap_, top_}, cell_size, index, columns, gap_), cell_size);
}

void Select::create_buttons()
{
    const int bottom = size_.height - std::max(gap_ - bevel, bevel);
    const Rect left_half{gap_ + 2, bottom - button_height, size_.width / 2 - 2, bottom};
    const auto pressed = [this](int button) { press(button); };
    // Cancel is the same rectangle moved right. With a gap of 1 the window is 638 wide, OK spans 3
    // to 317 and Cancel 323 to 637.
    ok_.Create(*this, OkButton, left_half, "~Ok", pressed);
    cancel_.Create(*this, CancelButton, left_half.moved(size_.width / 2 + 2 - gap_, 0), "~Cancel", pressed);
}

void Select::load_sheet()
{
    if (ResourceFile library; open_picture_library(library, leader_library))
        load_library_picture(sheet_, is_female() ? LeaderPicture::WomenSheet : LeaderPicture::MenSheet,
                             &game_palette());
    SyncPalette(game_palette());
}

void Select::draw()
{
    // If the library or its picture could not be loaded there is no bitmap, and the window is left
    // undrawn.
    if (!sheet_.has_bitmap())
        return;
    if (qorwin_frame_tile)
        tile_pattern(*this, *qorwin_frame_tile, bounds());
    for (int index = 0; index < columns * rows; ++index) {
        draw_bevels(*this, cell(index).inflated(bevel, bevel), bevel, frame_dark_colour, frame_light_colour);
        sheet_.CopyToPort(*this, Rect::from_size(grid_cell({1, 1}, cell_size, index, columns), cell_size), cell(index));
    }
    draw_bevels(*this, bounds(), bevel, frame_light_colour, frame_dark_colour);
    // Drawn after all the cells, because it covers the edge of a portrait. Each pick redraws the
    // whole window, which removes the former highlight.
    draw_highlight();
    draw_title();
}

/// It reaches into the portrait and has a dark lining, or it would be lost among the pale skies.
void Select::draw_highlight()
{
    // Starts one bevel outside the cell and is two bevels thick, so half of it lies on the
    // portrait. The black lining goes inside what is left.
    const Rect inside =
        draw_bevels(*this, cell(choice_).inflated(bevel, bevel), 2 * bevel, highlight_colour, highlight_colour);
    draw_bevels(*this, inside, bevel, Colour::Black, Colour::Black);
}

void Select::draw_title()
{
    const Font& font = frame_fonts().title;
    const std::string& title = label_text(Label::PortraitTitle);
    // The 4 added to the width leaves room for the shadow and the doubled stroke when centring.
    const Point at{size_.width / 2 - (QXTextWidth(font.handle, title) + 4) / 2, bevel + 1};
    draw_plain_text(*this, font, title, at + Point{3, 1}, Colour::BevelDark);
    // White is drawn twice, one pixel apart, to thicken the letters.
    draw_plain_text(*this, font, title, at + Point{1, 0}, Colour::White);
    draw_plain_text(*this, font, title, at, Colour::White);
}

bool Select::pick(Point at)
{
    if (at.y > size_.height - 2 * gap_ - button_height)
        return false;
    // Half of the gap between two columns counts for each neighbour. With a gap of 1, a click at x
    // = 200 and 120 below the title bar gives column 200 / 91 = 2 and row 120 / 111 = 1, so choice
    // 9.
    const int column = (at.x - gap_ / 2) / (gap_ + cell_size.width);
    const int row = (at.y - top_) / (gap_ + cell_size.height);
    if (column >= 0 && column < columns && row >= 0 && row < rows) {
        choice_ = row * columns + column;
        draw();
        CopyToScreen(*this, bounds(), {});
    }
    return true;
}

void Select::press(int button)
{
    // The women's portraits are numbered after the men's, from `tribe_count` on, so cell 4 is
    // stored as 4 or as `tribe_count` + 4. Any other button closes the window and leaves the
    // nation as it was.
    if (button == OkButton)
        nation_.leader_portrait = static_cast<std::uint8_t>(choice_ + (is_female() ? tribe_count : 0));
    EndModal();
}

} // namespace

void pick_leader_portrait(int nation)
{
    Select(nation).run();
}

} // namespace qor
