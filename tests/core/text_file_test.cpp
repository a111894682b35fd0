#include "core/program_folder.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "support/program_folder_fixture.h"

#include <QFile>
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
