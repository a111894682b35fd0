#pragma once
// Sections of the memory-file layout that more than one reader takes in: the
// native reader, the bank import from another memory file and the reader of
// the older files. Each reads from where the file stands and counts its loops
// in at, for the "Not a valid file! Line: " message. Each record is checked
// before any of its items is read: a damaged one throws damaged_record with
// nothing of it taken.
#include "core/item_reader.h"

#include <string>

// 1 for a header holding "PERDOX MEM V1.00", 2 for V1.01 or V1.02, else 0.
int memfile_format(const std::string& header);

// Whether a chosen file name holds ".MEM" or ".mem" (a mixed-case ".Mem"
// does not count): the test before a memory file is read.
bool names_mem_file(const std::string& path);

// The next item as a table keeps it: a quoted value may hold line ends and
// other control characters, which no cell or tag may.
std::string read_text_item(item_reader& file);

// The blank line between the channels and the bank tags, dropped.
void read_separator(item_reader& file);

// Banks 0..11, rows 0..100 become empty before a file is read into them:
// column 0 "", column 1 "0", every other column "".
void clear_banks_for_read();

// Twelve lines read whole; line n that holds "#$BT" sets tags[n] from its 7th
// character on (n below 10, line longer than 5) or its 8th (n 10 and 11, line
// longer than 6), without control characters. Other lines leave their tag alone.
void read_bank_tag_lines(item_reader& file, read_position& at, std::string (&tags)[12]);

// Banks 0..9, ids 0..99: a label item, then id_table fields 0..4; then per
// bank a label item and the ten id_list_tags.
void read_trunk_ids(item_reader& file, read_position& at);
// Per bank 0..9 a label item and the ten trunk_settings.
void read_trunk_settings(item_reader& file, read_position& at);
// Ten lines; a line holding "#$TT" gives the bank's trunk_type: its 7th character.
void read_trunk_types(item_reader& file, read_position& at);
// Banks 0..9, rows 0..2: a label item, then trunk_maps columns 0..columns-1.
void read_trunk_maps(item_reader& file, read_position& at, int columns);
// Ranges 0..9: a label item, search_ranges fields 0..4, five items dropped.
void read_search_ranges(item_reader& file, read_position& at);
// A label item and ten scan_banks, then a label item and ten search_banks.
void read_active_banks(item_reader& file, read_position& at);
