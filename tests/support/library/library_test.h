// A fixture for tests of windows: the platform library, running on the headless host.
#pragma once

#include "base/resettable.h"
#include "host/headless/headless.h"
#include "host/host.h"
#include "qx/pc/library.h"
#include "qx/pc/pump.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qor {

class LibraryTest : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    LibraryTest()
    {
        reset_process_state();
        EXPECT_TRUE(host::start({.screen = {800, 600}}));
        EXPECT_TRUE(QXInitLibrary());
        host::headless::set_idle_hook([passes = std::make_shared<int>()] {
            if (++*passes > patience)
                throw std::runtime_error("a loop is waiting for input that will never come");
        });
    }
    ~LibraryTest() override
    {
        QXCloseLibrary();
        host::stop();
    }

    /// A callback, for any arguments, that writes `entry` in the log.
    auto note(std::string entry)
    {
        return [this, entry](auto...) { log.push_back(entry); };
    }

    /// A callback that writes `entry` and the numbers it is given in the log.
    auto note_numbers(std::string entry)
    {
        return [this, entry](auto... numbers) { log.push_back((entry + ... + (" " + std::to_string(numbers)))); };
    }

    /// Lets the program handle the input injected so far, and takes what was logged.
    Log events()
    {
        QXPumpAll();
        return std::exchange(log, {});
    }

    Log log;

private:
    static constexpr int patience = 20'000;
};

} // namespace qor
