// A headless screen with one window that records the commands it is sent.
#pragma once

#include "host/headless/headless.h"
#include "host/host.h"
#include "host/input/input.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace qor::host {

// Base for tests that drive controls and dialogs with input. The recording members are filled by
// the parent's procedure as messages are pumped, so they are up to date only after a settle.
class WidgetTest : public testing::Test {
protected:
    WidgetTest()
    {
        show_window(parent);
        // A modal loop that outlasts its script fails the test instead of hanging it.
        headless::set_idle_hook([this] {
            if (++idle_passes_ > 1000)
                throw std::runtime_error("a modal loop is waiting for input");
        });
        settle();
    }

    static void settle()
    {
        while (pump_message()) {
        }
    }

    // Sends the key and pumps until it is dealt with. A step queued for a modal loop uses
    // headless::tap instead and leaves the pumping to that loop.
    static void tap(Key key, std::initializer_list<Key> modifiers = {})
    {
        headless::tap(key, modifiers);
        settle();
    }

    static void type(std::string_view text)
    {
        headless::type(text);
        settle();
    }

    static void click(WindowId window, Point in_client)
    {
        headless::click(client_to_screen(window, in_client));
        settle();
    }

    /// The visible top-level windows of a class, topmost first.
    static std::vector<WindowId> shown(std::string_view class_name)
    {
        std::vector<WindowId> windows = child_windows({});
        std::erase_if(windows,
                      [&](WindowId window) { return !is_visible(window) || window_class(window) != class_name; });
        return windows;
    }

    // Declared ahead of parent, so the session exists before create_window runs and outlives the
    // other members.
    Session session{{.screen = {800, 600}}};
    std::vector<int> menu_commands;
    std::vector<int> notifications;
    std::string typed_into_parent;
    int clicks_on_parent = 0;
    WindowId parent =
        create_window({.title = "Parent",
                       .styles = {Style::SizingFrame, Style::Caption, Style::SystemMenu, Style::MaximizeBox},
                       .position = {10, 10},
                       .size = {600, 400},
                       .procedure = [this](const Message& message) { return record(message); }});

private:
    int record(const Message& message)
    {
        // A command with other set is taken as a notification and stored by its value; without it,
        // as a menu command stored by its code.
        if (message.kind == MessageKind::Command && message.other)
            notifications.push_back(message.value);
        else if (message.kind == MessageKind::Command)
            menu_commands.push_back(message.code);
        else if (message.kind == MessageKind::Char)
            typed_into_parent += static_cast<char>(message.code);
        else if (message.kind == MessageKind::LeftDown || message.kind == MessageKind::LeftUp)
            ++clicks_on_parent;
        return default_procedure(message);
    }

    // Counts over the whole test and is not reset between dialogs, so several long loops share the
    // limit of 1000.
    int idle_passes_ = 0;
};

} // namespace qor::host
