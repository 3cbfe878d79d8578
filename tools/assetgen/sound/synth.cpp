/*
 * Computes sounds sample by sample and packs the finished mix as an 8-bit mono WAV file. A voice
 * is an oscillator or filtered noise shaped by an envelope, and a note is one or more voices mixed
 * from the same instant. Echo and looping are optional steps on the whole mix, before set_level()
 * brings it into the range that encode_wave() needs. Filter and phase carry over from one sample
 * to the next, so samples have to be computed in order.
 */
#include "sound/synth.h"

#include "support.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qor::assetgen {
namespace {

constexpr double turn = 2 * std::numbers::pi;

std::size_t samples_in(double seconds)
{
    return static_cast<std::size_t>(std::max(seconds, 0.0) * sample_rate);
}

/// A two-pole filter that stays stable while its frequency moves.
struct Filter {
    double low = 0;
    double band = 0;

    void feed(double input, double hz, double narrow)
    {
        // The tangent runs off to infinity at half the sample rate, so the frequency is held below
        // that.
        const double slope = std::tan(std::numbers::pi * std::min(hz, 0.45 * sample_rate) / sample_rate);
        band = (band_memory_ + slope * (input - low_memory_)) / (1 + slope * (slope + 1 / narrow));
        low = low_memory_ + slope * band;
        band_memory_ = 2 * band - band_memory_;
        low_memory_ = 2 * low - low_memory_;
    }

private:
    double band_memory_ = 0;
    double low_memory_ = 0;
};

/// Rounds off a saw's jump, which would otherwise whistle at this sample rate.
double smooth_saw(double phase, double step)
{
    double value = 2 * phase - 1;
    // With a step of 0.1, phase 0.05 gives -0.9 + 0.25 = -0.65. The two branches bend both ends of
    // the jump towards 0.
    if (phase < step)
        value += std::pow(1 - phase / step, 2);
    else if (phase > 1 - step)
        value -= std::pow(1 + (phase - 1) / step, 2);
    return value;
}

double envelope_at(const Voice& voice, double time)
{
    // The release lies within the length. A note too short for both ramps never reaches full
    // level: attack 0.03, release 0.04 and length 0.035 peak at 0.5.
    double level = std::min({1.0, time / voice.attack, (voice.length - time) / voice.release});
    if (voice.decay > 0)
        level *= std::exp(-std::max(time - voice.attack, 0.0) / voice.decay);
    if (voice.throb > 0)
        level *= 0.2 + 0.8 * std::pow(0.5 + 0.5 * std::cos(turn * voice.throb * time), 2);
    return level;
}

double loudest_stretch(const Samples& mix)
{
    const std::size_t window = std::min(samples_in(0.1), mix.size());
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // Adds the newest square and drops the one that leaves the window of a tenth of a second,
        // so one pass is enough.
        energy += mix[i] * mix[i] - (i >= window ? mix[i - window] * mix[i - window] : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

} // namespace

double Dice::roll()
{
    // A state of zero would stay zero through all three shifts, so it has to start as something
    // else.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1;
}

Samples render_voice(const Voice& voice, Dice& dice)
{
    Samples samples(samples_in(voice.length));
    Filter filter;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sample_rate;
        // The glide moves by equal ratios: from 200 to 800 Hz it stands at 400 halfway.
        const double glide = voice.to > 0 ? std::pow(voice.to / voice.hz, time / voice.length) : 1;
        const double hz = voice.hz * glide * (1 + voice.vibrato * std::sin(turn * 5.5 * time));
        const double step = hz / sample_rate;
        const double level = envelope_at(voice, time);
        phase = std::fmod(phase + step, 1);

        double value = 0;
        switch (voice.wave) {
        case Wave::Sine: value = std::sin(turn * phase); break;
        case Wave::Saw: value = smooth_saw(phase, step); break;
        // Two saws half a cycle apart cancel each other's slope and leave a level of -1 or 1.
        case Wave::Square: value = smooth_saw(phase, step) - smooth_saw(std::fmod(phase + 0.5, 1), step); break;
        case Wave::Noise:
            filter.feed(dice.roll(), hz, voice.narrow);
            value = filter.band * std::sqrt(0.5 / (step * voice.narrow)); // equally loud in any band
            break;
        }
        // Noise is left out because it already uses the voice's one filter.
        if (voice.bright > 0 && voice.wave != Wave::Noise) {
            filter.feed(value, hz * (1 + voice.bright * level), 0.9); // louder is brighter, as in real instruments
            value = filter.low;
        }
        samples[i] = static_cast<float>(value * level);
    }
    return samples;
}

Samples render_note(std::string_view instrument, double hz, double length, Dice& dice)
{
    Samples note;
    const auto add = [&](double gain, const Voice& voice) { mix_into(note, render_voice(voice, dice), 0, gain); };
    if (instrument == "brass") {
        for (const double detune : {0.998, 1.003})
            add(0.5, {.wave = Wave::Saw,
                      .hz = hz * detune,
                      .length = length,
                      .attack = 0.03,
                      .decay = 2,
                      .release = 0.04,
                      .bright = 5,
                      .vibrato = 0.002});
    } else if (instrument == "flute") {
        add(0.8, {.wave = Wave::Square,
                  .hz = hz,
                  .length = length,
                  .attack = 0.05,
                  .release = 0.06,
                  .bright = 0.6,
                  .vibrato = 0.005});
        add(0.05, {.wave = Wave::Noise, .hz = 2 * hz, .length = length, .attack = 0.02, .release = 0.06, .narrow = 6});
    } else if (instrument == "strings") {
        for (const double detune : {0.996, 1.0, 1.005})
            add(0.3, {.wave = Wave::Saw,
                      .hz = hz * detune,
                      .length = length + 0.3,
                      .attack = 0.3,
                      .release = 0.4,
                      .bright = 3});
    } else if (instrument == "harp") {
        // The given length is ignored: the note rings on for its own 1.4 seconds, over those that
        // follow.
        add(1, {.wave = Wave::Saw, .hz = hz, .length = 1.4, .decay = 0.35, .release = 0.3, .bright = 3});
    } else if (instrument == "bell") {
        for (const double partial : {0.5, 1.0, 1.19, 2.0, 2.74, 4.07})
            add(partial == 1 ? 0.6 : 0.22, {.hz = hz * partial,
                                            .length = 4 * length,
                                            .decay = length / std::max(partial, 1.0),
                                            .release = length});
    } else {
        fail("no instrument called {}", instrument);
    }
    return note;
}

void mix_into(Samples& mix, const Samples& part, double start, double gain)
{
    const std::size_t first = samples_in(start);
    mix.resize(std::max(mix.size(), first + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        mix[first + i] += static_cast<float>(part[i] * gain);
}

void add_room(Samples& mix, double time)
{
    // Echoes are fed from this copy, or each delay would also repeat those added before it.
    Samples dry = mix;
    dry.resize(dry.size() + samples_in(time));
    for (const double delay : {0.0297, 0.0371, 0.0411, 0.0437, 0.0617}) {
        // Chosen so that an echo falls to 1% after the given time: a time of 0.5 and a delay of
        // 0.0297 give about 0.76 per pass.
        const double feedback = std::pow(0.01, delay / time);
        const std::size_t lag = samples_in(delay);
        Samples echoes(dry.size());
        double damped = 0;
        for (std::size_t i = lag; i < echoes.size(); ++i) {
            damped += 0.6 * (dry[i - lag] + echoes[i - lag] - damped);
            echoes[i] = static_cast<float>(damped * feedback);
        }
        mix_into(mix, echoes, 0, 0.12);
    }
}

void close_loop(Samples& mix, double length)
{
    Samples loop(samples_in(length));
    // A mix of 1.3 seconds in a loop of 1 second has its last 0.3 added onto the start, so the
    // tail carries over the seam.
    for (std::size_t i = 0; i < mix.size(); ++i)
        loop[i % loop.size()] += mix[i];
    mix = std::move(loop);
}

void set_level(Samples& mix, double level, bool keep_length)
{
    constexpr double usual_loudness = 0.25;
    const double loudness = mix.empty() ? 0 : loudest_stretch(mix);
    if (loudness <= 0)
        fail("the sound is silent");
    // The loudest stretch is aimed at 0.25 times the level, and tanh bends peaks so that they stay
    // within 0.95.
    for (float& sample : mix)
        sample = static_cast<float>(0.95 * std::tanh(sample * usual_loudness * level / loudness));
    // A loop is not trimmed, as that would shift its seam.
    while (!keep_length && !mix.empty() && std::abs(mix.back()) < 0.005)
        mix.pop_back();
}

Bytes encode_wave(const Samples& mix)
{
    // RIFF chunks are aligned to two bytes, so an odd count gets one extra sample, written as
    // silence.
    const auto count = static_cast<std::uint32_t>(mix.size() + mix.size() % 2);
    ByteWriter file;
    file.append(bytes_of("RIFF"));
    // 36 covers the WAVE tag, the 24 bytes of the format chunk and the 8 that head the data.
    file.write<std::uint32_t>(36 + count);
    file.append(bytes_of("WAVEfmt "));
    constexpr std::uint16_t pcm = 1;
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bytes_per_frame = 1;
    constexpr std::uint16_t bits = 8;
    file(std::uint32_t{16}, pcm, channels, std::uint32_t{sample_rate}, std::uint32_t{sample_rate}, bytes_per_frame,
         bits);
    file.append(bytes_of("data"));
    file.write(count);
    // 8-bit WAV samples are unsigned with 128 as silence, so -1 to 1 becomes 1 to 255.
    for (std::size_t i = 0; i < count; ++i)
        file.write(static_cast<std::uint8_t>(128 + std::lround(127 * (i < mix.size() ? mix[i] : 0))));
    return file.bytes();
}

} // namespace qor::assetgen
