#include "memory/dialogs/copy_move_dialog.h"

#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "memory/dialogs/channel_moves.h"
#include "ui_copy_move_dialog.h"

#include <QApplication>

copy_move_dialog::copy_move_dialog(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::copy_move_dialog>()) {
    ui->setupUi(this);
    bank_mode_ = edit_mode == "Memory Manager1";
    if (bank_mode_) {
        setWindowTitle("Edit Memory Banks");
        ui->Label1_0->setText("&Load Bank:");
        ui->Label1_1->setText("&Save Bank:");
        ui->option3d2_0->hide();
        ui->option3d2_1->hide();
        ui->check3d1->setChecked(setup_settings.copytags == 1);
    } else {
        setWindowTitle("Edit Memory Data");
        ui->check3d1->hide();
    }
    ui->option3d2_0->setChecked(true);
    ui->option3d1_0->setChecked(true);

    for (QComboBox* list : {ui->Combo1_0, ui->Combo1_1})
        connect(list, &QComboBox::activated, this, &copy_move_dialog::set_dirty);
    for (QAbstractButton* op : {ui->option3d1_0, ui->option3d1_1, ui->option3d1_2})
        connect(op, &QAbstractButton::clicked, this, &copy_move_dialog::set_dirty);
    for (QAbstractButton* choice : {ui->option3d2_0, ui->option3d2_1})
        connect(choice, &QAbstractButton::clicked, this, &copy_move_dialog::choice_clicked);
    connect(ui->Command1, &QPushButton::clicked, this, &copy_move_dialog::apply);
    connect(ui->Command2, &QPushButton::clicked, this, &copy_move_dialog::reject);
    connect(ui->Command3, &QPushButton::clicked, this, &copy_move_dialog::ok);

    fill_lists();
    ui->Combo1_0->setCurrentIndex(0);
    ui->Combo1_1->setCurrentIndex(0);
    set_clean();
    adjustSize();
    center_on_screen(this);
}

copy_move_dialog::~copy_move_dialog() = default;

bool copy_move_dialog::all_banks() const { return !bank_mode_ && ui->option3d2_1->isChecked(); }

void copy_move_dialog::fill_lists() {
    const std::vector<std::string> items =
        bank_mode_ ? bank_items() : all_banks() ? all_channel_items() : bank_channel_items(current_bank);
    QStringList texts;
    for (const std::string& item : items) texts << from_cp1252(item);
    for (QComboBox* list : {ui->Combo1_0, ui->Combo1_1}) {
        list->clear();
        list->addItems(texts);
    }
}

// Choosing what the lists offer starts both lists at their first item.
void copy_move_dialog::choice_clicked() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fill_lists();
    ui->Combo1_0->setCurrentIndex(0);
    ui->Combo1_1->setCurrentIndex(0);
    QApplication::restoreOverrideCursor();
    set_dirty();
}

void copy_move_dialog::set_dirty() {
    dirty_ = true;
    ui->Command1->setEnabled(true);
}

void copy_move_dialog::set_clean() {
    dirty_ = false;
    ui->Command1->setEnabled(false);
}

void copy_move_dialog::apply() {
    dirty_ = false;
    const int from = ui->Combo1_0->currentIndex(), to = ui->Combo1_1->currentIndex();
    if (from == to) return;
    const move_operation op = ui->option3d1_1->isChecked()   ? move_operation::Move
                      : ui->option3d1_2->isChecked() ? move_operation::Swap
                                                     : move_operation::Copy;
    if (bank_mode_) {
        const bool with_tag = ui->check3d1->isChecked();
        setup_settings.copytags = with_tag ? 1 : 0;
        move_bank(from, to, op, with_tag);
    } else if (all_banks()) {
        move_channel(place_in_all_banks(from), place_in_all_banks(to), op);
    } else {
        move_channel(place_in_bank(current_bank, from), place_in_bank(current_bank, to), op);
    }
    // The lists show the new contents at the same places.
    fill_lists();
    ui->Combo1_0->setCurrentIndex(from);
    ui->Combo1_1->setCurrentIndex(to);
    set_clean();
}

void copy_move_dialog::ok() {
    if (dirty_) apply();
    accept();
}
