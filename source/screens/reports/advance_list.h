// The advances that a nation knows, in three columns that scroll sideways: the lower part of the science and
// intelligence reports.
#pragma once

#include "screens/reports/report_window.h"

#include <vector>

namespace qor::report {

std::vector<int> known_advances(int nation);

/// How many rows there is room for from `top` down; it may be 0 or less.
int advance_rows_below(const ReportWin& window, int top);

/// At least one row is drawn. The names of the advances that `stands_out` picks are white.
void draw_advance_list(ReportWin& window, int nation, int top, const std::function<bool(int advance)>& stands_out);

/// Opens the encyclopedia at the advance under the point. False when there is none.
bool look_up_advance_at(const ReportWin& window, int nation, Point at);

} // namespace qor::report
