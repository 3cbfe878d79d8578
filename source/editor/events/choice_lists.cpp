/*
 * Fills a popup with one kind of list and turns the pick into an id and its word. The option ids
 * are the row numbers or nation references themselves, so a stored value can be offered as the
 * selection and an answer stored without translation. Choosing a trigger's nation only decides
 * which list to show, and leaves the rest to the general function.
 */
#include "editor/events/choice_lists.h"

#include "editor/events/event_words.h"
#include "model/records/nation_set.h"
#include "model/rules/rule_ids.h"
#include "model/text/labels.h"
#include "shell/popup/popup.h"

namespace qor {
namespace {

constexpr int list_lines = 8;
constexpr int list_width = 220; ///< Given to the popup, so that the list grows with it on a large screen.

void add_rows(Popup& popup, int count, std::string (*word)(int))
{
    for (int row = 0; row < count; ++row)
        popup.add_option(word(row), row);
}

void add_nations(Popup& popup, std::initializer_list<int> special = {}, EventTrigger trigger = EventTrigger::None)
{
    // These come first, and the trigger is passed along because their wording depends on it.
    for (const int reference : special)
        popup.add_option(nation_word(reference, trigger), reference);
    for (int nation = first_nation; nation < nation_slots; ++nation)
        popup.add_option(nation_word(nation), nation);
}

void add_choices(Popup& popup, ChoiceList kind)
{
    switch (kind) {
    case ChoiceList::Nations: return add_nations(popup);
    // Adds its one extra row and goes on into the plain list of types, so "any" stands at the top.
    case ChoiceList::UnitTypesOrAny: popup.add_option(unit_type_word(any_unit_type), any_unit_type); [[fallthrough]];
    case ChoiceList::UnitTypes: return add_rows(popup, unit_type_slots, unit_type_word);
    case ChoiceList::Advances: return add_rows(popup, advance_slots, advance_word);
    case ChoiceList::NationsOrAnybody: return add_nations(popup, {NationRef::Anybody});
    case ChoiceList::TriggerParties:
        return add_nations(popup, {NationRef::TriggerAttacker, NationRef::TriggerDefender});
    case ChoiceList::TriggerReceiver:
        return add_nations(popup, {NationRef::TriggerDefender}, EventTrigger::ReceivedTechnology);
    case ChoiceList::Terrains: return add_rows(popup, terrain_count, terrain_word);
    }
}

} // namespace

std::optional<EventChoice> choose_from_list(int current, Label title, ChoiceList kind)
{
    Popup popup(PopupFlag::Cancel);
    popup.set_title(label_text(title));
    popup.set_width(list_width);
    popup.set_list_box(list_lines);
    add_choices(popup, kind);
    popup.select_option(current);

    // After Cancel the answer matches no option, so the lookup finds nothing.
    const PopupOption* chosen = popup.find_option(popup.run());
    if (!chosen)
        return std::nullopt;
    return EventChoice{chosen->id, chosen->text};
}

std::optional<EventChoice> choose_trigger_nation(int current, Label title, EventTrigger trigger)
{
    // This trigger has one party, its receiver, which goes by the defender's reference; other
    // triggers offer both attacker and defender.
    const bool has_receiver = trigger == EventTrigger::ReceivedTechnology;
    return choose_from_list(current, title, has_receiver ? ChoiceList::TriggerReceiver : ChoiceList::TriggerParties);
}

} // namespace qor
