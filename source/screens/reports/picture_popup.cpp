/*
 * Shows a question with an illustration above its text, and falls back on the plain question popup
 * when there is no picture or the popup cannot be filled. The popup is filled first, then empty
 * lines are put in front of its text and the picture is painted over them. Picture and popup are
 * members of one object, because the painter draws from them while the popup runs.
 */
#include "screens/reports/picture_popup.h"

#include "shell/art/sheet.h"
#include "shell/popup/popup_dialogs.h"
#include "shell/window/desktop.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int frame_lines = 2;

/// Double size where that leaves room for the text and the options.
int zoom_to_fit(Size picture)
{
    // On a screen of 1024 by 768 the doubled picture may be 896 wide and 384 high, so one of 400
    // by 180 is doubled and one of 400 by 200 is not.
    const bool fits = zoomed(picture.width, double_zoom) <= screen_width * 7 / 8 &&
                      zoomed(picture.height, double_zoom) <= screen_height / 2;
    return fits ? double_zoom : normal_zoom;
}

} // namespace

Answer PicturePopup::ask(const Question& question)
{
    // The popup is filled only if there is a picture, since the second test is skipped otherwise.
    if (!question.news_picture || !fill_popup(popup_, question))
        return show_question(question);
    const Sheet sheet = Sheet::read_resource(*question.news_picture);
    picture_ = sheet.cut_cell({}, sheet.port.size());
    // A blank picture leaves the popup as filled, with no empty lines and no frame.
    if (!picture_.is_blank())
        place_picture_above_text();
    const int option = popup_.run();
    return {option, popup_.extra_button_number};
}

/// A popup keeps its pictures in a column beside the text. This one takes no room there, and spreads over empty lines.
void PicturePopup::place_picture_above_text()
{
    const int zoom = zoom_to_fit(picture_.size());
    const Size framed{zoomed(picture_.width(), zoom) + 2 * frame_lines,
                      zoomed(picture_.height(), zoom) + 2 * frame_lines};
    const int line_height = QXLineHeight(popup_.text_font->handle);
    // Rounds up to whole lines that hold the framed picture and the gap below it. A height of 200,
    // a gap of 10 and lines of 16 give 225 / 16 = 14 lines, or 224 pixels.
    const int line_count = (framed.height + popup_.section_gap + line_height - 1) / line_height;
    popup_.lines.insert(popup_.lines.begin(), line_count, {PopupLine::Kind::Alone, {}});
    popup_.content_width = std::max(popup_.content_width, framed.width);

    // Centres the frame across the content and within the empty lines: 224 pixels of lines around
    // a height of 200 leave 12 above it.
    const Point offset{(popup_.caption_gap + popup_.content_width - framed.width) / 2,
                       (line_count * line_height - framed.height) / 2};
    popup_.set_picture_zoom(zoom);
    // The painter captures this object by pointer, so the object must stay in place while the
    // popup can still paint. The frame and the offset are copied, since they are locals.
    popup_.add_picture(Size{}).painter = [this, framed, offset](GRPort& port, Point at) {
        const Rect inside = draw_bevels(port, Rect::from_size(at + offset, framed), frame_lines,
                                        popup_.colours.bevel_dark, popup_.colours.bevel_light);
        picture_.Draw(port, inside.left, inside.top);
    };
}

Answer show_news_popup(const Question& question)
{
    return PicturePopup().ask(question);
}

} // namespace qor
