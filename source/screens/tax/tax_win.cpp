/*
 * Lets the player try out tax, science and luxury rates and see at once what they would yield. The
 * constructor cuts the nation's rates to the limit, copies them into rows, then builds the
 * controls and the first totals; run_tax_win shows the window and blocks until it closes. Moving a
 * bar goes through on_bar, which rebalances the three rates, corrects the bars, recomputes the
 * totals and repaints. The trial rates live in rows, and moving the bars leaves those in the
 * nation's record as they were.
 */
#include "screens/tax/tax_win.h"

#include "base/numbers.h"
#include "base/resettable.h"
#include "engine/research/research.h"
#include "host/windows/frame.h"
#include "klomb/drawing/ctable.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "shell/popup/popup_settings.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace qor {
namespace {

// Measures for a small screen.
constexpr Size design_size{400, 256};
constexpr int design_margin = 10;
constexpr int design_spacing = 6;

constexpr int lock_half_size = 16;
constexpr int small_screen_lock_drop = 6;
constexpr int button_margin = 2;
constexpr int button_padding = 8;

constexpr int small_background = 65;
constexpr int large_background = 66;

namespace ControlId {
// A row's index is added to the first id, giving bars 101 to 103 and locks 300 to 302.
constexpr int FirstBar = 101;
constexpr int Close = 201;
constexpr int FirstLock = 300;
} // namespace ControlId

namespace Line {
// Line numbers for line_y; 1 and 4 are left blank.
constexpr int Government = 0;
constexpr int Income = 2;
constexpr int Research = 3;
constexpr int FirstCaption = 5;
} // namespace Line

namespace Ink {
constexpr int Plain = 37;
constexpr int Shadow = 18;
constexpr int Warning = 106;
constexpr int WarningShadow = Colour::Black;
} // namespace Ink

// In the order of Rate, whose values index it.
constexpr std::array<Label, Rate::Count> rate_labels{Label::Taxes, Label::Science, Label::Luxuries};

/// Kept from one opening to the next, but not saved with a game.
std::array<bool, Rate::Count> tax_locks{};
const OnReset reset_locks{[] { tax_locks = {}; }};

// Half as large again on a large screen: 400 becomes 600.
int scaled(int length)
{
    return large_screen ? length * 3 / 2 : length;
}

int lock_column_width()
{
    return QXTextWidth(frame_fonts().text.handle, label_text(Label::Lock));
}

std::string per_cent(int rate)
{
    return fmt::format("{}%", rate * 100 / whole_rate);
}

void use_ink(int ink, int shadow)
{
    set_text_colours(ink, shadow, 1, 1);
}

} // namespace

// The order counts: the bars need the rates, and the totals read them from rows. The paint hook is
// set once these are ready, as painting uses them all.
TaxWin::TaxWin(int shown_nation) : nation(shown_nation), max_rate(max_rate_for_government(shown_nation))
{
    take_rates();
    create_frame();
    create_rows();
    create_close_button();
    update_totals();
    on_pre_paint = [this] { paint_tax_window(); };
    tax_window = this;
}

TaxWin::~TaxWin()
{
    tax_window = nullptr;
    on_pre_paint = nullptr;
}

void TaxWin::run_tax_win()
{
    Repaint();
    QXShowWindow(*this);
    FocusFirstControl();
    RunModal();
    // The ticks are saved here, once the window has closed, for create_rows to restore next time.
    for (int row = 0; row < Rate::Count; ++row)
        tax_locks[row] = rows[row].lock.ticked;
}

void TaxWin::take_rates()
{
    // This changes the nation's own record. If anything had to be cut, the first paint shows the
    // warning.
    over_limit = cut_rates_to_limit(nation, max_rate);
    auto& [tax, science, luxury] = rows;
    tax.start = nations[nation].tax_rate;
    science.start = nations[nation].science_rate;
    luxury.start = whole_rate - tax.start - science.start;
    balance_rates(tax.start, {science.start}, {luxury.start}, science.start, max_rate);
    for (Row& row : rows)
        row.rate = row.start;
}

void TaxWin::create_frame()
{
    CTable dropped; // The picture is in the game's own colours.
    background_.LoadGIFResource(large_screen ? large_background : small_background, Colour::first_picture_colour,
                                Colour::sheet_colour_count, &dropped);

    const Size size{scaled(design_size.width), scaled(design_size.height)};
    create(label_text(Label::TaxRateTitle), {FrameFlag::Centred, FrameFlag::DefaultFrame, FrameFlag::TopLevel}, {},
           size);
    tab_navigation = false;

    margin_ = scaled(design_margin);
    spacing_ = scaled(design_spacing);
    line_height_ = frame_fonts().text.height;
    text_x_ = client_x + margin_;
    // The three margins are left of the bar, between bar and locks, and right of the locks. On a
    // small screen that leaves 370 less the width of the lock column.
    bar_width_ = size.width - 3 * margin_ - lock_column_width();
    lock_x_ = text_x_ + bar_width_ + margin_;
}

void TaxWin::create_rows()
{
    const int bar_height = scaled(host::Metrics::scroll_bar_size);
    const int box_x = lock_x_ + lock_column_width() / 2 - lock_half_size;
    const int box_drop = bar_height / 2 - lock_half_size + (large_screen ? 0 : small_screen_lock_drop);

    for (int index = 0; index < Rate::Count; ++index) {
        Row& row = rows[index];
        row.caption_y = line_y(Line::FirstCaption) + index * (line_height_ + bar_height + spacing_);
        const int bar_y = row.caption_y + line_height_;

        // index is captured by value, so the handler still knows its row after the loop has ended.
        row.bar.Create(*this, ControlId::FirstBar + index, Rect::from_size(text_x_, bar_y, bar_width_, bar_height),
                       SScrollBar::Orientation::Horizontal, [this, index](int position) { on_bar(index, position); });
        QXSetScrollRange(row.bar, 0, whole_rate);
        QXSetScrollPos(row.bar, row.rate);

        row.lock.Create(*this, ControlId::FirstLock + index, {box_x, bar_y + box_drop}, "",
                        [this, index](int, bool ticked) { on_tax_lock(index, ticked); });
        row.lock.SetTicked(tax_locks[index]);
    }
}

void TaxWin::create_close_button()
{
    qx_button_font = &popup_settings().button_font;
    const int bottom = client_rect.bottom - button_margin;
    const int height = QXLineHeight(qx_button_font->handle) + button_padding;
    close_button.Create(*this, ControlId::Close,
                        {client_rect.left + button_margin, bottom - height, client_rect.right - button_margin, bottom},
                        label_text(Label::Ok), [this](int) { EndModal(); });
    default_button = cancel_button = &close_button;
}

// The partners are the two rows that follow, wrapping round: for Luxury, row 2, they are Tax and
// Science. With a limit of 7 and rates of 5, 3 and 2, a tax bar dragged to 9 is held at 7; with no
// locks, science falls to 1 and luxury stays at 2.
void TaxWin::on_bar(int moved, int position)
{
    Row& first = rows[(moved + 1) % Rate::Count];
    Row& second = rows[(moved + 2) % Rate::Count];
    if (position > max_rate)
        over_limit = true;
    rows[moved].rate = clamp(position, 0, max_rate);
    balance_rates(rows[moved].rate, {first.rate, first.lock.ticked}, {second.rate, second.lock.ticked}, first.start,
                  max_rate);

    for (Row& row : rows) {
        // The moved bar is included, since clamping or a locked partner may have left its rate
        // different from where it was dropped.
        if (row.bar.position != row.rate) {
            QXSetScrollPos(row.bar, row.rate);
            QXInvalidateControl(row.bar);
        }
    }
    update_totals();
    paint_tax_window();
}

// With no more than one lock, a moved rate has at least one unlocked partner.
void TaxWin::on_tax_lock(int row, bool ticked)
{
    if (!ticked)
        return;
    for (int other = 0; other < Rate::Count; ++other) {
        if (other != row)
            rows[other].lock.SetTicked(false);
    }
}

// Luxury isn't passed, as the other two fix it.
void TaxWin::update_totals()
{
    totals = compute_tax_totals(nation, rows[Rate::Tax].rate, rows[Rate::Science].rate);
}

void TaxWin::paint_tax_window()
{
    paint_frame();
    if (background_.has_bitmap())
        blit_rect(background_, *this, 0, 0, client_rect.top_left(), client_width, client_height);
    else
        fill_rect(*this, client_rect, Colour::Background);

    set_text_port(this);
    set_text_font(frame_fonts().text);
    paint_government_line();
    use_ink(Ink::Plain, Ink::Shadow);
    paint_captions();
    paint_totals();
    set_text_port(nullptr);

    // The picture is built up in the window's port and copied to the screen in one go; validating
    // the window then marks it as painted.
    CopyToScreen(*this, bounds(), {});
    QXValidateRect(*this);
}

void TaxWin::paint_government_line()
{
    // exchange clears the flag as it is read, so the warning lasts for one paint.
    if (std::exchange(over_limit, false))
        use_ink(Ink::Warning, Ink::WarningShadow);
    else
        use_ink(Ink::Plain, Ink::Shadow);
    paint_centred(fmt::format("{}: {}   {}: {}", label_text(Label::Government),
                              heap_string(government_names[nations[nation].government]), label_text(Label::MaximumRate),
                              per_cent(max_rate)),
                  line_y(Line::Government));
}

void TaxWin::paint_captions()
{
    for (int index = 0; index < Rate::Count; ++index) {
        const Row& row = rows[index];
        draw_text(*this, per_cent(0), text_x_, row.caption_y);
        draw_text_right(*this, per_cent(whole_rate), text_x_, row.caption_y, bar_width_);
        paint_centred(fmt::format("{}: {}", label_text(rate_labels[index]), per_cent(row.rate)), row.caption_y);
    }
    draw_text(*this, label_text(Label::Lock), lock_x_, rows[Rate::Tax].caption_y);
}

void TaxWin::paint_totals()
{
    paint_centred(fmt::format("{}: {}   {}: {}", label_text(Label::TotalIncome), totals.income,
                              label_text(Label::TotalCost), totals.upkeep),
                  line_y(Line::Income));

    // Raising both figures to at least 1 avoids a division by zero and an answer of 0 turns. The
    // division rounds up: a cost of 100 at 30 a turn gives 129 / 30, or 4 turns.
    const int science = std::max(totals.science_total, 1);
    const int turns = (std::max(research_cost(nation), 1) + science - 1) / science;
    paint_centred(fmt::format("{}: {} {}", label_text(Label::Discoveries), turns, label_text(Label::Turns)),
                  line_y(Line::Research));
}

void TaxWin::paint_centred(std::string_view text, int y)
{
    draw_text_centred(*this, text, text_x_, y, bar_width_);
}

int TaxWin::line_y(int line) const
{
    return client_y + spacing_ + line * line_height_;
}

} // namespace qor
