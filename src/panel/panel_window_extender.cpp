// The "Src Extender" page: the preset ranges of SEARCH.TXT; a double click
// programs one into the scanner's range J and starts searching it.
#include "core/settings.h"
#include "core/small_files.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "link/link_forms.h"
#include "core/twips.h"
#include "panel/panel_window.h"
#include "panel/search_extender.h"

#include <QHeaderView>
#include <QTableWidget>

void panel_window::fill_search_grid() {
    QTableWidget* grid = controls_.search_grid;
    const int widths[] = {500, 1200, 1200, 600, 600, 3300};
    for (int c = 0; c < 6; ++c) grid->setColumnWidth(c, twips_to_px(this, widths[c]));
    grid->verticalHeader()->hide();
    grid->setRowCount(kPresetRows);
    load_search_txt();
    for (int row = 1; row <= kPresetRows; ++row) {
        grid->setItem(row - 1, 0, new QTableWidgetItem(QString::number(row)));
        for (int field = 0; field < 5; ++field)
            grid->setItem(row - 1, field + 1,
                          new QTableWidgetItem(preset_present(row) ? from_cp1252(search_presets[field][row]) : QString()));
    }
}

void panel_window::program_search_range(int row) {
    run_keys(search_range_steps(row, baud_pause_secs(com_settings.baud)));
}
