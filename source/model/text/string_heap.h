// The texts of the rules file and the labels, each known by a small index. Indices and references stay valid until the
// heap is made anew.
#pragma once

#include <string>
#include <string_view>

namespace qor {

/// Makes an empty heap with room for `size` bytes. Filling it is a fatal error.
void init_string_heap(int size);
void free_string_heap();

/// Makes a heap of the size that the label file asks for, holding only string 0, "<nil>".
void start_string_heap();

/// Stores a text and returns its index. An empty text is not stored and gives 0.
int add_heap_string(std::string_view text);

/// Stores a text in at least `room` bytes, its terminator included, so that an editor can lengthen it later. An empty
/// text is stored as one blank.
int add_heap_string_padded(std::string_view text, int room);

/// An index that names no string gives string 0.
const std::string& heap_string(int index);

/// Changes a string in place, cut to the room it was stored with. An empty text becomes one blank.
void replace_heap_string(int index, std::string_view text);

int heap_string_count();
int heap_bytes_used();

} // namespace qor
