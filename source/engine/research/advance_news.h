// What the player is told when a nation acquires an advance.
#pragma once

#include "engine/outside/picture.h"

#include <string>
#include <string_view>

namespace qor {

struct Question;

/// The row that stands for an advance number: the repeatable advance for any number beyond the table.
int advance_row(int advance);

/// The repeatable advance is followed by `ordinal`.
std::string numbered_advance_name(int advance, int ordinal);

/// What the nation calls its scientists.
std::string_view science_adviser_title(int nation);

/// Whether the viewing nation gets `announce_acquired_advance`.
bool viewer_hears_of_advance(int nation, int source);
void announce_acquired_advance(int nation, int advance, int source);

/// The viewer's own research has borne fruit.
void announce_completed_research(int nation, int advance);

/// A computer nation may send an envoy to show off a first discovery that the viewer would not hear of otherwise.
void boast_of_discovery(int nation, int advance);

void announce_golden_age(int nation);

/// Offers the viewer the revolution that the advance makes worthwhile, and gives the advance's tutorial tip.
void offer_government_change(int nation, int advance);

/// The bracketed list of what an advance allows, as it is being built.
struct AllowedItems {
    std::string line;
    int count = 0;
    int on_line = 0;
};
void append_allowed_item(Question& popup, std::string_view name, AllowedItems& items);

} // namespace qor
