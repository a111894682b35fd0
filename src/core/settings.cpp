/*
 * Loads and saves the program settings. load_settings fills the globals setup_settings and
 * com_settings from setup.ini and com250.ini, takes the three folders from the registry key, and
 * then forces and clamps values. save_setup_ini rebuilds setup.ini whole from setup_settings
 * through kKeys, whose order is the file's order and whose write rule decides each key's text.
 * remtrunk and val2 sit outside the table: remtrunk is only read, and val2 is written under
 * [cputune].
 */
#include "core/settings.h"

#include "core/ini_file.h"
#include "core/numeric.h"
#include "core/program_folder.h"
#include "core/registry.h"
#include "core/tables.h"
#include "core/text_file.h"

#include <vector>

setup_values setup_settings;
com_port_settings com_settings;

namespace {
// How a key goes back into setup.ini.
enum class write_rule {
    Number,  // the value as it is
    Flag,    // 1 when exactly 1, else 0
    Zero,    // always 0
    Only012  // left out unless 0, 1 or 2
};

// The member pointer lets one loop read and write every field by its key name.
struct setup_key {
    const char* name;
    int16_t setup_values::*field;
    int16_t fallback;
    write_rule write;
};

// The order of setup.ini as it is written.
const setup_key kKeys[] = {
    {"ffont", &setup_values::ffont, 1, write_rule::Flag},
    {"model", &setup_values::model, 0, write_rule::Only012},
    {"9khz", &setup_values::khz9, 0, write_rule::Zero},
    {"smart", &setup_values::smart, 1, write_rule::Zero},
    {"round", &setup_values::round, 1, write_rule::Flag},
    {"zero", &setup_values::zero, 0, write_rule::Flag},
    {"bandplan", &setup_values::bandplan, 3, write_rule::Number},
    {"savenames", &setup_values::savenames, 1, write_rule::Flag},
    {"cleartag", &setup_values::cleartag, 0, write_rule::Flag},
    {"window", &setup_values::window, 0, write_rule::Flag},
    {"toolbar", &setup_values::toolbar, 1, write_rule::Flag},
    {"helpbar", &setup_values::helpbar, 1, write_rule::Flag},
    {"synctagsr", &setup_values::synctagsr, 1, write_rule::Flag},
    {"synctagst", &setup_values::synctagst, 1, write_rule::Flag},
    {"remtags", &setup_values::remtags, 1, write_rule::Flag},
    {"copytags", &setup_values::copytags, 0, write_rule::Flag},
    {"shiftdir", &setup_values::shiftdir, 0, write_rule::Flag},
    {"confirm", &setup_values::confirm, 0, write_rule::Flag},
    {"delid", &setup_values::delid, 1, write_rule::Flag},
    {"textra", &setup_values::textra, 0, write_rule::Flag},
    {"loadlast", &setup_values::loadlast, 0, write_rule::Flag},
    {"tabwidth", &setup_values::tabwidth, 0, write_rule::Flag},
    {"linkbank", &setup_values::linkbank, 0, write_rule::Flag},
    {"option1", &setup_values::option1, 0, write_rule::Flag},
    {"option2", &setup_values::option2, 0, write_rule::Flag},
    {"option3", &setup_values::option3, 0, write_rule::Flag},
    {"option4", &setup_values::option4, 0, write_rule::Flag},
    {"option5", &setup_values::option5, 0, write_rule::Flag},
    {"option6", &setup_values::option6, 0, write_rule::Flag},
    {"option7", &setup_values::option7, 0, write_rule::Flag},
    {"option8", &setup_values::option8, 0, write_rule::Flag},
    {"option9", &setup_values::option9, 0, write_rule::Flag},
    {"option10", &setup_values::option10, 0, write_rule::Flag},
    {"option11", &setup_values::option11, 1, write_rule::Flag},
    {"option12", &setup_values::option12, 0, write_rule::Flag},
    {"vcstat", &setup_values::vcstat, 0, write_rule::Flag},
    {"align", &setup_values::align, 0, write_rule::Only012},
    {"expert", &setup_values::expert, 0, write_rule::Flag},
    {"delay1", &setup_values::delay1, 100, write_rule::Number},
    {"delay2", &setup_values::delay2, 200, write_rule::Number},
    {"delay3", &setup_values::delay3, 400, write_rule::Number},
    {"delay4", &setup_values::delay4, 100, write_rule::Number},
    {"backupdelay", &setup_values::backupdelay, 30, write_rule::Number},
    {"backena", &setup_values::backena, 1, write_rule::Flag},
    {"findoptie0", &setup_values::findoptie0, 0, write_rule::Number},
    {"findoptie1", &setup_values::findoptie1, 0, write_rule::Number},
    {"findoptie2", &setup_values::findoptie2, 0, write_rule::Number},
    {"qview", &setup_values::qview, 1, write_rule::Flag},
    {"vstart", &setup_values::vstart, 0, write_rule::Flag},
    {"vpos", &setup_values::vpos, 0, write_rule::Flag},
    {"infob", &setup_values::infob, 1, write_rule::Flag},
    {"vcm", &setup_values::vcm, 0, write_rule::Flag},
    {"enc1", &setup_values::enc1, 1, write_rule::Flag},
    {"enc2", &setup_values::enc2, 1, write_rule::Flag},
    {"enc3", &setup_values::enc3, 1, write_rule::Flag},
    {"enc4", &setup_values::enc4, 1, write_rule::Flag},
};

void clamp_below(int16_t& v, int16_t low) {
    if (v < low) v = low;
}
void clamp_above(int16_t& v, int16_t high) {
    if (v > high) v = high;
}

std::string read_folder(const char* name) {
    // A folder never stored reads as "unknownx". regdata_read drops the last character, giving
    // "unknown", which means the program folder.
    const std::string v = regdata_read(name, "unknownx");
    return v == "unknown" ? app_path : v;
}
}  // namespace

std::string read_setup_ini(const std::string& section, const std::string& key, const std::string& fallback) {
    return read_profile_string(program_file(kSetupIni), section, key, fallback);
}

std::string read_com_ini(const std::string& section, const std::string& key, const std::string& fallback) {
    return read_profile_string(program_file(kComIni), section, key, fallback);
}

bool load_settings() {
    opendir = read_folder("opendir");
    savedir = read_folder("savedir");
    backdir = read_folder("backdir");

    // One read of the file serves every key.
    const ini_file setup = ini_file::load(program_file(kSetupIni));
    auto read = [&](const char* section, const char* key, int fallback) {
        std::string v = setup.get(section, key, std::to_string(fallback));
        // The value is cut to 254 characters before parsing. Text that is not a number reads as 0,
        // and so does a number outside int16.
        if (v.size() > 254) v.resize(254);
        return int16_of(v);
    };
    setup_values& s = setup_settings;
    for (const setup_key& k : kKeys) s.*k.field = read("setup", k.name, k.fallback);
    s.remtrunk = read("setup", "remtrunk", 1);
    s.val2 = read("cputune", "val2", 200);
    // These five are zeroed after reading, whatever the file holds.
    s.khz9 = s.smart = s.option2 = s.option7 = s.infob = 0;

    // A val2 outside 100..1000 is reset to 200, so 50 becomes 200.
    if (s.val2 < 100 || s.val2 > 1000) s.val2 = 200;
    // Delays are capped at 1000 first and then raised to each delay's minimum. For delay1, 10
    // becomes 25 and 5000 becomes 1000.
    for (int16_t* d : {&s.delay1, &s.delay2, &s.delay3, &s.delay4}) clamp_above(*d, 1000);
    clamp_below(s.delay1, 25);
    clamp_below(s.delay2, 100);
    clamp_below(s.delay3, 200);
    clamp_below(s.delay4, 50);
    // For example, a backupdelay of 0 becomes 1 and 120 becomes 99.
    clamp_below(s.backupdelay, 1);
    clamp_above(s.backupdelay, 99);

    const ini_file com = ini_file::load(program_file(kComIni));
    com_settings.port = int16_of(com.get("com", "port", "1"));
    com_settings.baud = int32_of(com.get("com", "baud", "19200"));
    com_settings.usbc = int16_of(com.get("com", "usbc", "0"));
    // This runs after the clamps, so with usbc=1 these three delays always hold 200, 200 and 400.
    if (com_settings.usbc == 1) {
        s.delay1 = 200;
        s.delay2 = 200;
        s.delay3 = 400;
    }
    // On failure com_settings.port keeps the bad value for bad_port_message, and the baud is left
    // uncapped.
    if (com_settings.port <= 0 || com_settings.port > 19) return false;
    // A baud such as 38400 becomes 19200; lower values are kept as they are.
    if (com_settings.baud > 19200) com_settings.baud = 19200;
    return true;
}

std::string bad_port_message(int port) {
    return "The comport setting in the communication .ini file is wrong. Value is set at: " + std::to_string(port) +
           ". Value must be between 1 and 19. Please run the commmunication setup program.";
}

bool save_setup_ini() {
    setup_values& s = setup_settings;
    // A negative bandplan is changed in memory as well as in the file.
    if (s.bandplan < 0) s.bandplan = 0;
    std::vector<std::string> lines{"[setup]"};
    for (const setup_key& k : kKeys) {
        const int16_t v = s.*k.field;
        switch (k.write) {
        case write_rule::Number: lines.push_back(std::string(k.name) + "=" + std::to_string(v)); break;
        // Only exactly 1 writes "1", so a stored 2 is saved as 0.
        case write_rule::Flag: lines.push_back(std::string(k.name) + "=" + (v == 1 ? "1" : "0")); break;
        case write_rule::Zero: lines.push_back(std::string(k.name) + "=0"); break;
        case write_rule::Only012:
            // A value such as model=5 drops the key, and the next load then gets its fallback.
            if (v >= 0 && v <= 2) lines.push_back(std::string(k.name) + "=" + std::to_string(v));
            break;
        }
    }
    lines.push_back("[cputune]");
    lines.push_back("val2=" + std::to_string(s.val2));
    lines.push_back("val3=0");
    return write_text_lines(program_file(kSetupIni), lines);
}

bool save_folder_settings() {
    // All three writes are attempted even if one fails. Each appends the "x" that regdata_read
    // removes.
    const bool open_ok = regdata_write("opendir", opendir + "x");
    const bool save_ok = regdata_write("savedir", savedir + "x");
    const bool back_ok = regdata_write("backdir", backdir + "x");
    return open_ok && save_ok && back_ok;
}

// Without a stored value, the fallback comes back with its last character dropped, like every
// value under the key.
std::string about_access_word() { return regdata_read("aboutword", "morvantix"); }
