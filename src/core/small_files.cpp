/*
 * Moves the small data files of the program folder in and out of shared tables: bank tags, trunk
 * types, default-data flags and values, custom bandplan rows and search presets. Each file is
 * located through find_file_nocase. The loaders stop quietly at end of file, so entries they did
 * not reach keep their earlier contents. The savers write one line per entry.
 */
#include "core/small_files.h"

#include "core/bandplans.h"
#include "core/control_chars.h"
#include "core/dialogs.h"
#include "core/file_values.h"
#include "core/freq_text.h"
#include "core/item_reader.h"
#include "core/numeric.h"
#include "core/program_folder.h"
#include "core/settings.h"
#include "core/string_pos.h"
#include "core/tables.h"
#include "core/text_file.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {
std::string data_file(const char* name) { return find_file_nocase(program_file(name)); }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The last matching test wins. "NFM" contains "FM" but not "AM", so it gives NFM. "WFM" gives WFM,
// and "NFM/AM" gives AM. Text with none of these gives FM.
std::string preset_mode(std::string item) {
    for (char& c : item) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string mode = "FM";
    if (contains(item, "NFM")) mode = "NFM";
    if (contains(item, "AM")) mode = "AM";
    if (contains(item, "WFM")) mode = "WFM";
    return mode;
}

std::string preset_step(const std::string& item) {
    // Exact values first: by the looser tests below 6.25 would become 25
    // and 20 would become 5.
    const double value = val(item);
    // The comparison is numeric, so "12.50" matches "12.5" and returns the canonical text.
    for (const char* exact : {"5", "6.25", "7.5", "10", "12.5", "20", "25", "50", "100"})
        if (value == val(exact)) return exact;
    std::string step = "5";
    // Later tests override earlier ones. "250" is not exact, matches "25" and then "50", and gives
    // 50. "15" matches nothing and keeps 5.
    if (contains(item, "25")) step = "25";
    if (contains(item, "10")) step = "10";
    if (contains(item, "2.")) step = "12.5";
    if (contains(item, "7.")) step = "7.5";
    if (contains(item, "100")) step = "100";
    if (contains(item, "50")) step = "50";
    return step;
}
}  // namespace

void load_names_dat() {
    auto file = item_reader::open(data_file("names.dat"));
    if (!file) return;
    // Reads at most eleven tags, indexes 0 to 10. Commas in a tag are stored as semicolons.
    for (int n = 0; n <= 10 && !file->at_end(); ++n) {
        std::string tag = without_control_chars(file->read_line());
        std::replace(tag.begin(), tag.end(), ',', ';');
        bank_tags[n] = tag;
    }
}

bool save_names_dat() {
    std::vector<std::string> lines;
    for (int n = 0; n <= 10; ++n) lines.push_back(single_line(bank_tags[n]));
    return write_text_lines(data_file("names.dat"), lines);
}

void load_ttype_dat() {
    auto file = item_reader::open(data_file("TTYPE.dat"));
    if (!file) return;
    for (int bank = 0; bank <= 9 && !file->at_end(); ++bank) {
        const std::string item = file->read_item();
        // A negative number becomes "0". Any other item is kept as read, including text that is
        // not a number.
        trunk_type[bank] = val(item) < 0 ? "0" : item;
    }
}

bool save_ttype_dat() {
    std::vector<std::string> lines;
    for (int bank = 0; bank <= 9; ++bank) lines.push_back(single_line(trunk_type[bank]));
    return write_text_lines(data_file("TTYPE.dat"), lines);
}

void load_defdata() {
    const std::string path = data_file("defdata.ini");
    // With no file, only the first six flags and value entries 0, 1, 2, 4 and 5 are set.
    // Everything else keeps what it held.
    if (!file_exists(path)) {
        const int16_t flags[6] = {1, 1, 1, 0, 1, 1};
        std::copy(std::begin(flags), std::end(flags), defdata_flags);
        for (int i : {0, 2, 4, 5}) defdata_values[0][i] = 0;
        defdata_values[0][1] = 1;
        return;
    }
    auto file = item_reader::open(path);
    if (!file) return;
    // The file holds eleven flags followed by eleven values. Any flag other than 0 or 1 is stored
    // as 0.
    for (int i = 0; i <= 10; ++i) {
        if (file->at_end()) return;
        const int16_t flag = int16_of(file->read_item());
        defdata_flags[i] = flag == 0 || flag == 1 ? flag : 0;
    }
    for (int i = 0; i <= 10; ++i) {
        if (file->at_end()) return;
        defdata_values[0][i] = int16_of(file->read_item());
    }
}

bool save_defdata() {
    std::vector<std::string> lines;
    for (int i = 0; i <= 10; ++i) lines.push_back(std::to_string(defdata_flags[i]));
    for (int i = 0; i <= 10; ++i) lines.push_back(std::to_string(defdata_values[0][i]));
    return write_text_lines(data_file("defdata.ini"), lines);
}

void load_bandplan_dat() {
    const std::string path = data_file("bandplan.dat");
    if (!file_exists(path)) {
        // Only the custom plan (2) needs the file. Without it, the setting falls back to no plan
        // (0) after the message.
        if (setup_settings.bandplan == 2) {
            msg_box("Custum Bandplan bandplan.dat not found in working directory!", msg_buttons::Ok);
            setup_settings.bandplan = 0;
        }
        return;
    }
    auto file = item_reader::open(path);
    if (!file) return;
    for (int n = 0; n <= 49 && !file->at_end(); ++n) {
        const std::string line = file->read_line();
        // instr gives 0 for a marker that is missing. The edge is the text between FR and MD, and
        // the mode and step are the one character after MD and after ST. Rows go up to index 49.
        const std::size_t fr = instr(line, "FR"), md = instr(line, "MD"), st = instr(line, "ST");
        // A line without all three markers, or with MD before the edge, is
        // no plan row; its row keeps what it holds.
        if (fr == 0 || md == 0 || st == 0 || md < fr + 3) continue;
        mem_table[kUserPlanEdgeCol][n][kUserBandplanBank] = mid(line, fr + 2, md - fr - 3);
        mem_table[kUserPlanModeCol][n][kUserBandplanBank] = mid(line, md + 2, 1);
        mem_table[kUserPlanStepCol][n][kUserBandplanBank] = mid(line, st + 2, 1);
    }
}

void load_search_txt() {
    auto file = item_reader::open(data_file("SEARCH.TXT"));
    if (!file) return;
    // The first three lines are skipped before the preset rows.
    for (int i = 0; i < 3; ++i) {
        if (file->at_end()) return;
        file->read_line();
    }
    for (int row = 1; row <= 200; ++row) {
        bool met_end = false;
        // At end of file the item is "" and the flag is set, so the current row still gets all
        // five columns, with empty text for missing items, before loading stops.
        auto item = [&]() -> std::string {
            if (file->at_end()) {
                met_end = true;
                return "";
            }
            return file->read_item();
        };
        // Columns 0 and 1 pass through freq_fixed_of, 2 is the mode, 3 the step, and 4 the text
        // without control characters, for up to 200 rows.
        search_presets[0][row] = freq_fixed_of(item());
        search_presets[1][row] = freq_fixed_of(item());
        search_presets[2][row] = preset_mode(item());
        search_presets[3][row] = preset_step(item());
        search_presets[4][row] = without_control_chars(item());
        if (met_end) return;
    }
}
