/*
 * Defines the shared tables and state declared in tables.h and the routines that act on them.
 * reset_tables() clears each one to its zero value through clear_all. set_session_start_values()
 * clears only mem_table and fills the priority channels and tags that a session starts with.
 * bank_has_data() scans the frequency column of one bank.
 */
#include "core/tables.h"

#include "core/numeric.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

std::string mem_table[kMemCols][kMemRows][kMemBanks];
std::string bank_tags[12];
std::string scanner_bank_tags[12];
int16_t priority_channels[11];
std::string trunk_type[11];
std::string trunk_settings[11][11];
std::string trunk_maps[8][3][11];
std::string id_table[5][111][11];
std::string id_list_tags[11][11];
int16_t scan_banks[10];
int16_t search_banks[10];
std::string fips_codes[16];
int16_t fips_known;
std::string search_ranges[10][10];
std::string search_presets[6][201];
std::string ctcss_table[81];
std::string dcs_table[214];
int16_t defdata_flags[11];
int16_t defdata_values[2][11];
std::string bandplan_table1[3][21];
std::string bandplan_table2[3][21];
std::string bandplan_table3[3][21];
std::string bandplan_table4[3][21];
std::string bandplan_table5[3][21];

int16_t current_bank;
int16_t chans_per_bank;
int16_t grid_colcount;
std::string crlf;
std::string app_title;
std::string edit_mode;
int16_t fixed_font;
std::string scanner_version;
int16_t last_read_single_bank;
int16_t list_read_ok;
int16_t scanlink_open;
int16_t vc_running;
int16_t stop_waiting;
int16_t main_winstate;
std::string opendir;
std::string savedir;
std::string backdir;
int16_t table_modified;

namespace {
// Clears any nested array of strings or integers.
template <typename T, std::size_t N>
void clear_all(T (&arr)[N]) {
    // Recurses through each dimension, so one call reaches every cell, including all 14 by 112 by
    // 13 strings of mem_table.
    for (auto& e : arr) {
        if constexpr (std::is_array_v<T>)
            clear_all(e);
        else
            e = T{};
    }
}
}  // namespace

void set_session_start_values() {
    clear_all(mem_table);
    // The priority channel of bank b is b*100+1, so bank 0 gets 1 and bank 9 gets 901; entry 10 is
    // not touched here.
    for (int b = 0; b <= 9; ++b) priority_channels[b] = static_cast<int16_t>(b * 100 + 1);
    for (int b = 0; b < 10; ++b) bank_tags[b] = "Bank: " + std::to_string(b + 1);
    bank_tags[10] = "Dummy";
    bank_tags[11] = "Search";
    for (int b = 0; b <= 9; ++b)
        for (int l = 0; l <= 9; ++l)
            id_list_tags[l][b] = "Bank " + std::to_string(b + 1) + " List " + std::to_string(l + 1);
}

void reset_tables() {
    clear_all(mem_table);
    clear_all(bank_tags);
    clear_all(scanner_bank_tags);
    clear_all(priority_channels);
    clear_all(trunk_type);
    clear_all(trunk_settings);
    clear_all(trunk_maps);
    clear_all(id_table);
    clear_all(id_list_tags);
    clear_all(scan_banks);
    clear_all(search_banks);
    clear_all(fips_codes);
    fips_known = 0;
    clear_all(search_ranges);
    clear_all(search_presets);
    clear_all(ctcss_table);
    clear_all(dcs_table);
    clear_all(defdata_flags);
    clear_all(defdata_values);
    clear_all(bandplan_table1);
    clear_all(bandplan_table2);
    clear_all(bandplan_table3);
    clear_all(bandplan_table4);
    clear_all(bandplan_table5);
    current_bank = chans_per_bank = grid_colcount = 0;
    crlf.clear();
    app_title.clear();
    edit_mode.clear();
    fixed_font = 0;
    scanner_version.clear();
    last_read_single_bank = list_read_ok = scanlink_open = vc_running = 0;
    stop_waiting = main_winstate = 0;
    opendir.clear();
    savedir.clear();
    backdir.clear();
    table_modified = 0;
}

// Only rows 1..100 are checked, and a cell counts only when val reads its text as above 0. A bank
// outside 0..10, such as the search mirror 11 or the user bandplan 12, gives 0.
int16_t bank_has_data(int bank) {
    if (bank < 0 || bank > kDummyBank) return 0;
    for (int row = 1; row <= 100; ++row)
        if (val(mem_table[kColFreq][row][bank]) > 0) return 1;
    return 0;
}
