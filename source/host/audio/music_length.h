// How long a piece of music lasts, found without playing it.
#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qor::host {

/// Nothing when the bytes are no standard MIDI file.
std::optional<std::int64_t> midi_length_ms(ByteSpan file);

/// For MIDI files and recordings alike; nothing when the file is neither.
std::optional<std::int64_t> music_length_ms(const std::string& path);

} // namespace qor::host
