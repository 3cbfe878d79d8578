// The task-modal message box: every other window is disabled until it is answered. It needs no window of the
// program's; without a running host it writes to standard error and gives the most cautious answer.
#pragma once

#include <functional>
#include <string>

namespace qor::host {

enum class BoxIcon { None, Information, Question, Exclamation, Stop };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

struct MessageBoxSpec {
    std::string caption = {}; ///< Empty shows "Error".
    std::string text = {};    ///< Wrapped; may hold line breaks and tabs.
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    int default_button = 0; ///< Counted from the left.
};

BoxAnswer show_message_box(const MessageBoxSpec& box);

/// For tests and tools: while set, `answer` is asked in place of the player. It is dropped when the host stops.
void intercept_message_boxes(std::function<BoxAnswer(const MessageBoxSpec&)> answer);
bool message_boxes_intercepted();

} // namespace qor::host
