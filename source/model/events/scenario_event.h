// One event of a scenario's script: a trigger and the actions that it sets off. Only the fields of the trigger and the
// actions in use mean anything. The widths of the numbers are part of the saved-game format.
#pragma once

#include "base/flags.h"
#include "base/geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qor {

enum class EventTrigger : std::uint32_t {
    None = 0, ///< never fires
    UnitKilled = 0x1,
    CityTaken = 0x2,
    Turn = 0x4,
    TurnInterval = 0x8,
    Negotiation = 0x10,
    ScenarioLoaded = 0x20,
    RandomTurn = 0x40,
    NoSchism = 0x80,
    ReceivedTechnology = 0x100,
};

enum class EventAction : std::uint32_t {
    Text = 0x1,
    MoveUnit = 0x2,
    CreateUnit = 0x4,
    ChangeMoney = 0x8,
    PlayWaveFile = 0x10,
    MakeAggression = 0x20,
    JustOnce = 0x40,
    PlayCdTrack = 0x80,
    DontPlayWonders = 0x100,
    ChangeTerrain = 0x200,
    DestroyNation = 0x400,
    GiveTechnology = 0x800,
    HasTriggered = 0x2000, ///< a `JustOnce` event that has run
};
using EventActions = Flags<EventAction>;

/// What an event's nation field can hold beside a slot.
namespace NationRef {
inline constexpr int Anybody = -2;
inline constexpr int TriggerAttacker = -3; ///< the event's `attacker` when the actions run
inline constexpr int TriggerDefender = -4; ///< likewise its `defender`
} // namespace NationRef

enum class TalkerType : std::int16_t { Human = 1, Computer = 2, HumanOrComputer = 4 };

inline constexpr int any_unit_type = -2;
inline constexpr int every_turn = -1;
inline constexpr int all_units = -2;
inline constexpr std::uint32_t talks_forbidden = 0x1000;

inline constexpr int max_event_text_lines = 20;
inline constexpr int max_event_locations = 10;
inline constexpr int max_event_denominator = 1000;
inline constexpr std::size_t max_event_text_length = 255;

/// A name as the script spells it, kept beside the number so that the script can be written again.
using EventText = std::optional<std::string>;

/// Top left, top right, bottom right, bottom left.
using EventCorners = std::array<Point, 4>;

struct ScenarioEvent {
    EventTrigger trigger = EventTrigger::None;
    EventActions actions;

    EventText unit_name;
    std::int16_t unit_type = 0;
    EventText city_name;
    EventText attacker_name; ///< also the talker
    std::int16_t attacker = 0;
    TalkerType talker_type{};
    EventText defender_name; ///< also the listener, and the receiver of an advance
    std::int16_t defender = 0;
    TalkerType listener_type{};
    std::int16_t turn = 0; ///< or `every_turn`; also the interval
    std::int16_t denominator = 0;
    std::int16_t technology = 0;
    std::uint32_t negotiation_mark = 0;

    std::vector<std::string> text_lines; ///< at most `max_event_text_lines`

    EventText move_owner_name;
    std::int16_t move_owner = 0;
    EventText move_unit_name;
    std::int16_t move_unit_type = 0; ///< or `any_unit_type`
    std::int16_t move_count = 0;     ///< or `all_units`
    EventCorners move_rect{};
    std::int16_t move_to_x = 0;
    std::int16_t move_to_y = 0;

    EventText victim_name;
    std::int16_t victim = 0;
    EventText aggressor_name;
    std::int16_t aggressor = 0;

    EventText create_owner_name;
    std::int16_t create_owner = 0;
    EventText create_unit_name;
    std::int16_t create_unit_type = 0;
    std::array<Point, max_event_locations> create_locations{};
    std::int16_t create_location_count = 0;
    std::int16_t create_veteran = 0;
    EventText create_home_name;

    EventText money_receiver_name;
    std::int16_t money_receiver = 0;
    std::int16_t money_amount = 0;

    EventText wave_file;
    std::int16_t cd_track = 0;
    std::int16_t terrain_type = 0;
    EventCorners terrain_rect{};
    std::int16_t destroy_nation = 0;
    std::int16_t give_technology = 0;
    std::int16_t give_receiver = 0;

    // No script sets these, but a saved game can.
    EventText reserved_nation_name;
    EventText reserved_unit_name;
    std::array<std::uint8_t, 2> reserved_230{};
    std::array<std::uint8_t, 20> reserved_236{};

    friend bool operator==(const ScenarioEvent&, const ScenarioEvent&) = default;
};

/// The least that a text of each kind costs in a compacted list, terminator included.
namespace TextRoom {
inline constexpr int Exact = 0;
inline constexpr int UnitName = 15;
inline constexpr int NationName = 24;
inline constexpr int CityName = 24;
} // namespace TextRoom

/// Calls `visit(text, room)` for every text that the event has, in the order in which a saved game holds them.
template <typename Event, typename Visit>
void for_each_event_text(Event& event, Visit visit)
{
    const auto field = [&visit](auto& text, int room) {
        if (text)
            visit(*text, room);
    };
    field(event.unit_name, TextRoom::UnitName);
    field(event.city_name, TextRoom::CityName);
    field(event.attacker_name, TextRoom::NationName);
    field(event.defender_name, TextRoom::NationName);
    for (std::size_t line = 0; line < event.text_lines.size() && line < max_event_text_lines; ++line)
        visit(event.text_lines[line], TextRoom::Exact);
    field(event.move_owner_name, TextRoom::NationName);
    field(event.move_unit_name, TextRoom::UnitName);
    field(event.victim_name, TextRoom::NationName);
    field(event.aggressor_name, TextRoom::NationName);
    field(event.create_owner_name, TextRoom::NationName);
    field(event.create_unit_name, TextRoom::UnitName);
    field(event.create_home_name, TextRoom::CityName);
    field(event.reserved_nation_name, TextRoom::NationName);
    field(event.reserved_unit_name, TextRoom::UnitName);
    field(event.money_receiver_name, TextRoom::NationName);
    field(event.wave_file, TextRoom::Exact);
}

} // namespace qor
