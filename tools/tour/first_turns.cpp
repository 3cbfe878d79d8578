// A new game's map, its first city and its first turns.
#include "tour/tour.h"

namespace qor {
namespace {

void visit_first_turns(Tour& tour)
{
    tour.start_new_game();
    tour.stop("map");
    tour.press('b');
    tour.stop_at_popup("NAMECITY");
    tour.answer("NAMECITY");
    tour.accept_popups();
    tour.stop("city");
}

const Leg leg{"first-turns", visit_first_turns};

} // namespace
} // namespace qor
