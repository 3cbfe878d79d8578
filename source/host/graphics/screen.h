// The one 8-bit screen, and getting what changed on it to the back end. Private to the host.
#pragma once

#include "host/graphics/painter.h"

namespace qor::host {

void open_screen(Size size);
/// Also puts the system palette and the icons back as they were at first.
void close_screen();

const Bitmap& screen_bitmap();
/// `clip` and `origin` are in screen coordinates.
Painter screen_painter(Region clip, Point origin = {});
/// After a change of colours.
void damage_whole_screen();

void present_screen();
/// At most once a frame.
void present_screen_if_due();

// Kept by palette.cpp and icon.cpp.
void reset_system_palette();
void forget_icons();

} // namespace qor::host
