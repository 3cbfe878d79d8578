// Input and time, as the rules see them. The player's commands run inside `pump_once`.
#pragma once

#include <cstdint>

namespace qor {

class MessageLoop {
public:
    virtual ~MessageLoop() = default;

    /// Handles one message; false when none was waiting. The default is a player who ends the turn at once.
    virtual bool pump_once();
    virtual void pump_media() {}
    virtual void pump_paint() {}
    virtual void flush_input() {}

    /// Ticks are sixtieths of a second.
    virtual void wait_ticks(int /*ticks*/) {}
    virtual std::uint32_t ticks() const { return 0; }

    virtual bool shift_is_down() const { return false; }
};

MessageLoop& message_loop();

} // namespace qor
