#include "host/single_instance.h"

#include "host/backend.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace qor::host {
namespace {

constexpr int listening_interval_ms = 100;

void come_to_front()
{
    raise_desktop_window();
    const WindowId window = main_window();
    // Behind a modal window, the main window must not take the keyboard.
    if (!is_enabled(window))
        return;
    bring_to_top(window);
    maximize_window(window);
}

} // namespace

// The lock is a socket in the abstract name space, which the kernel frees however the process ends.
InstanceLock::InstanceLock(std::string_view name)
    : socket_(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
{
    if (socket_ < 0)
        return;
    // A copy on another desktop could not be brought to the front of this one.
    const char* display = std::getenv("DISPLAY");
    const std::string key = std::to_string(getuid()) + "/" + std::string{name} + (display != nullptr ? display : "");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t length = key.copy(address.sun_path + 1, sizeof address.sun_path - 1);
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    const auto* generic = reinterpret_cast<const sockaddr*>(&address);

    if (bind(socket_, generic, size) != 0 && errno == EADDRINUSE) {
        first_ = false;
        const char knock = 0;
        sendto(socket_, &knock, sizeof knock, 0, generic, size);
    }
}

InstanceLock::~InstanceLock()
{
    remove_service(service_);
    if (socket_ >= 0)
        close(socket_);
}

void InstanceLock::answer_later_copies()
{
    if (!first_ || socket_ < 0)
        return;
    remove_service(service_);
    // Windows may only change while the program pumps, so the service leaves the work to a message.
    const WindowId listener = create_window({.procedure = [](const Message& message) {
        if (message.kind == MessageKind::User)
            come_to_front();
        return 0;
    }});
    service_ = add_service([this, listener] {
        const std::int64_t now = backend().now_ms();
        if (now < next_check_ms_)
            return;
        next_check_ms_ = now + listening_interval_ms;
        if (char knock = 0; recv(socket_, &knock, sizeof knock, 0) > 0)
            post_message({listener, MessageKind::User});
    });
}

} // namespace qor::host
