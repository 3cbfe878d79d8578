// The object behind an edit box: its text, selection and view, and how keys and the mouse change them.
#pragma once

#include "host/controls/control_base.h"
#include "host/controls/edit_layout.h"

namespace qor::host {

class EditControl final : public Control {
public:
    explicit EditControl(EditStyles styles);

    const std::string& text() const { return text_; }
    const EditLayout& layout() const { return layout_; }
    TextRange selection() const;
    int caret() const { return caret_; }
    int first_visible_line() const { return top_line_; }

    void set_text(std::string_view text);
    void set_limit(int characters);
    /// Both are kept within the text.
    void select(int anchor, int caret);
    void replace_selection(std::string_view text) { replace(selection(), text); }
    void scroll_to(int top_line, int left);
    void scroll_lines(int lines) { scroll_to(top_line_ + lines, left_); }

private:
    static constexpr int largest_limit = 30000;

    int handle(const Message& message) override;
    void paint(Painter& painter) override;
    void lay_out() override;

    void mouse_used(const Message& message);
    void key_pressed(Key key);
    std::optional<int> caret_target(Key key) const;
    void character_typed(char character);
    /// A change that the player makes, which a read-only box refuses.
    void edit(TextRange range, std::string_view text);
    void replace(TextRange range, std::string_view text);
    void copy_selection() const;
    void show_caret();
    void paint_line(Painter& painter, int index, Point origin) const;

    bool multi_line() const { return styles_.has(EditStyle::MultiLine); }
    bool scrolls_sideways() const { return styles_.has_any({EditStyle::AutoScrollX, EditStyle::HorizontalScroll}); }
    std::string in_required_case(std::string_view text) const;
    EditLayout layout_of(std::string text) const;
    bool fits(const EditLayout& layout) const;
    Rect text_area() const;
    int page() const;
    int position_at(Point point) const;

    EditStyles styles_;
    std::string text_;
    EditLayout layout_; ///< Of the text as shown: bullets for a password.
    int limit_ = largest_limit;
    int anchor_ = 0; ///< The end of the selection that stays put.
    int caret_ = 0;
    int top_line_ = 0;
    int left_ = 0; ///< Pixels scrolled out of view.
    bool caret_lit_ = true;
};

} // namespace qor::host
