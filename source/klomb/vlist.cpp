/*
 * Keeps pointers in a std::list and walks them with one shared cursor, for which `end()` means
 * none. From there Next and Prev stay put, so a walk starts with First, Last or Find. Count drops
 * the cursor and must not be called during a walk.
 */
#include "klomb/vlist.h"

#include <algorithm>
#include <iterator>

namespace qor {

void* VList::First()
{
    current = items.begin();
    return Current();
}

void* VList::Last()
{
    current = items.empty() ? items.end() : std::prev(items.end());
    return Current();
}

void* VList::Next()
{
    if (current != items.end())
        ++current;
    return Current();
}

void* VList::Prev()
{
    if (current != items.end())
        current = current == items.begin() ? items.end() : std::prev(current);
    return Current();
}

void* VList::Current() const
{
    return current == items.end() ? nullptr : current->value;
}

void VList::Append(void* value)
{
    current = items.insert(items.end(), {value});
}

void VList::Insert(void* value)
{
    current = items.insert(current, {value});
}

void* VList::Find(const void* value)
{
    current = std::find_if(items.begin(), items.end(), [value](const VListItem& item) { return item.value == value; });
    return Current();
}

int VList::Count()
{
    current = items.end();
    return static_cast<int>(items.size());
}

void VList::RemoveCurrent()
{
    if (current == items.end())
        return;
    // `erase` answers the following item. After the tail, Last steps back to the new tail, or to
    // none when the list is empty.
    current = items.erase(current);
    if (current == items.end())
        Last();
}

void VList::Clear()
{
    items.clear();
    current = items.end();
}

} // namespace qor
