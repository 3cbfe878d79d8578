// A doubly linked list of pointers with a cursor. It never owns what they point to; null doubles as "none", so it
// should not be stored.
#pragma once

#include <list>

namespace qor {

struct VListItem {
    void* value = nullptr;
};

class VList {
public:
    VList() = default;
    VList(const VList&) = delete;
    VList& operator=(const VList&) = delete;

    bool IsEmpty() const { return items.empty(); }

    /// These move the cursor and answer the value there; null once it has run off either end.
    void* First();
    void* Last();
    void* Next();
    void* Prev();
    void* Current() const;

    /// The new item becomes the current one.
    void Append(void* value);

    /// Before the cursor, or at the tail when there is none. The new item becomes the current one.
    void Insert(void* value);

    /// Leaves the cursor on the first equal value.
    void* Find(const void* value);

    /// Leaves no cursor.
    int Count();

    /// The cursor goes to the following item, or from the tail to the one before.
    void RemoveCurrent();

    void Clear();

private:
    std::list<VListItem> items;
    std::list<VListItem>::iterator current = items.end(); ///< `end()` stands for "none".
};

} // namespace qor
