/*
 * Lets the designer change each tribe's city style and three traits, and rename commodities,
 * governments and rulers' titles. The constructor copies all of this out of the rule tables, into
 * the shared `editor_workspace` and three `NameList`s, and the controls work on those copies.
 * `commit` carries the copies back and then has the rules file's sections written from the tables,
 * so the tables must be filled before that file is rewritten. Each tribe has one workspace row,
 * whose values follow `Value`; the controls are added in the same order, because `field` is later
 * asked for them by those numbers.
 */
#include "editor/rules/tribe_editor.h"

#include "base/numbers.h"
#include "editor/prompts.h"
#include "editor/rules/item_editor.h"
#include "editor/rules/tribe_sections.h"
#include "editor/rules_rewriter.h"
#include "model/nations/nation_of_tribe.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "shell/art/art_sprites.h"
#include "shell/popup/popup.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

#include <cstdlib>

namespace qor {
namespace {

/// The values of a tribe's row: the traits follow in the order of `Tribe::personality`.
namespace Value {
// A row holds the style at 0, then aggression, expansion and civility at 1, 2 and 3. Loading,
// storing and painting all count up from `FirstTrait`, so a value added behind it would be taken
// for a trait.
enum : int { CityStyle, FirstTrait };
} // namespace Value

/// The first line of a trait's list stands for -1.
constexpr int trait_line_offset = 1;

namespace Place {
constexpr Point Selector{180, 45};
constexpr int SelectorWidth = 200;
constexpr Point CityStyle{140, 121};
constexpr int CityStyleWidth = 130;
constexpr Point Adjective{313, 121};
constexpr Point AdjectiveText{316, 123};
constexpr int AdjectiveWidth = 100;
constexpr int AdjectivePadding = 6;
constexpr int TraitWidth = 100;
constexpr Rect Swatch = Rect::from_size(standard_editor_size.width - 96, 32, 64, 64);
constexpr int SwatchRim = 16;
constexpr Rect RenameFrame = Rect::from_size(89, 265, 380, 69);
constexpr int RenameHeadingTop = 269;
constexpr Point RenameButtons{105, 257}; ///< And one and a half buttons further down.
constexpr int RenameButtonStep = 120;
constexpr int RenameButtonWidth = tile_cell_size.width + 45;
} // namespace Place

struct TraitField {
    Point corner;
    Label caption;
    Label low, middle, high;
};

// In the order of `Tribe::personality`, since entry n is tied to row value `FirstTrait` + n by
// position alone.
constexpr TraitField trait_fields[]{
    {{110, 194}, Label::EditAttack, Label::TraitPeaceable, Label::TraitWatchful, Label::TraitWarlike},
    {{230, 194}, Label::EditExpansion, Label::TraitHomeBuilding, Label::TraitBalanced, Label::TraitExpanding},
    {{350, 194}, Label::EditCivility, Label::TraitMartial, Label::TraitBalanced, Label::TraitScholarly},
};

/// A list of names in the rules, and the two questions by which one of them is changed.
struct NameList {
    std::string_view list_key;
    int list_width;
    std::string_view prompt_key;
    int room; ///< For each name and its terminator.

    // Runs parallel to `names`: the text at an index goes back to the handle at the same index, so
    // neither list may be sorted or shortened alone.
    std::vector<int> handles = {};
    Lines names = {}; ///< The working copies.

    // Cuts the copy to `room - 1` characters to leave a place for the terminator: a room of 16
    // would keep 15. A shorter or empty text is taken whole.
    void load(int handle)
    {
        handles.push_back(handle);
        names.push_back(heap_string(handle).substr(0, room - 1));
    }

    // Writes every name back, changed or not. Until then a rename exists only in the working
    // copies.
    void store() const
    {
        for (std::size_t index = 0; index < names.size(); ++index)
            replace_heap_string(handles[index], names[index]);
    }

    /// Offers one option for each name.
    void rename_one(const Lines& options);
};

// The option's number doubles as the index into `names`, so `options` must have the same length
// and order as `names`, even where it words the entries differently.
void NameList::rename_one(const Lines& options)
{
    Popup popup;
    popup.load_section(debug_text_base, list_key, PopupFlag::Cancel);
    popup.set_width(list_width);
    popup.set_list_box(static_cast<int>(options.size()));
    for (int id = 0; const std::string& option : options)
        popup.add_option(option, id++);
    const int chosen = popup.run();
    popup.close();
    // An answer below 0 or past the last name belongs to no option and leaves the list as it is.
    if (chosen < 0 || chosen >= std::ssize(names))
        return;
    if (const std::optional<std::string> name = ask_rules_name(prompt_key, room - 1, names[chosen]))
        names[chosen] = *name;
}

// A tribe that a nation is playing is shown under that nation's names; the others take the names
// in the rules. The handle's sign is dropped before the lookup, as a negative handle marks custom
// text rather than another string: -40 reads string 40.
void load_tribe_rows()
{
    constexpr int longest = NameRoom::Tribe - 1;
    for (int index = 0; index < tribe_count; ++index) {
        const Tribe& tribe = tribes[index];
        const std::optional<int> nation = nation_of_tribe(index);
        const std::string_view plural = nation ? nation_plural(*nation) : heap_string(std::abs(tribe.plural));
        const std::string_view adjective = nation ? nation_adjective(*nation) : heap_string(std::abs(tribe.adjective));
        // Plurals and adjectives share one array of names, each kind in its own run of slots. The
        // selector lists the first run, and `rename_city_file_sections` takes the new headings
        // from it.
        editor_workspace.names[EditorWorkspace::first_plural_slot + index] = plural.substr(0, longest);
        editor_workspace.names[EditorWorkspace::first_adjective_slot + index] = adjective.substr(0, longest);

        EditorWorkspace::Row& row = editor_workspace.rows[index];
        // Only a human's nation has a style of its own; nothing ever fills in a computer's.
        row[Value::CityStyle] = nation && is_human(*nation) ? nation_names[*nation].city_style : tribe.city_style;
        for (int value = Value::FirstTrait; const int trait : tribe.personality)
            row[value++] = trait;
    }
}

// The values are wrapped to the narrower types of the table. This writes only styles and traits;
// the plurals and adjectives in the workspace are not stored here.
void store_tribe_rows()
{
    for (int index = 0; index < tribe_count; ++index) {
        Tribe& tribe = tribes[index];
        const EditorWorkspace::Row& row = editor_workspace.rows[index];
        tribe.city_style = wrap_i16(row[Value::CityStyle]);
        // The nation gets the style as well, because a human's nation is where `load_tribe_rows`
        // reads it from the next time the editor opens.
        if (const std::optional<int> nation = nation_of_tribe(index))
            nation_names[*nation].city_style = tribe.city_style;
        for (int value = Value::FirstTrait; std::int8_t & trait : tribe.personality)
            trait = wrap_i8(row[value++]);
    }
}

/// Its largest city, without walls; null for a style that has no pictures.
const Sprite* picture_of_style(int style)
{
    // The check comes before the index is worked out, so a style of -1 or one beyond the pictures
    // never reaches the sprite array.
    if (style < 0 || style >= city_picture_styles)
        return nullptr;
    return &art_sprites.city_sprites[city_picture_index(style, city_size_class_count - 1, false)];
}

class TribeEditor final : public ItemEditor {
public:
    TribeEditor();

private:
    void load_name_lists();
    void add_rename_buttons();
    void on_rename_commodity();
    void on_rename_government();
    void on_rename_title();
    Lines title_options() const;
    void draw_swatch();
    void draw_adjective();

    void commit() override;
    void on_field_changed(int value) override;
    void paint_contents() override;

    NameList commodities_{"RENAMECOMMO", 220, "COMMONAME", NameRoom::Commodity};
    NameList governments_{"RENAMEGOVT", 220, "GOVTNAME", NameRoom::Government};
    // For government g the male title is at 2g and the female at 2g + 1, so the female title of
    // government 2 is entry 5.
    NameList titles_{"RENAMETITLE", 400, "TITLENAME", NameRoom::Title}; ///< Male and female for each government.
};

// The rows and lists are loaded first, because the selector and the fields show what is in them.
// `show_item` comes last, when all the controls it has to fill exist.
TribeEditor::TribeEditor() : ItemEditor({Label::TribeEditorTitle, "TRIBES", "EDITORSA.GIF"})
{
    load_tribe_rows();
    load_name_lists();
    add_selector(Place::Selector, Place::SelectorWidth,
                 [] { return name_lines(EditorWorkspace::first_plural_slot, tribe_count); });
    add_choice_field(Place::CityStyle, Place::CityStyleWidth,
                     [] { return label_run_lines(Label::FirstPictureStyle, city_style_count); });
    for (const TraitField& trait : trait_fields) {
        // Capturing the trait by reference is sound even if the list is built later: it refers to
        // an element of the constant `trait_fields`, which outlives the window.
        const auto lines = [&trait] { return label_lines({trait.low, trait.middle, trait.high}); };
        add_choice_field(trait.corner, Place::TraitWidth, lines, trait_line_offset);
    }
    add_rename_buttons();
    add_bottom_row();
    show_item(0);
}

void TribeEditor::load_name_lists()
{
    for (const int name : commodity_names)
        commodities_.load(name);
    for (const int name : government_names)
        governments_.load(name);
    // Taking both titles of one government before the next sets the order that `title_options`
    // counts on.
    for (const RulerTitles& pair : government_titles) {
        for (const int title : pair)
            titles_.load(title);
    }
}

void TribeEditor::add_rename_buttons()
{
    // `corner` is kept by reference in the lambda, so each call moves the place of the next
    // button: they stand at x 105, 225 and 345.
    Point corner = Place::RenameButtons + Point{0, 3 * button_height / 2};
    const auto add_next = [&](Label caption, Action action) {
        add_button(corner, Place::RenameButtonWidth, caption, std::move(action));
        corner.x += Place::RenameButtonStep;
    };
    add_next(Label::RenameCommodityButton, [this] { on_rename_commodity(); });
    add_next(Label::RenameGovernmentButton, [this] { on_rename_government(); });
    add_next(Label::RenameTitleButton, [this] { on_rename_title(); });
}

void TribeEditor::on_rename_commodity()
{
    commodities_.rename_one(commodities_.names);
}

void TribeEditor::on_rename_government()
{
    governments_.rename_one(governments_.names);
}

// The options are worded with their government and gender, but are as many as the titles and in
// the same order, so the chosen number still fits `titles_`.
void TribeEditor::on_rename_title()
{
    titles_.rename_one(title_options());
}

// Uses the working copies, so a government renamed a moment ago already appears under its new
// name.
Lines TribeEditor::title_options() const
{
    Lines options;
    // Steps once for each government and gender, which uses up exactly the two titles loaded for
    // every government.
    auto title = titles_.names.begin();
    for (const std::string& government : governments_.names) {
        for (const Label gender : {Label::Male, Label::Female})
            options.push_back(fmt::format("{} {} ({})", government, label_text(gender), *title++));
    }
    return options;
}

// The city-name file comes first and on its own: its failure is reported, but the tables and the
// rules file are still updated. Each later step depends on the one before, since
// `update_tribe_sections` writes what the tables hold by then.
void TribeEditor::commit()
{
    // In the game folder the city-name file is left alone, which is no failure.
    if (has_separate_scenario_folder() && !rename_city_file_sections())
        report_update_failure("CITY");
    store_tribe_rows();
    for (const NameList* list : {&governments_, &titles_, &commodities_})
        list->store();
    update_tribe_sections();
}

// Of the fields, only the style changes something painted, the city picture. The choice must be
// read into the row before repainting, because `paint_contents` looks it up there and not in the
// control.
void TribeEditor::on_field_changed(int value)
{
    if (value != Value::CityStyle)
        return;
    read_fields();
    Repaint();
}

void TribeEditor::draw_swatch()
{
    // The clamp keeps a tribe's colour number inside the table: a negative one gives colour 0, one
    // too high the last.
    const NationColour& colour = nation_colours[clamp(tribes[current].colour, 0, nation_colour_count - 1)];
    // `fill_rect` and `draw_plain_text` are given places moved by `origin()`, while the editor's
    // own drawing helpers take the unmoved ones.
    const Rect swatch = Place::Swatch.moved(origin());
    fill_rect(*this, swatch, colour.second);
    fill_rect(*this, swatch.inflated(-Place::SwatchRim, -Place::SwatchRim), colour.main);
    draw_frame_around(Place::Swatch);
}

void TribeEditor::draw_adjective()
{
    draw_paper(Rect::from_size(Place::Adjective, {Place::AdjectiveWidth, line_height + Place::AdjectivePadding}));
    draw_plain_text(*this, editor_font(), editor_workspace.names[EditorWorkspace::first_adjective_slot + current],
                    origin() + Place::AdjectiveText, Colour::Black);
    // Centred over the box: 313 + 100 / 2 puts the middle of the caption at x 363.
    draw_caption_above(Label::EditAdjective, Place::Adjective + Point{Place::AdjectiveWidth / 2, 0});
}

void TribeEditor::paint_contents()
{
    draw_city_box(picture_of_style(row()[Value::CityStyle]));
    draw_swatch();
    draw_adjective();
    draw_frame_around(Place::RenameFrame);
    draw_caption(Label::RenameHeading, {0, Place::RenameHeadingTop}, client_width);
    draw_caption_over(field(Value::CityStyle), label_text(Label::EditCityStyle));
    // Counts through the row's values beside the table, so each caption lands over the control of
    // its own trait.
    for (int value = Value::FirstTrait; const TraitField& trait : trait_fields)
        draw_caption_over(field(value++), label_text(trait.caption));
}

} // namespace

void run_tribe_editor()
{
    TribeEditor().run();
    repaint_main_map_view();
}

} // namespace qor
