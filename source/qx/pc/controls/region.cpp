// The window of a region: it holds the mouse from the moment the pointer enters, which is how it learns of its leaving.
#include "base/resettable.h"
#include "host/input/input.h"
#include "klomb/controls/buttons.h"
#include "qx/pc/controls/control_window.h"

#include <utility>

namespace qor {
namespace {

using host::MessageKind;
using host::WindowId;

/// Shared by all regions, since only one can hold the mouse.
struct RegionMouse {
    WindowId holder;
    bool qx_region_hover = false;
    bool qx_region_pressed = false;
};
RegionMouse mouse;
const OnReset reset_mouse{[] { mouse = {}; }};

void leave(WindowId window)
{
    mouse = {};
    host::release_capture();
    notify(window, &SRegion::on_leave);
}

void mouse_moved(WindowId window, Point point)
{
    if (!mouse.qx_region_hover && !mouse.qx_region_pressed) {
        host::set_capture(window);
        mouse = {.holder = window, .qx_region_hover = true};
        notify(window, &SRegion::on_enter);
    } else if (mouse.qx_region_hover && !host::client_rect(window).contains(point)) {
        mouse.qx_region_hover = false;
        if (!mouse.qx_region_pressed)
            leave(window);
    }
}

void button_released(WindowId window)
{
    if (!std::exchange(mouse.qx_region_pressed, false))
        return;
    if (mouse.qx_region_hover)
        notify(window, &SRegion::on_click);
    else
        leave(window);
}

int QXRegionProc(const host::Message& message)
{
    // The region that held the mouse may since have been destroyed, hidden or robbed of it.
    if (host::capture_window() != mouse.holder)
        mouse = {};

    switch (message.kind) {
    case MessageKind::MouseMove: mouse_moved(message.window, message.point); return 0;
    case MessageKind::LeftDown:
        if (mouse.qx_region_hover) {
            mouse.qx_region_pressed = true;
            notify(message.window, &SRegion::on_button_down);
        }
        return 0;
    case MessageKind::LeftUp: button_released(message.window); return 0;
    case MessageKind::LeftDoubleClick:
        if (mouse.qx_region_hover)
            notify(message.window, &SRegion::on_double_click);
        return 0;
    default: return QXControlProc(message);
    }
}

} // namespace

WindowId QXInitRegion(const Rect& rect, SRegion& region)
{
    return InitCtrlBlock(region, rect, {}, {.kind = BlockKind::Region}, QXRegionProc, true);
}

} // namespace qor
