/*
 * Runs the program as a coroutine that takes turns with a script. `settle` resumes it, and the
 * idle hook yields back once the program has found its queue empty often enough. Work from the
 * script goes in through a mailbox window, so it runs on the program's side as one of its
 * messages. Faults met on the way collect as text in `faults_` and reach the script as one
 * `DriverFailure` when the turn ends.
 */
#include "driver/run.h"

#include "app/run_program.h"
#include "base/paths.h"
#include "host/audio/headless_audio.h"
#include "host/clock.h"
#include "host/headless/headless.h"
#include "host/system/folders.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"
#include "model/records/tables.h"

#include <fmt/core.h>

#include <utility>

namespace qor {
namespace {

/// The program also finds its queue empty in passing, when it only catches up with its messages.
constexpr int idle_passes_when_settled = 8;
constexpr int idle_step_ms = 2;

} // namespace

Driver::Run::Run(const DriverOptions& options)
    : allow_message_boxes_(options.allow_message_boxes), sound_device_(options.sound_device),
      missing_texts_([this](const std::string& what) { faults_ += fmt::format("missing text: {}\n", what); }),
      program_([this, screen = options.screen] {
          if (!run_program({.screen = screen}, [this] { hook_into_host(); }))
              throw DriverFailure("the program could not start");
      })
{
}

void Driver::Run::hook_into_host()
{
    host::set_program_folder(current_folder());
    fatal_trap_.emplace();
    resumed_ms_ = host::clock_reading();
    host::headless::set_idle_step(idle_step_ms);
    if (!sound_device_)
        host::headless::set_sound_channels(0);
    host::headless::set_idle_hook([this] { on_idle(); });
    host::headless::set_wait_hook([this] { on_wait(); });
    host::intercept_message_boxes([this](const host::MessageBoxSpec& box) { return on_message_box(box); });
    mailbox_ = host::create_window({.procedure = [this](const host::Message& message) {
        if (message.kind == host::MessageKind::Command) {
            // Taken off the queue before it runs, so an action that posts another or throws leaves
            // the queue in order.
            const auto action = std::move(actions_.front());
            actions_.pop_front();
            action();
        }
        return 0;
    }});
}

void Driver::Run::on_idle()
{
    if (++idle_passes_ < idle_passes_when_settled)
        return;
    program_.yield();
    idle_passes_ = 0;
    // Patience starts afresh once the script has had its turn, so only time since the program went
    // on counts as waiting.
    resumed_ms_ = host::clock_reading();
}

void Driver::Run::on_wait()
{
    // Watching hundreds of foreign units move takes minutes, but it does get somewhere.
    if (std::exchange(active_unit_, game.active_unit) != game.active_unit)
        resumed_ms_ = host::clock_reading();
    if (wait_watcher)
        wait_watcher();
    // Throwing while another exception unwinds the stack could end the process, so the check holds
    // off then.
    if (host::clock_reading() - resumed_ms_ > driver_patience_ms && std::uncaught_exceptions() == 0)
        throw DriverFailure("the program waits for ever without taking input");
}

host::BoxAnswer Driver::Run::on_message_box(const host::MessageBoxSpec& box)
{
    // Only the front entry is compared, so boxes must be expected in the order they appear. A
    // match is no fault, even for a fatal error's text.
    if (!expected_boxes.empty() && box.text.find(expected_boxes.front()) != std::string::npos)
        expected_boxes.pop_front();
    else if (!allow_message_boxes_ || box.text.find("FATAL ERROR") != std::string::npos)
        faults_ +=
            fmt::format("message box \"{}\": {}\n", box.caption, box.text.substr(0, box.text.find("Stack trace")));
    const bool has_yes = box.buttons == host::BoxButtons::YesNo || box.buttons == host::BoxButtons::YesNoCancel;
    return has_yes ? host::BoxAnswer::Yes : host::BoxAnswer::Ok;
}

void Driver::Run::settle()
{
    try {
        program_.resume();
    } catch (const FatalError& error) {
        faults_ += fatal_report(error);
    }
    // Emptied as it is thrown, so the next turn does not report the same faults again.
    if (!faults_.empty())
        throw DriverFailure(std::exchange(faults_, {}));
}

void Driver::Run::post(std::function<void()> action)
{
    // One message goes out per action, so each Command finds an action waiting at the front.
    actions_.push_back(std::move(action));
    host::post_message({mailbox_, host::MessageKind::Command});
}

} // namespace qor
