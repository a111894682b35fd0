// The editing dialogs and what the main window does around each: the undo
// snapshot (or a store) before, the redraw and the bank captions after, and
// the modified mark when the work changed what a memory file keeps.
#include "core/tables.h"
#include "memory/channel_grid.h"
#include "memory/dialogs/about_dialog.h"
#include "memory/dialogs/active_banks_dialog.h"
#include "memory/dialogs/copy_move_dialog.h"
#include "memory/dialogs/default_data_dialog.h"
#include "memory/dialogs/easy_fill_dialog.h"
#include "memory/dialogs/find_dialog.h"
#include "memory/dialogs/replace_dialog.h"
#include "memory/main_window.h"
#include "ui_main_window.h"

#include <QMenu>
#include <algorithm>
#include <vector>

namespace {
// Scan banks come first and search banks follow, in one vector. A single comparison then catches a
// change in either list, including a value that only moved position.
std::vector<int16_t> active_bank_lists() {
    std::vector<int16_t> lists(std::begin(scan_banks), std::end(scan_banks));
    lists.insert(lists.end(), std::begin(search_banks), std::end(search_banks));
    return lists;
}
}  // namespace

void main_window::connect_dialog_commands(const Ui::main_window& form) {
    const auto& u = form;
    bind({u.copy_channhels, u.Toolbar1_12}, [this] { copy_channels_command(); });
    bind({u.swapbanks, u.Toolbar1_13}, [this] { copy_banks_command(); });
    bind({u.tabeasy, u.Toolbar2_19, grid_popup_->findChild<QAction*>("easypopup")},
         [this] { easy_fill_command(); });
    bind({u.menufind, u.Toolbar2_21}, [this] { find_command(); });
    bind({u.menu_repl}, [this] { replace_command(); });
    bind({u.set_search}, [this] { active_banks_command(); });
    bind({u.setdef}, [this] { default_data_command(); });
    bind({u.hpabout}, [this] { about_command(); });
}

// undo_snapshot stores the grid into the table before the "before" contents are taken, so edits
// typed in the grid are part of the baseline. The guard covers the dialog alone and ends before
// the undo record and the redraw. The return value lists the banks whose contents differ from the
// baseline.
std::vector<int> main_window::run_table_writer(const std::function<void()>& window) {
    undo_snapshot();
    const bank_contents before = bank_contents::now();
    {
        const grid_behind_table writing(*this);
        window();
    }
    undo_.record_command(current_bank, before);
    redraw_bank();
    return banks_changed_since(before);
}

// The mark comes whatever the dialog did.
void main_window::copy_channels_command() {
    run_table_writer([this] { copy_move_dialog(this).exec(); });
    table_modified = 1;
}

// The same copy_move_dialog serves both channel and bank copying. Here edit_mode is "Memory
// Manager1" while it runs and is set back afterwards. The bank captions are refreshed because tags
// may have been copied.
void main_window::copy_banks_command() {
    edit_mode = "Memory Manager1";
    table_modified = 1;
    run_table_writer([this] { copy_move_dialog(this).exec(); });
    show_bank_tags();
    edit_mode = "Memory Manager";
}

void main_window::easy_fill_command() {
    // The selected rows are read before run_table_writer takes its snapshot, so the dialog gets
    // the rows that were selected when the command was given.
    const int first = grid().row(), last = grid().row_sel();
    // Only banks that actually changed, other than the Dummy bank, set the modified mark.
    mark_modified(run_table_writer([&] { easy_fill_dialog(first, last, this).exec(); }));
}

void main_window::find_command() {
    // Find only stores the grid. No undo snapshot, redraw or modified mark is taken around it.
    store_bank();
    find_dialog dialog(this);
    dialog.exec();
}

void main_window::replace_command() {
    mark_modified(run_table_writer([this] { replace_dialog(this).exec(); }));
}

// The active bank lists are part of the memory file.
void main_window::active_banks_command() {
    const auto before = active_bank_lists();
    active_banks_dialog dialog(this);
    dialog.exec();
    if (active_bank_lists() != before) table_modified = 1;
}

// The default data dialog runs with no store, snapshot or modified mark around it.
void main_window::default_data_command() {
    default_data_dialog dialog(this);
    dialog.exec();
}

void main_window::about_command() {
    about_dialog dialog(this);
    dialog.exec();
}
