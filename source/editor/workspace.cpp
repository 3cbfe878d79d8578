/*
 * Resets the editors' shared workspace, sizes their common font and clamps values, noting when one
 * was out of range.
 */
#include "editor/workspace.h"

#include "base/numbers.h"
#include "base/resettable.h"
#include "shell/window/sized_font.h"

namespace qor {
namespace {

constexpr int font_size = 16;

const OnReset reset_workspace{[] { editor_workspace = {}; }};

} // namespace

const Font& editor_font()
{
    static SizedFont font(FontFamily::Serif);
    return font.set_size(font_size);
}

int clamp_flagged(int value, int low, int high)
{
    // Never cleared here, so one check can cover a whole run of clamped values.
    if (value < low || value > high)
        editor_workspace.clamped = true;
    return clamp(value, low, high);
}

} // namespace qor
