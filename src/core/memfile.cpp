/*
 * Writes and reads the native memory file. memfile_bytes puts the sections into one buffer in a
 * fixed order, and read_memfile reads them back in that same order through an item_reader, partly
 * with the section readers it shares with other readers. The loops keep read_position's counters
 * up to date, so a failure names the bank, row and column it reached. Any change to the written
 * order must also be made to the order of reads.
 */
#include "core/memfile.h"

#include "core/dialogs.h"
#include "core/file_values.h"
#include "core/item_reader.h"
#include "core/main_hooks.h"
#include "core/memfile_sections.h"
#include "core/numeric.h"
#include "core/settings.h"
#include "core/string_pos.h"
#include "core/tables.h"
#include "core/text_file.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <vector>

namespace {
// The whole file is built in one buffer, without a string per item or line.
constexpr std::size_t kMemfileBytes = 256 * 1024;  // a full memory takes about 150 KiB

// Appends count values as items of a line: ",\"v0\",\"v1\",...".
template <typename ValueOf>
void append_items(std::string& out, int count, ValueOf value_of) {
    // Each value is preceded by a comma, so the items follow the line's head directly.
    for (int i = 0; i < count; ++i) {
        out += ',';
        append_quoted_value(out, value_of(i));
    }
}

void append_number(std::string& out, int n) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

// A line head: the label followed by its number ("SR3", "TD412").
void append_head(std::string& out, const char* label, int n) {
    out += label;
    append_number(out, n);
}

void end_line(std::string& out) { out += "\r\n"; }

// A line per bank 0..9: label, bank, a blank and the ten values 0..9 of the bank.
void append_bank_lines(std::string& out, const char* label, const std::string (&table)[11][11]) {
    // The table is indexed by value, then bank: line TID4 holds table[0][4] to table[9][4]. Index
    // 10 of either dimension is never written.
    for (int bank = 0; bank <= 9; ++bank) {
        append_head(out, label, bank);
        out += ' ';
        append_items(out, 10, [&](int i) -> const std::string& { return table[i][bank]; });
        end_line(out);
    }
}

// The sections are written in the order read_memfile reads them, and each one's line count must
// match its reader's loops.
std::string memfile_bytes() {
    std::string out;
    out.reserve(kMemfileBytes);
    out += kMemfileHeader;
    end_line(out);
    for (int bank = 0; bank <= 9; ++bank)
        for (int row = 1; row <= 100; ++row) {
            // The record starts with bank*100+row, so bank 3 row 7 gives "307"; the reader takes
            // it as the first item of the record.
            append_number(out, bank * 100 + row);
            append_items(out, 13, [&](int i) -> const std::string& { return mem_table[kColFreq + i][row][bank]; });
            end_line(out);
        }
    // This is the separator line. After its blank is skipped it reads as one empty item ended by a
    // line end, which read_separator's one-item check accepts.
    out += " \r\n";
    // The reader needs the tag lines, so any choice but 0 keeps the tags.
    const bool save_tags = setup_settings.savenames != 0;
    // Twelve lines, 0..11, to match the twelve whole-line reads of read_bank_tag_lines. "#$BT3 "
    // takes six characters and "#$BT10 " takes seven, so the tag begins at the 7th or the 8th
    // character.
    for (int n = 0; n <= 11; ++n) {
        append_head(out, "#$BT", n);
        out += ' ';
        if (save_tags)
            append_single_line(out, bank_tags[n]);
        else
            out += "None";
        end_line(out);
    }
    for (int n = 0; n <= 9; ++n) {
        append_head(out, "SR", n);
        out += ' ';
        // The SR lines hold rows 0..9 of the search mirror bank. read_memfile skips them whole, so
        // after a read that bank stays as clear_banks_for_read left it.
        append_items(out, 5, [&](int i) -> const std::string& { return mem_table[1 + i][n][kSearchMirrorBank]; });
        end_line(out);
    }
    for (int bank = 0; bank <= 9; ++bank)
        for (int id = 0; id <= 99; ++id) {
            // The head number is bank*100+id, so bank 1 id 42 gives "TD142"; the reader drops this
            // label item.
            append_head(out, "TD", bank * 100 + id);
            out += ' ';
            append_items(out, 5, [&](int f) -> const std::string& { return id_table[f][id][bank]; });
            end_line(out);
        }
    append_bank_lines(out, "TID", id_list_tags);
    append_bank_lines(out, "TSI", trunk_settings);
    for (int bank = 0; bank <= 9; ++bank) {
        append_head(out, "#$TT", bank);
        out += ' ';
        append_single_line(out, trunk_type[bank]);
        end_line(out);
    }
    for (int bank = 0; bank <= 9; ++bank)
        for (int row = 0; row <= 2; ++row) {
            // Each bank has three lines with the same head and no blank, for rows 0..2 of
            // trunk_maps.
            append_head(out, "#$TBS", bank);
            append_items(out, 8, [&](int c) -> const std::string& { return trunk_maps[c][row][bank]; });
            end_line(out);
        }
    for (int range = 0; range <= 9; ++range) {
        append_head(out, "#$SD", range);
        // Ten fields are written, but read_search_ranges stores only fields 0..4.
        append_items(out, 10, [&](int f) -> const std::string& { return search_ranges[f][range]; });
        end_line(out);
    }
    out += "#$LKM";
    // These values are numbers, so the lambda returns a new string by value; the other lambdas
    // return references into the tables.
    append_items(out, 10, [](int b) { return std::to_string(scan_banks[b]); });
    end_line(out);
    out += "#$LKS";
    append_items(out, 10, [](int b) { return std::to_string(search_banks[b]); });
    end_line(out);
    out += "FIPS";
    append_items(out, 16, [](int i) -> const std::string& { return fips_codes[i]; });
    end_line(out);
    for (int bank = 0; bank <= 9; ++bank) {
        append_head(out, "PRCH", bank);
        out += ' ';
        // Example: "PRCH3 17". The reader finds "H3" in this line and takes the number from the
        // text after it.
        append_number(out, priority_channels[bank]);
        end_line(out);
    }
    return out;
}

// The counters of read_position: bank for the loops over banks (bank tags,
// trunk types and priority lines included), row for the loops over the lines
// of a bank or section, col for the loops over the items of a line.
void read_channels(item_reader& file, read_position& at,
                   const std::function<void(int, const std::string&)>& add_tag_history) {
    // The bar shows the row within each bank, so it runs up to 100 ten times during a read.
    for (at.bank = 0; at.bank <= 9; ++at.bank)
        for (at.row = 1; at.row <= 100; ++at.row) {
            progress_show(static_cast<int16_t>(at.row));
            file.expect_record(kColComment + 1);
            for (at.col = kColNumber; at.col <= kColStep; ++at.col) {
                mem_table[at.col][at.row][at.bank] = read_text_item(file);
                if (at.col == kColTag && setup_settings.option9 == 1 && add_tag_history)
                    add_tag_history(at.bank, mem_table[kColTag][at.row][at.bank]);
            }
            mem_table[kColComment][at.row][at.bank] = read_text_item(file);
        }
}

void read_bank_tags(item_reader& file, read_position& at) { read_bank_tag_lines(file, at, bank_tags); }

void read_trunk_tables(item_reader& file, read_position& at) {
    read_trunk_ids(file, at);
    read_trunk_settings(file, at);
    read_trunk_types(file, at);
    read_trunk_maps(file, at, 8);
}

void read_search_and_banks(item_reader& file, read_position& at) {
    read_search_ranges(file, at);
    read_active_banks(file, at);
}

// A file saved before any code was known holds empty slots only; sending
// those to the scanner would wipe the codes it has.
bool holds_fips_code() {
    return std::any_of(std::begin(fips_codes), std::end(fips_codes), [](const std::string& code) {
        const std::string text = trim_blanks(code);
        return !text.empty() && text != "0";
    });
}

// One record holds a label and the 16 codes. It is followed by one single-item line per bank for
// the priority channel.
void read_fips_and_priority(item_reader& file, read_position& at) {
    file.expect_record(1 + 16);
    file.read_item();
    for (at.col = 0; at.col <= 15; ++at.col) fips_codes[at.col] = read_text_item(file);
    // fips_known is 1 only when some code, once trimmed, is neither empty nor "0".
    fips_known = holds_fips_code() ? 1 : 0;
    for (at.bank = 0; at.bank <= 9; ++at.bank) {
        file.expect_record(1);
        const std::string line = file.read_item();
        const std::string label = "H" + std::to_string(at.bank);
        const std::size_t p = instr(line, label);
        // instr gives 0 when the label is missing, and then the bank's priority channel is left
        // unchanged.
        if (p != 0) priority_channels[at.bank] = int16_of(mid(line, p + label.size()));
    }
}
}  // namespace

bool save_memfile(const std::string& path) {
    // Example: ".mem" becomes "bc250.mem".
    const std::string target = path.size() == 4 && path[0] == '.' ? "bc250" + path : path;
    return write_file_bytes(target, memfile_bytes());
}

memfile_read_status read_memfile(const std::string& path,
                                 const std::function<void(int bank, const std::string& tag)>& add_tag_history,
                                 const std::function<void()>& bank_tags_read) {
    read_position at;
    // All counters are still empty here, so the message reads "Not a valid file! Line:  /  /
    // Error: 53".
    if (!file_exists(path)) {
        setup_settings.loadlast = 0;
        msg_box(at.message(kErrFileNotFound));
        return memfile_read_status::Failed;
    }
    auto file = item_reader::open(path);
    if (!file) {
        msg_box(at.message(kErrFileAccess));
        return memfile_read_status::Failed;
    }
    try {
        // The header is the first item. An unknown one returns before clear_banks_for_read, so no
        // table is touched.
        const int format = memfile_format(file->read_item());
        if (format == 0) {
            msg_box("File is not compatible with this version.");
            return memfile_read_status::NotCompatible;
        }
        clear_banks_for_read();
        read_channels(*file, at, add_tag_history);
        read_separator(*file);
        // Only the channel loop shows progress. The handlers below hide the bar too, since a
        // failure may come while it is on screen.
        progress_hide();
        read_bank_tags(*file, at);
        if (bank_tags_read) bank_tags_read();
        for (at.row = 0; at.row <= 9; ++at.row) file->read_line();  // the mirror of bank 11 stays empty
        read_trunk_tables(*file, at);
        read_search_and_banks(*file, at);
        // A V1.00 file ends after the active banks, so only format 2 goes on to the FIPS codes and
        // priority channels.
        if (format == 2) read_fips_and_priority(*file, at);
    } catch (const input_past_end&) {
        progress_hide();
        msg_box(at.message(kErrInputPastEnd));
        return memfile_read_status::Failed;
    } catch (const damaged_record& damage) {
        progress_hide();
        msg_box(at.message(damage));
        return memfile_read_status::Failed;
    }
    return memfile_read_status::Ok;
}
