// The names of the labels of LABELS.TXT, in the file's order.
#pragma once

namespace qor {

inline constexpr int label_table_size = 606;

enum class Label : int {
    Gold = 323,
};

/// The label `offset` places into a run.
constexpr Label operator+(Label first, int offset)
{
    return static_cast<Label>(static_cast<int>(first) + offset);
}

} // namespace qor
