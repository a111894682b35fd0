#include "link/autodetect.h"

#include "core/settings.h"
#include "core/wait.h"
#include "link/reply_fields.h"
#include "link/scanner_port.h"

#include <array>

namespace {

struct Trial {
    int32_t baud;
    const char* answer;  // what the reply must hold at this rate
};
constexpr std::array<Trial, 3> kTrials = {{{4800, "UBC785"}, {9600, "UBC785"}, {19200, "UBC"}}};

}  // namespace

AutodetectResult autodetect_scanner() {
    std::array<bool, 20> usable{};
    for (int port = 1; port <= 19; ++port) {
        ScannerPort probe;
        usable[port] = probe.open(port, 0) == 0;
    }
    AutodetectResult result;
    for (int port = 1; port <= 19; ++port) {
        if (!usable[port]) continue;
        for (const Trial& trial : kTrials) {
            ScannerPort line;
            if (line.open(port, trial.baud) != 0) continue;
            line.send("SI");
            wait_secs(0.2f);
            line.send("SI");
            wait_secs(0.2f);
            result.last_input = line.input();
            if (contains(result.last_input, trial.answer)) {
                com_settings.port = static_cast<int16_t>(port);
                com_settings.baud = trial.baud;
                result.found = true;
            }
        }
    }
    return result;
}
