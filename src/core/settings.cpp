#include "core/settings.h"

#include "core/ini_file.h"
#include "core/numeric.h"
#include "core/program_folder.h"
#include "core/registry.h"
#include "core/tables.h"
#include "core/text_file.h"

#include <vector>

SetupSettings setup_settings;
ComSettings com_settings;

namespace {
// How a key goes back into setup.ini.
enum class Write {
    Number,  // the value as it is
    Flag,    // 1 when exactly 1, else 0
    Zero,    // always 0
    Only012  // left out unless 0, 1 or 2
};

struct SetupKey {
    const char* name;
    int16_t SetupSettings::*field;
    int16_t fallback;
    Write write;
};

using S = SetupSettings;
// The order of setup.ini as it is written.
const SetupKey kKeys[] = {
    {"ffont", &S::ffont, 1, Write::Flag},
    {"model", &S::model, 0, Write::Only012},
    {"9khz", &S::khz9, 0, Write::Zero},
    {"smart", &S::smart, 1, Write::Zero},
    {"round", &S::round, 1, Write::Flag},
    {"zero", &S::zero, 0, Write::Flag},
    {"bandplan", &S::bandplan, 3, Write::Number},
    {"savenames", &S::savenames, 1, Write::Flag},
    {"cleartag", &S::cleartag, 0, Write::Flag},
    {"window", &S::window, 0, Write::Flag},
    {"toolbar", &S::toolbar, 1, Write::Flag},
    {"helpbar", &S::helpbar, 1, Write::Flag},
    {"synctagsr", &S::synctagsr, 1, Write::Flag},
    {"synctagst", &S::synctagst, 1, Write::Flag},
    {"remtags", &S::remtags, 1, Write::Flag},
    {"copytags", &S::copytags, 0, Write::Flag},
    {"shiftdir", &S::shiftdir, 0, Write::Flag},
    {"confirm", &S::confirm, 0, Write::Flag},
    {"delid", &S::delid, 1, Write::Flag},
    {"textra", &S::textra, 0, Write::Flag},
    {"loadlast", &S::loadlast, 0, Write::Flag},
    {"tabwidth", &S::tabwidth, 0, Write::Flag},
    {"linkbank", &S::linkbank, 0, Write::Flag},
    {"option1", &S::option1, 0, Write::Flag},
    {"option2", &S::option2, 0, Write::Flag},
    {"option3", &S::option3, 0, Write::Flag},
    {"option4", &S::option4, 0, Write::Flag},
    {"option5", &S::option5, 0, Write::Flag},
    {"option6", &S::option6, 0, Write::Flag},
    {"option7", &S::option7, 0, Write::Flag},
    {"option8", &S::option8, 0, Write::Flag},
    {"option9", &S::option9, 0, Write::Flag},
    {"option10", &S::option10, 0, Write::Flag},
    {"option11", &S::option11, 1, Write::Flag},
    {"option12", &S::option12, 0, Write::Flag},
    {"vcstat", &S::vcstat, 0, Write::Flag},
    {"align", &S::align, 0, Write::Only012},
    {"expert", &S::expert, 0, Write::Flag},
    {"delay1", &S::delay1, 100, Write::Number},
    {"delay2", &S::delay2, 200, Write::Number},
    {"delay3", &S::delay3, 400, Write::Number},
    {"delay4", &S::delay4, 100, Write::Number},
    {"backupdelay", &S::backupdelay, 30, Write::Number},
    {"backena", &S::backena, 1, Write::Flag},
    {"findoptie0", &S::findoptie0, 0, Write::Number},
    {"findoptie1", &S::findoptie1, 0, Write::Number},
    {"findoptie2", &S::findoptie2, 0, Write::Number},
    {"qview", &S::qview, 1, Write::Flag},
    {"vstart", &S::vstart, 0, Write::Flag},
    {"vpos", &S::vpos, 0, Write::Flag},
    {"infob", &S::infob, 1, Write::Flag},
    {"vcm", &S::vcm, 0, Write::Flag},
    {"enc1", &S::enc1, 1, Write::Flag},
    {"enc2", &S::enc2, 1, Write::Flag},
    {"enc3", &S::enc3, 1, Write::Flag},
    {"enc4", &S::enc4, 1, Write::Flag},
};

void clamp_below(int16_t& v, int16_t low) {
    if (v < low) v = low;
}
void clamp_above(int16_t& v, int16_t high) {
    if (v > high) v = high;
}

std::string read_folder(const char* name) {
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
    const IniFile setup = IniFile::load(program_file(kSetupIni));
    auto read = [&](const char* section, const char* key, int fallback) {
        std::string v = setup.get(section, key, std::to_string(fallback));
        if (v.size() > 254) v.resize(254);
        return int16_of(v);
    };
    SetupSettings& s = setup_settings;
    for (const SetupKey& k : kKeys) s.*k.field = read("setup", k.name, k.fallback);
    s.remtrunk = read("setup", "remtrunk", 1);
    s.val2 = read("cputune", "val2", 200);
    s.khz9 = s.smart = s.option2 = s.option7 = s.infob = 0;

    if (s.val2 < 100 || s.val2 > 1000) s.val2 = 200;
    for (int16_t* d : {&s.delay1, &s.delay2, &s.delay3, &s.delay4}) clamp_above(*d, 1000);
    clamp_below(s.delay1, 25);
    clamp_below(s.delay2, 100);
    clamp_below(s.delay3, 200);
    clamp_below(s.delay4, 50);
    clamp_below(s.backupdelay, 1);
    clamp_above(s.backupdelay, 99);

    const IniFile com = IniFile::load(program_file(kComIni));
    com_settings.port = int16_of(com.get("com", "port", "1"));
    com_settings.baud = int32_of(com.get("com", "baud", "19200"));
    com_settings.usbc = int16_of(com.get("com", "usbc", "0"));
    if (com_settings.usbc == 1) {
        s.delay1 = 200;
        s.delay2 = 200;
        s.delay3 = 400;
    }
    if (com_settings.port <= 0 || com_settings.port > 19) return false;
    if (com_settings.baud > 19200) com_settings.baud = 19200;
    return true;
}

std::string bad_port_message(int port) {
    return "The comport setting in the communication .ini file is wrong. Value is set at: " + std::to_string(port) +
           ". Value must be between 1 and 19. Please run the commmunication setup program.";
}

bool save_setup_ini() {
    SetupSettings& s = setup_settings;
    if (s.bandplan < 0) s.bandplan = 0;
    std::vector<std::string> lines{"[setup]"};
    for (const SetupKey& k : kKeys) {
        const int16_t v = s.*k.field;
        switch (k.write) {
        case Write::Number: lines.push_back(std::string(k.name) + "=" + std::to_string(v)); break;
        case Write::Flag: lines.push_back(std::string(k.name) + "=" + (v == 1 ? "1" : "0")); break;
        case Write::Zero: lines.push_back(std::string(k.name) + "=0"); break;
        case Write::Only012:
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
    const bool open_ok = regdata_write("opendir", opendir + "x");
    const bool save_ok = regdata_write("savedir", savedir + "x");
    const bool back_ok = regdata_write("backdir", backdir + "x");
    return open_ok && save_ok && back_ok;
}

std::string about_access_word() { return regdata_read("aboutword", "morvantix"); }
