// Every kind of control, for a dialog that uses several. dlg_control.h tells how they live and die.
#pragma once

#include "klomb/controls/buttons.h"
#include "klomb/controls/choices.h"
#include "klomb/controls/edit_box.h"
#include "klomb/controls/lists.h"
#include "klomb/controls/scroll_bar.h"
#include "klomb/controls/static_text.h"
