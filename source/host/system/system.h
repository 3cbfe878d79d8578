// What the library asks of the machine and the process: memory figures, a stack trace, debugging output, other
// programs and the list of drives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qor::host {

struct MemoryFigures {
    std::uint64_t total_bytes = 0;
    std::uint64_t free_bytes = 0; ///< Counts caches that the system would give up, and free swap space.
    std::uint64_t page_size = 0;
};

MemoryFigures memory_figures();

/// Windows, pens and the like come out of ordinary memory here, so their pools are always wholly free.
inline constexpr int free_resources_percent = 100;

struct StackFrame {
    std::uintptr_t offset = 0; ///< From the start of the module, as `addr2line` wants it.
    std::string module;
};

/// At most `limit` frames, innermost first, beginning with the caller's.
std::vector<StackFrame> stack_trace(int limit);

/// Goes to standard error.
void debug_output(std::string_view text);

/// Starts a program and does not wait for it. No shell is involved: blanks separate the words, and double quotes keep
/// blanks inside one. The program is sought case-blind in the current folder, then on the search path.
bool start_program(std::string_view command_line);
bool last_started_program_runs();

/// The folder that holds the running program.
std::string program_folder();

/// Lets a test or tool stand in for the program in another folder; an empty name undoes it.
void set_program_folder(std::string_view folder);

/// The path of a folder that ships with the game: `name` in the current folder, else beside the program. Empty when it
/// is in neither.
std::string find_game_subfolder(std::string_view name);

/// Where optical discs are mounted.
std::vector<std::string> disc_drives();

} // namespace qor::host
