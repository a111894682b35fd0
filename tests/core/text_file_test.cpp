#include "core/program_folder.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "starved_write.h"
#include "support/program_folder_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

using TextFileTest = ProgramFolderTest;

TEST_F(TextFileTest, ReadsCrLfAndLfWritesCrLf) {
    write("a.txt", "one\r\ntwo\nthree\r\n\r\nlast");
    const auto lines = read_text_lines(file("a.txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "three", "", "last"}));
    ASSERT_TRUE(write_text_lines(file("b.txt"), {"x", "", "y"}));
    EXPECT_EQ(read("b.txt"), "x\r\n\r\ny\r\n");
    EXPECT_FALSE(read_text_lines(file("missing.txt")));
}

TEST_F(TextFileTest, FailedWriteLeavesOldFile) {
    EXPECT_FALSE(write_text_lines(file("no/such/folder/a.txt"), {"x"}));
    write("a.txt", "old\r\n");
    QFile::setPermissions(QString::fromStdString(app_path), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool ok = write_text_lines(file("a.txt"), {"new"});
    QFile::setPermissions(QString::fromStdString(app_path),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    EXPECT_FALSE(ok);
    EXPECT_EQ(read("a.txt"), "old\r\n");
}

// Every small file goes through this writer: under a file-size limit or on a
// full disk the old file stays whole, no temporary file is left, and the
// caller hears why.
TEST_F(TextFileTest, StarvedWriteKeepsTheOldFileAndSaysWhy) {
    const std::string old = "[setup]\r\nffont=1\r\nmodel=0\r\n";
    const std::vector<std::string> lines{"[setup]", "ffont=0", "model=0", "9khz=0", "smart=0", "round=1"};
    const std::string fresh = "[setup]\r\nffont=0\r\nmodel=0\r\n9khz=0\r\nsmart=0\r\nround=1\r\n";
    const auto write_lines = [&] { return write_text_lines(file("small.ini"), lines); };
    for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, fresh.size() - 1}) {
        const starved_write r = write_under_size_limit(file("small.ini"), old, limit, write_lines);
        EXPECT_FALSE(r.written) << limit;
        EXPECT_EQ(r.reason, std::strerror(EFBIG)) << limit;
        EXPECT_EQ(r.after, old) << limit;
        EXPECT_EQ(files(), std::vector<std::string>{"small.ini"}) << limit;
    }
    const starved_write fits = write_under_size_limit(file("small.ini"), old, fresh.size(), write_lines);
    EXPECT_TRUE(fits.written);
    EXPECT_EQ(fits.after, fresh);

    expect_starved_writer_keeps_old_file(file("small.ini"), old, fresh.size() / 2, write_lines);
}

// Lines asked for one at a time go out in chunks: a limit met part-way
// through a large file leaves the old one whole and nothing beside it.
TEST_F(TextFileTest, LinesWrittenAsTheyComeKeepTheOldFileWhenCutShort) {
    const auto line = [](std::size_t i) { return "line " + std::to_string(i) + std::string(40, 'x'); };
    const auto write_lines = [&] { return write_text_lines(file("big.txt"), 20000, line); };
    ASSERT_TRUE(write_lines());
    std::string whole;
    for (std::size_t i = 0; i < 20000; ++i) whole += line(i) + "\r\n";
    EXPECT_TRUE(read("big.txt") == whole);

    expect_starved_writer_keeps_old_file(file("big.txt"), "old\r\n", whole.size() / 2, write_lines);
    EXPECT_EQ(files(), std::vector<std::string>{"big.txt"});
}

namespace {
// A save of path killed after it has begun writing.
void killed_save(const std::string& path) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        replacing_save save(path);
        if (save.open() && save.write("half")) ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}
}  // namespace

// The temporary a kill leaves is the program's own by its name, and the next
// save of that file removes it; a user's files and another file's leftover
// stay.
TEST_F(TextFileTest, TheNextSaveRemovesWhatKilledSavesOfThatFileLeft) {
    write("setup.ini", "old");
    for (const char* name : {"setup.ini.backup", "setup.ini.old123", "x.mem.old123"}) write(name, "user's");
    killed_save(file("setup.ini"));
    killed_save(file("setup.ini"));  // removed the first one's before it was killed
    killed_save(file("other.ini"));
    std::vector<std::string> leftovers;
    for (const std::string& name : files())
        if (name.find(kSaveTempMark) != std::string::npos) leftovers.push_back(name);
    ASSERT_EQ(leftovers.size(), 2u);
    const std::string other = leftovers[0];
    EXPECT_EQ(other.rfind("other.ini.tolvenpro-save-", 0), 0u);
    for (const std::string& name : leftovers) {
        EXPECT_EQ(name.size(), name.find(kSaveTempMark) + std::string(kSaveTempMark).size() + 6) << name;
        EXPECT_EQ(read(name), "half") << name;
    }

    ASSERT_TRUE(write_text_lines(file("setup.ini"), {"[setup]"}));
    EXPECT_EQ(read("setup.ini"), "[setup]\r\n");
    EXPECT_EQ(files(), (std::vector<std::string>{other, "setup.ini", "setup.ini.backup", "setup.ini.old123",
                                                 "x.mem.old123"}));
}

// A replaced file keeps its permissions; a save through a link replaces the
// file the link leads to and leaves the link.
TEST_F(TextFileTest, AReplacedFileKeepsItsPermissionsAndItsLinks) {
    write("private.ini", "old");
    const QString private_ini = QString::fromStdString(file("private.ini"));
    QFile::setPermissions(private_ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(QFile::link(private_ini, QString::fromStdString(file("link.ini"))));
    ASSERT_TRUE(write_file_bytes(file("link.ini"), "new"));
    EXPECT_EQ(read("private.ini"), "new");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(file("link.ini"))).isSymLink());
    EXPECT_EQ(QFile::permissions(private_ini),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST_F(TextFileTest, FindsFileWithoutRegardToCase) {
    write("TTYPE.dat", "0\r\n");
    EXPECT_EQ(find_file_nocase(file("ttype.dat")), file("TTYPE.dat"));
    EXPECT_EQ(find_file_nocase(file("other.dat")), file("other.dat"));
}

TEST(TextCodec, Windows1252BothWays) {
    const std::string bytes = "A\x80\xe9\x9f\x81";
    const QString text = from_cp1252(bytes);
    EXPECT_EQ(text, QString::fromUtf8("A€éŸ\u0081"));
    EXPECT_EQ(to_cp1252(text), bytes);
    EXPECT_EQ(to_cp1252(QString::fromUtf8("ж")), "?");
}
