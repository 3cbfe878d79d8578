/*
 * Checks wipes and dissolves, flic decoding and playback, and pictures and menus, mostly by
 * reading pixels back as strings of digits. The fixture opens the library, then a small window
 * that the effects draw in. Effects block until they are done, so a host service records the
 * window at each of their frames, and the strings are compared with the expected series. Flic
 * tests build their animations in memory from chunk, frame and fli, which nest in that order.
 */
#include "base/random.h"
#include "drawing_test.h"
#include "host/windows/paint.h"
#include "klomb/animation/flic.h"
#include "klomb/pictures/stored_rect.h"
#include "klomb/windows/magic_win.h"
#include "qx/pc/graf.h"
#include "qx/pc/library.h"
#include "qx/pc/menus.h"
#include "qx/pc/pump.h"
#include "qx/pc/transitions.h"

#include <numeric>

namespace qor::test {
namespace {

using testing::ElementsAre;

/// A picture window whose first few pixels can be read off the screen.
class Animation : public DrawingTest {
protected:
    Animation()
    {
        host::headless::set_idle_hook({});
        EXPECT_TRUE(QXInitLibrary());
        window.Create("", WindowFlag::Caption, {10, 10}, {200, 100}, palette);
        QXShowWindow(window);
        QXPumpAll();
    }

    // Runs before the members are destroyed, so window and palette are torn down with the library
    // already closed.
    ~Animation() override { QXCloseLibrary(); }

    std::string shown(Size size)
    {
        const Point corner = QXClientToScreen(window, {});
        const host::ConstPixelView screen = host::screen_pixels();
        return digits_of({screen.row(corner.y) + corner.x, size.width, size.height, screen.stride});
    }

    /// What the window shows at each frame of an effect.
    std::vector<std::string> frames_of(Size size, const std::function<void()>& effect)
    {
        std::vector<std::string> frames;
        // The service refers to the local frames, so it has to be removed before this function
        // returns.
        const auto camera = host::add_service([&] { frames.push_back(shown(size)); });
        effect();
        host::remove_service(camera);
        return frames;
    }

    void pump_for(int passes)
    {
        for (int pass = 0; pass < passes; ++pass)
            QXPumpOnce();
    }

    CTable palette;
    MagicWin window;
};

TEST_F(Animation, SlidesCoversAndSplits)
{
    // Both directions share one series, because the spaces between rows are erased from the
    // vertical frames. Read 0123456789 as the old picture followed by the new: sliding left by 2
    // shows 01234, 23456, 45678. A cover leaves the old pixels where they are, so from the right
    // 01234 becomes 01256. A split pushes the old halves apart around the new centre. The finished
    // new picture is not among the recorded frames.
    const struct {
        MagicWin::Effect across;
        MagicWin::Effect down;
        int step;
        std::vector<std::string> frames;
    } cases[] = {
        {QXSlideLeft, QXSlideUp, 2, {"01234", "23456", "45678"}},
        {QXSlideRight, QXSlideDown, 2, {"01234", "89012", "67890"}},
        {QXCoverFromRight, QXCoverFromBottom, 2, {"01234", "01256", "05678"}},
        {QXCoverFromLeft, QXCoverFromTop, 3, {"01234", "78934"}},
        {QXSplitHorizontal, QXSplitVertical, 0, {"01723", "16782"}},
    };
    for (const auto& sample : cases) {
        for (const bool down : {false, true}) {
            const GRPort before = port_of(down ? "0 1 2 3 4" : "01234");
            const GRPort after = port_of(down ? "5 6 7 8 9" : "56789");
            QXBlitGrafToWindow(before.graf(), window, before.bounds());
            auto frames = frames_of(before.size(), [&] {
                (down ? sample.down : sample.across)(before.graf(), after.graf(), window, before.bounds(), sample.step);
            });
            for (std::string& frame : frames)
                std::erase(frame, ' ');
            EXPECT_EQ(frames, sample.frames);
        }
    }
}

TEST_F(Animation, ZoomsFromTheCentre)
{
    const GRPort after = port_of("1111 1111 1111 1111");
    EXPECT_THAT(frames_of({4, 4}, [&] { QXZoomIn(after.graf(), after.graf(), window, after.bounds(), 9); }),
                ElementsAre("0000 0000 0010 0000", "0000 0111 0111 0111"));
    EXPECT_EQ(shown({4, 4}), digits_of(after));
}

TEST_F(Animation, DissolvesReachEveryPixel)
{
    const GRPort picture = port_of("123456 780123 456789 123456 789123");
    // Colour 5 is the background that must show through where the picture has 0, the colour key of
    // the next call: 780123 comes out as 785123.
    window.FillClip(5);
    EXPECT_EQ(frames_of({}, [&] { QXDissolve(picture, window, picture.bounds(), {}, 0, 2); }).size(), 3U);
    EXPECT_EQ(shown({6, 5}), "123456 785123 456789 123456 789123");
    // Source column -5 goes to column -4, so the picture lands one pixel to the right and column 0
    // keeps its old 1 and 7. Without a key the 0 is copied too.
    QXDissolve(picture, window, {-5, -5, 300, 300}, {-4, -5}, no_color_key, 0);
    EXPECT_EQ(shown({7, 2}), "1123456 7780123");

    GRPort target(6, 5);
    QXDissolveGrafs(target.graf(), picture.graf(), window, picture.bounds(), QXGrafStride(picture.graf()));
    EXPECT_EQ(shown({6, 5}), digits_of(picture));
}

/// The draws of a dissolve's order, made again from the same seed: an index below `count` from each draw, and
/// `count` swaps of two such indices.
int index_below(int count)
{
    // Scales a draw from 0 to rand_max down to 0 to count - 1; with a count of 4, a draw halfway
    // up the range gives 2.
    return rand() * count / (rand_max + 1);
}

std::vector<int> shuffled(int count)
{
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < count; ++i) {
        // Drawn in separate statements, because the order of evaluation inside one call is not
        // fixed. Equal indices still use up two draws.
        const int a = index_below(count);
        const int b = index_below(count);
        std::swap(order[a], order[b]);
    }
    return order;
}

TEST_F(Animation, DissolvesTakeTheirOrderFromTheSharedGenerator)
{
    const GRPort picture = port_of("1234 5678 9123");
    const std::string all = digits_of(picture);
    constexpr unsigned seed = 77;

    srand(seed);
    std::vector<int> phases(4);
    for (int& phase : phases)
        phase = index_below(3);
    const std::vector<int> rows = shuffled(3);
    std::string expected = "0000 0000 0000";
    for (int column = 0; column < 4; ++column) {
        // The first frame shows one pixel in each column: the first shuffled row, moved down by
        // the column's phase and wrapped. A row takes 5 characters with its space, so with row 2,
        // phase 2 and column 3 the place is (2 + 2) % 3 * 5 + 3 = 8, which holds the digit 8.
        const std::size_t at = (rows[0] + phases[column]) % 3 * 5 + column;
        expected[at] = all[at];
    }
    // The draw that would follow the dissolve's own. Meeting it again afterwards shows that the
    // effect used exactly as many draws as were made here.
    const int next = rand();

    window.FillClip(0);
    srand(seed);
    const auto frames = frames_of({4, 3}, [&] { QXDissolve(picture, window, picture.bounds(), {}, no_color_key, 1); });
    ASSERT_EQ(frames.size(), 3U);
    EXPECT_EQ(frames[0], expected);
    EXPECT_EQ(rand(), next) << "each column's phase, then the swaps of the rows, and nothing more";

    srand(seed);
    // This dissolve shuffles columns first and then rows, with no phases. Its first frame steps
    // through both orders together, which gives one pixel in each of the three rows.
    const std::vector<int> graf_columns = shuffled(4);
    const std::vector<int> graf_rows = shuffled(3);
    expected = "0000 0000 0000";
    for (int j = 0; j < 3; ++j) {
        const std::size_t at = graf_rows[j] * 5 + graf_columns[j];
        expected[at] = all[at];
    }
    GRPort shown_graf(4, 3);
    srand(seed);
    const auto graf_frames = frames_of({4, 3}, [&] {
        QXDissolveGrafs(shown_graf.graf(), picture.graf(), window, picture.bounds(), QXGrafStride(picture.graf()));
    });
    ASSERT_EQ(graf_frames.size(), 4U);
    EXPECT_EQ(graf_frames[0], expected);
}

TEST_F(Animation, CapturesTheScreenAndMasksBitmaps)
{
    const GRPort picture = port_of("162");
    GRPort target = port_of("777");
    {
        host::Painter painter(target.graf()->view());
        QXDrawMaskedBitmap(painter, picture.graf()->view(), target.bounds(), {});
    }
    EXPECT_EQ(digits_of(target), "172");

    QXBlitGrafToWindow(picture.graf(), window, picture.bounds());
    target.graf()->colors[9] = {120, 0, 0};
    QXCaptureScreen(target.graf(), Rect::from_size(QXClientToScreen(window, {}), {1, 9}));
    EXPECT_EQ(digits_of(target), "972");
}

TEST_F(Animation, PictureWindowRemapsAndRevealsAPicture)
{
    CTable own;
    own.SetEntry(1, 0, 0, 120);
    // The picture goes in one column to the right. Its 1 is a dark blue in own, which comes out as
    // the window's 4, while 2 stays 2: 1212 shows as 4242.
    window.CopyToPicture(port_of("1212 2121"), {0, 0, 4, 2}, {1, 0, 5, 2});
    window.SetPictureColors(0, 10, own);
    window.RevealRandom();
    EXPECT_EQ(shown({6, 2}), "042420 024240");
    window.ClearPicture(3);
    window.FadeThrough(10, 245, 4);
    window.Paint();
    EXPECT_EQ(shown({2, 1}), "33");
}

Bytes chunk(FlicChunkType type, const Bytes& data)
{
    ByteWriter writer;
    // The size field counts the chunk's own header: 4 bytes of size and 2 of type, so 7 bytes of
    // data give 13.
    writer(static_cast<std::uint32_t>(data.size() + 6), type);
    return joined({writer.bytes(), data});
}

Bytes frame(std::initializer_list<Bytes> chunks)
{
    const Bytes body = joined(chunks);
    ByteWriter writer;
    writer(static_cast<std::uint32_t>(body.size() + 16), FlicFrame::picture_magic,
           static_cast<std::uint16_t>(chunks.size()), std::uint64_t{0});
    return joined({writer.bytes(), body});
}

/// An FLI of speed 5.
Bytes fli(std::uint8_t width, std::uint8_t height, std::initializer_list<Bytes> frames)
{
    Bytes header = {0, 0, 0, 0, 0x11, 0xAF, static_cast<std::uint8_t>(frames.size()), 0, width, 0, height,
                    0, 8, 0, 0, 0,    5};
    header.resize(128);
    return joined({header, joined(frames)});
}

// The first frame sets a colour and draws the whole picture; the other two change parts of it, so
// they make sense only when decoded in order. With first colour 0 the top row goes from 11123 to
// 17100. The chunk of type 99 is one the decoder has to skip.
const Bytes three_frames =
    fli(5, 2,
        {frame({chunk(FlicChunkType::Color64, {1, 0, 1, 1, 1, 2, 63}),
                chunk(FlicChunkType::ByteRun, {9, 3, 1, 0xFE, 2, 3, 9, 5, 4})}),
         frame({chunk(FlicChunkType::DeltaFlc, {1, 0, 0xFF, 0xFF, 8, 0x80, 1, 0, 0, 0xFE, 5, 6})}),
         frame({chunk(FlicChunkType{99}, {1}), chunk(FlicChunkType::DeltaFli, {0, 0, 1, 0, 2, 1, 1, 7, 1, 0xFE, 0})})});

TEST_F(Animation, FlicDecodesAndSeeks)
{
    add_resource("FLIC/4", three_frames);
    Flic flic;
    EXPECT_FALSE(QXOpenFlicResource(flic, 5));
    ASSERT_TRUE(flic.OpenResourceColours(4, 1, 2));
    // An FLI counts its speed in seventieths of a second: 5 * 1000 / 70 is 71.
    EXPECT_EQ(flic.frame_ms(), 71);
    EXPECT_EQ(digits_of(flic), "22234 55555");
    // A frame past the end means the last one. Going back to frame 1 later has to decode from the
    // start again, since the changes cannot be undone.
    flic.SeekFrame(999, &palette);
    EXPECT_EQ(digits_of(flic), "28211 67679");
    EXPECT_EQ(palette.GetEntry(2), (Rgb{4, 8, 252}));
    flic.SeekFrame(1, nullptr);
    EXPECT_EQ(digits_of(flic), "22234 67679");
}

TEST_F(Animation, FlicStopsAFrameAtItsFirstFault)
{
    const Bytes faults[] = {
        chunk(FlicChunkType::Color256, joined({{1, 0, 1, 0}, Bytes(768)})),
        chunk(FlicChunkType::ByteRun, {1, 3, 1}),
        chunk(FlicChunkType::DeltaFli, {1, 0, 1, 0, 0}),
        chunk(FlicChunkType::DeltaFlc, {1, 0, 0xF0, 0xFF, 0, 0}),
        chunk(FlicChunkType::DeltaFlc, {1, 0, 1, 0, 1, 1, 9, 9}),
        chunk(FlicChunkType::Copy, {1}),
        {0xFF, 0xFF, 0, 0, 13, 0},
    };
    for (const Bytes& fault : faults) {
        Flic flic;
        // A good copy comes before the fault and a clearing chunk after it. The pixels 1 and 2
        // surviving as 11 and 12 show that decoding stopped at the fault and kept what was done.
        flic.open(fli(2, 1, {frame({chunk(FlicChunkType::Copy, {1, 2}), fault, chunk(FlicChunkType::Black, {})})}), "");
        EXPECT_THAT(pixels_of(flic), ElementsAre(11, 12));
    }
}

TEST_F(Animation, FlicPlaysLoopsAndStopsWhenDestroyed)
{
    auto flic = std::make_unique<Flic>();
    flic->first_colour = 0;
    flic->open(three_frames, "");
    std::vector<std::string> ends;
    flic->on_finish = flic->on_start = [&] { ends.push_back(shown({5, 1})); };
    flic->PlayInWindow(window);
    window.Paint();
    EXPECT_EQ(shown({5, 1}), "11123");
    pump_for(1000);
    EXPECT_THAT(ends, ElementsAre("17100"));
    EXPECT_EQ(window.flic(), nullptr);

    flic->LoopInWindow(window);
    pump_for(1000);
    EXPECT_GT(ends.size(), 3U);
    EXPECT_THAT(ends, testing::Each("17100"));
    flic.reset();
    EXPECT_EQ(window.flic(), nullptr);
    pump_for(200);
}

TEST_F(Animation, FlicRectanglesAreGatheredAndStored)
{
    const std::string name = folder.write(
        "a.fli", text_of(fli(30, 12,
                             {frame({chunk(FlicChunkType::Black, {})}),
                              frame({chunk(FlicChunkType::DeltaFli, {0, 0, 1, 0, 3, 0, 1, 1, 8, 1, 1, 9, 1, 1}),
                                     chunk(FlicChunkType::DeltaFli, {9, 0, 2, 0, 1, 0, 1, 1, 1, 19, 1, 1})})})));
    // Nearby changes share one rectangle. The nine untouched columns between 10 and 19 are enough
    // to keep the second apart from the first.
    const auto expected = ElementsAre(FrameRect{0, {0, 0, 30, 12}}, FrameRect{1, {0, 0, 10, 10}},
                                      FrameRect{1, {19, 0, 20, 1}}, FrameRect{1, {19, 10, 20, 11}});
    Flic flic;
    ASSERT_TRUE(QXOpenFlicFile(flic, name));
    flic.ComputeRects();
    EXPECT_THAT(flic.rects(), expected);
    ASSERT_TRUE(QXOpenFlicFile(flic, name) && flic.LoadRects());
    EXPECT_THAT(flic.rects(), expected);

    const std::string list = *read_text_file(folder.path("a.frr"));
    ByteWriter longer; // than a list can hold, and whole
    longer(static_cast<std::uint16_t>(Flic::max_rects + 1));
    const std::string longer_than_a_list_holds = list.substr(0, 4) + std::string(text_of(longer.bytes())) +
                                                 std::string((Flic::max_rects + 1) * (2 + sizeof(StoredRect)), '\0');
    // Three lists to refuse: one with its first byte changed, one a byte short, and one whose
    // count is over max_rects though its data is complete.
    for (const std::string& outdated :
         {"x" + list.substr(1), list.substr(0, list.size() - 1), longer_than_a_list_holds}) {
        folder.write("a.frr", outdated);
        EXPECT_FALSE(flic.LoadRects());
    }
}

TEST_F(Animation, FlicRectanglesStopWhenTheListIsFull)
{
    // Each frame clears the picture, which makes one rectangle.
    constexpr int frames = Flic::max_rects + 1;
    Bytes animation = fli(1, 1, {});
    animation[6] = static_cast<std::uint8_t>(frames);
    animation[7] = static_cast<std::uint8_t>(frames >> 8);
    const Bytes black = frame({chunk(FlicChunkType::Black, {})});
    for (int number = 0; number < frames; ++number)
        animation.insert(animation.end(), black.begin(), black.end());

    Flic flic;
    ASSERT_TRUE(flic.open(animation, folder.path("full.fli")));
    flic.ComputeRects();
    ASSERT_EQ(flic.rects().size(), Flic::max_rects);
    // With one rectangle for each frame, the list fills at frame max_rects - 1, and the last frame
    // gets none.
    EXPECT_EQ(flic.rects().back(), (FrameRect{frames - 2, {0, 0, 1, 1}}));
    EXPECT_TRUE(flic.LoadRects());
    EXPECT_EQ(flic.rects().size(), Flic::max_rects);
}

TEST_F(Animation, FlcResourceKeepsItsSpeedAndOffsetAndTakesItsStoredRectangles)
{
    // Four stray bytes stand before the first frame, so it is found only by following the offset
    // of 132, which is 128 + 4.
    Bytes flc = fli(2, 1, {joined({Bytes(4, 0xEE), frame({chunk(FlicChunkType::Copy, {1, 2})})})});
    flc[4] = 0x12; // the FLC magic
    flc[22] = 7;   // the creation stamp
    flc[80] = 132; // the first frame's offset
    add_resource("FLIC/4", flc);
    add_resource("FRRS/4", {7, 0, 0, 0, 1, 0, 3, 0, 1, 0, 2, 0, 5, 0, 6, 0});
    Flic flic;
    ASSERT_TRUE(QXOpenFlicResource(flic, 4));
    EXPECT_EQ(flic.frame_ms(), 5);
    EXPECT_THAT(pixels_of(flic), ElementsAre(11, 12));
    // The stored list is taken in place of computing: it names frame 3, which this animation of
    // one frame does not have. The 7 at its start matches the creation stamp.
    flic.ComputeRects();
    EXPECT_THAT(flic.rects(), ElementsAre(FrameRect{3, {1, 2, 5, 6}}));
}

TEST_F(Animation, APortStretchesToTheScreen)
{
    port_of("12").StretchToScreen(window, {0, 0, 2, 1}, {1, 0, 5, 2});
    EXPECT_EQ(shown({6, 2}), "011220 011220");
}

TEST_F(Animation, PictureWindowRemapsOnlyPicturesLoadedIntoAnotherPalette)
{
    // Pixels 0 and 1, which are the static blue and green.
    const Bytes colors = {0, 0, 128, 0, 128, 0};
    const Bytes codes = {2, 0x44, 0x0A, 0};
    Bytes pcx = {10, 5, 1, 8, 0, 0, 0, 0, 1};
    pcx.resize(128);
    add_resource(
        "GIFS/1",
        joined({ascii("GIF87a"), {2, 0, 1, 0, 0x80, 0, 0}, colors, {',', 0, 0, 0, 0, 2, 0, 1, 0, 0, 2}, codes}));
    add_resource("CvPc/1", joined({{0, 2, 0, 1, 2, 1}, colors, codes}));
    add_resource("PCXS/1", joined({pcx, {0, 1, 12}, colors}));
    add_resource("LBMS/1", joined({ascii("FORM....PBM BMHD"),
                                   {0, 0, 0, 20, 0, 2, 0, 1, 0, 0, 0, 0, 8},
                                   Bytes(11),
                                   ascii("CMAP"),
                                   {0, 0, 0, 6},
                                   colors,
                                   ascii("BODY"),
                                   {0, 0, 0, 2, 0, 1}}));
    // Loading into a separate palette makes the window remap by colour: blue and green become its
    // own 4 and 2. Loading into the window's own palette at 20 only offsets the pixels, to 20 and
    // 21.
    for (const auto load : {&MagicWin::LoadGif, &MagicWin::LoadCvPc, &MagicWin::LoadPcx, &MagicWin::LoadLbm}) {
        CTable own;
        ASSERT_TRUE((window.*load)(1, 0, 10, own));
        EXPECT_EQ(digits_of(window.picture), "42");
        EXPECT_EQ(window.picture_rect, (Rect{0, 0, 2, 1}));
        ASSERT_TRUE((window.*load)(1, 20, 2, palette));
        EXPECT_THAT(pixels_of(window.picture), ElementsAre(20, 21));
    }
}

TEST_F(Animation, AMenuResourceOpensAsAFloatingPopup)
{
    add_resource("MENU/3", ascii("Game{New_\r\nQuit}"));
    EXPECT_EQ(QXLoadMenu(4), 0);
    const MenuHandle bar = QXLoadMenu(3);
    // Positions count from 1 in this call and from 0 in host::menu_item_at.
    const MenuHandle popup = QXGetSubMenu(bar, 1);
    ASSERT_EQ(host::menu_item_count(popup), 2);

    std::vector<int> commands;
    window.on_menu_command = [&](int command) { commands.push_back(command); };
    // Queued first because the popup blocks until it is answered; q picks Quit by its first
    // letter.
    host::headless::when_idle([] { host::headless::type("q"); });
    QXPopupMenu(popup, window.window.get(), 5, 5);
    QXPumpAll();
    EXPECT_THAT(commands, ElementsAre(host::menu_item_at(popup, 1)->command));
    QXDestroyMenu(bar);
}

} // namespace
} // namespace qor::test
