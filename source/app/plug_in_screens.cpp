#include "app/plug_ins.h"

namespace qor {
namespace {

class GameScreens final : public Screens {
public:
    // City window

    // Tax rates

    // Reports

    // Encyclopedia

    // Council

    // Leaders

    // Palace

    // Wonders

    // Spaceship

    // Scores and endings
};

} // namespace

std::unique_ptr<Screens> make_screens()
{
    return std::make_unique<GameScreens>();
}

} // namespace qor
