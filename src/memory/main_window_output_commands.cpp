// CSV export, printing and the software setup dialog, as the main window
// opens them.
#include "core/software_setup_dialog.h"
#include "core/text_codec.h"
#include "memory/dialogs/csv_export_dialog.h"
#include "memory/dialogs/print_dialog.h"
#include "memory/main_window.h"

// Export and print store the grid first, so edits of the bank on show are in.
void main_window::export_csv_command() {
    store_bank();
    csv_export_dialog dialog(this);
    dialog.exec();
}

void main_window::print_command() {
    store_bank();
    // The name box holds the path as the system gives it; the page texts are the program's bytes.
    print_dialog dialog(to_cp1252(QString::fromStdString(file_name())), this);
    dialog.exec();
}

void main_window::software_options_command() {
    undo_snapshot();
    software_setup_dialog dialog(this);
    dialog.exec();
    apply_alignment();
    redraw_bank();
}
