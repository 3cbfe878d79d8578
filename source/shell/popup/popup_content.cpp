/*
 * Collects what a popup will show and measures it on the way in. Each option, picture and input
 * field that is added raises a running maximum width, using the text font and indent of that
 * moment, so fonts and indent belong before the items. Items are looked up by id, while the
 * selection is kept as a place in the list. Widths given by the caller are scaled by the settings
 * copied in the constructor.
 */
#include "shell/popup/popup_content.h"

#include "base/numbers.h"
#include "klomb/drawing/sprite.h"

#include <algorithm>
#include <iterator>

namespace qor {
namespace {

constexpr int option_mark_width = 32 + 5; ///< The radio button or tick box, and the gap after it.
constexpr int roomy_line_height = 32;     ///< Option rows get a quarter more than their font, up to this.

/// -1 when no record has that id.
template <typename Record>
int index_of(const std::vector<Record>& records, int id)
{
    // When several records share an id, the first one is found.
    const auto found =
        std::find_if(records.begin(), records.end(), [id](const Record& record) { return record.id == id; });
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

PopupOption* set_mark(PopupOption* option, bool PopupOption::*mark, bool on)
{
    // An unknown id arrives as null and is passed on as null, so callers can tell that nothing was
    // marked.
    if (option)
        option->*mark = on;
    return option;
}

} // namespace

PopupContent::PopupContent()
{
    const PopupSettings& settings = popup_settings();
    // A default Point in the settings means that no position was chosen, and the popup stays
    // centred.
    if (settings.default_position != Point{})
        position = settings.default_position;
    colours = settings.colours;
    list_colours = settings.list_colours;
    scale_num = settings.scale_num;
    scale_den = settings.scale_den;
    use_default_fonts();
    // Comes after the scale has been copied, since set_width multiplies by it.
    set_width(default_width);
}

void PopupContent::use_default_fonts()
{
    // The three default fonts are dereferenced here, so they must be set before the first popup is
    // constructed.
    set_font(*popup_settings().default_text_font);
    set_title_font(*popup_settings().default_title_font);
    set_list_font(*popup_settings().default_list_font);
}

void PopupContent::clear_content()
{
    key.clear();
    title.clear();
    lines.clear();
    options.clear();
    pictures.clear();
    inputs.clear();
    extra_button_texts.clear();
    // The maxima have to go back to 0 with the items, or a new, narrower content would keep the
    // old width.
    selected_option = selected_picture = widest_option = widest_picture = input_label_width = 0;
}

void PopupContent::set_font(const Font& font)
{
    text_font = &font;
    const int plain = QXLineHeight(font.handle);
    // A font 20 high gives rows of 25; one of 28 would give 35 and is held to 32; one of 40 keeps
    // 40, so a row is not lower than its font.
    line_height = std::max(plain, std::min(roomy_line_height, plain * 5 / 4));
}

void PopupContent::add_text_line(std::string_view text)
{
    // The double mark is tested first, because such a text also starts with a single "^":
    // "^^Hello" becomes a centred "Hello".
    if (text.starts_with("^^"))
        lines.push_back({PopupLine::Kind::Centred, std::string(text.substr(2))});
    else if (text.starts_with('^'))
        lines.push_back({PopupLine::Kind::Alone, std::string(text.substr(1))});
    else
        lines.push_back({PopupLine::Kind::Flowing, std::string(text)});
}

PopupOption& PopupContent::add_option(std::string_view text, int id)
{
    // A text 100 wide with no indent counts as 137. Options already added are not measured again
    // if the font or indent changes later.
    widest_option = std::max(widest_option, text_width(text) + option_mark_width + option_indent);
    return options.emplace_back(PopupOption{.id = id, .text = std::string(text), .disabled = text.empty()});
}

PopupOption& PopupContent::add_check_option(std::string_view text, int id, bool checked)
{
    // Check boxes bring a Cancel button with them, whatever flags the popup was started with.
    flags.set({PopupFlag::Cancel, PopupFlag::CheckBoxes});
    PopupOption& option = add_option(text, id);
    option.checked = checked;
    return option;
}

PopupInput& PopupContent::add_input_field(std::string_view label, std::string_view default_text, int max_length)
{
    PopupInput& input = inputs.emplace_back();
    input.label = std::string(label) + ' ';
    input.max_length = clamp(max_length, 0, max_input_length);
    input.value = default_text.substr(0, input.max_length);
    // Room for the full length in capital Ws: at 12 pixels each, a field of 10 characters is 120
    // wide.
    input.width = text_width("W") * input.max_length;
    input_label_width = std::max(input_label_width, text_width(input.label) + text_width(" "));
    return input;
}

PopupPicture& PopupContent::add_picture(Size size, int id, std::string_view caption)
{
    // A picture 64 wide with a caption of 50 and the default gap of 4 needs 118.
    widest_picture = std::max(widest_picture, size.width + (caption.empty() ? 0 : text_width(caption) + caption_gap));
    PopupPicture& picture = pictures.emplace_back();
    picture.id = id;
    picture.caption = caption;
    picture.size = size;
    return picture;
}

PopupPicture& PopupContent::add_picture(const Sprite& sprite, int id, std::string_view caption)
{
    PopupPicture& picture = add_picture(sprite.size(), id, caption);
    picture.sprite = &sprite;
    return picture;
}

void PopupContent::add_button(std::string_view text)
{
    // Buttons beyond the sixth are dropped without notice.
    if (std::ssize(extra_button_texts) < max_extra_buttons)
        extra_button_texts.emplace_back(text);
}

void PopupContent::set_width(int pixels)
{
    // Multiplying first keeps the fraction: 440 at 3/2 gives 660. A denominator below 1 counts as
    // 1, which avoids a division by zero.
    content_width = flags.has(PopupFlag::UnscaledWidth) ? pixels : pixels * scale_num / std::max(scale_den, 1);
}

void PopupContent::set_columns(int count)
{
    columns = std::max(count, 1);
}

void PopupContent::set_list_lines(int count)
{
    flags.set(PopupFlag::ListBox);
    list_lines = std::max(count, 1);
}

void PopupContent::set_list_box(int count, int pixels)
{
    flags.set(PopupFlag::ListBox);
    list_width = pixels;
    // Set directly, 0 would become one line, so it is held back here to keep list_lines.
    if (count != 0)
        set_list_lines(count);
}

PopupOption* PopupContent::find_option(int id)
{
    // The pointer answered leads into the vector and lasts only until options are added or
    // cleared.
    const int index = index_of(options, id);
    return index < 0 ? nullptr : &options[index];
}

PopupPicture* PopupContent::find_picture(int id)
{
    const int index = index_of(pictures, id);
    return index < 0 ? nullptr : &pictures[index];
}

PopupInput* PopupContent::find_input(int index)
{
    return index >= 0 && index < input_count() ? &inputs[index] : nullptr;
}

PopupOption* PopupContent::set_option_disabled(int id, bool on)
{
    return set_mark(find_option(id), &PopupOption::disabled, on);
}

PopupOption* PopupContent::set_option_hidden(int id, bool on)
{
    return set_mark(find_option(id), &PopupOption::hidden, on);
}

PopupOption* PopupContent::set_option_checked(int id, bool on)
{
    return set_mark(find_option(id), &PopupOption::checked, on);
}

bool PopupContent::is_option_checked(int id) const
{
    const int index = index_of(options, id);
    return index >= 0 && options[index].checked;
}

void PopupContent::clear_disabled()
{
    for (PopupOption& option : options)
        option.disabled = false;
}

void PopupContent::clear_hidden()
{
    for (PopupOption& option : options)
        option.hidden = false;
}

void PopupContent::select_option(int id)
{
    // Options take precedence: a picture is selected only when there are none. With ids 10, 20 and
    // 30, asking for 20 stores 1.
    if (const int option = index_of(options, id); option >= 0)
        selected_option = option;
    else if (const int picture = index_of(pictures, id); picture >= 0 && options.empty())
        selected_picture = picture;
}

} // namespace qor
