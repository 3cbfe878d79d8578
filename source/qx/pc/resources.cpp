/*
 * Finds resources as plain files in library folders and loads them into memory handles. Opening a
 * library records its folder under a fresh number in one list shared by the whole program. Loading
 * tries the program's own folder, then that list, and copies the first match into a new handle.
 * Closing a library only takes it off the list, so resources loaded from it last until they are
 * freed.
 */
#include "qx/pc/resources.h"

#include "base/files.h"
#include "base/paths.h"
#include "host/system/folders.h"

#include <algorithm>
#include <vector>

namespace qor {
namespace {

constexpr std::string_view program_resources = "qor2.res";
constexpr std::size_t tag_length = 4;

struct OpenLibrary {
    QXModule handle = 0;
    std::string folder;
};

QXModule last_handle = 0;

/// In the order of opening. Never destroyed: global objects open libraries before `main` and close them after it.
std::vector<OpenLibrary>& qx_resource_files()
{
    static auto& libraries = *new std::vector<OpenLibrary>;
    return libraries;
}

// Counts on from the last number given, so the number of a closed library does not come back until
// the counter has wrapped. After 65535 it reaches 0, which means no library, and steps on to the
// next free number.
QXModule unused_handle()
{
    const auto taken = [](const OpenLibrary& library) { return library.handle == last_handle; };
    do
        ++last_handle;
    while (last_handle == 0 || std::ranges::any_of(qx_resource_files(), taken));
    return last_handle;
}

/// Empty when the library has no such resource.
std::string path_in(std::string_view library, std::string_view tag, std::string_view name)
{
    if (library.empty())
        return {};
    // Paths are case-blind, but tags are not.
    const std::string folder = native_path(join_path(library, tag));
    const std::string path = join_path(folder, name);
    return file_name_of(folder) == tag && is_file(path) ? path : std::string();
}

QXResource load_resource(std::string_view tag, std::string_view name)
{
    // A longer tag is cut to its first four characters, but a shorter one finds nothing.
    if (tag.size() < tag_length || !stays_inside_folder(name))
        return 0;
    tag = tag.substr(0, tag_length);

    std::string path = path_in(host::find_game_subfolder(program_resources), tag, name);
    // The first hit stays: once `path` is filled, later libraries are passed over.
    for (const OpenLibrary& library : qx_resource_files())
        if (path.empty())
            path = path_in(library.folder, tag, name);
    const std::optional<Bytes> contents = path.empty() ? std::nullopt : read_file(path);
    if (!contents)
        return 0;

    const QXResource resource = QXNewHandle(static_cast<std::uint32_t>(contents->size()));
    QXCopyHuge(contents->data(), QXLockHandle(resource), QXHandleSize(resource));
    return resource;
}

} // namespace

QXModule QXOpenResourceFile(std::string_view name)
{
    std::string folder = host::find_game_subfolder(name);
    if (folder.empty() || qx_resource_files().size() >= max_resource_files)
        return 0;
    const QXModule handle = unused_handle();
    qx_resource_files().push_back({handle, std::move(folder)});
    return handle;
}

void QXCloseResourceFile(QXModule library)
{
    std::erase_if(qx_resource_files(), [library](const OpenLibrary& open) { return open.handle == library; });
}

QXResource QXFindResource(std::string_view tag, int number)
{
    // The number is taken as 16 bits without sign, so -1 looks for the file 65535.
    return load_resource(tag, std::to_string(static_cast<std::uint16_t>(number)));
}

QXResource QXFindNamedResource(std::string_view tag, std::string& name)
{
    // Changes the caller's own string: "St. Mary's" becomes "St__Mary_s".
    std::ranges::replace_if(
        name, [](char c) { return c == ' ' || c == '.' || c == '\''; }, '_');
    return load_resource(tag, name);
}

std::span<const std::uint8_t> QXLockResource(QXResource resource)
{
    return QXHandleBytes(resource);
}

int QXUnlockResource(QXResource resource)
{
    return QXUnlockHandle(resource);
}

int QXFreeResource(QXResource resource)
{
    return QXDisposeHandle(resource);
}

std::uint32_t QXResourceSize(QXResource resource)
{
    return QXHandleSize(resource);
}

bool ResourceFile::Open(std::string_view name)
{
    // Closing first means that a failed Open leaves the object with no library at all.
    Close();
    handle = QXOpenResourceFile(name);
    return IsOpen();
}

void ResourceFile::Close()
{
    QXCloseResourceFile(handle);
    // Without this a second Close could shut another library that has since been given the same
    // number.
    handle = 0;
}

} // namespace qor
