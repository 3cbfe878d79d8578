// A running headless host, and windows that paint themselves one colour and remember what they were told.
#pragma once

#include "host/headless/headless.h"
#include "host/host.h"
#include "host/input/input.h"
#include "host/windows/frame.h"
#include "host/windows/paint.h"
#include "host/windows/queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace qor::host {

// Base for tests that compare the screen with what windows were told. Input is injected first and
// pumped afterwards; the test then reads pixels or looks through heard.
class WindowFixture : public testing::Test {
protected:
    using Kinds = std::vector<MessageKind>;

    static constexpr Styles full_frame{Style::SizingFrame, Style::Caption, Style::SystemMenu, Style::MinimizeBox,
                                       Style::MaximizeBox};

    /// Shown, and painted in `color`.
    WindowId open(Rect rect, Pixel color, Styles styles = {}, WindowId parent = {})
    {
        // The procedure holds this, so messages for these windows need the fixture alive.
        const WindowId id = create_window({"", styles, rect.top_left(), rect.size(), parent,
                                           [this, color](const Message& m) { return handle(m, color); }});
        show_window(id);
        // Lets the first painting finish and forgets the messages of opening, along with
        // everything heard before.
        settle();
        return id;
    }

    // Unlike settle, keeps heard for the test to examine.
    static void pump()
    {
        while (pump_message()) {
        }
    }

    void settle()
    {
        pump();
        heard.clear();
    }

    std::vector<Message> messages(MessageFilter filter) const
    {
        std::vector<Message> found;
        for (const Message& message : heard)
            if (filter.passes(message))
                found.push_back(message);
        return found;
    }

    Kinds kinds(MessageFilter filter) const
    {
        Kinds found;
        for (const Message& message : messages(filter))
            found.push_back(message.kind);
        return found;
    }

    Session session{{.screen = {640, 480}}};
    std::vector<Message> heard;
    /// Sees every message before the usual handling.
    std::function<void(const Message&)> on_message;

private:
    int handle(const Message& message, Pixel color)
    {
        // Recorded before the callback runs, so a message is kept even if the callback destroys
        // its window. The handling below may then run for a window that is gone.
        heard.push_back(message);
        if (on_message)
            on_message(message);
        if (message.kind != MessageKind::Paint)
            return default_procedure(message);
        PaintScope paint(message.window);
        paint.painter().fill(paint.bounds(), color);
        return 0;
    }
};

} // namespace qor::host
