#pragma once
// Settings of setup.ini, com250.ini and the program's registry key.
#include <cstdint>
#include <string>

// One int16 per key of setup.ini, named after its key ("9khz" is khz9).
struct setup_values {
    int16_t ffont, model, khz9, smart, round, zero, bandplan, savenames, cleartag, window, toolbar, helpbar,
        synctagsr, synctagst, remtags, copytags, shiftdir, confirm, delid, textra, loadlast, tabwidth, linkbank,
        option1, option2, option3, option4, option5, option6, option7, option8, option9, option10, option11,
        option12, vcstat, align, expert, delay1, delay2, delay3, delay4, backupdelay, backena, findoptie0,
        findoptie1, findoptie2, qview, vstart, vpos, infob, vcm, enc1, enc2, enc3, enc4;
    int16_t remtrunk;  // read, never written
    int16_t val2;      // [cputune]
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
