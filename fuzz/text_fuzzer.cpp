// Any bytes as a scenario's text files: sections, fields, markers, the index and the labels.
#include "base/bytes.h"
#include "base/resettable.h"
#include "model/support/fatal_error.h"
#include "model/text/labels.h"
#include "model/text/section_index.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "support/files/temp_folder.h"

#include <cstdlib>

using namespace qor;

namespace {

/// Reads every line in every way, and returns the keys of the first few headers.
std::vector<std::string> read_all_lines(std::string_view contents)
{
    constexpr std::size_t max_keys = 4;
    std::vector<std::string> keys;
    open_text_in_memory(std::string(contents));
    while (next_text_line()) {
        if (text_line.starts_with('@') && keys.size() < max_keys)
            keys.push_back(text_line.substr(1));
        substitute_text(text_line);
        set_string_slot(0, next_text_key());
        number_slots[0] = next_text_number();
        number_slots[1] = next_text_bits();
        if (text_line.size() > max_text_line_length || next_text_field().size() > max_text_field_length)
            std::abort();
    }
    return keys;
}

std::vector<std::string> first_lines(const std::vector<std::string>& keys)
{
    std::vector<std::string> lines;
    for (const std::string& key : keys) {
        if (!read_section_line("LABELS", key, 0))
            std::abort();
        lines.push_back(text_line);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const test::TempFolder folder;
    const std::string_view contents = text_of({data, size});
    reset_process_state();
    reset_text_settings(folder.path());
    folder.write("LABELS.TXT", contents);

    const std::vector<std::string> keys = read_all_lines(contents);
    const std::vector<std::string> scanned = first_lines(keys);
    index_text_file("LABELS");
    if (first_lines(keys) != scanned)
        std::abort();

    try {
        const FatalErrorTrap trap;
        start_string_heap();
        load_labels();
        label_text(Label::Gold);
    } catch (const FatalError&) {
        // No label section, or a heap too small for it: the game reports both.
    }
    return 0;
}
