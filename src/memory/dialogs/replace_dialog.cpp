#include "memory/dialogs/replace_dialog.h"

#include "core/tables.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "memory/dialogs/tag_replace.h"
#include "ui_replace_dialog.h"

replace_dialog::replace_dialog(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::replace_dialog>()) {
    ui->setupUi(this);
    connect(ui->Command1, &QPushButton::clicked, this, [this] {
        replace_in_tags(to_cp1252(ui->Text1->text()), to_cp1252(ui->Text2->text()), ui->Option3D1_1->isChecked(),
                        current_bank);
    });
    connect(ui->Command2, &QPushButton::clicked, this, &replace_dialog::accept);
    adjustSize();
    center_on_screen(this);
}

replace_dialog::~replace_dialog() = default;
