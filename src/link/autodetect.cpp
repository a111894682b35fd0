/*
 * Probes COM ports 1..kComPortCount in two passes: first each port is opened at rate 0 to learn
 * which open at all, keeping the failure text of those refused for permission; then each usable
 * port is reopened at every rate in kTrials, sent "SI" twice with 0.2 s pauses, and its input
 * searched for that rate's answer. A match does not end the search, so com_settings and device end
 * up holding the last port and rate that answered.
 */
#include "link/autodetect.h"

#include "core/serial_ports.h"
#include "core/settings.h"
#include "core/wait.h"
#include "link/reply_fields.h"
#include "link/scanner_port.h"

#include <array>

namespace {

struct baud_trial {
    int32_t baud;
    const char* answer;  // what the reply must hold at this rate
};
constexpr std::array<baud_trial, 3> kTrials = {{{4800, "UBC785"}, {9600, "UBC785"}, {19200, "UBC"}}};

}  // namespace

autodetect_result autodetect_scanner() {
    autodetect_result result;
    // The devices are looked up once: the ports keep their numbers throughout.
    const auto devices = com_devices();
    // Index 0 is never used, so ports index the array directly.
    std::array<bool, kComPortCount + 1> usable{};
    for (int port = 1; port <= kComPortCount; ++port) {
        scanner_port probe;
        usable[port] = probe.open_device(port, devices[port].path, 0) == 0;
        if (!usable[port] && probe.failure_kind() == port_failure::PermissionDenied)
            result.refused.push_back(probe.failure());
    }
    for (int port = 1; port <= kComPortCount; ++port) {
        if (!usable[port]) continue;
        for (const baud_trial& trial : kTrials) {
            scanner_port line;
            if (line.open_device(port, devices[port].path, trial.baud) != 0) continue;
            line.send("SI");
            wait_secs(0.2f);
            line.send("SI");
            wait_secs(0.2f);
            result.last_input = line.input();
            if (contains(result.last_input, trial.answer)) {
                com_settings.port = static_cast<int16_t>(port);
                com_settings.baud = trial.baud;
                result.device = devices[port].path;
                result.found = true;
            }
        }
    }
    return result;
}
