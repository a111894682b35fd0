// The helpers that press RESUME, on a clock the test moves: Auto Resume
// after the chosen seconds on a channel, and the skip of encrypted traffic.
#include "core/settings.h"
#include "keys_fixture.h"
#include "lcd_screens.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

class ResumeTest : public KeysTest {
protected:
    std::vector<std::string> resumes() const {
        std::vector<std::string> heard = keys_heard();
        heard.erase(std::remove_if(heard.begin(), heard.end(), [](const std::string& c) { return c != "KEY00"; }),
                    heard.end());
        return heard;
    }
    // Waits until the poll has asked for the display twice more, so that a
    // key queued before now has gone out, however slow the machine.
    void let_queued_keys_go() const {
        const auto displays = [&] {
            const std::vector<sim::log_entry> log = scanner.log();
            return std::count_if(log.begin(), log.end(), [](const sim::log_entry& e) { return e.command == "LCD"; });
        };
        const auto before = displays();
        ASSERT_TRUE(pump_until([&] { return displays() >= before + 2; }));
    }
    double clock = 36000.0;  // 10:00:00
};

}  // namespace

TEST_F(ResumeTest, AutoResumePressesResumeTheChosenSecondsAfterTheScannerStopped) {
    scanner.edit([](sim::scanner_state& s) { s.squelch_open = true; });
    scanner.reply_with("LCD", lcd_reply("SCAN      0205", " 145.5250 NFM", "Fire North", ""));
    auto w = fast_panel([this](panel_window& panel) { panel.time_of_day = [this] { return clock; }; });
    child<QComboBox>(*w, "Combo1")->setCurrentIndex(1);
    EXPECT_EQ(w->resume_after, 2);
    child<QCheckBox>(*w, "Check2")->setChecked(true);
    pin_mode(*w, "00");
    ASSERT_TRUE(pump_until([&] { return w->busy && w->stop_time == 36000; }));
    scanner.clear_log();

    clock += 2.0;
    pump_for(250);
    EXPECT_TRUE(resumes().empty());
    clock += 0.2;
    ASSERT_TRUE(pump_until([&] { return resumes().size() == 1; }));
    pump_for(250);
    EXPECT_EQ(resumes().size(), 1u);  // the next stop counts from now
    EXPECT_EQ(w->stop_time, 36002);
    clock += 2.5;
    ASSERT_TRUE(pump_until([&] { return resumes().size() == 2; }));

    // Never in manual mode, nor with the box unticked.
    pin_mode(*w, "01");
    scanner.clear_log();
    clock += 30;
    pump_for(250);
    EXPECT_TRUE(resumes().empty());
    pin_mode(*w, "02");
    child<QCheckBox>(*w, "Check2")->setChecked(false);
    clock += 30;
    pump_for(250);
    EXPECT_TRUE(resumes().empty());
}

TEST_F(ResumeTest, ScanningClearsTheStopSoResumeWaitsForTheNextOne) {
    auto w = fast_panel([this](panel_window& panel) { panel.time_of_day = [this] { return clock; }; });
    child<QCheckBox>(*w, "Check2")->setChecked(true);
    pin_mode(*w, "00");  // the simulator scans: the display says SCANNING
    scanner.edit([](sim::scanner_state& s) { s.mode = 0; });
    ASSERT_TRUE(pump_until([&] { return w->fast_cycle; }));
    scanner.clear_log();
    for (int i = 0; i < 40; ++i) {  // 20 s on the panel's clock
        clock += 0.5;
        pump_for(20);
    }
    EXPECT_TRUE(resumes().empty());
}

TEST_F(ResumeTest, EncryptedTrafficIsSkippedInTheModesTheSettingsName) {
    setup_settings.enc1 = 0;
    setup_settings.enc2 = 1;
    setup_settings.enc3 = 0;
    setup_settings.enc4 = 0;
    scanner.reply_with("LCD", lcd_reply(" M123-  4567", " 851.0125 ENC", "Police", ""));
    auto w = fast_panel();
    timer(*w, "Timer12")->setInterval(100);
    pin_mode(*w, "13");
    scanner.clear_log();
    pump_for(300);
    EXPECT_TRUE(resumes().empty());

    pin_mode(*w, "12");
    ASSERT_TRUE(pump_until([&] { return resumes().size() >= 3; }));  // again and again while it lasts
    for (const sim::log_entry& e : key_log()) EXPECT_EQ(e.bytes, "KEY00\r\n");

    scanner.reply_with("LCD", lcd_reply(" M123-  4567", " 851.0125 NFM", "Police", ""));
    ASSERT_TRUE(pump_until([&] { return w->lcd.lcd_text[1].find("NFM") != std::string::npos; }));
    let_queued_keys_go();
    scanner.clear_log();
    pump_for(300);
    EXPECT_TRUE(resumes().empty());

    setup_settings.enc2 = 0;
    scanner.reply_with("LCD", lcd_reply(" M123-  4567", " 851.0125 ENC", "Police", ""));
    pump_for(300);
    EXPECT_TRUE(resumes().empty());
}
