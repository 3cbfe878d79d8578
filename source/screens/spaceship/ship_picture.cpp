/*
 * Builds a ship's picture by painting pieces from back to front onto an off-screen canvas, which
 * is then cut out as one sprite. The tables say which piece appears from what number of parts,
 * where it goes and where it is cut from. assemble_ship loads the strips first, then lays the
 * parts behind, the frame and the parts in front; a picture that fails to load ends the work with
 * no ship. ship_cells walks the same tables to list the areas they use. The flames are loaded
 * apart from all this, by the number of engines.
 */
#include "screens/spaceship/ship_picture.h"

#include "host/graphics/palette.h"
#include "screens/fullscreen/full_screen.h"
#include "shell/window/colours.h"

#include <algorithm>

namespace qor {
namespace {

using namespace ShipPart;

// Used twice over: pieces are cut with this colour left out, and the canvas is filled with it, so
// whatever no piece covers stays transparent in the finished ship.
constexpr int part_key = Colour::AlsoTransparent;
constexpr int strip_top = 1;
constexpr int first_exhaust_picture = 20000;

/// Drawn when the ship has `least` parts of its kind. It is cut from its kind's strip at `strip_x`.
struct Part {
    int kind;
    int least;
    // In window coordinates, like the other tables. Its size is also the size of the cell in the
    // strip, so changing it changes what is cut out.
    Rect place;
    int strip_x;

    // The entry for the second fuel part, 25 by 54 with strip_x 146, is cut from (146, 1) to that
    // same size.
    Rect cell() const { return Rect::from_size({strip_x, strip_top}, place.size()); }
};

/// A whole picture of the frame that `least` structural parts make, cut where it is drawn.
struct Frame {
    int least;
    int picture;
    // Both the source area and the destination, so the picture must hold the frame at the position
    // it has in the window.
    Rect place;
};

struct StripPictures {
    int usable;
    int idle;
};

constexpr Rect at(int x, int y, int width, int height)
{
    return Rect::from_size(x, y, width, height);
}

// Indexed by kind of part. The first kind has the same picture twice, so its parts look alike
// whether usable or idle.
constexpr StripPictures strip_pictures[ship_part_count] = {{491, 491}, {441, 442}, {455, 456},
                                                           {470, 471}, {480, 481}, {490, 489}};

// clang-format off
constexpr Part parts_behind[] = {
    {Fuel,         6, at(178, 170,  43, 51), 516},
    {Fuel,         6, at(393, 104,  61, 40), 560},
    {Structure,    7, at(479, 316,  58, 34),  68},
    {Fuel,         2, at(478, 324,  25, 54), 146},
    {Fuel,         2, at(506, 313,  38, 39), 172},
    {Structure,    9, at(482, 325,  66, 55), 127},
    {Propulsion,   2, at(479, 319,  77, 78), 105},
};

// Must stay in ascending order of `least`, because fit_frame keeps the last entry that matches.
// The entry for 0 gives even a ship without structure a frame. A count with no entry of its own
// uses the one below: 29 parts show picture 430, listed for 28.
constexpr Frame frames[] = {
    { 0, 400, at(312, 157, 253, 240)},
    { 1, 401, at(312, 157, 253, 240)},
    { 2, 402, at(312, 157, 253, 240)},
    { 3, 403, at(312, 157, 253, 240)},
    { 4, 404, at(312, 157, 253, 240)},
    { 6, 406, at(312, 157, 253, 240)},
    { 8, 408, at(312, 157, 253, 240)},
    {10, 410, at(312, 157, 253, 240)},
    {12, 412, at(312, 157, 253, 240)},
    {14, 414, at(311, 157, 254, 240)},
    {16, 416, at(311, 157, 254, 240)},
    {18, 418, at(311, 157, 254, 240)},
    {20, 421, at(311, 157, 254, 240)},
    {22, 424, at(311, 157, 277, 240)},
    {23, 425, at(187, 114, 401, 283)},
    {24, 426, at(187, 114, 401, 283)},
    {25, 427, at(186, 114, 402, 283)},
    {26, 428, at(186, 114, 402, 283)},
    {27, 429, at(187, 114, 401, 283)},
    {28, 430, at(187, 114, 401, 283)},
    {30, 433, at(187, 114, 401, 283)},
    {32, 436, at(187, 114, 401, 283)},
    {36, 439, at(187, 114, 401, 283)},
    {38, 440, at(186, 114, 402, 283)},
};

// The order is one of depth, not of number: later entries cover earlier ones where they overlap,
// so rows must not be sorted by kind or count. Thresholds add up, so 2 energy parts draw the
// entries for 1 as well as those for 2. One threshold may have several entries.
constexpr Part parts_in_front[] = {
    {Propulsion,   6, at(442, 117,  33, 43), 462},
    {Energy,       4, at(398, 165,  48, 22), 400},
    {Habitation,   3, at(381, 164,  62, 53), 210},
    {LifeSupport,  4, at(453, 169,  48, 36), 360},
    {LifeSupport,  3, at(480, 189,  50, 36), 259},
    {Energy,       4, at(429, 180,  71, 38), 449},
    {LifeSupport,  1, at(508, 210,  43, 32),  48},
    {LifeSupport,  2, at(529, 225,  55, 42), 150},
    {Energy,       2, at(431, 199,  74, 36), 151},
    {Habitation,   2, at(431, 206,  69, 58),  74},
    {Energy,       2, at(458, 233,  80, 47), 226},
    {Propulsion,   6, at(178, 200,  62, 40), 399},
    {Energy,       3, at(300, 197,  18, 24), 307},
    {Habitation,   4, at(310, 188,  65, 56), 144},
    {Energy,       1, at(339, 232,  37, 41),   1},
    {Energy,       3, at(300, 217,  73, 60), 326},
    {Habitation,   1, at(356, 233,  72, 64),   1},
    {Energy,       1, at(350, 251, 111, 69),  39},
    {LifeSupport,  4, at(265, 237,  49, 44), 310},
    {LifeSupport,  3, at(287, 263,  52, 46), 206},
    {LifeSupport,  1, at(311, 290,  46, 40),   1},
    {LifeSupport,  2, at(328, 310,  57, 53),  92},
    {Fuel,         8, at(526, 246,  81, 54), 820},
    {Structure,   33, at(587, 276,  21, 25), 721},
    {Propulsion,   8, at(582, 273,  47, 43), 645},
    {Structure,   31, at(528, 253,  48, 38), 642},
    {Fuel,         7, at(503, 258,  77, 58), 683},
    {Structure,   29, at(557, 291,  25, 25), 579},
    {Propulsion,   7, at(552, 285,  47, 46), 546},
    {Fuel,         5, at(497, 253,  78, 57), 437},
    {Structure,   21, at(552, 285,  24, 26), 524},
    {Propulsion,   5, at(548, 280,  49, 46), 349},
    {Structure,   19, at(496, 263,  52, 53), 441},
    {Fuel,         1, at(474, 267,  75, 65),  70},
    {Structure,   11, at(463, 264,  66, 61), 194},
    {Fuel,         3, at(462, 265,  77, 64), 211},
    {Fuel,         1, at(444, 283,  68, 68),   1},
    {Structure,    5, at(484, 303,  66, 49),   1},
    {Structure,   13, at(507, 299,  32, 31), 261},
    {Propulsion,   1, at(516, 297,  47, 51),  57},
    {Propulsion,   3, at(505, 293,  55, 53), 183},
    {Propulsion,   1, at(479, 318,  51, 52),   1},
    {Structure,   19, at(446, 287,  44, 64), 396},
    {Fuel,         5, at(428, 279,  66, 70), 370},
    {Structure,   21, at(465, 322,  29, 29), 494},
    {Propulsion,   5, at(461, 316,  52, 51), 296},
    {Fuel,         7, at(413, 300,  60, 75), 622},
    {Structure,   31, at(414, 299,  36, 65), 605},
    {Structure,   29, at(445, 348,  29, 29), 549},
    {Propulsion,   7, at(441, 343,  49, 52), 496},
    {Fuel,         8, at(392, 297,  58, 78), 761},
    {Structure,   33, at(421, 348,  28, 30), 691},
    {Propulsion,   8, at(416, 342,  50, 53), 594},
    {Structure,   15, at(465, 263,  67, 42), 294},
    {Fuel,         4, at(463, 257,  80, 50), 289},
    {Structure,   17, at(513, 282,  33, 26), 362},
    {Propulsion,   4, at(507, 278,  56, 45), 239},
};

/// By the number of engines, from 1.
constexpr Rect exhaust_places[] = {
    at(497, 311,  88,  78), at(483, 311, 109, 112), at(483, 311, 109, 112), at(483, 288, 115, 135),
    at(477, 288, 143, 135), at(186, 125, 434, 298), at(186, 125, 448, 298), at(186, 125, 452, 303),
};
// clang-format on

class Shipyard {
public:
    Shipyard(FullScreen& screen, int nation, const ShipPartCounts& shown)
        : screen_(screen), nation_(nation), shown_(shown)
    {
        ship_.FillClip(part_key);
    }

    bool load_strips()
    {
        // Both strips of each kind are loaded even if the ship has no such part, so fit can pick
        // either without loading anything itself.
        for (int kind = 0; kind < ship_part_count; ++kind) {
            if (!screen_.load_picture(usable_[kind], strip_pictures[kind].usable) ||
                !screen_.load_picture(idle_[kind], strip_pictures[kind].idle))
                return false;
            QXPumpMedia();
        }
        return true;
    }

    void fit(std::span<const Part> parts)
    {
        for (const Part& part : parts) {
            if (shown_[part.kind] < part.least)
                continue;
            // Decided entry by entry. With 6 parts shown and 4 usable, entries up to 4 come from
            // the usable strip and those for 5 and 6 from the idle one. The usable number is asked
            // for the nation, whereas `shown_` is what the caller passed and may differ from it.
            const auto& strips = spaceship_parts_usable(nation_, part.kind) >= part.least ? usable_ : idle_;
            place(strips[part.kind], part.cell(), part.place);
        }
    }

    bool fit_frame()
    {
        const Frame* largest = frames;
        for (const Frame& frame : frames) {
            if (shown_[Structure] >= frame.least)
                largest = &frame;
        }
        // Only the chosen frame is loaded, and it goes straight onto the canvas, so this call
        // belongs between the two calls of fit.
        GRPort picture;
        if (!screen_.load_picture(picture, largest->picture))
            return false;
        place(picture, largest->place, largest->place);
        return true;
    }

    Sprite finished_ship() const
    {
        Sprite ship;
        ship.ExtractRectKeyed(ship_, part_key, ship_.bounds());
        return ship;
    }

private:
    // Moves from window coordinates to those of the canvas, whose corner is that of ship_rect. A
    // piece placed at (178, 170) lands at (178 - 175, 170 - 99) = (3, 71). The keyed cut keeps a
    // piece's empty corners from wiping out what lies behind it.
    void place(const GRPort& picture, const Rect& from, const Rect& to)
    {
        Sprite piece;
        piece.ExtractRectKeyed(picture, part_key, from);
        piece.Draw(ship_, to.left - ship_rect.left, to.top - ship_rect.top);
    }

    // Held by reference, so the screen must outlive the yard; the part counts are copied.
    FullScreen& screen_;
    int nation_;
    ShipPartCounts shown_;
    std::array<GRPort, ship_part_count> usable_;
    std::array<GRPort, ship_part_count> idle_;
    GRPort ship_{ship_rect.width(), ship_rect.height()};
};

} // namespace

std::optional<Sprite> assemble_ship(FullScreen& screen, int nation, const ShipPartCounts& shown)
{
    Shipyard yard(screen, nation, shown);
    if (!yard.load_strips())
        return std::nullopt;
    yard.fit(parts_behind);
    if (!yard.fit_frame())
        return std::nullopt;
    yard.fit(parts_in_front);
    return yard.finished_ship();
}

// Both strips are listed for each part, since either may be used. Nothing is merged, so a kind
// whose two pictures are the same yields the same cell twice.
std::vector<ShipCell> ship_cells()
{
    std::vector<ShipCell> cells;
    for (const Frame& frame : frames)
        cells.push_back({frame.picture, frame.place});
    for (const auto parts : {std::span<const Part>(parts_behind), std::span<const Part>(parts_in_front)}) {
        for (const Part& part : parts) {
            cells.push_back({strip_pictures[part.kind].usable, part.cell()});
            cells.push_back({strip_pictures[part.kind].idle, part.cell()});
        }
    }
    return cells;
}

Exhaust load_exhaust(FullScreen& screen, int engines)
{
    // Numbers outside the table are held to its ends: 0 engines use row 0, and 12 use row 7, which
    // is picture 20007.
    const int row = std::clamp<int>(engines, 1, std::size(exhaust_places)) - 1;
    Exhaust exhaust{{}, exhaust_places[row].top_left()};
    // The picture is loaded before the engines are tested, because loading it is also what sets
    // the screen's colours. Swapping the conditions would skip that for a ship without engines,
    // which should only go without flames.
    if (GRPort picture; screen.load_picture(picture, first_exhaust_picture + row) && engines > 0)
        exhaust.flames.ExtractRectKeyed(picture, host::Color::White, exhaust_places[row]);
    return exhaust;
}

} // namespace qor
