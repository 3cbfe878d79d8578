// The points at which a game shared between machines would ask or tell the other players. On one machine every request
// is granted and every notice goes nowhere.
#pragma once

#include <initializer_list>

namespace qor {

/// The three requests return true when the other players refuse.
constexpr bool net_request_war(int /*nation*/)
{
    return false;
}
constexpr bool net_request_order(int /*unit*/, int /*order*/, int /*first*/ = 0, int /*second*/ = 0)
{
    return false;
}
/// The square (-1, -1) stands for the current city.
constexpr bool net_lock_for_change(int /*x*/, int /*y*/, int /*mode*/)
{
    return false;
}

constexpr void net_end_order() {}
constexpr void net_unlock_after_change() {}
constexpr void net_finish_request() {}
constexpr void net_finish_war_request() {}

constexpr void send_net_message(int /*code*/, int /*sender*/, std::initializer_list<int> /*values*/ = {}) {}

constexpr void net_post_city(int /*city*/) {}
constexpr void net_post_unit(int /*unit*/) {}
constexpr void net_post_treasury(int /*nation*/) {}
constexpr void net_post_research(int /*nation*/) {}
constexpr void net_post_rates(int /*nation*/) {}
constexpr void net_post_government(int /*nation*/) {}
constexpr void net_post_tile(int /*x*/, int /*y*/, int /*kind*/) {}

} // namespace qor
