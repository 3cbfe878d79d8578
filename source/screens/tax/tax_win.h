// TaxWin: the tax window's state and controls. The rest of the program needs only tax_window.h.
#pragma once

#include "klomb/controls/choices.h"
#include "klomb/controls/scroll_bar.h"
#include "screens/tax/rates.h"
#include "shell/window/qor_win.h"

namespace qor {

/// The window's rows, from the top. A rate's partners are the next two, going round.
namespace Rate {
enum : int { Tax, Science, Luxury, Count };
} // namespace Rate

class TaxWin : public QorWin {
public:
    struct Row {
        int rate = 0;  ///< On trial.
        int start = 0; ///< As the window opened.
        int caption_y = 0;
        SScrollBar bar;
        SCheckBox lock; ///< At most one is ticked.
    };

    /// Cuts the nation's rates to its government's limit, and makes the window, hidden.
    explicit TaxWin(int shown_nation);
    ~TaxWin() override;

    /// Waits until the player closes the window.
    void run_tax_win();

    const int nation;
    const int max_rate;
    bool over_limit = false; ///< The next paint shows the limit as a warning.
    std::array<Row, Rate::Count> rows;
    TaxTotals totals;
    SButton close_button;

private:
    void take_rates();
    void create_frame();
    void create_rows();
    void create_close_button();

    void on_bar(int moved, int position);
    void on_tax_lock(int row, bool ticked);
    void update_totals();

    void paint_tax_window();
    void paint_government_line();
    void paint_captions();
    void paint_totals();
    void paint_centred(std::string_view text, int y);
    /// The y of one of the text lines above the rows.
    int line_y(int line) const;

    GRPort background_;
    int margin_ = 0;
    int spacing_ = 0;
    int line_height_ = 0;
    int text_x_ = 0;
    int bar_width_ = 0;
    int lock_x_ = 0;
};

/// The window being shown, if any.
inline TaxWin* tax_window = nullptr;

} // namespace qor
