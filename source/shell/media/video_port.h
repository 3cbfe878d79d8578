// VideoPort: a port that holds one frame of a video file and is stepped by hand, without sound or timing. To play a
// movie, use `AVIVideo`.
#pragma once

#include "host/video/movie_file.h"
#include "host/video/movie_painter.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/port.h"

namespace qor {

class VideoPort : public GRPort {
public:
    /// Closes the file before, sizes the port to the frames and takes their colours. False after an error box.
    bool open(std::string_view path);
    void close();

    /// Draws the next frame; the first follows the last. False after an error box.
    bool step();
    /// Draws that frame, counted from 0.
    bool seek(int frame);
    /// Later frames are drawn in these colours.
    void set_palette(const CTable& colours);

    CTable palette;

private:
    host::MovieFile file_;
    host::MoviePainter painter_;
    int next_frame_ = 0;
};

} // namespace qor
