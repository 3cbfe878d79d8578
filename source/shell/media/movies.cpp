/*
 * Reduces the error code of `Open` to yes or no, with a popup for `NotRegistered` alone.
 */
#include "shell/media/movies.h"

#include "klomb/avi_video.h"
#include "shell/popup/show_popup.h"

namespace qor {

bool open_movie_file(AVIVideo& movie, std::string_view path)
{
    const std::uint32_t error = movie.Open(path);
    if (error == AVIError::NotRegistered)
        show_popup("VFWNOTREGISTERED");
    return error == AVIError::None;
}

} // namespace qor
