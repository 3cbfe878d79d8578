// Takes the place of the person at the keyboard: automates every unit and city, and answers at random.
#pragma once

#include "engine/outside/outside.h"

#include <random>

namespace qor::autoplay {

class StandIn final : public Dialogs, public MessageLoop {
public:
    explicit StandIn(std::uint32_t seed) : seed_(seed), generator_(seed) {}

    Answer show(const Question& question) override;
    bool pump_once() override;
    /// The clock stands still at the seed, from which a new map takes its own.
    std::uint32_t ticks() const override { return seed_; }

private:
    bool may_give_another_command();

    std::uint32_t seed_;
    std::mt19937 generator_; ///< its own, so that an answer draws nothing from the game's
    int turn_ = -1;
    int commands_this_turn_ = 0;
};

} // namespace qor::autoplay
