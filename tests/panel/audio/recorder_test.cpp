// The recorder on its own, fed a busy lamp and a display by the test and the
// synthetic sound input: when recordings start and end, what their files are
// called and hold, the record-flag gate and a machine without sound input.
#include "audio_fixture.h"
#include "core/program_folder.h"
#include "core/tables.h"

#include <QFileInfo>
#include <deque>

namespace {

// The recorder is tested alone under a bare QWidget. It reads its world only through the view,
// show_record_out and clock callbacks, so the fixture's fields stand in for the panel.
class RecorderTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The recorder's timers are children of window, which is how timer() finds them by name.
        rec = new audio_recorder(&window);
        // view builds a fresh recorder_view from the fields on each call, so setting armed or busy
        // takes effect at the recorder's next read.
        rec->view = [this] { return recorder_view{armed, busy, use_record_out, &lcd}; };
        rec->show_record_out = [this](const record_out& r) { shown_out = r; };
        // A clock a second further on at each reading, unless times are queued.
        rec->clock = [this] {
            // The clock returns queued times first, in order. Without them, the first read gives
            // 11:00:01 and the second 11:00:02, which is where the times in the expected names
            // come from.
            if (!times.empty()) {
                const QDateTime t = times.front();
                times.pop_front();
                return t;
            }
            return QDateTime(QDate(2026, 3, 12), QTime(11, 0, 0)).addSecs(++seconds);
        };
        // The leading space becomes "_" in file names, giving "_145.5250".
        lcd.freq_text = " 145.5250";
        lcd.lcd_text = {"MAN       0205  ", " 145.5250 NFM   ", "Fire North      ", "County          "};
        lcd.channel_text = "0205";
        rec->open();
    }

    QTimer* timer(const char* name) const { return child<QTimer>(window, name); }
    bool recording() const { return rec->recording_mark() == "Recording"; }
    // The lamp lit for ms.
    void transmit(int ms) {
        busy = true;
        // The wait for the recording to start comes before counting ms, so at least ms of lit lamp
        // fall inside the recording.
        ASSERT_TRUE(pump_until([&] { return recording(); }, 1000));
        pump_for(ms);
        busy = false;
    }
    // Out long enough for the recording to be saved.
    bool saved(int count) {
        // A file must exist and the mark must be cleared. The 3 s limit covers the post-busy delay
        // before the save.
        return pump_until([&] { return !recording() && recordings().size() == count; }, 3000);
    }

    QWidget window;
    audio_recorder* rec = nullptr;
    // armed starts true, so tests record without an arming step.
    bool armed = true, busy = false, use_record_out = false;
    lcd_screen lcd;
    std::deque<QDateTime> times;
    int seconds = 0;
    record_out shown_out;
};

}  // namespace

// The two queued times are the start and end stamps, so the clock is read once per recording end.
// The blank tags leave "___" between the frequency and the date, and the UK date has its slashes
// and colons turned into dashes.
TEST_F(RecorderTest, ATransmissionIsSavedUnderTheNameOfItsFrequencyTagsAndTimes) {
    lcd.freq_text = "0145.5250";
    lcd.lcd_text[2] = lcd.lcd_text[3] = "                ";
    times = {QDateTime(QDate(2026, 3, 12), QTime(10, 0, 1)), QDateTime(QDate(2026, 3, 12), QTime(10, 0, 9))};
    transmit(200);
    ASSERT_TRUE(saved(1));
    EXPECT_EQ(recordings(), QStringList{"audio_freq-0145.5250___12-03-2026_10-00-01_to_12-03-2026_10-00-09.wav"});
    EXPECT_EQ(sound.starts, 1);
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(RecorderTest, TrunkIdAndTagsNameTheFileFromTheLastValuesShown) {
    lcd.trunk_display = true;
    lcd.trunk_id_text = "  1234";
    lcd.lcd_text[2] = " Bank 2 List 3  ";  // not a channel tag
    busy = true;
    ASSERT_TRUE(pump_until([&] { return recording(); }));
    pump_for(60);
    lcd.trunk_id_text = "  5678";
    lcd.lcd_text[3] = "  Police North  ";
    pump_for(60);
    busy = false;
    ASSERT_TRUE(saved(1));
    EXPECT_EQ(recordings()[0].toStdString(),
              "audio_id-5678_freq-_145.5250__Police_North_12-03-2026_11-00-01_to_12-03-2026_11-00-02.wav");
    // After the save, the remembered frequency and tag are cleared, so the next recording does not
    // inherit them.
    EXPECT_TRUE(rec->values.rec_freq.empty());
    EXPECT_TRUE(rec->values.rec_channel_tag.empty());
}

TEST_F(RecorderTest, EachQualityWritesAHeaderThatMatchesItsData) {
    struct test_case {
        int16_t quality;
        uint32_t rate;
        uint16_t bits, align;
    };
    // Quality 0 is 6000 Hz 8-bit with 1-byte frames. Quality 1 is 11025 Hz 16-bit with 2-byte
    // frames.
    for (const test_case c : {test_case{0, 6000, 8, 1}, test_case{1, 11025, 16, 2}}) {
        SCOPED_TRACE(c.quality);
        rec->set_quality(c.quality);
        // The count is taken per case because the second case adds to the files the first one
        // left.
        const int before = recordings().size();
        transmit(300);
        ASSERT_TRUE(saved(before + 1));
        const wave_facts w = read_wave(audio_file(recordings().back()));
        EXPECT_TRUE(w.riff);
        EXPECT_EQ(w.pcm, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.rate, c.rate);
        EXPECT_EQ(w.bits, c.bits);
        EXPECT_EQ(w.align, c.align);
        EXPECT_EQ(w.bytes_per_sec, c.rate * c.align);
        EXPECT_EQ(w.riff_size, w.file_size - 8);
        EXPECT_EQ(w.data_size, w.file_size - 44);
        EXPECT_EQ(w.data_size % c.align, 0u);
        // At least the 300 ms the lamp was lit.
        EXPECT_GE(w.data_size, c.rate * c.align * 3 / 10);
    }
}

// With a 400 ms delay, a 100 ms gap keeps one file and one input start. A 900 ms gap saves the
// first file before the next lamp, giving three files and three starts in all.
TEST_F(RecorderTest, AGapShorterThanThePostBusyDelayKeepsOneRecordingALongerOneMakesTwo) {
    rec->set_post_busy_delay(400);
    EXPECT_EQ(timer("Timer5")->interval(), 400);
    transmit(150);
    pump_for(100);
    transmit(150);
    ASSERT_TRUE(saved(1));
    EXPECT_EQ(sound.starts, 1);

    transmit(150);
    pump_for(900);
    EXPECT_EQ(recordings().size(), 2);
    transmit(150);
    ASSERT_TRUE(saved(3));
    EXPECT_EQ(sound.starts, 3);
}

// Unarmed, a lit lamp does not even start the sound input.
TEST_F(RecorderTest, UnarmedNothingIsRecorded) {
    armed = false;
    busy = true;
    pump_for(200);
    EXPECT_FALSE(recording());
    EXPECT_EQ(sound.starts, 0);
}

TEST_F(RecorderTest, WithRecordOutOnlyChannelsWhoseRecordFlagIsSetAreRecorded) {
    use_record_out = true;
    mem_table[kColRecord][5][2] = "0";
    busy = true;
    pump_for(200);
    EXPECT_FALSE(recording());
    // The record-out details are reported even while the flag keeps the recording from starting.
    EXPECT_EQ(shown_out.channel, 205);
    EXPECT_EQ(shown_out.bank, 3);
    EXPECT_EQ(shown_out.row, 5);
    EXPECT_EQ(shown_out.flag, "0");

    mem_table[kColRecord][5][2] = "1";
    ASSERT_TRUE(pump_until([&] { return recording(); }));
    busy = false;
    ASSERT_TRUE(saved(1));
}

// The cases fit bank = (n − 1) / 100 + 1 and row = n − (bank − 1) × 100 with truncating division.
// For example, 1000 gives bank 10, row 100, and −150 gives bank 0, row −50. Only cell [100][9] is
// set, so only 1000 gets the flag "1". A blank channel is 0, which gives bank 1, row 0.
TEST(RecordOut, TheChannelOnShowIsLookedUpInsideTheTableOnly) {
    mem_table[kColRecord][100][9] = "1";
    struct test_case {
        const char* channel;
        int32_t number, bank, row;
        const char* flag;
    };
    for (const test_case c : {test_case{"0001", 1, 1, 1, ""}, test_case{"1000", 1000, 10, 100, "1"},
                              test_case{"    ", 0, 1, 0, ""}, test_case{"9999", 9999, 100, 99, ""},
                              test_case{"-150", -150, 0, -50, ""}}) {
        // The lookup takes the channel text alone; no recorder or fixture is involved.
        const record_out r = look_up_record_out(c.channel);
        EXPECT_EQ(r.channel, c.number) << c.channel;
        EXPECT_EQ(r.bank, c.bank) << c.channel;
        EXPECT_EQ(r.row, c.row) << c.channel;
        EXPECT_EQ(r.flag, c.flag) << c.channel;
    }
}

TEST_F(RecorderTest, AMachineWithoutSoundInputSaysSoOnceAndRecordsNothing) {
    sound.present = false;
    busy = true;
    // audio_disabled becomes 1 on the first busy period. A second busy period must not repeat the
    // message.
    ASSERT_TRUE(pump_until([&] { return audio_disabled == 1; }));
    pump_for(200);
    busy = false;
    pump_for(200);
    busy = true;
    pump_for(200);
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"No audio device, recording disabled"});
    EXPECT_FALSE(recording());
    EXPECT_TRUE(recordings().empty());

    // Opened again, it tries again.
    sound.present = true;
    // open() clears audio_disabled back to 0, so the next transmission tries the input again.
    rec->open();
    EXPECT_EQ(audio_disabled, 0);
    transmit(100);
    ASSERT_TRUE(saved(1));
}

TEST_F(RecorderTest, ARecordingItsFolderCannotTakeIsKeptInTheProgramFolderAndTheMessageSaysWhere) {
    const std::string name = "audio_freq-_145.5250_Fire_North_County_12-03-2026_11-00-01_to_12-03-2026_11-00-02.wav";
    // "gone" is never created. The save fails there, and the test expects the folder to still not
    // exist afterwards.
    audio_path = file("gone");
    transmit(100);
    ASSERT_TRUE(pump_until([&] { return !dialog_script::messages().empty(); }));
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"Saving file failed, file name was: " + file("gone") + "/" + name + "\r\n" +
                                       "The recording was saved in the program folder instead: " + file(name)});
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file("gone"))));
    const wave_facts kept = read_wave(QString::fromStdString(file(name)));
    EXPECT_TRUE(kept.riff);
    EXPECT_GT(kept.data_size, 0u);
    EXPECT_EQ(audio_disabled, 0);

    // The program folder cannot take it either: the message is all that is left.
    dialog_script::shown().clear();
    const std::string program_folder = app_path;
    app_path = file("gone too");
    transmit(100);
    const bool told = pump_until([&] { return !dialog_script::messages().empty(); });
    // app_path is restored before the ASSERT, because a failing ASSERT returns from the test and
    // would leave a missing program folder for later tests.
    app_path = program_folder;
    ASSERT_TRUE(told);
    // The clock has gone on counting, so the second recording is stamped 11:00:03 to 11:00:04.
    const std::string second = "audio_freq-_145.5250_Fire_North_County_12-03-2026_11-00-03_to_12-03-2026_11-00-04.wav";
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"Saving file failed, file name was: " + file("gone") + "/" + second});
}

TEST_F(RecorderTest, TagsThatLookLikePathsStayInsideTheAudioFolder) {
    // "/", "\\" and ":" become "-", and "*", "?", "<", ">", "|", "\"" and the tab become "_", as
    // the expected name shows.
    lcd.lcd_text[2] = "../../x\\y:z/w  ";
    lcd.lcd_text[3] = "a*b?c<d>e|f\"g\t ";
    transmit(100);
    ASSERT_TRUE(saved(1));
    EXPECT_EQ(recordings()[0].toStdString(),
              "audio_freq-_145.5250_..-..-x-y-z-w_a_b_c_d_e_f_g__12-03-2026_11-00-01_to_12-03-2026_11-00-02.wav");
}

TEST_F(RecorderTest, ClosingSavesTheRunningRecording) {
    busy = true;
    ASSERT_TRUE(pump_until([&] { return recording(); }));
    pump_for(100);
    rec->close();
    EXPECT_EQ(recordings().size(), 1);
    EXPECT_GT(read_wave(audio_file(recordings()[0])).data_size, 0u);
    // close() stops both Timer9 and Timer5 as well as saving.
    EXPECT_FALSE(timer("Timer9")->isActive());
    EXPECT_FALSE(timer("Timer5")->isActive());
}

TEST_F(RecorderTest, ChangingTheQualitySavesTheRunningRecordingFirst) {
    busy = true;
    ASSERT_TRUE(pump_until([&] { return recording(); }));
    pump_for(100);
    // Changing the quality saves the 8-bit recording at once. Because busy is still true, a new
    // recording then starts at the new 16-bit quality.
    rec->set_quality(1);
    ASSERT_EQ(recordings().size(), 1);
    EXPECT_EQ(read_wave(audio_file(recordings()[0])).bits, 8);
    // Still busy: the next one is Medium.
    ASSERT_TRUE(pump_until([&] { return recording(); }));
    busy = false;
    ASSERT_TRUE(saved(2));
    EXPECT_EQ(read_wave(audio_file(recordings()[1])).bits, 16);
}
