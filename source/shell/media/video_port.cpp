/*
 * Decodes single frames of a video file into the port's own bitmap. `open` sizes the bitmap and
 * sets the colours, after which `step` and `seek` paint frames; both need a successful `open`.
 * `next_frame_` carries the position between calls.
 */
#include "shell/media/video_port.h"

#include "qx/pc/error_daemon.h"
#include "qx/pc/graf.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

using host::first_movie_color;
using host::movie_color_count;
using host::MovieError;

constexpr std::string_view open_caption = "Video Open";
constexpr int decode_failure = -1;

void report(MovieError error)
{
    const int code = static_cast<int>(error);
    if (error == MovieError::NoDecoder)
        QXErrorBox(open_caption, "Can't find decompressor");
    else if (error == MovieError::BadFormat)
        QXErrorBox(open_caption, fmt::format("Can't Open Video (ICDecompressExQuery returned {})", code));
    else
        QXErrorBox("Open", fmt::format("{:x}", code));
}

} // namespace

bool VideoPort::open(std::string_view path)
{
    close();
    if (const MovieError error = file_.open(path, false); error != MovieError::None) {
        report(error);
        return false;
    }
    if (!SetSize(file_.frame_size().width, file_.frame_size().height)) {
        QXErrorBox(open_caption, "Insufficient memory to open video (Source Buffer)");
        close();
        return false;
    }
    // Decoded only to obtain the picture's colours. Nothing is painted and `next_frame_` stays 0,
    // so the first `step` still shows frame 0.
    file_.decode(0);
    const host::ColorTable colours = host::default_movie_colors(file_.picture());
    palette.SetRGB(first_movie_color, movie_color_count, std::span(colours).subspan(first_movie_color));
    painter_.set_colors(colours);
    return true;
}

void VideoPort::close()
{
    file_.close();
    SetSize(0, 0);
    next_frame_ = 0;
}

bool VideoPort::step()
{
    // After frame 9 of 10, `next_frame_` is 10 and playback returns to 0. Without a bitmap `seek`
    // refuses.
    return seek(has_bitmap() && next_frame_ < file_.frame_count() ? next_frame_ : 0);
}

bool VideoPort::seek(int frame)
{
    if (!has_bitmap())
        return false;
    // Advanced before decoding, so after a failure the next `step` moves on instead of trying the
    // same frame again.
    next_frame_ = frame + 1;
    const auto picture = file_.decode(frame) ? file_.picture() : std::nullopt;
    if (!picture) {
        QXErrorBox("Get Frame", fmt::format("ICDecompressEx returned {}", decode_failure));
        return false;
    }
    painter_.paint(*picture, graf()->view(), 1, false);
    return true;
}

void VideoPort::set_palette(const CTable& colours)
{
    // Only the movie's range is replaced. The entries below it keep their values, and the painter
    // then receives the whole table. The frame already in the port is not repainted.
    palette.SetRGB(first_movie_color, movie_color_count, colours.GetRGB(first_movie_color, movie_color_count));
    host::ColorTable table;
    std::copy_n(palette.GetRGB(0, palette_size).begin(), palette_size, table.begin());
    painter_.set_colors(table);
}

} // namespace qor
