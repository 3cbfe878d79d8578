// Reads the lines that follow one keyword of an events script into the event that is being built.
#pragma once

#include "engine/events/script.h"

#include <fmt/core.h>

#include <functional>

namespace qor {

template <typename... Values>
void trace_script(fmt::format_string<Values...> message, Values&&... values)
{
    if (events_debug)
        fmt::print(message, std::forward<Values>(values)...);
}

/// Which parameters an event has been given. Some serve several keywords: a later one then does not wait for its own.
enum class Found : std::uint32_t {
    KilledUnit = 1 << 0,
    Attacker = 1 << 1, ///< or talker
    Defender = 1 << 2, ///< or listener, or the receiver of a trigger
    TalkerType = 1 << 3,
    ListenerType = 1 << 4,
    Technology = 1 << 5,
    City = 1 << 6,
    Turn = 1 << 7,
    Interval = 1 << 8,
    Denominator = 1 << 9,
    Terrain = 1 << 10,
    Unit = 1 << 11,  ///< to create or to move
    Owner = 1 << 12, ///< likewise
    Veteran = 1 << 13,
    HomeCity = 1 << 14,
    MoneyReceiver = 1 << 15,
    Amount = 1 << 16,
    Aggressor = 1 << 17,
    Victim = 1 << 18,
    Destroyed = 1 << 19,
    GiftReceiver = 1 << 20,
    Gift = 1 << 21,
    MoveTarget = 1 << 22,
    MoveCount = 1 << 23,
};

/// One for each event. It reads on in the open text file.
class KeywordReader {
public:
    explicit KeywordReader(ScenarioEvents& events) : events_(events), event_(events.add_event()) {}

    /// Both skip a line that is no keyword of their kind, and return false when the script has failed.
    bool read_trigger(std::string_view line);
    bool read_action(std::string_view line);

private:
    /// Takes a value, and returns whether it was valid.
    using Take = std::function<bool(std::string_view key, std::string_view value)>;

    /// A key that does not end in "=" is a whole line, and its `take` reads the lines after it.
    struct Parameter {
        std::string_view key;
        Flags<Found> mark;
        Take take;
    };

    enum class Sign { Allowed, Refused };

    void read_unit_killed();
    void read_negotiation();
    void read_no_schism();
    void read_received_technology();
    void read_city_taken();
    void read_turn();
    void read_turn_interval();
    void read_random_turn();

    void read_text();
    void read_change_terrain();
    void read_create_unit();
    void read_change_money();
    void read_make_aggression();
    void read_destroy_nation();
    void read_give_technology();
    void read_move_unit();
    void read_cd_track();
    void read_wave_file();

    /// Reads until all the marks are set and `complete`, if given, agrees.
    void read_parameters(std::initializer_list<Parameter> parameters, const std::function<bool()>& complete = {});
    void take_line(const Parameter& parameter);

    /// Both leave the line in `text_line`, or fail the script. The second also fails it on a marker.
    bool next_line();
    bool next_parameter_line();

    Take nation(std::int16_t& reference, EventText* name = nullptr);
    Take unit_type(std::int16_t& type, EventText& name, std::string_view caption, bool any_allowed = false);
    Take text(EventText& field);
    static Take number(std::int16_t& field, Sign sign, std::string_view caption = {});
    static Take word_or(std::string_view word, int meaning, std::int16_t& field, Take otherwise);
    static Take talker_type(TalkerType& type);
    static Take yes_or_no(std::int16_t& field);
    Take corners(EventCorners& rect);
    Take locations();
    Take move_target();

    ScenarioEvents& events_;
    ScenarioEvent& event_;
    Flags<Found> found_;
    std::string_view keyword_;
    int point_count_ = 0; ///< corners or locations read for the current keyword
    bool failed_ = false;
};

} // namespace qor
