/*
 * Decides who answers a request for the encyclopedia. The outside program is tried first, if the
 * scenario brings no PEDIA.TXT of its own, the item has a key and the request file can be written;
 * otherwise the game's own popups open. The flag `external_pedia` holds only for the request in
 * hand and is set again at the end.
 */
#include "screens/pedia/pedia.h"

#include "base/paths.h"
#include "model/records/nation_set.h"
#include "model/support/game_files.h"
#include "model/text/text_settings.h"
#include "screens/pedia/external_pedia.h"
#include "screens/pedia/fact_pages.h"

namespace qor {
namespace {

/// The outside program knows only the standard rules.
bool scenario_has_own_pedia()
{
    return scenario_folder != game_folder && file_exists(join_path(scenario_folder, "PEDIA.TXT"));
}

void show_own_pages(Command topic, int index)
{
    const bool pick = index == none;
    switch (topic) {
    case Command::PediaAdvances: return pick ? pick_advance_facts() : show_advance_facts(index);
    case Command::PediaImprovements:
    case Command::PediaWonders: return pick ? pick_improvement_facts() : show_improvement_facts(index);
    case Command::PediaUnits: return pick ? pick_unit_facts() : show_unit_facts(index);
    case Command::PediaGovernments: return pick ? pick_government_facts() : show_government_facts(index);
    default: return;
    }
}

} // namespace

void open_pedia(Command topic, int index)
{
    external_pedia = !scenario_has_own_pedia();
    const std::optional<PediaRequest> request = pedia_request_for(topic, index);
    // The order matters: the file is written only once a usable request exists. A custom unit type
    // has no key and so gets the game's own page.
    if (external_pedia && request && write_pedia_request(*request))
        run_external_pedia();
    else
        show_own_pages(topic, index);
    // Whichever way was taken, the game folder is the current one afterwards.
    set_current_folder(game_folder);
    external_pedia = true;
}

void open_pedia(PediaKind kind, int index)
{
    switch (kind) {
    case PediaKind::Advance: return open_pedia(Command::PediaAdvances, index);
    case PediaKind::Improvement: return open_pedia(Command::PediaImprovements, index);
    case PediaKind::UnitType: return open_pedia(Command::PediaUnits, index);
    }
}

} // namespace qor
