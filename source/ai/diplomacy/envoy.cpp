// The computer's envoy at the door, and its leader's greeting.
#include "ai/diplomacy/audience.h"
#include "ai/diplomacy/meeting.h"
#include "model/map/world_map.h"
#include "model/text/labels.h"

namespace qor {
namespace {

using namespace diplomacy;

// Must differ from the replies that settle the matter, since announce_envoy repeats the question
// for this one.
constexpr int consult_intelligence = 2;

int ask_to_receive(int computer)
{
    set_string_slot(1, leader_title(computer));
    set_string_slot(2, leader_name(computer));
    set_string_slot(3, nation_plural(computer));
    set_string_slot_label(4, has_female_leader(computer) ? Label::Her : Label::Him);
    Question question("EMISSARY");
    // The extra option appears only when the viewing nation has intelligence on the computer.
    if (has_intelligence_on(viewing_nation, computer))
        question.add_option(label_text(Label::ConsultIntelligence), consult_intelligence);
    return question.ask().option;
}

void announce_envoy(int human, int computer, int x, int y)
{
    while (true) {
        // While the computer's nuclear weapons are not yet marked as known, the human is told of
        // the envoy and gets no choice.
        const bool forced = nukes_of(computer) > 0 && !treaty(computer, human).has(TreatyFlag::NukesKnown);
        // Repeated on each round, so the agenda and the text slots are fresh again after the
        // report.
        evaluate_diplomatic_agenda(human, computer);
        if (is_on_map(x, y) && !map_display().bring_tile_into_view(x, y, human))
            map_display().redraw_map_tile(x, y);
        format_addressee(human, computer);
        if (forced) {
            set_string_slot(1, nation_adjective(computer));
            tell("EMISSARYFORCE");
            return;
        }
        const int answer = ask_to_receive(computer);
        // Negation turns a reply of 1 into envoy_refused and leaves 0 as consent.
        meeting.result = -answer;
        if (answer != consult_intelligence)
            return;
        screens().show_intelligence_report(human, computer);
    }
}

/// Toward the lower right corner, clear of the leader's portrait.
Point place_beside_leader()
{
    const Rect screen = map_display().screen_rect();
    // A negative offset counts from the far edge. A screen of 1280 by 960 gives -213 and -160, and
    // the lower bound of 1 keeps the offset from becoming zero on a small one.
    return {-clamp((screen.width() - 640) / 3, 1, 9999), -clamp((screen.height() - 480) / 3, 1, 9999)};
}

void remark_on_human_nukes(int human, int computer)
{
    TreatyFlags& word = treaty(human, computer);
    // Once marked as known, the weapons are mentioned again only while the two are at peace.
    if (nukes_of(human) == 0 || (word.has(TreatyFlag::NukesKnown) && !word.has(TreatyFlag::Peace)))
        return;
    tell(nukes_of(computer) > 0 ? "YOURNUKES2" : "YOURNUKES1");
    word.set(TreatyFlag::NukesKnown);
}

} // namespace

bool receive_emissary(int human, int computer, int x, int y)
{
    if (net_game.active) {
        meeting.result = envoy_refused;
    } else if (!meeting.emissary_received) {
        // Only the first call in a meeting announces and greets; later ones return the remembered
        // verdict, so each stage may ask freely. A result already set skips the question.
        meeting.emissary_received = true;
        if (meeting.result == 0)
            announce_envoy(human, computer, x, y);
        if (meeting.result != envoy_refused)
            show_greetings(human, computer);
    }
    return meeting.result != envoy_refused;
}

void show_greetings(int human, int computer)
{
    // Tells end_meeting that the default dialog position may need resetting.
    meeting.greeted = true;
    Question greeting;
    if (option_on(GameOption::LeaderScreens)) {
        greeting.position = place_beside_leader();
        dialogs().set_default_position(*greeting.position);
        screens().open_meet_king(human, computer);
    }
    format_addressee(human, computer);
    set_string_slot(1, leader_name(computer));
    set_string_slot(2, leader_title(computer));
    set_string_slot(3, nation_plural(computer));
    set_string_slot_label(5, has_female_leader(computer) ? Label::She : Label::He);
    set_string_slot(6, nation_plural(human));
    greeting.add_section(variant_key(has_grievance(computer, human) ? "GREETINGS1" : "GREETINGS0", random_range(0, 3)));
    if (nukes_of(computer) > 0)
        greeting.add_section("NUCLEARWEAPONS");
    greeting.ask();
    remark_on_human_nukes(human, computer);
}

void end_meeting()
{
    if (meeting.greeted)
        dialogs().set_default_position({});
    // These flags and the zero result must be cleared together, or the next receive_emissary would
    // skip its announcement.
    meeting.greeted = meeting.emissary_received = meeting.in_progress = false;
    meeting.result = 0;
    screens().close_meet_king();
}

} // namespace qor
