/*
 * Readers for the sections of the memory file. Each moves the shared item_reader forward and sets
 * the read_position counters as it goes. Sections made of records call expect_record before their
 * first item. The bank tag and trunk type sections instead read whole lines and test for their
 * label, so a damaged line there is skipped rather than reported.
 */
#include "core/memfile_sections.h"

#include "core/control_chars.h"
#include "core/numeric.h"
#include "core/string_pos.h"
#include "core/tables.h"

// V1.00 is tested first, and a version tag may stand anywhere in the header.
int memfile_format(const std::string& header) {
    if (header.find("PERDOX MEM V1.00") != std::string::npos) return 1;
    if (header.find("PERDOX MEM V1.01") != std::string::npos ||
        header.find("PERDOX MEM V1.02") != std::string::npos)
        return 2;
    return 0;
}

bool names_mem_file(const std::string& path) {
    return path.find(".MEM") != std::string::npos || path.find(".mem") != std::string::npos;
}

std::string read_text_item(item_reader& file) { return without_control_chars(file.read_item()); }

void read_separator(item_reader& file) {
    file.expect_record(1);
    file.read_item();
}

// Row 0 and every bank up to the search mirror bank are cleared, including rows that no file read
// fills.
void clear_banks_for_read() {
    for (int bank = 0; bank <= kSearchMirrorBank; ++bank)
        for (int row = 0; row <= 100; ++row) {
            mem_table[kColNumber][row][bank] = "";
            mem_table[kColFreq][row][bank] = "0";
            for (int col = kColTag; col <= kColComment; ++col) mem_table[col][row][bank] = "";
        }
}

void read_bank_tag_lines(item_reader& file, read_position& at, std::string (&tags)[12]) {
    for (at.bank = 0; at.bank <= 11; ++at.bank) {
        const std::string line = file.read_line();
        if (instr(line, "#$BT") == 0) continue;
        if (at.bank < 10 && line.size() > 5) tags[at.bank] = without_control_chars(mid(line, 7));
        if (at.bank >= 10 && line.size() > 6) tags[at.bank] = without_control_chars(mid(line, 8));
    }
}

void read_trunk_ids(item_reader& file, read_position& at) {
    for (at.bank = 0; at.bank <= 9; ++at.bank)
        for (at.row = 0; at.row <= 99; ++at.row) {
            file.expect_record(1 + 5);
            file.read_item();
            for (at.col = 0; at.col <= 4; ++at.col) id_table[at.col][at.row][at.bank] = read_text_item(file);
        }
    for (at.bank = 0; at.bank <= 9; ++at.bank) {
        file.expect_record(1 + 10);
        file.read_item();
        for (at.col = 0; at.col <= 9; ++at.col) id_list_tags[at.col][at.bank] = read_text_item(file);
    }
}

void read_trunk_settings(item_reader& file, read_position& at) {
    for (at.bank = 0; at.bank <= 9; ++at.bank) {
        file.expect_record(1 + 10);
        file.read_item();
        for (at.col = 0; at.col <= 9; ++at.col) trunk_settings[at.col][at.bank] = read_text_item(file);
    }
}

void read_trunk_types(item_reader& file, read_position& at) {
    for (at.bank = 0; at.bank <= 9; ++at.bank) {
        const std::string line = file.read_line();
        // One character only: "#$TT4 X" gives "X".
        if (instr(line, "#$TT") != 0) trunk_type[at.bank] = without_control_chars(mid(line, 7, 1));
    }
}

void read_trunk_maps(item_reader& file, read_position& at, int columns) {
    for (at.bank = 0; at.bank <= 9; ++at.bank)
        for (at.row = 0; at.row <= 2; ++at.row) {
            file.expect_record(1 + columns);
            file.read_item();
            for (at.col = 0; at.col < columns; ++at.col) trunk_maps[at.col][at.row][at.bank] = read_text_item(file);
        }
}

void read_search_ranges(item_reader& file, read_position& at) {
    for (at.row = 0; at.row <= 9; ++at.row) {
        file.expect_record(1 + 10);
        file.read_item();
        // All ten items are read so that the next record starts in the right place; fields 5..9
        // are dropped.
        for (at.col = 0; at.col <= 9; ++at.col) {
            std::string item = read_text_item(file);
            if (at.col <= 4) search_ranges[at.col][at.row] = std::move(item);
        }
    }
}

void read_active_banks(item_reader& file, read_position& at) {
    for (int16_t* active : {scan_banks, search_banks}) {
        file.expect_record(1 + 10);
        file.read_item();
        // These items are parsed as numbers with int16_of, without read_text_item's cleaning.
        // scan_banks is filled from the first record and search_banks from the second.
        for (at.col = 0; at.col <= 9; ++at.col) active[at.col] = int16_of(file.read_item());
    }
}
