#pragma once
// The shared tables and state of the whole program. Every window reads and
// writes them directly; cells are text exactly as files and the scanner hold them.
#include <cstdint>
#include <string>

inline constexpr int kMemCols = 14;   // columns 0..13
inline constexpr int kMemRows = 112;  // rows 0..111
inline constexpr int kMemBanks = 13;  // banks 0..12

inline constexpr int kDummyBank = 10;
inline constexpr int kSearchMirrorBank = 11;
inline constexpr int kUserBandplanBank = 12;

// Columns of a channel row in mem_table.
enum mem_column : int {
    kColNumber = 0,
    kColFreq = 1,
    kColTag = 2,
    kColTrunk = 3,
    kColRecord = 4,
    kColDelay = 5,
    kColSpare = 6,
    kColBeep = 7,
    kColTone = 8,
    kColLockout = 9,
    kColAtten = 10,
    kColMode = 11,
    kColStep = 12,
    kColComment = 13,
};

inline constexpr int kTagMax = 16;
inline constexpr int kCommentMax = 40;

// [column][row][bank]
extern std::string mem_table[kMemCols][kMemRows][kMemBanks];

extern std::string bank_tags[12];
extern std::string scanner_bank_tags[12];
extern int16_t priority_channels[11];
extern std::string trunk_type[11];
extern std::string trunk_settings[11][11];        // [setting][bank]
extern std::string trunk_maps[8][3][11];          // [column][row][bank]
extern std::string id_table[5][111][11];          // [field][id][bank]
extern std::string id_list_tags[11][11];          // [list][bank]
extern int16_t scan_banks[10];
extern int16_t search_banks[10];
extern std::string fips_codes[16];
// 1 once fips_codes hold the codes of a memory file (V1.01 or later) that
// holds at least one: only then, or after reading them from the scanner, may
// they be sent to it.
extern int16_t fips_known;
extern std::string search_ranges[10][10];         // [field][range]
extern std::string search_presets[6][201];        // [field][row]
extern std::string ctcss_table[81];
extern std::string dcs_table[214];
extern int16_t defdata_flags[11];
extern int16_t defdata_values[2][11];
extern std::string bandplan_table1[3][21];        // [field][row]
extern std::string bandplan_table2[3][21];
extern std::string bandplan_table3[3][21];
extern std::string bandplan_table4[3][21];
extern std::string bandplan_table5[3][21];

extern int16_t current_bank;
extern int16_t chans_per_bank;
extern int16_t grid_colcount;
extern std::string crlf;
extern std::string app_title;
extern std::string edit_mode;
extern int16_t fixed_font;
extern std::string scanner_version;
extern int16_t last_read_single_bank;
extern int16_t list_read_ok;
extern int16_t scanlink_open;
extern int16_t vc_running;
extern int16_t stop_waiting;
extern int16_t main_winstate;
extern std::string opendir;
extern std::string savedir;
extern std::string backdir;
// 1 after an edit of the channel table; cleared only when the user's own file
// has been written (Save, Save As). Decides whether "Save data?" is asked.
extern int16_t table_modified;

inline constexpr const char* kAppTitle = "Quellmoor for Uniden UBC785XLT";

// Puts every table and state variable back to its process-start value
// (every text "", every number 0).
void reset_tables();

// The values the tables start a session with: every channel cell empty, each
// bank's priority channel its first channel, bank tags "Bank: 1".."Bank: 10",
// "Dummy" and "Search", trunk list tags "Bank 1 List 1" and so on. The
// main window's start-up sets them before it reads the files that change them.
void set_session_start_values();

// 1 when any channel of bank 0..10 has a frequency above 0, else 0.
int16_t bank_has_data(int bank);
