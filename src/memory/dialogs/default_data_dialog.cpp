#include "memory/dialogs/default_data_dialog.h"

#include "core/cell_codes.h"
#include "core/tables.h"
#include "core/window_helpers.h"
#include "ui_default_data_dialog.h"

namespace {
// The slots shown, each a check box Check1_<slot> and a list Combo1_<slot>
// whose position is the stored value.
constexpr int kSlots[] = {1, 2, 4, 5, 6};
constexpr int kDelaySlot = 1;
}  // namespace

default_data_dialog::default_data_dialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::default_data_dialog>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    for (const int slot : kSlots) {
        auto* box = findChild<QCheckBox*>("Check1_" + QString::number(slot));
        auto* list = findChild<QComboBox*>("Combo1_" + QString::number(slot));
        if (slot == kDelaySlot)
            for (const char* name : kDelayNames) list->addItem(name);
        else
            list->addItems({"Off", "On"});
        box->setChecked(defdata_flags[slot] == 1);
        const int value = defdata_values[0][slot];
        list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
    }
    connect(ui->Command1, &QPushButton::clicked, this, &default_data_dialog::store);
    connect(ui->Command2, &QPushButton::clicked, this, &default_data_dialog::reject);
    adjustSize();
    center_on_screen(this);
}

default_data_dialog::~default_data_dialog() = default;

void default_data_dialog::store() {
    for (const int slot : kSlots) {
        defdata_flags[slot] = findChild<QCheckBox*>("Check1_" + QString::number(slot))->isChecked() ? 1 : 0;
        const int position = findChild<QComboBox*>("Combo1_" + QString::number(slot))->currentIndex();
        if (position >= 0) defdata_values[0][slot] = static_cast<int16_t>(position);
    }
    accept();
}
