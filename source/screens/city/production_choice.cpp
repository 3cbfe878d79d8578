// Choosing what a city builds: the list, the advisers' opinions beside it, and its extra buttons.
#include "ai/production/city_production.h"
#include "engine/city/current_city.h"
#include "engine/city/production_change.h"
#include "engine/nation/spaceship.h"
#include "engine/network/net_hooks.h"
#include "engine/outside/question.h"
#include "engine/turn/human_turn.h"
#include "engine/units/unit_lifecycle.h"
#include "model/nations/buildable.h"
#include "model/text/labels.h"
#include "model/text/text_settings.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_drawing.h"
#include "screens/city/city_window.h"
#include "screens/reports/report_window.h"
#include "shell/popup/popup.h"
#include "shell/popup/popup_pictures.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

namespace ListButton {
// Compared with the popup's `extra_button_number`, so the values must follow the order of the
// buttons. The cheat button is added last, after the section is loaded, and so has the highest
// number.
enum : int { None, Automatic, Encyclopedia, Cheat };
} // namespace ListButton

namespace AutoMode {
// Compared with the option chosen in the AUTOMODE question, so the order must match the options
// there.
enum : int { Balanced, Military, Domestic };
} // namespace AutoMode

// Cleared as a group once the player picks from the list, since a choice by hand ends automatic
// building; `hand_to_governor` sets them anew.
constexpr CityFlags automatic_flags{CityFlag::AutoBuild, CityFlag::AutoBuildMilitary, CityFlag::AutoBuildDomestic};

constexpr int max_turns = 999;
constexpr int max_counted_shields = 99;
constexpr int min_list_lines = 8;
// A list with fewer lines than this has its height set to suit; a longer one keeps the popup's own
// height.
constexpr int full_list_lines = 16;
constexpr int list_lines_beside_advice = 12;
constexpr int list_bottom_margin = 5;

// The options of the list are the unit types, and then the rows of `improvements`.

int option_of_item(int item)
{
    // A unit item is its own option id, while improvements are moved up by `unit_type_slots` so
    // that the two ranges do not meet: row 5 of `improvements` is option `unit_type_slots` + 5.
    // `item_of_option` is the inverse, and the two must change together.
    return is_unit_item(item) ? item : unit_type_slots + improvement_of_item(item);
}

int item_of_option(int id)
{
    return id < unit_type_slots ? id : improvement_item(id - unit_type_slots);
}

bool draw_production_option_picture(GRPort& port, const OptionCell& cell)
{
    const int item = item_of_option(cell.id);
    if (is_unit_item(item))
        return draw_unit_option_picture(port, cell);
    // The cell is built anew because its id is an option id, while the icon is looked up by
    // improvement. For units the two are the same, so the cell is passed on as it is.
    return draw_improvement_option_icon(port, {improvement_of_item(item), cell.index, cell.at, cell.height});
}

std::string unit_figures(const UnitType& type)
{
    // Moves and hit points are stored in finer units and divided down for display. The star after
    // the defence marks a unit that defends against riders.
    return fmt::format(", {}: {}/{}{}/{} {}: {}/{}", label_text(Label::AttackDefenceMoves), type.attack, type.defence,
                       type.has(UnitAbility::DefendsAgainstRiders) ? "*" : "", type.moves / cosmic.road_multiplier,
                       label_text(Label::HitPointsShort), type.hit_points / hit_point_scale, type.firepower);
}

void add_item(Popup& list, int item)
{
    // The test for a wonder comes first, so only wonder items are turned into a wonder index.
    const bool obsolete = is_wonder_item(item) && is_wonder_obsolete(wonder_of_item(item));
    list.add_option(fmt::format("{}{} |({}{})", obsolete ? "*" : "", item_name(item),
                                format_turns_to_build(item_rows(item), shields_after_change(item)),
                                is_unit_item(item) ? unit_figures(unit_types[item]) : ""),
                    option_of_item(item));
}

void add_buildable_items(Popup& list)
{
    const int owner = this_city::owner();
    for (int type = 0; type < unit_type_slots; ++type) {
        if (can_build_unit(owner, current_city, type))
            add_item(list, type);
    }
    // The bound is the first wonder, not the last building, so improvements that lie between the
    // two are offered as well.
    for (int improvement = ImprovementId::FirstBuilding; improvement < ImprovementId::FirstWonder; ++improvement) {
        if (can_build_improvement(owner, current_city, improvement))
            add_item(list, improvement_item(improvement));
    }
    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        if (can_build_wonder(owner, wonder))
            add_item(list, wonder_item(wonder));
    }
}

/// The popup stays up until it is destroyed.
void show_advice(Popup& popup, std::string_view adviser, int item)
{
    // The adviser has no opinion, so no popup is shown.
    if (item == no_item)
        return;
    const std::string file = text_file_base(TextFile::Advice);
    set_string_slot(0, item_name(item));
    popup.load_section(file, adviser, PopupFlag::Modeless);
    add_game_picture(popup, is_unit_item(item) ? Picture::unit_type(item, PictureZoom::Normal)
                                               : Picture::improvement(improvement_of_item(item), PictureZoom::Normal));
    // The item's own text is added below the adviser's opening, and wonders share one section. If
    // the section cannot be loaded, the default text is used.
    if (!popup.load_section(file, is_wonder_item(item) ? "@WONDER" : "@" + item_name(item), PopupFlag::Append))
        popup.load_section(file, "@DEFAULT", PopupFlag::Append);
    popup.run();
}

Answer ask_for_item(int selected)
{
    const bool advised = option_on(GameOption::Advice);
    // Declared outside the block below because they must outlive it: the advice has to stay on
    // screen while the list runs, and goes when this function returns.
    Popup military;
    Popup domestic;
    if (advised) {
        const ProductionAdvice advice = choose_city_production(shown_city(), true);
        show_advice(military, "MILITARY", advice.military);
        show_advice(domestic, "DOMESTIC", advice.domestic);
    }

    // The list reads the selected city and its computed figures, so both are renewed after the
    // advisers have done their work.
    select_shown_city();
    recalc_city(false);
    Popup list;
    set_string_slot(0, this_city::record().name.view());
    list.load_section(game_text_base, "PRODUCTION", PopupFlag::Cancel);
    list.set_option_indent(option_picture_margin);
    list.set_option_draw_callback(draw_production_option_picture);
    add_buildable_items(list);
    list.select_option(option_of_item(selected));
    if (option_on(GameOption::CheatMode))
        list.add_button(label_text(Label::CheatButton));

    int lines = list.option_count();
    if (advised) {
        list.set_position(popup_centred, -list_bottom_margin);
        // The list is kept short to leave room for the advice.
        lines = std::min(lines, list_lines_beside_advice);
    }
    // One line is added to the count, with a floor of 8: 4 options get 8 lines, 10 get 11, and 30
    // options beside advice get 13. Without advice 30 options skip this step.
    if (lines < full_list_lines)
        list.set_list_lines(std::max(lines + 1, min_list_lines));
    const int option = list.run();
    return {option, list.extra_button_number};
}

void hand_to_governor(int city)
{
    // Only a human owner is asked for a mode; for others just the production changes.
    if (is_human(cities[city].owner)) {
        load_city_prefs();
        Question question("AUTOMODE", Picture::city(city));
        question.selected = AutoMode::Military;
        const int mode = question.with_cancel().ask().option;
        // `choose_production` has already cleared the automatic flags, so cancelling leaves the
        // city under manual control with its production unchanged.
        if (mode == Answer::cancelled)
            return;
        // AutoBuild is set for every mode, and at most one of the other two joins it. Balanced is
        // AutoBuild with both of them off.
        cities[city].flags.set(CityFlag::AutoBuild);
        cities[city].flags.set(CityFlag::AutoBuildMilitary, mode == AutoMode::Military);
        cities[city].flags.set(CityFlag::AutoBuildDomestic, mode == AutoMode::Domestic);
    }
    change_production(city, automatic_item);
    if (select_shown_city()) {
        recalc_city(false);
        draw_city_production_box(city_win(), true);
    }
}

void look_up(int item)
{
    if (is_unit_item(item))
        screens().open_pedia(PediaKind::UnitType, item);
    else
        screens().open_pedia(PediaKind::Improvement, improvement_of_item(item));
}

// Hands over the finished item at once, leaving the city's production and shields alone. The kinds
// are told apart from top to bottom: the ship parts are tested last, since a building's number
// would pass that test too.
void give_for_free(int city, int item)
{
    const int owner = cities[city].owner;
    const int improvement = improvement_of_item(item);
    if (is_unit_item(item))
        create_unit(item, owner, cities[city].x, cities[city].y);
    else if (is_wonder_item(item))
        game.wonder_city[wonder_of_item(item)] = wrap_i16(city);
    else if (improvement <= ImprovementId::LastBuilding)
        set_city_improvement(city, improvement, true);
    else if (improvement <= ImprovementId::ShipModule)
        add_spaceship_part(owner, improvement - ImprovementId::ShipStructure);
    redraw_city_window();
    Question("FREEBIE", {}, TextFile::Debug).ask();
}

// Returns true without asking when the message option is set. The number and the two names go into
// their slots before the question is put.
bool accepts_penalty(int old_item, int new_item)
{
    if (game.message_options.has(MessageOption::ProductionPenalty))
        return true;
    number_slots[0] = cosmic.change_penalty;
    set_string_slot(0, item_name(old_item));
    set_string_slot(1, item_name(new_item));
    return ask("PRODCHANGE") != 0;
}

void switch_to(City& city, int item)
{
    // Worked out while the old item is still in production, so this has to stay ahead of the
    // assignment below.
    const int kept = shields_after_change(item);
    // The player is asked only if shields would be lost: with 40 in the box, 20 kept leads to the
    // question and 40 does not. A refusal leaves everything as it was.
    if (kept < city.shield_box && !accepts_penalty(city.production, item))
        return;
    // The nation's tally follows the change: the old unit type is taken off and the new one added,
    // so that it keeps matching what its cities build. Choosing the same type again comes out
    // even.
    UnitTypeTally& in_production = nations[city.owner].units_in_production;
    if (is_unit_item(city.production))
        --in_production[city.production];
    city.production = wrap_i8(item);
    if (is_unit_item(item))
        ++in_production[item];
    city.shield_box = wrap_i16(kept);
    refresh_report_if_showing(Report::CityStatus);
    refresh_report_if_showing(Report::Defence);
}

// Runs the list until something other than the encyclopedia is chosen. After a look-up the list
// opens again with that item selected.
void choose_production(int city)
{
    int item = cities[city].production;
    int button = ListButton::None;
    do {
        const Answer answer = ask_for_item(item);
        if (answer.option < 0)
            return;
        // The advisers' popups went when `ask_for_item` returned, so the screen beneath them is
        // drawn again.
        if (option_on(GameOption::Advice))
            refresh_screen();
        cities[city].flags.clear(automatic_flags);
        item = item_of_option(answer.option);
        button = answer.extra_button;
        if (button == ListButton::Encyclopedia)
            look_up(item);
    } while (button == ListButton::Encyclopedia);

    // `ask_for_item` selected the shown city, and `shields_after_change` takes no city, so the
    // selection and its figures must be those of `city` before anything is changed.
    select_city(city);
    recalc_city(false);
    if (button == ListButton::Automatic)
        return hand_to_governor(city);
    if (button == ListButton::Cheat)
        give_for_free(city, item);
    else
        switch_to(cities[city], item);
    if (!select_shown_city())
        return;
    recalc_city(true);
    draw_city_production_box(city_win(), true);
    draw_city_resource_map(city_win(), true);
}

} // namespace

std::string format_turns_to_build(int cost, int shields_kept)
{
    // At least one shield a turn is assumed, which also keeps the division below from having a
    // zero divisor.
    const int per_turn = clamp(this_city::spare_shields(), 1, max_counted_shields);
    // The cost is in rows of the shield box, so it is multiplied by the shields in a row.
    const int missing = cost * city_calc.shield_box_factor - shields_kept;
    // Rounds up, and even a finished item takes one turn. A cost of 4 rows of 10 with 15 kept
    // leaves 25; at 6 a turn that is 24 / 6 + 1 = 5 turns.
    const int turns = missing <= 0 ? 1 : std::min((missing - 1) / per_turn + 1, max_turns);
    return fmt::format("{} {}", turns, label_text(turns == 1 ? Label::Turn : Label::Turns));
}

void change_city_production()
{
    // The city is selected first, so no lock is asked for when that fails. Once the lock is held,
    // each way out of `choose_production` comes back here and reaches the unlock below.
    if (!select_city_to_command() || net_lock_for_change(none, none, 0))
        return;
    recalc_city(false);
    choose_production(current_city);
    if (select_shown_city())
        city_win().build_change_button();
    net_unlock_after_change();
}

} // namespace qor
