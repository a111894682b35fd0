// The grid's look and words: headings, widths, alignment, help texts, the
// drop-down lists, the tag history and the toolbars.
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/wait.h"
#include "memory/channel_grid.h"
#include "memory/grid_columns.h"
#include "memory/grid_presentation.h"
#include "memory/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QToolBar>
#include "memory/toolbar_icons.h"

// Each column kind gets one width: its sample text is measured in the grid's font and converted
// from pixels to twips.
void main_window::measure_kind_widths() {
    const QFontMetrics fm(grid().font());
    for (std::size_t k = 0; k < kind_widths_.size(); ++k)
        kind_widths_[k] = grid().px_to_twips(fm.horizontalAdvance(QString(kKindWidthSamples[k])));
}

void main_window::setup_grid() {
    wait_secs(0.5f);
    // Columns 1 to 11 get kind i's heading and width, and column 0 is left alone. The headings are
    // kept so that apply_grid_layout can rebuild the grid later.
    grid_colcount = 11;
    chans_per_bank = 100;
    for (int i = 1; i <= grid_colcount; ++i) {
        grid_headings_[static_cast<std::size_t>(i)] = kKindHeadings[static_cast<std::size_t>(i)];
        grid().set_text_matrix(0, i, kKindHeadings[static_cast<std::size_t>(i)]);
        grid().set_col_width_twips(i, kind_widths_[static_cast<std::size_t>(i)]);
    }
    // A width of 0 hides the trunk column.
    grid().set_col_width_twips(kGridTrunkCol, 0);
}

void main_window::apply_grid_layout() {
    chans_per_bank = 100;
    for (int i = 1; i <= grid_colcount; ++i) {
        const std::string& heading = grid_headings_[static_cast<std::size_t>(i)];
        grid().set_text_matrix(0, i, heading);
        // The width comes from the kind that the stored heading names, not from the column's
        // position, so a column that holds another kind's heading gets that kind's width.
        grid().set_col_width_twips(i, kind_widths_[static_cast<std::size_t>(kind_of_heading(heading))]);
    }
    grid().set_col_width_twips(kGridTrunkCol, 0);
    redraw_bank();
}

void main_window::apply_alignment() {
    // An align value of 1 centres, 2 aligns right, and any other value aligns left. Every column
    // is also centred vertically.
    const Qt::Alignment h = setup_settings.align == 1   ? Qt::AlignHCenter
                            : setup_settings.align == 2 ? Qt::AlignRight
                                                        : Qt::AlignLeft;
    for (int c = 0; c < kGridCols; ++c) grid().set_col_alignment(c, h | Qt::AlignVCenter);
}

int main_window::current_col_kind() const {
    // A bank outside 0 to kDummyBank, or a column outside the grid, gives kind 0.
    if (current_bank < 0 || current_bank > kDummyBank) return 0;
    const int col = controls_.grid->col();
    if (col < 0 || col >= kGridCols) return 0;
    return kind_of_heading(grid_headings_[static_cast<std::size_t>(col)]);
}

void main_window::show_col_help() {
    // Panels 4 and 5 show the channel numbers of the cursor row and of the selection's end: bank
    // 3, row 7 shows 307.
    panels_[4]->setText(QString::number(grid().row() + 100 * current_bank));
    panels_[5]->setText(QString::number(grid().row_sel() + 100 * current_bank));
    show_help_text(column_help(current_col_kind()));
}

void main_window::add_tag_history(std::string& tag, int bank) { tags_.add(tag, bank); }

void main_window::fill_tag_combos() {
    if (setup_settings.option9 == 0) return;
    auto fill = [](QComboBox* box, const std::string* entries, int count) {
        box->clear();
        // Entries 0 through count are added, count included, and the list is then sorted by its
        // text.
        for (int i = 0; i <= count; ++i) box->addItem(from_cp1252(entries[i]));
        box->model()->sort(0);
    };
    fill(controls_.tag_history_box, tags_.all, tags_.count);
    for (int b = 0; b < 10; ++b)
        fill(controls_.bank_tag_history_boxes[static_cast<std::size_t>(b)], tags_.bank[b], tags_.bank_count[b]);
}

void main_window::fill_drop_downs_delay_step() {
    // Both lists end with an empty entry.
    const QStringList delays = {"None", "1", "2", "4", "Inf.", "-2", "-5", "-10", ""};
    const QStringList steps = {"5.0", "6.25", "7.5", "10.0", "12.5", "20.0", "25.0", "50.0", "100.0", "Auto", ""};
    const controls& c = controls_;
    for (QComboBox* box : {c.delay_box, c.delay_twin}) box->addItems(delays);
    for (QComboBox* box : {c.step_box, c.step_twin}) box->addItems(steps);
}

// The PL/DPL lists: None, the tones, the DCS codes, their "-" forms, "".
void main_window::fill_tone_drop_downs() {
    auto add = [](std::initializer_list<QComboBox*> boxes, const std::string& text) {
        for (QComboBox* b : boxes) b->addItem(from_cp1252(text));
    };
    const controls& c = controls_;
    add({c.tone_box, c.tone_twin}, "None");
    // The tone boxes get None, tones 1 to 38, codes 0 to 103, tones 41 to 78, codes 110 to 213 and
    // then "". The DCS boxes get only codes 0 to 103.
    for (int i = 1; i <= 38; ++i) add({c.tone_box, c.tone_twin}, ctcss_table[i]);
    for (int i = 0; i <= 103; ++i) add({c.dcs_box, c.tone_box, c.tone_twin, c.dcs_twin}, dcs_table[i]);
    for (int i = 41; i <= 78; ++i) add({c.tone_box, c.tone_twin}, ctcss_table[i]);
    for (int i = 110; i <= 213; ++i) add({c.tone_box, c.tone_twin}, dcs_table[i]);
    add({c.tone_box, c.tone_twin}, "");
}

void main_window::place_toolbars(bool shown) {
    const controls& c = controls_;
    c.upper_toolbar->setVisible(shown);
    c.lower_toolbar->setVisible(shown);
    // The choice is kept in the toolbar setting as 1 or 0, and the menu item's check follows it.
    setup_settings.toolbar = shown ? 1 : 0;
    c.toolbar_item->setChecked(shown);
}

void main_window::hide_toolbar() { place_toolbars(false); }
void main_window::show_toolbar() { place_toolbars(true); }

void main_window::set_toolbar_icons() {
    const controls& c = controls_;
    set_toolbar_images(c.upper_toolbar->actions(), c.lower_toolbar->actions());
    set_theme_icons(*this);
    for (QToolBar* bar : {c.upper_toolbar, c.lower_toolbar}) {
        bar->setIconSize(QSize(24, 24));
        // Hiding each toolbar's view action keeps the toolbars out of the window's context menu,
        // so only place_toolbars shows or hides them.
        bar->toggleViewAction()->setVisible(false);
    }
}
