/*
 * Hands out cursor ids and decides which picture the pointer shows. Setting, showing and hiding
 * change only the shared state. `update_cursor_display` later compares the wanted cursor with the
 * displayed one and calls the back end only when they differ.
 */
#include "host/input/cursor.h"

#include "host/backend.h"
#include "host/handle_table.h"
#include "host/input/cursor_display.h"

#include <map>
#include <string>
#include <utility>

namespace qor::host {
namespace {

struct Cursors {
    HandleTable<CursorId, GlyphPicture> table;
    std::map<std::string, CursorId, std::less<>> by_text;
    std::map<StockCursor, CursorId> stock;
    std::optional<CursorId> current; ///< The arrow until one is set.
    // Empty until the first update, which therefore reaches the back end even when no cursor is
    // wanted.
    std::optional<CursorId> displayed;
    int display_count = 0;
};

Cursors& cursors()
{
    return lasting<Cursors>();
}

CursorId add_cursor(std::string_view text)
{
    auto picture = parse_glyph_picture(text);
    return picture ? cursors().table.add(std::move(*picture)) : CursorId{};
}

} // namespace

CursorId stock_cursor(StockCursor which)
{
    // A reference into the map, so the cursor made on first use is stored for later calls.
    CursorId& cursor = cursors().stock[which];
    if (!cursor)
        cursor = add_cursor(stock_cursor_text(which));
    return cursor;
}

CursorId create_cursor(std::string_view text)
{
    auto& known = cursors().by_text;
    if (const auto found = known.find(text); found != known.end())
        return found->second;
    // Malformed text is remembered too, with an empty id, and is not parsed again.
    return known.emplace(text, add_cursor(text)).first->second;
}

void destroy_cursor(CursorId cursor)
{
    // Only cursors made from a caller's text are in this map, which is what protects the stock
    // cursors.
    if (std::erase_if(cursors().by_text, [cursor](const auto& entry) { return entry.second == cursor; }) > 0)
        cursors().table.remove(cursor);
}

CursorId set_cursor(CursorId cursor)
{
    const CursorId previous = current_cursor();
    cursors().current = cursor;
    return previous;
}

CursorId current_cursor()
{
    return cursors().current ? *cursors().current : stock_cursor(StockCursor::Arrow);
}

int show_cursor(bool show)
{
    // Calls must balance: two hides take the count from 0 to -2, and only the second show brings
    // the cursor back.
    return cursors().display_count += show ? 1 : -1;
}

void update_cursor_display()
{
    Cursors& state = cursors();
    const CursorId wanted = state.display_count >= 0 ? current_cursor() : CursorId{};
    if (std::exchange(state.displayed, wanted) != wanted)
        backend().show_cursor(state.table.find(wanted));
}

void forget_cursors()
{
    Cursors& state = cursors();
    // The emptied table is carried over into the new state, while the other members start afresh.
    state.table.clear();
    state = {.table = std::move(state.table)};
}

} // namespace qor::host
