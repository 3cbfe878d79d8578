/*
 * Checks that preferences survive a round trip through their 72-byte file, and that a file of
 * another length gives way to defaults that depend on the machine described by the caller.
 */
#include "base/files.h"
#include "model/preferences.h"
#include "model/text/text_settings.h"
#include "support/files/temp_folder.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(Preferences, AreStoredAs72BytesAndFallBackToTheDefaults)
{
    const test::TempFolder folder;
    reset_text_settings(folder.path());
    read_preferences({.screen_width = 1024});
    EXPECT_EQ(prefs.game_options.bits(), 0x3F3258U);
    prefs.accelerated_start = 3;
    ASSERT_TRUE(write_preferences());

    const Bytes file = read_file(folder.path("QOR2.DAT")).value();
    ASSERT_EQ(file.size(), 72U);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 26),
              (Bytes{63, 0, 2, 0, 0, 0, 0, 0, 0, 0, 6, 0, 4, 0, 0x58, 0x32, 0x3F, 0, 0, 0, 0, 0, 1, 0, 2, 0}));
    // Byte 70 holds the one value changed from its default, which the second read must bring back.
    EXPECT_EQ(file[70], 3);
    default_preferences();
    read_preferences();
    EXPECT_EQ(prefs.accelerated_start, 3);

    // One byte short, the file is ignored. The defaults then lack option bit 0x200000, which the
    // first read had set.
    folder.write("QOR2.DAT", text_of(file).substr(0, 71));
    read_preferences({.free_memory = 9'999'999});
    EXPECT_EQ(prefs.wide_screen, 0);
    EXPECT_EQ(prefs.game_options.bits(), 0x1F3258U);
}

} // namespace
} // namespace qor
