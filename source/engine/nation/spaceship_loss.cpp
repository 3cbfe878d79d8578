// The end of a spaceship whose nation has lost its capital.
#include "engine/nation/spaceship.h"
#include "engine/outside/question.h"
#include "model/nations/nation_texts.h"
#include "model/nations/spaceship_state.h"

namespace qor {

void lose_spaceship(int nation)
{
    set_string_slot(0, nation_adjective(nation));
    if (spaceship_launched(nation))
        tell("SPACERETURNS");
    else if (spaceship_started(nation))
        tell("SPACEDESTROYED");
    reset_spaceship(nation);
}

} // namespace qor
