// A watch on free memory that shows a note while it is low: at most three times running, a minute or more apart.
#pragma once

namespace qor {

class GameWin;

/// Answers the timer's slot. The note is the "TEXT" resource of that number; with `block` it disables its owner, who
/// must outlive the watch.
int QXStartResourceWatch(int threshold_kb, int period_seconds, int text_number, GameWin& owner, bool block);
void QXStopResourceWatch();
void QXResourceWatchTick();

void QXShowResourceNote(int text_number, GameWin& owner, bool block);
void QXCloseResourceNote();

} // namespace qor
