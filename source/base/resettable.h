// Module state that can be put back to how the process started, so that a second run in one process (a test, a tool
// playing many games) behaves exactly like the first.
#pragma once

namespace qor {

/// Declare one beside the state it looks after:
///
///     PathGrid grid;
///     const OnReset reset_grid{[] { grid = {}; }};
class OnReset {
public:
    explicit OnReset(void (*reset)());

    OnReset(const OnReset&) = delete;
    OnReset& operator=(const OnReset&) = delete;

private:
    friend void reset_process_state();

    void (*reset_)();
    const OnReset* next_;
};

/// Runs every `OnReset`, in no particular order.
void reset_process_state();

} // namespace qor
