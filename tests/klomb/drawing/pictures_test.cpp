/*
 * Checks the GIF, CvPc, IFF and PCX decoders and the two packers. Real encoders supply some of the
 * pictures, and hand-built bytes supply the small and damaged ones. A decoder asks the port to
 * resize, writes pixels shifted by the first index and passes the file's colours to the palette if
 * there is one. The decode functions return a PictureResult, while the resource loaders return
 * false and leave a report in qx_error_daemon.
 */
#include "base/random.h"
#include "drawing_test.h"
#include "klomb/packing.h"
#include "klomb/pictures/lzw.h"
#include "klomb/pictures/pictures.h"
#include "qx/pc/graf.h"

#include <fmt/core.h>

#include <cstdlib>

namespace qor::test {
namespace {

using Pictures = DrawingTest;
using testing::ElementsAre;
using testing::HasSubstr;

using Loader = bool (*)(GRPort&, int number, int first, int count, CTable*);

// Gives the member function the signature of Loader, so that GIF can share a table with the free
// QXLoad functions.
bool load_gif(GRPort& port, int number, int first, int count, CTable* palette)
{
    return port.LoadGIFResource(number, first, count, palette);
}

/// Noise, which fills the LZW table many times over, beside flat bands, which make long strings and runs.
std::string sample_ppm(Size size, int colors)
{
    std::string file = fmt::format("P6\n{} {}\n255\n", size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int color = y % 40 < 20 && x > 30 ? random_range(0, colors - 1) : y / 10 % colors;
            // The casts keep the low byte, so color 100 becomes 100, 188, 211. Red alone differs
            // for each index below 256, so the picture holds no more than the requested number of
            // colours, which a palette format needs.
            file += {static_cast<char>(color), static_cast<char>(color * 7), static_cast<char>(255 - color * 3)};
        }
    }
    return file;
}

// The reference is what another program reads back from the encoded file, not in.ppm, so a colour
// changed by the encoder does not count as a decoding error.
TEST_F(Pictures, FromOtherProgramsDecodeAsTheyReadThemBack)
{
    const struct {
        const char* tag;
        Loader load;
        Size size;
        int colors;
        const char* write;
        const char* read;
    } cases[] = {
        {"GIFS", load_gif, {640, 480}, 250, "convert in.ppm gif:out", "convert gif:out -depth 8 ppm:-"},
        {"GIFS", load_gif, {201, 99}, 2, "pamtogif in.ppm >out", "giftopnm out"},
        {"GIFS", load_gif, {333, 222}, 60, "pamtogif -noclear in.ppm >out", "giftopnm out"},
        {"GIFS", load_gif, {202, 99}, 200, "ffmpeg -i in.ppm -f gif out", "ffmpeg -i out -f rawvideo -pix_fmt rgb24 -"},
        {"PCXS", QXLoadPCXResource, {202, 99}, 250, "convert in.ppm -type palette pcx:out", "convert pcx:out ppm:-"},
        {"PCXS", QXLoadPCXResource, {202, 99}, 250, "ppmtopcx -8bit in.ppm >out", "pcxtoppm out"},
        {"PCXS",
         QXLoadPCXResource,
         {202, 99},
         250,
         "ffmpeg -i in.ppm -c:v pcx -pix_fmt pal8 -f image2 out",
         "ffmpeg -i out -f rawvideo -pix_fmt rgb24 -"},
        {"LBMS", QXLoadLBMResource, {201, 99}, 250, "ppmtoilbm -maxplanes 8 in.ppm >out", "ilbmtoppm out"},
        {"LBMS", QXLoadLBMResource, {202, 99}, 12, "ppmtoilbm -nocompress in.ppm >out", "ilbmtoppm out"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.write);
        folder.write("in.ppm", sample_ppm(sample.size, sample.colors));
        // Both commands must succeed before out is moved to the tag's folder as resource 1, where
        // the open library finds it. Input comes from /dev/null so that no tool waits for or eats
        // the terminal's input, and the messages of both go to log, which is shown on failure.
        const std::string script =
            fmt::format("cd '{}' && ({} && {} >back) </dev/null 2>log && mkdir -p {} && mv out {}/1", folder.path(),
                        sample.write, sample.read, sample.tag, sample.tag);
        ASSERT_EQ(std::system(script.c_str()), 0) << read_text_file(folder.path("log")).value_or("");

        GRPort port;
        CTable palette;
        ASSERT_TRUE(sample.load(port, 1, 0, 256, &palette));
        ASSERT_EQ(port.size(), sample.size);
        std::vector<Rgb> ours;
        // The colours are taken from the port's own table, not from palette, so this also checks
        // that loading brought the port's colours up to date.
        for (const std::uint8_t pixel : pixels_of(port))
            ours.push_back(port.graf()->colors[pixel]);
        // Some readers write a PPM with a header and ffmpeg writes bare triplets. Taking the last
        // 3 * width * height bytes suits both; for 201 by 99 that is 59697 bytes.
        const Bytes back = *read_file(folder.path("back"));
        EXPECT_TRUE(ours == colors_from_triplets(ByteSpan(back).last(3 * ours.size())));
    }
}

// The size is 3 by 2, low byte first. In the flags 0x81, the top bit announces global colours and
// the low bits, 1, give 2 << 1 = 4 of them, which follow as (1, 1, 1) to (4, 4, 4).
const Bytes gif_head = joined({ascii("GIF89a"), {3, 0, 2, 0, 0x81, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}});
// After the comma come left, top, width 3, height 2, flags without local colours or interlace, and
// the LZW code size 2, which makes 4 the clear code and 5 the end code.
const Bytes gif_image_head = {',', 0, 0, 0, 0, 3, 0, 2, 0, 0, 2};
/// The codes clear, 1, 6 (not yet in the table), 2, 3, 0 and no end.
const Bytes gif_data = {1, 0x8C, 2, 0x35, 0x00, 0, ';'};
// The codes unpack to 1, 1 1, 2, 3, 0, that is "111 230". Code 6 takes two bits from 0x8C and its
// third from the next sub-block, and codes widen to four bits after the 2. Zeros between the
// blocks must be passed over, and the commas inside the extension must not be taken for an image.
const Bytes small_gif = joined({gif_head, {0, '!', 0xF9, 2, ',', ',', 0, 0}, gif_image_head, gif_data});

TEST_F(Pictures, GifShiftsItsPixelsAndCutsItsColours)
{
    const std::string name = folder.write("a.gif", text_of(small_gif));
    CTable palette;
    GRPort port;
    palette.SetEntry(14, 9, 9, 9);
    // Pixel 1 becomes 11 and the four colours fill entries 10 to 13, so the 9, 9, 9 put at 14
    // beforehand must survive although 192 colours are allowed.
    ASSERT_TRUE(port.LoadGIFFile(name, 10, 192, &palette));
    EXPECT_THAT(pixels_of(port), ElementsAre(11, 11, 11, 12, 13, 10));
    EXPECT_THAT(palette.GetRGB(13, 2), ElementsAre(Rgb{4, 4, 4}, Rgb{9, 9, 9}));

    QXSetGrafOrientation(GrafOrientation::BottomUp);
    // The shifted index wraps in a byte: 2 + 254 = 256 is stored as 0.
    ASSERT_TRUE(port.LoadGIFFile(name, 254, 192, nullptr));
    EXPECT_THAT(pixels_of(port), ElementsAre(255, 255, 255, 0, 1, 254));
    EXPECT_FALSE(port.LoadGIFFile(folder.path("none.gif"), 10, 192, &palette));
    EXPECT_EQ(qx_error_daemon.LastSeverity(), Severity::None);
}

TEST_F(Pictures, AreCutToAPortThatKeepsAnotherSize)
{
    // Resize succeeds here but ignores the requested size, so a decoder must measure the port
    // afterwards. The third column is cut off, and the third row, which the picture lacks, stays
    // zero.
    struct NarrowPort : GRPort {
        bool Resize(const Rect&) override { return SetSize(2, 3); }
    } port;
    EXPECT_EQ(decode_gif(port, small_gif, {}), PictureResult::Loaded);
    EXPECT_EQ(digits_of(port), "11 23 00");
}

TEST_F(Pictures, GifIgnoresInterlaceAndLocalColours)
{
    // The flags 0xC0 announce two local colours and interlacing. The local colours are not used
    // but must still be skipped, or the code size would be read from the wrong byte.
    const Bytes interlaced_with_local_colours =
        joined({gif_head, {',', 0, 0, 0, 0, 2, 0, 3, 0, 0xC0}, {9, 9, 9, 8, 8, 8}, {2}, gif_data});
    CTable palette;
    GRPort port;
    EXPECT_EQ(decode_gif(port, interlaced_with_local_colours, {0, 256, &palette}), PictureResult::Loaded);
    EXPECT_EQ(digits_of(port), "11 12 30") << "not the interlaced order, rows 0, 2, 1";
    EXPECT_THAT(palette.GetRGB(0, 2), ElementsAre(Rgb{1, 1, 1}, Rgb{2, 2, 2}));
}

TEST_F(Pictures, CvPcHoldsWhatTheGifDid)
{
    // The target is written empty first, which makes its path exist. The CvPc header holds width
    // and height with the high byte first, the code size, and the number of colours less one; the
    // GIF's sub-blocks follow unchanged.
    ASSERT_EQ(QXConvertGIFToCvPc(folder.write("a.gif", text_of(small_gif)), folder.write("CvPc/3", "")), 0);
    EXPECT_EQ(read_file(folder.path("CvPc/3")),
              joined({{0, 3, 0, 2, 2, 3, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}, gif_data}));
    CTable palette;
    GRPort port;
    ASSERT_TRUE(port.LoadCvPcResource(3, 5, 236, &palette));
    EXPECT_EQ(digits_of(port), "666 785");
    EXPECT_EQ(palette.GetEntry(10), Rgb{});
    EXPECT_NE(QXConvertGIFToCvPc(folder.write("b.gif", text_of(gif_head)), folder.path("b")), 0);
    EXPECT_FALSE(is_file(folder.path("b")));
}

TEST_F(Pictures, LzwStopsAtDamage)
{
    // The picture is two pixels in a buffer of four, so the 9s reveal a write past its end and a
    // pixel that was never decoded.
    const auto decoded = [](const Bytes& data, int code_size) {
        Bytes bits(4, 9);
        QXPicDecompress(data, 0, code_size, 4, {2, 1}, bits);
        return bits;
    };
    EXPECT_THAT(decoded(gif_data, 2), ElementsAre(1, 1, 9, 9)) << "surplus pixels";
    EXPECT_THAT(decoded(gif_data, 12), ElementsAre(9, 9, 9, 9));
    EXPECT_THAT(decoded({200, 0x0C}, 2), ElementsAre(1, 9, 9, 9)) << "short data";
    // The bits of 0x74 read as clear and then 6, which has no preceding code to build on, so
    // nothing is written. In the next case 7 follows 1 while 6 is the next free code, so decoding
    // stops after one pixel.
    EXPECT_THAT(decoded({2, 0x74, 0}, 2), ElementsAre(9, 9, 9, 9)) << "no root after a clear";
    EXPECT_THAT(decoded({2, 0xCC, 1}, 2), ElementsAre(1, 9, 9, 9)) << "a code beyond the table";
}

Bytes iff(std::string_view form, int planes, int compression, const Bytes& rest)
{
    // The dots stand where the FORM length belongs, and the decoder accepts them, so that length
    // is not checked. BMHD's 20 bytes are 3 by 2, a zero position, three settings and nine zeros.
    return joined({ascii("FORM...."),
                   ascii(form),
                   ascii("BMHD"),
                   {0, 0, 0, 20, 0, 3, 0, 2, 0, 0, 0, 0},
                   {static_cast<std::uint8_t>(planes), 0, static_cast<std::uint8_t>(compression)},
                   Bytes(9),
                   rest});
}

Bytes pcx(int bits, int planes, const Bytes& rest)
{
    // The corners are inclusive: 0 to 2 and 0 to 1 make 3 by 2 pixels.
    Bytes header = {10, 5, 1, static_cast<std::uint8_t>(bits), 0, 0, 0, 0, 2, 0, 1, 0};
    header.resize(128);
    header[65] = static_cast<std::uint8_t>(planes);
    return joined({header, rest});
}

TEST_F(Pictures, EveryDecoderKeepsToThePortItGets)
{
    using Decoder = PictureResult (*)(GRPort&, ByteSpan, const PictureColors&);
    // Each of these is the picture "111 230".
    const struct {
        Decoder decode;
        Bytes data;
    } cases[] = {
        {decode_gif, small_gif},
        {decode_cvpc, joined({{0, 3, 0, 2, 2, 3, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}, gif_data})},
        {decode_iff, iff("PBM ", 8, 0, joined({ascii("BODY"), {0, 0, 0, 8, 1, 1, 1, 0, 2, 3, 0, 0}}))},
        {decode_pcx, pcx(8, 1, {1, 1, 1, 2, 3, 0})},
    };
    struct RefusingPort : GRPort {
        bool Resize(const Rect&) override { return false; }
    };
    struct NarrowPort : GRPort {
        bool Resize(const Rect&) override { return SetSize(2, 3); }
    };
    for (const auto& sample : cases) {
        GRPort whole;
        EXPECT_EQ(sample.decode(whole, sample.data, {}), PictureResult::Loaded);
        EXPECT_EQ(digits_of(whole), "111 230");

        // The port already has the right size, yet a refused Resize must end the decoding before a
        // pixel is touched.
        RefusingPort refusing;
        refusing.SetSize(3, 2);
        refusing.FillClip(9);
        EXPECT_EQ(sample.decode(refusing, sample.data, {}), PictureResult::NoBitmap);
        EXPECT_EQ(digits_of(refusing), "999 999");

        NarrowPort narrow;
        EXPECT_EQ(sample.decode(narrow, sample.data, {}), PictureResult::Loaded);
        EXPECT_EQ(digits_of(narrow), "11 23 00");
    }
}

TEST_F(Pictures, ChunkyIffAndPcxUseTheBytesPresent)
{
    CTable palette;
    GRPort port;
    // CMAP's three bytes are followed by a pad byte, because chunks start at even offsets. BODY
    // claims 0x909 bytes, far more than follow; the missing pixel stays 0 and is not shifted to 1.
    const Bytes colors = joined({ascii("CMAP"), {0, 0, 0, 3, 7, 8, 9, 0}, ascii("BODY"), {0, 0, 9, 9}});
    decode_iff(port, iff("PBM ", 8, 0, joined({colors, {1, 2, 3, 0, 4, 5}})), {1, 200, &palette});
    EXPECT_EQ(digits_of(port), "234 560");
    EXPECT_THAT(palette.GetRGB(1, 2), ElementsAre(Rgb{7, 8, 9}, Rgb{0, 128, 0}));
    // 0x80 does nothing, and 0xF0 repeats 6 seventeen times but is cut at the end of the row, here
    // four wide. Then 1 copies two bytes and 0xFF repeats 3 twice.
    decode_iff(port, iff("PBM ", 4, 1, joined({colors, {0x80, 0xF0, 6, 1, 1, 2, 0xFF, 3}})), {});
    EXPECT_EQ(digits_of(port), "6666 1233");

    const int stamp = palette.stamp();
    // A run of length zero does not vanish: 7, shifted to 8, fills the five pixels left.
    decode_pcx(port, pcx(8, 3, {1, 0xC0, 7, 0}), {1, 200, &palette});
    EXPECT_EQ(digits_of(port), "288 888");
    // The run of four crosses the row end, and the last run has no value, so two pixels stay 0.
    // Neither file carries colours, so the palette is not committed.
    decode_pcx(port, pcx(4, 1, {0xC4, 7, 0xC2}), {1, 200, &palette});
    EXPECT_EQ(digits_of(port), "888 800");
    EXPECT_EQ(palette.stamp(), stamp);
}

TEST_F(Pictures, ThatAreMissingOrMalformedAreReported)
{
    const struct {
        const char* tag;
        Loader load;
        Bytes data;
        const char* line;
    } cases[] = {
        {"GIFS", load_gif, ascii("PNG89a......."), "635"},
        {"GIFS", load_gif, ascii("GIF89a......."), "644"},
        {"GIFS", load_gif, joined({gif_head, {'!', 1, 200}}), "671"},
        {"GIFS", load_gif, joined({gif_head, {',', 0, 0}}), "671"},
        {"CvPc", QXLoadCvPcResource, {0, 1, 0, 1, 2, 255, 0}, "735"},
        {"LBMS", QXLoadLBMResource, ascii("RIFF"), "164"},
        {"LBMS", QXLoadLBMResource, iff("8SVX", 8, 0, {}), "177"},
        {"LBMS", QXLoadLBMResource, iff("ILBM", 24, 0, {}), "202"},
        {"LBMS", QXLoadLBMResource, iff("PBM ", 8, 0, {}), "220"},
        {"LBMS", QXLoadLBMResource, ascii("FORM....PBM BODY...."), "220"},
        {"PCXS", QXLoadPCXResource, {10, 5, 1, 8}, "417"},
        {"PCXS", QXLoadPCXResource, pcx(4, 2, {}), "426"},
    };
    GRPort port;
    for (const auto& sample : cases) {
        add_resource(std::string(sample.tag) + "/1", sample.data);
        EXPECT_FALSE(sample.load(port, 1, 10, 192, nullptr));
        // The report on resource 1 must be read before resource 2 is tried, since that load raises
        // a report of its own. Number 2 is never added, which tells a missing picture from a
        // malformed one.
        EXPECT_THAT(qx_error_daemon.ReportText(), HasSubstr(ERR_BADPICFORMAT));
        EXPECT_THAT(qx_error_daemon.ReportText(), HasSubstr(fmt::format("Line: \t{}\n", sample.line)));
        EXPECT_FALSE(sample.load(port, 2, 10, 192, nullptr));
        EXPECT_EQ(qx_error_daemon.LastSeverity(), Severity::ResourceNotFound);
    }
    EXPECT_EQ(decode_gif(port, joined({gif_head, {',', 0, 0, 0, 0, 0, 0, 2, 0, 0, 2}, gif_data}), {}),
              PictureResult::NoBitmap);
}

TEST(Packing, RunLengthCoding)
{
    // 3, 0x41 is a run of three and 0, 0 adds nothing. 0x85 announces five literal bytes, but only
    // the two present are copied.
    Bytes block = {3, 0x41, 0, 0, 0x85, 0x42, 0x43};
    EXPECT_EQ(RLLDecode(block), 5);
    EXPECT_EQ(block, ascii("AAABC"));
    EXPECT_EQ(QXRLLEncode(block), -1);
    EXPECT_EQ(block, ascii("AAABC"));
    // The pair of ones stays among the three literals behind 0x83. A run holds at most 127, so 300
    // sevens become 127 + 127 + 46.
    block = joined({{1, 1, 2}, Bytes(300, 7)});
    EXPECT_EQ(QXRLLEncode(block), 10);
    EXPECT_THAT(block, ElementsAre(0x83, 1, 1, 2, 127, 7, 127, 7, 46, 7));
}

TEST(Packing, CompressionRoundTripsAndRefusesDamage)
{
    const Bytes plain = ascii(sample_ppm({200, 200}, 250));
    Bytes block = plain;
    EXPECT_LT(QXCompressHandle(block), std::ssize(plain));
    EXPECT_EQ(QXExpandHandle(block), std::ssize(plain));
    EXPECT_TRUE(block == plain);
    // Damaged data yields 0 and leaves the block at its old length.
    block = {0x81, 1, 9, 2, 0};
    EXPECT_EQ(QXExpandHandle(block), 0);
    EXPECT_EQ(block.size(), 5U);
}

} // namespace
} // namespace qor::test
