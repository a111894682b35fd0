// The main window's scanner commands: Read Data, Send Data, serial setup,
// Virtual Control and Direct Tune. The main window reaches the scanner only through the windows
// it opens here (and Direct Tune's own port), so the Virtual Control window,
// which holds the port while it runs, makes most of them refuse.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "link/direct_tune.h"
#include "link/serial_setup_dialog.h"
#include "link/transfer_window.h"
#include "memory/bandplan_auto.h"
#include "memory/channel_grid.h"
#include "memory/main_window.h"
#include "memory/table_check.h"
#include "panel/panel_window.h"

#include <QAction>
#include <QLineEdit>

bool main_window::refused_while_vc_runs() {
    if (vc_running != 1) return false;
    msg_box("Not possible while Virtual Control is running");
    return true;
}

void main_window::read_data_command() {
    if (refused_while_vc_runs()) return;
    if (table_modified == 1) {
        const msg_result answer =
            msg_box("Data is not saved. Save it now?", msg_buttons::YesNoCancel, msg_icon::Critical, "Not Saved");
        if (answer == msg_result::Cancel) return;
        // A save that was cancelled or failed must not be overwritten by the read.
        if (answer == msg_result::Yes && !save_command()) return;
    }
    store_bank();
    check_table();
    const int16_t was_modified = table_modified;
    table_modified = 0;

    transfer_window::read_outcome outcome;
    {
        const grid_behind_table reading(*this);
        outcome = transfer_window::run(this, transfer_window::transfer_mode::Read);
    }
    if (outcome == transfer_window::read_outcome::None) {
        // Nothing was read: the file, its tags and its mark are still the user's.
        table_modified = was_modified;
        redraw_bank();
        return;
    }
    // A failed read changed the table too (what it read whole, banks blanked
    // first), but it is no read of the scanner: its bank tags stay the user's.
    undo_.end_shared();
    set_file_name("Untitled");
    if (outcome == transfer_window::read_outcome::Read && setup_settings.synctagsr == 1 && list_read_ok == 1) {
        for (int b = 0; b <= 9; ++b) bank_tags[b] = scanner_bank_tags[b].empty() ? " " : scanner_bank_tags[b];
        show_bank_tags_but_dummy_tab();
    }
    table_modified = 1;
    redraw_bank();
    controls_.text_box->setText(from_cp1252(grid().text_matrix(1, 1)));
}

void main_window::send_data_command() {
    if (refused_while_vc_runs()) return;
    store_bank();
    check_table();
    if (setup_settings.option3 == 1 && bandplan_check_all()) table_modified = 1;
    transfer_window::run(this, transfer_window::transfer_mode::Send);
    redraw_bank();
}

void main_window::serial_setup_command() {
    if (refused_while_vc_runs()) return;
    serial_setup_dialog dialog(this);
    dialog.exec();
}

void main_window::virtual_control_command() {
    undo_snapshot();
    vc_running = 1;
    if (setup_settings.vcm == 0) {
        main_winstate = isMaximized() ? 2 : isMinimized() ? 1 : 0;
        showMinimized();
    }
    if (vc_ && vc_->is_open()) {
        vc_->showNormal();
        vc_->raise();
        vc_->activateWindow();
        return;
    }
    // A panel closed before starts afresh; its state went with it.
    vc_ = std::make_unique<panel_window>();
    vc_->open();
}

// The menu item and the toolbar button are one switch.
void main_window::set_direct_tune(bool on) {
    controls_.direct_tune_item->setChecked(on);
    controls_.direct_tune_button->setChecked(on);
}

// Only the user's moves tune: the cursor moves made by commands are no
// channel choice.
void main_window::direct_tune_on_move(bool by_user) {
    if (!by_user || load_guard == 1 || !controls_.direct_tune_item->isChecked()) return;
    direct_tune(100 * current_bank + grid().row());
}
