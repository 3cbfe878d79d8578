// What a popup holds before it is laid out: text lines, options, pictures, input fields and buttons, and how it looks.
#pragma once

#include "base/flags.h"
#include "base/geometry.h"
#include "shell/popup/popup_settings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class GameWin;
class Sprite;

enum class PopupFlag : std::uint32_t {
    Cancel = 0x1,     ///< A Cancel button.
    CheckBoxes = 0x4, ///< The options are check boxes.
    Modeless = 0x8,   ///< No OK button; `run` shows the popup and returns at once.
    InCallersWindow = 0x10,
    Built = 0x20,
    Help = 0x40, ///< A Help button.
    HelpPressed = 0x80,
    TextInFrameColour = 0x100,
    ControlsMade = 0x200,
    Finished = 0x400,
    Keep = 0x800,         ///< The window and controls outlast the run.
    ListBox = 0x1000,     ///< The options are a list.
    Picked = 0x2000,      ///< Ended by a double click or a picture's callback, not by a button.
    Transparent = 0x4000, ///< Neither frame nor background is drawn.
    Append = 0x8000,      ///< `load_section` adds to what is there.
    Frameless = 0x10000,  ///< The host's caption in place of the drawn frame and title.
    SelectablePictures = 0x20000,
    SystemList = 0x40000, ///< The host's list box in place of the popup's own.
    UnscaledWidth = 0x80000,
    FixedSize = 0x100000, ///< The layout neither widens nor places the popup.
    CentredText = 0x200000,
    KeepEmptyLines = 0x400000,
};
using PopupFlags = Flags<PopupFlag>;

/// As a coordinate: in the middle of the screen. Other negative ones count from the right or bottom edge.
inline constexpr int popup_centred = -999;
/// The result of a popup that was cancelled.
inline constexpr int popup_cancelled = -1;

/// For a popup that draws inside a window of the caller's instead of opening its own.
struct PopupHost {
    GameWin* window = nullptr;
    const GRPort* port = nullptr; ///< Supplies the background, in place of the plain colour.
    std::optional<Rect> rect = {};
};

struct PopupLine {
    enum class Kind { Flowing, Centred, Alone };

    Kind kind = Kind::Flowing;
    std::string text;
};

struct PopupOption {
    int id = 0;
    std::string text;
    bool disabled = false;
    bool hidden = false; ///< A mark for the caller; the option is shown all the same.
    bool checked = false;
};

struct PopupPicture {
    int id = 0;
    std::string caption;
    const Sprite* sprite = nullptr; ///< May be null.
    Size size;
    std::function<void(GRPort&, Point at)> painter; ///< When set, draws this picture in place of a sprite.
};

struct PopupInput {
    std::string label; ///< Ends in a blank.
    std::string value;
    int max_length = 0;
    int width = 0;
};

/// The row of the popup's own list that is about to be drawn.
struct OptionCell {
    int id = 0;
    int index = 0;
    Point at;
    int height = 0;
};

class PopupContent {
public:
    static constexpr int max_extra_buttons = 6;
    static constexpr int max_input_length = 255;
    static constexpr int default_width = 440;

    /// The first two answer true to end the popup.
    using PickCallback = std::function<bool(int picture_id)>;
    using DoubleClickCallback = std::function<bool()>;
    using IdleCallback = std::function<bool(Popup&)>;
    /// Called with the sprite scale set to the picture zoom.
    using PictureDrawCallback = std::function<void(GRPort&, const PopupPicture&, Point at)>;
    /// Answers true when it has drawn the whole cell, false to have the text drawn after the option indent.
    using OptionDrawCallback = std::function<bool(GRPort&, const OptionCell&)>;

    /// Empty, with the look and position of `popup_settings`.
    PopupContent();

    /// A leading "^" puts the text on a line of its own, "^^" also centres it. "_" is a blank that does not break.
    void add_text_line(std::string_view text);
    /// An empty text makes a disabled option. In the popup's own list, "|" starts a part set at the right.
    /// The references that these four answer last until the next of their kind is added.
    PopupOption& add_option(std::string_view text, int id);
    PopupOption& add_check_option(std::string_view text, int id, bool checked = false);
    PopupInput& add_input_field(std::string_view label, std::string_view default_text, int max_length);
    /// The sprite is borrowed.
    PopupPicture& add_picture(const Sprite& sprite, int id = 0, std::string_view caption = {});
    PopupPicture& add_picture(const Sprite&& sprite, int id = 0, std::string_view caption = {}) = delete;
    /// Room for a picture that the picture draw callback draws.
    PopupPicture& add_picture(Size size, int id = 0, std::string_view caption = {});
    void add_button(std::string_view text);

    void set_title(std::string_view text) { title = text; }
    /// The least width between the margins, before scaling.
    void set_width(int pixels);
    void set_height(int pixels) { height = pixels; }
    void set_position(int x, int y) { position = {x, y}; }
    void set_columns(int count);
    void set_list_lines(int count);
    /// With a `count` of 0 the list keeps the lines it has; with no `pixels` it is as wide as the popup's content.
    void set_list_box(int count, int pixels = 0);
    void set_picture_zoom(int zoom) { picture_zoom = zoom; }
    /// A margin in front of the options, for the option draw callback.
    void set_option_indent(int pixels) { option_indent = pixels; }
    void set_border_lines(int count) { border_lines = count; }

    /// The fonts are borrowed.
    void set_font(const Font& font);
    void set_title_font(const Font& font) { title_font = &font; }
    void set_list_font(const Font& font) { list_font = &font; }

    PopupOption* find_option(int id);
    PopupPicture* find_picture(int id);
    PopupInput* find_input(int index);

    PopupOption* set_option_disabled(int id, bool on = true);
    PopupOption* set_option_hidden(int id, bool on = true);
    PopupOption* set_option_checked(int id, bool on = true);
    bool is_option_checked(int id) const;
    void clear_disabled();
    void clear_hidden();
    /// Without options it selects the picture with that id. An unknown id changes nothing.
    void select_option(int id);

    /// A callback may draw or decide, but not open another popup. Set them after `load_section`.
    void set_pick_callback(PickCallback callback) { on_pick = std::move(callback); }
    void set_double_click_callback(DoubleClickCallback callback) { on_double_click = std::move(callback); }
    void set_picture_draw_callback(PictureDrawCallback callback) { on_draw_picture = std::move(callback); }
    void set_option_draw_callback(OptionDrawCallback callback) { on_draw_option = std::move(callback); }
    /// Called over and over in place of the modal loop, so it must pump.
    void set_idle_callback(IdleCallback callback) { on_idle = std::move(callback); }

    int text_width(std::string_view text) const { return QXTextWidth(text_font->handle, text); }
    int option_count() const { return static_cast<int>(options.size()); }
    int picture_count() const { return static_cast<int>(pictures.size()); }
    int input_count() const { return static_cast<int>(inputs.size()); }
    bool has_own_list() const { return flags.has(PopupFlag::ListBox) && !flags.has(PopupFlag::SystemList); }

    PopupFlags flags;
    std::string key; ///< Of the first section loaded; empty for a popup made wholly by code.
    std::string title;
    std::vector<PopupLine> lines;
    std::vector<PopupOption> options;
    std::vector<PopupPicture> pictures;
    std::vector<PopupInput> inputs;
    std::vector<std::string> extra_button_texts;
    int selected_option = 0; ///< Both are places in their lists, not ids.
    int selected_picture = 0;

    Point position{popup_centred, popup_centred};
    Point origin; ///< Within the window.
    int content_width = 0;
    int height = 0;
    int columns = 1;
    int list_width = 0;
    int list_lines = 0;
    int picture_zoom = 0;
    int option_indent = 0;
    int widest_option = 0;
    int widest_picture = 0;
    int input_label_width = 0;

    const Font* text_font = nullptr;
    const Font* title_font = nullptr;
    const Font* list_font = nullptr;
    PopupColours colours;
    PopupListColours list_colours;
    int scale_num = 1;
    int scale_den = 1;
    int line_height = 0; ///< Of a radio button or check box.
    int margin_v = 2;
    int margin_h = 2;
    int section_gap = 4;
    int caption_gap = 4;
    int border_lines = 2;
    int frame_width = 8;

    PickCallback on_pick;
    DoubleClickCallback on_double_click;
    PictureDrawCallback on_draw_picture;
    OptionDrawCallback on_draw_option;
    IdleCallback on_idle;

protected:
    void use_default_fonts();
    /// Keeps the look, the placing and the callbacks.
    void clear_content();
};

} // namespace qor
