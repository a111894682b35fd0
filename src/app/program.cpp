#include "app/program.h"

#include "core/dialogs.h"
#include "core/program_folder.h"
#include "memory/memtab.h"

#include <QApplication>

int run_program(int argc, char** argv) {
    if (!init_program_folder(argc, argv)) {
        msg_box("The program folder " + app_path + " cannot be created.", MsgButtons::Ok, MsgIcon::Critical);
        return 1;
    }
    memtab window;
    if (!window.form_load()) return 1;
    window.show();
    return QApplication::exec();
}
