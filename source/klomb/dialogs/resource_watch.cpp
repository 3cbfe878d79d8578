/*
 * Checks free memory on a timer and shows a note while it is low. A tick decides whether a note is
 * due, `QXShowResourceNote` builds it, and its button leads to `QXCloseResourceNote`, which
 * enables the owner again and starts the wait for the next. They share the one `watch`, so there
 * is one watch and one note at a time.
 */
#include "klomb/dialogs/resource_watch.h"

#include "base/bytes.h"
#include "base/resettable.h"
#include "host/graphics/palette.h"
#include "host/windows/window.h"
#include "klomb/controls/buttons.h"
#include "klomb/font.h"
#include "klomb/windows/game_win.h"
#include "qx/pc/pcmem.h"
#include "qx/pc/pctimer.h"
#include "qx/pc/resources.h"

#include <memory>

namespace qor {
namespace {

constexpr int most_notes_running = 3;
constexpr int ticks_between_notes = 3600;
constexpr int okay_id = 101;

// Owns the window and its button together. The owner is kept as a window id, which is what closing
// needs to enable it.
struct Note {
    GameWin window;
    SButton okay;
    host::WindowId owner;
};

struct Watch {
    int threshold_kb = 0;
    int text_number = 0;
    GameWin* owner = nullptr;
    bool block = false;
    int slot = 0;
    // Notes since memory was last found sufficient, not since the watch began.
    int notes_shown = 0;
    bool showing = false;
    std::uint32_t next_note_tick = 0;
    std::unique_ptr<Note> note;
};

Watch watch;
const OnReset reset_watch{[] { watch = {}; }};

void draw_note(GameWin& window, std::string_view text, const Rect& text_area)
{
    window.FillClip(host::Color::LightGrey);
    Rect edge = window.bounds();
    window.DrawBevel(edge, 3, host::Color::White, host::Color::Grey);
    edge = edge.inflated(-6, -6);
    window.DrawBevel(edge, -1, host::Color::White, host::Color::Grey);
    window.DrawBevel(edge, 1, host::Color::White, host::Color::Grey);
    QXSetColor(host::Color::Black);
    window.DrawTextWithFont(qx_default_font, text, text_area, TextAlign::Center);
}

} // namespace

int QXStartResourceWatch(int threshold_kb, int period_seconds, int text_number, GameWin& owner, bool block)
{
    // Otherwise the old timer's slot would be overwritten below and that timer could no longer be
    // stopped.
    QXStopResourceWatch();
    watch.threshold_kb = threshold_kb;
    watch.text_number = text_number;
    watch.owner = &owner;
    watch.block = block;
    watch.notes_shown = 0;
    watch.showing = false;
    return watch.slot = QXAddTimer([](int, int) { QXResourceWatchTick(); }, period_seconds * 1000, repeat_forever);
}

void QXStopResourceWatch()
{
    ResetTimer(watch.slot);
    watch.slot = 0;
}

void QXResourceWatchTick()
{
    // Enough memory ends the run, so the next shortage may again bring three notes, the first
    // without a wait.
    if (!QXMemoryLow(watch.threshold_kb)) {
        watch.notes_shown = 0;
        return;
    }
    // The first note of a run ignores `next_note_tick`. If it is closed at tick 10000, the second
    // has to wait until the count is past 13600.
    if (watch.showing || watch.notes_shown >= most_notes_running ||
        (watch.notes_shown > 0 && QXTicks() <= watch.next_note_tick))
        return;
    // Set before the note is shown, because showing it pumps messages and a further tick may
    // arrive meanwhile.
    watch.showing = true;
    ++watch.notes_shown;
    QXShowResourceNote(watch.text_number, *watch.owner, watch.block);
}

void QXShowResourceNote(int text_number, GameWin& owner, bool block)
{
    const LoadedResource resource("TEXT", text_number);
    if (!resource.Found() || !owner.has_window())
        return;
    std::string_view text = text_of(resource.Bytes());
    // Ends the text at its first zero byte; without one, `find` answers `npos` and the whole text
    // stays.
    text = text.substr(0, text.find('\0'));
    const Size extent = QXTextRect(qx_default_font.handle, text, 420).size();

    watch.note = std::make_unique<Note>();
    Note& note = *watch.note;
    note.owner = owner.hwnd();
    // A text of 300 by 40 asks for a window of 332 by 112. The text starts at 16, 16 and the
    // button takes 64 to 96 from the top, 8 below the text.
    note.window.CreateWithParent("", {WindowFlag::Popup, WindowFlag::DragBand, WindowFlag::ThinBorder}, {},
                                 {extent.width + 32, extent.height + 72}, *owner.palette, owner);
    QXCenterWindow(note.window);
    note.okay.Create(note.window, okay_id, Rect::from_size((extent.width - 32) >> 1, extent.height + 24, 72, 32),
                     "Okay", [](int) { QXCloseResourceNote(); });
    draw_note(note.window, text, Rect::from_size({16, 16}, extent));

    QXShowWindow(note.window);
    note.window.FocusFirstControl();
    QXShowCursor();
    if (block)
        QXEnableWindow(owner, false); // before pumping, in which the note may already be dismissed
    // The button may destroy the note in here, so `note` must not be used after this.
    QXPumpAll();
}

void QXCloseResourceNote()
{
    // Taken out of `watch` first: a second call during the pump below finds nothing and returns.
    // The note itself lives until this function ends.
    const std::unique_ptr<Note> note = std::move(watch.note);
    if (!note)
        return;
    host::enable_window(note->owner, true);
    QXHideWindow(note->window);
    QXPumpAll();
    // The wait counts from the closing of the note, not from its showing.
    watch.next_note_tick = QXTicks() + ticks_between_notes;
    watch.showing = false;
}

} // namespace qor
