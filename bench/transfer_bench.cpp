// Sends all 1,000 channels to the simulated scanner and reads them back at
// 19200 baud with the lowest delay the slider allows, and sets each time
// beside the floor the transfer's own pacing sets: every pause and step timer
// it waits through, plus the bytes it waits for (commands and replies of the
// chains) at 10 bits a byte. The simulator sends each reply when its bytes
// would have passed the line.
//
//   transfer_bench [--banks N]    N banks of 100 channels (default 10)
#include "core/dialogs.h"
#include "core/program_folder.h"
#include "core/serial_ports.h"
#include "core/settings.h"
#include "core/tables.h"
#include "link/transfer_window.h"
#include "simulator.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

constexpr int kBaud = 19200;
constexpr int kDelayMs = 25;  // the slider's lowest

// Every channel holds a frequency and every field is set.
void fill_table(int channels) {
    for (int n = 1; n <= channels; ++n) {
        const int bank = (n - 1) / 100, row = n - 100 * bank;
        char freq[32];
        std::snprintf(freq, sizeof freq, "%04d.%04d", 100 + n % 900, (n * 125) % 10000);
        const std::string cells[] = {"",  freq, "Channel " + std::to_string(n), std::to_string(n % 2), "1", std::to_string(n % 8),
                                     "", "1",  std::to_string(n % 292),       "0",                 "1", std::to_string(n % 4),
                                     std::to_string(n % 10)};
        for (int c = kColFreq; c <= kColStep; ++c) mem_table[c][row][bank] = cells[c];
    }
}

// Runs one transfer of the first `channels` channels in a fresh window;
// seconds from the button's click to the window's close.
double transfer(transfer_window::transfer_mode mode, sim::scanner_simulator& scanner, int banks) {
    transfer_window w;
    w.load();
    w.set_mode(mode);
    w.show();
    QEventLoop ready;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (w.findChild<QGroupBox*>("Frame3D6")->isEnabled()) ready.quit();
    });
    poll.start(20);
    ready.exec();
    poll.stop();

    const bool all = banks == 10;
    w.findChild<QRadioButton*>(all ? "Option3D2_0" : "Option3D2_2")->setChecked(true);
    w.findChild<QLineEdit*>("Text10_0")->setText("1");
    w.findChild<QLineEdit*>("Text10_1")->setText(QString::number(banks * 100));
    w.findChild<QCheckBox*>("Check3D3_0")->setChecked(true);
    scanner.clear_log();
    QEventLoop done;
    QObject::connect(&w, &QDialog::finished, &done, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    w.findChild<QPushButton*>(mode == transfer_window::transfer_mode::Read ? "command1" : "Command20")->click();
    if (w.isVisible()) done.exec();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

bool starts(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

// The floor of a transfer from what the scanner got: the pauses and step
// timers the transfer waits through, and the bytes of the exchanges it waits
// for. Polled exchanges ("SI", "PC", "KEY07", a bank's "MA" before a send)
// pass inside pauses and add no bytes of their own.
double floor_secs(transfer_window::transfer_mode mode, const sim::scanner_simulator& scanner) {
    const double d = kDelayMs / 1000.0;
    double secs = 0.6;  // the presence check
    size_t bytes = 0;
    const auto log = scanner.log();
    if (mode == transfer_window::transfer_mode::Read) {
        static const std::set<std::string> chain = {"MA", "RM", "DL", "BA", "ST", "TA", "CS"};
        for (const auto& e : log) {
            if (!chain.count(e.command.substr(0, 2))) continue;
            bytes += e.bytes.size() + e.reply.size();
            if (!starts(e.command, "CS")) secs += d;  // a step timer after every reply but the last
        }
        if (log.size() >= 10 && starts(log[log.size() - 10].command, "PC")) secs += 10 * 0.1;  // priority channels
    } else {
        secs += 2 * d;  // "KEY07" twice
        for (size_t i = 0; i < log.size(); ++i) {
            const auto& e = log[i];
            if (starts(e.command, "SI") || starts(e.command, "KEY07") || starts(e.command, "MA")) continue;
            bytes += e.bytes.size() + e.reply.size();
            secs += d;  // a step timer, or the second pause before a channel's "PM"
            // The first "PM" of a channel also waits the first pause; the
            // repeated one follows the step command.
            if (starts(e.command, "PM") && (i == 0 || !starts(log[i - 1].command, "ST "))) secs += d;
        }
    }
    return secs + static_cast<double>(bytes) * 10.0 / kBaud;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    int banks = 10;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--banks") == 0) banks = std::max(1, std::min(10, std::atoi(argv[i + 1])));
    QApplication app(argc, argv);
    QTemporaryDir folder;
    app_path = folder.path().toStdString();
    reset_tables();
    dialog_script::activate();
    sim::scanner_simulator scanner;
    scanner.pace_line(true);
    scanner.trust_line_rate(true);
    set_com_device_path(1, scanner.slave_path());
    com_settings = {1, kBaud, 0};
    setup_settings.delay1 = kDelayMs;
    setup_settings.expert = 1;
    fill_table(banks * 100);

    std::printf("%d channels at %d baud, delay %d ms\n", banks * 100, kBaud, kDelayMs);
    std::printf("%-6s %10s %10s %8s\n", "", "time (s)", "floor (s)", "ratio");
    for (const auto mode : {transfer_window::transfer_mode::Send, transfer_window::transfer_mode::Read}) {
        const double took = transfer(mode, scanner, banks);
        const double floor = floor_secs(mode, scanner);
        std::printf("%-6s %10.2f %10.2f %8.3f\n", mode == transfer_window::transfer_mode::Send ? "send" : "read", took,
                    floor, took / floor);
        std::fflush(stdout);
    }
    return 0;
}
