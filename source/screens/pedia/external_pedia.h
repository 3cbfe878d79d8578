// The way to an outside encyclopedia program, "pedia/get_info.exe" beside the game. None ships with the game.
//
// A request is a file of four lines beside that program. The game then waits until the program has ended, or has
// hidden its window or answered with `pedia_message`.
#pragma once

#include "host/windows/message.h"
#include "shell/commands/command_ids.h"

#include <optional>
#include <string_view>

namespace qor {

/// Whether the outside program may serve the request in hand.
inline bool external_pedia = true;

inline constexpr std::string_view pedia_window_title = "Get_Info";
/// From the program it means "done", and to the program "close".
inline constexpr host::MessageKind pedia_message = host::user_message(2000);

struct PediaRequest {
    enum class Type { Advance = 1, Improvement, Wonder, UnitType, Government, Terrain, Concepts, Controls = 9 };

    Type type = Type::Advance;
    std::string_view code; ///< The program's key for the item; "0" for a topic as a whole.
};

/// Nothing for a topic or item that the program does not know.
std::optional<PediaRequest> pedia_request_for(Command topic, int index);

/// **True when written**; false when the program is missing or only on the disc, or the file cannot be made.
bool write_pedia_request(const PediaRequest& request);

/// Starts or raises the program, and waits until it is done with the request.
void run_external_pedia();
void close_external_pedia();

} // namespace qor
