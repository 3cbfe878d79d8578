// EditWin: the modal window of every editor. An editor derives from it, adds its controls in its constructor, and is
// run from the stack. Those that edit a table of items derive from `ItemEditor` (rules/item_editor.h).
//
// Every place given to it counts from the corner of the client area. Popups open over it for as long as it lives.
#pragma once

#include "base/scoped_value.h"
#include "editor/workspace.h"
#include "klomb/controls/controls.h"
#include "model/text/label_ids.h"
#include "shell/popup/popup_settings.h"
#include "shell/window/qor_win.h"

#include <deque>
#include <optional>
#include <span>

namespace qor {

inline constexpr Size standard_editor_size{560, 380};
inline constexpr int editor_frame_width = 6;

/// Where the editors that show an icon have the button that edits it.
namespace IconPlace {
inline constexpr Point Button{25, 80};
inline constexpr int ButtonWidth = 85;
} // namespace IconPlace

struct EditorLook {
    Label title;
    std::string_view help;         ///< Its section of the help text.
    std::string_view picture = {}; ///< The background; without one, `fill`.
    Size size = standard_editor_size;
    int fill = Colour::Background;
};

class EditWin : public QorWin {
public:
    using Action = std::function<void()>;

    static constexpr int first_control_id = 201;
    static constexpr int button_gap = 2;

    /// Shows the window and returns when it has been closed.
    void run();

    Point origin() const { return client_rect.top_left(); }

    int current = 0; ///< The item on show.

    // In the order in which they were added.
    std::deque<SComboBox> combos;
    std::deque<SEditBox> edits;
    std::deque<SListBox> lists;
    std::deque<SButton> buttons;

protected:
    /// A button of the bottom row, between OK and Help.
    struct SecondButton {
        Label caption;
        Action action;
    };

    /// Makes the window, still hidden, and makes this the running editor.
    explicit EditWin(const EditorLook& look);

    // These three kinds take their ids from `first_control_id` on. All are in the editor font.

    /// Empty. A new choice calls `on_selected`.
    SComboBox& add_combo(Point corner, int width);
    SEditBox& add_number_box(Point corner, int width, int max_length);
    SListBox& add_list(const Rect& area);

    /// `button_height` high.
    SButton& add_button(Point corner, int width, Label caption, Action action);
    /// OK, the second button if any, Help and Cancel, which Esc presses. Answers the second button.
    SButton* add_bottom_row(std::optional<SecondButton> second = {});

    /// The top edge of the bottom row.
    int bottom_row_top() const { return client_height - button_height - button_gap; }

    virtual void on_ok() = 0;
    virtual void on_help();
    virtual void on_cancel() { finish(); }
    virtual void on_selected(int /*control_id*/) {}
    /// Draws over the background, with the caption style set. Have it called through `Repaint`.
    virtual void paint_contents() {}

    /// Ends `run`.
    void finish();

    /// White and shadowed, in the editor font.
    void use_caption_style();
    /// Centred in the `width` that starts at `at`: with none, on that point.
    void draw_caption(std::string_view text, Point at, int width = 0);
    void draw_caption(Label label, Point at, int width = 0);
    /// Centred on `foot`, and ending just above it.
    void draw_caption_above(std::string_view text, Point foot);
    void draw_caption_above(Label label, Point foot);
    void draw_caption_over(const DlgControl& control, std::string_view text);
    void draw_frame_around(const Rect& area);
    /// A framed box of the picture's transparent colour, with the picture at `at`, enlarged `scale` times.
    void draw_picture_box(const Rect& box, const Sprite& picture, Point at, int scale = 1);
    /// That box in the top left corner, for an icon at twice its size or for a city. Black without a picture.
    void draw_icon_box(const Sprite* icon);
    void draw_city_box(const Sprite* city);
    /// A white box with a black outline, to write on.
    void draw_paper(const Rect& box);

    const EditorLook look;
    const int line_height; ///< Of the editor font.
    const int button_height;

private:
    void paint();
    void draw_empty_box(const Rect& box);
    void close_combo_dropdowns();

    ScopedValue<EditWin*> as_running_editor_;
    ScopedPopupParent popup_parent_;
    GRPort background_;
    int next_control_id_ = first_control_id;
};

/// A button in the popups' font. `area` is in the window, not in its client area.
void create_editor_button(SButton& button, QorWin& owner, int id, const Rect& area, Label caption,
                          std::function<void()> action);

/// Replaces the lines, and keeps the number of the selected one.
void fill_combo(SComboBox& combo, std::span<const std::string> lines);

/// Shows and repaints a control, or hides it.
void set_control_shown(DlgControl& control, bool shown);

/// The height of the editors' buttons.
int editor_button_height();

/// Lets only digits, the minus sign and backspace into a number box.
bool digit_key_filter(int control_id, int character);

/// A bevelled, patterned frame in the `thickness` pixels around `inside`.
void draw_editor_frame(GRPort& port, const Rect& inside, int thickness = editor_frame_width);

/// After a rules editor has closed: the map may have new pictures to show.
void repaint_main_map_view();

} // namespace qor
