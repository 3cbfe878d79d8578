/*
 * Pins down which squares, swatches and pixels of the sprite editor a point hits, which pixels a
 * pen stroke covers, and which sounds a unit type gets. The sounds depend on both the type number
 * and the figures in its row.
 */
#include "editor/rules/unit_type_row.h"
#include "editor/sprites/sprite_editor_view.h"
#include "editor/sprites/unit_sound_slots.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(SpriteEditorLayout, SquaresAndSwatchesEndWhereTheyShould)
{
    EXPECT_EQ(tool_square_at({286, 20}), ToolSquare::SeeThrough);
    EXPECT_EQ(tool_square_at({390, 204}), ToolSquare::PreviousRight);
    // The first miss lies one pixel left of the first hit above, so 286 is the leftmost column of
    // that square.
    for (const Point miss : {Point{285, 20}, {319, 20}, {286, 53}, {394, 20}, {286, 210}})
        EXPECT_FALSE(tool_square_at(miss)) << miss.x << ", " << miss.y;

    EXPECT_EQ(palette_colour_at({9, 223}), 10);
    EXPECT_EQ(palette_colour_at({391, 293}), 201);
    EXPECT_FALSE(palette_colour_at({392, 293}));
    EXPECT_FALSE(picture_pixel_at({15, 16}, {64, 48}));
}

TEST(Pen, StopsShortOfItsGoalAndRoundsDown)
{
    using Pixels = std::vector<Point>;
    EXPECT_EQ(pen_segment({3, 3}, {3, 3}), (Pixels{{3, 3}}));
    // Four steps in x carry two in y, so the heights 0, 0.5, 1 and 1.5 become 0, 0, 1 and 1. The
    // goal is left out, and a stroke in the other direction rounds down as well.
    EXPECT_EQ(pen_segment({0, 0}, {4, 2}), (Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(pen_segment({4, 2}, {0, 0}), (Pixels{{4, 2}, {3, 1}, {2, 1}, {1, 0}}));
}

TEST(UnitSounds, SlotsFollowTheTypeAndItsFigures)
{
    struct Case {
        int type, attack, domain, range, abilities;
        std::string_view sounds;
    };
    // Attack 98 and 99 differ in sound for type 44, and for type 29 a range above 0 replaces
    // HELISHOT and fills two more slots.
    for (const Case& wanted : std::initializer_list<Case>{
             {52, 0, 0, 0, 0, "- - - - - - "},
             {52, 1, 2, 0, 0x1000, "CUSTOM2 - - - - - "},
             {61, 1, 1, 0, 0, "EXTRA8 - - - - - "},
             {44, 98, 1, 1, 0x1000, "MISSILE - - - - - "},
             {44, 99, 1, 1, 0x1000, "NUKEXPLO - - - - - "},
             {29, 1, 1, 0, 0, "HELISHOT - - - DIVCRASH - "},
             {29, 1, 1, 1, 0, "AIRCOMBT - - DIVEBOMB DIVCRASH ENGNSPUT "},
             {30, 1, 1, 1, 0, "JETCOMBT - - JETBOMB JETCRASH JETSPUTR "},
             {41, 1, 2, 0, 0x8, "TORPEDOS - - - - - "},
             {36, 1, 2, 0, 0, "- BIGGUN LARGEXPL - - - "},
             {40, 1, 2, 0, 0, "- NAVBTTLE LARGEXPL - - - "},
             {22, 1, 0, 0, 0, "- MEDGUN LARGEXPL - - - "},
             {24, 1, 0, 0, 0, "FIRE--- MEDGUN LARGEXPL - - - "},
             {2, 1, 0, 0, 0, "SWORDFGT - - - - - "},
         }) {
        EditorWorkspace::Row row{};
        row[UnitTypeValue::Attack] = wanted.attack;
        row[UnitTypeValue::Domain] = wanted.domain;
        row[UnitTypeValue::Range] = wanted.range;
        row[UnitTypeValue::Abilities] = wanted.abilities;
        std::string sounds;
        // An empty slot is printed as "-", so one string comparison checks the number of slots and
        // their order too.
        for (const std::optional<Sound> slot : assign_unit_sound_slots(wanted.type, row))
            sounds.append(slot ? sound_name(*slot) : "-").append(" ");
        EXPECT_EQ(sounds, wanted.sounds) << "type " << wanted.type;
    }
}

} // namespace
} // namespace qor
