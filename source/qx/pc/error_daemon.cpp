/*
 * Composes error reports and shows message boxes. `Fatal` and `Warning` both go through `Compose`,
 * which records the severity and builds the text with a stack trace and memory figures; `Fatal`
 * then shows it. Every box ends in `QXAlertTitled`, which translates icon, buttons and answer
 * between the library's values and the host's. The state lives in the one global
 * `qx_error_daemon`, where a new report replaces the text of the last while the severity mask goes
 * on collecting.
 */
#include "qx/pc/error_daemon.h"

#include "base/resettable.h"
#include "host/dialogs/message_box.h"
#include "host/system/diagnostics.h"
#include "host/system/memory.h"
#include "qx/pc/windows/window.h"

#include <fmt/core.h>

namespace qor {

ErrorDaemon qx_error_daemon;

namespace {

// With the own frames left out, a report lists at most 31 - 4 = 27 frames.
constexpr int frames_visited = 31;
/// The innermost frames belong to the reporting itself.
constexpr std::size_t own_frames = 4;

const OnReset reset_daemon{[] { qx_error_daemon = {}; }};

host::BoxIcon box_icon(AlertIcon icon)
{
    switch (icon) {
    case AlertIcon::Information: return host::BoxIcon::Information;
    case AlertIcon::Question: return host::BoxIcon::Question;
    case AlertIcon::Exclamation: return host::BoxIcon::Exclamation;
    case AlertIcon::Stop: return host::BoxIcon::Stop;
    default: return host::BoxIcon::None;
    }
}

host::BoxButtons box_buttons(AlertButtons buttons)
{
    switch (buttons) {
    case AlertButtons::OkCancel: return host::BoxButtons::OkCancel;
    case AlertButtons::YesNo: return host::BoxButtons::YesNo;
    case AlertButtons::YesNoCancel: return host::BoxButtons::YesNoCancel;
    case AlertButtons::AbortRetryIgnore: return host::BoxButtons::AbortRetryIgnore;
    case AlertButtons::RetryCancel: return host::BoxButtons::RetryCancel;
    default: return host::BoxButtons::Ok;
    }
}

// Any answer not listed counts as `Cancel`, so a caller that acts only on `Ok` or `Yes` does
// nothing then.
AlertAnswer alert_answer(host::BoxAnswer answer)
{
    switch (answer) {
    case host::BoxAnswer::Ok: return AlertAnswer::Ok;
    case host::BoxAnswer::Yes: return AlertAnswer::Yes;
    case host::BoxAnswer::No: return AlertAnswer::No;
    case host::BoxAnswer::Abort: return AlertAnswer::Abort;
    case host::BoxAnswer::Retry: return AlertAnswer::Retry;
    case host::BoxAnswer::Ignore: return AlertAnswer::Ignore;
    default: return AlertAnswer::Cancel;
    }
}

} // namespace

void ErrorDaemon::Fatal(Severity severity, std::string_view error_name, std::string_view source_path, int line)
{
    Compose(severity, error_name, source_path, line);
    QXErrorBox("KLOMB Application Error", report_text);
}

void ErrorDaemon::Warning(Severity severity, std::string_view error_name, std::string_view source_path, int line)
{
    Compose(severity, error_name, source_path, line);
}

void ErrorDaemon::Compose(Severity severity, std::string_view error_name, std::string_view source_path, int line)
{
    last_severity = severity;
    // The remainder keeps the shift within the mask's 32 bits. `MemAllocFailed`, 1, sets bit 1,
    // and `TimerSetFailed`, 11, sets bit 11; `None` sets bit 0, so the mask is not 0 after any
    // report.
    severity_mask |= 1U << (static_cast<unsigned>(severity) % 32);
    report_text = fmt::format("Error: \t{}\n\n File: \t{}\n Line: \t{}\n\n", error_name, source_path, line);
    report_text += QXStackTrace();
}

std::string QXStackTrace()
{
    std::string text = "Stack trace:\n";
    const std::vector<host::StackFrame> frames = host::stack_trace(frames_visited);
    // A trace of four frames or fewer lists nothing. Each offset is split into its upper part and
    // its low 16 bits: 0x12345678 prints as 1234:5678.
    for (std::size_t i = own_frames; i < frames.size(); ++i)
        text +=
            fmt::format("{:04X}:{:04X}\t{}\t\n", frames[i].offset >> 16, frames[i].offset & 0xFFFF, frames[i].module);

    const host::MemoryFigures memory = host::memory_figures();
    text += "\nMemory Info:\n";
    text += fmt::format("     Total linear space:\t{}\n", memory.total_bytes);
    text += fmt::format("     Free linear space:\t{}\n", memory.free_bytes);
    // Whole pages only: the division drops a remainder. It needs a page size other than 0.
    text += fmt::format("     Total pages:\t\t{}\n", memory.total_bytes / memory.page_size);
    text += fmt::format("     Free pages:\t\t{}\n", memory.free_bytes / memory.page_size);
    return text;
}

void QXErrorBox(std::string_view caption, std::string_view text)
{
    // The answer is dropped, since a box with OK alone leaves nothing to decide.
    QXAlertTitled(caption, text, AlertIcon::Exclamation, AlertButtons::Ok);
}

AlertAnswer QXAlert(std::string_view text, AlertIcon icon, AlertButtons buttons)
{
    return QXAlertTitled("Potentially fatal error", text, icon, buttons);
}

AlertAnswer QXAlertTitled(std::string_view caption, std::string_view text, AlertIcon icon, AlertButtons buttons)
{
    return alert_answer(host::show_message_box({.caption = std::string(caption),
                                                .text = std::string(text),
                                                .icon = box_icon(icon),
                                                .buttons = box_buttons(buttons)}));
}

bool QXLaunchProgram(std::string_view command_line)
{
    return QXRunProgram(command_line);
}

} // namespace qor
