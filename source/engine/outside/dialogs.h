// How the rules talk to the player. The defaults are a player who is never there: every question gets its default.
#pragma once

#include "engine/outside/question.h"

#include <optional>
#include <string>
#include <string_view>

namespace qor {

struct GameFileRequest {
    bool save = false;
    std::string title;
    std::string folder;
    std::string default_name;
    std::string filter_description;
    std::string pattern;           ///< such as "*.SAV"
    std::string default_extension; ///< without the full stop
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer show(const Question& question) { return {question.selected.value_or(0)}; }

    /// Where later popups go when they name no place; negative values count from the right and bottom edges.
    virtual void set_default_position(Point /*position*/) {}

    /// Nothing when cancelled.
    virtual std::optional<std::string> ask_text(std::string_view /*key*/, int /*max_length*/,
                                                std::string_view default_text)
    {
        return std::string(default_text);
    }

    /// A section of the game text that stays up while play goes on; one at a time.
    virtual void show_notice(std::string_view /*key*/) {}
    virtual void close_notice() {}

    /// A modeless popup that stays up beside the questions that follow; one at a time.
    virtual void show_aside(const Question& /*question*/) {}
    virtual void close_aside() {}

    /// A modeless popup and a busy cursor, for as long as a world is being made.
    virtual void begin_progress(const Question& /*question*/) {}
    virtual void end_progress() {}

    /// The chosen file's path; nothing when cancelled.
    virtual std::optional<std::string> run_file_dialog(const GameFileRequest& /*request*/) { return std::nullopt; }
};

Dialogs& dialogs();

} // namespace qor
