/*
 * Keeps a table of colours in step with a system palette and fades or cycles parts of it. Lasting
 * changes go through `CommitEntries`, which passes the range to the palette handle and draws a new
 * stamp. Fades save the colours, reserve the range and then animate it step by step without a new
 * stamp; ending one writes the saved colours back. A fade and a cross-fade have separate state.
 */
#include "klomb/drawing/ctable.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/random.h"
#include "klomb/drawing/stored_colors.h"
#include "klomb/pictures/resource_tags.h"
#include "qx/pc/resources.h"

#include <algorithm>
#include <utility>

namespace qor {
namespace {

Rgb make_rgb(int r, int g, int b)
{
    return {wrap_u8(r), wrap_u8(g), wrap_u8(b)};
}

// Step `steps` gives `own` and step 0 gives `goal`. Division comes first and rounds down: an own
// value of 200 with a goal of 0 in 16 steps reaches 12 * 16 = 192 at the last step, and ending the
// fade restores the 200.
Rgb blend(Rgb own, Rgb goal, int step, int steps)
{
    const auto mix = [=](int from, int to) { return from / steps * step + to / steps * (steps - step); };
    return make_rgb(mix(own.r, goal.r), mix(own.g, goal.g), mix(own.b, goal.b));
}

} // namespace

CTable::CTable()
{
    QXInitPaletteFromSystem(*this);
    hpalette_ = QXCreatePalette(*this);
    NewStamp();
}

CTable::CTable(CTable&& other) noexcept
{
    *this = std::move(other);
}

CTable& CTable::operator=(CTable&& other) noexcept
{
    entries = other.entries;
    // Swapped, not copied, so that each handle keeps one owner; the one held here before is
    // deleted along with `other`.
    std::swap(hpalette_, other.hpalette_);
    stamp_ = other.stamp_;
    fade_target_ = other.fade_target_;
    fade_ = std::exchange(other.fade_, {});
    cross_fade_ = std::exchange(other.cross_fade_, {});
    return *this;
}

CTable::~CTable()
{
    QXDeletePalette(hpalette_);
}

void CTable::SetEntry(int index, Rgb color)
{
    SetRGB(index, 1, {&color, 1});
}

void CTable::SetEntry(int index, int r, int g, int b)
{
    SetEntry(index, make_rgb(r, g, b));
}

void CTable::SetRGB(int first, int count, std::span<const Rgb> colors)
{
    if (first < 0 || first >= palette_size || count < 0)
        return;
    // A range that is too long is cut, not refused: a count of 10 with 4 colours sets 4.
    count = std::min(colors_in_range(first, count), static_cast<int>(colors.size()));
    for (int k = 0; k < count; ++k)
        QXSetPaletteEntry(*this, first + k, colors[k]);
    CommitEntries(first, count);
}

void CTable::CommitEntries(int first, int count)
{
    QXSetPaletteEntries(*this, hpalette_, first, count);
    NewStamp();
}

void CTable::NewStamp()
{
    // Draws again on 0, so a finished table does not carry that stamp.
    do {
        stamp_ = rand();
    } while (stamp_ == 0);
}

void CTable::ReserveEntries(int first, int count)
{
    QXReservePaletteEntries(*this, first, count);
    CommitEntries(first, count);
}

void CTable::ReleaseEntries(int first, int count)
{
    QXRestorePaletteEntries(*this, first, count);
    CommitEntries(first, count);
}

void CTable::AnimateEntries(int first, int count) const
{
    QXAnimatePalette(*this, hpalette_, first, count);
}

void CTable::decode(std::span<const std::uint8_t> data)
{
    // Data that cannot be decoded leaves the table as it was.
    if (const auto stored = StoredColors::decode(data))
        SetRGB(stored->first, stored->count, stored->colors);
}

void CTable::LoadResource(int number)
{
    decode(LoadedResource(ResourceTag::Palette, number).Bytes());
}

// The caller's range replaces the stored one: the first stored colour goes to `first`, whatever
// index the resource names.
void CTable::LoadResourceRange(int number, int first, int count)
{
    if (const auto stored = StoredColors::decode(LoadedResource(ResourceTag::Palette, number).Bytes()))
        SetRGB(first, count, stored->colors);
}

void CTable::LoadFile(std::string_view file_name)
{
    QXLoadPaletteFile(*this, file_name);
}

bool CTable::SaveFile(std::string_view file_name) const
{
    return QXSavePaletteFile(*this, file_name, 0, palette_size - 1);
}

CTable::Fade CTable::begin_fade(int first, int steps, std::vector<Rgb> goal)
{
    const int count = static_cast<int>(goal.size());
    // The colours are saved before the range is reserved, for the steps and the end to use. At
    // least one step is needed, because `blend` divides by the number.
    Fade fade{first, std::max(steps, 1), GetRGB(first, count), std::move(goal)};
    ReserveEntries(first, count);
    return fade;
}

void CTable::show_step(const Fade& fade, int step)
{
    // Steps outside 0 to `steps` show nothing new. Counting down fades towards the goal, counting
    // up brings the own colours back.
    if (step < 0 || step > fade.steps)
        return;
    for (int k = 0; k < fade.count(); ++k)
        QXPutPaletteColor(*this, fade.first + k, blend(fade.own[k], fade.goal[k], step, fade.steps));
    AnimateEntries(fade.first, fade.count());
}

void CTable::BeginFade(int first, int count, int steps)
{
    // The goal is one colour repeated over the range. `fade_target_` stays from the last
    // `BeginFadeToColor`, so a plain `BeginFade` uses it again.
    fade_ = begin_fade(first, steps, std::vector<Rgb>(colors_in_range(first, count), fade_target_));
}

void CTable::BeginFadeToColor(int first, int count, int steps, int r, int g, int b)
{
    fade_target_ = make_rgb(r, g, b);
    BeginFade(first, count, steps);
}

void CTable::FadeStep(int step)
{
    show_step(fade_, step);
}

// Replaces the saved colours in mid-fade, so the remaining steps and `EndFade` lead to the new
// ones. This lets a picture fade out and another fade in.
void CTable::SetFadeColors(int count, std::span<const Rgb> colors)
{
    std::copy_n(colors.begin(), std::min({count, fade_.count(), static_cast<int>(colors.size())}), fade_.own.begin());
}

void CTable::EndFade()
{
    // Emptied first, so a later `FadeStep` has no colours left to show.
    const Fade fade = std::exchange(fade_, {});
    SetRGB(fade.first, fade.count(), fade.own);
    ReleaseEntries(fade.first, fade.count());
}

// Step `steps` shows this table's colours and step 0 those of `other`, which are copied here, so
// `other` need not outlive the fade.
void CTable::BeginCrossFade(int first, int count, int steps, const CTable& other)
{
    cross_fade_ = begin_fade(first, steps, other.GetRGB(first, count));
}

void CTable::CrossFadeStep(int step)
{
    show_step(cross_fade_, step);
}

void CTable::EndCrossFade()
{
    const Fade fade = std::exchange(cross_fade_, {});
    SetRGB(fade.first, fade.count(), fade.own);
}

void QXCyclePalette(CTable& palette, int first, int count, int shift)
{
    // Copied first, since writing in place would overwrite colours that have yet to move.
    const std::vector<Rgb> colors = palette.GetRGB(first, count);
    count = static_cast<int>(colors.size());
    // With 4 colours, a shift of 1 moves the last to the front. For a shift of -1, k = 0 gives (0
    // - 1 + 4) % 4 = 3; adding `count` is what keeps the index from going negative. An empty range
    // skips the loop and with it the division by zero.
    for (int k = 0; k < count; ++k)
        QXPutPaletteColor(palette, first + (k + shift % count + count) % count, colors[k]);
    palette.AnimateEntries(first, count);
}

bool QXSavePaletteFile(const CTable& palette, std::string_view file_name, int first, int count)
{
    return replace_file(file_name, StoredColors::encode(palette, first, count));
}

void QXLoadPaletteFile(CTable& palette, std::string_view file_name)
{
    // A file that cannot be read changes nothing, and the caller is not told.
    if (const auto data = read_file(file_name))
        palette.decode(*data);
}

} // namespace qor
