/*
 * Turns key codes and typed characters into commands by searching tables of bindings in a fixed
 * order. Both handlers ignore input while no game runs, and during a city visit they let the
 * player do no more than leave. Otherwise an open city window gets the first chance at a key, and
 * what it does not take goes on to the map. There view_mode decides: keys move or use the map
 * cursor in ViewPieces, and give orders to the active unit otherwise. Keys can also cancel a drag
 * or a paradrop being aimed with the mouse.
 */
#include "shell/commands/map_keys.h"

#include "base/strings.h"
#include "engine/city/city_calc.h"
#include "engine/movement/move_step.h"
#include "engine/outside/screens.h"
#include "engine/turn/loop_state.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/nations/advances.h"
#include "model/rules/rule_tables.h"
#include "qx/pc/key_codes.h"
#include "qx/pc/pump.h"
#include "shell/commands/city_info.h"
#include "shell/commands/dispatch.h"
#include "shell/commands/map_mouse.h"
#include "shell/map/map_redraw.h"
#include "shell/map/map_win.h"
#include "shell/shell_hooks.h"

#include <optional>

namespace qor {
namespace {

constexpr char enter_char = '\r';
constexpr char line_feed_char = '\n';
constexpr char escape_char = '\x1B';

constexpr int shift = KeyCode::Shift;
constexpr int ctrl = KeyCode::Ctrl;
constexpr int ctrl_shift = ctrl | shift;

/// The key is a key code or a character, as its table says.
template <typename Meaning>
struct Binding {
    int key;
    Meaning meaning;
};

// The first match wins, so of two rows with the same key the later is never reached. Modifiers are
// part of the key and must match exactly.
template <typename Meaning, std::size_t count>
std::optional<Meaning> look_up(const Binding<Meaning> (&bindings)[count], int key)
{
    for (const Binding<Meaning>& binding : bindings) {
        if (binding.key == key)
            return binding.meaning;
    }
    return std::nullopt;
}

// By key code

constexpr Binding<int> direction_keys[] = {
    {KeyCode::Keypad1, Direction::SouthWest}, {KeyCode::End, Direction::SouthWest},
    {KeyCode::Keypad2, Direction::South},     {KeyCode::Down, Direction::South},
    {KeyCode::Keypad3, Direction::SouthEast}, {KeyCode::PageDown, Direction::SouthEast},
    {KeyCode::Keypad4, Direction::West},      {KeyCode::Left, Direction::West},
    {KeyCode::Keypad6, Direction::East},      {KeyCode::Right, Direction::East},
    {KeyCode::Keypad7, Direction::NorthWest}, {KeyCode::Home, Direction::NorthWest},
    {KeyCode::Keypad8, Direction::North},     {KeyCode::Up, Direction::North},
    {KeyCode::Keypad9, Direction::NorthEast}, {KeyCode::PageUp, Direction::NorthEast},
};

// These keys are also in direction_keys. They page through cities only while run_in_city_window
// accepts them; otherwise they move the map cursor or the active unit. The diagonal keys have no
// row here, so they reach the map even with a city window open.
constexpr Binding<CityCommand> city_paging_keys[] = {
    {KeyCode::Keypad4, CityCommand::NextCity},     {KeyCode::Left, CityCommand::NextCity},
    {KeyCode::Keypad8, CityCommand::NextCity},     {KeyCode::Up, CityCommand::NextCity},
    {KeyCode::Keypad6, CityCommand::PreviousCity}, {KeyCode::Right, CityCommand::PreviousCity},
    {KeyCode::Keypad2, CityCommand::PreviousCity}, {KeyCode::Down, CityCommand::PreviousCity},
};

// Searched last, after the city, cheat and direction keys have passed the key on.
constexpr Binding<Command> command_keys[] = {
    {KeyCode::F1, Command::CityStatusReport},
    {KeyCode::F2, Command::DefenceReport},
    {KeyCode::F3, Command::ForeignReport},
    {KeyCode::F4, Command::AttitudeReport},
    {KeyCode::F5, Command::TradeReport},
    {KeyCode::F6, Command::ScienceReport},
    {KeyCode::F7, Command::WondersReport},
    {KeyCode::F8, Command::TopCities},
    {KeyCode::F9, Command::ScoreReport},
    {KeyCode::F11, Command::Demographics},
    {KeyCode::F12, Command::Spaceships},
    {ctrl | 'E', Command::MessageOptions},
    {ctrl | 'F', Command::ToggleScenarioEditing},
    {ctrl | 'G', Command::MapGrid},
    {ctrl | 'K', Command::ToggleCheatMode},
    {ctrl | 'L', Command::LoadGame},
    {ctrl | 'O', Command::GameOptions},
    {ctrl | 'P', Command::GraphicOptions},
    {ctrl | 'Q', Command::Quit},
    {ctrl | 'R', Command::Retire},
    {ctrl | 'S', Command::SaveGame},
    {ctrl | 'T', Command::Council},
    {ctrl_shift | 'T', Command::Council},
    {ctrl | 'X', Command::ZoomFarthest},
    {ctrl | 'Z', Command::ZoomClosest},
};

/// In cheat mode, these come before the command keys.
constexpr Binding<Command> cheat_keys[] = {
    {shift | KeyCode::F1, Command::CheatCreateUnit},
    {shift | KeyCode::F2, Command::CheatRevealMap},
    {shift | KeyCode::F3, Command::CheatSetHumanPlayer},
    {shift | KeyCode::F4, Command::CheatSetGameTurn},
    {shift | KeyCode::F5, Command::CheatDestroyNation},
    {shift | KeyCode::F6, Command::CheatCompleteResearch},
    {shift | KeyCode::F7, Command::CheatChangeGovernment},
    {shift | KeyCode::F8, Command::CheatEditTerrain},
    {shift | KeyCode::F9, Command::CheatSetMoney},
    {ctrl_shift | KeyCode::F6, Command::CheatEditAdvances},
    {ctrl_shift | KeyCode::F8, Command::CheatRepeatTerrain},
    {ctrl_shift | 'C', Command::CheatEditCity},
    {ctrl_shift | 'D', Command::CheatDeleteUnits},
    {ctrl_shift | 'K', Command::CheatEditKing},
    {ctrl_shift | 'P', Command::ScenarioParameters},
    {ctrl_shift | 'S', Command::SaveScenario},
    {ctrl_shift | 'T', Command::CheatCouncil},
    {ctrl_shift | 'U', Command::CheatEditUnit},
    {ctrl_shift | '1', Command::AdvanceEditor},
    {ctrl_shift | '2', Command::CityPictureEditor},
    {ctrl_shift | '3', Command::CosmicEditor},
    {ctrl_shift | '4', Command::ImprovementEditor},
    {ctrl_shift | '5', Command::TerrainEditor},
    {ctrl_shift | '6', Command::TribeEditor},
    {ctrl_shift | '7', Command::UnitTypeEditor},
    {ctrl_shift | '8', Command::EventsEditor},
};

// By the character as typed

constexpr Binding<Command> command_chars[] = {
    {'C', Command::FindCity}, {'D', Command::Disband},  {'H', Command::ViewPalace}, {'R', Command::Revolution},
    {'S', Command::SaveGame}, {'T', Command::TaxRates}, {'X', Command::ZoomMedium}, {'Z', Command::ZoomNormal},
};

// By the character in upper case

constexpr Binding<CityCommand> city_letters[] = {
    {enter_char, CityCommand::Leave},
    {'E', CityCommand::Leave},
    {'X', CityCommand::Leave},
    {'A', CityCommand::ChangeProduction},
    {'C', CityCommand::ChangeProduction},
    {'B', CityCommand::Buy},
    {'H', CityCommand::ShowHappiness},
    {'I', CityCommand::ShowUnits},
    {'M', CityCommand::ShowMap},
    {'R', CityCommand::Rename},
    {'V', CityCommand::View},
};

// After map_key has tried these, the same letter still goes to view_mode_key or unit_order_key. A
// letter listed here must therefore have no meaning there, or one press would run two commands.
constexpr Binding<Command> view_letters[] = {
    {'A', Command::ActivateUnit},
    {'T', Command::HiddenTerrain},
    {'X', Command::ZoomOut},
    {'Z', Command::ZoomIn},
};

// Letters that are also in command_chars get here only in lower case: 's' is Sentry, while 'S' has
// already run SaveGame. F and P are missing because order_for must look at the unit, or at the
// case, to tell what they mean.
constexpr Binding<Command> order_letters[] = {
    {' ', Command::SkipTurn}, {'B', Command::BuildCity}, {'E', Command::BuildAirbase}, {'G', Command::GoToCity},
    {'H', Command::HomeCity}, {'I', Command::Irrigate},  {'K', Command::Automate},     {'L', Command::Airlift},
    {'M', Command::Mine},     {'O', Command::Transform}, {'R', Command::BuildRoad},    {'S', Command::Sentry},
    {'U', Command::Unload},   {'W', Command::Wait},
};

/// This and the next answer whether there was a command to run.
bool run(std::optional<Command> command)
{
    if (command)
        run_command(*command);
    return command.has_value();
}

bool run_in_city_window(std::optional<CityCommand> command)
{
    // A key without a city meaning falls through to the map even while the city window is open, so
    // false means that the caller must go on looking.
    if (!command || !option_on(GameOption::MapKeysReachCity) || !shell_hooks().is_city_window_shown())
        return false;
    shell_hooks().run_city_command(*command);
    return true;
}

void key_during_city_visit(int key)
{
    // Keys other than these two only bring up the notice. The characters of these two are dropped
    // without a notice in map_view_char_handler, as the key press has been dealt with here.
    if (key != KeyCode::Escape && key != KeyCode::Enter) {
        shell_hooks().show_city_modal_notice();
    } else if (shell_hooks().is_city_window_shown()) {
        shell_hooks().run_city_command(CityCommand::Leave);
        // The key's character would arrive after the visit, and close a window that was to stay open.
        QXFlushInput();
    }
}

void direction_key(int direction)
{
    // Without a valid active unit, a direction key does nothing outside ViewPieces.
    if (view_mode == ViewMode::ViewPieces)
        move_map_cursor(direction);
    else if (is_valid_unit(game.active_unit))
        move_unit_interactive(game.active_unit, direction);
}

void look_at_city_under_cursor()
{
    // The map is asked only about a square that is on it; a cursor off the map counts as no city.
    const int city = is_on_map(cursor_x, cursor_y) ? city_at(cursor_x, cursor_y) : none;
    if (!is_valid_city(city))
        return;
    // The right to open the city is tested first and needs no advance. For other cities the player
    // gets the information only with Commerce or on a revealed map; failing that, nothing happens.
    if (may_open_city(city))
        screens().open_city_window(city);
    else if (knows_advance(viewing_nation, AdvanceId::Commerce) || scenario_has(ScenarioFlag::MapRevealed))
        show_city_info(city);
}

void improve_palace_key()
{
    screens().improve_palace(viewing_nation);
}

/// The keys that work in both modes.
void map_key(char letter)
{
    if (letter == 'V') {
        // The switch is made before map_view_char_handler reads view_mode, so V itself goes on to
        // the handler of the new mode, which has no use for it.
        run_command(view_mode == ViewMode::MovePieces ? Command::ViewPieces : Command::MovePieces);
    } else if (letter == 'Y' && option_on(GameOption::CheatMode)) {
        // Any value but 0 counts as on and goes back to 0. All views are redrawn because the
        // change can affect every square. Outside cheat mode, Y falls through to view_letters,
        // which has no row for it.
        game.reveal_all = game.reveal_all == 0 ? 1 : 0;
        redraw_all_map_views(viewing_nation, true);
    } else {
        run(look_up(view_letters, letter));
    }
}

// The order of the tests matters, as does the choice between letter, which ignores case, and
// typed, which keeps it. For a unit that can paradrop, 'p' is Paradrop. For other settlers either
// case is CleanPollution. For the rest 'P' is Pillage, while 'p' finds no row and gives no order.
std::optional<Command> order_for(const UnitType& type, char letter, char typed)
{
    const bool settler = type.role == UnitRole::Settle;
    if (letter == 'F')
        return settler ? Command::BuildFortress : Command::Fortify;
    if (typed == 'p' && type.has(UnitAbility::Paradrop))
        return Command::Paradrop;
    if (letter == 'P' && settler)
        return Command::CleanPollution;
    if (typed == 'P')
        return Command::Pillage;
    return look_up(order_letters, letter);
}

void unit_order_key(char letter, char typed)
{
    // Enter and the cheat on Q are tested first because they work without an active unit;
    // everything below needs a valid one.
    if (letter == enter_char) {
        look_at_city_under_cursor();
    } else if (letter == 'Q' && option_on(GameOption::CheatMode)) {
        improve_palace_key();
    } else if (is_valid_unit(game.active_unit)) {
        const Unit& unit = units[game.active_unit];
        // Centres on the unit itself, so it does not go through Command::CentreView as C does in
        // view_mode_key.
        if (letter == 'C')
            main_map_view().centre_on(unit.x, unit.y);
        else
            run(order_for(unit_types[unit.type], letter, typed));
    }
}

void view_mode_key(char letter)
{
    // Must come before the general case for Enter. Once no unit can move, Enter closes the turn,
    // while Space still looks at the city under the cursor.
    if (letter == enter_char && game.turn_flags.has(TurnFlag::NoUnitCanMove))
        turn_open = false;
    else if (letter == enter_char || letter == ' ')
        look_at_city_under_cursor();
    else if (letter == 'C')
        run_command(Command::CentreView);
}

} // namespace

void map_view_command_handler(int key)
{
    if (!game_running)
        return;
    if (city_calc.city_stats_on) {
        key_during_city_visit(key);
        return;
    }
    // Shift alone must return before target mode is ended below, or reaching for a capital letter
    // would cancel a paradrop being aimed.
    if (key == KeyCode::None || key == KeyCode::Shift)
        return;
    end_press_hold();
    // P is left to its character, which would otherwise begin the paradrop again instead of cancelling it.
    if (key != 'P')
        end_target_mode();

    if (run_in_city_window(look_up(city_paging_keys, key)))
        return;
    // Cheat rows win over command rows: Ctrl+Shift+T is CheatCouncil in cheat mode and Council
    // outside it.
    if (option_on(GameOption::CheatMode) && run(look_up(cheat_keys, key)))
        return;
    // Escape has no row in the tables, so without a city window its only effect is to have ended a
    // drag or target mode above.
    if (key == KeyCode::Escape && shell_hooks().is_city_window_shown())
        screens().close_city_window();
    else if (const std::optional<int> direction = look_up(direction_keys, key))
        direction_key(*direction);
    else
        run(look_up(command_keys, key));
}

void map_view_char_handler(char typed)
{
    if (!game_running)
        return;
    if (city_calc.city_stats_on) {
        if (typed != enter_char && typed != escape_char && typed != line_feed_char)
            shell_hooks().show_city_modal_notice();
        return;
    }
    // Tables that ignore case are searched with letter, those that depend on it with typed.
    const char letter = to_upper(typed);
    if (run_in_city_window(look_up(city_letters, letter)))
        return;

    end_press_hold();
    if (is_target_mode()) {
        end_target_mode();
        // In target mode 'p' only cancels the aim; going on would reach order_for and begin the
        // paradrop again. Other characters end the mode and still do their own work.
        if (typed == 'p')
            return;
    }
    // Must return on a match, or a capital such as 'R' would start a revolution and then be read
    // below as the order to build a road.
    if (run(look_up(command_chars, typed)))
        return;
    map_key(letter);
    if (view_mode == ViewMode::ViewPieces)
        view_mode_key(letter);
    else
        unit_order_key(letter, typed);
}

void move_map_cursor(int direction)
{
    // At the edge, the step can lead off the map. Then set_map_cursor refuses it, and neither the
    // cursor nor the view moves.
    const auto [x, y] = step_from(cursor_x, cursor_y, direction);
    if (set_map_cursor(x, y))
        main_map_view().scroll_to_show(x, y);
}

} // namespace qor
