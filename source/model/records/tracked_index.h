// An index that follows its unit or city while the table is renumbered.
//
// Hold one across any call that can delete records: combat, a capture, a scenario event, a popup.
//
//     const TrackedUnit attacker(unit);
//     kill_stack(defender);
//     if (attacker.exists())
//         end_unit_moves(attacker);
#pragma once

#include "model/records/nation_set.h"

namespace qor {

template <typename Record>
class TrackedIndex {
public:
    explicit TrackedIndex(int index = none) : index_(index), next_(first_) { first_ = this; }
    TrackedIndex(const TrackedIndex& other) : TrackedIndex(other.index_) {}

    ~TrackedIndex()
    {
        TrackedIndex** link = &first_;
        while (*link != this)
            link = &(*link)->next_;
        *link = next_;
    }

    TrackedIndex& operator=(int index)
    {
        index_ = index;
        return *this;
    }
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): only the number is copied
    TrackedIndex& operator=(const TrackedIndex& other) { return *this = other.index_; }

    /// `none` once the record is gone.
    operator int() const { return index_; }
    bool exists() const { return index_ >= 0; }

    /// For the one routine that removes a record from the table.
    static void renumber_after_deletion(int deleted)
    {
        for (TrackedIndex* tracked = first_; tracked != nullptr; tracked = tracked->next_) {
            if (tracked->index_ == deleted)
                tracked->index_ = none;
            else if (tracked->index_ > deleted)
                --tracked->index_;
        }
    }

private:
    static inline TrackedIndex* first_ = nullptr;

    // Both change behind the back of a const holder.
    mutable int index_;
    mutable TrackedIndex* next_;
};

using TrackedUnit = TrackedIndex<struct Unit>;
using TrackedCity = TrackedIndex<struct City>;

} // namespace qor
