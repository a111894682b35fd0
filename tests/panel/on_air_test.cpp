// A transmission put on the simulated scanner's air, end to end through the
// Virtual Control window: the busy lamp while it lasts, one line in the
// history and the hit log, and one recording (from the synthetic sound input).
#include "audio/audio_fixture.h"
#include "core/text_file.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

class OnAirTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        scanner.edit([](sim::scanner_state& s) {
            s.channels[205] = {.freq = "01455250", .tag = "Fire North", .mode = "NFM"};
            s.bank_tags[2] = "Fire Dept";
            s.mode = 0;  // scanning
        });
        write("vfo.ini", "[log]\r\nfilename = " + file("hits.csv") + "\r\naudiopath = " + audio_folder() + "\r\n");
        write("audio.ini", "[setup]\r\ndelay=150\r\n");
    }

    // Polling fast, hits looked for every 20 ms on a fixed clock, logging to
    // disk and recording.
    std::unique_ptr<panel_window> listening_panel() {
        auto w = std::make_unique<panel_window>();
        w->hit_clock = [] { return QDateTime(QDate(2026, 3, 12), QTime(10, 0, 30)); };
        w->open();
        for (const char* t : {"Timer1", "Timer10"}) timer(*w, t)->setInterval(5);
        timer(*w, "Timer8")->setInterval(20);
        child<QCheckBox>(*w, "Check3")->setChecked(true);
        child<QPushButton>(*w, "cmdStart")->click();
        return w;
    }

    static bool lamp_shown(const panel_window& w) {
        return child<QWidget>(w, "Picture11")->isVisibleTo(&w) && child<QWidget>(w, "Label4_3")->isVisibleTo(&w);
    }
    static int rows_logged(const panel_window& w) {
        int n = 0;
        while (n < 100 && !w.history.cell(n + 1, 0).empty()) ++n;
        return n;
    }
};

}  // namespace

TEST_F(OnAirTest, ATransmissionLightsTheLampIsLoggedOnceAndRecorded) {
    auto w = listening_panel();
    ASSERT_TRUE(pump_until([&] { return w->fast_cycle; }));
    EXPECT_FALSE(lamp_shown(*w));

    // On the air until the panel has seen all it shows of it, however slow
    // the machine; then the carrier drops.
    scanner.transmit({.channel = 205, .for_ms = 60000});
    ASSERT_TRUE(pump_until([&] { return w->busy; }));
    EXPECT_TRUE(lamp_shown(*w));
    EXPECT_EQ(w->lcd.channel_text, "0205");
    EXPECT_TRUE(pump_until([&] { return w->signal_level == 200; }));
    ASSERT_TRUE(pump_until([&] { return label(*w, "Label27") == "Recording" && rows_logged(*w) == 1; }));
    pump_for(200);
    scanner.edit(sim::end_transmission);

    // Off the air: the lamp goes out, the scan goes on, the recording is saved.
    ASSERT_TRUE(pump_until([&] { return !w->busy && w->fast_cycle; }));
    EXPECT_FALSE(lamp_shown(*w));
    ASSERT_TRUE(pump_until([&] { return recordings().size() == 1 && label(*w, "Label27").isEmpty(); }));
    pump_for(100);  // hit ticks enough to log a second line, were there one

    EXPECT_EQ(rows_logged(*w), 1);
    const std::string line =
        "SCAN , 3:Fire Dept        , 0205:Fire North       ,  145.5250 ,  ,  ,  , 10:00 , NFM,12/03/2026";
    EXPECT_EQ(w->history.export_lines()[1], line + ",");
    EXPECT_EQ(read("hits.csv"), "TOLVEN,Zarvo, Vandrelund\r\n" + line + "\r\n");

    const QString name = recordings()[0];
    EXPECT_TRUE(name.startsWith("audio_freq-_145.5250_Fire_North_Fire_Dept_")) << name.toStdString();
    const wave_facts wave = read_wave(audio_file(name));
    const pcm_format format = format_of_quality(audio_quality);
    EXPECT_TRUE(wave.riff);
    EXPECT_EQ(wave.pcm, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.rate, static_cast<uint32_t>(format.rate));
    EXPECT_EQ(wave.bits, format.bits);
    EXPECT_GT(wave.data_size, 0u);
    EXPECT_EQ(wave.data_size, wave.file_size - 44);
    EXPECT_EQ(wave.riff_size, wave.file_size - 8);
    EXPECT_EQ(sound.starts, 1);
    EXPECT_TRUE(dialog_script::messages().empty());
}
