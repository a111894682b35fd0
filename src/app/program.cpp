#include "app/program.h"

#include "core/dialogs.h"
#include "core/program_folder.h"
#include "core/settings.h"
#include "core/tables.h"
#include "memory/memtab.h"

#include <QApplication>

int run_program(int argc, char** argv) {
    if (!init_program_folder(argc, argv)) {
        msg_box("The program folder " + app_path + " cannot be created.", MsgButtons::Ok, MsgIcon::Critical);
        return 1;
    }
    crlf = "\r\n";
    if (!load_settings()) {
        // Nothing has been written yet, and nothing may be.
        msg_box(bad_port_message(com_settings.port));
        return 1;
    }
    app_title = kAppTitle;
    memtab window;
    window.show();
    return QApplication::exec();
}
