// Opening, decoding and playing animations.
#include "klomb/animation/flic.h"

#include "base/files.h"
#include "base/resettable.h"
#include "klomb/drawing/ctable.h"
#include "klomb/pictures/resource_tags.h"
#include "klomb/windows/magic_win.h"
#include "qx/pc/pctimer.h"
#include "qx/pc/resources.h"
#include "qx/pc/windows/procedures.h"

#include <algorithm>

namespace qor {
namespace {

// Opens an animation, decodes it frame by frame into the `Flic`'s own pixels, and shows it on a
// timer. `open` reads the header and decodes the first frame, so the pixels are ready before they
// are shown. `play` adds a timer, whose `tick` calls `ShowFrame` to copy the pixels to the target
// and decode the following frame. A frame may be a change to the one before, so decoding goes in
// order from the first. One animation plays at a time, the one in `current_flic`.
constexpr std::size_t header_size = 128;
constexpr std::size_t magic_offset = 4;
constexpr std::size_t speed_offset = 16;
constexpr std::size_t created_offset = 22;
constexpr std::size_t first_frame_offset = 80;
constexpr std::uint16_t fli_magic = 0xAF11;
constexpr int fli_ticks_per_second = 70;
constexpr int clear_index = 0;

// The timer callback captures nothing and finds its animation here, so the destructor must clear
// it.
Flic* current_flic = nullptr;
const OnReset reset_current{[] { current_flic = nullptr; }};

} // namespace

Flic::~Flic()
{
    stop_timer();
    unlink();
    if (current_flic == this)
        current_flic = nullptr;
}

bool Flic::open(Bytes data, std::string_view name)
{
    if (data.size() < header_size)
        return false;
    ByteReader reader(data);
    reader.seek(magic_offset);
    std::uint16_t magic = 0, frames = 0, width = 0, height = 0;
    reader(magic, frames, width, height);
    reader.seek(speed_offset);
    std::int64_t speed = reader.read<std::uint32_t>();
    reader.seek(created_offset);
    const auto created = reader.read<std::uint32_t>();
    reader.seek(first_frame_offset);
    std::size_t first_frame = reader.read<std::uint32_t>();
    if (magic == fli_magic) {
        first_frame = header_size;
        // Turns ticks of 1/70 second into milliseconds: 7 ticks give 100. The 64-bit type keeps
        // the product of a 32-bit speed from overflowing.
        speed = speed * 1000 / fli_ticks_per_second;
    }

    header_ = {frames, static_cast<int>(std::min<std::int64_t>(speed, UINT16_MAX)), created, first_frame};
    data_ = std::move(data);
    name_ = name;
    resource_id_.reset();
    rects_.clear();
    Rewind();
    if (!Resize({0, 0, width, height}))
        return false;
    ReadFrame();
    return true;
}

bool QXOpenFlicFile(Flic& flic, std::string_view file_name)
{
    auto data = read_file(file_name);
    return data && flic.open(std::move(*data), file_name);
}

bool QXOpenFlicResource(Flic& flic, int number)
{
    const LoadedResource resource(ResourceTag::Animation, number);
    const ByteSpan data = resource.Bytes();
    if (!flic.open({data.begin(), data.end()}, std::to_string(number) + ".FLC"))
        return false;
    // Set afterwards, because `open` clears it.
    flic.resource_id_ = number;
    return true;
}

bool Flic::OpenFileColours(std::string_view file_name, int first, int count)
{
    // Both are set before opening, which already decodes the first frame with `first_colour`.
    first_colour = first;
    colour_count = count;
    return QXOpenFlicFile(*this, file_name);
}

bool Flic::OpenResourceColours(int number, int first, int count)
{
    first_colour = first;
    colour_count = count;
    return QXOpenFlicResource(*this, number);
}

// False stops the rest of the frame. A chunk of any other type is passed over as a success. New
// colours wait in `colours_` until `give_colours_to` hands them on.
bool Flic::decode_chunk(const FlicChunk& chunk)
{
    switch (chunk.type) {
    case FlicChunkType::Color256: palette_changed_ = true; return QXFlicColor256(colours_, chunk.data);
    case FlicChunkType::Color64: palette_changed_ = true; return QXFlicColor64(colours_, chunk.data);
    case FlicChunkType::DeltaFlc: return QXFlicDeltaFLC(*this, chunk.data, first_colour);
    case FlicChunkType::DeltaFli: return QXFlicDeltaFLI(*this, chunk.data, first_colour);
    case FlicChunkType::ByteRun: return QXFlicByteRun(*this, chunk.data, first_colour);
    case FlicChunkType::Copy: return QXFlicCopy(*this, chunk.data, first_colour);
    case FlicChunkType::Black: FillClip(clear_index); break;
    }
    return true;
}

void QXDecodeFlicFrame(Flic& flic, const FlicFrame& frame)
{
    for (const FlicChunk& chunk : frame.chunks) {
        if (!flic.decode_chunk(chunk))
            return;
    }
}

void Flic::ReadFrame()
{
    ByteReader reader(data_);
    reader.seek(next_frame_);
    if (const auto frame = read_flic_frame(reader))
        QXDecodeFlicFrame(*this, *frame);
    next_frame_ = reader.position();
}

void Flic::give_colours_to(CTable& palette)
{
    if (!palette_changed_)
        return;
    palette.SetRGB(first_colour, colour_count, colours_);
    SyncPalette(palette);
    palette_changed_ = false;
}

bool Flic::ShowFrame()
{
    if (Screen* const screen = target()) {
        if (screen->palette)
            give_colours_to(*screen->palette);
        CopyToScreen(*screen, bounds(), position);
    }
    // With 3 frames, the third call shows the last one, counts to 3, rewinds and answers false.
    // The pixels then still hold that last frame.
    if (++frame_number_ >= header_.frames) {
        Rewind();
        return false;
    }
    ReadFrame();
    return true;
}

// Starts over from the first frame even to go forward. With 5 frames, asking for 2 decodes frames
// 0, 1 and 2, and asking for 9 stops at 4.
void Flic::SeekFrame(int frame, CTable* palette)
{
    next_frame_ = header_.first_frame;
    ReadFrame();
    for (frame_number_ = 0; frame_number_ < std::min(frame, header_.frames - 1); ++frame_number_)
        ReadFrame();
    if (palette)
        give_colours_to(*palette);
}

void Flic::Rewind()
{
    next_frame_ = header_.first_frame;
    frame_number_ = 0;
    stop_timer();
}

void Flic::stop_timer()
{
    if (is_playing())
        ResetTimer(timer_slot_);
    timer_slot_ = no_timer;
}

// The plain pointer may outlive its screen, so it must be reached through this test.
Screen* Flic::target() const
{
    return target_lifetime_.expired() ? nullptr : screen_target_;
}

void Flic::aim_at(Screen& screen, MagicWin* window)
{
    // Must come before the new targets are stored, since it reads the old ones.
    unlink();
    screen_target_ = &screen;
    window_target_ = window;
    target_lifetime_ = screen.lifetime();
    if (window)
        window->LinkFlic(*this);
}

void Flic::unlink()
{
    // The lifetime test covers the window too, which is the same object as the screen. The last
    // test spares a link that another animation has since taken.
    if (target() && window_target_ && window_target_->flic() == this)
        window_target_->UnlinkFlic();
}

int Flic::play(bool looping)
{
    if (current_flic)
        current_flic->stop_timer();
    current_flic = this;
    looping_ = looping;
    if (next_frame_ == header_.first_frame) // rewound, so the port still holds a later frame
        ReadFrame();

    // A period below 1 ms is raised to 1. The first frame appears at the first tick, not at once.
    const int slot = QXAddTimer([](int, int) { tick(); }, std::max(header_.frame_ms, 1), repeat_forever);
    timer_slot_ = slot == 0 ? no_timer : slot;
    // Called again on each round, since `tick` restarts a loop through `play`.
    if (looping)
        call_back(on_start);
    return slot;
}

void Flic::tick()
{
    Flic* const flic = current_flic;
    // At the end, `ShowFrame` has already stopped the timer through `Rewind`.
    if (!flic || flic->ShowFrame())
        return;
    if (flic->looping_) {
        flic->play(true);
        return;
    }
    // First, because the callback may destroy the animation or play it again.
    flic->unlink();
    call_back(flic->on_finish);
}

int Flic::PlayInScreen(Screen& screen)
{
    aim_at(screen, nullptr);
    return play(false);
}

int Flic::PlayInScreenAt(Screen& screen, int x, int y)
{
    // The position stays in force for later plays that do not give one.
    position = {x, y};
    return PlayInScreen(screen);
}

int Flic::LoopInScreen(Screen& screen)
{
    aim_at(screen, nullptr);
    return play(true);
}

int Flic::PlayInWindow(MagicWin& window)
{
    aim_at(window, &window);
    return play(false);
}

int Flic::PlayInWindowAt(MagicWin& window, int x, int y)
{
    position = {x, y};
    return PlayInWindow(window);
}

int Flic::LoopInWindow(MagicWin& window)
{
    aim_at(window, &window);
    return play(true);
}

} // namespace qor
