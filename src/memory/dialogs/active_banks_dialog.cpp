/*
 * Shows one check box per bank for scanning and one for searching, filled from the global
 * scan_banks and search_banks. The All and Clr buttons only tick or untick boxes. store copies the
 * boxes back as 1 or 0 and accepts, so Cancel leaves the globals as they were.
 */
#include "memory/dialogs/active_banks_dialog.h"

#include "core/tables.h"
#include "core/window_helpers.h"
#include "ui_active_banks_dialog.h"

active_banks_dialog::active_banks_dialog(QWidget* parent) : QDialog(parent) {
    Ui::active_banks_dialog form;
    form.setupUi(this);
    controls_ = {
        .bank_checks = {form.Check1_0,  form.Check1_1,  form.Check1_2,  form.Check1_3,  form.Check1_4,
                        form.Check1_5,  form.Check1_6,  form.Check1_7,  form.Check1_8,  form.Check1_9,
                        form.Check1_10, form.Check1_11, form.Check1_12, form.Check1_13, form.Check1_14,
                        form.Check1_15, form.Check1_16, form.Check1_17, form.Check1_18, form.Check1_19},
        .all_scan_banks_button = form.Command3,
        .clear_scan_banks_button = form.Command5,
        .all_search_banks_button = form.Command4,
        .clear_search_banks_button = form.Command6,
        .ok_button = form.Command1,
        .cancel_button = form.Command2,
    };
    const controls& c = controls_;
    for (int i = 0; i < 10; ++i) {
        // Only a stored 1 ticks a box; any other value shows unticked and is written back as 0 on
        // Ok.
        c.bank_checks[i]->setChecked(scan_banks[i] == 1);
        c.bank_checks[10 + i]->setChecked(search_banks[i] == 1);
    }
    connect(c.all_scan_banks_button, &QPushButton::clicked, this, [this] { tick(0, true); });
    connect(c.clear_scan_banks_button, &QPushButton::clicked, this, [this] { tick(0, false); });
    connect(c.all_search_banks_button, &QPushButton::clicked, this, [this] { tick(10, true); });
    connect(c.clear_search_banks_button, &QPushButton::clicked, this, [this] { tick(10, false); });
    connect(c.ok_button, &QPushButton::clicked, this, &active_banks_dialog::store);
    connect(c.cancel_button, &QPushButton::clicked, this, &active_banks_dialog::reject);
    adjustSize();
    center_on_screen(this);
}

void active_banks_dialog::tick(int first, bool on) {
    // first is 0 for the scan boxes or 10 for the search boxes.
    for (int i = first; i < first + 10; ++i) controls_.bank_checks[i]->setChecked(on);
}

void active_banks_dialog::store() {
    const controls& c = controls_;
    for (int i = 0; i < 10; ++i) {
        scan_banks[i] = c.bank_checks[i]->isChecked() ? 1 : 0;
        search_banks[i] = c.bank_checks[10 + i]->isChecked() ? 1 : 0;
    }
    accept();
}
