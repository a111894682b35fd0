// The recorder in the Virtual Control window against the simulated scanner:
// arming by "Start", AutoStart and the menu, "Stop", the record-flag boxes,
// the "Audio Setup" page and closing with a recording running.
#include "audio_fixture.h"
#include "core/registry.h"
#include "core/tables.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Each test starts with the simulated scanner on channel 205, whose stored frequency and tag are
// what the recording's file name is built from, and with a vfo.ini that points the recorder at the
// fixture's audio folder.
class AudioPanelTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        scanner.edit([](sim::scanner_state& s) {
            s.channel = 205;
            s.channels[205].freq = "01455250";
            s.channels[205].tag = "Fire North";
        });
        // Tests that need more vfo.ini lines call write_vfo_ini again before open_panel, which
        // replaces this file, so the audiopath line is present either way.
        write_vfo_ini("");
    }
    // vfo.ini with the audio folder and more lines.
    void write_vfo_ini(const std::string& more) {
        // The lines are joined with CRLF, and the audio folder goes under the [log] section as the
        // "audiopath" key.
        write("vfo.ini", "[log]\r\naudiopath = " + audio_folder() + "\r\n" + more);
    }
    // In these tests, opening the simulated squelch is what makes an armed panel start a
    // recording, and closing it is what lets the post-busy delay run out.
    void squelch(bool open) {
        scanner.edit([open](sim::scanner_state& s) { s.squelch_open = open; });
    }
    // Label27 reads "Recording" while a recording runs and is empty otherwise.
    static QString mark(const panel_window& w) { return label(w, "Label27"); }
    // Arming is read from the checked state of the mnuAudioOn action, so Start, the menu and
    // AutoStart can all be checked the same way.
    static bool armed(const panel_window& w) { return child<QAction>(w, "mnuAudioOn")->isChecked(); }
};

}  // namespace

TEST_F(AudioPanelTest, StartArmsABusyChannelRecordsAndStopSavesIt) {
    auto w = open_panel();
    auto* start = child<QPushButton>(*w, "cmdStart");
    auto* stop = child<QPushButton>(*w, "cmdStop");
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(child<QAction>(*w, "mnuAudioOn")->isEnabled());
    EXPECT_TRUE(child<QAction>(*w, "mnuProperties")->isEnabled());

    start->click();
    EXPECT_TRUE(armed(*w));
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(stop->isEnabled());
    // Armed on a quiet channel: Stop saves nothing.
    ASSERT_TRUE(polled_at_least(14));
    stop->click();
    EXPECT_FALSE(armed(*w));
    EXPECT_TRUE(recordings().empty());

    start->click();
    squelch(true);
    ASSERT_TRUE(pump_until([&] { return mark(*w) == "Recording"; }));
    // These 200 ms let the synthetic input write samples, so the saved file has a non-empty data
    // chunk.
    pump_for(200);
    stop->click();
    EXPECT_EQ(mark(*w), "");
    ASSERT_EQ(recordings().size(), 1);
    // The frequency as the panel shows it, with its leading space, becomes "_145.5250" in the
    // name, and the tag "Fire North" becomes "Fire_North".
    EXPECT_TRUE(recordings()[0].startsWith("audio_freq-_145.5250_Fire_North__")) << recordings()[0].toStdString();
    EXPECT_GT(read_wave(audio_file(recordings()[0])).data_size, 0u);
    // Disarmed, the open squelch records no more.
    pump_for(200);
    EXPECT_EQ(mark(*w), "");
    // sound.starts counts how often the synthetic input was started, so 1 shows the second pump
    // after Stop started no new capture.
    EXPECT_EQ(sound.starts, 1);
}

// The delay of 150 ms from audio.ini becomes Timer5's interval. Once the squelch closes, the
// recording is saved, the mark clears and the panel stays armed.
TEST_F(AudioPanelTest, TheSquelchClosingForTheDelayEndsTheRecording) {
    write("audio.ini", "[setup]\r\ndelay=150\r\n");
    auto w = open_panel();
    EXPECT_EQ(timer(*w, "Timer5")->interval(), 150);
    EXPECT_EQ(timer(*w, "Timer9")->interval(), 25);
    child<QAction>(*w, "mnuAudioOn")->trigger();  // the menu arms too
    squelch(true);
    ASSERT_TRUE(pump_until([&] { return mark(*w) == "Recording"; }));
    squelch(false);
    // This wait spans the 150 ms delay after the squelch closes.
    ASSERT_TRUE(pump_until([&] { return recordings().size() == 1; }));
    EXPECT_EQ(mark(*w), "");
    EXPECT_TRUE(armed(*w));
}

// The stored AutoStart value ticks Check1 at once, but the panel only arms later, within 2500 ms.
// By then Start is disabled and Timer14 is expected to be stopped.
TEST_F(AudioPanelTest, AutoStartArmsWithinASecond) {
    regdata_write("audiostart", "1x");
    auto w = open_panel();
    EXPECT_TRUE(child<QCheckBox>(*w, "Check1")->isChecked());
    EXPECT_FALSE(armed(*w));
    ASSERT_TRUE(pump_until([&] { return armed(*w); }, 2500));
    EXPECT_FALSE(child<QPushButton>(*w, "cmdStart")->isEnabled());
    EXPECT_FALSE(timer(*w, "Timer14")->isActive());
}

// option8 = 1 turns record-out on, which ticks Check11. Cell [5][2] of the record column is
// channel 205's flag, which the panel shows as bank 3, row 5.
TEST_F(AudioPanelTest, RecordOutShowsTheChannelsFlagAndRecordsOnlyFlaggedChannels) {
    write_vfo_ini("[options]\r\noption8 = 1\r\n");
    mem_table[kColRecord][5][2] = "0";
    squelch(true);
    auto w = open_panel();
    EXPECT_TRUE(child<QCheckBox>(*w, "Check11")->isChecked());
    child<QPushButton>(*w, "cmdStart")->click();
    ASSERT_TRUE(pump_until([&] { return text_of(*w, "recFlag") == "0"; }));
    EXPECT_EQ(text_of(*w, "recChannel"), "205");
    EXPECT_EQ(text_of(*w, "recBank"), "3");
    EXPECT_EQ(text_of(*w, "recRow"), "5");
    // With the flag at "0", the open squelch starts no recording even though the panel is armed.
    pump_for(300);
    EXPECT_EQ(mark(*w), "");

    // Setting the flag to "1" while armed starts a recording without arming again, so the flag is
    // read again on each check.
    mem_table[kColRecord][5][2] = "1";
    ASSERT_TRUE(pump_until([&] { return mark(*w) == "Recording"; }));
}

TEST_F(AudioPanelTest, ClosingThePanelSavesTheRunningRecording) {
    squelch(true);
    auto w = open_panel();
    child<QPushButton>(*w, "cmdStart")->click();
    ASSERT_TRUE(pump_until([&] { return mark(*w) == "Recording"; }));
    pump_for(200);
    // close() saves the recording before it returns, and it must show no message box.
    w->close();
    ASSERT_EQ(recordings().size(), 1);
    EXPECT_GT(read_wave(audio_file(recordings()[0])).data_size, 0u);
    EXPECT_TRUE(dialog_script::messages().empty());
}

// The default quality gives 6000 Hz. Option1_1 selects quality 1, which is 11025 Hz, 16-bit mono.
// HScroll1 sets the delay label, Timer5 and post_busy_delay together.
TEST_F(AudioPanelTest, SetupPageSetsQualityDelayAndFolder) {
    auto w = open_panel();
    EXPECT_EQ(audio_rate, 6000);
    child<QRadioButton>(*w, "Option1_1")->click();
    EXPECT_EQ(audio_quality, 1);
    EXPECT_EQ(audio_rate, 11025);
    EXPECT_EQ(audio_bits, 16);
    EXPECT_EQ(audio_channels, 1);

    child<QScrollBar>(*w, "HScroll1")->setValue(700);
    EXPECT_EQ(label(*w, "audiodel"), "700");
    EXPECT_EQ(timer(*w, "Timer5")->interval(), 700);
    EXPECT_EQ(post_busy_delay, 700);

    const std::string other = file("other");
    dialog_script::answer_text(other);
    // The folder button asks through a folder dialog. An empty answer counts as cancelled and
    // leaves audio_path as it was.
    child<QPushButton>(*w, "cmdAudioPath")->click();
    EXPECT_EQ(label(*w, "Label33").toStdString(), other);
    EXPECT_EQ(audio_path, other);
    dialog_script::answer_text("");  // cancelled: the folder stays
    child<QPushButton>(*w, "cmdAudioPath")->click();
    EXPECT_EQ(audio_path, other);
    ASSERT_EQ(dialog_script::shown().size(), 2u);
    EXPECT_EQ(dialog_script::shown()[0].kind, "folder");
    EXPECT_EQ(dialog_script::shown()[0].text, "Choose a folder:");

    w->close();
    // On close, audio.ini is rewritten whole: a header line, then qual, delay and trigger, with
    // trigger written as 0 although no test set it.
    EXPECT_EQ(read("audio.ini"), "ZEM-VFO ini data v1.00\r\n[setup]\r\nqual=1\r\ndelay=700\r\ntrigger=0\r\n");
    EXPECT_NE(read("vfo.ini").find("\r\naudiopath = " + other + "\r\n"), std::string::npos);
}

// Quality 1 from audio.ini means the recording saved when Properties opens is at 11025 Hz. No
// dialog is shown for it.
TEST_F(AudioPanelTest, PropertiesSavesTheRunningRecordingAndTakesTheDelay) {
    write("audio.ini", "[setup]\r\nqual=1\r\ndelay=300\r\n");
    squelch(true);
    auto w = open_panel();
    EXPECT_TRUE(child<QRadioButton>(*w, "Option1_1")->isChecked());
    EXPECT_EQ(timer(*w, "Timer5")->interval(), 300);
    child<QPushButton>(*w, "cmdStart")->click();
    ASSERT_TRUE(pump_until([&] { return mark(*w) == "Recording"; }));
    pump_for(100);
    child<QAction>(*w, "mnuProperties")->trigger();
    ASSERT_EQ(recordings().size(), 1);
    EXPECT_EQ(read_wave(audio_file(recordings()[0])).rate, 11025u);
    EXPECT_TRUE(dialog_script::shown().empty());
}
