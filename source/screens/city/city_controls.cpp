// The city window's buttons and scroll bar, and the way from a click or key to its command.
#include "base/scoped_value.h"
#include "base/strings.h"
#include "engine/city/current_city.h"
#include "engine/outside/sounds.h"
#include "host/windows/frame.h"
#include "model/text/labels.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_drawing.h"
#include "screens/city/city_window.h"
#include "screens/city_view/city_view.h"
#include "shell/art/art_sprites.h"
#include "shell/window/drawing.h"

namespace qor {
namespace {

namespace ControlId {
// Builds the city window's controls and turns clicks and commands into calls on the city. Buttons
// carry a CityCommand that run_city_command dispatches, while clicks elsewhere go through the
// window's hot spots in CityWin::click. build_controls destroys and recreates the whole set for
// the current origin and scale; the exit and change buttons can also be rebuilt singly, but only
// while the set exists. The scroll bar and panel buttons store their new state in the window, then
// recalculate the city before drawing.
enum : int { Buy = 1, Change, Units, Map, Rename, Happiness, View, Exit, Next, Previous, ImprovementBar = 99 };
} // namespace ControlId

// In design units.
constexpr Point buy_button_corner{442, 181};
constexpr Size buy_button_size{68, 24};
// Measured from the left edge of the buy button, not from the window.
constexpr int change_button_offset = 115;
constexpr Point lower_buttons_corner{459, 364};
constexpr Size lower_button_size{57, 24};
constexpr Point lower_button_step{58, 25};
constexpr Point arrow_buttons_corner{437, 364};
constexpr Size arrow_button_size{21, 24};
constexpr Rect improvements_area = Rect::from_size(0, 290, 192, 131);

DlgControl::Callback runs(CityCommand command)
{
    // The command is captured by value, so the callback stays valid after this call returns. The
    // control's own argument is ignored.
    return [command](int) { run_city_command(command); };
}

void make_button(CityWin& win, SButton& button, int id, const Rect& area, Label caption, CityCommand command)
{
    // The window's own font grows and shrinks with its buttons.
    const ScopedValue font(qx_button_font, &win.font);
    button.Create(win, id, area, label_text(caption), runs(command));
}

constexpr int arrow_face_colour = Colour::grey(13);

void paint_arrow_face(CityWin& win, GRPort& face, const Sprite& arrow, bool sunken)
{
    constexpr int light = Colour::grey(21);
    constexpr int dark = Colour::grey(5);
    constexpr int bevel_count = 2;
    face.FillClip(arrow_face_colour);
    draw_outline(face, face.bounds(), Colour::Black);
    // The bevels start one pixel in, inside the black outline. Pressing swaps light for dark, so
    // the face seems to sink.
    draw_bevels(face, face.bounds().inflated(-1, -1), bevel_count, sunken ? dark : light,
                sunken ? Colour::Black : dark);
    // The pressed arrow moves right and down by the width of the bevels: on a face 21 wide, an
    // arrow 15 wide sits at 3 when up and at 5 when pressed.
    const int shift = sunken ? bevel_count : 0;
    const Size size = win.scale(arrow.size());
    const ScopedScale to_zoom(win.zoom, CityZoom::Normal);
    arrow.Draw(face, (face.width() - size.width) / 2 + shift, (face.height() - size.height) / 2 + shift);
    face.SyncPalette(*win.palette);
}

void make_city_arrow_button(CityWin& win, SImageButton& button, int id, const Rect& area, const Sprite& arrow,
                            CityCommand command)
{
    button.Create(win, id, area, arrow, arrow_face_colour, runs(command));
    // Both faces are painted after Create, so this drawing is what remains on them.
    paint_arrow_face(win, button.up_face, arrow, false);
    paint_arrow_face(win, button.pressed_face, arrow, true);
}

void build_tile_hit_map(CityWin& win)
{
    const Size size{win.tile().tile_w, win.tile().tile_h};
    // The mask depends only on the tile size, so it is redrawn only when that changes.
    if (win.tile_hit_map.size() == size)
        return;
    win.tile_hit_map.SetSize(size.width, size.height);
    // The tile zoom counts from 0 as full size, so adding the unit to it gives the numerator of
    // the scale.
    const ScopedScale to_tile(win.tile_zoom() + zoom_unit, zoom_unit);
    art_sprites.hit_mask_sprite.Draw(win.tile_hit_map, 0, 0);
}

void on_improvement_scroll(int position)
{
    // Stored before the city is checked, since building_in_row adds this position to the clicked
    // row.
    city_win().improvement_scroll = position;
    if (!select_shown_city())
        return;
    recalc_city(false);
    draw_city_improvements(city_win(), true);
}

void show_panel(CityInfo mode)
{
    // The mode is kept even when no city can be selected; only the drawing and the sound are
    // skipped.
    city_win().panel_mode = mode;
    if (!select_shown_city())
        return;
    recalc_city(false);
    draw_city_info_panel(city_win(), true);
    sounds().play_sound(Sound::MovePiece);
}

/// The owner's city whose name follows the current one's in the alphabet, or precedes it, wrapping round.
int neighbour_by_name(bool forwards)
{
    // Going backwards swaps the two sides, so the single search below serves both directions.
    const auto before = [forwards](int a, int b) {
        return less_ignoring_case(cities[forwards ? a : b].name, cities[forwards ? b : a].name);
    };
    int next = none;
    int first = current_city;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner != this_city::owner())
            continue;
        // Keeps the nearest city beyond the current one. Among Athens, Corinth and Sparta, going
        // forwards from Corinth finds Sparta.
        if (before(current_city, city) && (next == none || before(city, next)))
            next = city;
        // Tracks the far end of the order for wrapping: forwards from Sparta nothing follows, so
        // Athens is the answer; backwards from Athens it is Sparta. An owner's only city answers
        // itself, which the caller takes as nothing to open.
        if (before(city, first))
            first = city;
    }
    return next != none ? next : first;
}

void open_neighbour_by_name(bool forwards)
{
    if (!select_city_to_command())
        return;
    if (city_calc.city_stats_on)
        show_city_modal_notice();
    else if (const int city = neighbour_by_name(forwards); city != current_city)
        open_city_window(city);
}

void view_shown_city()
{
    if (select_shown_city())
        show_city_view(current_city);
}

} // namespace

void run_city_command(CityCommand command)
{
    switch (command) {
    case CityCommand::Leave: return leave_city_window();
    case CityCommand::NextCity: return open_neighbour_by_name(true);
    case CityCommand::PreviousCity: return open_neighbour_by_name(false);
    case CityCommand::ChangeProduction: return change_city_production();
    case CityCommand::Buy: return buy_city_production();
    case CityCommand::ShowHappiness: return show_panel(CityInfo::Happiness);
    case CityCommand::ShowUnits: return show_panel(CityInfo::Units);
    case CityCommand::ShowMap: return show_panel(CityInfo::Map);
    case CityCommand::Rename: return rename_city();
    case CityCommand::View: return view_shown_city();
    }
}

void CityWin::click(Point at)
{
    const std::optional<HotSpot> spot = spots.at(at);
    if (!spot)
        return;
    switch (spot->kind) {
    // The map needs the point itself to tell which tile was meant; the other kinds work from the
    // spot alone.
    case CitySpot::RadiusMap: return toggle_worked_tile(at);
    case CitySpot::Citizen: return change_specialist(spot->id);
    case CitySpot::UnitInCity: return unit_in_city_click(spot->id);
    case CitySpot::ImprovementRow: return sell_improvement(spot->id);
    case CitySpot::Production: return change_city_production();
    // The id is a place in the list of supported units, which has to be translated into the unit's
    // own number.
    case CitySpot::SupportedUnit: return supported_unit_click(supported_units[spot->id]);
    }
}

Rect CityWin::buy_button_rect() const
{
    return scale(buy_button_corner, buy_button_size).moved(origin());
}

Rect CityWin::lower_button_rect(int column, int row) const
{
    // The step is scaled once and then multiplied, so the gaps between buttons stay equal at each
    // scale. In design units, column 2 of row 1 lies at 459 + 116, 364 + 25.
    const Point step = scale(lower_button_step);
    return scale(lower_buttons_corner, lower_button_size).moved(origin()).moved(column * step.x, row * step.y);
}

void CityWin::build_controls()
{
    tab_navigation = false;
    // This also forgets the last change button's state, without which build_change_button could
    // decide that nothing needs doing.
    destroy_controls();
    // Must be set before the exit and change buttons are built, because both return at once while
    // it is empty.
    built_origin_ = origin();
    build_exit_button();
    make_button(*this, buy_button, ControlId::Buy, buy_button_rect(), Label::BuyButton, CityCommand::Buy);
    build_change_button();

    const Rect arrow = scale(arrow_buttons_corner, arrow_button_size).moved(origin());
    const auto& [up, down] = art_sprites.city_window_buttons;
    make_city_arrow_button(*this, next_button, ControlId::Next, arrow, up, CityCommand::NextCity);
    make_city_arrow_button(*this, previous_button, ControlId::Previous, arrow.moved(0, scale(lower_button_step.y)),
                           down, CityCommand::PreviousCity);

    make_button(*this, units_button, ControlId::Units, lower_button_rect(0, 0), Label::UnitsButton,
                CityCommand::ShowUnits);
    make_button(*this, map_button, ControlId::Map, lower_button_rect(1, 0), Label::MapButton, CityCommand::ShowMap);
    make_button(*this, rename_button, ControlId::Rename, lower_button_rect(2, 0), Label::Rename, CityCommand::Rename);
    make_button(*this, happiness_button, ControlId::Happiness, lower_button_rect(0, 1), Label::HappinessButton,
                CityCommand::ShowHappiness);
    make_button(*this, view_button, ControlId::View, lower_button_rect(1, 1), Label::ViewButton, CityCommand::View);
    build_improvement_bar();
    build_tile_hit_map(*this);
}

void CityWin::build_improvement_bar()
{
    constexpr int bar_width = host::Metrics::scroll_bar_size;
    const Rect area = scale(improvements_area.top_left(), improvements_area.size()).moved(origin()).inflated(-1, -1);
    improvement_bar.Create(*this, ControlId::ImprovementBar,
                           {area.right - bar_width, area.top, area.right, area.bottom},
                           SScrollBar::Orientation::Vertical, on_improvement_scroll);
    // Using the same handler while the thumb is dragged makes the list follow it, not just jump at
    // the end.
    improvement_bar.on_track = on_improvement_scroll;
    // A page is the number of whole rows in view: a list 100 high with rows of 12 gives 8.
    improvement_bar.SetPageSize(regions.improvement_list.height() / scale(improvement_row_height));
}

void CityWin::build_exit_button()
{
    // Without an origin the other controls do not exist yet, and build_controls will make this
    // button along with them.
    if (!built_origin_)
        return;
    make_button(*this, exit_button, ControlId::Exit, lower_button_rect(2, 1),
                visit == CityVisit::FoundOpen ? Label::ContinueButton : Label::ExitButton, CityCommand::Leave);
}

void CityWin::build_change_button()
{
    const bool automatic = this_city::record().flags.has(CityFlag::AutoBuild);
    // The remembered state is optional. After destroy_controls it is empty and so equals neither
    // true nor false, which forces a build; otherwise the button is remade only when AutoBuild has
    // changed.
    if (!built_origin_ || change_button_auto_ == automatic)
        return;
    change_button_auto_ = automatic;
    make_button(*this, change_button, ControlId::Change, buy_button_rect().moved(scale(change_button_offset), 0),
                automatic ? Label::AutomaticButton : Label::ChangeButton, CityCommand::ChangeProduction);
}

void CityWin::destroy_controls()
{
    // A control added to build_controls belongs in this list too, or it would outlast the rest of
    // the set.
    for (DlgControl* control : std::initializer_list<DlgControl*>{
             &buy_button, &change_button, &exit_button, &view_button, &units_button, &happiness_button, &map_button,
             &rename_button, &next_button, &previous_button, &improvement_bar})
        control->Destroy();
    // Clearing the origin marks the set as gone, so single rebuilds do nothing until
    // build_controls runs again.
    built_origin_.reset();
    change_button_auto_.reset();
}

} // namespace qor
