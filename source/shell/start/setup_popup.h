// The popups of the main menu and the new-game questions: each stands at the foot of the screen, across from a
// painting.
#pragma once

#include "shell/popup/popup.h"
#include "shell/start/start_win.h"

namespace qor {

/// The painting that goes with a question, and its side: `Left`, `Centre` or `Right`.
struct Scene {
    Placement side = Placement::Centre;
    StartPicture picture = StartPicture::Title;
};

struct SetupAnswer {
    int option = 0;
    int extra_button = 0; ///< From 1; 0 when none was pressed.

    bool cancelled() const { return option == popup_cancelled; }
    bool wants_random() const { return extra_button != 0; }
};

/// Runs a popup that the caller has filled.
SetupAnswer run_in_scene(Popup& popup, Scene scene, std::string* text_out = nullptr);

/// Runs a section of the game text, with Cancel. A missing section answers `selected`.
SetupAnswer ask_in_scene(std::string_view key, Scene scene, int selected);

/// "Plural (Leader)", as lists of tribes and nations have it.
std::string name_with_leader(std::string_view plural, std::string_view leader);

} // namespace qor
