#include "host/system/programs.h"

#include "base/files.h"
#include "base/paths.h"

#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace qor::host {
namespace {

/// Started programs whose end has not been collected yet.
std::vector<pid_t> children;

std::vector<std::string> split_command_line(std::string_view line)
{
    std::vector<std::string> words;
    bool in_word = false;
    bool quoted = false;
    for (const char c : line) {
        if (!quoted && (c == ' ' || c == '\t')) {
            in_word = false;
            continue;
        }
        if (!in_word)
            words.emplace_back();
        in_word = true;
        if (c == '"')
            quoted = !quoted;
        else
            words.back() += c;
    }
    return words;
}

} // namespace

bool start_program(std::string_view command_line)
{
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<std::string> words = split_command_line(command_line);
    if (words.empty())
        return false;
    if (is_file(words.front()))
        words.front() = native_path(join_path(current_folder(), words.front()));

    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    children.push_back(child);
    return true;
}

bool last_started_program_runs()
{
    // Once its end has been collected, here or at the next start, the process is no longer a child of this one.
    return !children.empty() && waitpid(children.back(), nullptr, WNOHANG) == 0;
}

} // namespace qor::host
