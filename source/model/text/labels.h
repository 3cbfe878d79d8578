// Labels: the short texts of LABELS.TXT, addressed by number and kept in the string heap.
#pragma once

#include "model/text/label_ids.h"

#include <string>

namespace qor {

/// Reads the labels into the string heap; those that a scenario's file lacks come from the game's own. Returns the
/// number of labels filled. A label file without its section is a fatal error.
int load_labels();
void free_labels();

/// The count that the label file announced; 0 while no labels are loaded.
int label_count();

const std::string& label_text(Label label);
int label_heap_index(Label label);

} // namespace qor
