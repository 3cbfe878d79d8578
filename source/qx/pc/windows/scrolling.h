// The rule that windows' scroll bars and scroll-bar controls share.
#pragma once

#include "host/windows/message.h"

#include <optional>

namespace qor {

/// Where a scroll message asks a bar to go, before the bar's range is applied; nothing if it does not move the bar.
inline std::optional<int> scroll_target(const host::Message& message, int position, int page)
{
    switch (message.scroll_code()) {
    case host::ScrollCode::LineUp: return position - 1;
    case host::ScrollCode::LineDown: return position + 1;
    case host::ScrollCode::PageUp: return position - page;
    case host::ScrollCode::PageDown: return position + page;
    case host::ScrollCode::ThumbPosition: return message.value;
    default: return std::nullopt;
    }
}

} // namespace qor
