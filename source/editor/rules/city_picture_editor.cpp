#include "editor/rules/city_picture_editor.h"

#include "editor/prompts.h"
#include "editor/rules/item_editor.h"
#include "editor/sprites/save_back.h"
#include "editor/sprites/sprite_editor.h"
#include "model/text/labels.h"
#include "shell/art/art_sprites.h"
#include "shell/menus/menu_state.h"

namespace qor {
namespace {

namespace Place {
constexpr Point Buttons{25, 104};
constexpr int ButtonWidth = 77;
constexpr int ChoiceWidth = 160;
} // namespace Place

/// The combo boxes, in the order of `choices`.
struct Choice {
    enum : int { Style, SizeClass, Walls, Count };

    Point corner;
    Label caption;
    Label first_line;
    int line_count;
};

constexpr Choice choices[Choice::Count]{
    {{200, 107}, Label::EditCityStyle, Label::FirstPictureStyle, city_picture_styles},
    {{97, 200}, Label::EditSizeClass, Label::FirstSizeClass, city_size_class_count},
    {{298, 200}, Label::EditWalls, Label::WithoutWalls, 2},
};

struct SheetPicture {
    Sprite* sprite;
    SheetKind kind;
};

void edit_sheet_picture(const SheetPicture& picture)
{
    edit_sprite(*picture.sprite, label_text(Label::SpriteEditorTitle), picture.kind, save_cities_sheet);
}

/// In the order of the popup's options: two columns, each of two marks and one flag of every nation.
std::vector<SheetPicture> other_pictures()
{
    ArtSprites& art = art_sprites;
    std::vector<SheetPicture> pictures;
    const auto add_column = [&](Sprite& fortification, Sprite& airbase, int flag_variant) {
        pictures.push_back({&fortification, SheetKind::CityExtras});
        pictures.push_back({&airbase, SheetKind::CityExtras});
        for (int colour = 0; colour < nation_colour_count; ++colour)
            pictures.push_back({&art.flag_sprites[2 * colour + flag_variant], SheetKind::Flags});
    };
    add_column(art.fortified_sprite, art.airbase_sprite, 0);
    add_column(art.fortress_sprite, art.airbase_planes_sprite, 1);
    return pictures;
}

void on_city_misc_picture()
{
    const std::vector<SheetPicture> pictures = other_pictures();
    if (const std::optional<int> chosen = choose_picture("CITYMISC", static_cast<int>(pictures.size())))
        edit_sheet_picture(pictures[*chosen]);
}

class CityPictureEditor final : public EditWin {
public:
    CityPictureEditor();

private:
    Sprite& chosen_picture();
    void on_city_picture_edit();

    void on_ok() override;
    void on_selected(int /*control_id*/) override { Repaint(); }
    void paint_contents() override;
};

CityPictureEditor::CityPictureEditor() : EditWin({Label::CityPictureEditorTitle, "CITIES", "EDITORSQ.GIF"})
{
    for (const Choice& choice : choices) {
        SComboBox& combo = add_combo(choice.corner, Place::ChoiceWidth);
        fill_combo(combo, label_run_lines(choice.first_line, choice.line_count));
        QXComboSetSel(combo, 0);
    }
    add_bottom_row();
    add_button(Place::Buttons, Place::ButtonWidth, Label::PictureButton, [this] { on_city_picture_edit(); });
    add_button(Place::Buttons + Point{0, button_height + button_gap}, Place::ButtonWidth, Label::OtherPicturesButton,
               on_city_misc_picture);
}

Sprite& CityPictureEditor::chosen_picture()
{
    const auto line = [this](int choice) { return QXComboGetSel(combos[choice]); };
    const bool walled = line(Choice::Walls) != 0;
    return art_sprites.city_sprites[city_picture_index(line(Choice::Style), line(Choice::SizeClass), walled)];
}

void CityPictureEditor::on_city_picture_edit()
{
    edit_sheet_picture({&chosen_picture(), SheetKind::Cities});
    Repaint();
}

void CityPictureEditor::on_ok()
{
    finish();
    update_menu_state();
}

void CityPictureEditor::paint_contents()
{
    draw_city_box(&chosen_picture());
    for (int choice = 0; choice < Choice::Count; ++choice)
        draw_caption_over(combos[choice], label_text(choices[choice].caption));
}

} // namespace

void run_city_picture_editor()
{
    CityPictureEditor().run();
    repaint_main_map_view();
}

} // namespace qor
