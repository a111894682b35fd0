/*
 * Shows the stored default flag and value of slots 1, 2, 4, 5 and 6, as a checkbox and a list per
 * row. It writes them back into defdata_flags and defdata_values row 0 only when OK is pressed.
 */
#include "memory/dialogs/default_data_dialog.h"

#include "core/cell_codes.h"
#include "core/tables.h"
#include "core/window_helpers.h"
#include "ui_default_data_dialog.h"

namespace {
// The slots shown, one row each in the order of the slot controls; a list's
// position is the stored value.
constexpr int kSlots[] = {1, 2, 4, 5, 6};
constexpr int kDelaySlot = 1;
}  // namespace

default_data_dialog::default_data_dialog(QWidget* parent) : QDialog(parent) {
    Ui::default_data_dialog form;
    form.setupUi(this);
    controls_ = {
        .slot_checks = {form.Check1_1, form.Check1_2, form.Check1_4, form.Check1_5, form.Check1_6},
        .slot_lists = {form.Combo1_1, form.Combo1_2, form.Combo1_4, form.Combo1_5, form.Combo1_6},
        .ok_button = form.Command1,
        .cancel_button = form.Command2,
    };
    const controls& c = controls_;
    // Leaves a title bar without the default window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    for (std::size_t row = 0; row < std::size(kSlots); ++row) {
        const int slot = kSlots[row];
        QCheckBox* box = c.slot_checks[row];
        QComboBox* list = c.slot_lists[row];
        // The delay slot lists the delay names; every other slot offers Off and On, so a value of
        // 0 is off and 1 is on.
        if (slot == kDelaySlot)
            for (const char* name : kDelayNames) list->addItem(name);
        else
            list->addItems({"Off", "On"});
        box->setChecked(defdata_flags[slot] == 1);
        const int value = defdata_values[0][slot];
        // A stored value outside the list shows no selection rather than a wrong entry.
        list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
    }
    connect(c.ok_button, &QPushButton::clicked, this, &default_data_dialog::store);
    connect(c.cancel_button, &QPushButton::clicked, this, &default_data_dialog::reject);
    adjustSize();
    center_on_screen(this);
}

void default_data_dialog::store() {
    const controls& c = controls_;
    for (std::size_t row = 0; row < std::size(kSlots); ++row) {
        const int slot = kSlots[row];
        defdata_flags[slot] = c.slot_checks[row]->isChecked() ? 1 : 0;
        const int position = c.slot_lists[row]->currentIndex();
        // A list with no selection, as after an out-of-range value, leaves the stored value
        // unchanged.
        if (position >= 0) defdata_values[0][slot] = static_cast<int16_t>(position);
    }
    accept();
}
