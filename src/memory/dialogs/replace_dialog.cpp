/*
 * Builds the replace dialog. Apply sends the find and replace texts, converted to cp1252, together
 * with the all-banks choice and current_bank, to replace_in_tags, and can be pressed repeatedly.
 * Close only accepts.
 */
#include "memory/dialogs/replace_dialog.h"

#include "core/tables.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "memory/dialogs/tag_replace.h"
#include "ui_replace_dialog.h"

replace_dialog::replace_dialog(QWidget* parent) : QDialog(parent) {
    Ui::replace_dialog form;
    form.setupUi(this);
    controls_ = {
        .find_box = form.Text1,
        .replace_box = form.Text2,
        .all_banks_option = form.Option3D1_1,
        .apply_button = form.Command1,
        .close_button = form.Command2,
    };
    const controls& c = controls_;
    connect(c.apply_button, &QPushButton::clicked, this, [this] {
        // current_bank and both boxes are read anew on each press, not when the dialog opens.
        replace_in_tags(to_cp1252(controls_.find_box->text()), to_cp1252(controls_.replace_box->text()),
                        controls_.all_banks_option->isChecked(), current_bank);
    });
    connect(c.close_button, &QPushButton::clicked, this, &replace_dialog::accept);
    adjustSize();
    center_on_screen(this);
}
