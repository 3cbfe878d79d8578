// The choice controls, check box and radio set: a small picture and a caption, drawn over the dialog's own picture.
#pragma once

#include "klomb/controls/dlg_control.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// Caption colours, as palette indices, read at every paint; so are `qx_check_font` and `qx_radio_font`. A text or
// disabled colour of 0 means the default. The shadow is drawn when it has an offset.

extern std::uint8_t qx_check_text_color;
extern std::uint8_t qx_check_disabled_color;
extern std::uint8_t qx_check_shadow_color;
extern int qx_check_shadow_dx;
extern int qx_check_shadow_dy;

extern std::uint8_t qx_radio_text_color;
extern std::uint8_t qx_radio_disabled_color;
extern std::uint8_t qx_radio_shadow_color;
extern int qx_radio_shadow_dx;
extern int qx_radio_shadow_dy;

class SCheckBox : public DlgControl {
public:
    using ToggleCallback = std::function<void(int id, bool ticked)>;

    SCheckBox() : DlgControl(ControlKind::CheckBox) {}
    ~SCheckBox() override { SCheckBox::Destroy(); }

    /// Unticked, and as large as its caption needs. A "~" in the caption marks the hotkey.
    void Create(DialogWin& owner, int control_id, Point corner, std::string_view caption, ToggleCallback toggled = {});

    /// Each sets its field and has the box repainted, without a callback.
    void SetTicked(bool tick);
    void Enable(bool enable);

    ToggleCallback on_click; ///< As the button goes down.
    bool ticked = false;
    bool enabled = true;
};

/// Longer captions, and longer texts of options joined by "_", are cut.
inline constexpr std::size_t max_option_length = 127;
inline constexpr std::size_t max_option_list_length = 1023;

/// One option of a radio set.
struct RadioEntry : Hotkey {
    host::WindowId window;
    Rect rect; ///< In the dialog's client area.
    int index = 0;
    bool enabled = true;
    std::string caption; ///< Without its marks.
};

/// A caption that starts with "!" makes its option disabled and one with "^" selected; "~" marks the hotkey.
class SRadioSet : public DlgControl {
public:
    using OptionCallback = std::function<void(int id, int index)>;
    static constexpr int no_option = -1;

    SRadioSet() : DlgControl(ControlKind::RadioSet) {}
    ~SRadioSet() override { SRadioSet::Destroy(); }

    /// Spreads the options over `area`, column by column.
    void Create(DialogWin& owner, int control_id, const Rect& area, int column_count,
                std::span<const std::string> captions, int initial = 0);
    /// The same from one text, with "_" between the options.
    void CreateFromList(DialogWin& owner, int control_id, const Rect& area, int column_count, std::string_view options,
                        int initial = 0);
    void Destroy() override;

    int count() const { return static_cast<int>(entries.size()); }
    /// Without a callback. Anything but an option's index selects none.
    void Select(int index);
    /// Disabling the selected option leaves none selected.
    void EnableOption(int index, bool enable);
    void EnableAll();
    void DisableAll();
    void Show();
    void Hide();
    bool OwnsWindow(host::WindowId candidate) const;

    OptionCallback on_select;
    OptionCallback on_double_click;
    OptionCallback on_right_down; ///< Also on a disabled option.
    int columns = 1;
    int selected = no_option;
    std::vector<RadioEntry> entries;
};

/// The rectangle that a check box with this caption needs.
Rect QXCheckBoxRect(std::string_view caption, Point corner);
/// The same height, at a given width.
Rect QXCheckBoxRectWidth(Point corner, int width);
/// The height of one option, which follows `qx_check_font`.
int QXRadioButtonHeight();
std::vector<std::string> QXSplitOptions(std::string_view options);

/// What the hotkeys do: focus the check box or option, change it and call back.
void QXToggleCheck(host::WindowId box);
void QXSelectRadio(host::WindowId option);

bool QXIsRadioEntry(host::WindowId window);
bool QXIsSelectedRadioEntry(host::WindowId window);
bool QXSameRadioSet(host::WindowId a, host::WindowId b);

// The second half of `Create`, for a control that is attached.

host::WindowId QXInitCheck(const Rect& rect, SCheckBox& box, std::string_view caption, bool visible);
/// Both fill the set's entries and answer their number.
int QXInitRadio(const Rect& rect, int columns, SRadioSet& set, std::span<const std::string> captions, bool visible);
int QXInitRadioList(const Rect& rect, int columns, SRadioSet& set, std::string_view options, bool visible);
/// Destroys the options' windows and drops their entries.
void QXDisposeRadio(SRadioSet& set);

} // namespace qor
