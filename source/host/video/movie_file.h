// An AVI file: the frames of its first video stream, by number, and its first sound stream as 22,050 Hz 8-bit samples.
// The file is read whole on opening, so that playing never waits for the disk and any frame can be found exactly.
#pragma once

#include "base/bytes.h"
#include "base/geometry.h"
#include "host/graphics/palette.h"

#include <memory>
#include <optional>
#include <string_view>

namespace qor::host {

enum class MovieError { None, CannotOpen, NoVideo, BadFormat, NoDecoder };

struct MovieSound {
    int channels = 0; ///< 1 or 2.
    Bytes samples;
};

/// A decoded frame, good until the next is decoded. It has either indices into `colors` or, without, 3 bytes of red,
/// green and blue for each pixel.
struct MoviePicture {
    ConstPixelView bytes; ///< Its width is in pixels.
    std::optional<ColorTable> colors;
};

class MovieFile {
public:
    MovieFile();
    ~MovieFile();

    MovieError open(std::string_view path, bool want_sound);
    void close();

    Size frame_size() const;
    /// Frames are numbered from 0.
    int frame_count() const;

    /// When a frame is due, rounded up so that `frame_at` leads back to it.
    std::int64_t time_of(int frame) const;
    int frame_at(std::int64_t milliseconds) const;

    /// The nearest key frame at or before the frame; 0 when there is none.
    int previous_key_frame(int frame) const;
    /// The nearest key frame at or after the frame.
    std::optional<int> next_key_frame(int frame) const;

    /// Decodes a frame, with whatever earlier ones it builds on. False when it is damaged or does not exist.
    bool decode(int frame);
    /// The frame decoded last. Skipping this is what makes catching up cheap.
    std::optional<MoviePicture> picture();

    /// Null when there is no sound that can be decoded, or none was wanted.
    std::shared_ptr<const MovieSound> sound() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace qor::host
