#pragma once
// The read/send window run against the simulated scanner, with the step timers
// and the pauses between "PM" commands made as short as they go, so whole
// transfers run in seconds. Channels are filled alike in the table and the
// simulator from their number, so every field and tone form comes round.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "link/transfer_window.h"
#include "sim_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <iterator>

class TransferTest : public SimTest {
protected:
    enum range_option { AllBanks = 0, SingleBank = 1, ChannelRange = 2 };

    // A loaded, shown window, ready for a transfer (in read mode once the bank
    // names were read, or names_read is false and the scanner left them
    // unanswered: 3 s later).
    std::unique_ptr<transfer_window> open_window(transfer_window::transfer_mode mode, bool names_read = true) {
        scanner.trust_line_rate(true);  // one rate throughout: no need to wait for it to settle
        auto w = std::make_unique<transfer_window>();
        w->load();
        w->set_mode(mode);
        setup_settings.delay1 = 1;  // the pauses inside the send
        for (QTimer* t : w->findChildren<QTimer*>())
            if (t->objectName().startsWith("timer2_") || t->objectName().startsWith("Timer4_")) t->setInterval(0);
        w->show();
        EXPECT_TRUE(pump_until([&] { return w->findChild<QGroupBox*>("Frame3D6")->isEnabled(); }, 6000));
        if (mode == transfer_window::transfer_mode::Read) {
            EXPECT_EQ(text_of(*w, "Text3"), names_read ? "Names Read Ok" : "");
        }
        scanner.clear_log();
        return w;
    }


    // Range option, bank or Start/End, and what to transfer.
    static void choose(transfer_window& w, range_option option, int bank = -1, const char* start = "",
                       const char* end = "") {
        child<QRadioButton>(w, ("Option3D2_" + std::to_string(option)).c_str())->setChecked(true);
        if (bank >= 0) child<QComboBox>(w, "Combo1")->setCurrentIndex(bank);
        if (option == ChannelRange) {
            child<QLineEdit>(w, "Text10_0")->setText(start);
            child<QLineEdit>(w, "Text10_1")->setText(end);
        }
    }
    static void tick(transfer_window& w, bool frequencies, bool search) {
        child<QCheckBox>(w, "Check3D3_0")->setChecked(frequencies);
        child<QCheckBox>(w, "Check3D3_2")->setChecked(search);
    }
    static void click(transfer_window& w, const char* button) { child<QPushButton>(w, button)->click(); }
    static bool closes(transfer_window& w, int ms) {
        return pump_until([&] { return !w.isVisible(); }, ms);
    }

    // The commands the scanner got, without the presence check's two "SI".
    std::vector<std::string> after_check() const {
        auto all = scanner.commands();
        EXPECT_GE(all.size(), 2u);
        if (all.size() >= 2 && all[0] == "SI" && all[1] == "SI") all.erase(all.begin(), all.begin() + 2);
        return all;
    }

    // Channel n as the scanner holds it and as the table holds it.
    static sim::memory_channel sim_channel(int n) {
        sim::memory_channel c;
        char digits[32];
        std::snprintf(digits, sizeof digits, "%04d%04d", 25 + n, (n * 125) % 10000);
        c.freq = digits;
        c.tag = n % 7 == 0 ? "" : n % 5 == 0 ? "Sixteen chars, " + std::to_string(n % 10) : "Ch " + std::to_string(n);
        c.trunk = n % 2 == 1;
        c.record = n % 3 == 1;
        c.lockout = n % 5 == 2;
        c.atten = n % 7 == 3;
        c.beep = n % 11 == 4;
        c.delay = n % 8;
        c.mode = sim_modes[n % 4];
        c.step = sim::kStepForms[n % 10];
        c.tone = n % 143;
        c.tone_minus = c.tone > 0 && n % 3 == 0;
        return c;
    }
    static void fill_cells(int n) { store_cells(n, sim_channel(n)); }
    // Channel n of the table as the scanner's channel c reads.
    static void store_cells(int n, const sim::memory_channel& c) {
        const int bank = (n - 1) / 100, row = n - 100 * bank;
        const auto flag = [](bool on) { return on ? "1" : "0"; };
        auto cell = [&](int col) -> std::string& { return mem_table[col][row][bank]; };
        cell(kColFreq) = c.freq.substr(0, 4) + "." + c.freq.substr(4);
        cell(kColTag) = c.tag;
        cell(kColTrunk) = flag(c.trunk);
        cell(kColRecord) = flag(c.record);
        cell(kColDelay) = std::to_string(c.delay);
        cell(kColBeep) = flag(c.beep);
        cell(kColTone) = std::to_string(c.tone + (c.tone_minus ? 149 : 0));
        cell(kColLockout) = flag(c.lockout);
        cell(kColAtten) = flag(c.atten);
        cell(kColMode) = std::to_string(std::find(std::begin(sim_modes), std::end(sim_modes), c.mode) - sim_modes);
        cell(kColStep) = std::to_string(std::find(std::begin(sim::kStepForms), std::end(sim::kStepForms), c.step) -
                                        sim::kStepForms);
    }
    static bool same_channel(const sim::memory_channel& a, const sim::memory_channel& b) {
        return a.freq == b.freq && a.tag == b.tag && a.trunk == b.trunk && a.record == b.record &&
               a.lockout == b.lockout && a.atten == b.atten && a.beep == b.beep && a.delay == b.delay &&
               a.mode == b.mode && a.step == b.step && a.tone == b.tone && a.tone_minus == b.tone_minus;
    }
    static std::vector<std::string> row_of(int bank, int row) {
        std::vector<std::string> out;
        for (int c = kColFreq; c <= kColStep; ++c)
            if (c != kColSpare) out.push_back(mem_table[c][row][bank]);
        return out;
    }

    static constexpr const char* sim_modes[4] = {"FM", "WFM", "AM", "NFM"};
};
