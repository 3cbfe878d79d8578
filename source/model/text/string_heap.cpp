/*
 * Keeps texts in a deque, hands out their positions as indices and charges each text's room
 * against a fixed size. The start function must run before other texts are added, because it puts
 * "<nil>" at index 0, where empty texts and unknown indices lead. Strings are not removed singly;
 * the whole heap is dropped at once.
 */
#include "model/text/string_heap.h"

#include "base/resettable.h"
#include "model/support/fatal_error.h"
#include "model/text/text_reader.h"

#include <algorithm>
#include <cstdint>
#include <deque>

namespace qor {
namespace {

constexpr int default_heap_size = 9000;
constexpr std::string_view nil_text = "<nil>";

struct HeapString {
    std::string text;
    int room; ///< bytes reserved, the terminator included
};

struct StringHeap {
    std::deque<HeapString> strings; ///< a deque never moves its elements
    int size = 0;
    int used = 0;
};

StringHeap heap;
const OnReset reset_heap{free_string_heap};

std::string_view blank_if_empty(std::string_view text)
{
    return text.empty() ? " " : text;
}

bool is_stored(int index)
{
    return index >= 0 && index < heap_string_count();
}

} // namespace

void init_string_heap(int size)
{
    heap = {};
    heap.size = size;
}

void free_string_heap()
{
    heap = {};
}

void start_string_heap()
{
    const bool is_stated = read_section_line("LABELS", "STRINGHEAP", 0, Presence::Optional);
    // The cast wraps the number into 0..65535, so -1 would give 65535.
    init_string_heap(is_stated ? static_cast<std::uint16_t>(next_text_number()) : default_heap_size);
    add_heap_string(nil_text);
}

int add_heap_string(std::string_view text)
{
    return text.empty() ? 0 : add_heap_string_padded(text, 0);
}

int add_heap_string_padded(std::string_view text, int room)
{
    text = blank_if_empty(text);
    // Room never falls below the text and its terminator: "abc" with room 0 is charged 4 bytes,
    // with room 20 it is charged 20.
    room = std::max(room, static_cast<int>(text.size()) + 1);
    if (room > heap.size - heap.used)
        fatal_error(FatalCode::PoolFull, Module::StringHeap, {}, room, heap.size - heap.used);
    heap.used += room;
    heap.strings.push_back({std::string(text), room});
    return heap_string_count() - 1;
}

const std::string& heap_string(int index)
{
    static const std::string nil(nil_text);
    // Before the heap holds anything, a static "<nil>" gives the returned reference something
    // lasting to name.
    return heap.strings.empty() ? nil : heap.strings[is_stored(index) ? index : 0].text;
}

void replace_heap_string(int index, std::string_view text)
{
    if (is_stored(index))
        heap.strings[index].text = blank_if_empty(text).substr(0, heap.strings[index].room - 1);
}

int heap_string_count()
{
    return static_cast<int>(heap.strings.size());
}

int heap_bytes_used()
{
    return heap.used;
}

} // namespace qor
