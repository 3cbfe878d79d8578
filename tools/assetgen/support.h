// What every command of the tool needs: failing with a message, reading sources and writing results.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qor::assetgen {

using Arguments = std::span<const std::string>;

/// Gives up on the current command; main() prints the message and the build stops.
template <typename... Values>
[[noreturn]] void fail(fmt::format_string<Values...> format, Values&&... values)
{
    throw std::runtime_error(fmt::format(format, std::forward<Values>(values)...));
}

/// Reads source files and remembers which, so that the build knows exactly when to redo an output.
class Sources {
public:
    std::string read(const std::string& path);

    /// Every file passes through it as it is read. Without one, keyframes take their values at frame 0.
    std::function<std::string(std::string_view)> filter;

    /// Writes a rule in make's syntax: the output depends on every file read so far.
    void write_dependencies(const std::string& path, const std::string& output) const;

private:
    std::set<std::string> paths_;
};

/// The path that a source file means when it names another.
std::string path_beside(const std::string& source, std::string_view relative);

/// Writes the file, making its folder if need be.
void write_output(const std::string& path, std::span<const std::uint8_t> bytes);

/// The blank-separated words of a text.
std::vector<std::string> words_of(std::string_view text);

int parse_number(std::string_view text);

/// Exactly `count` blank-separated whole numbers.
std::vector<int> parse_numbers(std::string_view text, std::size_t count);

} // namespace qor::assetgen
