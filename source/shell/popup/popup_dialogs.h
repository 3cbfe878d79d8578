// The rules' questions and notices, shown as real popups.
#pragma once

#include "engine/outside/dialogs.h"

#include <functional>
#include <memory>

namespace qor {

class Popup;

/// Starts `popup` afresh with everything that the question holds but its news picture. False when the question's first
/// section is missing.
bool fill_popup(Popup& popup, const Question& question);

/// Shows the question as a popup and waits for the answer. It ignores `news_picture`.
Answer show_question(const Question& question);

/// Set by the screens: shows a question that has a news picture. Without it the question is a plain popup.
inline std::function<Answer(const Question&)> show_news_question;

/// All of `Dialogs` but the file dialog.
class PopupDialogs : public Dialogs {
public:
    PopupDialogs();
    ~PopupDialogs() override;

    Answer show(const Question& question) override;
    void set_default_position(Point position) override;
    std::optional<std::string> ask_text(std::string_view key, int max_length, std::string_view default_text) override;
    void show_notice(std::string_view key) override;
    void close_notice() override;
    void show_aside(const Question& question) override;
    void close_aside() override;
    void begin_progress(const Question& question) override;
    void end_progress() override;

private:
    std::unique_ptr<Popup> aside_;
    std::unique_ptr<Popup> progress_;
};

} // namespace qor
