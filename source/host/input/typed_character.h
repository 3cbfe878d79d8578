// For loops that read the keyboard themselves.
#pragma once

#include "host/windows/queue.h"

namespace qor::host {

/// Call after acting on a KeyDown: the Enter that closes a menu must not also type into the window underneath.
inline void discard_typed_character()
{
    const auto next = peek_message(key_messages);
    if (next && (next->kind == MessageKind::Char || next->kind == MessageKind::SysChar))
        take_message(key_messages);
}

} // namespace qor::host
