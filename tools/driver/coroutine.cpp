/*
 * Runs a function on its own thread, but lets only one side go on at a time. `bodys_turn_`,
 * guarded by the mutex, says whose turn it is: `resume` sets it and waits until `yield` or the end
 * of `run` clears it. The destructor also sets `unwinding_`, so that a body parked in `yield`
 * leaves by an exception and its thread can be joined.
 */
#include "driver/coroutine.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace qor {
namespace {

constexpr std::chrono::minutes longest_turn{3};

struct Unwind {};

} // namespace

Coroutine::Coroutine(std::function<void()> body) : thread_([this, body = std::move(body)] { run(body); }) {}

Coroutine::~Coroutine()
{
    {
        const std::lock_guard lock(mutex_);
        unwinding_ = bodys_turn_ = true;
    }
    turn_changed_.notify_all();
    thread_.join();
}

void Coroutine::run(const std::function<void()>& body)
{
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [this] { return bodys_turn_; });
    lock.unlock();
    try {
        // A coroutine destroyed before its first `resume` wakes here with `unwinding_` set and
        // never enters the body.
        if (!unwinding_)
            body();
    } catch (...) {
        failure_ = std::current_exception();
    }
    lock.lock();
    finished_ = true;
    bodys_turn_ = false;
    turn_changed_.notify_all();
}

void Coroutine::resume()
{
    std::unique_lock lock(mutex_);
    if (finished_)
        return;
    bodys_turn_ = true;
    turn_changed_.notify_all();
    if (!turn_changed_.wait_for(lock, longest_turn, [this] { return !bodys_turn_; })) {
        std::fputs("The program is caught in a loop that neither waits nor takes input.\n", stderr);
        std::abort();
    }
    // The exchange clears the stored exception, so it is passed on once only.
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Coroutine::yield()
{
    std::unique_lock lock(mutex_);
    if (!unwinding_) {
        bodys_turn_ = false;
        turn_changed_.notify_all();
        turn_changed_.wait(lock, [this] { return bodys_turn_; });
    }
    // A destructor may yield while the stack unwinds. A second exception would then terminate the
    // process, so such a call just returns.
    if (unwinding_ && std::uncaught_exceptions() == 0)
        throw Unwind{};
}

} // namespace qor
