/*
 * Drives the picture editor and the sound chooser by simulated mouse and keyboard, then compares
 * the sprites in memory with the files in the scenario folder ISLE. A typical test edits through
 * the dialogs, wipes the sprite in memory and reloads the game files, so that an edit which never
 * reached the disk shows up as a difference. The tests share program-wide state: the sprites, the
 * scenario folder, the game options and the simulated write failures. Message boxes are answered
 * as they appear and their texts collected, so a test has to take the ones it expects before it
 * ends.
 */
#include "base/files.h"
#include "driver/editors.h"
#include "editor/sprites/save_back.h"
#include "editor/sprites/sheet_cells.h"
#include "engine/files/game_file.h"
#include "host/dialogs/message_box.h"
#include "host/headless/headless.h"
#include "host/input/input.h"
#include "host/windows/window.h"
#include "model/records/tables.h"
#include "model/text/text_settings.h"
#include "qx/pc/media/wave.h"
#include "shell/art/art_sprites.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

using host::Key;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int red = 106;

using enum ToolSquare;

/// The unit-types editor is open on the militia, in a scenario folder of its own.
class PictureAndSoundEditors : public testing::Test {
protected:
    void SetUp() override
    {
        driver.start_new_game();
        // Answering Ok at once keeps a box from holding up the program; the text waits in boxes_
        // until take_boxes() fetches it.
        host::intercept_message_boxes([this](const host::MessageBoxSpec& box) {
            boxes_.push_back(box.text);
            return host::BoxAnswer::Ok;
        });
        // Copying a sound does not create its folder, so ISLE/SOUND has to exist before a test
        // picks one.
        ASSERT_TRUE(make_folder(driver.folder.path("ISLE/SOUND")));
        scenario_folder = driver.folder.path("ISLE");
        game.options.set(GameOption::CheatMode);
        open_editor(driver, Command::UnitTypeEditor);
        driver.press(Key::Down);
        driver.press(Key::Down);
        ASSERT_EQ(editor_workspace.editor->current, UnitTypeId::Militia);
    }
    void TearDown() override
    {
        // The failure rule is not part of the fixture and would carry over into the next test. The
        // box check makes an unexpected complaint fail the test that caused it.
        simulate_write_failures({});
        EXPECT_THAT(take_boxes(), ElementsAre());
    }

    /// The texts of the message boxes shown since the last call.
    std::vector<std::string> take_boxes() { return std::exchange(boxes_, {}); }

    // Takes picture coordinates and reads the screen, so it sees an edit in progress; stored()
    // reads the sprite, which changes once the dialog is confirmed.
    static int shown(int x, int y) { return host::headless::pixel_at(enlarged_pixel(x, y)); }
    /// How a palette index appears on the screen.
    static int swatch(int colour) { return host::headless::pixel_at(palette_swatch(colour)); }

    void reload() { driver.invoke(reload_game_files); }

    static Sprite& militia() { return art_sprites.unit_sprites[UnitTypeId::Militia]; }
    // Pixels lie row by row, 64 to a row: (15, 5) is index 64 * 5 + 15 = 335.
    static int stored(int x, int y) { return pixels_of(militia())[64 * y + x]; }

    // Leaves the "PLAYSOUND" popup open; the caller must answer or cancel it.
    void choose_sound(const std::string& path)
    {
        click_first_sound(driver);
        driver.choose_file(path);
    }

    // Declared before the driver and so destroyed after it: a box shown while the driver closes
    // down still finds the vector that the handler writes to.
    std::vector<std::string> boxes_;
    Driver driver;
};

TEST_F(PictureAndSoundEditors, AnEditedUnitAndItsShieldSurviveAReload)
{
    click_editor_button(driver, UnitEditorButton::Picture);
    click_tool(driver, Clear);
    driver.click(palette_swatch(red));
    driver.drag(enlarged_pixel(10, 5), enlarged_pixel(20, 5));
    click_tool(driver, LargeBrush);
    // The click is on the last pixel of the 64 by 48 cell, so most of the brush falls outside and
    // three black pixels remain.
    driver.click(enlarged_pixel(63, 47), Key::RightButton);
    // The next click sets the shield's position. Its x of 60 is stored as 47, the limit, while the
    // y of 9 is kept.
    click_tool(driver, PreviousRight);
    driver.click(enlarged_pixel(60, 9));
    click_dialog_button(driver, 0);

    const Bytes edited = pixels_of(militia());
    // Picture and shield position are both wiped, so what is found after the reload can have come
    // from the files alone.
    militia().Clear();
    art_sprites.shield_pos[UnitTypeId::Militia] = {};
    reload();
    EXPECT_EQ(pixels_of(militia()), edited);
    EXPECT_EQ(stored(15, 5), red);
    EXPECT_EQ(std::count(edited.begin(), edited.end(), Colour::Black), 3) << "the brush is cut at the corner";
    EXPECT_EQ(stored(32, 32), 0) << "the guide is not part of the picture";
    EXPECT_EQ(art_sprites.shield_pos[UnitTypeId::Militia], (Point{47, 9}));
}

TEST_F(PictureAndSoundEditors, ToolsChangeColoursAndCancelKeepsNothing)
{
    const Bytes before = pixels_of(militia());
    click_editor_button(driver, UnitEditorButton::Picture);
    click_tool(driver, Clear);
    // Taken from an untouched pixel of the cleared picture, because see-through pixels have no
    // swatch to compare with.
    const int background = shown(1, 1);
    click_tool(driver, DottedPen);
    // The dotted pen sets (2, 2) and (40, 2) but skips (3, 2). The right click below paints black,
    // which the exchange then turns white.
    driver.drag(enlarged_pixel(2, 2), enlarged_pixel(40, 2));
    EXPECT_EQ(shown(40, 2), swatch(Colour::White));
    EXPECT_EQ(shown(3, 2), background);
    driver.click(enlarged_pixel(5, 5), Key::RightButton);

    click_tool(driver, Exchange);
    EXPECT_EQ(shown(2, 2), swatch(Colour::Black));
    EXPECT_EQ(shown(5, 5), swatch(Colour::White));
    // The left colour becomes see-through and Replace puts it in place of the right one, black.
    // The dots vanish and the white pixel at (5, 5) stays.
    click_tool(driver, SeeThrough);
    click_tool(driver, Replace);
    EXPECT_EQ(shown(2, 2), background);
    click_tool(driver, Undo);
    EXPECT_EQ(shown(2, 2), swatch(Colour::Black));
    // Undo goes back one step, and a second undo takes back the first: (2, 2) turns black again,
    // then see-through again as after Replace, not white as before the exchange.
    click_tool(driver, Undo);
    EXPECT_EQ(shown(2, 2), background);

    // White is picked up from (5, 5) and painted at (8, 8). PreviousLeft then brings back the
    // see-through colour that was in use before, so the same click erases.
    click_tool(driver, PickColour);
    driver.click(enlarged_pixel(5, 5));
    driver.click(enlarged_pixel(8, 8));
    EXPECT_EQ(shown(8, 8), swatch(Colour::White));
    click_tool(driver, PreviousLeft);
    driver.click(enlarged_pixel(8, 8));
    EXPECT_EQ(shown(8, 8), background);

    // Escape closes the picture dialog but not the unit-types editor behind it.
    driver.press(Key::Escape);
    EXPECT_EQ(host::active_window(), editor_workspace.editor->hwnd());
    EXPECT_EQ(pixels_of(militia()), before);
    EXPECT_FALSE(is_file("ISLE/UNITS.BMP"));
}

TEST_F(PictureAndSoundEditors, AnImportedCellSurvivesAReloadAndBadFilesAreRefused)
{
    // A copy of the shipped sheet whose lower-case name must still pass the check for "UNITS".
    const std::string good = driver.folder.write("BMP/units2.gif", *read_text_file("UNITS.GIF"));
    click_editor_button(driver, UnitEditorButton::Picture);
    click_tool(driver, Import);
    // One file has the wrong name, one the right name but no picture in it, and one the wrong
    // extension. The file chooser returns after each refusal, so Import is clicked just once.
    for (const auto& [name, complaint] : {std::pair{"ICONS2.GIF", "begin with \"UNITS\""},
                                          {"UNITS3.GIF", "could not be read"},
                                          {"UNITS.PCX", "Only BMP and GIF"}}) {
        driver.choose_file(driver.folder.write(name, "not a picture"));
        EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr(complaint)));
    }
    driver.choose_file(good);
    // One cell on from where the import starts is the engineers' picture. The first button click
    // takes that cell, the second confirms the picture dialog.
    show_next_cell(driver);
    click_dialog_button(driver, 0);
    click_dialog_button(driver, 0);

    militia().Clear();
    reload();
    EXPECT_EQ(pixels_of(militia()), pixels_of(art_sprites.unit_sprites[UnitTypeId::Engineers]));
}

TEST_F(PictureAndSoundEditors, TakingAllCellsNeedsTheRightSheetAndConsentAndOutlastsCancel)
{
    // A different picture of the same sheet from the one being edited, so it can come back only if
    // the whole sheet is taken.
    Sprite& other = art_sprites.ocean_quarters[7][1];
    const Bytes wanted = pixels_of(other);
    other.Clear();
    driver.invoke([] { edit_sprite(art_sprites.ocean_quarters[0][0], "", SheetKind::Coast, save_terrain2_sheet); });
    click_tool(driver, Import);
    // The coast pictures belong to TERRAIN2, so the other terrain sheet is turned down and the
    // chooser is offered again.
    driver.choose_file("TERRAIN1.GIF");
    driver.answer("EVENTERRAIN");
    driver.choose_file("TERRAIN2.GIF");
    click_dialog_button(driver, 1);
    // Option 1 declines and must leave the other picture blank; option 0 agrees. The Escape that
    // follows drops the edit but not the cells already taken.
    driver.answer("RUSURE", 1);
    EXPECT_TRUE(other.is_blank());
    click_dialog_button(driver, 1);
    driver.answer("RUSURE", 0);
    driver.press(Key::Escape);
    EXPECT_EQ(pixels_of(other), wanted);
}

TEST_F(PictureAndSoundEditors, EveryCellIsSavedWhereTheArtIsLoadedFrom)
{
    // Each picture becomes a plain block with a mark of its own.
    std::vector<std::pair<Sprite*, Bytes>> marked;
    // Relies on the sheet kinds being numbered from 0 up to Units without a gap.
    for (int kind = 0; kind <= static_cast<int>(SheetKind::Units); ++kind) {
        for (int number = 0; number < sheet_cell_count(SheetKind{kind}); ++number) {
            const SheetCell cell = sheet_cell(SheetKind{kind}, number);
            if (!cell.picture)
                continue;
            ASSERT_EQ(cell.rect.size(), cell.picture->size());
            GRPort port(cell.rect.width(), cell.rect.height());
            // The fill tells the sheet and the mark the cell: cell 5 of kind 2 is filled with 22
            // and marked 45. A picture saved to the wrong place therefore comes back different.
            port.FillClip(20 + kind);
            port.SetPixel(1, 1, 40 + number);
            cell.picture->ExtractRectKeyed(port, Colour::Transparent, port.bounds());
            marked.emplace_back(cell.picture, pixels_of(*cell.picture));
        }
    }
    // Cells without a picture are skipped silently above, so the total guards against pictures
    // dropping out of the test.
    EXPECT_EQ(marked.size(), 383U);
    for (const SaveBack save : {save_units_sheet, save_cities_sheet, save_terrain1_sheet, save_terrain2_sheet,
                                save_advance_icons_sheet, save_improvement_icons_sheet})
        driver.invoke(save);
    // Cleared after the last save, or a picture that was not written would pass on what is left in
    // memory.
    for (const auto& [picture, pixels] : marked)
        picture->Clear();
    reload();
    for (const auto& [picture, pixels] : marked)
        ASSERT_EQ(pixels_of(*picture), pixels);
}

TEST_F(PictureAndSoundEditors, AFailedSaveIsReportedAndLosesNeitherSheetNorEdit)
{
    driver.invoke(save_units_sheet);
    const std::optional<Bytes> sheet = read_file("ISLE/UNITS.BMP");
    ASSERT_TRUE(sheet);

    // The rule returns true for whatever path it is given, so each write fails.
    simulate_write_failures([](std::string_view) { return true; });
    click_editor_button(driver, UnitEditorButton::Picture);
    driver.click(enlarged_pixel(2, 2));
    click_dialog_button(driver, 0);
    EXPECT_THAT(take_boxes(), ElementsAre("Error writing bitmap image", "Error updating UNITS.BMP"));
    EXPECT_EQ(read_file("ISLE/UNITS.BMP"), sheet);

    simulate_write_failures({});
    // Confirming without a new edit writes the sheet again. White at (2, 2) after the reload shows
    // that the failed save left the earlier edit in memory.
    click_editor_button(driver, UnitEditorButton::Picture);
    click_dialog_button(driver, 0);
    reload();
    EXPECT_EQ(stored(2, 2), Colour::White);

    // No CITIES.BMP has been saved in ISLE yet, so without the shipped sheet the save has nothing
    // to start from and must leave no file behind.
    ASSERT_TRUE(remove_file("CITIES.GIF"));
    driver.invoke(save_cities_sheet);
    EXPECT_THAT(take_boxes(), ElementsAre("Error updating CITIES.BMP"));
    EXPECT_FALSE(is_file("ISLE/CITIES.BMP"));

    // A scenario folder that cannot be written to, since it has gone.
    ASSERT_TRUE(rename_file("ISLE", "ISLE-AWAY"));
    driver.invoke(save_units_sheet);
    EXPECT_THAT(take_boxes(), ElementsAre("Error updating UNITS.BMP"));
    EXPECT_FALSE(is_folder("ISLE"));
    ASSERT_TRUE(rename_file("ISLE-AWAY", "ISLE"));
}

TEST_F(PictureAndSoundEditors, AChosenSoundIsHeardCopiedAndPlayedAfterAReload)
{
    click_editor_button(driver, UnitEditorButton::Sounds);
    choose_sound("SOUND/BUY.WAV");
    // Cancelling returns to the file chooser, so a second file can be picked straight away.
    driver.cancel("PLAYSOUND");
    driver.choose_file(driver.folder.path("SOUND/ELEPHANT.WAV"));
    driver.press_extra_button("PLAYSOUND");
    EXPECT_TRUE(QXWaveQueued(0));
    driver.answer("PLAYSOUND");
    driver.press(Key::Escape);
    // The copy takes the name of the sound it replaces, not that of the chosen file.
    EXPECT_EQ(read_file("ISLE/SOUND/SWORDFGT.WAV"), read_file("SOUND/ELEPHANT.WAV"));

    // Only the scenario's copy is left to be played.
    const std::string shipped_sounds = driver.folder.path("SOUND");
    ASSERT_TRUE(rename_file(shipped_sounds, shipped_sounds + "-AWAY"));
    reload();
    // A double click must play the sound even with sound effects switched off, and must leave the
    // option off.
    game.options.clear(GameOption::SoundEffects);
    click_editor_button(driver, UnitEditorButton::Sounds);
    driver.double_click(dialog_point({60, 2 * editor_button_height()}));
    EXPECT_TRUE(QXWaveQueued(73));
    EXPECT_FALSE(option_on(GameOption::SoundEffects));
}

TEST_F(PictureAndSoundEditors, AFailedCopyIsReportedAndKeepsTheOldSound)
{
    // Differs from SWORDFGT.WAV in case only and must still count as the same file. With writes
    // failing, an attempt to copy it onto itself would raise a box.
    const std::string old = driver.folder.write("ISLE/SOUND/swordfgt.wav", "old");
    simulate_write_failures([](std::string_view) { return true; });
    click_editor_button(driver, UnitEditorButton::Sounds);
    choose_sound(old);
    driver.answer("PLAYSOUND");
    EXPECT_THAT(take_boxes(), ElementsAre()) << "a file is not copied onto itself";

    choose_sound("SOUND/BUY.WAV");
    driver.answer("PLAYSOUND");
    EXPECT_THAT(take_boxes(), ElementsAre("Error copying file"));
    EXPECT_EQ(read_text_file(old), "old");

    simulate_write_failures({});
    // Writes work again here, so the complaint comes from the missing folder, which the copy must
    // not create.
    ASSERT_TRUE(rename_file("ISLE/SOUND", "ISLE/NOISE"));
    choose_sound("SOUND/BUY.WAV");
    driver.answer("PLAYSOUND");
    EXPECT_THAT(take_boxes(), ElementsAre("Error copying file"));
    EXPECT_FALSE(is_folder("ISLE/SOUND"));
}

} // namespace
} // namespace qor
