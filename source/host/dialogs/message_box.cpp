#include "host/dialogs/message_box.h"

#include "base/strings.h"
#include "host/dialogs/dialog_icons.h"
#include "host/dialogs/modal_dialog.h"
#include "host/graphics/look.h"
#include "host/host.h"
#include "host/windows/frame.h"

#include <algorithm>
#include <cstdio>

namespace qor::host {
namespace {

constexpr int margin = 16;
constexpr int button_gap = 8;
constexpr int tab_width = 56;
constexpr int widest_text = 480;

std::function<BoxAnswer(const MessageBoxSpec&)> interceptor;

std::vector<BoxAnswer> answers_of(BoxButtons buttons)
{
    using enum BoxAnswer;
    switch (buttons) {
    case BoxButtons::OkCancel: return {Ok, Cancel};
    case BoxButtons::YesNo: return {Yes, No};
    case BoxButtons::YesNoCancel: return {Yes, No, Cancel};
    case BoxButtons::AbortRetryIgnore: return {Abort, Retry, Ignore};
    case BoxButtons::RetryCancel: return {Retry, Cancel};
    case BoxButtons::Ok: break;
    }
    return {Ok};
}

/// What Esc answers.
BoxAnswer cautious_answer(BoxButtons buttons)
{
    return buttons == BoxButtons::AbortRetryIgnore ? BoxAnswer::Abort : answers_of(buttons).back();
}

std::string_view label_of(BoxAnswer answer)
{
    constexpr std::string_view labels[] = {"OK", "Cancel", "&Yes", "&No", "&Abort", "&Retry", "&Ignore"};
    return labels[static_cast<int>(answer)];
}

std::string caption_of(const MessageBoxSpec& box)
{
    return box.caption.empty() ? "Error" : box.caption;
}

/// The text in pieces that lie between tab stops and line ends.
struct TextBlock {
    struct Piece {
        std::string_view text;
        Point at;
    };
    std::vector<Piece> pieces;
    Size size;

    /// Wraps what stands between two tabs, splitting even a word (a long path, say) that is wider than the box.
    Point add_field(std::string_view field, Point at)
    {
        const Font& font = *interface_font();
        const int room = std::max(tab_width, widest_text - at.x);
        Point end = at;
        for (std::string_view line : wrap_text(font, field, room)) {
            while (!line.empty()) {
                std::size_t length = 1;
                for (int used = font.width(line.front()); length < line.size(); ++length)
                    if (used += font.width(line[length]); used > room)
                        break;
                pieces.push_back({line.substr(0, length), at});
                end = {at.x + font.width(pieces.back().text), at.y};
                size.width = std::max(size.width, end.x);
                line.remove_prefix(length);
                at.y += font.height();
            }
        }
        return end;
    }

    void add_line(std::string_view line)
    {
        Point pen{0, size.height};
        for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
            pen = add_field(line.substr(0, tab), pen);
            pen.x += tab_width - pen.x % tab_width;
            line.remove_prefix(tab + 1);
        }
        size.height = add_field(line, pen).y + interface_font()->height();
    }
};

struct BoxLayout {
    explicit BoxLayout(const MessageBoxSpec& box)
    {
        for (const std::string_view line : split_lines(box.text))
            text.add_line(line);

        const int surroundings = 3 * margin + PushButton::usual_size.height;
        const int tallest = screen_size().height - surroundings - Metrics::caption_height - 2 * Metrics::frame;
        const int line_height = interface_font()->height();
        const int text_height = std::min(text.size.height, tallest / line_height * line_height);
        const int icon = box.icon == BoxIcon::None ? 0 : box_icon_size;
        const int body_height = std::max(text_height, icon);
        text_rect = Rect::from_size(icon == 0 ? margin : 2 * margin + icon, margin + (body_height - text_height) / 2,
                                    text.size.width + 1, text_height);

        const int count = static_cast<int>(answers_of(box.buttons).size());
        const int row_width = count * (PushButton::usual_size.width + button_gap) - button_gap;
        const int caption_width = std::min(widest_text, caption_font()->width(caption_of(box)));
        client = {std::max({text_rect.right + margin, row_width + 2 * margin, caption_width + 2 * margin}),
                  body_height + surroundings};
        first_button =
            Rect::from_size({(client.width - row_width) / 2, body_height + 2 * margin}, PushButton::usual_size);
    }

    TextBlock text;
    Rect text_rect;
    Rect first_button;
    Size client;
};

class MessageBox final : ModalDialog {
public:
    MessageBox(const MessageBoxSpec& box, BoxLayout layout)
        : ModalDialog(caption_of(box), "MessageBox", layout.client, {}), box_(box), layout_(std::move(layout))
    {
    }

    BoxAnswer ask()
    {
        std::vector<PushButton*> buttons;
        Rect rect = layout_.first_button;
        for (const BoxAnswer answer : answers_of(box_.buttons)) {
            buttons.push_back(&add_button(label_of(answer), rect, [this, answer] {
                answer_ = answer;
                finish();
            }));
            rect = rect.moved(rect.width() + button_gap, 0);
        }
        PushButton& first = *buttons[std::clamp(box_.default_button, 0, static_cast<int>(buttons.size()) - 1)];
        make_default(first);
        run(first.window());
        return answer_;
    }

private:
    void paint(Painter& painter) override
    {
        draw_box_icon(painter, box_.icon, {margin, margin});
        Painter inside = painter.clipped(layout_.text_rect);
        for (const TextBlock::Piece& piece : layout_.text.pieces)
            draw_text(inside, *interface_font(), piece.text, layout_.text_rect.top_left() + piece.at, Look::Text);
    }

    void cancel() override { finish(); }

    const MessageBoxSpec& box_;
    BoxLayout layout_;
    BoxAnswer answer_ = cautious_answer(box_.buttons);
};

} // namespace

BoxAnswer show_message_box(const MessageBoxSpec& box)
{
    if (interceptor)
        return interceptor(box);
    if (!is_running()) {
        std::fputs(to_utf8(caption_of(box) + ": " + box.text + "\n").c_str(), stderr);
        return cautious_answer(box.buttons);
    }
    return MessageBox(box, BoxLayout(box)).ask();
}

void intercept_message_boxes(std::function<BoxAnswer(const MessageBoxSpec&)> answer)
{
    interceptor = std::move(answer);
    at_stop([] { interceptor = nullptr; });
}

bool message_boxes_intercepted()
{
    return interceptor != nullptr;
}

} // namespace qor::host
