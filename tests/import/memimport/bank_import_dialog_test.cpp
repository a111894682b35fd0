// The bank import window: reading another memory file, the viewer, the
// choice of source and target, Apply with its override question, Import All
// and the Names captions.
#include "core/dialogs.h"
#include "core/tables.h"
#include "core/text_file.h"
#include "import/memimport/bank_import_dialog.h"
#include "support/damaged_lines.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The file's channels as the fixture holds them.
constexpr const char* kBank1Row1 = "0145.2000";
// Bank index 2 (the third bank), channel 55, in the fixture file.
constexpr const char* kBank3Row55 = "0460.1250";

class BankImportDialogTest : public ProgramFolderTest {
protected:
    // Every bank, Dummy included, gets "0" frequencies, "n<row>" numbers and a "mine" comment, and
    // each tag gets two leading spaces, so a test can see which columns a copy overwrites and how
    // captions trim tags.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        for (int b = 0; b <= kDummyBank; ++b)
            for (int row = 0; row <= 100; ++row) {
                mem_table[kColFreq][row][b] = "0";
                mem_table[kColNumber][row][b] = "n" + std::to_string(row);
                mem_table[kColComment][row][b] = "mine";
            }
        for (int b = 0; b < 12; ++b) bank_tags[b] = "  Tag " + std::to_string(b + 1);
    }

    // Loads the window on the file; false when the file choice was cancelled.
    bool load(const std::string& path) {
        // Each load builds a fresh window and scripts the file dialog to return path; an empty
        // path acts as a cancel.
        w = std::make_unique<bank_import_dialog>();
        dialog_script::answer_text(path);
        return w->ask_for_file();
    }

    template <typename T = QPushButton>
    T* control(const QString& name) {
        // A missing child fails the test but still returns nullptr, so the caller may crash on it.
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Source radios are named Option3D1_<bank> and target radios Option3D2_<bank>.
    QRadioButton* source(int b) { return control<QRadioButton>(QString("Option3D1_%1").arg(b)); }
    QRadioButton* target(int b) { return control<QRadioButton>(QString("Option3D2_%1").arg(b)); }
    std::string viewer(int row, int bank) {
        // Channels count from 1, so channel row sits in table row row - 1 and the column is the
        // bank; a cell with no item reads as "".
        const QTableWidgetItem* item = control<QTableWidget>("grid1")->item(row - 1, bank);
        return item ? item->text().toStdString() : "";
    }

    std::unique_ptr<bank_import_dialog> w;
};

TEST_F(BankImportDialogTest, TargetsCarryTheBankTagsAndBanksWithDataAreRed) {
    mem_table[kColFreq][100][3] = "0146.0000";
    mem_table[kColFreq][1][kDummyBank] = "0146.0000";
    bank_tags[1] = " Fire & Rescue";
    ASSERT_TRUE(load(fixture_path("memfile_v102.mem")));

    EXPECT_EQ(target(0)->text(), "1: Tag 1");
    // Leading spaces are trimmed, and "&" is doubled because Qt button text treats a single "&" as
    // a shortcut marker.
    EXPECT_EQ(target(1)->text(), "2: Fire && Rescue");  // shows the "&" itself
    EXPECT_EQ(target(9)->text(), "10: Tag 10");
    EXPECT_EQ(target(10)->text(), "Dummy");
    for (int b = 0; b <= kDummyBank; ++b)
        EXPECT_EQ(target(b)->palette().color(QPalette::WindowText), b == 3 || b == kDummyBank ? Qt::red : Qt::black)
            << b;
    EXPECT_FALSE(control<QLabel>("Label2")->isHidden());
    // Command1 (Apply) stays disabled until a target is chosen.
    EXPECT_FALSE(control("Command1")->isEnabled());

    // The note follows the target's colour; the window keeps its size.
    w->show();
    // The window is shown and events are processed so the layout settles before its size is taken;
    // hiding Label2 must not resize it.
    QApplication::processEvents();
    const QSize size = w->size();
    target(0)->click();
    QApplication::processEvents();
    EXPECT_TRUE(control<QLabel>("Label2")->isHidden());
    EXPECT_EQ(w->size(), size);
    target(3)->click();
    EXPECT_FALSE(control<QLabel>("Label2")->isHidden());
}

TEST_F(BankImportDialogTest, NoteHiddenWhenBanksOneToTenAreEmpty) {
    mem_table[kColFreq][1][kDummyBank] = "0146.0000";
    ASSERT_TRUE(load(fixture_path("memfile_v102.mem")));
    // Data in the Dummy bank alone does not show the note, which only counts banks 1..10.
    EXPECT_TRUE(control<QLabel>("Label2")->isHidden());
}

TEST_F(BankImportDialogTest, CancelledFileChoiceEndsTheLoad) { EXPECT_FALSE(load("")); }

TEST_F(BankImportDialogTest, ViewerShowsTheFrequenciesOfTheFile) {
    ASSERT_TRUE(load(fixture_path("memfile_v102.mem")));
    EXPECT_TRUE(dialog_script::messages().empty());
    const auto* grid = control<QTableWidget>("grid1");
    EXPECT_EQ(grid->columnCount(), 10);
    EXPECT_EQ(grid->rowCount(), 100);
    EXPECT_EQ(grid->horizontalHeaderItem(9)->text(), "Bank 10:");
    EXPECT_EQ(viewer(1, 0), kBank1Row1);
    EXPECT_EQ(viewer(55, 2), kBank3Row55);
    EXPECT_EQ(viewer(100, 9), "1240.0000");
    EXPECT_EQ(viewer(3, 0), "");  // an empty channel shows nothing
    EXPECT_TRUE(control("Command2")->isEnabled());
}

// Nothing may be copied from a file that was not read whole, nor from one
// whose channel 5 holds an item too many or too few or leaves a quote open.
TEST_F(BankImportDialogTest, FilesNotReadWholeCannotBeImported) {
    const std::string good = read_file_bytes(fixture_path("memfile_v102.mem")).value();
    write("plain.txt", good);
    // plain.txt holds the same good bytes, yet it loads nothing and shows no message, so only the
    // name differs from a readable file.
    write("other.mem", "PERDOX MEM V2.00 - IMPORTANT\r\n1,\"0145.0000\"\r\n");
    write("too_many.mem", with_damaged_line(good, 5, item_too_many));
    write("too_few.mem", with_damaged_line(good, 5, item_too_few));
    write("open_quote.mem", with_damaged_line(good, 5, quote_left_open));
    const std::string damaged = "Not a valid file!\r\n" + damaged_line_named(5);
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {file("plain.txt"), {}},
        {file("other.mem"), {"File is not compatible."}},
        {fixture_path("memfile_truncated.mem"), {"Not a valid file!"}},
        {file("missing.mem"), {"Not a valid file!"}},
        {file("too_many.mem"), {damaged}},
        {file("too_few.mem"), {damaged}},
        {file("open_quote.mem"), {damaged}},
    };
    for (const auto& [path, messages] : cases) {
        dialog_script::shown().clear();
        // The window still loads after a failed read; the failure only leaves the viewer empty and
        // both copy buttons disabled.
        ASSERT_TRUE(load(path));
        EXPECT_EQ(dialog_script::messages(), messages) << path;
        EXPECT_EQ(viewer(1, 0), "") << path;
        target(0)->click();
        EXPECT_FALSE(control("Command1")->isEnabled()) << path;
        EXPECT_FALSE(control("Command2")->isEnabled()) << path;
        control("Command3")->click();  // Ok only closes
        EXPECT_EQ(mem_table[kColFreq][1][0], "0") << path;
    }
}

TEST_F(BankImportDialogTest, ApplyCopiesOneBankIntoTheDummyBank) {
    ASSERT_TRUE(load(fixture_path("memfile_v102.mem")));
    source(2)->click();
    target(kDummyBank)->click();
    ASSERT_TRUE(control("Command1")->isEnabled());
    control("Command1")->click();

    EXPECT_TRUE(dialog_script::messages().empty());
    EXPECT_EQ(mem_table[kColFreq][55][kDummyBank], kBank3Row55);
    EXPECT_EQ(mem_table[kColTag][55][kDummyBank], "Police");
    // Apply copies frequency, tag and step, but keeps the Number and Comment columns of the
    // target.
    EXPECT_EQ(mem_table[kColStep][55][kDummyBank], "3");
    EXPECT_EQ(mem_table[kColFreq][1][kDummyBank], "0");  // empty channels overwrite too
    EXPECT_EQ(mem_table[kColNumber][55][kDummyBank], "n55");
    EXPECT_EQ(mem_table[kColComment][55][kDummyBank], "mine");
    // Only the Dummy bank was written, and the banks below it still hold nothing.
    for (int b = 0; b < kDummyBank; ++b) EXPECT_EQ(bank_has_data(b), 0) << b;
    // After a copy, Apply disables itself until a new target is chosen.
    EXPECT_FALSE(control("Command1")->isEnabled());
    // Now the Dummy bank holds data, and says so.
    EXPECT_EQ(target(kDummyBank)->palette().color(QPalette::WindowText), Qt::red);
}

TEST_F(BankImportDialogTest, ApplyWithoutSourceCopiesBankOneAndAViewerColumnChoosesTheSource) {
    ASSERT_TRUE(load(fixture_path("memfile_v102.mem")));
    w->show();
    target(5)->click();
    control("Command1")->click();
    EXPECT_EQ(mem_table[kColFreq][1][5], kBank1Row1);

    // A click on any cell of column 2 picks bank index 2 as the source; the row plays no part in
    // the choice.
    emit control<QTableWidget>("grid1")->cellClicked(54, 2);
    EXPECT_TRUE(source(2)->isChecked());
    target(6)->click();
    control("Command1")->click();
    EXPECT_EQ(mem_table[kColFreq][55][6], kBank3Row55);

    // A click on a column's heading chooses too.
    QHeaderView* headings = control<QTableWidget>("grid1")->horizontalHeader();
    // The click lands 5 pixels into section 0 of the header, at half its height.
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                      QPoint(headings->sectionViewportPosition(0) + 5, headings->height() / 2));
    EXPECT_TRUE(source(0)->isChecked());
    target(7)->click();
    control("Command1")->click();
    EXPECT_EQ(mem_table[kColFreq][1][7], kBank1Row1);
}

TEST_F(BankImportDialogTest, OverrideQuestionGuardsABankWithData) {
    mem_table[kColFreq][100][4] = "0146.0000";
    ASSERT_TRUE(load(fixture_path("memfile_v102.mem")));
    target(4)->click();

    dialog_script::answer_msg(msg_result::No);
    control("Command1")->click();
    // The dialog log holds the scripted file choice first, then the override question.
    ASSERT_EQ(dialog_script::shown().size(), 2u);  // the file, then the question
    const auto& question = dialog_script::shown()[1];
    EXPECT_EQ(question.text, "Bank is not empty!\nDo you want to override the data in this bank?");
    EXPECT_EQ(question.title, "Override?");
    EXPECT_EQ(question.buttons, msg_buttons::YesNo);
    EXPECT_EQ(mem_table[kColFreq][100][4], "0146.0000");
    EXPECT_EQ(mem_table[kColFreq][1][4], "0");
    // Answering No copies nothing and leaves Apply enabled so the user can try again.
    EXPECT_TRUE(control("Command1")->isEnabled());

    dialog_script::answer_msg(msg_result::Yes);
    control("Command1")->click();
    EXPECT_EQ(mem_table[kColFreq][1][4], kBank1Row1);
    // Answering Yes replaces the whole bank, so channel 100's old data becomes "0".
    EXPECT_EQ(mem_table[kColFreq][100][4], "0");
}

TEST_F(BankImportDialogTest, ApplyWithoutTargetAsksForOne) {
    ASSERT_TRUE(load(fixture_path("memfile_v102.mem")));
    // Calling apply directly with no target chosen returns NoTarget and asks for a destination
    // instead of copying.
    EXPECT_EQ(w->apply(), bank_import_dialog::apply_outcome::NoTarget);
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Select destination bank."});
}

TEST_F(BankImportDialogTest, OkAppliesThenCloses) {
    ASSERT_TRUE(load(fixture_path("memfile_v102.mem")));
    w->show();
    target(7)->click();
    // Ok with a target chosen first applies, then closes with Accepted.
    control("Command3")->click();
    EXPECT_EQ(mem_table[kColFreq][1][7], kBank1Row1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(BankImportDialogTest, ImportAllReplacesTenBanksWithoutAsking) {
    mem_table[kColFreq][3][1] = "0146.0000";
    mem_table[kColFreq][3][kDummyBank] = "0147.0000";
    ASSERT_TRUE(load(fixture_path("memfile_v100.mem")));  // V1.00 has the same channel lines
    w->show();
    control("Command2")->click();

    EXPECT_TRUE(dialog_script::messages().empty());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(mem_table[kColFreq][1][0], kBank1Row1);
    EXPECT_EQ(mem_table[kColTag][1][0], "Fire, North");
    EXPECT_EQ(mem_table[kColFreq][55][2], kBank3Row55);
    EXPECT_EQ(mem_table[kColFreq][100][9], "1240.0000");
    // Import All overwrites bank 1's data with the file's empty channel and asks nothing.
    EXPECT_EQ(mem_table[kColFreq][3][1], "0");
    EXPECT_EQ(mem_table[kColComment][1][0], "mine");
    EXPECT_EQ(mem_table[kColNumber][1][0], "n1");
    // Import All leaves the Dummy bank, the Number and Comment columns and the bank tags as they
    // were.
    EXPECT_EQ(mem_table[kColFreq][3][kDummyBank], "0147.0000");
    EXPECT_EQ(bank_tags[0], "  Tag 1");
}

// Line ends and tabs inside quoted values or tag lines never reach a cell or a name.
TEST_F(BankImportDialogTest, ControlCharactersOfTheFileAreDropped) {
    std::string bytes = read_file_bytes(fixture_path("memfile_v102.mem")).value();
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"Fire, North\"", "\"Fire,\r\n\t North\""},
                                   {"#$BT1 Marine", "#$BT1 Mar\tine"}}) {
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
    }
    write("dirty.mem", bytes);
    memfile_banks banks;
    // read_memfile_banks is called directly, and banks.cell takes bank, channel and column.
    ASSERT_EQ(read_memfile_banks(file("dirty.mem"), banks), memfile_banks_read_status::Ok);
    EXPECT_EQ(banks.cell(0, 1, kColTag), "Fire, North");
    EXPECT_EQ(banks.cell(0, 2, kColFreq), "0462.5625");  // the next channel where it belongs
    EXPECT_EQ(banks.names[1], "Marine");
}

TEST_F(BankImportDialogTest, NamesShowTheFileBankNamesAndBack) {
    std::string bytes = read_file_bytes(fixture_path("memfile_v102.mem")).value();
    const std::size_t tag0 = bytes.find("#$BT0 ");
    // The text of the first bank tag line, up to its CR LF, is replaced with "#$BT0 None".
    bytes.replace(tag0, bytes.find("\r\n", tag0) - tag0, "#$BT0 None");
    write("none.mem", bytes);
    ASSERT_TRUE(load(file("none.mem")));

    control("Command6")->click();
    // "None" in the file shows as it stands in the source caption.
    EXPECT_EQ(source(0)->text(), "1: None");
    EXPECT_EQ(source(1)->text(), "2: Marine");
    EXPECT_EQ(source(9)->text(), "10: Bank: 10");
    EXPECT_EQ(control("Command6")->text(), "Default");
    // A second click brings back the plain "Bank n" captions and turns the button text back to
    // "Names".
    control("Command6")->click();
    EXPECT_EQ(source(0)->text(), "Bank 1");
    EXPECT_EQ(control("Command6")->text(), "Names");
}
}  // namespace
