#pragma once
// The main window's own small files in the program folder: window.dat (its
// place and size), tabw785.ini (grid column widths) and lastfile.ini (the last
// memory file). Sizes are twips.
#include <array>
#include <optional>
#include <string>

inline constexpr const char* kWindowDat = "window.dat";
inline constexpr const char* kColumnWidthsIni = "tabw785.ini";
inline constexpr const char* kLastFileIni = "lastfile.ini";

struct window_place {
    int left = 0, top = 0, width = 0, height = 0;
    int state = 0;  // 0 normal, 1 minimised, 2 maximised
};

// nullopt when window.dat is missing. A negative or unreadable left or top
// becomes 100, a negative or unreadable width or height 1000.
std::optional<window_place> read_window_dat();
bool write_window_dat(const window_place& place);

// Widths of grid columns 1..11, each held inside 100..7000; nullopt when the
// file is missing.
std::optional<std::array<int, 11>> read_column_widths();
bool write_column_widths(const std::array<int, 11>& widths);

// The first line of lastfile.ini, whole (a path may hold commas); nullopt
// when the file is missing.
std::optional<std::string> read_last_file();
bool write_last_file(const std::string& path);
