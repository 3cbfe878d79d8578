/*
 * Writes a 640 x 480 sheet as a BMP file, edits single bytes of it and reads it back, to pin down
 * the file layout and each error message. The constructor makes one valid file and keeps its bytes
 * in memory; each test changes that copy, and read() puts it on disk and loads it. Message boxes
 * are caught and logged, so a failed read can be told by its text.
 */
#include "base/files.h"
#include "host/dialogs/message_box.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/port.h"
#include "shell/art/bmp_file.h"
#include "support/files/temp_folder.h"
#include "support/library/library_test.h"

namespace qor {
namespace {

// 14 bytes of file header, 40 of info header and 256 palette entries of 4 bytes: 14 + 40 + 1024.
constexpr std::size_t pixels_at = 1078;

class BmpFile : public LibraryTest {
protected:
    BmpFile()
    {
        host::intercept_message_boxes([this](const host::MessageBoxSpec& box) {
            log.push_back(box.text);
            return host::BoxAnswer::Ok;
        });
        GRPort sheet(640, 480);
        // Opposite corners show the row order: the bottom left pixel must come first in the file
        // and the top right one last.
        sheet.SetPixel(0, 479, 7);
        sheet.SetPixel(639, 0, 200);
        CTable colours;
        colours.SetEntry(11, 1, 2, 3);
        // Colour 11 is file entry 1 and colour 30 is entry 20, because the file counts from the
        // first colour, 10. The distance lets a test cut the palette between them.
        colours.SetEntry(30, 4, 5, 6);
        EXPECT_TRUE(write_bmp_file(sheet, path, 10, 192, &colours));
        file = *read_file(path);
    }

    // False if either the writing or the reading fails. The loaded picture and colours end up in
    // port and palette.
    bool read() { return replace_file(path, file) && read_bmp_file(port, path, 10, 192, &palette); }

    test::TempFolder folder;
    // Built from folder, so it has to be declared after it.
    std::string path = folder.path("SHEET.BMP");
    Bytes file;
    GRPort port;
    CTable palette;
};

TEST_F(BmpFile, IsWrittenBottomUpAndReadBack)
{
    ASSERT_EQ(file.size(), pixels_at + 640 * 480);
    // Pixels are stored less the first colour and wrap in a byte: 7 - 10 is 253, and 200 - 10 is
    // 190 at the other end.
    EXPECT_EQ(file[pixels_at], 253);
    EXPECT_EQ(file.back(), 190);
    // File entry 1 at 54 + 4, holding colour 11 in the order blue, green, red and a zero.
    EXPECT_EQ(Bytes(&file[58], &file[62]), (Bytes{3, 2, 1, 0}));
    // The last entry lies beyond the 192 colours written and carries a fixed filler colour.
    EXPECT_EQ(Bytes(&file[pixels_at - 4], &file[pixels_at]), (Bytes{135, 84, 135, 0}));

    // Entry 1 is still within the 16, but entry 20 is not, so colour 30 keeps its default. The
    // pixels must still be found behind the full palette.
    file[46] = 16; // colours used
    ASSERT_TRUE(read());
    EXPECT_EQ(port.GetPixel(0, 479), 7);
    EXPECT_EQ(port.GetPixel(639, 0), 200);
    EXPECT_EQ(palette.GetEntry(11), (Rgb{1, 2, 3}));
    EXPECT_EQ(palette.GetEntry(30), Rgb{});
}

TEST_F(BmpFile, ALongerInfoHeaderIsSkipped)
{
    constexpr std::uint8_t longer_header = 108;
    file[14] = longer_header;
    // The 68 extra bytes push the palette to 122 and the pixels to 1146, while the rest of the
    // header stays as written. The reader must therefore skip by the header's stated size, or it
    // would take the 0xEE bytes for colours.
    file.insert(file.begin() + 54, longer_header - 40, 0xEE);
    ASSERT_TRUE(read());
    EXPECT_EQ(port.GetPixel(0, 479), 7);
    EXPECT_EQ(port.GetPixel(639, 0), 200);
    EXPECT_EQ(palette.GetEntry(11), (Rgb{1, 2, 3}));
}

TEST_F(BmpFile, RunLengthDataStaysInsideThePicture)
{
    // Compression 1 is run-length coding with 8 bits per pixel, and the plain pixels are cut off
    // to make room for it.
    file[30] = 1;
    file.resize(pixels_at);
    // Two pixels of 5, three literal ones with a padding byte, and end of line. A jump of 255
    // right and 1 up leads to (255, 477), where three runs of 255 go far past the right edge. Two
    // jumps of 255 rows then leave the picture at the top before a last run. There is no end
    // marker, and the read must still succeed.
    file.insert(file.end(),
                {2, 5, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 255, 1, 255, 9, 255, 9, 255, 9, 0, 2, 0, 255, 0, 2, 0, 255, 9, 9});
    ASSERT_TRUE(read());
    // The first colour is added back, so 5 becomes 15 and 1 becomes 11. Pixels that no code
    // touched stay 0, not 10.
    EXPECT_EQ(Bytes(port.row(479).begin(), port.row(479).begin() + 6), (Bytes{15, 15, 11, 12, 13, 0}));
    EXPECT_EQ(port.GetPixel(254, 477), 0);
    EXPECT_EQ(port.GetPixel(639, 477), 19);
    // The overlong runs are cut at the edge and do not continue at the start of a neighbouring
    // row.
    EXPECT_EQ(port.GetPixel(0, 476) + port.GetPixel(0, 478), 0);
}

TEST_F(BmpFile, FaultsAreNamed)
{
    struct Case {
        std::size_t length, offset;
        std::uint8_t value;
        std::string message;
    };
    const Bytes sound = file;
    // Each case shortens the file to a length and then sets one byte. Writing 'B' at 0 changes
    // nothing, so those cases test the length alone: 10 ends inside the file header, 500 inside
    // the palette, and one byte less than the full size inside the pixels.
    for (const Case& each : std::vector<Case>{
             {10, 0, 'B', "Error reading file header"},
             {sound.size(), 0, 'X', "Invalid bitmap file"},
             {sound.size(), 14, 12, "Error reading info header"},
             {sound.size(), 17, 255, "Error reading info header"},
             {500, 0, 'B', "Error reading file palette"},
             {sound.size(), 28, 24, "Image not 640 x 480 x 256 color"},
             {sound.size(), 30, 2, "Incompatable compression mode (BI_RLE4)"},
             {sound.size(), 30, 3, "Error reading bitmap image"},
             {sound.size() - 1, 0, 'B', "Error reading bitmap image"},
         }) {
        file = sound;
        file.resize(each.length);
        file[each.offset] = each.value;
        EXPECT_FALSE(read());
        EXPECT_EQ(events(), Log{each.message});
    }
    // A missing file, a picture of the wrong size and a folder that does not exist fail without a
    // box, so the caller has to act on the result.
    EXPECT_FALSE(read_bmp_file(port, folder.path("NONE.BMP"), 10, 192, nullptr));
    EXPECT_FALSE(write_bmp_file(GRPort(320, 200), path, 10, 192, nullptr));
    EXPECT_FALSE(write_bmp_file(port, folder.path("no/such.bmp"), 10, 192, nullptr));
    EXPECT_EQ(events(), Log{});
}

} // namespace
} // namespace qor
