// The fixture for tests of the shipped pictures, sounds and movies: a running game, whose own loaders read them.
#pragma once

#include "driver/driver.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/port.h"
#include "screens/leaders/leader_art.h"
#include "shell/window/colours.h"

#include <gmock/gmock.h>

namespace qor::test {

inline constexpr ColourRange sheet_colours{Colour::first_picture_colour, Colour::sheet_colour_count};

/// A picture with the colours that it was painted in.
struct Painting {
    explicit Painting(int resource) : name("picture " + std::to_string(resource))
    {
        EXPECT_TRUE(port.LoadGIFResource(resource, all_picture_colours.first, all_picture_colours.count, &colours));
    }

    explicit Painting(std::string file) : name(std::move(file))
    {
        EXPECT_TRUE(port.LoadGIFFile(name, all_picture_colours.first, all_picture_colours.count, &colours)) << name;
    }

    std::string name;
    GRPort port;
    CTable colours;
};

class ShippedMedia : public testing::Test {
protected:
    ShippedMedia() { driver_.start_new_game(); }

    /// Inside the program, where a missing resource or a fatal report fails the test.
    void check(std::function<void()> checks)
    {
        bool finished = false;
        driver_.invoke([&] {
            checks();
            finished = true;
        });
        driver_.wait_until("the checks", [&] { return finished; });
    }

private:
    Driver driver_;
};

} // namespace qor::test
