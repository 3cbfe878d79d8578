// CTable: a 256-colour palette, with its fades.
//
// Changes reach ports and windows when they are committed. Every construction and commit draws from qor::rand(), the
// generator that the rules use too. Colour ranges are cut as qx/pc/palette.h says.
#pragma once

#include "qx/pc/palette.h"

#include <span>
#include <string_view>
#include <vector>

namespace qor {

class CTable : public LogPalette {
public:
    /// The static colours at both ends and black between them.
    CTable();
    CTable(CTable&& other) noexcept;
    CTable& operator=(CTable&& other) noexcept;
    ~CTable();

    /// The host palette, for a window to select.
    host::PaletteId hpalette() const { return hpalette_; }
    /// 1 to 32767, renewed by every commit.
    int stamp() const { return stamp_; }

    Rgb GetEntry(int index) const { return QXGetPaletteEntry(*this, index); }
    std::vector<Rgb> GetRGB(int first, int count) const { return QXGetPaletteRGB(*this, first, count); }

    /// These set colours and commit them; `count` is cut to the colours given.
    void SetEntry(int index, Rgb color);
    void SetEntry(int index, int r, int g, int b);
    void SetRGB(int first, int count, std::span<const Rgb> colors);
    /// Commits nothing.
    static void CopyColors(const CTable& source, CTable& destination) { QXCopyPalette(source, destination); }

    void CommitEntries(int first, int count);
    void NewStamp();
    /// Marks a range as animated, or as ordinary again, and commits it.
    void ReserveEntries(int first, int count);
    void ReleaseEntries(int first, int count);
    /// Shows a range's colours at once, without a commit.
    void AnimateEntries(int first, int count) const;

    // "CTAB" resources and palette files. Missing or damaged data is ignored.

    void LoadResource(int number);
    /// Puts the resource's colours into this range in place of its own.
    void LoadResourceRange(int number, int first, int count);
    void LoadFile(std::string_view file_name);
    /// Writes entries 0 to 254.
    bool SaveFile(std::string_view file_name) const;
    /// Applies the bytes of a palette file.
    void decode(std::span<const std::uint8_t> data);

    // Fades. Step `steps` shows the table's own colours and step 0 the goal, both cut down to multiples of `steps`;
    // step numbers outside that span are ignored. Ending a fade restores the colours it began with.

    /// Towards the colour of the last BeginFadeToColor, at first black.
    void BeginFade(int first, int count, int steps);
    void BeginFadeToColor(int first, int count, int steps, int r, int g, int b);
    void FadeStep(int step);
    /// Replaces the colours that the running fade starts from and ends with.
    void SetFadeColors(int count, std::span<const Rgb> colors);
    void EndFade();

    /// Towards the same entries of another table.
    void BeginCrossFade(int first, int count, int steps, const CTable& other);
    void CrossFadeStep(int step);
    void EndCrossFade();

private:
    struct Fade {
        int first = 0;
        int steps = 0; ///< 0 when none is running.
        std::vector<Rgb> own;
        std::vector<Rgb> goal;

        int count() const { return static_cast<int>(own.size()); }
    };

    Fade begin_fade(int first, int steps, std::vector<Rgb> goal);
    void show_step(const Fade& fade, int step);

    host::PaletteId hpalette_;
    int stamp_ = 0;
    Rgb fade_target_;
    Fade fade_;
    Fade cross_fade_;
};

/// Rotates the colours of a range by `shift` places, upwards when positive, and shows the result.
void QXCyclePalette(CTable& palette, int first, int count, int shift);

bool QXSavePaletteFile(const CTable& palette, std::string_view file_name, int first, int count);
void QXLoadPaletteFile(CTable& palette, std::string_view file_name);

} // namespace qor
