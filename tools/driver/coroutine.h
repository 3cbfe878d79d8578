// A function that runs in turns with its owner. It has a thread for the sake of a stack, but the two never run at once.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace qor {

class Coroutine {
public:
    /// `body` starts at the first `resume`.
    explicit Coroutine(std::function<void()> body);
    /// Unwinds a body that has not ended, by an exception from its `yield`.
    ~Coroutine();

    /// Runs the body until it yields or ends, and passes on what it throws. Aborts the process if it does neither
    /// within a few minutes, since nothing else can stop a thread.
    void resume();
    /// For the body.
    void yield();
    bool finished() const { return finished_; }

private:
    void run(const std::function<void()>& body);

    std::mutex mutex_;
    std::condition_variable turn_changed_;
    bool bodys_turn_ = false;
    bool finished_ = false;
    bool unwinding_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

} // namespace qor
