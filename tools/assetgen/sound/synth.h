// The few voices from which every sound effect is mixed. Times are in seconds, pitches in hertz.
#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace qor::assetgen {

inline constexpr int sample_rate = 22050;

using Samples = std::vector<float>;

enum class Wave { Sine, Saw, Square, Noise };

/// One oscillator, through a filter and an envelope.
struct Voice {
    Wave wave = Wave::Sine;
    double hz = 440; ///< for noise, the middle of its band
    double to = 0;   ///< the pitch at the end; 0 keeps it
    double length = 0.5;
    double attack = 0.002;
    double decay = 0; ///< the time in which it falls to a third; 0 holds the level
    double release = 0.02;
    double bright = 0;  ///< cut-off of a low-pass filter, as a multiple of the pitch; 0 for none
    double narrow = 1;  ///< how tightly noise keeps to its band
    double vibrato = 0; ///< as a fraction of the pitch
    double throb = 0;   ///< beats a second in the loudness, as of an engine
};

/// Repeatable noise between -1 and 1.
class Dice {
public:
    double roll();

private:
    std::uint32_t state_ = 2463534242;
};

Samples render_voice(const Voice& voice, Dice& dice);

/// "brass", "flute", "strings", "harp" or "bell"; throws for any other name.
Samples render_note(std::string_view instrument, double hz, double length, Dice& dice);

/// Lengthens `mix` as needed.
void mix_into(Samples& mix, const Samples& part, double start, double gain);

/// Reflections that die away in about that time.
void add_room(Samples& mix, double time);

/// Folds whatever lies beyond `length` back to the start, so that the sound loops without a seam.
void close_loop(Samples& mix, double length);

/// Brings the loudest tenth of a second to the same loudness in every sound, times `level`, and drops a silent tail.
void set_level(Samples& mix, double level, bool keep_length);

/// 8-bit mono.
Bytes encode_wave(const Samples& mix);

} // namespace qor::assetgen
