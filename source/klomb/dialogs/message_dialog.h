// A ready-made modal dialog: a message above a choice of options, with OK and Cancel.
#pragma once

#include "klomb/font.h"

#include <string_view>

namespace qor {

class GameWin;

/// `options` has "_" between the captions. Answers the chosen index, or -1 for Cancel. `parent` may be null.
int QXMessageDialog(std::string_view message, std::string_view options, GameWin* parent);
int QXMessageBox(std::string_view message, std::string_view options);

struct OptionsExtent {
    int count = 0;
    int widest = 0;
};
OptionsExtent QXMeasureOptions(std::string_view options, const Font& font);

/// A generous guess at the lines that the text needs in a column that wide.
int QXTextLineCount(std::string_view text, int width, const Font& font);

/// Makes an OK and a Cancel button for a dialog that never gets a window; shows nothing and answers 0.
int QXOkCancelStub();

} // namespace qor
