/*
 * Passes the `MessageLoop` interface on to the toolkit's pump, timer and keyboard functions. It
 * keeps no state.
 */
#include "qx/pc/pctimer.h"
#include "qx/pc/pump.h"
#include "shell/media/sound_effects.h"
#include "shell/outside/shell_outside.h"

namespace qor {
namespace {

class ShellMessageLoop final : public MessageLoop {
public:
    bool pump_once() override { return QXPumpOnce(); }
    void pump_media() override { QXPumpMedia(); }
    void pump_paint() override { QXPumpPaint(); }
    void flush_input() override { QXFlushInput(); }
    // Without `qor::` this would find the member itself and recurse.
    void wait_ticks(int ticks) override { qor::wait_ticks(ticks); }
    std::uint32_t ticks() const override { return QXTicks(); }
    bool shift_is_down() const override { return QXShiftDown(); }
};

} // namespace

std::unique_ptr<MessageLoop> make_message_loop()
{
    return std::make_unique<ShellMessageLoop>();
}

} // namespace qor
