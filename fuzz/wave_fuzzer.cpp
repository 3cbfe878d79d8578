// Plays any bytes as a wave file through the mixer, once and looped, on the headless host.
#include "base/bytes.h"
#include "host/dialogs/message_box.h"
#include "host/headless/headless.h"
#include "host/host.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"
#include "qx/pc/media/wave.h"
#include "support/files/temp_folder.h"

#include <cstdlib>

namespace {

using namespace qor;

/// Small buffers, so that even short inputs go through several refills.
constexpr std::uint32_t total_bytes = 512;
constexpr int buffer_count = 4;

int feed_mixer(const host::Message& message)
{
    return message.kind == host::MessageKind::WaveDone ? QXContinueWave(message.code, message.value) : 0;
}

struct Rig {
    Rig()
    {
        host::intercept_message_boxes([](const host::MessageBoxSpec&) { return host::BoxAnswer::Ok; });
        if (QXOpenWave(host::create_window({.procedure = feed_mixer}), total_bytes, buffer_count) != WaveError::None)
            std::abort();
    }

    test::TempFolder folder;
    host::Session session;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Rig rig;
    const std::string path = rig.folder.write("input.wav", text_of({data, size}));

    int finishes = 0;
    const int error = QXPlayWave(path, WaveMode::Once, 1, [&finishes](int) { ++finishes; });
    if (QXPlayWave(path, WaveMode::Looped, 2) != error)
        std::abort();

    // Each buffer that comes back takes at least 64 bytes of the file, so a sound that lasts longer is stuck.
    for (std::size_t round = 0; error == WaveError::None && finishes == 0; ++round) {
        if (round > size / 64 + 2)
            std::abort();
        host::headless::advance_clock(10);
        while (const auto message = host::take_message(host::only(host::MessageKind::WaveDone)))
            host::dispatch_message(*message);
    }
    QXStopAllWaves();
    return 0;
}
