// The keys by which the outside encyclopedia program knows each item.
#include "model/records/nation_set.h"
#include "model/rules/rule_tables.h"
#include "screens/pedia/external_pedia.h"

namespace qor {
namespace {

using Type = PediaRequest::Type;

// Sent when no single item is asked for.
constexpr std::string_view whole_topic = "0";

// clang-format off
constexpr std::array government_codes{"Ana", "Des", "Mon", "Com", "Fun", "Rep", "Dem"};

/// From `ImprovementId::FirstBuilding` on.
constexpr std::array improvement_codes{
    "Pal", "Bar", "Gra", "Tem", "Mar", "Lib", "Cou", "Cit", "Aqu", "Bnk", "Cat", "Uni", "trn", "csm", "Fac", "Man",
    "SDI", "rcn", "Pow", "Hyd", "Nuc", "Sto", "Sew", "smr", "SHW", "Res", "SAM", "coa", "Sol", "Har", "Off", "Air",
    "Pol", "Por", "SSS", "SSC", "SSM"};

/// From `ImprovementId::ShieldsToGold` on.
constexpr std::array wonder_codes{
    "Cap", "Pyr", "Han", "cls", "Lig", "GRL", "Ora", "gre", "Sun", "Kin", "mpl", "Mic", "Cop", "mgl", "Sha", "Leo",
    "JSB", "Isa", "Ada", "Dar", "Sta", "Eif", "Wom", "Hoo", "mpr", "Uni", "Apo", "SET", "ccr"};

/// The rows for scenarios have none.
constexpr std::array unit_codes{
    "str", "egr", "wrs", "Pha", "Arc", "Leg", "Pik", "Mus", "Fan", "Prt", "atr", "Rif", "mne", "Par", "Mec", "hmn",
    "Cha", "Ele", "Cru", "Kni", "Dra", "Cav", "Arm", "ctp", "Can", "Art", "How", "Fig", "Bom", "Hel", "STF", "STB",
    "Tri", "CVL", "Gal", "Fri", "icl", "DSR", "CSR", "AEG", "Bat", "Sub", "Car", "tpt", "CRM", "nms", "Dip", "Spy",
    "CVN", "Fre", "Xpl"};
// clang-format on

static_assert(improvement_codes.size() + wonder_codes.size() == improvement_slots - ImprovementId::FirstBuilding);
// Rows from `FirstCustom` on lie past the end of the keys, so a lookup for them gives nothing. A
// standard unit type added without a key breaks the build here.
static_assert(unit_codes.size() == UnitTypeId::FirstCustom);

// Lets `look_up` serve two kinds of table. Where the elements are plain strings this overload is
// preferred to the template, and the element is the key itself.
const char* code_of(const char* code)
{
    return code;
}

template <typename Rule>
const char* code_of(const Rule& rule)
{
    // The request holds only a view of this text, so the rule row must stay unchanged while the
    // request is in use.
    return rule.code;
}

/// The table begins at row `first`.
template <typename Table>
std::optional<PediaRequest> look_up(Type type, const Table& table, int index, int first = 0)
{
    // Tested before the range, since `none` is no row and would otherwise be refused.
    if (index == none)
        return PediaRequest{type, whole_topic};
    // With `first` = 5 and a table of 3 keys, rows 5 to 7 are found, as elements 0 to 2, and rows
    // 4 and 8 give nothing.
    if (index < first || index - first >= std::ssize(table))
        return std::nullopt;
    return PediaRequest{type, code_of(table[index - first])};
}

// Buildings and wonders share one rule table but have separate lists of keys. From `ShieldsToGold`
// on the type is Wonder, whichever command was used; `type` matters for the rows before it, and
// for `none`, where it tells which topic to open.
std::optional<PediaRequest> look_up_improvement(Type type, int index)
{
    if (index >= ImprovementId::ShieldsToGold)
        return look_up(Type::Wonder, wonder_codes, index, ImprovementId::ShieldsToGold);
    return look_up(type, improvement_codes, index, ImprovementId::FirstBuilding);
}

} // namespace

std::optional<PediaRequest> pedia_request_for(Command topic, int index)
{
    switch (topic) {
    // Advances and terrain take their keys from the rule tables, and the other topics with items
    // from the fixed lists above.
    case Command::PediaAdvances: return look_up(Type::Advance, advances, index);
    case Command::PediaImprovements: return look_up_improvement(Type::Improvement, index);
    case Command::PediaWonders: return look_up_improvement(Type::Wonder, index);
    case Command::PediaUnits: return look_up(Type::UnitType, unit_codes, index);
    case Command::PediaGovernments: return look_up(Type::Government, government_codes, index);
    case Command::PediaTerrain: return look_up(Type::Terrain, terrain_rules, index);
    // Concepts and controls have no items here, so `index` is ignored.
    case Command::PediaConcepts: return PediaRequest{Type::Concepts, whole_topic};
    case Command::PediaControls: return PediaRequest{Type::Controls, whole_topic};
    default: return std::nullopt;
    }
}

} // namespace qor
