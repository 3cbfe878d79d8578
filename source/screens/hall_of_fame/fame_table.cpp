/*
 * Keeps the table of best games in its file and in order of rating. Reading falls back on a
 * default table, whose places are all empty, and a failed write is ignored.
 */
#include "screens/hall_of_fame/fame_table.h"

#include "base/files.h"
#include "base/paths.h"
#include "model/text/text_settings.h"

#include <algorithm>
#include <tuple>

namespace qor {
namespace {

std::string file_path()
{
    return join_path(game_folder, "HALLFAME.DAT");
}

} // namespace

void reset_hall_of_fame(FameTable& table)
{
    for (FameEntry& entry : table)
        entry.vacate();
}

FameTable read_hall_of_fame()
{
    const Bytes bytes = read_file(file_path()).value_or(Bytes{});
    ByteReader reader(bytes);
    const auto table = reader.read<FameTable>();
    return reader.ok() ? table : FameTable{};
}

void write_hall_of_fame(const FameTable& table)
{
    ByteWriter writer;
    writer(table);
    std::ignore = replace_file(file_path(), writer.bytes());
}

int insert_fame_entry(FameTable& table, const FameEntry& entry)
{
    // An equal rating does not give way, so a newcomer goes below those it ties with.
    const auto place =
        std::find_if(table.begin(), table.end(), [&](const FameEntry& held) { return held.rating < entry.rating; });
    if (place == table.end())
        return none;
    // For place 2, entries 2 to 4 move to 3 to 5 and the old entry 5 is lost.
    std::move_backward(place, table.end() - 1, table.end());
    *place = entry;
    return static_cast<int>(place - table.begin());
}

} // namespace qor
