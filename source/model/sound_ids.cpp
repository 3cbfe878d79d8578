/*
 * Turns a sound's number into a file name by plain indexing. The table, the enum and `sound_count`
 * go together: a name's position is its number, so an entry inserted or dropped in the middle
 * would shift each sound after it.
 */
#include "model/sound_ids.h"

#include <array>

namespace qor {

std::string_view sound_name(Sound sound)
{
    // Repeated names hold their places, also for numbers with no enumerator, such as 13. More
    // names than `sound_count` do not compile, but fewer do, and leave empty names at the end.
    static constexpr std::array<std::string_view, sound_count> names{
        "AIRCOMBT", "AIRPLANE", "CHEERS",   "CRWDBUGL", "AQUEDUCT", "BARRACKS", "BIGGUN",   "BLDCITY",  "BLDSPCSH",
        "BOATSINK", "CATAPULT", "CATHEDRL", "CAVALRY",  "CHEERS",   "CIVDISOR", "CHEERS",   "CHEERS",   "NEWGOVT",
        "CHEERS",   "CRWDBUGL", "NEWGOVT",  "NEWGOVT",  "DIESEL",   "DIVCRASH", "DIVEBOMB", "ELEPHANT", "ENGNSPUT",
        "CHEERS",   "FIRE---",  "NEWGOVT",  "CHEERS",   "CHEERS",   "HELICPTR", "HELISHOT", "INFANTRY", "LARGEXPL",
        "CHEERS",   "CHEERS",   "MCHNGUNS", "MEDEXPL",  "MEDGUN",   "MISSILE",  "MKTPLACE", "NEWGOVT",  "CHEERS",
        "CHEERS",   "NAVBTTLE", "NEWBANK",  "NEWONDER", "CHEERS",   "NUKEXPLO", "CHEERS",   "CHEERS",   "CRWDBUGL",
        "CHEERS",   "CHEERS",   "CHEERS",   "CHEERS",   "CHEERS",   "CHEERS",   "CHEERS",   "NEWGOVT",  "REVOLT",
        "RIFLE",    "CHEERS",   "CHEERS",   "CHEERS",   "SMALLEXP", "SPYSOUND", "STKMARKT", "SUBMRINE", "CHEERS",
        "CHEERS",   "SWORDFGT", "SWRDHORS", "TANKMOTR", "CHEERS",   "TORPEDOS", "JETSPUTR", "JETCRASH", "JETBOMB",
        "JETPLANE", "JETCOMBT", "FANFARE1", "FANFARE2", "FANFARE3", "FANFARE4", "FANFARE5", "FANFARE6", "FANFARE7",
        "FANFARE8", "FEEDBK01", "FEEDBK02", "FEEDBK03", "FEEDBK04", "FEEDBK05", "FEEDBK06", "FEEDBK07", "FEEDBK08",
        "MOVPIECE", "ENDOTURN", "CUSTOM1",  "CUSTOM2",  "CUSTOM3",  "POS1",     "NEG1",     "MENUOK",   "MENULOOP",
        "MENUEND",  "BUY",      "SELL",     "GUILLOTN", "DRUMAL",   "DRUMAY",   "DRUMA0",   "DRUMAN",   "DRUMBL",
        "DRUMBY",   "DRUMB0",   "DRUMBN",   "DRUMCL",   "DRUMCY",   "DRUMC0",   "DRUMCN",   "LETTER",   "EXTRA1",
        "EXTRA2",   "EXTRA3",   "EXTRA4",   "EXTRA5",   "EXTRA6",   "EXTRA7",   "EXTRA8"};
    // `operator+` can build a Sound that has no enumerator, so the range is tested here: Fanfare1
    // + 7 is 90 and gives FANFARE8, Extra8 + 1 is 133 and gives the empty name.
    const int number = static_cast<int>(sound);
    return number >= 0 && number < sound_count ? names[number] : std::string_view();
}

} // namespace qor
