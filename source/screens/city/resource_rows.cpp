// The four bands of icons that account for a city's food, trade, taxes and shields.
//
// When even icons a pixel apart do not fit, a row shows fewer of them. The texts always give the true amounts.
#include "engine/city/current_city.h"
#include "model/text/labels.h"
#include "screens/city/city_drawing.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

// In design units, within the region.
constexpr int band_left = 205;
constexpr int band_width = 226;
constexpr int food_top = 14;
constexpr int trade_top = 55;
constexpr int tax_top = 79;
constexpr int shields_top = 120;
constexpr int group_gap = 4;
constexpr int surplus_lead = 6;
constexpr int text_height = 14;

enum class Align { Left, Centre, Right };

// One strip of icons with its colours and the texts above or below it. The caller gives the number
// of breaks between groups, then calls space_for before drawing, since run_width, last_part and
// icons all use the step found there.
class Band {
public:
    // Splitting a row into groups costs room: ten icons in one run take nine steps and one icon
    // width, in two runs eight steps and two icon widths. So room_ gives up an icon width as well
    // as a group gap for each break. At the Large zoom the strip starts a pixel higher, which
    // icons() adds back to keep the icons in place.
    Band(CityWin& win, int top, int gaps)
        : win_(win), nudge_(win.zoom == CityZoom::Large ? 1 : 0), icon_width_(win.scale(city_icon_size) + 1),
          room_(win.scale(band_width) - win.scale(2) - gaps * (win.scale(group_gap) + icon_width_)),
          rect_(Rect::from_size(win.regions.resources.top_left() + Point{win.scale(band_left), win.scale(top) - nudge_},
                                {win.scale(band_width), win.scale(city_icon_size) + win.scale(2)}))
    {
    }

    /// Spaces the row for that many icons, and answers whether they all fit.
    bool space_for(int count)
    {
        const RowSpacing spacing = compute_row_spacing(count, icon_width_, room_);
        step_ = spacing.step;
        return spacing.shown >= count;
    }

    int left() const { return rect_.left; }
    int right() const { return rect_.right; }
    int half_gap() const { return win_.scale(group_gap) / 2; }
    // The last icon counts at full width: four icons at step 5 and width 15 take 3 * 5 + 15 = 30.
    // An empty group takes nothing.
    int run_width(int count) const { return count > 0 ? (count - 1) * step_ + icon_width_ : 0; }

    /// Where the part at the right end starts, for a surplus, a deficit or corruption.
    int last_part(int amount, bool alone = false) const
    {
        // With nothing to show, the part has no width and begins at the right edge, so a fill up
        // to it covers the whole band.
        if (amount == 0)
            return right();
        return alone ? left() : right() - run_width(std::abs(amount)) - win_.scale(1) - win_.scale(2);
    }

    void fill(int from, int to, int colour) const
    {
        fill_rect(win_, rect_.intersected({from, rect_.top, to, rect_.bottom}), colour);
    }

    void icons(CityIcon icon, int x, int count) const
    {
        // One unit of play above and below, none at the sides: a run that is too long is cut at
        // the ends of the band.
        const ScopedClip clip(win_, rect_.inflated(0, win_.scale(1)).intersected(win_.GetClip()));
        draw_icons(win_, icon, {x, rect_.top + win_.scale(1) + nudge_}, count, step_);
    }

    int above() const { return rect_.top - win_.scale(text_height); }
    int below() const { return rect_.bottom; }

    void write(std::string_view text, Align align, int y, int colour) const
    {
        const int width = text_width(text);
        const int spare = rect_.width() - width - 1; // The shadow takes a pixel too.
        // In a band of 226 pixels a text of 50 leaves 175 spare: centred it starts 87 in, at the
        // right 175 in, ending a pixel short of the edge for the shadow.
        const int x = left() + (align == Align::Left ? 0 : align == Align::Centre ? spare / 2 : spare);
        const bool loss = colour == CityColour::Loss;
        // Losses are written in black, which needs something pale behind it.
        if (loss)
            fill_rect(win_, x - win_.scale(2), y, width + win_.scale(2) + 1, win_.scale(text_height),
                      CityColour::LossShadow);
        set_ink(colour, loss ? int{CityColour::LossShadow} : int{Colour::Black});
        draw_text(win_, text, x, y);
    }

private:
    CityWin& win_;
    // The constructor works out rect_ from nudge_ and room_ from icon_width_, and members are
    // initialised in the order declared here, so these two must come first.
    int nudge_;
    int icon_width_;
    int room_;
    Rect rect_;
    int step_ = 0;
};

// A break is wanted only where icons stand on both sides. On the left are the produced ones in a
// deficit and the used ones in a surplus, so 5 produced and 3 used gives a break, 0 produced and 3
// used gives none.
bool needs_gap(int surplus, int produced, int used)
{
    return (surplus < 0 && produced != 0) || (surplus > 0 && used != 0);
}

void write_food_texts(const Band& band, int eaten, int surplus)
{
    // What is eaten counts only up to the food there is; the rest appears as hunger. With 6 eaten,
    // 4 food and 1 in food_routes_out the text says 5.
    std::string text = labelled_amount(Label::Food, city_calc.food_routes_out + std::min(eaten, city_calc.food));
    if (const int by_route = city_calc.food_routes_in - city_calc.food_routes_out; by_route != 0)
        text += fmt::format(" ({} {})", by_route, label_text(Label::ByRoute));
    band.write(text, Align::Left, band.above(), CityColour::Food);
    text = labelled_amount(surplus < 0 ? Label::Hunger : Label::Surplus, std::abs(surplus));
    band.write(text, Align::Right, band.above(), surplus < 0 ? CityColour::Loss : CityColour::FoodSurplusText);
}

void draw_food_row(CityWin& win)
{
    int eaten = this_city::food_needed();
    int produced = city_calc.food;
    const int surplus = produced - eaten;
    int shown = std::min(eaten, produced);
    Band band(win, food_top, needs_gap(surplus, produced, eaten));
    // Written before the loop below trims the counts, so that the texts get the true ones.
    write_food_texts(band, eaten, surplus);

    // In a surplus the larger count falls alone until the two are equal, then both fall. From 10
    // produced and 8 eaten the passes go to 9 and 8, 8 and 8, 7 and 7, while shown goes 8, 7, 6,
    // 5. The surplus of 2 is kept, and shown plus surplus stays equal to produced.
    while (!band.space_for(std::max(eaten, produced))) {
        const int excess = eaten - produced;
        if (excess >= 0)
            --eaten;
        if (excess <= 0) {
            --produced;
            --shown;
        }
    }
    const int surplus_left = band.last_part(surplus, produced == 0);
    band.fill(band.left(), band.right(), CityColour::FoodEaten);
    if (surplus > 0)
        band.fill(surplus_left - win.scale(surplus_lead), band.right(), CityColour::FoodSurplus);
    band.icons(CityIcon::Food, band.left() + win.scale(1), shown);
    band.icons(surplus > 0 ? CityIcon::Food : CityIcon::Hunger,
               surplus_left + band.half_gap() + (shown == 0 ? win.scale(1) : 0), std::abs(surplus));
}

void write_shield_texts(const Band& band, int gross, int surplus)
{
    band.write(labelled_amount(Label::Support, std::min(city_calc.shield_upkeep, gross)), Align::Left, band.below(),
               CityColour::Shields);
    if (city_calc.waste != 0)
        band.write(labelled_amount(Label::Waste, city_calc.waste), Align::Centre, band.below(), CityColour::Loss);
    if (surplus < 0)
        band.write(labelled_amount(Label::Shortage, -surplus), Align::Right, band.below(), CityColour::Loss);
    else
        band.write(labelled_amount(Label::Production, surplus), Align::Right, band.below(), CityColour::ShieldSurplus);
}

CityIcon spare_shield_icon(int surplus)
{
    if (this_city::is_building(ImprovementId::ShieldsToGold))
        return CityIcon::Gold;
    return surplus > 0 ? CityIcon::Shield : CityIcon::Shortage;
}

void draw_shield_row(CityWin& win)
{
    const int waste = city_calc.waste;
    const int surplus = this_city::spare_shields();
    // The waste is added back to city_calc.shields, because wasted shields get icons in the row
    // too.
    int gross = city_calc.shields + waste;
    int support = city_calc.shield_upkeep;
    int shown = surplus >= 0 ? support : gross;
    Band band(win, shields_top, needs_gap(surplus, gross, support) + (waste != 0));
    write_shield_texts(band, gross, surplus);

    // Waste and surplus keep their icons, and the supported ones give way. From gross 12, waste 2
    // and support 6, gross falls to 8 while shown falls from 6 to 2; net then equals support, and
    // from there support falls along with gross.
    while (!band.space_for(std::max(support, gross))) {
        const int net = gross - waste;
        if (net < support) {
            --support;
            continue;
        }
        // Gross is down to the waste alone, which this loop does not trim, so it has to stop.
        if (net == 0)
            break;
        if (net == support)
            --support;
        --gross;
        --shown;
    }
    const int surplus_left = band.last_part(surplus, gross == 0);
    const int neighbours = (shown > 0) + (surplus != 0);
    // The waste part has a half gap for each side with a neighbour. A run of 30 with a half gap of
    // 2 and two neighbours is 34 wide, and its icons start 2 in. Without waste the width is 0 and
    // its fill covers nothing.
    const int waste_width = waste > 0 ? band.run_width(waste) + neighbours * band.half_gap() : 0;
    const int waste_left = surplus_left - waste_width;
    band.fill(band.left(), band.right(), CityColour::Shields);
    band.fill(waste_left, surplus_left, CityColour::Loss);
    if (surplus > 0)
        band.fill(surplus_left, band.right(), CityColour::ShieldSurplus);
    band.icons(CityIcon::Shield, band.left() + win.scale(1), shown);
    band.icons(CityIcon::Shortage, waste_left + (waste_width - band.run_width(waste)) / 2, waste);
    band.icons(spare_shield_icon(surplus), surplus_left + band.half_gap() + (shown == 0 ? win.scale(1) : 0),
               std::abs(surplus));
}

void draw_trade_row(CityWin& win)
{
    const int corruption = city_calc.corruption;
    const int net = city_calc.trade - corruption;
    Band band(win, trade_top, corruption != 0);
    // Called for the step alone; icons() clips what does not fit.
    band.space_for(city_calc.trade);
    const int corruption_left = band.last_part(corruption);
    band.fill(band.left(), corruption_left, CityColour::Trade);
    band.fill(corruption_left, band.right(), CityColour::Tax);
    band.icons(CityIcon::Trade, band.left() + 1, net);
    band.icons(CityIcon::Corruption, corruption_left + band.half_gap(), corruption);

    const std::string text = labelled_amount(Label::Trade, net);
    band.write(text, Align::Left, band.above(), CityColour::Trade);
    band.write(labelled_amount(Label::Corruption, corruption), Align::Right, band.above(), CityColour::Tax);
    if (this_city::government() == Government::Theocracy && city_calc.building_content != 0) {
        set_ink(CityColour::Tax);
        draw_text(win, fmt::format("{}:+{}", label_text(Label::Offerings), city_calc.building_content),
                  band.left() + text_width(text) + win.scale(group_gap), band.above());
    }
}

void write_tax_texts(const Band& band)
{
    constexpr int per_cent = 100 / full_rate;
    const auto write = [&band](int rate, Label label, int amount, Align align, int colour) {
        band.write(fmt::format("{}% {}", rate * per_cent, labelled_amount(label, amount)), align, band.below(), colour);
    };
    // Luxuries take the end of the band that nothing else needs, and their text goes with them.
    const bool at_left = city_calc.luxury != 0 && city_calc.tax == 0;
    // When tax and science are both zero the left end wins. Whichever end the luxuries take, the
    // text that belongs there moves to the centre, so the three texts never share a place.
    const bool at_right = city_calc.luxury != 0 && city_calc.science == 0 && !at_left;
    const Align luxury_place = at_left ? Align::Left : at_right ? Align::Right : Align::Centre;
    const Nation& nation = this_city::nation();
    write(nation.tax_rate, Label::TaxShort, city_calc.tax, at_left ? Align::Centre : Align::Left, CityColour::Trade);
    write(nation.luxury_rate(), Label::LuxuryShort, city_calc.luxury, luxury_place, Colour::White);
    write(nation.science_rate, Label::ScienceShort, city_calc.science, at_right ? Align::Centre : Align::Right,
          CityColour::Science);
}

void draw_tax_row(CityWin& win)
{
    int tax = city_calc.tax;
    int luxury = city_calc.luxury;
    int science = city_calc.science;
    Band band(win, tax_top, std::max((tax != 0) + (luxury != 0) + (science != 0) - 1, 0));
    // Takes one from a largest part each time: 5 tax, 3 luxury and 4 science become 4, 3, 4, then
    // 4, 3, 3. The texts read city_calc and are not affected.
    while (!band.space_for(tax + luxury + science))
        --(tax > luxury && tax > science ? tax : science > luxury ? science : luxury);

    const int left = band.left() + win.scale(1);
    const int right = band.right() - win.scale(1);
    const int science_left = right - band.run_width(science);
    const int last_place = science_left - band.run_width(luxury);
    // Between two neighbours the luxuries stand midway. If left is 10, the tax run 40 and
    // last_place 150, they start at 100, with 50 free on each side.
    const int luxury_left = tax == 0 ? left : science == 0 ? last_place : (left + band.run_width(tax) + last_place) / 2;
    band.fill(band.left(), band.right(), CityColour::Tax);
    band.icons(CityIcon::Gold, left, tax);
    band.icons(CityIcon::Luxury, luxury_left, luxury);
    band.icons(CityIcon::Science, science_left, science);
    write_tax_texts(band);
}

} // namespace

void draw_city_resource_rows(CityWin& win)
{
    draw_food_row(win);
    draw_shield_row(win);
    draw_trade_row(win);
    draw_tax_row(win);
}

} // namespace qor
