// CSV export, printing and the software setup dialog, as the main window
// opens them.
#include "core/softset.h"
#include "core/text_codec.h"
#include "memory/dialogs/expcsvd.h"
#include "memory/dialogs/printie.h"
#include "memory/memtab.h"

// Export and print store the grid first, so edits of the bank on show are in.
void memtab::export_csv_command() {
    store_bank();
    expcsvd dialog(this);
    dialog.exec();
}

void memtab::print_command() {
    store_bank();
    // The name box holds the path as the system gives it; the page texts are the program's bytes.
    printie dialog(to_cp1252(QString::fromStdString(file_name())), this);
    dialog.exec();
}

void memtab::software_options_command() {
    undo_snapshot();
    softset dialog(this);
    dialog.exec();
    apply_alignment();
    redraw_bank();
}
