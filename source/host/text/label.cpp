/*
 * Strips the "&" marks from a caption once, on construction, and keeps the marked letter's place
 * in the stripped text, which both key matching and the underline use.
 */
#include "host/text/label.h"

#include "host/text/letter_case.h"

namespace qor::host {

Label::Label(std::string_view marked_text)
{
    for (std::size_t i = 0; i < marked_text.size(); ++i) {
        if (marked_text[i] == '&' && i + 1 < marked_text.size() && marked_text[i + 1] != ' ') {
            ++i;
            // "Save &As" becomes "Save As" with the mark at 5. If several letters are marked, the
            // last one wins.
            if (marked_text[i] != '&')
                mark_ = text_.size();
        }
        text_ += marked_text[i];
    }
}

bool Label::answers_to(char typed) const
{
    const std::size_t letter = mark_ != std::string::npos ? mark_ : text_.find_first_not_of(' ');
    return letter != std::string::npos && lower_case(text_[letter]) == lower_case(typed);
}

void Label::draw(Painter& painter, Rect box, Pixel colour) const
{
    const Font& font = *interface_font();
    const Point origin{box.left, box.top + (box.height() - font.height()) / 2};
    draw_text(painter, font, text_, origin, colour);
    if (mark_ != std::string::npos) {
        // Measuring the text before the mark puts the line under the marked letter.
        const Point start = origin + Point{font.width(text_.substr(0, mark_)), font.ascent() + 1};
        painter.fill(Rect::from_size(start, {font.width(text_[mark_]), 1}), colour);
    }
}

} // namespace qor::host
