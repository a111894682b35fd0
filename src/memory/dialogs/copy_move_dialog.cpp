/*
 * Lets the user pick a source and a destination from two lists of identical items, then copy, move
 * or swap between them. It works either on whole banks or on single channels of the current bank
 * or of all banks. fill_lists builds both lists through channel_moves, and an index in them is
 * handed back to channel_moves as a bank or a channel slot. dirty_ marks a choice made since the
 * last apply, so Ok can carry out a pending choice before closing.
 */
#include "memory/dialogs/copy_move_dialog.h"

#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "memory/dialogs/channel_moves.h"
#include "ui_copy_move_dialog.h"

#include <QApplication>

copy_move_dialog::copy_move_dialog(QWidget* parent) : QDialog(parent) {
    Ui::copy_move_dialog form;
    form.setupUi(this);
    controls_ = {
        .from_label = form.Label1_0,
        .from_list = form.Combo1_0,
        .to_label = form.Label1_1,
        .to_list = form.Combo1_1,
        .with_bank_tag_check = form.check3d1,
        .current_bank_option = form.option3d2_0,
        .all_banks_option = form.option3d2_1,
        .copy_option = form.option3d1_0,
        .move_option = form.option3d1_1,
        .swap_option = form.option3d1_2,
        .apply_button = form.Command1,
        .cancel_button = form.Command2,
        .ok_button = form.Command3,
    };
    const controls& c = controls_;
    // The mode is fixed here; edit_mode is not read again while the dialog lives.
    bank_mode_ = edit_mode == "Memory Manager1";
    if (bank_mode_) {
        setWindowTitle("Edit Memory Banks");
        c.from_label->setText("&Load Bank:");
        c.to_label->setText("&Save Bank:");
        c.current_bank_option->hide();
        c.all_banks_option->hide();
        c.with_bank_tag_check->setChecked(setup_settings.copytags == 1);
    } else {
        setWindowTitle("Edit Memory Data");
        c.with_bank_tag_check->hide();
    }
    c.current_bank_option->setChecked(true);
    c.copy_option->setChecked(true);

    for (QComboBox* list : {c.from_list, c.to_list})
        connect(list, &QComboBox::activated, this, &copy_move_dialog::set_dirty);
    for (QAbstractButton* op : {c.copy_option, c.move_option, c.swap_option})
        connect(op, &QAbstractButton::clicked, this, &copy_move_dialog::set_dirty);
    for (QAbstractButton* choice : {c.current_bank_option, c.all_banks_option})
        connect(choice, &QAbstractButton::clicked, this, &copy_move_dialog::choice_clicked);
    connect(c.apply_button, &QPushButton::clicked, this, &copy_move_dialog::apply);
    connect(c.cancel_button, &QPushButton::clicked, this, &copy_move_dialog::reject);
    connect(c.ok_button, &QPushButton::clicked, this, &copy_move_dialog::ok);

    fill_lists();
    c.from_list->setCurrentIndex(0);
    c.to_list->setCurrentIndex(0);
    // Nothing has been chosen yet, so Apply starts disabled.
    set_clean();
    adjustSize();
    center_on_screen(this);
}

// Bank mode hides the option buttons, so their checked state counts only in channel mode.
bool copy_move_dialog::all_banks() const { return !bank_mode_ && controls_.all_banks_option->isChecked(); }

void copy_move_dialog::fill_lists() {
    const controls& c = controls_;
    // Both lists receive the same items, so a position means the same bank or channel in either
    // list.
    const std::vector<std::string> items =
        bank_mode_ ? bank_items() : all_banks() ? all_channel_items() : bank_channel_items(current_bank);
    QStringList texts;
    for (const std::string& item : items) texts << from_cp1252(item);
    for (QComboBox* list : {c.from_list, c.to_list}) {
        list->clear();
        list->addItems(texts);
    }
}

// Choosing what the lists offer starts both lists at their first item.
void copy_move_dialog::choice_clicked() {
    const controls& c = controls_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fill_lists();
    c.from_list->setCurrentIndex(0);
    c.to_list->setCurrentIndex(0);
    QApplication::restoreOverrideCursor();
    set_dirty();
}

void copy_move_dialog::set_dirty() {
    dirty_ = true;
    controls_.apply_button->setEnabled(true);
}

void copy_move_dialog::set_clean() {
    dirty_ = false;
    controls_.apply_button->setEnabled(false);
}

void copy_move_dialog::apply() {
    const controls& c = controls_;
    dirty_ = false;
    const int from = c.from_list->currentIndex(), to = c.to_list->currentIndex();
    // Choosing the same item for both ends does nothing; channel_moves expects the two to differ.
    if (from == to) return;
    // With no operation option checked, the operation falls back to Copy.
    const move_operation op = c.move_option->isChecked()   ? move_operation::Move
                              : c.swap_option->isChecked() ? move_operation::Swap
                                                           : move_operation::Copy;
    if (bank_mode_) {
        const bool with_tag = c.with_bank_tag_check->isChecked();
        // The checkbox state is kept in setup_settings so the next bank-mode dialog starts with
        // it.
        setup_settings.copytags = with_tag ? 1 : 0;
        move_bank(from, to, op, with_tag);
    } else if (all_banks()) {
        move_channel(place_in_all_banks(from), place_in_all_banks(to), op);
    } else {
        move_channel(place_in_bank(current_bank, from), place_in_bank(current_bank, to), op);
    }
    // The lists show the new contents at the same places.
    fill_lists();
    c.from_list->setCurrentIndex(from);
    c.to_list->setCurrentIndex(to);
    set_clean();
}

void copy_move_dialog::ok() {
    // A pending choice is carried out before closing; without this step Ok would close like
    // Cancel.
    if (dirty_) apply();
    accept();
}
