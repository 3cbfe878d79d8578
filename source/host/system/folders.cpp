#include "host/system/folders.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/resettable.h"

#include <cstdio>
#include <filesystem>
#include <mntent.h>

namespace qor::host {
namespace {

std::string stand_in_folder;
const OnReset reset_folder{[] { stand_in_folder.clear(); }};

} // namespace

std::string program_folder()
{
    if (!stand_in_folder.empty())
        return stand_in_folder;
    std::error_code error;
    // Passing an error code keeps a failed lookup from throwing; the current folder is the answer
    // then.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? current_folder() : program.parent_path().string();
}

void set_program_folder(std::string_view folder)
{
    stand_in_folder = folder;
}

std::string find_game_subfolder(std::string_view name)
{
    if (name.empty())
        return {};
    for (const std::string& base : {current_folder(), program_folder()}) {
        std::string path = native_path(join_path(base, name));
        if (is_folder(path))
            return path;
    }
    return {};
}

std::vector<std::string> disc_drives()
{
    std::vector<std::string> roots;
    FILE* mounts = setmntent("/proc/mounts", "r");
    if (!mounts)
        return roots;
    while (const mntent* mount = getmntent(mounts)) {
        const std::string_view type = mount->mnt_type;
        if (type == "iso9660" || type == "udf")
            roots.emplace_back(mount->mnt_dir);
    }
    endmntent(mounts);
    return roots;
}

} // namespace qor::host
