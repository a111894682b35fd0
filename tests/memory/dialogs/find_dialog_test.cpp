// Find and Find-and-Replace: the search resuming and wrapping, the tag
// replace, and both dialogs.
#include "core/settings.h"
#include "core/tables.h"
#include "dialog_driver.h"
#include "memory/dialogs/channel_search.h"
#include "memory/dialogs/find_dialog.h"
#include "memory/dialogs/replace_dialog.h"
#include "memory/dialogs/tag_replace.h"
#include "memory/main_window_fixture.h"
#include "support/program_folder_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {
// Five channels are put at [column][row][bank], 100 rows to a bank: bank 3 row 100 is channel 400,
// and the dummy bank's row 7 is channel 1007.
class FindDialogTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        chans_per_bank = 100;
        put(0, 4, "0145.5000", "North Gate");
        put(0, 100, "0145.5250", "");
        put(3, 100, "0145.5000", "gate 2");
        put(9, 100, "0450.0000", "Last");
        put(kDummyBank, 7, "0145.5000", "Temp");
    }
    static void put(int bank, int row, const char* freq, const char* tag) {
        mem_table[kColFreq][row][bank] = freq;
        mem_table[kColTag][row][bank] = tag;
    }
    // Channel numbers of the hits of successive presses.
    static std::vector<int> presses(const std::string& text, search_field field, bool all, int bank, int count) {
        // position carries from press to press through find_next, as the dialog keeps it; a press
        // that finds nothing is recorded as 0.
        std::vector<int> hits;
        int position = 0;
        for (int i = 0; i < count; ++i) {
            const auto hit = find_next(text, field, all, bank, position);
            hits.push_back(hit ? hit->channel : 0);
        }
        return hits;
    }
};
}  // namespace

TEST_F(FindDialogTest, SearchResumesAfterTheLastHitAndStartsOverAfterTheEnd) {
    // In bank 1 only, "145.5" hits channels 4 and 100, then misses, and the press after the miss
    // starts over at 4. Across all banks channel 400 joins, but not the dummy bank's 1007, which
    // holds the same frequency.
    EXPECT_EQ(presses("145.5", search_field::Frequency, false, 0, 4), (std::vector<int>{4, 100, 0, 4}));
    EXPECT_EQ(presses("145.5", search_field::Frequency, true, 0, 5), (std::vector<int>{4, 100, 400, 0, 4}));
    // Tag search ignores case: "GATE" finds "North Gate" and "gate 2". Tag text never matches in
    // the frequency field, and an empty text finds nothing.
    EXPECT_EQ(presses("GATE", search_field::Tag, true, 0, 3), (std::vector<int>{4, 400, 0}));
    EXPECT_EQ(presses("GATE", search_field::Frequency, true, 0, 1), (std::vector<int>{0}));
    // With all banks set, a start in bank 4 still reaches channel 1000 in bank 10.
    EXPECT_EQ(presses("0450", search_field::Frequency, true, 4, 1), (std::vector<int>{1000}));
    EXPECT_EQ(presses("", search_field::Tag, true, 0, 1), (std::vector<int>{0}));

    int position = 0;
    const auto in_bank = find_next("gate", search_field::Tag, true, 0, position);
    ASSERT_TRUE(in_bank);
    // bank_number counts from 1 for bank 0, and is 0 for a hit in the dummy bank.
    EXPECT_EQ(in_bank->bank_number, 1);
    position = 0;
    const auto dummy = find_next("Temp", search_field::Tag, false, kDummyBank, position);
    ASSERT_TRUE(dummy);
    EXPECT_EQ(dummy->channel, 1007);
    EXPECT_EQ(dummy->bank_number, 0);
}

TEST_F(FindDialogTest, DialogShowsEachHitAndKeepsItsChoicesInTheSettings) {
    // findoptie1 set to 1 opens the dialog with Option3D1_1 checked.
    setup_settings.findoptie1 = 1;
    ::find_dialog d;
    auto* text = child<QLineEdit>(d, "Text1");
    auto* channel = child<QLabel>(d, "Label2");
    auto* bank = child<QLabel>(d, "Label4");
    EXPECT_TRUE(child<QAbstractButton>(d, "Option3D1_1")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(d, "Option3D2_0")->isChecked());

    text->setText("145.5");
    d.find_next();
    d.find_next();
    // The third press lands on channel 400, shown with bank 4 in Label4. The fourth press misses
    // and blanks both labels.
    d.find_next();
    EXPECT_EQ(channel->text(), "400");
    EXPECT_EQ(bank->text(), "4");
    d.find_next();
    EXPECT_EQ(channel->text(), "");
    EXPECT_EQ(bank->text(), "");

    // Typing starts over; so does Enter, which also searches.
    d.find_next();
    d.find_next();
    // A key typed into the field resets the position, so after two presses the next one finds
    // channel 4 again rather than 400.
    QTest::keyClick(text, Qt::Key_0);
    text->setText("145.5");
    d.find_next();
    EXPECT_EQ(channel->text(), "4");
    d.find_next();
    // Return starts over and searches too, giving 4 again, and leaves the text as it was.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(channel->text(), "4");
    EXPECT_EQ(text->text(), "145.5");

    // Option3D2 is stored in findoptie0 and Option3D1 in findoptie1 as soon as they are clicked.
    child<QAbstractButton>(d, "Option3D2_1")->click();
    child<QAbstractButton>(d, "Option3D1_0")->click();
    EXPECT_EQ(setup_settings.findoptie0, 1);
    EXPECT_EQ(setup_settings.findoptie1, 0);
}

TEST_F(FindDialogTest, ReplaceOncePerApplyCutTo16) {
    put(0, 1, "0150.0000", "North North Gate");
    put(0, 2, "0150.0000", "north");
    put(0, 3, "0150.0000", "");
    put(2, 5, "0150.0000", "North");
    // One call replaces only the first match in each tag and matches case-sensitively. It skips
    // empty tags and, with all false, stays in bank 1.
    replace_in_tags("North", "South", false, 0);
    EXPECT_EQ(mem_table[kColTag][1][0], "South North Gate");
    EXPECT_EQ(mem_table[kColTag][2][0], "north");
    EXPECT_EQ(mem_table[kColTag][2][2], "");
    EXPECT_EQ(mem_table[kColTag][5][2], "North");
    // "South Far South Gate" would be 20 characters; the tag is cut to 16, leaving "South Far
    // South " with its trailing space.
    replace_in_tags("North", "Far South", false, 0);
    EXPECT_EQ(mem_table[kColTag][1][0], "South Far South ");

    // An empty find text puts the replacement before every non-empty tag in banks 1 to 10; empty
    // tags and the dummy bank's tags are left as they were.
    replace_in_tags("", "X-", true, 0);
    EXPECT_EQ(mem_table[kColTag][5][2], "X-North");
    EXPECT_EQ(mem_table[kColTag][100][3], "X-gate 2");
    EXPECT_EQ(mem_table[kColTag][100][9], "X-Last");
    EXPECT_EQ(mem_table[kColTag][3][0], "");
    EXPECT_EQ(mem_table[kColTag][7][kDummyBank], "Temp");
}

TEST_F(FindDialogTest, ReplaceBringsNoQuoteCommaOrControlCharacterIntoATag) {
    // The whole tag "Last" is replaced; the quotes, the comma, the tab and the DEL character are
    // dropped, leaving "AB".
    replace_in_tags("Last", "\"A,\tB\x7f\"", true, 0);
    EXPECT_EQ(mem_table[kColTag][100][9], "AB");
}

TEST_F(FindDialogTest, ReplaceDialogAppliesAndStaysOpenUntilClose) {
    current_bank = 3;
    replace_dialog d;
    d.show();
    child<QLineEdit>(d, "Text1")->setText("gate");
    child<QLineEdit>(d, "Text2")->setText("door");
    // Command1 applies in the current bank only: "gate 2" in bank 4 becomes "door 2", and the
    // dialog stays open.
    child<QPushButton>(d, "Command1")->click();
    EXPECT_EQ(mem_table[kColTag][100][3], "door 2");
    EXPECT_TRUE(d.isVisible());
    // With all banks chosen, "Gate" reaches bank 1's "North Gate".
    child<QAbstractButton>(d, "Option3D1_1")->click();
    child<QLineEdit>(d, "Text1")->setText("Gate");
    child<QPushButton>(d, "Command1")->click();
    EXPECT_EQ(mem_table[kColTag][4][0], "North door");
    child<QPushButton>(d, "Command2")->click();
    EXPECT_FALSE(d.isVisible());
}

class ReplaceWindowTest : public MainWindowFixture {};

TEST_F(ReplaceWindowTest, ReplaceRedrawsAndMarksTheTableWhenATagChanged) {
    start();
    g().set_text_matrix(1, 1, "145.5");
    g().set_text_matrix(1, 2, "Tower");
    // "Mast" matches no tag, so table_modified stays 0; "Tower" is replaced and marks the table.
    for (const auto& [find_dialog, marked] : {std::pair{"Mast", 0}, {"Tower", 1}}) {
        table_modified = 0;
        // The handler is set before the menu action opens the dialog; it applies the replacement,
        // then closes the dialog with Command2.
        when_shown<replace_dialog>([find_dialog](replace_dialog& d) {
            child<QLineEdit>(d, "Text1")->setText(find_dialog);
            child<QLineEdit>(d, "Text2")->setText("Mast");
            child<QPushButton>(d, "Command1")->click();
            child<QPushButton>(d, "Command2")->click();
        });
        action("menu_repl")->trigger();
        EXPECT_EQ(table_modified, marked) << find_dialog;
    }
    EXPECT_EQ(g().text_matrix(1, 2), "Mast");
}

TEST_F(ReplaceWindowTest, FindSeesTheGridAsTyped) {
    start();
    g().set_text_matrix(7, 1, "146.52");
    when_shown<::find_dialog>([](::find_dialog& d) {
        child<QLineEdit>(d, "Text1")->setText("146.52");
        child<QPushButton>(d, "Command1")->click();
        EXPECT_EQ(child<QLabel>(d, "Label2")->text(), "7");
        d.reject();
    });
    action("Toolbar2_21")->trigger();
    // The grid's text is taken into mem_table before the search, stored as "0146.5200", and the
    // search finds it at channel 7.
    EXPECT_EQ(mem_table[kColFreq][7][0], "0146.5200");
}
