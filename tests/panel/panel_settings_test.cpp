// vfo.ini and audio.ini read with their defaults and clamps and written back
// byte for byte.
#include "panel/panel_settings.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
// The fixture supplies a program folder and its file, read and write helpers.
class PanelSettingsTest : public ProgramFolderTest {};
}  // namespace

TEST_F(PanelSettingsTest, VfoIniReadWithDefaultsAndClampsAndWrittenWhole) {
    const std::string log = file("hits.csv"), audio = file("audio");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(audio)));
    write("vfo.ini",
          "TOLVEN-VFO ini data v1.01\r\n[statuswindow]\r\nleft=0\r\ntop=0\r\ncustom=5\r\n[setup]\r\nspeed=1\r\n"
          "speed2=999\r\n[pos]\r\nleft=300\r\ntop=400\r\nheight=8000\r\n[log]\r\nfilename = " + log + "\r\n"
          "audiopath = " + audio + "\r\n[color]\r\ncustom= 1\r\n[options]\r\noption1 = 1\r\noption3 = 1\r\n"
          "option4 = 1\r\noption9 = 1\r\noption12= 1\r\noption14= 1\r\n");
    // With custom=5 and a stored place of 0, 0, the status window is recomputed from the two
    // extents passed. The left is 28800 − 3180 = 25620 and the top is 16200 − 1290 − 500 = 14410,
    // and custom is forced to 0.
    read_vfo_values(28800, 16200);
    EXPECT_EQ(status_left, 28800 - 3180);
    EXPECT_EQ(status_top, 16200 - 1290 - 500);
    EXPECT_EQ(status_custom, 0);
    EXPECT_EQ(custom_display, 1);
    EXPECT_EQ(log_filename, log);
    EXPECT_EQ(audio_path, audio);
    // These values are taken as stored, being under the 8700 height limit seen elsewhere.
    const panel_place place = read_panel_place();
    EXPECT_EQ(place.left, 300);
    EXPECT_EQ(place.top, 400);
    EXPECT_EQ(place.height, 8000);

    // The file is rewritten whole in a fixed key order, including keys that were never read. The
    // stored place is the one passed in, and speed=1 and speed2=999 both come back as 25.
    ASSERT_TRUE(write_vfo_ini({310, 420, 7990}));
    EXPECT_EQ(read("vfo.ini"),
              "TOLVEN-VFO ini data v1.01\r\n[statuswindow]\r\nleft=25620\r\ntop=14410\r\ncustom=0\r\n[setup]\r\n"
              "color0=0\r\ncolor1=0\r\ncolor2=0\r\ncolor3=0\r\ncolor4=0\r\ncolor5=0\r\nspeed=25\r\nspeed2=25\r\n"
              "keyboard=0\r\ncentertune0=0\r\ncentertune1=0\r\ncentertune2=0\r\ncentertune3=0\r\ncentertune4=0\r\n"
              "[offset]\r\nstart=\r\nend=\r\nshift=\r\n[pos]\r\nleft=310\r\ntop=420\r\nheight=7990\r\nontop=0\r\n"
              "[log]\r\nfilename = " + log + "\r\naudiopath = " + audio + "\r\n[color]\r\ncustom= 1\r\n[options]\r\n"
              "option1 = 1\r\noption2 = 0\r\noption3 = 1\r\noption4 = 1\r\noption5 = 0\r\noption6 = 0\r\n"
              "option7 = 0\r\noption8 = 0\r\noption9 = 0\r\noption10= 0\r\noption11= 0\r\noption12= 1\r\n"
              "option13= 0\r\noption14= 1\r\n");
}

TEST_F(PanelSettingsTest, MissingVfoIniGivesTheDefaults) {
    // With no file, the log and audio places fall back to a folder under the home directory, which
    // must then exist.
    read_vfo_values(19200, 14400);
    // The Windows defaults c:\log.csv and c:\ are the user's folder of the
    // program, made for them.
    const QString mine = QDir::home().filePath("tolvenpro");
    EXPECT_EQ(log_filename, (mine + "/log.csv").toStdString());
    EXPECT_EQ(audio_path, mine.toStdString());
    EXPECT_TRUE(QFileInfo(mine).isDir());
    EXPECT_EQ(vfo_options[14], 0);
    EXPECT_EQ(custom_display, 0);
    // 19200 − 3180 = 16020.
    EXPECT_EQ(status_left, 19200 - 3180);
    const panel_place place = read_panel_place();
    // The defaults are 200, 200 and 8700.
    EXPECT_EQ(place.left, 200);
    EXPECT_EQ(place.top, 200);
    EXPECT_EQ(place.height, 8700);
    // A status window placed by the user stays where it was put.
    write("vfo.ini", "[statuswindow]\r\nleft=1500\r\ntop=2500\r\ncustom=1\r\n");
    read_vfo_values(19200, 14400);
    EXPECT_EQ(status_left, 1500);
    EXPECT_EQ(status_top, 2500);
    EXPECT_EQ(status_custom, 1);
}

TEST_F(PanelSettingsTest, AudioIniReadAndWrittenWhole) {
    // The defaults with no audio.ini are quality 0, trigger 0 and a 100 ms delay.
    read_audio_values();
    EXPECT_EQ(audio_quality, 0);
    EXPECT_EQ(record_trigger, 0);
    EXPECT_EQ(post_busy_delay, 100);

    write("audio.ini", "ZEM-VFO ini data v1.00\r\n[setup]\r\nqual=1\r\ndelay=450\r\ntrigger=1\r\n");
    read_audio_values();
    EXPECT_EQ(audio_quality, 1);
    EXPECT_EQ(record_trigger, 1);
    EXPECT_EQ(post_busy_delay, 450);
    ASSERT_TRUE(save_audio_ini());
    // Writing back reproduces the file byte for byte, header line included.
    EXPECT_EQ(read("audio.ini"), "ZEM-VFO ini data v1.00\r\n[setup]\r\nqual=1\r\ndelay=450\r\ntrigger=1\r\n");

    // Out-of-range quality 7 and trigger −1 fall back to 0.
    write("audio.ini", "[setup]\r\nqual=7\r\ntrigger=-1\r\n");
    read_audio_values();
    EXPECT_EQ(audio_quality, 0);
    EXPECT_EQ(record_trigger, 0);
}

TEST_F(PanelSettingsTest, StoredDisplayFontIsKeptSane) {
    // Names of two characters or fewer are replaced by the default name; sizes are clamped to 8
    // through 24.
    EXPECT_EQ(display_font_name("Ab"), "Terminal");
    EXPECT_EQ(display_font_name(""), "Terminal");
    EXPECT_EQ(display_font_name("Mono"), "Mono");
    EXPECT_EQ(display_font_size(30), 24);
    EXPECT_EQ(display_font_size(6), 8);
    EXPECT_EQ(display_font_size(12), 12);

    // A key never written returns the default given; written values read back as strings.
    EXPECT_EQ(panel_store_read("Fontsize", "24"), "24");
    panel_store_write("Fontname", "DejaVu Sans Mono");
    panel_store_write("color1", "16776960");
    EXPECT_EQ(panel_store_read("Fontname", "Terminal"), "DejaVu Sans Mono");
    EXPECT_EQ(panel_store_read("color1", "10"), "16776960");
}
