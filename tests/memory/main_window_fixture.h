#pragma once
// The main window in a temporary program folder, started from a setup.ini.
#include "memory/channel_grid.h"
#include "memory/main_window.h"
#include "support/program_folder_fixture.h"

#include <QAction>
#include <memory>

class MainWindowFixture : public ProgramFolderTest {
protected:
    // Starts the window with these setup.ini lines (option4=1 skips "Exit TOLVEN?").
    void start(const std::string& setup = "option4=1") {
        write("setup.ini", "[setup]\r\n" + setup + "\r\n");
        w = std::make_unique<main_window>();
        ASSERT_TRUE(w->start_up());
    }
    channel_grid& g() { return w->grid(); }
    QAction* action(const char* name) { return w->findChild<QAction*>(name); }

    std::unique_ptr<main_window> w;
};
