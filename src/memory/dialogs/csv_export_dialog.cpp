/*
 * Asks for a file name, then writes the lines that export_lines builds for the checked choice and
 * the current bank. The dialog closes only when the write succeeds.
 */
#include "memory/dialogs/csv_export_dialog.h"

#include "core/dialogs.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "core/window_helpers.h"
#include "memory/csv_export.h"
#include "ui_csv_export_dialog.h"

csv_export_dialog::csv_export_dialog(QWidget* parent) : QDialog(parent) {
    Ui::csv_export_dialog form;
    form.setupUi(this);
    controls_ = {
        .choice_options = {form.option3d1_0, form.option3d1_1, form.option3d1_2, form.option3d1_3, form.option3d1_4},
        .ok_button = form.Command1,
        .cancel_button = form.Command2,
    };
    const controls& c = controls_;
    // Drops the help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(c.ok_button, &QPushButton::clicked, this, &csv_export_dialog::ok);
    connect(c.cancel_button, &QPushButton::clicked, this, &csv_export_dialog::reject);
}

void csv_export_dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centering runs on every show, after the base class has handled the event.
    center_on_screen(this);
}

// Cancelling the file choice, declining to replace a file or a failed write
// leaves the dialog open.
void csv_export_dialog::ok() {
    file_dialog_request request;
    request.kind = file_dialog_request::Save;
    request.title = "Export CSV data";
    request.filter = "Comma Separated Files (*.csv)|*.csv";
    request.folder = opendir;
    const std::string chosen = file_dialog(request);
    if (chosen.empty()) return;
    const std::string path = csv_file_name(chosen);
    // Only a name that csv_file_name changed is put to may_replace_file; a name left unchanged
    // goes straight to the write.
    if (path != chosen && !may_replace_file(path, "Export CSV data")) return;

    auto choice = export_choice::CurrentBank;
    // The option's index is cast to export_choice, so the array's order must match the enum. If no
    // option is checked, CurrentBank is kept.
    for (std::size_t i = 0; i < controls_.choice_options.size(); ++i)
        if (controls_.choice_options[i]->isChecked()) choice = static_cast<export_choice>(i);
    if (!write_text_lines(path, export_lines(choice, current_bank))) {
        // The message gives both the number and the text of the last write error.
        msg_box("Problem in export routine 1." + crlf + " Err = " + std::to_string(last_write_error_number()) +
                crlf + " Error: " + to_cp1252(QString::fromStdString(last_write_error())));
        return;
    }
    accept();
}
