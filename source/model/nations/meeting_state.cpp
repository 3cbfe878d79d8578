#include "model/nations/meeting_state.h"

#include "base/resettable.h"

namespace qor {

MeetingState meeting;

static const OnReset reset_meeting{[] { meeting = {}; }};

} // namespace qor
