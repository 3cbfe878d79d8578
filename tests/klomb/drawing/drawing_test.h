// The fixture of the drawing tests, and ports written as text.
#pragma once

#include "base/files.h"
#include "base/paths.h"
#include "base/resettable.h"
#include "host/headless/headless.h"
#include "host/host.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/port.h"
#include "qx/pc/error_daemon.h"
#include "qx/pc/resources.h"
#include "support/files/temp_folder.h"

#include <gmock/gmock.h>

namespace qor::test {

/// Rows of pixels, a digit for each, separated by blanks.
inline GRPort port_of(std::string_view text)
{
    const int width = static_cast<int>(std::min(text.find(' '), text.size()));
    GRPort port(width, static_cast<int>(text.size() + 1) / (width + 1));
    for (int y = 0; y < port.height(); ++y) {
        for (int x = 0; x < width; ++x)
            port.SetPixel(x, y, text[y * (width + 1) + x] - '0');
    }
    return port;
}

/// The reverse; "#" stands for any index above 9.
inline std::string digits_of(host::ConstPixelView view)
{
    std::string text;
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x)
            text += view.row(y)[x] > 9 ? '#' : static_cast<char>('0' + view.row(y)[x]);
        text += y + 1 < view.height ? " " : "";
    }
    return text;
}

inline Bytes pixels_of(const GRPort& port)
{
    Bytes pixels;
    for (int y = 0; y < port.height(); ++y)
        pixels.insert(pixels.end(), port.row(y).begin(), port.row(y).end());
    return pixels;
}

inline std::string digits_of(const GRPort& port)
{
    return digits_of({pixels_of(port).data(), port.width(), port.height(), port.width()});
}

inline Bytes joined(std::initializer_list<Bytes> pieces)
{
    ByteWriter writer;
    for (const Bytes& piece : pieces)
        writer.append(piece);
    return writer.bytes();
}

inline Bytes ascii(std::string_view text)
{
    return {text.begin(), text.end()};
}

/// A headless host that closes any fatal box, and a scratch folder that is open as a resource library.
class DrawingTest : public testing::Test {
protected:
    DrawingTest()
    {
        reset_process_state();
        EXPECT_TRUE(host::start());
        host::headless::set_idle_hook([] { host::headless::tap(host::Key::Enter); });
        qx_error_daemon = {};
        library.Open(folder.path());
    }

    ~DrawingTest() override { host::stop(); }

    void add_resource(const std::string& name, const Bytes& data) const { folder.write(name, text_of(data)); }

    TempFolder folder;
    ResourceFile library;
};

} // namespace qor::test
