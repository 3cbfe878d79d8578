/*
 * Supports the other commands with file access and strict parsing, where each failure ends in
 * fail(), so callers get a usable value or an exception. Sources collects the path of each file it
 * reads, and write_dependencies turns that set into one make rule, so it belongs after the last
 * read. Output goes through write_output, the rule included.
 */
#include "support.h"

#include "base/files.h"
#include "movie/keyframes.h"

#include <charconv>
#include <filesystem>
#include <iterator>
#include <sstream>

namespace qor::assetgen {
namespace {

std::string escaped_for_make(std::string_view path)
{
    std::string escaped;
    for (const char c : path) {
        if (c == ' ' || c == '#')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

std::string Sources::read(const std::string& path)
{
    const auto text = read_text_file(path);
    if (!text)
        fail("cannot read {}", path);
    // Absolute and normalised, so that one file reached by two spellings is listed once.
    paths_.insert(std::filesystem::absolute(path).lexically_normal());
    return filter ? filter(*text) : at_frame(*text, 0);
}

void Sources::write_dependencies(const std::string& path, const std::string& output) const
{
    std::string rule = escaped_for_make(output) + ":";
    for (const std::string& source : paths_)
        rule += " " + escaped_for_make(source);
    rule += '\n';
    write_output(path, std::vector<std::uint8_t>(rule.begin(), rule.end()));
}

std::string path_beside(const std::string& source, std::string_view relative)
{
    // A `relative` that is in fact absolute replaces the folder altogether, as path's operator/
    // does.
    return (std::filesystem::path(source).parent_path() / relative).lexically_normal();
}

void write_output(const std::string& path, std::span<const std::uint8_t> bytes)
{
    // Made absolute first, since a bare file name has an empty parent path.
    if (!make_folder(std::filesystem::absolute(path).parent_path().string()) || !replace_file(path, bytes))
        fail("cannot write {}", path);
}

std::vector<std::string> words_of(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

int parse_number(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Checking the end pointer refuses "12x", which from_chars alone would read as 12.
    if (result.ec != std::errc{} || result.ptr != end)
        fail("\"{}\" is not a whole number", text);
    return value;
}

std::vector<int> parse_numbers(std::string_view text, std::size_t count)
{
    std::vector<int> numbers;
    for (const std::string& word : words_of(text))
        numbers.push_back(parse_number(word));
    if (numbers.size() != count)
        fail("\"{}\" should be {} numbers", text, count);
    return numbers;
}

} // namespace qor::assetgen
