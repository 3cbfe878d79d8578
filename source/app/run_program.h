// The whole program as one call, for `main` and for the tests and tools that run it on the headless host.
#pragma once

#include "host/host.h"

#include <functional>

namespace qor {

/// Starts the host, runs the game in the current folder until the player leaves, and stops the host. Every call begins
/// as a fresh process would. `on_host_started` is the moment to hook into the host. False when it cannot start.
bool run_program(const host::Options& options, const std::function<void()>& on_host_started = {});

} // namespace qor
