// The editing dialogs and what the main window does around each: the undo
// snapshot (or a store) before, the redraw and the bank captions after, and
// the modified mark when the work changed what a memory file keeps.
#include "core/tables.h"
#include "memory/dialogs/ACTBANK.h"
#include "memory/dialogs/about.h"
#include "memory/dialogs/defdata.h"
#include "memory/dialogs/easy2.h"
#include "memory/dialogs/editmenu.h"
#include "memory/dialogs/find.h"
#include "memory/dialogs/vervang.h"
#include "memory/memgrid.h"
#include "memory/memtab.h"
#include "ui_memtab.h"

#include <QMenu>
#include <algorithm>
#include <vector>

namespace {
// Every cell of banks 1..10, to tell whether a dialog changed them.
std::vector<std::string> saved_banks() {
    std::vector<std::string> cells;
    cells.reserve(10 * 100 * kMemCols);
    for (int bank = 0; bank < kDummyBank; ++bank)
        for (int row = 1; row <= 100; ++row)
            for (int col = 0; col < kMemCols; ++col) cells.push_back(mem_table[col][row][bank]);
    return cells;
}

std::vector<int16_t> active_bank_lists() {
    std::vector<int16_t> lists(std::begin(scan_banks), std::end(scan_banks));
    lists.insert(lists.end(), std::begin(search_banks), std::end(search_banks));
    return lists;
}
}  // namespace

void memtab::connect_dialog_commands() {
    auto& u = *ui;
    bind({u.copy_channhels, u.Toolbar1_12}, [this] { copy_channels_command(); });
    bind({u.swapbanks, u.Toolbar1_13}, [this] { copy_banks_command(); });
    bind({u.tabeasy, u.Toolbar2_19, tabpop->findChild<QAction*>("easypopup")}, [this] { easy_fill_command(); });
    bind({u.menufind, u.Toolbar2_21}, [this] { find_command(); });
    bind({u.menu_repl}, [this] { replace_command(); });
    bind({u.set_search}, [this] { active_banks_command(); });
    bind({u.setdef}, [this] { default_data_command(); });
    bind({u.hpabout}, [this] { about_command(); });
}

// The mark comes whatever the dialog did.
void memtab::copy_channels_command() {
    undo_snapshot();
    editmenu dialog(this);
    dialog.exec();
    table_modified = 1;
    redraw_bank();
}

void memtab::copy_banks_command() {
    edit_mode = "Memory Manager1";
    undo_snapshot();
    table_modified = 1;
    editmenu dialog(this);
    dialog.exec();
    show_bank_tags();
    edit_mode = "Memory Manager";
    redraw_bank();
}

void memtab::easy_fill_command() {
    const int first = grid().row(), last = grid().row_sel();
    undo_snapshot();
    const auto before = saved_banks();
    easy2 dialog(first, last, this);
    dialog.exec();
    if (saved_banks() != before) table_modified = 1;
    redraw_bank();
}

void memtab::find_command() {
    store_bank();
    ::find dialog(this);
    dialog.exec();
}

void memtab::replace_command() {
    undo_snapshot();
    const auto before = saved_banks();
    vervang dialog(this);
    dialog.exec();
    if (saved_banks() != before) table_modified = 1;
    redraw_bank();
}

// The active bank lists are part of the memory file.
void memtab::active_banks_command() {
    const auto before = active_bank_lists();
    ACTBANK dialog(this);
    dialog.exec();
    if (active_bank_lists() != before) table_modified = 1;
}

void memtab::default_data_command() {
    defdata dialog(this);
    dialog.exec();
}

void memtab::about_command() {
    ::about dialog(this);
    dialog.exec();
}
