/*
 * Turns the arguments into Options, or into nothing at the first one that does not fit. Flags
 * stand alone, while any other name takes the next argument as its value, even one that starts
 * with dashes. Readers may write to the options before finding a value out of range, which is
 * harmless because parse_options then discards them all.
 */
#include "autoplay/options.h"

#include "model/records/nation_set.h"
#include "model/rules/rule_ids.h"

#include <charconv>

namespace qor::autoplay {
namespace {

// The whole text must be a number, so "12x" fails. All three numbers must share one type, which is
// why the seed names its own.
template <typename Number>
bool read_number(std::string_view text, Number& number, Number lowest, Number highest)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end && number >= lowest && number <= highest;
}

bool read_size(std::string_view text, Size& size)
{
    const std::size_t cross = text.find('x');
    // Both sides can be in range and the area not: 20x49 makes 980 and is refused, 20x50 passes.
    return cross != std::string_view::npos && read_number(text.substr(0, cross), size.width, 20, 250) &&
           read_number(text.substr(cross + 1), size.height, 20, 250) && size.width * size.height >= 1000 &&
           size.width * size.height <= 10000;
}

bool read_value(std::string_view name, std::string_view value, Options& options)
{
    if (name == "--seed")
        return read_number<std::uint32_t>(value, options.seed, 0, UINT32_MAX);
    if (name == "--size")
        return read_size(value, options.size);
    if (name == "--difficulty")
        return read_number(value, options.difficulty, Difficulty::Easiest, Difficulty::Hardest);
    if (name == "--nations")
        return read_number(value, options.nations, 2, nation_slots - first_nation);
    if (name == "--turns")
        return read_number(value, options.turns.emplace(), 0, INT16_MAX);
    if (name != "--load" && name != "--save")
        return false;
    (name == "--load" ? options.load : options.save) = value;
    // An empty name is refused because play() takes an empty string to mean that the option was
    // not given.
    return !value.empty();
}

} // namespace

std::optional<Options> parse_options(std::span<const std::string_view> arguments)
{
    Options options;
    bool seeded = false;
    for (std::size_t next = 0; next < arguments.size();) {
        const std::string_view name = arguments[next++];
        if (name == "--human")
            options.human = true;
        else if (name == "--check")
            options.check = true;
        else if (next == arguments.size() || !read_value(name, arguments[next++], options))
            return std::nullopt;
        // Reached only when the argument was accepted. A repeated option overwrites the earlier
        // value.
        seeded = seeded || name == "--seed";
    }
    return seeded ? std::optional(options) : std::nullopt;
}

} // namespace qor::autoplay
