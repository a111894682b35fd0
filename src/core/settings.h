#pragma once
// Settings of setup.ini, com250.ini and the program's registry key.
#include <cstdint>
#include <string>

// One int16 per key of setup.ini, each named after its key ("9khz" is khz9),
// so the file keeps its keys. Flags are 1 on, 0 off. "Settings" is the
// software setup dialog (Setup > Software Options), which sets every key it
// shows on Ok; the others say which window sets them.
struct setup_values {
    int16_t ffont;      // Settings "Display Tags in Fixed Width Font": the bank tags dialog's font
    int16_t model;      // Settings' hidden scanner model list (only "Unknown")
    int16_t khz9;       // forced to 0 at start-up; no feature uses it
    int16_t smart;      // forced to 0 at start-up; no feature uses it
    int16_t round;      // Settings "Round Frequencies according to bandplan."
    int16_t zero;       // Settings "Hide leading zero's of frequencies"
    int16_t bandplan;   // Settings' bandplan in use: 0 none, 1 BC250/785 US, 2 custom, 3..5 UBC785 plans
    int16_t savenames;  // Settings "Save memory bank tags in MEM file"
    int16_t cleartag;   // Settings "Automatically clear bank tags when selecting File _ New"
    int16_t window;     // Settings "Save Main Window Position and Size" (window.dat)
    int16_t toolbar;    // toolbars shown; the main window's View menu
    int16_t helpbar;    // kept in the file only
    int16_t synctagsr;  // Settings "Read memory bank tags from scanner when reading data."
    int16_t synctagst;  // Settings "Send memory bank tags to scanner when sending data."
    int16_t remtags;    // Settings "Software remembers last used bank tags" (names.dat)
    int16_t copytags;   // the copy/move dialog's "Include Bank Tag" box
    int16_t shiftdir;   // Settings "Reverse Channel Shift Option Buttons"
    int16_t confirm;    // kept in the file only
    int16_t delid;      // Settings "Delete Empty Trunk Id's during upload"; kept in the file only
    int16_t textra;     // Settings "Read/Send Record from trunk id's"; kept in the file only
    int16_t loadlast;   // Settings "Load last used file at startup"; 0 when that file is gone
    int16_t tabwidth;   // Settings "Save Width of Tabs" (tabw785.ini)
    int16_t linkbank;   // Settings "Upload Active Bank settings": a send sends the active banks too
    int16_t option1;    // Check Data In Table also checks the selected rows against the bandplan; no window sets it
    int16_t option2;    // forced to 0 at start-up; no feature uses it
    int16_t option3;    // Settings "Do bandplan check before every upload"
    int16_t option4;    // 1: Exit closes without asking "Exit TOLVEN?"; no window sets it
    int16_t option5;    // 0: the table check clears trunk flags outside the bank's trunk band; no window sets it
    int16_t option6;    // 0: ask before sorting a bank holding an EDACS system; no window sets it
    int16_t option7;    // forced to 0 at start-up; no feature uses it
    int16_t option8;    // kept in the file only
    int16_t option9;    // Settings "Show Easy Tag Dropdown List": tag history drop-downs in the grid
    int16_t option10;   // kept in the file only
    int16_t option11;   // Settings "Special 7.5 kHz support in VHF range"
    int16_t option12;   // Settings "Enable Step Logic": 6.25/12.5 kHz steps found by the table check
    int16_t vcstat;     // Settings "When minimized show STATUS window" (Virtual Control)
    int16_t align;      // Settings' grid text alignment: 0 left, 1 centre, 2 right
    int16_t expert;     // 1: "Are you sure?" confirmations are skipped; no window sets it
    int16_t delay1;     // ms between scanner commands at 19200 baud; the read/send window's slider, serial setup
    int16_t delay2;     // the same at 9600 baud; serial setup
    int16_t delay3;     // the same at 4800 baud; serial setup
    int16_t delay4;     // kept in the file only
    int16_t backupdelay;  // Settings: minutes between automatic backups
    int16_t backena;      // Settings "Enable Automatic Backup every:"
    int16_t findoptie0;   // the find dialog's field searched
    int16_t findoptie1;   // the find dialog's current bank or all banks
    int16_t findoptie2;   // kept in the file only
    int16_t qview;        // Settings "Virtual Control Always On Top"
    int16_t vstart;       // Settings "Always start with Virtual Control"
    int16_t vpos;         // Settings "Store Virtual Control Window position"
    int16_t infob;        // forced to 0 at start-up: the main window's Info button stays hidden
    int16_t vcm;          // Settings "Do not close editor when running Virtual Control" (0: minimise it)
    int16_t enc1;         // resume on encrypted traffic in trunk ID search mode; 0 after Settings' Ok
    int16_t enc2;         // the same in trunk scan mode
    int16_t enc3;         // the same in search mode
    int16_t enc4;         // the same in scan mode
    int16_t remtrunk;     // 1: start-up reads TTYPE.dat; read, never written
    int16_t val2;         // [cputune]; kept in the file only
};

struct com_port_settings {
    int16_t port;
    int32_t baud;
    int16_t usbc;
};

extern setup_values setup_settings;
extern com_port_settings com_settings;

inline constexpr const char* kSetupIni = "setup.ini";
inline constexpr const char* kComIni = "com250.ini";

std::string read_setup_ini(const std::string& section, const std::string& key, const std::string& fallback);
std::string read_com_ini(const std::string& section, const std::string& key, const std::string& fallback);

// The start-up read: registry folders, setup.ini with its forced values and
// clamps, com250.ini and the USB delays, then the baud cap. Returns false when
// the port lies outside 1..19; the caller then shows bad_port_message and
// ends the program without writing anything.
bool load_settings();
std::string bad_port_message(int port);

// Rewrites setup.ini whole from memory; false when it cannot be written.
bool save_setup_ini();
// Stores opendir, savedir and backdir under the registry key; false when any
// of them cannot be stored.
bool save_folder_settings();

// The access word of the About window's hidden box, a value under the
// registry key; without one, the word the program always had.
std::string about_access_word();
