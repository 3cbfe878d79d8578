// The start window: the framed painting that stands beside the main menu and each question about a new game.
#pragma once

#include "qx/pc/resources.h"
#include "shell/window/qor_win.h"

namespace qor {

enum class StartPicture {
    Title = 1,
    World,
    Difficulty,
    Rivals,
    Barbarians,
    Gender,
    Tribe,
    CityStyle,
    Rules,
    Age,
    Climate,
    LandForm,
    Temperature,
};

/// `Left`, `Right`, `Top` and `Bottom` keep the margin from the edge; the others touch it.
enum class Placement { LeftEdge, Left, Centre, Right, RightEdge, TopEdge, Top, Middle, Bottom, BottomEdge };

/// How far the start window and its popups keep from the screen's edges: the larger the screen, the further.
Point start_margin();

Size start_picture_size(StartPicture picture);
/// The x or the y, as `placement` says, of a window for a picture that is `extent` wide or high.
int start_window_place(Placement placement, int extent);

class StartWin : public QorWin {
public:
    void reset();

    /// Without the library of pictures the window never opens.
    void load_pictures();
    void release_pictures();

    void open(Placement horizontal, Placement vertical, StartPicture wanted);
    void close();
    void close_and_release();

private:
    void paint();

    StartPicture picture_ = StartPicture::Title;
    ResourceFile library_;
};

extern StartWin start_win;

} // namespace qor
