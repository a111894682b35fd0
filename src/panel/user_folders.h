#pragma once
// Where recordings and the hit log go when vfo.ini names no usable place:
// its defaults ("c:\", "c:\log.csv") are Windows paths, and a stored folder
// may since have gone.
#include <string>

// "tolvenpro" in the desktop's music folder, else in the home folder;
// created when it is missing.
std::string user_program_folder();

// The stored recordings' folder when it is a full path to a folder that is
// there, else user_program_folder().
std::string usable_audio_folder(const std::string& stored);

// The stored log file when it is a full path in a folder that is there, else
// "log.csv" in user_program_folder().
std::string usable_log_file(const std::string& stored);
