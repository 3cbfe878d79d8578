/*
 * Turns game numbers into pictures, colours and eras. The table lookups go through one bounds
 * check, so a number outside its table gives null, or colour 0, instead of a stray read.
 */
#include "shell/art/art_sprites.h"

#include "base/resettable.h"
#include "model/nations/advances.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

#include <iterator>

namespace qor {
namespace {

const OnReset reset_art{[] {
    art_sprites = {};
    nation_colours = {};
}};

template <typename Table>
auto* entry(const Table& table, int index)
{
    return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

} // namespace

const Sprite* improvement_icon(int improvement)
{
    // A negative number takes the first branch, where `entry` refuses it.
    return improvement < ImprovementId::FirstWonder
               ? entry(art_sprites.improvement_icons, improvement)
               : entry(art_sprites.wonder_icons, improvement - ImprovementId::FirstWonder);
}

const Sprite* advance_icon(int advance)
{
    const Advance* rule = entry(advances, advance);
    // Checked on its own, since an epoch out of range could still land on an icon of a
    // neighbouring category.
    if (!rule || rule->epoch < 0 || rule->epoch >= epoch_count)
        return nullptr;
    return entry(art_sprites.advance_icons, rule->category * epoch_count + rule->epoch);
}

const Sprite* unit_sprite(int picture)
{
    return entry(art_sprites.unit_sprites, picture);
}

int nation_colour_index(int nation)
{
    // Nation 0 is left out, so it gets entry 0 whatever its tribe.
    const Nation* record = nation > 0 ? entry(nations, nation) : nullptr;
    const Tribe* tribe = record ? entry(tribes, record->tribe) : nullptr;
    return tribe && entry(nation_colours, tribe->colour) ? tribe->colour : 0;
}

int nation_picture_era(int nation)
{
    const auto knows = [nation](int advance) { return knows_advance(nation, advance); };
    // The latest era is tested first, so a nation gets the highest one it qualifies for, even if
    // it lacks the advances of an earlier one.
    if (knows(AdvanceId::Transistors) && knows(AdvanceId::MotorCars))
        return 3;
    if (knows(AdvanceId::Industry))
        return 2;
    return knows(AdvanceId::Clockwork) && knows(AdvanceId::Reason) ? 1 : 0;
}

} // namespace qor
