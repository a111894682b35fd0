/*
 * Loads and saves the panel's settings: globals read from two INI files in the program folder, the
 * main panel's position, and values kept in the registry under the current user. The read
 * functions check as they go: flags are forced to 0 or 1, and a zero status-window position is
 * replaced by one near the screen's lower right corner. vfo_ini_lines writes the whole VFO file
 * back from the globals in a fixed layout, including keys that read_vfo_values does not read.
 */
#include "panel/panel_settings.h"

#include "core/ini_file.h"
#include "core/numeric.h"
#include "core/program_folder.h"
#include "core/registry.h"
#include "core/text_file.h"
#include "panel/user_folders.h"

#include <algorithm>

int32_t status_left = 0;
int32_t status_top = 0;
int16_t status_custom = 0;
int16_t custom_display = 0;
std::string log_filename;
std::string audio_path;
int16_t audio_quality = 0;
int16_t record_trigger = 0;
int16_t post_busy_delay = 100;
std::array<int16_t, 15> vfo_options{};

namespace {

constexpr const char* kStoreKey = "Software\\ZarvoTOLVEN\\VirtualControl";
// The compact status window's size and the room left for the task bar.
constexpr int32_t kStatusWidth = 3180;
constexpr int32_t kStatusHeight = 1290;
constexpr int32_t kTaskBar = 500;
// What nothing in the program sets, written as the file has always held it.
constexpr int kSpeed = 25;

// Anything but exactly 1, such as 2 or -1, becomes 0.
int16_t zero_or_one(int16_t v) { return v == 1 ? 1 : 0; }

std::string num(int32_t v) { return std::to_string(v); }

}  // namespace

std::string read_vfo_ini(const std::string& section, const std::string& key, const std::string& fallback) {
    return read_profile_string(program_file(kVfoIni), section, key, fallback);
}

std::string read_audio_ini(const std::string& section, const std::string& key, const std::string& fallback) {
    return read_profile_string(program_file(kAudioIni), section, key, fallback);
}

void read_vfo_values(int32_t screen_width, int32_t screen_height) {
    log_filename = usable_log_file(read_vfo_ini("log", "filename", "c:\\log.csv"));
    audio_path = usable_audio_folder(read_vfo_ini("log", "audiopath", "c:\\"));
    custom_display = zero_or_one(int16_of(read_vfo_ini("color", "custom", "0")));
    vfo_options.fill(0);
    // Only these option numbers are read; the rest stay 0 after the fill, although options 1..14
    // are all written back.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 12, 14})
        vfo_options[static_cast<size_t>(n)] = int16_of(read_vfo_ini("options", "option" + std::to_string(n), "0"));
    status_left = int32_of(read_vfo_ini("statuswindow", "left", "0"));
    // A stored 0 means unset: a screen width of 15360 gives 15360 - 3180 = 12180.
    if (status_left == 0) status_left = screen_width - kStatusWidth;
    status_top = int32_of(read_vfo_ini("statuswindow", "top", "0"));
    // A screen height of 11520 gives 11520 - 1290 - 500 = 9730, leaving room for the task bar.
    if (status_top == 0) status_top = screen_height - kStatusHeight - kTaskBar;
    status_custom = int16_of(read_vfo_ini("statuswindow", "custom", "0"));
    if (status_custom != 0 && status_custom != 1) status_custom = 0;
}

void read_audio_values() {
    audio_quality = zero_or_one(int16_of(read_audio_ini("setup", "qual", "0")));
    record_trigger = zero_or_one(int16_of(read_audio_ini("setup", "trigger", "0")));
    post_busy_delay = int16_of(read_audio_ini("setup", "delay", "100"));
}

panel_place read_panel_place() {
    panel_place p;
    p.left = int32_of(read_vfo_ini("pos", "left", "200"));
    p.top = int32_of(read_vfo_ini("pos", "top", "200"));
    p.height = int32_of(read_vfo_ini("pos", "height", "8700"));
    return p;
}

std::vector<std::string> vfo_ini_lines(const panel_place& place) {
    // The version line comes first, then the sections in the order the file has always held them.
    std::vector<std::string> lines = {"TOLVEN-VFO ini data v1.01", "[statuswindow]", "left=" + num(status_left),
                                      "top=" + num(status_top), "custom=" + num(status_custom), "[setup]"};
    for (int n = 0; n <= 5; ++n) lines.push_back("color" + num(n) + "=0");
    lines.push_back("speed=" + num(kSpeed));
    lines.push_back("speed2=" + num(kSpeed));
    lines.push_back("keyboard=0");
    for (int n = 0; n <= 4; ++n) lines.push_back("centertune" + num(n) + "=0");
    for (const char* line : {"[offset]", "start=", "end=", "shift=", "[pos]"}) lines.push_back(line);
    lines.push_back("left=" + num(place.left));
    lines.push_back("top=" + num(place.top));
    lines.push_back("height=" + num(place.height));
    lines.push_back("ontop=0");
    lines.push_back("[log]");
    lines.push_back("filename = " + log_filename);
    lines.push_back("audiopath = " + audio_path);
    lines.push_back("[color]");
    lines.push_back("custom= " + num(custom_display));
    lines.push_back("[options]");
    for (int n = 1; n <= 14; ++n)
        lines.push_back("option" + num(n) + (n < 10 ? " = " : "= ") + num(vfo_options[static_cast<size_t>(n)]));
    return lines;
}

bool write_vfo_ini(const panel_place& place) { return write_text_lines(program_file(kVfoIni), vfo_ini_lines(place)); }

bool save_audio_ini() {
    return write_text_lines(program_file(kAudioIni),
                            {"ZEM-VFO ini data v1.00", "[setup]", "qual=" + num(audio_quality),
                             "delay=" + num(post_busy_delay), "trigger=" + num(record_trigger)});
}

std::string panel_store_read(const std::string& key, const std::string& fallback) {
    const std::string v = reg_read_value(registry_root::CurrentUser, kStoreKey, key);
    // A value stored as empty reads back as the fallback.
    return v.empty() ? fallback : v;
}

void panel_store_write(const std::string& key, const std::string& value) {
    reg_write_value(registry_root::CurrentUser, kStoreKey, key, value);
}

// A stored name shorter than four characters counts as unset and gives "Terminal".
std::string display_font_name(const std::string& stored) { return stored.size() < 4 ? "Terminal" : stored; }

// Kept within 8..24: 30 gives 24, and 0 gives 8.
int16_t display_font_size(int16_t stored) { return std::clamp<int16_t>(stored, 8, 24); }
