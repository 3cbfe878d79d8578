// A running library with the game's colours and a game text that each test writes for itself.
#pragma once

#include "klomb/drawing/ctable.h"
#include "model/text/substitution.h"
#include "shell/popup/popup.h"
#include "shell/popup/popup_probe.h"
#include "shell/popup/show_popup.h"
#include "shell/window/desktop.h"
#include "support/files/temp_folder.h"
#include "support/library/library_test.h"

namespace qor {

class PopupTest : public LibraryTest {
protected:
    using Key = host::Key;

    PopupTest()
    {
        reset_text_settings(folder.path());
        set_popup_colours();
        for (int level = 0; level < Colour::grey_count; ++level) {
            const int light = level * 255 / (Colour::grey_count - 1);
            game_palette().SetEntry(Colour::grey(level), light, light, light);
        }
    }

    void write_game_text(std::string_view text) { folder.write("GAME.TXT", text); }

    /// Each of these queues one thing for the player to do once the popup waits.
    static void look(std::function<void(const ShownPopup&)> action)
    {
        host::headless::when_idle([action] { action(shown_popup().value()); });
    }
    static void tap(Key key)
    {
        look([key](const ShownPopup&) { host::headless::tap(key); });
    }
    static void type(std::string text)
    {
        look([text](const ShownPopup&) { host::headless::type(text); });
    }
    static void click_option(int id)
    {
        look([id](const ShownPopup& shown) { host::headless::click(shown.option(id)->rect.centre()); });
    }
    static void double_click_option(int id)
    {
        look([id](const ShownPopup& shown) { host::headless::double_click(shown.option(id)->rect.centre()); });
    }
    static void click_button(int index)
    {
        look([index](const ShownPopup& shown) { host::headless::click(shown.buttons.at(index).rect.centre()); });
    }

    test::TempFolder folder;
};

} // namespace qor
