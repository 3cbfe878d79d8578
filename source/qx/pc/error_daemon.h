// The library's fatal-error box and its general message boxes. The fatal box returns to its caller, which must then
// go on along its failure path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qor {

/// Recorded with a report; it changes nothing in the box.
enum class Severity : std::int16_t {
    None = 0,
    MemAllocFailed = 1,
    PortAllocFailed = 2,
    ResourceNotFound = 3,
    BadPicFormat = 4,
    EmptyHandle = 7, ///< Reported under the name of the handle that came back empty.
    LoadModuleFailed = 8,
    DynamicLinkFailed = 9,
    CantCreateWindow = 10,
    TimerSetFailed = 11,
};

inline constexpr std::string_view ERR_MEMALLOCFAILED = "ERR_MEMALLOCFAILED";
inline constexpr std::string_view ERR_PORTALLOCFAILED = "ERR_PORTALLOCFAILED";
inline constexpr std::string_view ERR_RESOURCENOTFOUND = "ERR_RESOURCENOTFOUND";
inline constexpr std::string_view ERR_BADPICFORMAT = "ERR_BADPICFORMAT";
inline constexpr std::string_view ERR_LOADMODULEFAILED = "ERR_LOADMODULEFAILED";
inline constexpr std::string_view ERR_DYNAMICLINKFAILED = "ERR_DYNAMICLINKFAILED";
inline constexpr std::string_view ERR_CANTCREATEWINDOW = "ERR_CANTCREATEWINDOW";
inline constexpr std::string_view ERR_TIMERSETFAILED = "ERR_TIMERSETFAILED";

class ErrorDaemon {
public:
    /// Shows the error with its place, a stack trace and the memory figures, and returns when the box is closed.
    void Fatal(Severity severity, std::string_view error_name, std::string_view source_path, int line);

    /// Records and composes the same report, but shows nothing.
    void Warning(Severity severity, std::string_view error_name, std::string_view source_path, int line);

    const std::string& ReportText() const { return report_text; }
    std::uint32_t SeverityMask() const { return severity_mask; }
    Severity LastSeverity() const { return last_severity; }
    void SetUserValue(std::uint32_t value) { user_value = value; }

private:
    void Compose(Severity severity, std::string_view error_name, std::string_view source_path, int line);

    std::string report_text;
    std::uint32_t severity_mask = 0; ///< One bit for each severity reported so far.
    Severity last_severity = Severity::None;
    std::uint32_t user_value = 0;
};

extern ErrorDaemon qx_error_daemon;

/// The "Stack trace:" and "Memory Info:" sections of a report.
std::string QXStackTrace();

/// A task-modal box with an exclamation mark and an OK button.
void QXErrorBox(std::string_view caption, std::string_view text);

/// Any other value shows no icon.
enum class AlertIcon { None = -1, Information = 0, Question = 1, Exclamation = 2, Stop = 3 };

/// Any other value shows OK alone.
enum class AlertButtons { Ok = 1, OkCancel = 2, YesNo = 4, YesNoCancel = 8, AbortRetryIgnore = 16, RetryCancel = 32 };

enum class AlertAnswer { Ok = 0, Cancel = 1, Yes = 2, No = 3, Abort = 4, Retry = 5, Ignore = 6 };

AlertAnswer QXAlert(std::string_view text, AlertIcon icon, AlertButtons buttons);
AlertAnswer QXAlertTitled(std::string_view caption, std::string_view text, AlertIcon icon, AlertButtons buttons);

/// False when the program cannot be started.
bool QXLaunchProgram(std::string_view command_line);

} // namespace qor
