/*
 * Simulates flight by keeping stars as points in space and dividing x and y by the distance z to
 * place them around the centre of the view. scatter has to come first, to blacken the sky and
 * place the stars; advance then brings them one step nearer, erasing the old pixel and drawing the
 * new one. Stars that leave the view are sent back into the distance.
 */
#include "screens/spaceship/star_field.h"

#include "base/random.h"
#include "screens/fullscreen/full_screen.h"
#include "shell/window/colours.h"

namespace qor {
namespace {

constexpr Rect view = Rect::from_size(full_picture_size);
constexpr int sky_top = 20;
constexpr int farthest = 100;
constexpr int nearest_reborn = 50;
constexpr Point spread{32000, 24000};
constexpr Point drift{250, 300};

void repaint(GRPort& port, Point at, int from, int to)
{
    if (at.x > 0 && at.y > 0 && view.contains(at) && port.GetPixel(at.x, at.y) == from)
        port.SetPixel(at.x, at.y, to);
}

} // namespace

void StarField::Star::pick_direction()
{
    x = random_range(-spread.x, spread.x);
    y = random_range(-spread.y, spread.y);
}

// At x 3000 and z 100 a star is 30 pixels right of the centre; one step later 3250 / 99 puts it at
// 32.
Point StarField::Star::on_screen() const
{
    return view.centre() + Point{x / z, y / z};
}

bool StarField::Star::is_in_sight() const
{
    // z is tested first because on_screen divides by it.
    return z > 0 && Rect{0, 0, view.right + 1, view.bottom + 1}.contains(on_screen());
}

void StarField::scatter(GRPort& port)
{
    for (Star& star : stars_) {
        star.pick_direction();
        star.z = random_range(1, farthest);
    }
    port.FillColor({0, sky_top, view.right, view.bottom}, Colour::Black);
    for (Star& star : stars_) {
        if (!star.is_in_sight()) {
            star.pick_direction();
            star.z = farthest;
        }
        port.SetPixel(star.on_screen().x, star.on_screen().y, Colour::White);
    }
}

void StarField::advance(GRPort& port)
{
    for (Star& star : stars_) {
        const Point before = star.on_screen();
        star.x += drift.x;
        star.y += drift.y;
        --star.z;
        if (!star.is_in_sight()) {
            star.pick_direction();
            star.z = random_range(nearest_reborn, farthest);
        }
        repaint(port, before, Colour::White, Colour::Black);
        repaint(port, star.on_screen(), Colour::Black, Colour::White);
    }
}

} // namespace qor
