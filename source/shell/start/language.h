// The choice of language, which is asked once and then remembered.
#pragma once

namespace qor {

/// Sets `language` and the extension of the text files. False when the player cancelled.
bool choose_language();

} // namespace qor
