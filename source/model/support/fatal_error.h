// The game's one way to stop when it cannot go on: a report on the console and in a window that waits for the player,
// the clean-up routines, exit code 3.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qor {

/// Error -k is worded by line k of ERRORS.DB.
enum class FatalCode {
    PoolUnavailable = -2,
    PoolFull = -3,
    BadAdvanceReference = -4, ///< in an advance or a wonder's expiry
    BadImprovementReference = -5,
    BadUnitReference = -6,
    BadTerrainReference = -7,
    LabelsMissing = -8,
    OutOfMemory = -9,
    CannotLockMemory = -10,
    TooManyOptions = -14,
    ControlUnavailable = -15,
    FileOrSectionMissing = -16, ///< the report's text names the file and the section
};

/// Module m is named by line m of MODULES.DB.
enum class Module {
    SectionIndex = 1,
    StringHeap = 2,
    GameFiles = 3, ///< the rules file too
    Labels = 4,
    WorldMap = 5,
    BodyNumbering = 8,
    Popups = 9,
    Menus = 11,
    Events = 12,
};

inline constexpr int fatal_exit_code = 3;

/// `text`, such as the offending line of a file, may be empty.
[[noreturn]] void fatal_error(FatalCode code, Module module, std::string_view text = {}, int data1 = 0, int data2 = 0);

/// Adds a routine for `fatal_error` to call, the last added first. Returns its slot, or -1 when all ten are taken.
int register_cleanup(void (*routine)());

/// The report mentions the last file opened and the last allocation, if they failed.
void note_file_open(std::string_view path, bool failed);
void note_allocation(std::size_t size, bool failed);

/// Line `n` (from 1) of a list in the game folder, up to its first control character.
std::optional<std::string> read_db_line(std::string_view file, int n);

/// Shows the report to the player and returns once the player has closed it. The layers that own a display install
/// one; without one the report goes to standard error only. It is dropped before it is called, so that a fault inside
/// it ends the program without a second window.
inline std::function<void(const std::string& report)> fatal_presenter;

/// What `fatal_error` throws while a `FatalErrorTrap` lives.
struct FatalError {
    FatalCode code;
    Module module;
    std::string extra_text; ///< given with the error, such as the offending line of a file
    int data1;
    int data2;
};

/// The report as the console shows it.
std::string fatal_report(const FatalError& error);

/// For tests and fuzzers: while one lives, `fatal_error` throws `FatalError` and does nothing else, shows nothing.
class FatalErrorTrap {
public:
    FatalErrorTrap();
    ~FatalErrorTrap();
    FatalErrorTrap(const FatalErrorTrap&) = delete;
    FatalErrorTrap& operator=(const FatalErrorTrap&) = delete;
};

} // namespace qor
