#pragma once
// Finding the scanner: every COM port 1..19 that can be opened is asked "SI"
// at 4800, 9600 and 19200 baud. Each answer sets com_settings.port and baud,
// so the last port and rate that answered win.
#include <string>
#include <vector>

struct autodetect_result {
    bool found = false;
    std::string device;      // of the port found
    std::string last_input;  // what the last trial read
    // Ports whose device is there but may not be used, each told as
    // port_failure_text tells it.
    std::vector<std::string> refused;
};

autodetect_result autodetect_scanner();
