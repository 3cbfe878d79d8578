/*
 * Turns the bytes in which a nation keeps its palace into lists of pictures to draw, and a click
 * into the piece it adds. The parts have a level byte each, while the extras share one byte of
 * bits and open up only when all the parts are at the top level. One table fixes the drawing order
 * for both lists of layers, and another decides which piece a click means. A caller takes the
 * answer of `palace_choice` and hands it to `add_palace_piece`, which checks nothing itself.
 */
#include "screens/palace/palace_pieces.h"

#include "model/records/nation.h"

#include <algorithm>

namespace qor {
namespace {

namespace P = PalacePiece;

constexpr int part_count = 8;
constexpr int first_extra = P::Rugs;
/// The byte of `Nation::palace_pieces` after the parts' levels: a bit for each extra.
constexpr int extras_byte = part_count;
// Rugs (10) has bit 0 and Braziers (16) has bit 6, so seven set bits mean that no extra is left.
constexpr int all_extras = 0x7F;

// A part owns a block of five numbers, and its level is added to the start of the block: Curtains
// (7) at level 4 are picture 104 + 5 * 7 + 4 = 143.
constexpr int first_part_picture = 104;
constexpr int pictures_per_part = 5;
constexpr int first_extra_picture = 160;
// Overlays do not depend on the level, so one for each piece is enough: 170 to 177 for the parts,
// 178 to 184 for the extras.
constexpr int first_part_overlay = 170;
constexpr int first_extra_overlay = 178;

constexpr Rect box(int x, int y, int width, int height)
{
    return Rect::from_size(x, y, width, height);
}

struct Measures {
    int piece;
    Rect picture; ///< At every level.
    Rect overlay;
};

/// From the back to the front.
constexpr Measures measures[] = {
    {P::Alcove, box(201, 1, 206, 300), box(212, 1, 179, 295)},
    {P::Floor, box(1, 277, 640, 204), box(19, 283, 591, 198)},
    {P::Carpet, box(181, 291, 246, 190), box(198, 303, 215, 177)},
    {P::Rugs, box(1, 311, 640, 50), box(20, 314, 591, 40)},
    {P::Walls, box(1, 1, 640, 300), box(11, 1, 607, 286)},
    {P::Paintings, box(78, 14, 449, 240), box(95, 109, 419, 95)},
    {P::Flowers, box(1, 251, 640, 60), box(18, 259, 594, 45)},
    {P::Canopy, box(181, 1, 246, 310), box(188, 18, 230, 283)},
    {P::Torches, box(211, 191, 186, 115), box(222, 212, 162, 84)},
    {P::Columns, box(1, 1, 640, 320), box(1, 1, 608, 311)},
    {P::Throne, box(236, 201, 136, 125), box(284, 258, 39, 57)},
    {P::Treasure, box(111, 281, 386, 60), box(123, 293, 354, 35)},
    {P::Lions, box(61, 281, 486, 60), box(72, 293, 456, 39)},
    {P::Braziers, box(1, 139, 640, 342), box(22, 366, 585, 71)},
    {P::Curtains, box(1, 1, 640, 480), box(1, 1, 640, 480)},
};
/// The one picture that differs.
constexpr Rect first_throne = box(236, 269, 125, 39);

struct Region {
    int piece;
    Rect area;
};

/// Where they overlap, the first wins.
constexpr Region regions[] = {
    {P::Curtains, box(1, 2, 22, 412)},    {P::Curtains, box(2, 404, 54, 72)},    {P::Curtains, box(604, 1, 35, 407)},
    {P::Curtains, box(572, 405, 68, 73)}, {P::Braziers, box(541, 365, 65, 70)},  {P::Braziers, box(28, 366, 71, 68)},
    {P::Lions, box(71, 292, 100, 39)},    {P::Lions, box(429, 292, 99, 39)},     {P::Treasure, box(71, 292, 100, 39)},
    {P::Treasure, box(429, 292, 99, 39)}, {P::Throne, box(284, 258, 39, 57)},    {P::Columns, box(37, 18, 45, 288)},
    {P::Columns, box(147, 18, 44, 292)},  {P::Columns, box(413, 20, 49, 289)},   {P::Columns, box(523, 20, 47, 286)},
    {P::Columns, box(14, 3, 207, 12)},    {P::Columns, box(383, 1, 211, 14)},    {P::Torches, box(227, 212, 14, 81)},
    {P::Torches, box(367, 213, 11, 82)},  {P::Canopy, box(190, 17, 21, 282)},    {P::Canopy, box(389, 18, 26, 281)},
    {P::Canopy, box(222, 36, 150, 85)},   {P::Flowers, box(17, 276, 193, 25)},   {P::Flowers, box(400, 263, 208, 38)},
    {P::Paintings, box(94, 117, 54, 71)}, {P::Paintings, box(267, 108, 70, 94)}, {P::Paintings, box(460, 117, 51, 73)},
    {P::Walls, box(11, 2, 147, 283)},     {P::Walls, box(450, 2, 167, 283)},     {P::Rugs, box(20, 316, 184, 34)},
    {P::Rugs, box(403, 317, 204, 35)},    {P::Carpet, box(222, 303, 168, 175)},  {P::Floor, box(19, 291, 592, 189)},
    {P::Alcove, box(212, 1, 179, 295)},
};

bool is_extra(int piece)
{
    return piece >= first_extra;
}

int extra_bit(int piece)
{
    return 1 << (piece - first_extra);
}

bool is_finished(const Nation& nation, int piece)
{
    return is_extra(piece) ? (nation.palace_pieces[extras_byte] & extra_bit(piece)) != 0
                           : nation.palace_pieces[piece] >= top_palace_level;
}

// Relies on the parts being numbered from 0 without a gap; `last_part` itself is included.
bool are_finished_up_to(const Nation& nation, int last_part)
{
    for (int part = 0; part <= last_part; ++part) {
        if (!is_finished(nation, part))
            return false;
    }
    return true;
}

// Parts are on offer only while the palace is incomplete, and extras only once it is complete, so
// one choice never mixes the two kinds.
bool is_on_offer(const Nation& nation, int piece)
{
    return is_extra(piece) == is_palace_complete(nation) && !is_finished(nation, piece);
}

} // namespace

bool is_palace_complete(const Nation& nation)
{
    return are_finished_up_to(nation, P::Curtains);
}

bool can_improve_palace(const Nation& nation)
{
    // Curtains need no test here. While they are unfinished no extra is on offer, so the extras
    // byte cannot have filled up by way of `palace_choice` and the second condition still holds.
    return !are_finished_up_to(nation, P::Throne) || (nation.palace_pieces[extras_byte] & all_extras) != all_extras;
}

// The shared spots answer Lions, which comes first in `regions`, so the player gets Lions first
// and Treasure on a later occasion. When both are finished, the swap lands on a finished piece and
// the answer is nothing.
std::optional<int> palace_choice(const Nation& nation, int piece)
{
    // These two share their spots.
    if ((piece == P::Treasure || piece == P::Lions) && is_finished(nation, piece))
        piece = piece == P::Lions ? P::Treasure : P::Lions;
    return is_on_offer(nation, piece) ? std::optional(piece) : std::nullopt;
}

// A part's level rises by one without a limit, so `piece` must be one that is on offer. Setting an
// extra's bit again changes nothing.
void add_palace_piece(Nation& nation, int piece)
{
    if (is_extra(piece))
        nation.palace_pieces[extras_byte] |= static_cast<std::uint8_t>(extra_bit(piece));
    else
        ++nation.palace_pieces[piece];
}

std::vector<PalaceLayer> palace_layers(const Nation& nation)
{
    std::vector<PalaceLayer> layers;
    for (const auto& [piece, picture, overlay] : measures) {
        if (is_extra(piece)) {
            // An extra's bit alone does not show it: the parts must all be complete as well.
            if (is_palace_complete(nation) && is_finished(nation, piece))
                layers.push_back({first_extra_picture + piece - first_extra, picture});
        } else if (const int level = std::min<int>(nation.palace_pieces[piece], top_palace_level); level > 0) {
            // Level 0 draws nothing. The Throne at level 1 is picture 104 + 5 * 6 + 1 = 135, which
            // needs its own area.
            layers.push_back({first_part_picture + pictures_per_part * piece + level,
                              piece == P::Throne && level == 1 ? first_throne : picture});
        }
    }
    return layers;
}

std::vector<PalaceLayer> palace_choice_layers(const Nation& nation)
{
    std::vector<PalaceLayer> layers;
    for (const auto& [piece, picture, overlay] : measures) {
        if (is_on_offer(nation, piece))
            layers.push_back(
                {is_extra(piece) ? first_extra_overlay + piece - first_extra : first_part_overlay + piece, overlay});
    }
    return layers;
}

Spot palace_spots()
{
    Spot spots;
    // A piece may have several areas, so each spot gets a running number from 0, and its kind
    // tells the piece.
    for (const Region& region : regions)
        spots.add(spots.count(), region.piece, region.area);
    return spots;
}

} // namespace qor
