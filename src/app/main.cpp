/*
 * Creates the Qt application, names it, then runs the program until its window closes.
 */
#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Must exist before run_program is called, as run_program requires.
    QApplication app(argc, argv);
    QApplication::setApplicationName("tolvenpro");
    // The exit status comes from run_program: 1 if start-up fails, else the event loop's result.
    return run_program(argc, argv);
}
