/*
 * Builds the menu bar from fixed tables of commands and a text file that supplies only the words.
 * Each plan ties a menu to a text section and a list of items; the plans are walked in order, and
 * a section's lines are paired with its list by counting alone, so the tables and the file must
 * change together. The model is filled and its flags are set first; only then does it become a bar
 * on the main window, with its choices sent to the command dispatcher.
 */
#include "shell/menus/menu_bar.h"

#include "model/text/text_reader.h"
#include "shell/commands/dispatch.h"
#include "shell/menus/menu_model.h"
#include "shell/menus/menu_state.h"
#include "shell/window/desktop.h"

#include <algorithm>
#include <array>
#include <span>

namespace qor {
namespace {

using enum Command;

constexpr std::string_view menu_text_base = "MENU";

// clang-format off
constexpr std::array game_items{
    GameOptions, GraphicOptions, MessageOptions, Separator,
    PickMusic, Separator,
    SaveGame, LoadGame, Separator,
    Retire, Quit};
// Separators take no line from the file. This list of six entries therefore uses five lines of its
// section: the title, then one for each of the four commands.
constexpr std::array kingdom_items{
    TaxRates, Separator,
    ViewPalace, FindCity, Separator,
    Revolution};
constexpr std::array view_items{
    MovePieces, ViewPieces, Separator,
    ZoomIn, ZoomOut, Separator,
    ZoomClosest, ZoomNormal, ZoomMedium, ZoomFarthest, Separator,
    MapGrid, ArrangeWindows, HiddenTerrain, CentreView};
constexpr std::array order_items{
    BuildCity, BuildRoad, Irrigate, Mine, Transform, Separator,
    BuildAirbase, BuildFortress, Automate, CleanPollution, Pillage, Separator,
    Unload, GoToCity, Paradrop, Airlift, HomeCity, Separator,
    Fortify, Sentry, Separator,
    Disband, ActivateUnit, Wait, SkipTurn};
constexpr std::array advisor_items{
    Council, Separator,
    CityStatusReport, DefenceReport, ForeignReport, Separator,
    AttitudeReport, TradeReport, ScienceReport};
constexpr std::array world_items{
    WondersReport, TopCities, ScoreReport, Separator,
    Demographics, Spaceships};
constexpr std::array cheat_items{
    ToggleCheatMode, Separator,
    CheatCreateUnit, CheatRevealMap, CheatSetHumanPlayer, Separator,
    CheatSetGameTurn, CheatDestroyNation, Separator,
    CheatCompleteResearch, CheatEditAdvances, CheatChangeGovernment, CheatEditTerrain, CheatDeleteUnits, CheatSetMoney,
    Separator,
    CheatEditUnit, CheatEditCity, CheatEditKing, Separator,
    ScenarioParameters, SaveScenario};
constexpr std::array editor_items{
    ToggleScenarioEditing, Separator,
    AdvanceEditor, CityPictureEditor, CosmicEditor, ImprovementEditor, TerrainEditor, TribeEditor, UnitTypeEditor,
    EventsEditor};
constexpr std::array pedia_items{
    PediaAdvances, PediaImprovements, PediaWonders, PediaUnits, Separator,
    PediaGovernments, PediaTerrain, Separator,
    PediaConcepts, PediaControls, Separator,
    Credits};
// clang-format on

struct MenuPlan {
    MenuId id;
    std::string_view section;
    std::span<const Command> items;
};

// The size is written out: a tenth plan would not compile, while taking one away without lowering
// the 9 would leave an empty plan at the end.
constexpr std::array<MenuPlan, 9> menu_plans{{
    {MenuId::Game, "GAME", game_items},
    {MenuId::Kingdom, "KINGDOM", kingdom_items},
    {MenuId::View, "VIEW", view_items},
    {MenuId::Orders, "ORDERS", order_items},
    {MenuId::Advisors, "ADVISORS", advisor_items},
    {MenuId::World, "WORLD", world_items},
    {MenuId::Cheat, "CHEAT", cheat_items},
    {MenuId::Editor, "EDITOR", editor_items},
    {MenuId::Pedia, "PEDIA", pedia_items},
}};

/// These change their text to suit the active unit's square.
constexpr std::array relabelled_items{BuildCity, BuildRoad, Irrigate, Mine, Transform, HomeCity};
// Later labels are cut to the room an item got when it was added, and they can be longer than its
// first text. A 12-character line gets room for 60 characters, a 70-character line keeps its 70.
constexpr std::size_t relabelled_room = 60;

/// These appear once a nation has the means.
constexpr std::array hidden_at_first{Paradrop, Transform, Airlift, BuildAirbase, BuildFortress, Automate};

/// Empty beyond the end of the file.
const std::string& next_line()
{
    next_text_line();
    // The reference is to one shared string that the next read overwrites. Adding a menu or an
    // item copies the text, so reading on afterwards does no harm.
    return text_line;
}

void read_menu(McMenu& model, const MenuPlan& plan)
{
    model.add_menu(plan.id, next_line());
    for (const Command item : plan.items) {
        const bool relabelled = std::count(relabelled_items.begin(), relabelled_items.end(), item) != 0;
        if (item == Separator)
            model.add_menu_item(plan.id, item);
        else
            model.add_menu_item(plan.id, item, next_line(), relabelled ? relabelled_room : 0);
    }
}

} // namespace

void build_menu_bar()
{
    McMenu& model = menu_model();
    model.init();
    for (const MenuPlan& plan : menu_plans) {
        if (!open_text_section(menu_text_base, plan.section))
            break;
        read_menu(model, plan);
    }
    close_text_file();

    // The model is still out of step with the bar here, so these flags are only stored; they reach
    // the host together when the bar is built below.
    update_cheat_menus();
    for (const Command item : hidden_at_first)
        model.set_item_hidden(item, true);
    model.rebuild_menu_bar(main_window);
    model.set_menu_command_callback(dispatch_menu_command);
}

} // namespace qor
