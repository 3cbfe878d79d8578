/*
 * Takes paths apart as text and matches them to what is on the disk. The splitting functions
 * return views into their argument, so the text passed in must outlive the result. `native_path`
 * links the two halves: `same_path` and `set_current_folder` send names through it before they ask
 * the file system. Those calls take an error code, so a failure becomes false, an empty text or an
 * unchanged name instead of an exception.
 */
#include "base/paths.h"

#include "base/strings.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace qor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view separators = "/\\";

// Repeated separators give no empty components: "a//b\c" gives a, b and c. A leading separator
// vanishes too, so callers test for an absolute path themselves.
std::vector<std::string_view> components_of(std::string_view path)
{
    std::vector<std::string_view> components;
    while (!path.empty()) {
        // With no separator left the search gives npos, the largest value, and the minimum makes
        // that the whole rest.
        const std::size_t length = std::min(path.find_first_of(separators), path.size());
        if (length > 0)
            components.push_back(path.substr(0, length));
        path.remove_prefix(std::min(length + 1, path.size()));
    }
    return components;
}

bool is_on_disk(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

/// Of several spellings the first in byte order wins, so that the choice never depends on the file system.
std::string spelling_on_disk(const std::string& folder, std::string_view name)
{
    std::string best;
    std::error_code error;
    // An empty `folder` means the current one. A folder that cannot be listed ends the loop at
    // once, and the name comes back as given.
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string candidate = entry->path().filename();
        if (equals_ignoring_case(candidate, name) && (best.empty() || candidate < best))
            best = candidate;
    }
    return best.empty() ? std::string(name) : best;
}

} // namespace

std::string join_path(std::string_view folder, std::string_view name)
{
    if (folder.empty() || is_absolute_path(name))
        return std::string(name);
    std::string path(folder);
    if (!is_path_separator(path.back()))
        path += '/';
    return path.append(name);
}

std::string_view file_name_of(std::string_view path)
{
    // Without a separator npos + 1 wraps to 0 and the whole text is the name; after a closing
    // separator the name is empty.
    return path.substr(path.find_last_of(separators) + 1);
}

std::string_view folder_of(std::string_view path)
{
    const std::size_t last = path.find_last_of(separators);
    // At least one character is kept when there is a separator, so "/x" gives "/" while "a/b"
    // gives "a".
    return path.substr(0, last == std::string_view::npos ? 0 : std::max<std::size_t>(last, 1));
}

std::string_view extension_of(std::string_view path)
{
    const std::string_view name = file_name_of(path);
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string native_path(std::string_view path)
{
    std::string exact(path);
    std::replace(exact.begin(), exact.end(), '\\', '/');
    // The whole path is tried first, which spares listing folders when the spelling is already
    // right.
    if (is_on_disk(exact))
        return exact;

    std::string found = is_absolute_path(path) ? "/" : "";
    for (const std::string_view component : components_of(path)) {
        const std::string as_given = join_path(found, component);
        // Below a missing component nothing can be listed, so the remaining ones stay as given.
        found = is_on_disk(as_given) ? as_given : join_path(found, spelling_on_disk(found, component));
    }
    return found;
}

bool stays_inside_folder(std::string_view name)
{
    int depth = 0;
    for (const std::string_view component : components_of(name)) {
        // The depth drops only for "..", and is tested at every step because a later name could
        // hide the escape: "a/../b" runs 1, 0, 1 and passes, "../a" reaches -1 and fails.
        if (component == ".." && --depth < 0)
            return false;
        if (component != ".." && component != ".")
            ++depth;
    }
    return !is_absolute_path(name);
}

bool same_path(std::string_view a, std::string_view b)
{
    std::error_code error;
    // A path that does not exist sets the error and compares as false, even with itself.
    return fs::equivalent(native_path(a), native_path(b), error);
}

std::string current_folder()
{
    std::error_code error;
    return fs::current_path(error);
}

bool set_current_folder(std::string_view folder)
{
    std::error_code error;
    fs::current_path(native_path(folder), error);
    return !error;
}

} // namespace qor
