// What the editors share: the one that is running, its font, and the working copy of the rules that it changes.
//
// An editor copies its records into `rows` and `names` when it opens, and back only on OK.
#pragma once

#include "klomb/font.h"
#include "model/rules/rule_ids.h"

#include <array>
#include <string>

namespace qor {

class EditWin;

struct EditorWorkspace {
    static constexpr int item_count = 100;
    static constexpr int values_per_row = 22;
    static constexpr std::size_t max_name_length = 39;
    /// Where in `names` the tribes editor keeps each tribe's words.
    static constexpr int first_plural_slot = 42;
    static constexpr int first_adjective_slot = first_plural_slot + tribe_count;

    using Row = std::array<int, values_per_row>;

    bool clamped = false;      ///< Set by `clamp_flagged`; whoever reads it clears it first.
    EditWin* editor = nullptr; ///< Null while no editor is open. The parent of the editors' popups and dialogs.
    std::array<Row, item_count> rows{};
    std::array<std::string, item_count> names;
};

inline EditorWorkspace editor_workspace;

/// Made at first use; it lasts until the host stops.
const Font& editor_font();

/// `value` within its limits. Sets `EditorWorkspace::clamped` when it had to be moved.
int clamp_flagged(int value, int low, int high);

} // namespace qor
