// scanner-sim: a simulated UBC785XLT on a pseudo-terminal, started by hand.
#include "simulator.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

// Written only by the signal handler and polled by the main loop. A volatile sig_atomic_t is what
// a handler may write.
volatile std::sig_atomic_t quit = 0;

void on_signal(int) { quit = 1; }

const char* kUsage =
    "usage: scanner-sim [options]\n"
    "Opens a pseudo-terminal, prints its device and answers there as a UBC785XLT\n"
    "until interrupted; every command received is printed with the line's baud rate.\n"
    "Point a COM port of the program at the device in comports.ini:\n"
    "  [ports]\n"
    "  COM1=/dev/pts/N\n"
    "\n"
    "options:\n"
    "  --link PATH         also make PATH a symbolic link to the device\n"
    "  --model TEXT        the model named in the \"SI\" reply (default UBC785XLT)\n"
    "  --baud RATE         answer only while the line is set to RATE\n"
    "  --silent-after N    answer N commands, then none\n"
    "  --no-cr             send replies without their CR\n"
    "  --split MS          send each reply in two writes MS milliseconds apart\n"
    "  --err PREFIX        answer \"ERR\" to commands that begin with PREFIX (repeatable)\n"
    "  --transmit SPEC     put a transmission on the air (repeatable); SPEC is items\n"
    "                      joined by commas: ch=N (a memory channel) or freq=MHz,\n"
    "                      after=S, for=S (default 2), every=S (again and again),\n"
    "                      signal=0..255, ctcss=114.8, dcs=023, id=TRUNKID; e.g.\n"
    "                      --transmit freq=145.525,after=5,for=4,every=20\n"
    "  --quiet             do not print the commands\n"
    "  --help              show this text\n";

// Accepts only a whole, non-negative decimal number: an empty string or one like "12x" (end stops
// at 'x') is rejected.
bool number_arg(const char* text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < 0) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string link, model;
    // When an option is absent, these values are passed unchanged to the matching setters below.
    int baud = 0, silent_after = -1, split = 0;
    bool no_cr = false, quiet = false;
    std::vector<std::string> err_prefixes;
    std::vector<sim::transmission> transmissions;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but is the last argument falls through to the final else
        // and is rejected.
        const bool has_value = i + 1 < argc;
        bool ok = true;
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--no-cr") {
            no_cr = true;
        } else if (a == "--quiet") {
            quiet = true;
        } else if (a == "--link" && has_value) {
            link = argv[++i];
        } else if (a == "--model" && has_value) {
            model = argv[++i];
        } else if (a == "--err" && has_value) {
            err_prefixes.emplace_back(argv[++i]);
        } else if (a == "--transmit" && has_value) {
            std::string error;
            const auto t = sim::parse_transmission(argv[++i], error);
            if (!t) {
                // Names the spec and the parser's message, then exits with the same status as a
                // bad option.
                std::fprintf(stderr, "scanner-sim: --transmit %s: %s\n", argv[i], error.c_str());
                return 2;
            }
            transmissions.push_back(*t);
        } else if (a == "--baud" && has_value) {
            ok = number_arg(argv[++i], baud);
        } else if (a == "--silent-after" && has_value) {
            ok = number_arg(argv[++i], silent_after);
        } else if (a == "--split" && has_value) {
            ok = number_arg(argv[++i], split);
        } else {
            ok = false;
        }
        // An unknown or malformed option prints the usage to stderr and exits with status 2.
        if (!ok) {
            std::fprintf(stderr, "scanner-sim: bad option %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }

    // All settings are applied before the device path is printed, so a client that opens it at
    // once sees them.
    sim::scanner_simulator scanner;
    if (!model.empty()) scanner.edit([&](sim::scanner_state& s) { s.model = model; });
    scanner.answer_only_at(baud);
    scanner.silence_after(silent_after);
    scanner.drop_cr(no_cr);
    scanner.split_replies(split);
    for (const std::string& prefix : err_prefixes) scanner.answer_err(prefix);
    for (const sim::transmission& t : transmissions) scanner.transmit(t);
    if (!link.empty()) {
        // A link that cannot be made exits with status 1, set apart from the usage errors' 2.
        try {
            scanner.link_at(link);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    // The device path is the first line on stdout, and it is flushed so a script reading the pipe
    // gets it immediately.
    std::printf("%s\n", scanner.slave_path().c_str());
    std::fflush(stdout);

    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
    // Index of the next log entry to print. Each poll copies the whole log and prints only entries
    // past this index.
    size_t shown = 0;
    // Polls every 50 ms until SIGINT or SIGTERM sets quit. With --quiet the loop still runs, only
    // to wait for the signal.
    while (!quit) {
        ::usleep(50 * 1000);
        if (quiet) continue;
        const auto log = scanner.log();
        for (; shown < log.size(); ++shown)
            std::printf("%6d  %s%s\n", log[shown].baud, log[shown].command.c_str(),
                        log[shown].answered ? "" : "  (no reply)");
        std::fflush(stdout);
    }
    // Returning destroys the simulator, which ends its side of the line.
    return 0;
}
