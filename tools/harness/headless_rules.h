// Starting the rules without the program around them.
#pragma once

#include "engine/outside/question.h"

#include <vector>

namespace qor {

/// Puts the process back to how it started, and reads the labels and rules of the current folder.
void start_rules();

/// What a player could answer.
struct Choices {
    std::vector<int> options; ///< ids, in the order shown; empty for a plain message
    int extra_buttons = 0;
};

/// Reads the question's sections, so a missing one is reported to the `MissingTextObserver`.
Choices choices_of(const Question& question);

} // namespace qor
