/*
 * Installs font files with the host and makes fonts from them in two ways. A TrueTypeFont keeps
 * the installed path in a memory block and remakes its font record from a stored request whenever
 * face, size or style changes. The handle functions keep a table of FontFile records instead, each
 * with the host fonts collected for its file, and lend those out by index. Either way the path
 * kept at installation is the one used to remove the file.
 */
#include "klomb/truetype.h"

#include "base/paths.h"
#include "base/strings.h"
#include "host/handle_table.h"
#include "qx/pc/error_daemon.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qor {
namespace {

constexpr std::size_t longest_file_name = 255;
constexpr std::size_t face_prefix_length = 3;
constexpr std::size_t most_faces = 64;

struct FontFile {
    std::string path;
    std::string face_prefix;
    std::vector<host::FontRef> fonts;
};

auto& font_files()
{
    return host::lasting<host::HandleTable<FontFileHandle, FontFile>>();
}

} // namespace

QXHandle QXAddFontResource(std::string_view file_name)
{
    const std::string path = native_path(file_name);
    if (!host::add_font_file(path))
        return 0;
    // One byte more than the path, as QXRemoveFontResource reads the block as a zero-terminated
    // string.
    const QXHandle copy = QXNewHandle(static_cast<std::uint32_t>(path.size() + 1));
    // Without a block the caller would have nothing to remove the file by, so the installation is
    // undone here.
    if (copy == 0)
        host::remove_font_file(path);
    else
        std::copy(path.begin(), path.end(), QXHandleBytes(copy).begin());
    return copy;
}

void QXRemoveFontResource(QXHandle file_name)
{
    if (const auto* path = static_cast<const char*>(QXLockHandle(file_name))) {
        host::remove_font_file(path);
        QXDisposeHandle(file_name);
    }
}

TrueTypeFont::TrueTypeFont(std::string_view file_name) : installed_file(QXAddFontResource(file_name))
{
    if (installed_file == 0)
        qx_error_daemon.Fatal(Severity::EmptyHandle, "hFilename", R"(..\SOURCE\KLOMB\TRUETYPE)", 34);
}

TrueTypeFont::~TrueTypeFont()
{
    // The font is given up first, while the file it came from is still installed.
    Dispose();
    QXRemoveFontResource(installed_file);
}

bool TrueTypeFont::SetFace(std::string_view face, int style, int size)
{
    request = QXFontRequest(face, size, style);
    return Remake();
}

bool TrueTypeFont::SetSize(int size)
{
    request.height = size;
    return Remake();
}

bool TrueTypeFont::SetStyle(int style)
{
    request = QXFontRequest(request.face, request.height, style);
    return Remake();
}

// Replaces the font record with one made from `request`. The old record is deleted first, so a
// failure leaves no font; the request survives, and a later setter can try again.
bool TrueTypeFont::Remake()
{
    QXDeleteFontRec(handle);
    handle = QXCreateFontRec(request);
    height = request.height;
    return handle != 0;
}

FontFileHandle QXAddFontFile(std::string_view file_name)
{
    const std::string path = native_path(file_name);
    // The length is tested first, so a name that is too long installs nothing.
    if (file_name.size() > longest_file_name || !host::add_font_file(path))
        return 0;
    // The prefix is cut from the name as passed, not from the native path: "abcdef.ttf" gives
    // "abc".
    const FontFileHandle file = font_files().add({path, std::string(file_name.substr(0, face_prefix_length)), {}});
    if (file == 0)
        host::remove_font_file(path);
    // With no record behind the handle this does nothing, so a failed `add` still answers 0.
    QXCollectFontFaces(file);
    return file;
}

int QXCollectFontFaces(FontFileHandle file)
{
    FontFile* record = font_files().find(file);
    if (!record)
        return 0;
    record->fonts.clear();
    // The whole family name must equal the prefix apart from case: "abc" accepts "ABC" but not
    // "Abcd". Fonts that cannot be made are skipped, so the indices have no gaps.
    for (const std::string& family : host::font_families())
        if (record->fonts.size() < most_faces && equals_ignoring_case(family, record->face_prefix))
            if (host::FontRef font = host::Font::create({.face = family}))
                record->fonts.push_back(std::move(font));
    return static_cast<int>(record->fonts.size());
}

FontHandle QXFontFromFile(FontFileHandle file, int index)
{
    const FontFile* record = font_files().find(file);
    if (!record || index < 0 || index >= std::ssize(record->fonts))
        return 0;
    return QXBorrowFont(record->fonts[index]);
}

void QXRemoveFontFile(FontFileHandle file)
{
    // The path lives in the record, so the file is uninstalled before the record goes.
    if (const FontFile* record = font_files().find(file))
        host::remove_font_file(record->path);
    font_files().remove(file);
}

} // namespace qor
