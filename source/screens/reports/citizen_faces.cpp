/*
 * Turns the current city's mood counts into a list of face numbers and draws them as a row of
 * sprites. Both functions read current_city, so the city must be selected first. Building the list
 * also stores the specialist count in city_calc.
 */
#include "screens/reports/citizen_faces.h"

#include "engine/city/calc_steps.h"
#include "engine/city/city_calc.h"
#include "model/cities/city_queries.h"
#include "shell/art/art_sprites.h"
#include "shell/window/drawing.h"

namespace qor {

std::vector<int> citizen_faces(int happy, int unhappy, int angry, int faces_before)
{
    const City& city = cities[current_city];
    const int specialists = static_cast<int>(city.worked_tiles >> specialist_count_shift);
    city_calc.specialists = specialists;

    std::vector<int> faces;
    const auto add = [&](int count, int mood) {
        // The place in the whole row picks the variant, not the place within a mood: three happy
        // and one content give 0, 1, 0, 3.
        for (int i = 0; i < count; ++i)
            faces.push_back(mood + (faces_before + static_cast<int>(faces.size())) % 2);
    };
    add(happy, CitizenFace::Happy);
    // The content are whoever is left over; a negative remainder adds no faces.
    add(city.size - happy - unhappy - specialists, CitizenFace::Content);
    add(unhappy - angry, CitizenFace::Unhappy);
    add(angry, CitizenFace::Angry);
    for (int slot = 0; slot < specialists; ++slot)
        faces.push_back(CitizenFace::Entertainer + static_cast<int>(specialist_slot(slot)) - 1);
    return faces;
}

int draw_citizen_faces(GRPort& port, int x, int y, int width, int happy, int unhappy, int angry)
{
    constexpr int face_width = 28;
    const City& city = cities[current_city];
    const int step = compute_row_spacing(city.size, face_width, width).step;
    const auto& sprites = art_sprites.citizen_sprites[nation_picture_era(city.owner)];
    for (const int face : citizen_faces(happy, unhappy, angry)) {
        sprites[face].Draw(port, x, y);
        x += step;
    }
    return step;
}

} // namespace qor
