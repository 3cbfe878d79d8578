// News with a picture: a popup whose text and options stand below a large illustration.
#pragma once

#include "engine/outside/question.h"
#include "klomb/drawing/sprite.h"
#include "shell/popup/popup.h"

namespace qor {

class PicturePopup {
public:
    /// Without its news picture, the question is a plain popup.
    Answer ask(const Question& question);

private:
    void place_picture_above_text();

    Sprite picture_;
    Popup popup_;
};

/// What the program plugs into `show_news_question`.
Answer show_news_popup(const Question& question);

} // namespace qor
