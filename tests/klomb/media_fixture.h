// A headless host with a sound device, a window that feeds the wave engine, and makers of small media files.
#pragma once

#include "base/bytes.h"
#include "base/paths.h"
#include "host/audio/headless_audio.h"
#include "host/clock.h"
#include "host/dialogs/message_box.h"
#include "host/host.h"
#include "host/system/folders.h"
#include "host/windows/window.h"
#include "qx/pc/media/wave.h"
#include "qx/pc/pump.h"
#include "support/files/temp_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace qor::test {

// The defaults describe 8-bit mono at 22050 Hz, where 2205 bytes last 0.1 s. The two signed fields
// can make the header disagree with the samples.
struct WaveSpec {
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 8;
    int block_align = -1;          ///< -1 for the true one.
    std::int64_t stated_size = -1; ///< Likewise.
};

inline std::string wave_file(const Bytes& samples, WaveSpec format = {})
{
    // 16-bit stereo gives 2 * 16 / 8 = 4 bytes a block, and the byte rate below is built from the
    // same value, even when it is overridden.
    const auto align =
        static_cast<std::uint16_t>(format.block_align < 0 ? format.channels * format.bits / 8 : format.block_align);
    const auto size = static_cast<std::uint32_t>(format.stated_size < 0 ? std::ssize(samples) : format.stated_size);
    ByteWriter file;
    file.append(bytes_of("RIFF"));
    // The outer size counts the real samples even when stated_size makes the data chunk claim
    // another length.
    file(static_cast<std::uint32_t>(36 + samples.size()));
    file.append(bytes_of("WAVEfmt "));
    file(std::uint32_t{16}, std::uint16_t{1}, format.channels, format.rate, format.rate * align, align, format.bits);
    file.append(bytes_of("data"));
    file(size);
    file.append(samples);
    return std::string(text_of(file.bytes()));
}

/// One note at 96 ticks a beat: a beat of 0.2 s, then one of 0.1 s.
inline std::string midi_file()
{
    using namespace std::string_literals;
    // The suffix s keeps the zero bytes, at which a plain C string would end. The tempos are
    // 0x030D40 = 200000 and 0x0186A0 = 100000 microseconds a beat, and the track length 0x1A
    // counts the 26 bytes after it.
    return "MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x1A"
           "\0\xFF\x51\3\x03\x0D\x40\0\x90\x3C\x64\x60\xFF\x51\3\x01\x86\xA0\x60\x80\x3C\0\0\xFF\x2F\0"s;
}

inline void run_ffmpeg(const std::string& arguments)
{
    // File names in the arguments are relative to the current folder, which MediaTest sets. A
    // failed assertion leaves only this function, so the calling test runs on.
    ASSERT_EQ(std::system(("ffmpeg -v error -nostdin -y " + arguments).c_str()), 0) << arguments;
}

// Gives each test its own temporary folder as both current and program folder, and collects
// message boxes in `boxes` instead of waiting for an answer.
class MediaTest : public testing::Test {
protected:
    MediaTest()
    {
        set_current_folder(folder.path());
        host::set_program_folder(folder.path());
        host::intercept_message_boxes([this](const host::MessageBoxSpec& box) {
            boxes.push_back(box);
            return host::BoxAnswer::Ok;
        });
    }

    ~MediaTest() override
    {
        // This body runs before the members are destroyed, so the process has left the temporary
        // folder by the time its member goes.
        host::set_program_folder({});
        set_current_folder(previous_folder);
    }

    /// As the game does: 8 buffers of 4096 stereo samples.
    static int open_wave()
    {
        // Finished buffers come back as messages, so sound continues only while the test pumps.
        const auto procedure = [](const host::Message& message) {
            return message.kind == host::MessageKind::WaveDone ? QXContinueWave(message.code, message.value)
                                                               : host::default_procedure(message);
        };
        return QXOpenWave(host::create_window({.procedure = procedure}), 65536, 8);
    }

    /// Answers the milliseconds that it took.
    static std::int64_t pump_until(const std::function<bool()>& done, int limit_ms = 20'000)
    {
        // Time is read from the host's clock. A condition that already holds returns at once, and
        // reaching the limit is no failure here, so callers check the result.
        const std::int64_t start = host::clock_reading();
        while (!done() && host::clock_reading() - start < limit_ms)
            QXPumpOnce();
        return host::clock_reading() - start;
    }

    static void pump_for(int duration_ms)
    {
        pump_until([] { return false; }, duration_ms);
    }

    // Initialised before the constructor's body changes the folder, and so holds the one to return
    // to.
    std::string previous_folder = current_folder();
    TempFolder folder;
    std::vector<host::MessageBoxSpec> boxes;
    host::Session session;
};

} // namespace qor::test
