// Scratch folders for tests, so that nothing a test writes reaches the real game folder.
#pragma once

#include <string>
#include <string_view>

namespace qor::test {

/// An empty folder that is removed, with everything in it, at the end of the scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string path(std::string_view name) const;

    /// Writes a file, making the folders in `name` as needed, and returns its path.
    std::string write(std::string_view name, std::string_view contents) const;

private:
    std::string path_;
};

/// The game folder that the build fills. Only ever read it.
std::string shipped_game_folder();

/// A private game folder that links to the shipped files, and is the current folder for the length of the scope.
/// Replacing or removing a file in it leaves the shipped one alone. Its files are hard links where the file system
/// allows them, so that a build that replaces a shipped file meanwhile changes nothing that a run reads.
class GameFolder : public TempFolder {
public:
    explicit GameFolder(const std::string& shipped = shipped_game_folder());
    ~GameFolder();

private:
    std::string previous_folder_;
};

} // namespace qor::test
