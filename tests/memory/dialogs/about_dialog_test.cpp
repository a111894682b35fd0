// The About window: its text, the hidden box that writes bandplanx.dat, and
// the shrinking close.
#include "core/bandplans.h"
#include "core/dialogs.h"
#include "core/program_folder.h"
#include "core/registry.h"
#include "core/settings.h"
#include "dialog_driver.h"
#include "memory/dialogs/about_dialog.h"
#include "memory/dialogs/bandplan_export.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Fixture that adds the built-in bandplans to the program-folder setup, so builtin_bandplan_lines
// has data.
class AboutDialogTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        init_bandplans();
    }
    static void type(::about_dialog& d, const QString& text) {
        auto* box = child<QLineEdit>(d, "Text1");
        // Characters go in one at a time, so the word is checked after each one. The file appears
        // only on the last letter.
        for (const QChar c : text) box->insert(c);
    }
};
}  // namespace

TEST_F(AboutDialogTest, TextBlockLines) {
    const std::string text = about_text();
    // rfind(..., 0) == 0 checks that the text starts with these lines.
    EXPECT_EQ(text.rfind("TOLVEN for Uniden UBC785XLT\r\nDesigned by scanning radio users.\r\nV1.10-PRO\n", 0), 0u);
    EXPECT_NE(text.find("Republic of Estmark\n\n"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    ::about_dialog d;
    // The label shows the text with CR LF turned into LF.
    EXPECT_TRUE(child<QLabel>(d, "Label1")->text().startsWith("TOLVEN for Uniden UBC785XLT\nDesigned"));
    EXPECT_FALSE(child<QLineEdit>(d, "Text1")->isVisibleTo(&d));
}

TEST_F(AboutDialogTest, BandplanxHoldsTheUsPlanInTheUserPlanLayout) {
    const auto lines = builtin_bandplan_lines();
    // Twelve lines, each with FR, MD and ST fields.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "FR25 MD2 ST0");
    EXPECT_EQ(lines[3], "FR88 MD1 ST6");
    EXPECT_EQ(lines[11], "FR400 MD3 ST3");
}

TEST_F(AboutDialogTest, TheAccessWordWritesTheFileOnceIntoTheProgramFolder) {
    ::about_dialog d;
    d.show();
    // A right click on the picture reveals the hidden text box.
    QTest::mouseClick(child<QLabel>(d, "Picture1"), Qt::RightButton);
    EXPECT_TRUE(child<QLineEdit>(d, "Text1")->isVisible());

    // The word typed in upper case writes nothing, so the match is case-sensitive.
    type(d, "MORVANTI");
    EXPECT_EQ(read("bandplanx.dat"), "<missing>");
    child<QLineEdit>(d, "Text1")->clear();
    type(d, "morvant");
    EXPECT_EQ(read("bandplanx.dat"), "<missing>");
    type(d, "i");
    std::string expected;
    for (const std::string& line : builtin_bandplan_lines()) expected += line + "\r\n";
    // Each bandplan line is followed by CR LF.
    EXPECT_EQ(read("bandplanx.dat"), expected);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(file("bandplanx.dat"))));
    // A further character after the match does not write the file again.
    type(d, "x");
    EXPECT_EQ(read("bandplanx.dat"), "<missing>");
    EXPECT_FALSE(QFile::exists("bandplanx.dat"));  // nothing in the working folder
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(AboutDialogTest, TheAccessWordIsASetting) {
    ASSERT_TRUE(regdata_write("aboutword", "letmeinx"));
    // The word is read back without the last character of the stored setting.
    EXPECT_EQ(about_access_word(), "letmein");
    ::about_dialog d;
    type(d, "morvanti");
    EXPECT_EQ(read("bandplanx.dat"), "<missing>");
    // Setting the whole text at once also triggers the write.
    child<QLineEdit>(d, "Text1")->setText("letmein");
    EXPECT_NE(read("bandplanx.dat"), "<missing>");
    // Writes the word the other tests use back into the setting.
    regdata_write("aboutword", "morvantix");
}

TEST_F(AboutDialogTest, AFailedWriteIsReported) {
    // A folder named bandplanx.dat makes the write fail. A single message records the failure
    // instead of a file.
    ASSERT_TRUE(QDir(QString::fromStdString(app_path)).mkdir("bandplanx.dat"));
    ::about_dialog d;
    child<QLineEdit>(d, "Text1")->setText("morvanti");
    ASSERT_EQ(dialog_script::messages().size(), 1u);
    EXPECT_EQ(dialog_script::messages()[0].rfind("bandplanx.dat could not be written: ", 0), 0u);
}

TEST_F(AboutDialogTest, OkShrinksTheWindowUntilItCloses) {
    ::about_dialog d;
    d.show();
    const QSize full = d.size();
    // Command1 is the OK button, and clicking it starts the shrinking.
    child<QPushButton>(d, "Command1")->click();
    // A step every 0.1 s; the new size comes back from the window system as an event.
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.height() < full.height() && d.width() < full.width(); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 3000));
    // The dialog ends as accepted once it has shrunk and closed.
    EXPECT_EQ(d.result(), QDialog::Accepted);
}
