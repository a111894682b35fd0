#include "memory/dialogs/active_banks_dialog.h"

#include "core/tables.h"
#include "core/window_helpers.h"
#include "ui_active_banks_dialog.h"

active_banks_dialog::active_banks_dialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::active_banks_dialog>()) {
    ui->setupUi(this);
    for (int i = 0; i < 20; ++i) bank_boxes_[i] = findChild<QCheckBox*>("Check1_" + QString::number(i));
    for (int i = 0; i < 10; ++i) {
        bank_boxes_[i]->setChecked(scan_banks[i] == 1);
        bank_boxes_[10 + i]->setChecked(search_banks[i] == 1);
    }
    connect(ui->Command3, &QPushButton::clicked, this, [this] { tick(0, true); });
    connect(ui->Command5, &QPushButton::clicked, this, [this] { tick(0, false); });
    connect(ui->Command4, &QPushButton::clicked, this, [this] { tick(10, true); });
    connect(ui->Command6, &QPushButton::clicked, this, [this] { tick(10, false); });
    connect(ui->Command1, &QPushButton::clicked, this, &active_banks_dialog::store);
    connect(ui->Command2, &QPushButton::clicked, this, &active_banks_dialog::reject);
    adjustSize();
    center_on_screen(this);
}

active_banks_dialog::~active_banks_dialog() = default;

void active_banks_dialog::tick(int first, bool on) {
    for (int i = first; i < first + 10; ++i) bank_boxes_[i]->setChecked(on);
}

void active_banks_dialog::store() {
    for (int i = 0; i < 10; ++i) {
        scan_banks[i] = bank_boxes_[i]->isChecked() ? 1 : 0;
        search_banks[i] = bank_boxes_[10 + i]->isChecked() ? 1 : 0;
    }
    accept();
}
