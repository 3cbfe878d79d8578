// Every drawing routine of popups, frames and screens, for a file that uses several.
#pragma once

#include "shell/window/icon_rows.h"
#include "shell/window/shape_drawing.h"
#include "shell/window/text_drawing.h"
