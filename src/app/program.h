#pragma once
// Runs the program with its command line; the QApplication must exist.
// Returns the process exit status.
int run_program(int argc, char** argv);
