/*
 * Each `OnReset` links itself in at the head of a list as it is constructed, and a reset walks
 * that list.
 */
#include "base/resettable.h"

#include <utility>

namespace qor {
namespace {

// Set before any constructor runs, so objects in other files can register in any order. Entries
// are never unlinked and must therefore last as long as the process.
constinit const OnReset* first_reset = nullptr;

} // namespace

OnReset::OnReset(void (*reset)()) : reset_(reset), next_(std::exchange(first_reset, this)) {}

void reset_process_state()
{
    for (const OnReset* entry = first_reset; entry != nullptr; entry = entry->next_)
        entry->reset_();
}

} // namespace qor
