#pragma once
// The program folder holds every settings and data file of the program.
#include <string>

// The program folder, without a trailing separator.
extern std::string app_path;

// Sets app_path from "--folder DIR" in the arguments, else
// $XDG_DATA_HOME/tolvenpro (~/.local/share/tolvenpro), and creates the folder
// when it is missing. Returns false when it cannot be created.
bool init_program_folder(int argc, char** argv);

// app_path + "/" + name
std::string program_file(const std::string& name);
