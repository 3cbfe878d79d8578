// What list boxes and combo boxes share: the lines, the selection and the keys that move it; and the scrolling list
// from which the dropped list and the file chooser's list derive.
#pragma once

#include "host/controls/control_base.h"
#include "host/controls/list_box.h"

#include <cstdint>
#include <vector>

namespace qor::host {

class LineChooser : public Control {
public:
    const std::vector<std::string>& lines() const { return lines_; }
    int count() const { return static_cast<int>(lines_.size()); }
    bool has_line(int index) const { return index >= 0 && index < count(); }
    int selection() const { return selection_; }

    void set_lines(std::vector<std::string> lines);
    int add(std::string_view text);
    void remove(int index);
    void select(int index);

protected:
    static constexpr int text_margin = 3;

    int handle(const Message& message) override;
    /// How many lines are in view at once.
    virtual int page() const = 0;
    virtual void lines_changed() {}
    virtual void selection_changed() {}

    /// Selects a line on the player's behalf, and tells the parent if that changed anything.
    void pick(int index);
    int row_height() const { return font().height() + 1; }

private:
    void key_pressed(Key key);
    void type_ahead(char character);

    std::vector<std::string> lines_;
    int selection_ = no_line;
    std::string typed_;
    std::int64_t typed_at_ = 0;
};

class ListBox : public LineChooser {
public:
    int first_visible_line() const { return top_; }
    void scroll_to(int top);

protected:
    int handle(const Message& message) override;
    void paint(Painter& painter) override;
    void lay_out() override { scroll_to(top_); }
    int page() const override;
    void lines_changed() override { scroll_to(top_); }
    void selection_changed() override;

    /// The row's background is drawn already.
    virtual void draw_line(Painter& painter, int index, Rect row, Pixel colour);
    /// The line at a height in the client area, whether or not there is one.
    int line_at(int y) const;

private:
    int top_ = 0;
};

} // namespace qor::host
