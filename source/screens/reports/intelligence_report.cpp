// The intelligence report: what one nation knows of another.
#include "base/strings.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/nations/advances.h"
#include "model/nations/character.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "model/text/text_settings.h"
#include "screens/reports/advance_list.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"
#include "shell/popup/popup.h"

namespace qor {
namespace {

using namespace report;

constexpr int block_gap = 6;
constexpr int right_margin = 4;

// The window's general second value carries the nation reported on, while nation_shown carries the
// one that is looking. show_intelligence_report fills both.
int subject_of(const ReportWin& window)
{
    return window.second_value;
}

// Each trait gives one word by the sign of its leaning, and a neutral trait gives none, so the
// text may be empty. A word brings its own trailing space, which leaves one at the end of the
// line.
std::string personality_text(int nation)
{
    struct TraitWords {
        int trait;
        Label positive;
        Label negative;
    };
    constexpr TraitWords traits[] = {{Trait::Aggression, Label::Warlike, Label::Peaceable},
                                     {Trait::Civility, Label::Scholarly, Label::Martial},
                                     {Trait::Expansion, Label::Expanding, Label::HomeBuilding}};
    std::string text;
    for (const TraitWords& words : traits) {
        if (const int leaning = trait_of(nation, words.trait); leaning != 0)
            text += label_text(leaning > 0 ? words.positive : words.negative) + " ";
    }
    return text;
}

// Answers the first city with a palace in the order of the city table, or the label for none when
// the nation has no palace.
std::string_view capital_name(int nation)
{
    for (const int city : cities_of(nation)) {
        if (city_has_improvement(city, ImprovementId::Palace))
            return cities[city].name;
    }
    return label_text(Label::None);
}

// The flags are tested from war downwards, and the first match decides when several are set. What
// matches nothing is called contact, which holds because draw_contacts has already skipped nations
// without it.
std::string standing_text(TreatyFlags flags)
{
    const auto shouted = [](Label label) { return to_upper(label_text(label)); };
    if (flags.has(TreatyFlag::War))
        return label_text(Label::At) + " " + shouted(Label::War);
    if (flags.has(TreatyFlag::Alliance))
        return shouted(Label::Allied);
    if (flags.has(TreatyFlag::Peace))
        return label_text(Label::At) + " " + shouted(Label::Peace);
    return shouted(flags.has(TreatyFlag::Ceasefire) ? Label::Ceasefire : Label::Contact);
}

/// Answers the x after it.
int draw_fact(ReportWin& window, Label name, std::string_view value, Point at)
{
    use_ink(Ink::Gold);
    // The label is drawn with an empty value so that the value can follow in another ink, from the
    // x where the label ended.
    at.x = draw_text(window, labelled(name, ""), at.x, at.y);
    use_ink(Ink::Plain);
    return draw_text(window, value, at.x, at.y);
}

// The whole text is measured first, label and value together, to find where it must start. With
// the right edge at 600 and a width of 120, it starts at 600 - 4 - 120 = 476. draw_fact then has
// to draw it in the same font, which use_row_style has set by now.
void draw_fact_at_right(ReportWin& window, Label name, std::string_view value, int y)
{
    draw_fact(window, name, value, {window.client_rect.right - right_margin - text_width(labelled(name, value)), y});
}

// Each of the next three answers the y below what it drew.

int draw_leader(ReportWin& window)
{
    const int subject = subject_of(window);
    use_heading_style();
    int y = draw_centred_line(window, label_text(Label::IntelligenceReportTitle), window.client_y + margin);
    // relations_text evaluates the diplomatic agenda anew, from the side of the nation that is
    // looking.
    const std::string relations = relations_text(window.nation_shown, subject);
    use_heading_style(colours_of(subject).border);
    y = draw_centred_line(window, fmt::format("{} ({})", ruler_of_nation_text(subject), relations), y);
    return draw_centred_line(window, personality_text(subject), y);
}

int draw_state(ReportWin& window, int y)
{
    const Nation& subject = nations[subject_of(window)];
    const int left = window.client_x + margin;
    use_row_style();
    draw_fact(window, Label::Government, heap_string(government_names[subject.government]), {left, y});
    draw_fact_at_right(window, Label::Capital, capital_name(subject_of(window)), y);

    y += line_height();
    // The military count follows on the same line, so its x depends on how long the treasury's
    // text turned out.
    const int x = draw_fact(window, Label::Treasury, gold_text(subject.treasury), {left, y}) + block_gap;
    if (unit_counts_are_known())
        draw_fact(window, Label::Military, counted(subject.military_count, Label::Units), {x, y});
    // A negative goal stands for no research goal, and must not be used to index the advances.
    const int goal = subject.research_goal;
    draw_fact_at_right(window, Label::Researching,
                       goal >= 0 ? heap_string(advances[goal].name) : label_text(Label::None), y);
    return y + line_height();
}

// These are the contacts of the nation reported on, so the viewer's own nation can be among them.
// With no contacts nothing is drawn and y comes back unchanged, which moves the advances up.
int draw_contacts(ReportWin& window, int y)
{
    const int subject = subject_of(window);
    for (int other = first_nation; other < nation_slots; ++other) {
        if (other == subject || !in_contact(subject, other))
            continue;
        use_row_style(colours_of(other).border);
        const std::string line = fmt::format("{} {} {}", standing_text(treaty(subject, other)), label_text(Label::With),
                                             ruler_of_nation_text(other));
        y = draw_centred_line(window, line, y);
    }
    return y;
}

void on_intelligence_click(Point at)
{
    ReportWin& window = report_window();
    // Makes the report the parent of popups opened during the lookup, for as long as this function
    // runs.
    const ScopedPopupParent over_report(&window);
    look_up_advance_at(window, subject_of(window), at);
}

// Each block answers the y where the next may start, so the order of the calls is the layout from
// top to bottom. The advances come last and take whatever height the contacts have left.
void draw_intelligence_report()
{
    ReportWin& window = report_window();
    begin_report_drawing(window);
    int y = draw_leader(window) + block_gap;
    y = draw_state(window, y) + block_gap;
    y = draw_contacts(window, y) + block_gap;
    // With no room for a row, neither the list nor its click handler is set up.
    if (advance_rows_below(window, y) > 0) {
        // The predicate picks out the advances that the viewing nation lacks. It asks about
        // viewing_nation, not about the window's nation_shown.
        draw_advance_list(window, subject_of(window), y,
                          [](int advance) { return !knows_advance(viewing_nation, advance); });
        window.on_left_click = on_intelligence_click;
    }
    end_report_drawing(window);
}

// Marks the capital, and names what is being built when that is a wonder. Other production is left
// out of the entry.
std::string city_entry(int index)
{
    const City& city = cities[index];
    std::string text = city.name.str();
    if (city_has_improvement(index, ImprovementId::Palace))
        text += fmt::format(" ({})", label_text(Label::Capital));
    if (is_wonder_item(city.production)) {
        const Improvement& wonder = improvements[improvement_of_item(city.production)];
        text += fmt::format(" ({} {})", label_text(Label::Building), heap_string(wonder.name));
    }
    return text;
}

void show_intelligence_cities()
{
    ReportWin& window = report_window();
    const ScopedPopupParent over_report(&window); // So that the report takes no input meanwhile.
    Popup popup;
    set_string_slot(0, nation_plural(subject_of(window)));
    popup.load_section(game_text_base, "INTELLCITY");
    for (const int city : cities_of(subject_of(window)))
        popup.add_option(city_entry(city), city);
    // The list box is asked for when there is at least one city to put in it.
    popup.flags.set(PopupFlag::ListBox, !popup.options.empty());
    popup.run();
}

} // namespace

// The two nations are set after the window is opened and before present_report, because the
// drawing code reads them from the window. The modal loop comes last and holds the caller until
// the report is closed.
void show_intelligence_report(int viewer, int subject)
{
    ReportWin& window = report_window();
    open_report_window(window, Report::Intelligence, Modality::Modal);
    window.nation_shown = viewer;
    window.second_value = subject;
    add_report_close_button(window, ButtonPlace::Right);
    add_report_button(window, 1, ButtonPlace::Left, Label::ImprovementsButton, show_intelligence_cities);
    present_report(window, draw_intelligence_report);
    run_modal_report(window);
}

} // namespace qor
