// Case changes for what a player types, which unlike the game's keywords includes accented letters.
#pragma once

namespace qor::host {

char upper_case(char character);
char lower_case(char character);

} // namespace qor::host
