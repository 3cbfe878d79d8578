/*
 * Turns a popup's contents into positions and rectangles with a single run of LayoutBuilder.
 * Content goes downwards: text wrapped by WordWrapper, then either options or input fields, with
 * uncaptioned pictures in a column to the left. Widths are settled before any text is wrapped and
 * heights follow from the wrapping, so each step of `build` reads what earlier steps left in
 * `out_`, `margin_` and `beside_pictures_`. Places count from the popup's origin; the window
 * position alone is on the screen. A fixed-size popup takes its size from its host if there is
 * one, and skips the margins.
 */
#include "shell/popup/popup_layout.h"

#include "host/windows/frame.h"
#include "klomb/controls/edit_box.h"
#include "klomb/windows/game_win.h"
#include "shell/window/desktop.h"

#include <algorithm>
#include <iterator>

namespace qor {
namespace {

constexpr int input_row_padding = 10;
constexpr int button_padding = 4;
constexpr int scroll_bar_size = host::Metrics::scroll_bar_size;

// The shadow is drawn one pixel to the right of the text, so a shadowed line needs one pixel more.
// Equal colours mean that there is no shadow.
int shadow_width(const PopupContent& popup)
{
    return popup.colours.text != popup.colours.text_shadow ? 1 : 0;
}

int text_line_height(const PopupContent& popup)
{
    return QXLineHeight(popup.text_font->handle);
}

// Gathers words in `pending_` until the next one would not fit, then places the line. Flowing
// lines run on into each other, so one sentence may be spread over several of them. Good for one
// text, since `finish` moves the result out.
class WordWrapper {
public:
    WordWrapper(const PopupContent& popup, int width) : popup_(popup), width_(width) {}

    void add(const PopupLine& line)
    {
        // These lines are placed whole and may be wider than `width_`. A "\n" becomes an empty
        // line that still takes up a row.
        if (line.kind != PopupLine::Kind::Flowing || line.text == "\n") {
            end_paragraph();
            put(line.text == "\n" ? "" : line.text, line.kind == PopupLine::Kind::Centred);
            return;
        }
        const std::string_view text = line.text;
        for (std::size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
            const std::size_t end = text.find(' ', start);
            add_word(text.substr(start, end - start));
            // Several spaces in a row count as one. After the last word `end` is npos, the search
            // from there finds nothing and the loop stops.
            start = text.find_first_not_of(' ', end);
        }
    }

    std::vector<PlacedLine> finish()
    {
        end_paragraph();
        return std::move(placed_);
    }

private:
    void add_word(std::string_view word)
    {
        // Measured with the space and the new word included. A word wider than the whole width is
        // not split: it gets a line of its own.
        if (!pending_.empty() && measure(pending_ + ' ' + std::string(word)) > width_)
            end_paragraph();
        if (!pending_.empty())
            pending_ += ' ';
        pending_ += word;
    }

    void end_paragraph()
    {
        // Also reached when a line is full. With nothing pending no line is placed, so two centred
        // lines in a row get no blank row between them.
        if (!pending_.empty())
            put(pending_, false);
        pending_.clear();
    }

    void put(const std::string& text, bool centred)
    {
        // In a width of 100, a centred text of 41 starts at 50 - 20 = 30. The row follows from the
        // lines placed so far: with a line height of 12, the third one is at y = 24.
        const int x = centred || popup_.flags.has(PopupFlag::CentredText) ? width_ / 2 - measure(text) / 2 : 0;
        placed_.push_back({text, {x, static_cast<int>(placed_.size()) * text_line_height(popup_)}});
    }

    int measure(std::string_view text) const { return popup_.text_width(text) + shadow_width(popup_); }

    const PopupContent& popup_;
    int width_;
    std::string pending_;
    std::vector<PlacedLine> placed_;
};

/// Along one axis of the screen, for a coordinate that may be centred or count from the far edge.
int place_on_screen(int requested, int extent, int screen_extent, int host_frame)
{
    // Tested before the sign, so that the marker is not taken for a coordinate.
    if (requested == popup_centred)
        return screen_extent / 2 - extent / 2;
    // On a screen of 640, with a popup of 200 and no host frame, -1 becomes -1 + 640 - 200 - 1 =
    // 438. Zero and above count from the near edge and stay as they are.
    return requested < 0 ? requested + screen_extent - extent - 1 - host_frame : requested;
}

// Refers to the popup and the host without copying them, so both must outlive it. One builder
// makes one layout, because `build` moves `out_` away.
class LayoutBuilder {
public:
    LayoutBuilder(const PopupContent& popup, const PopupHost& host)
        : popup_(popup), host_(host), fixed_size_(popup.flags.has(PopupFlag::FixedSize))
    {
    }

    std::optional<PopupLayout> build()
    {
        // The order matters: the button list helps decide whether there is anything to show, the
        // pictures fix where the content starts, and the bounds must be known before the buttons
        // and the window are placed.
        measure_frame();
        list_buttons();
        if (has_nothing_to_show())
            return std::nullopt;
        const int pictures_height = place_pictures();
        choose_content_width();
        const int content_height = place_content();
        measure_window(std::max(content_height, pictures_height));
        place_buttons();
        place_window();
        return std::move(out_);
    }

private:
    void measure_frame()
    {
        if (!popup_.flags.has(PopupFlag::Frameless)) {
            out_.frame_width = popup_.frame_width;
            out_.border_lines = popup_.border_lines;
            // With a font height of 10, a `margin_v` of 3 and 1 border line this is 10 + 6 + 2 =
            // 18, and the content then starts 3 + 18 = 21 below the origin.
            out_.title_bar_height = popup_.title_font->height + 2 * popup_.margin_v + 2 * popup_.border_lines;
        }
        if (!fixed_size_)
            margin_ = {popup_.margin_h + out_.frame_width, popup_.margin_v + out_.title_bar_height};
    }

    void list_buttons()
    {
        const auto add_standard = [this](ButtonKind kind, bool wanted) {
            if (wanted)
                out_.buttons.push_back({kind, popup_settings().button_labels[static_cast<int>(kind)], {}});
        };
        // Added in the order in which they stand on the screen from left to right. Ok is there
        // unless the popup is modeless.
        add_standard(ButtonKind::Help, popup_.flags.has(PopupFlag::Help));
        add_standard(ButtonKind::Ok, !popup_.flags.has(PopupFlag::Modeless));
        add_standard(ButtonKind::Cancel, popup_.flags.has(PopupFlag::Cancel));
        out_.standard_button_count = button_count();
        // Extra buttons come only together with standard ones. A modeless popup without Help and
        // Cancel has no buttons, whatever its extra texts.
        if (out_.standard_button_count == 0)
            return;
        for (const std::string& text : popup_.extra_button_texts)
            out_.buttons.push_back({ButtonKind::Extra, text, {}});
    }

    bool has_nothing_to_show() const
    {
        if (!popup_.options.empty())
            return false;
        // With either flag, missing options are enough to show nothing, even if there is text.
        // Buttons count as something to show, so `list_buttons` must run first.
        return popup_.flags.has_any({PopupFlag::CheckBoxes, PopupFlag::ListBox}) ||
               (popup_.lines.empty() && popup_.pictures.empty() && popup_.inputs.empty() && out_.buttons.empty());
    }

    /// Answers their height.
    int place_pictures()
    {
        if (popup_.pictures.empty())
            return 0;
        Point at = popup_.origin + margin_;
        for (const PopupPicture& picture : popup_.pictures) {
            const Size size{zoomed(picture.size.width, popup_.picture_zoom),
                            zoomed(picture.size.height, popup_.picture_zoom)};
            out_.pictures.push_back(Rect::from_size(at, size));
            at.y += size.height + popup_.section_gap;
        }
        // As wide as the widest picture at this zoom. The first picture's caption then decides for
        // all of them.
        out_.picture_column_width = zoomed(popup_.widest_picture, popup_.picture_zoom);
        // Pictures with captions are the content; others stand in a column beside it.
        if (popup_.pictures.front().caption.empty())
            beside_pictures_ = out_.picture_column_width;
        if (!fixed_size_ && (has_choices() || !popup_.lines.empty()))
            beside_pictures_ += popup_.caption_gap;
        // Leaves out the gap after the last picture: heights of 20 and 30 with a gap of 4 give 54.
        return out_.pictures.back().bottom - out_.pictures.front().top;
    }

    void choose_content_width()
    {
        int& width = out_.content_width;
        // Pictures that stand beside the content make the second term zero or less, so they do not
        // widen it. Captioned ones are part of the content, which must be at least as wide as they
        // are.
        width = std::max(popup_.content_width, out_.picture_column_width - beside_pictures_);
        if (fixed_size_)
            return;
        width = std::max({width, popup_.widest_option, popup_.list_width});
        // Flowing lines will wrap to whatever width comes out; the others do not wrap and must fit
        // whole, shadow included.
        for (const PopupLine& line : popup_.lines) {
            if (line.kind != PopupLine::Kind::Flowing)
                width = std::max(width, popup_.text_width(line.text) + shadow_width(popup_));
        }
        for (const PopupInput& input : popup_.inputs)
            width = std::max(width, popup_.input_label_width + field_width(input));
        // Neither the title nor a button may be cut off.
        const int title_width = QXTextWidth(popup_.title_font->handle, popup_.title);
        // The row may use the side margins, hence the deduction: three buttons of 60 with a margin
        // of 5 need 3 * 65 - 10 = 185. Without buttons this is not above zero and the title
        // decides.
        const int row_width = button_count() * (widest_button_label() + popup_.margin_h) - 2 * popup_.margin_h;
        // The title and the buttons also span the picture column, so its width is taken off what
        // they ask of the content.
        width = std::max(width, std::max(title_width, row_width - 2 * out_.border_lines) - beside_pictures_);
    }

    /// A field too long for the screen is narrowed; its text scrolls.
    int field_width(const PopupInput& input) const
    {
        constexpr int screen_margin = 16;
        // On a screen of 640, with a margin of 10, no pictures and labels of 100, this is 640 - 2
        // * 26 - 100 = 488. `margin_` and `beside_pictures_` must be final by now, so that
        // measuring and placing a field give the same width.
        const int room =
            QXScreenRect().width() - 2 * (margin_.x + screen_margin) - beside_pictures_ - popup_.input_label_width;
        return std::min(input.width, room);
    }

    /// Answers its height.
    int place_content()
    {
        const Point start = popup_.origin + margin_ + Point{beside_pictures_, 0};
        out_.text = wrap_text(popup_, out_.content_width);
        for (PlacedLine& line : out_.text)
            line.at += start;
        // The choices keep their gap from the top even without text. It counts in the height, or they would reach
        // into the frame below.
        const int text_height = static_cast<int>(out_.text.size()) * text_line_height(popup_);
        const Point below_text = start + Point{0, text_height + popup_.section_gap};
        // Three text lines of 12 with a gap of 4 count as 36 alone and as 40 when choices follow.
        const int height = text_height + (has_choices() ? popup_.section_gap : 0);

        // One or the other, as `lay_out_popup` clears the inputs of a popup with options. With
        // neither, `place_inputs` adds 0.
        if (!popup_.options.empty())
            return height + place_options(below_text);
        return height + place_inputs(below_text);
    }

    int place_options(Point at)
    {
        const int room = out_.content_width;
        // At least 1, because the rows and the column width are divided by it.
        const int columns = std::max(popup_.columns, 1);
        if (!popup_.flags.has(PopupFlag::ListBox)) {
            // Check boxes stand in one column, whatever the section asks for.
            const int per_row = popup_.flags.has(PopupFlag::CheckBoxes) ? 1 : columns;
            // Rounds up: 7 options, 3 to a row, give (7 + 2) / 3 = 3 rows.
            const int rows = (popup_.option_count() + per_row - 1) / per_row;
            out_.options = Rect::from_size(at, {room, rows * popup_.line_height});
            return out_.options.height();
        }
        ListLayout& list = out_.list;
        list.columns = columns;
        list.lines = std::max(popup_.list_lines, 1);
        list.row_height = (popup_.has_own_list() ? popup_.list_font : qx_list_font)->height + 1;
        // The 2 pixels are for the outline above and below the rows: 8 lines of 11 make a box 90
        // high.
        list.box =
            Rect::from_size(at, {popup_.list_width > 0 ? popup_.list_width : room, list.lines * list.row_height + 2});
        if (popup_.has_own_list())
            divide_list_box();
        // Must come after `divide_list_box`, which can make the box taller.
        out_.options = list.box;
        return list.box.height();
    }

    void divide_list_box()
    {
        ListLayout& list = out_.list;
        Rect area = list.box;
        // The same condition as `PopupList::scrolls`, so there is a bar exactly when the list can
        // scroll.
        if (list.lines * list.columns < popup_.option_count()) {
            if (list.columns == 1) {
                // A single column gives up some of its width and the box keeps its size.
                area.right -= scroll_bar_size;
                list.scroll_bar = {area.right, area.top, list.box.right, area.bottom};
            } else {
                // Several columns keep their full height, and the box grows downwards to hold the
                // bar.
                list.box.bottom += scroll_bar_size;
                list.scroll_bar = {area.left, area.bottom, area.right, list.box.bottom};
            }
        }
        // The cells lie inside the one-pixel outline. The column width is kept above 0 because
        // `PopupList::hit_test` divides by it.
        list.cells = area.inflated(-1, -1);
        list.column_width = std::max(list.cells.width() / list.columns, 1);
    }

    int place_inputs(Point at)
    {
        const int text_height = text_line_height(popup_);
        const int row_height = text_height + input_row_padding;
        for (const PopupInput& input : popup_.inputs) {
            // The label is centred in its row: a text height of 12 makes a row of 22, and the
            // label starts 11 - 6 = 5 below its top.
            out_.input_labels.push_back({at.x, at.y + row_height / 2 - text_height / 2});
            out_.input_fields.push_back(
                Rect::from_size(at.x + popup_.input_label_width, at.y, field_width(input), SEditBox::standard_height));
            at.y += row_height;
        }
        return popup_.input_count() * row_height;
    }

    void measure_window(int content_height)
    {
        Size size;
        if (fixed_size_) {
            // The host's rectangle goes before its window. With neither, the height starts at 0
            // and `popup_.height` sets it below.
            size = host_.rect ? host_.rect->size() : host_.window ? host_.window->size() : Size{out_.content_width, 0};
        } else {
            size = {2 * margin_.x + beside_pictures_ + out_.content_width,
                    2 * popup_.margin_v + out_.title_bar_height + content_height};
        }
        // Without buttons the band is just the lower edge of the frame. With buttons but no
        // content above them, the two gaps are left out.
        if (out_.buttons.empty())
            out_.bottom_band_height = out_.frame_width;
        else
            out_.bottom_band_height = button_height() + (content_height > 0 ? 2 * popup_.section_gap : 0);
        if (!fixed_size_)
            size.height += out_.bottom_band_height;
        // The popup's own height is a minimum, for a fixed size too.
        size.height = std::max(size.height, popup_.height);
        out_.bounds = Rect::from_size(popup_.origin, size);
    }

    void place_buttons()
    {
        const int count = button_count();
        if (count == 0)
            return;
        const int inset = out_.frame_width - out_.border_lines;
        const int room = out_.bounds.width() - 2 * inset - (count - 1) * popup_.margin_h;
        const int width = std::max(widest_button_label(), room / count);
        // A room of 200 for three buttons gives 66 each with 2 pixels over. The first two gaps get
        // one of them each, so the row fills its width exactly. Labels that need more than their
        // share leave nothing to spread.
        int spare = std::max(room - count * width, 0);
        const int top = out_.bounds.bottom - button_height() - popup_.margin_v - out_.border_lines;
        int right = out_.bounds.right - inset;
        const auto place = [&](int index) {
            out_.buttons[index].rect = {right - width, top, right, top + button_height()};
            right -= width + popup_.margin_h + (spare-- > 0 ? 1 : 0);
        };
        // Places run from right to left. The standard buttons take the right end, so the extra
        // ones stand to their left, although they come later in the list.
        for (int index = out_.standard_button_count - 1; index >= 0; --index)
            place(index);
        for (int index = count - 1; index >= out_.standard_button_count; --index)
            place(index);
    }

    void place_window()
    {
        // A fixed-size popup keeps this position as it was given, without centring or counting
        // from the far edge.
        out_.window_position = popup_.position;
        if (fixed_size_)
            return;
        const Rect screen = QXScreenRect();
        Size host_frame;
        // The host's frame matters only to a frameless popup, and there only for a coordinate that
        // counts from the far edge.
        if (main_window && popup_.flags.has(PopupFlag::Frameless))
            host_frame = {QXFrameWidth(main_window), QXFrameHeight(main_window)};
        out_.window_position = {
            place_on_screen(popup_.position.x, out_.bounds.width(), screen.width(), host_frame.width),
            place_on_screen(popup_.position.y, out_.bounds.height(), screen.height(), host_frame.height)};
    }

    bool has_choices() const { return !popup_.options.empty() || !popup_.inputs.empty(); }
    int button_count() const { return static_cast<int>(out_.buttons.size()); }
    int button_height() const { return text_line_height(popup_) + 2 * popup_.margin_v + button_padding; }

    /// All the standard labels count, shown or not, so that buttons are alike from popup to popup.
    int widest_button_label() const
    {
        const PopupSettings& settings = popup_settings();
        int widest = 0;
        for (const std::string& label : settings.button_labels)
            widest = std::max(widest, QXTextWidth(settings.button_font.handle, label));
        for (const std::string& label : popup_.extra_button_texts)
            widest = std::max(widest, QXTextWidth(settings.button_font.handle, label));
        return widest + 4 * popup_.caption_gap + button_padding;
    }

    const PopupContent& popup_;
    const PopupHost& host_;
    const bool fixed_size_;
    Point margin_;
    int beside_pictures_ = 0;
    PopupLayout out_;
};

} // namespace

std::vector<PlacedLine> wrap_text(const PopupContent& popup, int width)
{
    WordWrapper wrapper(popup, width);
    for (const PopupLine& line : popup.lines)
        wrapper.add(line);
    return wrapper.finish();
}

std::optional<PopupLayout> lay_out_popup(PopupContent& popup, const PopupHost& host)
{
    // If they stayed, `choose_content_width` would make room for fields that `place_content` does
    // not place.
    if (!popup.options.empty())
        popup.inputs.clear();
    return LayoutBuilder(popup, host).build();
}

} // namespace qor
