// Reads the input as RULES.TXT. It must end in the fatal report or leave every reference inside its table.
// Seed the corpus with data/RULES.TXT and allow inputs of its size (-max_len=32768).
#include "model/rules/rule_tables.h"
#include "model/rules/rules_file.h"
#include "model/support/fatal_error.h"
#include "model/text/string_heap.h"
#include "model/text/text_settings.h"
#include "require.h"
#include "support/files/temp_folder.h"

namespace qor {
namespace {

constexpr int heap_size = 24000;

// Never is the lowest reference accepted, and a valid one, so users of these fields must test for
// negative values before indexing.
void require_advance(int reference)
{
    require(reference >= AdvanceId::Never && reference < advance_slots);
}

void check_references()
{
    for (const Advance& advance : advances) {
        require_advance(advance.prereq1);
        require_advance(advance.prereq2);
    }
    for (const Improvement& improvement : improvements) {
        require_advance(improvement.prereq);
        // The range check above has to come first, because it keeps this index inside the table.
        // The test for negative values skips the markers, which have no entry.
        require(improvement.prereq < 0 || advances[improvement.prereq].exists);
    }
    for (const int expiry : wonder_expiry)
        require_advance(expiry);
    for (const UnitType& type : unit_types) {
        require_advance(type.prereq);
        require_advance(type.obsolete_by);
        require(type.cost > 0);
    }
    for (const TerrainRule& rule : terrain_rules)
        for (const int result : {rule.irrigation_result, rule.mining_result, rule.transform_result})
            require(result >= WorkResult::Improves && result < terrain_count);
    for (const Tribe& tribe : tribes)
        require(tribe.colour >= 1 && tribe.colour <= 7 && tribe.female <= 1 && tribe.leader > 0);
}

// Text settings and string heap are set up anew for each input, before the parser runs, so that an
// input does not depend on the one before it. The folder is shared, and RULES.TXT in it is
// rewritten each time.
void read_as_rules(std::string_view contents)
{
    static const test::TempFolder folder;
    folder.write("RULES.TXT", contents);
    reset_text_settings(folder.path());
    init_string_heap(heap_size);
    add_heap_string("<nil>");

    const FatalErrorTrap trap;
    try {
        read_rules_file();
    } catch (const FatalError&) {
        // A fatal report is an accepted outcome. The tables may be half filled by then, so their
        // references are not checked.
        return;
    }
    check_references();
}

} // namespace
} // namespace qor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qor::read_as_rules({reinterpret_cast<const char*>(data), size});
    return 0;
}
