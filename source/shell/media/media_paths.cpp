/*
 * Finds the game's disc and turns media paths into paths that exist. `find_game_cd` stores the
 * drive in `cd_root`, which the other functions read, so it has to run before a path can resolve
 * to the disc. Until then, and in an installed game, only the program's folder is searched.
 */
#include "shell/media/media_paths.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/resettable.h"
#include "host/system/folders.h"
#include "shell/popup/show_popup.h"

namespace qor {
namespace {

/// Only an installed game has this beside the program.
constexpr std::string_view own_resources = "qor2.res";
constexpr int searches_before_asking = 2;

std::string cd_root;
const OnReset reset_root{[] { cd_root.clear(); }};

bool exists(std::string_view path)
{
    return is_file(path) || is_folder(path);
}

bool search_cd_drives(std::string_view probe)
{
    for (const std::string& drive : host::disc_drives()) {
        if (exists(join_path(drive, probe))) {
            cd_root = drive;
            break;
        }
    }
    return !cd_root.empty();
}

std::string_view without_first_folder(std::string_view path)
{
    const std::size_t separator = path.find_first_of("\\/");
    // "qor2\SOUND\A.WAV" becomes "SOUND\A.WAV". A path without a separator is returned whole.
    return separator == path.npos ? path : path.substr(separator + 1);
}

} // namespace

bool find_game_cd(std::string_view probe)
{
    if (is_folder(join_path(host::program_folder(), own_resources)))
        return true;
    do {
        for (int search = 0; search < searches_before_asking; ++search) {
            if (search_cd_drives(probe))
                return true;
        }
        // Cleared before each popup, so that an old answer cannot repeat the search. A nonzero
        // value afterwards means another round.
        popup_extra_button = 0;
        show_popup("CDROMNOTFOUND");
    } while (popup_extra_button != 0);
    return false;
}

const std::string& game_cd_root()
{
    return cd_root;
}

bool lies_on_game_cd(std::string_view path)
{
    // The added separator keeps a folder whose name merely begins like the root from matching.
    return !cd_root.empty() && path.starts_with(cd_root + '/');
}

bool resolve_media_path(std::string& path)
{
    const auto take = [&path](std::string_view folder, std::string_view name) {
        // `name` may be a view into `path`, so the candidate is built before `path` is
        // overwritten.
        const std::string candidate = join_path(folder, name);
        if (!exists(candidate))
            return false;
        path = native_path(candidate);
        return true;
    };
    const std::string program_folder = host::program_folder();
    return take(program_folder, file_name_of(path)) || take(program_folder, without_first_folder(path)) ||
           (!cd_root.empty() && take(cd_root, path));
}

} // namespace qor
