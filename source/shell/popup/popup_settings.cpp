/*
 * Keeps the single set of settings that popups share, creating it with its fonts at first access
 * and dropping it on a reset or when the host stops. The setters write straight into that set, and
 * the colour setter also updates the global caption colours of radio buttons and check boxes.
 */
#include "shell/popup/popup_settings.h"

#include "base/numbers.h"
#include "base/resettable.h"
#include "host/host.h"
#include "klomb/controls/choices.h"
#include "model/text/text_reader.h"

#include <optional>

namespace qor {
namespace {

std::optional<PopupSettings> settings;

void forget_settings()
{
    // These globals can point at fonts inside the settings, as `PopupView` makes them do, so they
    // must let go before the settings are destroyed. A second call finds no settings and changes
    // nothing.
    if (settings)
        qx_button_font = qx_radio_font = qx_check_font = qx_edit_font = &qx_default_font;
    settings.reset();
}

const OnReset reset_settings{forget_settings};

} // namespace

PopupSettings& popup_settings()
{
    if (!settings) {
        // Built in place because the default font pointers refer to fonts within the same object.
        // A copy would still point into the old one.
        settings.emplace();
        settings->text_font.Create(FontFamily::Serif, 16, FontStyle::Bold);
        settings->title_font.Create(FontFamily::Serif, 16);
        settings->list_font.Create(FontFamily::Sans, 14);
        settings->button_font.Create(FontFamily::Serif, 16);
        host::at_stop(forget_settings);
    }
    return *settings;
}

void enlarge_popups()
{
    PopupSettings& shared = popup_settings();
    // The fonts are remade in place, so default font pointers that refer to them stay valid and
    // show the new size.
    shared.text_font.Create(FontFamily::Serif, 24);
    shared.list_font.Create(FontFamily::Serif, 20);
    shared.title_font.Create(FontFamily::Serif, 24);
    // With 3 over 2, a width of 200 becomes 300.
    shared.scale_num = 3;
    shared.scale_den = 2;
}

void set_popup_palette(CTable* palette)
{
    popup_settings().palette = palette;
}

void set_popup_parent(EventWin* window)
{
    popup_settings().parent = window;
}

void push_popup_parent(EventWin* window)
{
    popup_settings().saved_parent = popup_settings().parent;
    set_popup_parent(window);
}

void pop_popup_parent()
{
    set_popup_parent(popup_settings().saved_parent);
}

void set_popup_default_position(int x, int y)
{
    popup_settings().default_position = {x, y};
}

void set_popup_colours(const PopupColours& colours)
{
    popup_settings().colours = colours;
    qx_radio_text_color = qx_check_text_color = wrap_u8(colours.text);
    qx_radio_shadow_color = qx_check_shadow_color = wrap_u8(colours.text_shadow);
    qx_radio_shadow_dx = qx_radio_shadow_dy = qx_check_shadow_dx = qx_check_shadow_dy = 1;
}

void set_popup_list_colours(const PopupListColours& colours)
{
    popup_settings().list_colours = colours;
}

void set_popup_frame_tile(const GRPort* tile)
{
    popup_settings().frame_tile = tile;
}

void set_popup_text_font(const Font& font)
{
    popup_settings().default_text_font = &font;
}

void set_popup_title_font(const Font& font)
{
    popup_settings().default_title_font = &font;
}

void set_popup_list_font(const Font& font)
{
    popup_settings().default_list_font = &font;
}

void reset_popup_fonts()
{
    set_popup_text_font(popup_settings().text_font);
    set_popup_title_font(popup_settings().title_font);
    set_popup_list_font(popup_settings().list_font);
}

void load_popup_button_labels()
{
    if (!open_text_section("LABELS", "POPUPS"))
        return;
    for (std::string& label : popup_settings().button_labels) {
        // An empty line keeps the present label but still uses up its turn, so later lines stay
        // matched to their `ButtonKind`.
        if (next_text_line() && !text_line.empty())
            label = text_line;
    }
    close_text_file();
}

} // namespace qor
