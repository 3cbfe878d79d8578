#include "editor/rules/cosmic_editor.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "editor/edit_win.h"
#include "editor/prompts.h"
#include "editor/rules_rewriter.h"
#include "model/rules/rule_tables.h"
#include "model/rules/rules_file.h"
#include "model/text/substitution.h"
#include "model/text/text_reader.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr Size window_size{560, 453};
constexpr int list_margin = 2;
constexpr int value_length = 3;
constexpr std::size_t shortest_description = 3;

CosmicRules load_cosmic_rows()
{
    const ScopedValue in_force(cosmic);
    read_cosmic_section();
    return cosmic;
}

/// Lines the columns up in a font whose digits are two blanks wide.
std::string_view padding_after(int value)
{
    if (value < 10)
        return "     ";
    return value < 100 ? "   " : " ";
}

bool write_cosmic_section(const CosmicRules& values, std::string& output, OldLines& input)
{
    for (const CosmicParameter& parameter : cosmic_parameters) {
        const std::optional<std::string_view> old_line = input.next_body_line();
        if (!old_line)
            return false;
        const std::size_t comment = old_line->find(';');
        if (comment == std::string_view::npos)
            output += fmt::format("{}\n", values.*parameter.field);
        else
            output += fmt::format("{:<8}{}\n", values.*parameter.field, old_line->substr(comment));
    }
    return true;
}

class CosmicEditor final : public EditWin {
public:
    CosmicEditor();

private:
    SListBox& list() { return lists.front(); }
    void fill_cosmic_list(int selected);
    void on_cosmic_edit();
    /// After a popup: the arrow keys move through the list again.
    void focus_cosmic_list();

    void on_ok() override;
    void on_help() override;

    CosmicRules file_values_ = load_cosmic_rows();
};

CosmicEditor::CosmicEditor()
    : EditWin({.title = Label::CosmicEditorTitle, .help = "EFFECTS", .size = window_size, .fill = Colour::Highlight})
{
    add_list({list_margin, list_margin, client_width - list_margin - 1, bottom_row_top()});
    list().on_double_click = [this](int) { on_cosmic_edit(); };
    fill_cosmic_list(0);
    default_button = add_bottom_row(SecondButton{Label::EditButton, [this] { on_cosmic_edit(); }});
}

void CosmicEditor::fill_cosmic_list(int selected)
{
    QXListReset(list());
    open_text_section(debug_text_base, "EDITCOSMIC");
    for (const CosmicParameter& parameter : cosmic_parameters) {
        if (!next_text_line() || text_line.size() < shortest_description)
            break;
        const int in_force = cosmic.*parameter.field;
        const int in_file = file_values_.*parameter.field;
        QXListAddString(list(), fmt::format("{}{} ({}){}- {}", in_force, padding_after(in_force), in_file,
                                            padding_after(in_file), text_line));
    }
    close_text_file();
    QXListSetSel(list(), selected);
}

void CosmicEditor::on_cosmic_edit()
{
    const int line = QXListGetSel(list());
    if (line < 0)
        return;
    const CosmicParameter& parameter = cosmic_parameters[line];
    std::uint8_t& value = file_values_.*parameter.field;
    number_slots[0] = parameter.lowest;
    number_slots[1] = parameter.highest;
    if (ask_editor_text(debug_text_base, "CPEDIT", value_length, std::to_string(value)) != popup_cancelled) {
        value = wrap_u8(clamp(leading_number(string_slots[0]), parameter.lowest, parameter.highest));
        fill_cosmic_list(line);
    }
    focus_cosmic_list();
}

void CosmicEditor::focus_cosmic_list()
{
    QXSetFocus(list());
}

void CosmicEditor::on_ok()
{
    update_rules_file({{"COSMIC", [this](std::string& output, OldLines& input) {
                            return write_cosmic_section(file_values_, output, input);
                        }}});
    finish();
}

void CosmicEditor::on_help()
{
    EditWin::on_help();
    focus_cosmic_list();
}

} // namespace

void run_cosmic_editor()
{
    CosmicEditor().run();
    repaint_main_map_view();
}

} // namespace qor
