/*
 * Replaces each bracketed list of keyframes in a text by the number it stands for at a given
 * frame. `at_frame` goes through the brackets from left to right, `parse_track` turns their
 * contents into a track or declines them, and the track works out the value. Nothing is kept
 * between calls.
 */
#include "movie/keyframes.h"

#include "support.h"

#include <algorithm>
#include <optional>

namespace qor::assetgen {
namespace {

struct Keyframe {
    int frame;
    double value;
};

// `keys` must not be empty and must be in ascending order of frames; the parser ensures only the
// first.
struct Track {
    bool ease = false;
    bool step = false;
    bool loop = false;
    std::vector<Keyframe> keys;

    double value_at(int frame) const
    {
        // With a last key at 40, frame 50 counts as 10 and frame 40 as 0. A last key at 0 would
        // mean dividing by zero.
        if (loop && keys.back().frame > 0)
            frame %= keys.back().frame;
        const auto next =
            std::find_if(keys.begin(), keys.end(), [&](const Keyframe& key) { return key.frame > frame; });
        if (next == keys.begin())
            return next->value;
        const Keyframe& last = *(next - 1);
        if (next == keys.end() || step)
            return last.value;
        // For "0:240 40:-60" at frame 10, `part` is 0.25 and the value 165, or 193.125 with
        // `ease`.
        const double part = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
        return last.value + (next->value - last.value) * (ease ? part * part * (3 - 2 * part) : part);
    }
};

/// Nothing for brackets that hold something else, such as a style sheet's selector.
std::optional<Track> parse_track(std::string_view text)
{
    Track track;
    for (const std::string& word : words_of(text)) {
        const std::size_t colon = word.find(':');
        if (word == "ease")
            track.ease = true;
        else if (word == "step")
            track.step = true;
        else if (word == "loop")
            track.loop = true;
        else if (colon != std::string::npos && colon > 0 && word.find_first_not_of("0123456789") == colon)
            track.keys.push_back({parse_number(word.substr(0, colon)), std::stod(word.substr(colon + 1))});
        else
            return std::nullopt;
    }
    return track.keys.empty() ? std::nullopt : std::optional(track);
}

} // namespace

std::string at_frame(std::string_view text, int frame)
{
    std::string result;
    while (true) {
        const std::size_t open = text.find('[');
        // Without an opening bracket this search starts at `npos` and fails too, so one test
        // covers both.
        const std::size_t close = text.find(']', open);
        if (close == std::string_view::npos)
            return result.append(text);
        const auto track = parse_track(text.substr(open + 1, close - open - 1));
        result += text.substr(0, track ? open : close + 1);
        if (track)
            result += fmt::format("{:.3f}", track->value_at(frame));
        text.remove_prefix(close + 1);
    }
}

} // namespace qor::assetgen
