// How a city's turn reports to the player.
#include "engine/city/city_turn.h"
#include "engine/city/current_city.h"
#include "engine/city/turn_steps.h"
#include "engine/outside/outside.h"
#include "model/map/geometry.h"
#include "model/text/labels.h"

namespace qor {
namespace {

// Equals the 0 returned when no message is shown, so callers can treat both alike.
constexpr int carry_on = 0;
constexpr int visit_city = 1;

// Moves the map to the city and prepares the message, with the city's name in string slot 0.
Question news_of_city(std::string_view key, Picture picture)
{
    const City& city = this_city::record();
    // Kept so that the same city can be selected again after the map has moved.
    const int index = current_city;
    map_display().bring_tile_into_view(city.x, city.y, city.owner);
    select_city(index);
    set_string_slot(0, city.name);

    if (picture.kind != Picture::Kind::None)
        picture.zoom = PictureZoom::Double;
    Question news(key == "BUILT" && city.flags.has(CityFlag::AutoBuild) ? "BUILT3" : key, picture);
    // Once the player has chosen to visit, later messages no longer offer the choice.
    if (!city_calc.open_window_after) {
        news.add_option(label_text(Label::VisitCity), visit_city).add_option(label_text(Label::CarryOn), carry_on);
        news.selected = game.message_options.has(MessageOption::PreselectedAnswer) ? visit_city : carry_on;
    }
    return news;
}

// Remembers a wish to visit in `open_window_after`.
int show(const Question& news)
{
    const int answer = news.ask().option;
    if (answer > carry_on)
        city_calc.open_window_after = true;
    return answer;
}

} // namespace

int city_turn_message(std::string_view key, bool force, Picture picture)
{
    return city_calc.viewer_city || force ? show(news_of_city(key, picture)) : 0;
}

int city_turn_picture(std::string_view key, int resource, bool force, int nation)
{
    // A forced picture is asked directly: no map movement, no visit option, and string slot 0 is
    // left to the caller.
    if (!city_calc.viewer_city && !force)
        return 0;
    Question news = force ? Question(key) : news_of_city(key, {});
    // The picture after `resource` is used once the nation knows `Industry`.
    news.news_picture = resource + knows_advance(force ? nation : this_city::owner(), AdvanceId::Industry);
    return force ? news.ask().option : show(news);
}

// The options record which messages are switched off, hence the negation.
bool is_wanted(MessageOption kind)
{
    return !game.message_options.has(kind);
}

void report_improvement(std::string_view key, int improvement)
{
    // Slot 1 names the improvement, and slot 0 is filled with the city's name later.
    set_string_slot(1, improvements[improvement].name);
    city_turn_message(key, false, Picture::improvement(improvement));
}

void announce(std::string_view key, Picture picture)
{
    if (city_calc.viewer_city) {
        city_turn_message(key, false, picture);
        return;
    }
    // `tell` bypasses `news_of_city`, so the name must be set here.
    set_string_slot(0, this_city::record().name);
    tell(key, picture);
}

void redraw_city_on_map()
{
    map_display().redraw_map_area(this_city::record().x, this_city::record().y, city_reach, viewing_nation, true);
}

void redraw_if_shown(CityPanel panel)
{
    if (city_calc.shown_in_window)
        screens().redraw_city_panel(panel);
}

} // namespace qor
