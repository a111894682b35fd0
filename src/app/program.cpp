#include "app/program.h"

#include "core/dialogs.h"
#include "core/program_folder.h"
#include "memory/main_window.h"

#include <QApplication>
#include <clocale>

int run_program(int argc, char** argv) {
    // Qt takes the user's locale for the C library too; the files and the
    // scanner write numbers with a point, whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    if (!init_program_folder(argc, argv)) {
        msg_box("The program folder " + app_path + " cannot be created.", msg_buttons::Ok, msg_icon::Critical);
        return 1;
    }
    main_window window;
    if (!window.start_up()) return 1;
    window.show();
    return QApplication::exec();
}
