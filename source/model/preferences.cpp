/*
 * Keeps the one shared set of preferences and moves it to and from a file in the game folder.
 * Reading and writing both go through the same field list, and a failed read falls back to
 * defaults fitted to the machine.
 */
#include "model/preferences.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/resettable.h"
#include "model/text/text_settings.h"

namespace qor {

Preferences prefs;

// The order of the fields is the file's layout, so moving, adding or removing one changes how
// existing files are read.
template <typename Archive>
void describe(Archive& archive, Preferences& p)
{
    archive(p.rule_flags, p.wide_screen, p.difficulty, p.tribe, p.gender, p.science_rate, p.tax_rate, p.game_options,
            p.message_options, p.enemies, p.map_size, p.barbarity, p.land_mass, p.land_form, p.temperature, p.climate,
            p.age, p.player_name, p.rules_choice, p.accelerated_start);
}

namespace {

constexpr int wide_screen_width = 1000;
constexpr std::int16_t wide_screen_mark = 2;
constexpr std::int64_t memory_for_heralds = 10'000'000;

const OnReset reset_preferences{[] { prefs = {}; }};

std::string preferences_path()
{
    return join_path(game_folder, "QOR2.DAT");
}

} // namespace

void default_preferences(Machine machine)
{
    prefs = {};
    if (machine.screen_width >= wide_screen_width)
        prefs.wide_screen = wide_screen_mark;
    if (machine.free_memory < memory_for_heralds)
        prefs.game_options.clear(GameOption::AnimatedHeralds);
}

void read_preferences(Machine machine)
{
    // A missing file is treated as an empty one, so the check after reading covers both.
    const Bytes contents = read_file(preferences_path()).value_or(Bytes{});
    ByteReader file(contents);
    file(prefs);
    // A failed read may have filled some fields already; the defaults replace the whole record.
    if (!file.ok())
        default_preferences(machine);
}

bool write_preferences()
{
    ByteWriter file;
    file(prefs);
    return replace_file(preferences_path(), file.bytes());
}

} // namespace qor
