// Popup: the game's message, question, list and input box, filled from a section of a text file or by code.
//
//     Popup popup;
//     popup.load_section(game_text_base, "PRODUCTION", PopupFlag::Cancel);
//     popup.add_option(name, id);
//     const int chosen = popup.run();
//
// A popup that needs nothing added is one call: see show_popup.h. The routines that fill one are in popup_content.h,
// and the format of a section in section_loader.h.
#pragma once

#include "shell/popup/popup_content.h"

#include <memory>

namespace qor {

class PopupView;

class Popup : public PopupContent {
public:
    /// Empty and ready to be filled.
    explicit Popup(PopupFlags initial_flags = {});
    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;
    ~Popup();

    /// Closes the popup and puts everything back to its start value.
    void reset();
    /// Starts afresh, with the default fonts and width.
    void init(PopupFlags new_flags = {}, const PopupHost& host = {});

    /// Starts afresh from a section, or with `PopupFlag::Append` adds it. **True when the section was found.**
    /// `default_option` is the number of the option selected at first; with 0 the section may name one.
    bool load_section(std::string_view file_base, std::string_view section_key, PopupFlags new_flags = {},
                      int default_option = 0, const PopupHost& host = {});
    /// The same for a section whose options are the labels of input fields. The first field starts with
    /// `default_text`, later ones with the string slot of their number.
    bool load_input_section(std::string_view file_base, std::string_view section_key, int max_length,
                            std::string_view default_text, PopupFlags new_flags = {}, const PopupHost& host = {});

    /// Shows the popup and waits for the player. Answers the id of the option or picture chosen, `popup_cancelled`, or
    /// 0 for a plain OK. Even after Cancel, `text_out` gets the first field's text, `inputs` all the texts, and with
    /// several fields the string slots get them too.
    int run(std::string* text_out = nullptr);
    /// Shows the popup, or draws it again, without waiting.
    void draw();
    /// Ends the run.
    void finish();
    /// Takes the popup off the screen. Its content and results stay readable.
    void close();

    bool help_pressed() const { return flags.has(PopupFlag::HelpPressed); }
    bool was_picked() const { return flags.has(PopupFlag::Picked); }
    std::string get_input_text(int index) const;
    void set_result(int value) { result = value; }

    /// What is on the screen; null before the first drawing and after closing.
    PopupView* view() const { return view_.get(); }

    int result = 0;
    int extra_button_number = 0; ///< Of the extra button that ended the run, from 1; else 0.

private:
    bool load(std::string_view file_base, std::string_view section_key, PopupFlags new_flags, int default_value,
              std::optional<std::string_view> default_text, const PopupHost& host);
    void wait_for_player();
    void read_controls(std::string* text_out);

    PopupHost host_;
    std::unique_ptr<PopupView> view_;
};

} // namespace qor
