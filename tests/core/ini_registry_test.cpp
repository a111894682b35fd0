/*
 * Tests the INI and registry helpers on files in the fixture's program folder. ini_file matches
 * sections and keys regardless of case and trims blanks and quotes from values. On save it
 * rewrites the whole file, adding new keys to their section and new sections at the end.
 * read_profile_string cuts values to 254 characters. Registry values are kept in files under
 * XDG_CONFIG_HOME. regdata drops a trailing character from what it stores and reads back.
 */
#include "core/ini_file.h"
#include "core/registry.h"
#include "core/text_file.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using IniTest = ProgramFolderTest;

TEST_F(IniTest, PrivateProfileSemantics) {
    // Mixes CRLF and bare LF line ends, and pads the key and value with blanks, to show that both
    // are read alike.
    write("a.ini", "; note\r\n[Com]\r\n  Port = 3 \r\nempty=\r\nquoted=\"a b\"\r\n[other]\nport=9\n");
    const ini_file ini = ini_file::load(file("a.ini"));
    EXPECT_EQ(ini.get("com", "PORT", "1"), "3");
    EXPECT_EQ(ini.get("COM", "empty", "7"), "");  // present but empty
    EXPECT_EQ(ini.get("com", "missing", "7"), "7");
    EXPECT_EQ(ini.get("com", "quoted", ""), "a b");
    EXPECT_EQ(ini.get("other", "port", ""), "9");
    EXPECT_EQ(ini.get("nosection", "port", "d"), "d");
    EXPECT_EQ(ini_file::load(file("none.ini")).get("com", "port", "1"), "1");
}

TEST_F(IniTest, SetRewritesWholeFileKeepingTheRest) {
    write("a.ini", "; note\r\n[com]\r\nport=3\r\n\r\n[other]\r\nx=1\r\n");
    ini_file ini = ini_file::load(file("a.ini"));
    ini.set("COM", "Port", "5");
    ini.set("com", "baud", "9600");
    ini.set("new", "k", "v");
    ASSERT_TRUE(ini.save(file("a.ini")));
    // Port takes the case given to set, baud goes inside [com] before its blank line, and [new] is
    // added at the end.
    EXPECT_EQ(read("a.ini"), "; note\r\n[com]\r\nPort=5\r\nbaud=9600\r\n\r\n[other]\r\nx=1\r\n[new]\r\nk=v\r\n");
}

TEST_F(IniTest, ProfileStringIsCutAtBufferSize) {
    write("a.ini", "[s]\r\nk=" + std::string(300, 'a') + "\r\n");
    EXPECT_EQ(read_profile_string(file("a.ini"), "s", "k", "").size(), 254u);
}

TEST_F(IniTest, RegistryKeepsTextAndNumbers) {
    ASSERT_TRUE(reg_write_value(registry_root::LocalMachine, kSettingsKey, "name", "  C:\\path with \"quotes\"\r\n  "));
    ASSERT_TRUE(reg_write_value(registry_root::LocalMachine, kSettingsKey, "num", "42"));
    ASSERT_TRUE(reg_write_value(registry_root::CurrentUser, kSettingsKey, "num", "-7"));
    // Trimmed of blanks only; the line ends survive the file.
    EXPECT_EQ(reg_read_value(registry_root::LocalMachine, kSettingsKey, "name"), "C:\\path with \"quotes\"\r\n");
    EXPECT_EQ(reg_read_value(registry_root::LocalMachine, kSettingsKey, "num"), "42");
    EXPECT_EQ(reg_read_value(registry_root::CurrentUser, kSettingsKey, "num"), "-7");
    EXPECT_EQ(reg_read_value(registry_root::LocalMachine, kSettingsKey, "missing"), "");
    EXPECT_EQ(reg_read_value(registry_root::LocalMachine, "Software\\Other", "name"), "");
    EXPECT_NE(std::getenv("XDG_CONFIG_HOME"), nullptr);
}

// The exit names each file it could not write with its reason: a key whose
// folder cannot be made says why, not what an earlier write said.
TEST_F(IniTest, ARegistryKeyWhoseFolderCannotBeMadeSaysWhy) {
    const std::string key_file = reg_key_file(registry_root::LocalMachine, kSettingsKey);
    const std::string tree = join_path(std::getenv("XDG_CONFIG_HOME"), "tolvenpro");
    // Writing into a folder that does not exist fails and leaves a reason, so the final check
    // shows that the reason was replaced.
    write_file_bytes(join_path(file("elsewhere"), "x"), "");  // leaves an earlier reason behind
    std::filesystem::remove_all(tree);
    std::filesystem::create_directories(std::getenv("XDG_CONFIG_HOME"));
    // A plain file where the tolvenpro folder belongs makes creating the key's folder fail with
    // "Not a directory".
    ASSERT_TRUE(write_file_bytes(tree, "a file where the folder should be"));
    EXPECT_FALSE(reg_write_value(registry_root::LocalMachine, kSettingsKey, "name", "x"));
    EXPECT_EQ(last_write_error(), "Not a directory") << key_file;
}

TEST_F(IniTest, RegdataDropsTrailingX) {
    // The default goes through the same trimming: "unknownx" reads as "unknown".
    EXPECT_EQ(regdata_read("opendir", "unknownx"), "unknown");
    regdata_write("opendir", "/home/memx");
    EXPECT_EQ(regdata_read("opendir", "unknownx"), "/home/mem");
    regdata_write("bad", "/home/mem");  // stored without its "x": loses a real character
    EXPECT_EQ(regdata_read("bad", "0x"), "/home/me");
    regdata_write("count", "100x");
    EXPECT_EQ(regdata_read("count", "0x"), "100");
}
