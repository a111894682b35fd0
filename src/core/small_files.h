#pragma once
// The small data files of the program folder: names.dat (bank tags), TTYPE.dat
// (trunk types), defdata.ini (new-channel defaults), bandplan.dat (the user
// bandplan, read only) and SEARCH.TXT (preset search ranges, read only).
// File names are matched without regard to case. A missing file leaves the
// tables as they are (bandplan.dat may reset the bandplan choice); writers
// return false when the file could not be written, leaving the old one whole.

// Up to 11 lines into bank_tags 0..10, each "," made ";".
void load_names_dat();
bool save_names_dat();

// Up to 10 items into trunk_type 0..9; a negative value becomes "0".
void load_ttype_dat();
bool save_ttype_dat();

// 11 flags (anything but 0 or 1 becomes 0), then 11 values; without the file
// the flags and values of the first fields get their factory defaults.
void load_defdata();
bool save_defdata();

// Lines "FR<edge> MD<mode> ST<step>" into bank 12 of mem_table, row = line
// number 0..49. Without the file, the custom bandplan choice falls back to
// none with a message.
void load_bandplan_dat();

// Three header lines, then records of start, end, mode, step and name into
// search_presets rows 1..200.
void load_search_txt();
