// The row of citizens, and the choice of specialists.
#include "engine/city/current_city.h"
#include "engine/network/net_hooks.h"
#include "engine/outside/question.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_drawing.h"
#include "screens/city/city_window.h"
#include "screens/reports/citizen_faces.h"
#include "shell/art/art_sprites.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {
namespace {

// Draws the current city's citizens as a row of faces and lets a click change a specialist's
// profession. faces_of turns the mood counts into an ordered list, which both the large and the
// small row draw. Painting the large row also registers one hot spot per citizen, whose id is the
// position in the row. change_specialist depends on that order, because it finds the specialists
// at the end of the row.
constexpr int least_size_for_professions = 5;

// In design units.
constexpr Point faces_corner{5, 9};
constexpr int faces_width = 422;
constexpr int face_width = 27;
constexpr int small_face_width = 15;
constexpr Point citizens_heading{2, 46};
constexpr int citizens_heading_width = 198;
constexpr Point yield_heading{199, 46};
constexpr int yield_heading_width = 238;

std::vector<int> faces_of(const CitizenMoods& moods)
{
    std::vector<int> faces;
    const auto add = [&faces](int face, int count) {
        // The parity of the place in the whole row picks one of two neighbouring pictures. Three
        // happy citizens get Happy, Happy + 1, Happy, and the first content one after them gets
        // Content + 1.
        for (int added = 0; added < count; ++added)
            faces.push_back(face + static_cast<int>(faces.size() % 2));
    };
    // The angry are counted among the unhappy, so the cap keeps the remainder from going negative.
    const int angry = std::min(moods.angry, moods.unhappy);
    add(CitizenFace::Happy, moods.happy);
    // Whoever is left over is content: size 8 with 2 happy, 3 unhappy and 1 specialist leaves 2. A
    // negative remainder adds no faces.
    add(CitizenFace::Content, this_city::size() - moods.happy - moods.unhappy - city_calc.specialists);
    add(CitizenFace::Unhappy, moods.unhappy - angry);
    add(CitizenFace::Angry, angry);
    for (int slot = 0; slot < city_calc.specialists; ++slot) {
        const int profession = static_cast<int>(specialist_slot(slot)) - static_cast<int>(Specialist::Entertainer);
        // Specialists have one picture per profession and do not alternate. A slot value below
        // Entertainer is shown as an entertainer.
        faces.push_back(CitizenFace::Entertainer + std::max(profession, 0));
    }
    return faces;
}

/// Answers the step from one face to the next.
int draw_citizen_faces(CityWin& win, Point at, int width, const CitizenMoods& moods)
{
    const int step = compute_row_spacing(this_city::size(), win.scale(face_width) + 1, width).step;
    const auto& sprites = art_sprites.citizen_sprites[nation_picture_era(this_city::owner())];
    const ScopedScale to_zoom(win.zoom, CityZoom::Normal);
    for (const int face : faces_of(moods)) {
        // The black silhouette, one pixel right and down, has to come first so that the face
        // covers all but its shadow.
        sprites[face].DrawSilhouette(win, at.x + 1, at.y + 1, Colour::Black);
        sprites[face].Draw(win, at.x, at.y);
        at.x += step;
    }
    return step;
}

void paint_citizens(CityWin& win)
{
    const Point corner = win.regions.citizens.top_left();
    draw_heading(win, Label::Citizens, corner + win.scale(citizens_heading), win.scale(citizens_heading_width));
    draw_heading(win, Label::CityResources, corner + win.scale(yield_heading), win.scale(yield_heading_width));

    const Point first = corner + win.scale(faces_corner);
    const int step =
        draw_citizen_faces(win, first, win.scale(faces_width), {city_calc.happy, city_calc.unhappy, city_calc.angry});
    // Without this, the spots of the previous painting would remain beside the new ones.
    win.spots.remove_kind(CitySpot::Citizen);
    for (int citizen = 0; citizen < this_city::size(); ++citizen)
        win.spots.add(citizen, CitySpot::Citizen, first + Point{citizen * step, 0}, step, win.scale(city_face_height));
}

Specialist next_profession(Specialist kind)
{
    // The cycle wraps after Scientist. In a small city, a specialist of another profession can
    // only go back to Entertainer.
    if (this_city::size() < least_size_for_professions || kind == Specialist::Scientist)
        return Specialist::Entertainer;
    return static_cast<Specialist>(static_cast<int>(kind) + 1);
}

} // namespace

void draw_city_citizens(CityWin& win, bool show)
{
    draw_region(win, win.regions.citizens, show, paint_citizens);
}

int draw_small_citizen_faces(CityWin& win, Point at, int width, const CitizenMoods& moods)
{
    const int step = compute_row_spacing(this_city::size(), win.scale(small_face_width) + 1, width).step;
    for (const int face : faces_of(moods)) {
        draw_zoomed(win, art_sprites.people_small_sprites[face], at);
        at.x += step;
    }
    return step;
}

void change_specialist(int citizen)
{
    if (!select_city_to_command())
        return;
    // The slot below is worked out from city_calc, which must describe this city first.
    recalc_city(false);
    // With size 8 and 2 specialists, citizens 6 and 7 are slots 0 and 1. Citizen 5 gives -1 and is
    // ignored.
    const int slot = citizen - (this_city::size() - city_calc.specialists);
    if (slot < 0 || slot >= city_calc.specialists)
        return;
    const Specialist kind = specialist_slot(slot);
    if (this_city::size() < least_size_for_professions && kind == Specialist::Entertainer) {
        tell("JOVIKERR", Picture::city(current_city));
        return;
    }
    // A true answer means the change may not go ahead, so nothing has been altered yet at this
    // point.
    if (net_lock_for_change(none, none, 0))
        return;
    set_specialist_slot(slot, next_profession(kind));
    net_unlock_after_change();
    refresh_city_core();
}

} // namespace qor
