#pragma once
// The Virtual Control window's own settings: vfo.ini and audio.ini in the
// program folder and its section of the per-user store. Read when the window
// opens, written whole when it closes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// vfo.ini [statuswindow]: the compact status window's place (twips) and
// whether it opens there.
extern int32_t status_left;
extern int32_t status_top;
extern int16_t status_custom;
// vfo.ini [color] custom: 1 = the display takes the stored font and colours.
extern int16_t custom_display;
// vfo.ini [log]: the hit-log file and the recordings' folder; one that is not
// there is read as the user's folder of the program (user_folders.h).
extern std::string log_filename;
extern std::string audio_path;
// audio.ini [setup].
extern int16_t audio_quality;    // qual: 0 Low, 1 Medium
extern int16_t record_trigger;   // trigger: 0 or 1, kept only
extern int16_t post_busy_delay;  // delay, ms
// vfo.ini [options] option1..option14 by their number (index 0 unused).
// option14, "Log History Data to disk:", came after the others: it is the
// last line of the file, so older readers find every other line where it
// was, and an older file without it reads as unticked.
extern std::array<int16_t, 15> vfo_options;

inline constexpr const char* kVfoIni = "vfo.ini";
inline constexpr const char* kAudioIni = "audio.ini";

// One key of vfo.ini or audio.ini in the program folder; fallback when the
// file, the section or the key is missing. At most 254 characters.
std::string read_vfo_ini(const std::string& section, const std::string& key, const std::string& fallback);
std::string read_audio_ini(const std::string& section, const std::string& key, const std::string& fallback);

// The globals above as vfo.ini and audio.ini hold them. The status window's
// place 0 means "bottom right of the screen" (screen size in twips); a custom
// flag other than 0 and 1 reads as 0; qualities and triggers other than 0
// and 1 read as 0.
void read_vfo_values(int32_t screen_width, int32_t screen_height);
void read_audio_values();

// The panel's own place in vfo.ini [pos], twips.
struct panel_place {
    int32_t left = 200;
    int32_t top = 200;
    int32_t height = 8700;
};
panel_place read_panel_place();

// vfo.ini as the panel writes it at closing, line by line.
std::vector<std::string> vfo_ini_lines(const panel_place& place);
// Both files rewritten whole (a failed write leaves the old file whole); false
// when a file could not be written.
bool write_vfo_ini(const panel_place& place);
bool save_audio_ini();

// The display's font and colours in the per-user store (application
// "ZarvoTOLVEN", section "VirtualControl").
std::string panel_store_read(const std::string& key, const std::string& fallback);
void panel_store_write(const std::string& key, const std::string& value);

// A stored font name shorter than 4 characters is "Terminal"; sizes are kept
// to 8..24.
std::string display_font_name(const std::string& stored);
int16_t display_font_size(int16_t stored);
