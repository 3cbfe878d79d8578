/*
 * Holds the one meeting record that other code shares, puts it back to its defaults on a reset,
 * and words the computer nation's mood for the texts.
 */
#include "model/nations/meeting_state.h"

#include "base/resettable.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "model/text/text_settings.h"

namespace qor {

MeetingState meeting;

static const OnReset reset_meeting{[] { meeting = {}; }};

void format_addressee(int /*human*/, int computer)
{
    std::string text = heap_string(attitude_names[attitude_level(meeting.attitude)]);
    // German joins the ending "er" to the mood before the nation's adjective; other languages need
    // only the space.
    text += language == Language::German ? "er " : " ";
    set_string_slot(0, text.append(nation_adjective(computer)));
}

} // namespace qor
