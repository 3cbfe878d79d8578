/*
 * Ends the program with a report, or throws while a trap lives. Other code leaves notes here as it
 * runs: the last file opened, the last allocation, the routines to call on the way out.
 * `fatal_error` turns the error, those notes and two lists of wording into a text, prints it,
 * shows it, runs the routines and exits.
 */
#include "model/support/fatal_error.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/resettable.h"
#include "base/strings.h"
#include "model/text/text_settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace qor {
namespace {

constexpr std::size_t max_cleanups = 10;
constexpr std::size_t max_db_line_length = 75;
constexpr std::size_t max_warning_line_length = 78;
constexpr std::string_view warning_file = "*warn0.dat";
constexpr std::string_view end_of_warning = "***";

struct ReportState {
    std::vector<void (*)()> cleanups;
    std::string last_file;
    bool last_open_failed = false;
    std::size_t last_alloc_size = 0;
    bool last_alloc_failed = false;
};

ReportState state;
// Kept out of `ReportState`, so that a reset during a trap's life does not lose count and let its
// destructor take the number below zero.
int trap_count = 0;
const OnReset reset_state{[] { state = {}; }};

/// The lines of a file in the game folder, each cut at its first control character. A line longer than `max_length`
/// goes on in the next. The file is not noted: the report must not overwrite the failure that it is about to show.
std::vector<std::string> read_report_lines(std::string_view file, std::size_t max_length)
{
    const std::string contents = read_text_file(join_path(game_folder, file)).value_or("");
    std::vector<std::string> lines;
    for (std::string_view rest = contents; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        // Unsigned, or letters above 0x7F could count as negative and end the line. A carriage
        // return or a tab does end it.
        const auto is_control = [](unsigned char c) { return c < ' '; };
        line = line.substr(0, std::find_if(line.begin(), line.end(), is_control) - line.begin());
        // The body runs once even for an empty line, which so keeps its number in the list. With a
        // limit of 75, a line of 80 characters takes two numbers: 75 characters, then 5.
        do {
            lines.emplace_back(line.substr(0, max_length));
            line.remove_prefix(lines.back().size());
        } while (!line.empty());
    }
    return lines;
}

/// Each routine is taken off before it runs, so that one which fails in turn is not run again.
void run_cleanups()
{
    // A routine that calls `fatal_error` does not come back here: the inner call runs those still
    // on the list and exits.
    while (!state.cleanups.empty()) {
        const auto routine = state.cleanups.back();
        state.cleanups.pop_back();
        if (routine)
            routine();
    }
}

} // namespace

void fatal_error(FatalCode code, Module module, std::string_view text, int data1, int data2)
{
    const FatalError error{code, module, std::string(text), data1, data2};
    if (trap_count > 0)
        throw error;
    const std::string report = fatal_report(error);
    std::fputs(report.c_str(), stderr);
    std::fflush(stderr);
    // The player may have started the game from a desktop, where standard error is seen by nobody.
    if (const auto presenter = std::exchange(fatal_presenter, nullptr))
        presenter(report);
    run_cleanups();
    std::exit(fatal_exit_code);
}

std::string fatal_report(const FatalError& error)
{
    // Saved before the lists are read, since opening a file may change errno.
    const int system_error = errno;
    const int code = static_cast<int>(error.code);
    const int module = static_cast<int>(error.module);
    const std::string error_text = read_db_line("ERRORS.DB", -code).value_or(std::to_string(code));
    const std::string module_text = read_db_line("MODULES.DB", module).value_or(std::to_string(module));

    std::string report = fmt::format("Error \"{}\" in module \"{}\" data: {} {}\n", to_utf8(error_text),
                                     to_utf8(module_text), error.data1, error.data2);
    if (!error.extra_text.empty())
        report += fmt::format("'{}'\n", to_utf8(error.extra_text));
    if (state.last_alloc_failed)
        report += fmt::format("Tried to allocate {} bytes.\n", state.last_alloc_size);
    report += '\n';
    if (state.last_open_failed)
        report += fmt::format("File open failed: {}\n", state.last_file);
    report += fmt::format("Most recent DOS error:    {}\n\n", system_error);

    for (const std::string& line : read_report_lines(warning_file, max_warning_line_length)) {
        if (line.starts_with(end_of_warning))
            break;
        report += to_utf8(line) + '\n';
    }
    return report;
}

int register_cleanup(void (*routine)())
{
    if (state.cleanups.size() == max_cleanups)
        return -1;
    state.cleanups.push_back(routine);
    return static_cast<int>(state.cleanups.size()) - 1;
}

void note_file_open(std::string_view path, bool failed)
{
    // A success is noted as well and wipes an earlier failure, so the report blames a file only
    // when the latest open failed.
    state.last_file = path;
    state.last_open_failed = failed;
}

void note_allocation(std::size_t size, bool failed)
{
    state.last_alloc_size = size;
    state.last_alloc_failed = failed;
}

std::optional<std::string> read_db_line(std::string_view file, int n)
{
    const std::vector<std::string> lines = read_report_lines(file, max_db_line_length);
    if (n < 1 || n > static_cast<int>(lines.size()))
        return std::nullopt;
    return lines[n - 1];
}

FatalErrorTrap::FatalErrorTrap()
{
    // A count rather than a flag, so that traps can nest: the end of an inner one leaves the outer
    // in force.
    ++trap_count;
}

FatalErrorTrap::~FatalErrorTrap()
{
    --trap_count;
}

} // namespace qor
