// The labels of menu items and dialog buttons, in which "&" marks the letter that chooses them.
#pragma once

#include "host/graphics/painter.h"
#include "host/text/font.h"

#include <string>
#include <string_view>

namespace qor::host {

class Label {
public:
    /// "&&", and an "&" before a space or at the end, are ampersands.
    explicit Label(std::string_view marked_text);

    const std::string& text() const { return text_; }
    int width() const { return interface_font()->width(text_); }
    /// Whether typing this, in either case, chooses the label. Without a mark its first letter does.
    bool answers_to(char typed) const;

    /// From the left edge of `box`, centred vertically.
    void draw(Painter& painter, Rect box, Pixel colour) const;

private:
    std::string text_;
    std::size_t mark_ = std::string::npos;
};

} // namespace qor::host
