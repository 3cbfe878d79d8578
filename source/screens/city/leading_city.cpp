// The city that stands for a nation in lists of nations.
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/records/tables.h"
#include "screens/city/city_window.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/popup/popup_content.h"

namespace qor {
namespace {

/// The capital, else the capital to be, else the largest.
int leading_city(int nation)
{
    constexpr int palace_bonus = 200;
    constexpr int future_palace_bonus = 100;
    int best = none;
    int best_rank = -1;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner != nation)
            continue;
        int rank = cities[city].size;
        if (city_has_improvement(city, ImprovementId::Palace))
            rank += palace_bonus;
        if (cities[city].production == improvement_item(ImprovementId::Palace))
            rank += future_palace_bonus;
        if (rank > best_rank) {
            best = city;
            best_rank = rank;
        }
    }
    return best;
}

} // namespace

bool draw_nation_leading_city(GRPort& port, const OptionCell& cell)
{
    constexpr int zoom = -2;
    constexpr int stagger = 38; // The pictures are taller than a row, so every other one stands aside.
    if (const int city = leading_city(cell.id); city != none)
        draw_city(port, city, {}, cell.at.x + cell.index % 2 * stagger,
                  cell.at.y - (zoomed(unit_cell_size.height, zoom) - cell.height) / 2, zoom);
    return false;
}

} // namespace qor
