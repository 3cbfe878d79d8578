/*
 * Decides which font file and face index serve a request. locate_face() tries the files added by
 * add_font_file() first and then asks fontconfig, whose answers it remembers by family, bold and
 * italic. The added files sit in one shared list, which remove_font_file() shortens and
 * font_families() reads before the installed fonts. Each entry in that list holds at least one
 * face, and remove_font_file() relies on that.
 */
#include "host/text/font_catalogue.h"

#include "base/strings.h"
#include "host/handle_table.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace qor::host {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

struct AddedFace {
    FaceLocation location;
    std::string family;
    bool bold = false;
    bool italic = false;
};

/// One entry for each call of `add_font_file`, so that a file added twice must be removed twice.
auto& added_files()
{
    return lasting<std::vector<std::vector<AddedFace>>>();
}

const FcChar8* fc_text(const char* text)
{
    return reinterpret_cast<const FcChar8*>(text);
}

std::string text_property(const FcPattern* pattern, const char* name)
{
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, name, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

// A missing property reads as 0, which for the slant is FC_SLANT_ROMAN, thus upright.
int number_property(const FcPattern* pattern, const char* name)
{
    int value = 0;
    FcPatternGetInteger(pattern, name, 0, &value);
    return value;
}

std::optional<FaceLocation> locate_added_face(const FontRequest& request)
{
    // Scores 0 to 2. For a bold upright request, a regular upright face gets 1 and a bold upright
    // one 2.
    const auto likeness = [&](const AddedFace& face) {
        return (face.bold == request.bold ? 1 : 0) + (face.italic == request.italic ? 1 : 0);
    };
    const AddedFace* best = nullptr;
    // The family alone decides whether a face qualifies, so an added face of the wrong style still
    // goes before an installed one. On equal scores the face added first stays, because only a
    // higher score replaces it.
    for (const auto& file : added_files())
        for (const AddedFace& face : file)
            if (equals_ignoring_case(face.family, request.face) && (!best || likeness(face) > likeness(*best)))
                best = &face;
    return best ? std::optional(best->location) : std::nullopt;
}

/// The Liberation faces come first even where the named ones are installed: they have the same widths, and the game
/// then looks the same on every machine.
std::vector<std::string> preferred_families(const std::string& face)
{
    if (equals_ignoring_case(face, "Times New Roman"))
        return {"Liberation Serif", face, "serif"};
    if (equals_ignoring_case(face, "Arial") || equals_ignoring_case(face, "System") || face.empty())
        return {"Liberation Sans", "Arial", "sans-serif"};
    return {face, "Liberation Sans", "sans-serif"};
}

std::optional<FaceLocation> locate_installed_face(const FontRequest& request)
{
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    // Each call appends, so the order of the list is the order of preference.
    for (const std::string& family : preferred_families(request.face))
        FcPatternAddString(wanted.get(), FC_FAMILY, fc_text(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    // The match needs both substitutions done first: one applies the configured rules, the other
    // fills in what the pattern still leaves open.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    if (!match)
        return std::nullopt;
    return FaceLocation{text_property(match.get(), FC_FILE), number_property(match.get(), FC_INDEX)};
}

} // namespace

std::optional<FaceLocation> locate_face(const FontRequest& request)
{
    // Added files are looked up afresh each time, outside the remembered matches, so adding or
    // removing one takes effect at the next request.
    if (auto added = locate_added_face(request))
        return added;

    // Matching takes milliseconds, and zooming the map makes new fonts.
    static std::map<std::tuple<std::string, bool, bool>, std::optional<FaceLocation>> matches;
    // A failed match is remembered as well, as an empty entry, and is not tried again.
    const auto [entry, is_new] = matches.try_emplace({request.face, request.bold, request.italic});
    if (is_new)
        entry->second = locate_installed_face(request);
    return entry->second;
}

bool add_font_file(const std::string& path)
{
    const FontSet found(FcFontSetCreate(), FcFontSetDestroy);
    FcFileScan(found.get(), nullptr, nullptr, nullptr, fc_text(path.c_str()), FcTrue);
    std::vector<AddedFace> faces;
    for (int i = 0; i < found->nfont; ++i) {
        const FcPattern* face = found->fonts[i];
        // Fontconfig's finer scales shrink to two flags here: demibold and heavier count as bold,
        // and oblique counts as italic.
        faces.push_back({.location = {path, number_property(face, FC_INDEX)},
                         .family = text_property(face, FC_FAMILY),
                         .bold = number_property(face, FC_WEIGHT) >= FC_WEIGHT_DEMIBOLD,
                         .italic = number_property(face, FC_SLANT) != FC_SLANT_ROMAN});
    }
    if (faces.empty())
        return false;
    added_files().push_back(std::move(faces));
    return true;
}

bool remove_font_file(const std::string& path)
{
    auto& files = added_files();
    // The path must be spelt exactly as it was when added. Of a file added twice, only the earlier
    // entry goes.
    const auto file = std::find_if(files.begin(), files.end(),
                                   [&](const auto& faces) { return faces.front().location.path == path; });
    if (file == files.end())
        return false;
    files.erase(file);
    return true;
}

std::vector<std::string> font_families()
{
    std::vector<std::string> families;
    const auto note = [&](const std::string& family) {
        if (!family.empty() && std::find(families.begin(), families.end(), family) == families.end())
            families.push_back(family);
    };
    for (const auto& file : added_files())
        for (const AddedFace& face : file)
            note(face.family);
    // This set belongs to fontconfig and must not be freed here, unlike the one in
    // add_font_file().
    if (const FcFontSet* installed = FcConfigGetFonts(nullptr, FcSetSystem))
        for (int i = 0; i < installed->nfont; ++i)
            note(text_property(installed->fonts[i], FC_FAMILY));
    return families;
}

} // namespace qor::host
