/*
 * Finds the sprites that belong to a row of the terrain table or to a picture button, lets the
 * designer pick one from a popup where there are several, and opens the sprite editor on it.
 * Choices are lists of pointers into `art_sprites`, so an edit reaches the sprite in use and not a
 * copy. Each list must be in the order of its popup's options, because the answer is used as a
 * plain index. The sheet kind and the save callback are passed along together and have to suit the
 * sprite chosen.
 */
#include "editor/rules/terrain_pictures.h"

#include "editor/prompts.h"
#include "editor/sprites/save_back.h"
#include "editor/sprites/sprite_editor.h"
#include "model/rules/rule_ids.h"
#include "model/text/labels.h"
#include "shell/art/art_sprites.h"

#include <span>
#include <vector>

namespace qor {
namespace {

/// A terrain whose looks depend on its neighbours.
struct VariantSet {
    int terrain;
    std::string_view key;
    std::string_view help_key;
    // A pointer to member, so the table can be constant and the sprites are looked up in
    // `art_sprites` at the time of use.
    Sprites<16> ArtSprites::*variants;
};

constexpr VariantSet variant_sets[]{
    {Terrain::Forest, "FOREST", "HELPFOREST", &ArtSprites::forest_sprites},
    {Terrain::Hills, "HILLS", "HELPHILLS", &ArtSprites::hill_sprites},
    {Terrain::Mountains, "MOUNTAINS", "HELPMOUNTAINS", &ArtSprites::mountain_sprites},
};

// Compares the whole row number, so a special resource of a forest finds no set and is treated as
// a single picture.
const VariantSet* variant_set_of(int row)
{
    for (const VariantSet& set : variant_sets) {
        if (set.terrain == row)
            return &set;
    }
    return nullptr;
}

/// In the order of a popup's options.
using Choices = std::vector<Sprite*>;

// Keeps addresses, so the pictures must outlive the list; the callers pass spans over
// `art_sprites`.
void add_choices(Choices& choices, std::span<Sprite> pictures)
{
    for (Sprite& picture : pictures)
        choices.push_back(&picture);
}

Sprite* choose_among(const Choices& choices, std::string_view key, std::string_view help_key)
{
    const std::optional<int> chosen = choose_picture(key, static_cast<int>(choices.size()), help_key);
    return chosen ? choices[*chosen] : nullptr;
}

// A null picture means that the popup was cancelled, and nothing happens.
void edit_if_chosen(Sprite* picture, SheetKind kind, SaveBack save_back)
{
    if (picture)
        edit_sprite(*picture, label_text(Label::SpriteEditorTitle), kind, save_back);
}

} // namespace

// The rows run through all the terrains once per special. With 11 terrains, row 13 is terrain 2
// and special 1, found at `special_sprites[2][0]`.
Sprite& terrain_row_picture(int row)
{
    const int terrain = row % terrain_count;
    const int special = row / terrain_count;
    return special == 0 ? art_sprites.terrain_sprites[terrain] : art_sprites.special_sprites[terrain][special - 1];
}

const Sprite* terrain_row_overlay(int row)
{
    const VariantSet* set = variant_set_of(row);
    // Shows variant 1 and not 0, whose place in the popup goes to the ground tile in
    // `on_terrain_picture`.
    return set ? &(art_sprites.*set->variants)[1] : nullptr;
}

void on_terrain_picture(int row)
{
    Sprite* const tile = &terrain_row_picture(row);
    Sprite* picture = tile;
    if (const VariantSet* set = variant_set_of(row)) {
        Choices choices;
        add_choices(choices, art_sprites.*set->variants);
        // The first option edits the ground tile instead of variant 0; the other options keep
        // their variants.
        choices.front() = tile;
        picture = choose_among(choices, set->key, set->help_key);
    }

    // The ground and the variants are saved to different sheets, so the pointer decides which. A
    // cancelled choice is null and takes the second branch, where `edit_if_chosen` ignores it.
    if (picture == tile)
        edit_if_chosen(picture, SheetKind::Terrain, save_terrain1_sheet);
    else
        edit_if_chosen(picture, SheetKind::TerrainOverlays, save_terrain2_sheet);
}

void on_river_picture()
{
    Choices choices;
    add_choices(choices, art_sprites.river_sprites);
    add_choices(choices, art_sprites.river_mouth_sprites);
    edit_if_chosen(choose_among(choices, "RIVER", "HELPRIVER"), SheetKind::TerrainOverlays, save_terrain2_sheet);
}

void on_coast_picture()
{
    Choices choices;
    // By reference, because `add_choices` stores addresses; a copy would leave them dangling after
    // each pass. Quarter k of entry n becomes option 4n + k.
    for (Sprites<4>& quarters : art_sprites.ocean_quarters)
        add_choices(choices, quarters);
    edit_if_chosen(choose_among(choices, "COAST", "HELPCOAST"), SheetKind::Coast, save_terrain2_sheet);
}

void on_terrain_misc_picture()
{
    ArtSprites& art = art_sprites;
    // The single sprites and the runs of roads and railroads are interleaved to follow the popup,
    // so the order of these statements is part of the result.
    Choices choices{&art.irrigation_sprite, &art.farmland_sprite, &art.mine_sprite};
    add_choices(choices, art.road_sprites);
    choices.insert(choices.end(), {&art.pollution_sprite, &art.grassland_special_sprite, &art.hut_sprite});
    add_choices(choices, art.railroad_sprites);
    edit_if_chosen(choose_among(choices, "TERRMISC", "HELPTERRMISC"), SheetKind::TerrainExtras, save_terrain1_sheet);
}

} // namespace qor
