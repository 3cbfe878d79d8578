/*
 * Fills a table of string-heap indices in up to three passes: the label file that is found first,
 * the game folder's file for what is still lacking, and an error text for the rest. The count in
 * labels.read carries the position from pass to pass, so their order matters. A look-up goes from
 * label number to heap index to text. The string heap must have been started before loading, and
 * making it anew leaves the table's indices stale.
 */
#include "model/text/labels.h"

#include "base/numbers.h"
#include "base/resettable.h"
#include "base/scoped_value.h"
#include "model/support/fatal_error.h"
#include "model/text/missing_text.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"

#include <algorithm>
#include <array>

namespace qor {
namespace {

struct Labels {
    std::array<int, label_table_size> label_table{}; ///< string-heap indices
    int announced = 0;
    int read = 0; ///< the labels from here on were in neither file
};

Labels labels;
const OnReset reset_labels{free_labels};

int read_count_line()
{
    next_text_line();
    // The clamp keeps later writes inside the table: a count of 700 becomes 606.
    return clamp(next_text_number(), 0, label_table_size);
}

void read_labels_up_to(int count)
{
    while (labels.read < count)
        labels.label_table[labels.read++] = read_line_to_heap();
}

void read_rest_from_game_folder()
{
    const ScopedValue only_game_folder(scenario_folder, game_folder);
    if (!open_text_section("LABELS", "LABELS"))
        return;
    const int count = read_count_line();
    // Passes over the lines whose labels are already filled. After 500 labels, 500 lines are
    // skipped and the next one becomes label 500.
    for (int skipped = 0; skipped < labels.read; ++skipped)
        next_text_line();
    read_labels_up_to(count);
}

} // namespace

int load_labels()
{
    free_labels();
    if (!open_text_section("LABELS", "LABELS"))
        fatal_error(FatalCode::LabelsMissing, Module::Labels);
    labels.announced = read_count_line();
    read_labels_up_to(labels.announced);

    if (labels.read < label_table_size)
        read_rest_from_game_folder();
    if (labels.read < label_table_size) {
        // All unfilled slots share this one heap string.
        const int complaint = add_heap_string("[ERROR:LABELS.TXT]");
        std::fill(labels.label_table.begin() + labels.read, labels.label_table.end(), complaint);
    }
    close_text_file();
    return label_table_size;
}

void free_labels()
{
    labels = {};
}

int label_count()
{
    return labels.announced;
}

const std::string& label_text(Label label)
{
    return heap_string(label_heap_index(label));
}

int label_heap_index(Label label)
{
    const int number = static_cast<int>(label);
    const int index = number >= 0 && number < label_table_size ? labels.label_table[number] : 0;
    // Unfilled slots hold the index of the error text, which need not be 0, hence the second test.
    if (index == 0 || number >= labels.read)
        report_missing_text("label " + std::to_string(number));
    return index;
}

} // namespace qor
