/*
 * Tests load_settings and the writers of setup.ini and of the folder settings. The cases cover
 * defaults in an empty program folder, clamped and forced values, the COM port file com250.ini,
 * and folder paths kept in the registry. Each test writes an ini file into the fixture's folder
 * and loads it. It then checks setup_settings and com_settings, or the file that save_setup_ini
 * writes back.
 */
#include "core/program_folder.h"
#include "core/registry.h"
#include "core/settings.h"
#include "core/tables.h"
#include "starved_write.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

using SettingsTest = ProgramFolderTest;

namespace {
// Exact CR LF bytes that save_setup_ini writes for the default settings, in the writer's key
// order; remtrunk has a default but gets no line.
const char* const kDefaultSetupIni =
    "[setup]\r\nffont=1\r\nmodel=0\r\n9khz=0\r\nsmart=0\r\nround=1\r\nzero=0\r\nbandplan=3\r\nsavenames=1\r\n"
    "cleartag=0\r\nwindow=0\r\ntoolbar=1\r\nhelpbar=1\r\nsynctagsr=1\r\nsynctagst=1\r\nremtags=1\r\ncopytags=0\r\n"
    "shiftdir=0\r\nconfirm=0\r\ndelid=1\r\ntextra=0\r\nloadlast=0\r\ntabwidth=0\r\nlinkbank=0\r\noption1=0\r\n"
    "option2=0\r\noption3=0\r\noption4=0\r\noption5=0\r\noption6=0\r\noption7=0\r\noption8=0\r\noption9=0\r\n"
    "option10=0\r\noption11=1\r\noption12=0\r\nvcstat=0\r\nalign=0\r\nexpert=0\r\ndelay1=100\r\ndelay2=200\r\n"
    "delay3=400\r\ndelay4=100\r\nbackupdelay=30\r\nbackena=1\r\nfindoptie0=0\r\nfindoptie1=0\r\nfindoptie2=0\r\n"
    "qview=1\r\nvstart=0\r\nvpos=0\r\ninfob=0\r\nvcm=0\r\nenc1=1\r\nenc2=1\r\nenc3=1\r\nenc4=1\r\n"
    "[cputune]\r\nval2=200\r\nval3=0\r\n";
}  // namespace

TEST_F(SettingsTest, DefaultsWrittenInEmptyFolderAndReadBackIdentical) {
    ASSERT_TRUE(load_settings());
    EXPECT_EQ(com_settings.port, 1);
    EXPECT_EQ(com_settings.baud, 19200);
    EXPECT_EQ(com_settings.usbc, 0);
    EXPECT_EQ(setup_settings.remtrunk, 1);
    // With nothing stored, both folders default to the program folder.
    EXPECT_EQ(opendir, app_path);
    EXPECT_EQ(backdir, app_path);
    ASSERT_TRUE(save_setup_ini());
    EXPECT_EQ(read("setup.ini"), kDefaultSetupIni);

    // Loading the written file and saving again gives the same bytes.
    ASSERT_TRUE(load_settings());
    ASSERT_TRUE(save_setup_ini());
    EXPECT_EQ(read("setup.ini"), kDefaultSetupIni);
}

TEST_F(SettingsTest, ClampsAndForcedValues) {
    // Each case file holds one key, so every other key takes its default. delay1 is raised to 25,
    // delay2 to 100 and delay4 to 50, while delay3 is capped at 1000 and backupdelay is kept
    // within 1 to 99. 9khz, smart, option2, option7 and infob set to 1 are read as 0, and key
    // names match in any case.
    struct test_case {
        const char* line;
        // Pointer to the int16_t member of setup_values that the case checks.
        int16_t setup_values::*field;
        int16_t value;
    } cases[] = {
        {"delay1=10", &setup_values::delay1, 25},
        {"delay1=", &setup_values::delay1, 25},  // present but empty is 0, not the default
        {"delay1=150ms", &setup_values::delay1, 150},
        {"delay1=40000", &setup_values::delay1, 25},  // does not fit an int16: 0, then clamped
        {"delay2=50", &setup_values::delay2, 100},
        {"delay3=5000", &setup_values::delay3, 1000},
        {"delay4=1", &setup_values::delay4, 50},
        {"backupdelay=0", &setup_values::backupdelay, 1},
        {"backupdelay=120", &setup_values::backupdelay, 99},
        {"9khz=1", &setup_values::khz9, 0},
        {"smart=1", &setup_values::smart, 0},
        {"option2=1", &setup_values::option2, 0},
        {"option7=1", &setup_values::option7, 0},
        {"infob=1", &setup_values::infob, 0},
        {"model=5", &setup_values::model, 5},
        {"align=5", &setup_values::align, 5},
        {"DELAY1=300", &setup_values::delay1, 300},
    };
    for (const auto& c : cases) {
        write("setup.ini", std::string("[setup]\r\n") + c.line + "\r\n");
        ASSERT_TRUE(load_settings());
        EXPECT_EQ(setup_settings.*c.field, c.value) << c.line;
    }
    // val2 in [cputune] is raised to 200 when lower; 1000 is kept.
    write("setup.ini", "[cputune]\r\nval2=50\r\n");
    ASSERT_TRUE(load_settings());
    EXPECT_EQ(setup_settings.val2, 200);
    write("setup.ini", "[cputune]\r\nval2=1000\r\n");
    ASSERT_TRUE(load_settings());
    EXPECT_EQ(setup_settings.val2, 1000);
}

TEST_F(SettingsTest, ComSettingsAndUsbDelays) {
    write("setup.ini", "[setup]\r\ndelay1=300\r\ndelay2=300\r\ndelay3=300\r\n");
    // usbc=1 sets delays 1 to 3 to 200, 200 and 400 whatever setup.ini holds, and 57600 baud is
    // read as 19200.
    write("com250.ini", "[com]\r\nport=3\r\nbaud=57600\r\nusbc=1\r\n");
    ASSERT_TRUE(load_settings());
    EXPECT_EQ(com_settings.port, 3);
    EXPECT_EQ(com_settings.baud, 19200);
    EXPECT_EQ(setup_settings.delay1, 200);
    EXPECT_EQ(setup_settings.delay2, 200);
    EXPECT_EQ(setup_settings.delay3, 400);

    // port=2.5 rounds half to even, giving 2; 1200 baud is kept when usbc is not set.
    write("com250.ini", "[com]\r\nport=2.5\r\nbaud=1200\r\n");
    ASSERT_TRUE(load_settings());
    EXPECT_EQ(com_settings.port, 2);
    EXPECT_EQ(com_settings.baud, 1200);
}

TEST_F(SettingsTest, PortOutsideOneToNineteenFails) {
    // 0, 20 and -1 lie outside 1 to 19, and 99999 fails as well.
    for (const char* port : {"0", "20", "-1", "99999"}) {
        write("com250.ini", std::string("[com]\r\nport=") + port + "\r\n");
        EXPECT_FALSE(load_settings()) << port;
    }
    write("com250.ini", "[com]\r\nport=19\r\n");
    EXPECT_TRUE(load_settings());
    EXPECT_EQ(bad_port_message(20),
              "The comport setting in the communication .ini file is wrong. Value is set at: 20. Value must be "
              "between 1 and 19. Please run the commmunication setup program.");
}

TEST_F(SettingsTest, OutOfRangeFileWrittenBackClamped) {
    write("setup.ini",
          "[setup]\r\nmodel=5\r\nalign=7\r\nsavenames=2\r\nbandplan=-4\r\ndelay3=5000\r\n9khz=1\r\nenc1=0\r\n"
          "[cputune]\r\nval2=5\r\n");
    ASSERT_TRUE(load_settings());
    ASSERT_TRUE(save_setup_ini());
    const std::string out = read("setup.ini");
    // With these values the written file has no model line and no align line.
    EXPECT_EQ(out.find("model="), std::string::npos);
    EXPECT_EQ(out.find("align="), std::string::npos);
    // savenames 2 and bandplan -4 are both written as 0, and bandplan is changed in memory too.
    EXPECT_NE(out.find("\r\nsavenames=0\r\n"), std::string::npos);
    EXPECT_NE(out.find("\r\nbandplan=0\r\n"), std::string::npos);
    EXPECT_EQ(setup_settings.bandplan, 0);
    EXPECT_NE(out.find("\r\ndelay3=1000\r\n"), std::string::npos);
    EXPECT_NE(out.find("\r\n9khz=0\r\n"), std::string::npos);
    // enc1=0 is a valid value and is kept.
    EXPECT_NE(out.find("\r\nenc1=0\r\n"), std::string::npos);
    EXPECT_NE(out.find("\r\nval2=200\r\n"), std::string::npos);
    // remtrunk is not written to setup.ini.
    EXPECT_EQ(out.find("remtrunk"), std::string::npos);
}

TEST_F(SettingsTest, SetupIniThatCannotBeWrittenStaysWholeAndSaysWhy) {
    // The first 16 bytes, "[setup]\r\nffont=1", become ffont=0, so the old file differs from what
    // the save would write.
    const std::string before = std::string(kDefaultSetupIni).replace(0, 16, "[setup]\r\nffont=0");
    expect_starved_writer_keeps_old_file(file("setup.ini"), before, 316, save_setup_ini);
}

TEST_F(SettingsTest, FoldersComeFromRegistryWithTrailingX) {
    // With all three folders empty, each is stored as a lone "x".
    save_folder_settings();  // all three empty: stored as "x"
    opendir = "/music/mem";
    backdir = "/backups";
    save_folder_settings();
    // Each value is stored with an "x" appended, and load_settings strips it again.
    EXPECT_EQ(reg_read_value(registry_root::LocalMachine, kSettingsKey, "opendir"), "/music/memx");
    ASSERT_TRUE(load_settings());
    EXPECT_EQ(opendir, "/music/mem");
    EXPECT_EQ(backdir, "/backups");
    EXPECT_EQ(savedir, "");  // stored as a lone "x": present, so the folder stays empty
}
