// Keeps to one running copy of the program for each user.
#pragma once

#include <cstdint>
#include <string_view>

namespace qor::host {

class InstanceLock {
public:
    /// Claims `name`. If another copy holds it, asks that copy to come to the front. Needs no running host.
    explicit InstanceLock(std::string_view name);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    /// False when another copy is running: this one should exit.
    bool is_first() const { return first_; }

    /// Call once the host runs. From then on a later copy raises the desktop window, brings the main window to the
    /// top and maximises it.
    void answer_later_copies();

private:
    int socket_ = -1;
    int service_ = 0;
    std::int64_t next_check_ms_ = 0;
    bool first_ = true;
};

} // namespace qor::host
