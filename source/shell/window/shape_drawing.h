// Lines, outlines, bevels, filled rectangles and tiled patterns. Colours are palette indices (see colours.h), and
// everything is cut to the port's clip.
#pragma once

#include "klomb/drawing/port.h"

namespace qor {

/// Leaves out the end point.
void draw_line(GRPort& port, int x1, int y1, int x2, int y2, int colour);
/// These include both ends.
void draw_hline(GRPort& port, int x1, int x2, int y, int colour);
void draw_vline(GRPort& port, int x, int y1, int y2, int colour);
void draw_hline_length(GRPort& port, int x, int y, int length, int colour);
void draw_vline_length(GRPort& port, int x, int y, int length, int colour);

/// Through both corners.
void draw_outline_corners(GRPort& port, Point top_left, int x2, int y2, int colour);
void draw_outline(GRPort& port, int x, int y, int width, int height, int colour);
void draw_outline(GRPort& port, const Rect& rect, int colour);

/// One pixel thick, on the rectangle's outermost pixels.
void draw_bevel(GRPort& port, const Rect& rect, int top_left, int bottom_right);
/// Much the same, and then shrinks `rect` to the inside.
void draw_bevel_inset(GRPort& port, Rect& rect, int top_left, int bottom_right);
/// Several bevels, one within the other. Answers the inside.
Rect draw_bevels(GRPort& port, Rect rect, int count, int top_left, int bottom_right);

void fill_port_clip(GRPort& port, int colour);
void fill_rect(GRPort& port, int x, int y, int width, int height, int colour);
void fill_rect(GRPort& port, const Rect& rect, int colour);

void blit_rect(const GRPort& source, GRPort& destination, int source_x, int source_y, Point to, int width, int height);

/// Areas tiled with the same phase join without a seam.
void tile_pattern(GRPort& port, const GRPort& tile, int x, int y, int width, int height, int phase_x, int phase_y);
void tile_pattern(GRPort& port, const GRPort& tile, const Rect& area, Point phase = {});

} // namespace qor
