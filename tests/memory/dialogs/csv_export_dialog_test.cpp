// The export dialog: the file choice, the added extension with its replace
// question, and the failures that keep the dialog open.
#include "core/dialogs.h"
#include "core/tables.h"
#include "core/tone_tables.h"
#include "memory/csv_export.h"
#include "memory/dialogs/csv_export_dialog.h"
#include "support/program_folder_fixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {
class CsvExportDialogTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The tone tables are filled before any dialog is built.
        fill_ctcss();
        fill_dcs();
        // A single frequency in row 2 means the channel export has one filled line among its empty
        // ones.
        mem_table[kColFreq][2][current_bank] = "0146.5200";
    }
    // Chooses option, answers the file dialog with name and presses Ok.
    void ok(csv_export_dialog& d, const char* option, const std::string& name) {
        d.findChild<QRadioButton*>(option)->click();
        // The answer is queued before the click because the file dialog opens inside the click's
        // handler.
        dialog_script::answer_text(name);
        d.findChild<QPushButton*>("Command1")->click();
    }
};
}  // namespace

TEST_F(CsvExportDialogTest, WritesTheChosenExportAndCloses) {
    csv_export_dialog d;
    EXPECT_TRUE(d.findChild<QRadioButton*>("option3d1_0")->isChecked());
    // The first option, channel export, is selected by default. ".CSV" is added to the name
    // "bank".
    ok(d, "option3d1_0", file("bank"));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const std::string text = read("bank.CSV");
    // Row 1 is written as "Empty" with empty fields, and row 2 carries the number 1, the row 2 and
    // the frequency.
    const std::string start = std::string(kChannelCsvHeading) + "\r\nEmpty,,,,,,,,,,,\r\n1,2,0146.5200,,,,,,None,,,,\r\n";
    EXPECT_EQ(text.rfind(start, 0), 0u);
    // The file has 101 lines: the heading plus 100 channels, each ending in CRLF.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 101);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 101);
    const auto& shown = dialog_script::shown();
    // Only the file dialog was shown; there was no message.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "file");
}

TEST_F(CsvExportDialogTest, CancelledFileChoiceKeepsTheDialogOpen) {
    csv_export_dialog d;
    // An empty answer means the file choice was cancelled. The result stays 0, neither Accepted
    // nor Rejected, and no file is written.
    ok(d, "option3d1_2", "");
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(files().size(), 0u);
}

TEST_F(CsvExportDialogTest, AddedExtensionAsksBeforeReplacingThatFile) {
    write("ranges.CSV", "mine\r\n");
    {
        csv_export_dialog d;
        // Answering No leaves the existing file alone and the dialog open. The question names the
        // file with its added extension.
        dialog_script::answer_msg(msg_result::No);
        ok(d, "option3d1_2", file("ranges"));
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(read("ranges.CSV"), "mine\r\n");
        ASSERT_EQ(dialog_script::messages().size(), 1u);
        EXPECT_EQ(dialog_script::messages()[0],
                  file("ranges.CSV") + " already exists.\r\nDo you want to replace it?");
    }
    csv_export_dialog d;
    dialog_script::answer_msg(msg_result::Yes);
    ok(d, "option3d1_2", file("ranges"));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Answering Yes replaces the file with this option's export.
    EXPECT_EQ(read("ranges.CSV").substr(0, 25), "Start,End,Tag,Mode,Step\r\n");

    // A name with its extension was asked about by the file dialog itself.
    csv_export_dialog again;
    ok(again, "option3d1_4", file("ranges.CSV"));
    // A name that already carries the extension adds no question, so the count stays at the two
    // asked earlier.
    EXPECT_EQ(dialog_script::messages().size(), 2u);
    EXPECT_EQ(read("ranges.CSV").substr(0, 15), "Index,ID,Tag\r\n1");
}

TEST_F(CsvExportDialogTest, FailedWriteIsReportedAndTheDialogStaysOpen) {
    csv_export_dialog d;
    // The folder does not exist, so the write fails. The error message is shown and the result
    // stays 0.
    ok(d, "option3d1_1", file("missing-folder/all.csv"));
    EXPECT_EQ(d.result(), 0);
    ASSERT_EQ(dialog_script::messages().size(), 1u);
    EXPECT_EQ(dialog_script::messages()[0].rfind("Problem in export routine 1.\r\n Err = ", 0), 0u);
    EXPECT_NE(dialog_script::messages()[0].find("\r\n Error: "), std::string::npos);
}
