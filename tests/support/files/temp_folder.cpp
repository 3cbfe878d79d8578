#include "support/files/temp_folder.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace qor::test {
namespace {

namespace fs = std::filesystem;

/// What a developer's own games have left in the game folder must not change a test.
bool belongs_to_player(std::string_view name)
{
    return ends_with_ignoring_case(name, ".SAV") || equals_ignoring_case(name, "QOR2.DAT") ||
           equals_ignoring_case(name, "HALLFAME.DAT");
}

} // namespace

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "qor-test-XXXXXX")
{
    if (::mkdtemp(path_.data()) == nullptr)
        throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder()
{
    std::error_code error;
    fs::remove_all(path_, error);
}

std::string TempFolder::path(std::string_view name) const
{
    return join_path(path_, name);
}

std::string TempFolder::write(std::string_view name, std::string_view contents) const
{
    std::string file = path(name);
    if (!make_folder(folder_of(file)) || !replace_file(file, contents))
        throw std::runtime_error("cannot write " + file);
    return file;
}

GameFolder::GameFolder(const std::string& shipped) : previous_folder_(current_folder())
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path copy = path() / entry.path().lexically_relative(shipped);
        if (entry.is_directory()) {
            fs::create_directory(copy);
        } else if (!belongs_to_player(copy.filename().string())) {
            // The build replaces a changed file by deleting it and writing it anew: a link by name would find nothing,
            // or half a file, in between, while a hard link keeps the whole file that was there when the run began.
            std::error_code refused;
            fs::create_hard_link(fs::canonical(entry.path()), copy, refused);
            if (refused)
                fs::create_symlink(entry.path(), copy);
        }
    }
    set_current_folder(path());
}

GameFolder::~GameFolder()
{
    set_current_folder(previous_folder_);
}

std::string shipped_game_folder()
{
    return QOR_GAME_DIR;
}

} // namespace qor::test
