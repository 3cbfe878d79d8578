// The wonders that have been built, epoch by epoch, and who holds them.
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "screens/reports/figures.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"

namespace qor {
namespace {

using namespace report;

constexpr int item_height = 40;

// Relies on wonders being numbered group by group: the first wonders_per_group of them give epoch
// 0, the next ones 1, and so on.
int epoch_of(int wonder)
{
    return wonder / wonders_per_group;
}

std::string wonder_text(int wonder)
{
    const bool english = language == Language::English;
    const bool ancient = epoch_of(wonder) == 0;
    std::string text = heap_string(improvements[wonder_improvement(wonder)].name);
    // The prefix is for English alone, and there only for the wonders of epoch 0 and the two named
    // here.
    if (english && (ancient || wonder == WonderId::AnyGovernment || wonder == WonderId::Reputation))
        text = label_text(Label::TheWonder) + " " + text;

    const int city = game.wonder_city[wonder];
    // This test must come before the city is used as an index below. A wonder without a valid city
    // gets only its name and the note that it is lost.
    if (!is_valid_city(city))
        return fmt::format("{} ({})", text, label_text(Label::Lost));
    return fmt::format("{} {} {} ({})", text, label_text(english && ancient ? Label::Of : Label::In),
                       cities[city].name.view(), nation_adjective(cities[city].owner));
}

/// `row` reaches up to the scroll bar.
void draw_epoch_heading(ReportWin& window, int epoch, const Rect& row)
{
    constexpr int text_offset = 15;
    use_ink(Ink::Bright);
    // The epoch serves as the line number within the section. If the line cannot be read, the row
    // stays blank but keeps its height.
    if (read_section_line(game_text_base, "WONDERS", epoch))
        draw_text_centred(window, text_line, row.left, row.top + text_offset, row.width());
}

void draw_wonder(ReportWin& window, int wonder, const Rect& row)
{
    constexpr int icon_offset = 10;
    constexpr Point text_offset{66, 8};
    const int city = game.wonder_city[wonder];
    // A lost wonder has no owner to take colours from, so it borrows those of the barbarians.
    const NationColour& colours = colours_of(is_valid_city(city) ? cities[city].owner : barbarians);
    const std::string text = wonder_text(wonder);

    // Centres the icon and the text as one group. In a row 500 wide, a text of 133 makes a group
    // of 133 + 66 + 1 = 200, so the icon starts 150 from the left and the text at 216.
    const int x = row.left + row.width() / 2 - (text_width(text) + text_offset.x + 1) / 2;
    art_sprites.wonder_icons[wonder].Draw(window, x, row.top + icon_offset);
    use_ink(colours.border);
    draw_text(window, text, x + text_offset.x, row.top + text_offset.y);
    // The outline is drawn inside the row by the margin on each side, which keeps the boxes of
    // neighbouring rows apart.
    draw_outline(window, row.inflated(-margin, -margin), colours.main);
}

void draw_wonders_report()
{
    constexpr int title_gap = 4;
    ReportWin& window = report_window();
    begin_report_drawing(window);
    use_heading_style(Ink::Bright);
    int top = window.client_y + margin;
    const std::vector<WonderItem> items = wonder_report_items();
    // The title appears only along with the notice that there are no wonders. Otherwise the list
    // starts right at the top margin.
    if (items.empty()) {
        top = draw_centred_line(window, label_text(Label::WondersReportTitle), top) + title_gap;
        top = draw_centred_line(window, fmt::format("-- {} --", label_text(Label::NoWondersYet)), top);
    }

    const int count = static_cast<int>(items.size());
    const VisibleItems visible = lay_out_list(window, count, top, item_height);
    // The width leaves out the scroll bar, so centred text and outlines stay clear of it. The
    // first visible item takes this rectangle, and each later one lies item_height lower.
    Rect row =
        Rect::from_size(window.client_x, top, window.client_width - window.scroll_bar_width - margin, item_height);
    for (int place = visible.first; place < visible.end; ++place, row = row.moved(0, item_height)) {
        // A heading item also carries a wonder number, from which its epoch is worked out.
        if (items[place].heading)
            draw_epoch_heading(window, epoch_of(items[place].wonder), row);
        else
            draw_wonder(window, items[place].wonder, row);
    }
    provide_scroll_bar(window, count, top);
    end_report_drawing(window);
}

} // namespace

void show_wonders_report(int nation)
{
    show_plain_report(Report::Wonders, Modality::Modal, nation, draw_wonders_report);
}

} // namespace qor
