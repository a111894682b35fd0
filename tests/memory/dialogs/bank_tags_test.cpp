// The bank-tag dialog: its box rules, and the dialog against the simulated
// scanner (load sequence, Update, Ok and Cancel, closing mid-update).
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "link/port_errors.h"
#include "memory/dialogs/bank_tag_edit.h"
#include "memory/dialogs/bank_tags_dialog.h"
#include "sim_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The exact command sequence load() is expected to send, with the repeated KEY01 kept.
// OkStoresCancelDoesNot expects this list once for each dialog opened, so any change to the load
// sequence shows up in both tests.
const std::vector<std::string> kOpening = {"KEY01", "KEY01", "IDF", "CDF", "QUF"};

TEST(BankTagEdit, StoreLeftAndCenter) {
    // An empty box is stored as a single space rather than an empty string.
    // UpdateStoresAndSendsTheTenTags relies on this when it checks the cleared box 1.
    EXPECT_EQ(stored_bank_tag(""), " ");
    // The stored form keeps only the first 16 characters: the 20-character input loses "7890".
    EXPECT_EQ(stored_bank_tag("12345678901234567890"), "1234567890123456");
    EXPECT_EQ(left_bank_tag("   Fire  "), "Fire");
    // The first 16 characters are six spaces, "Fire" and six spaces, and these trim to "Fire". The
    // trailing "x" is the 17th character, so it never reaches the trim.
    EXPECT_EQ(left_bank_tag("      Fire      x"), "Fire");  // the first 16 only
    // Centring trims the text, then pads it on the left with (16 - length) div 2 spaces. For
    // example, "Fire" gets (16 - 4) div 2 = 6 spaces, a 15-character tag gets none, and an
    // all-blank box becomes "". An already centred tag trims back to "Fire" and gets the same 6
    // spaces again.
    const std::pair<const char*, const char*> centred[] = {
        {"Fire", "      Fire"},          {"Fires", "     Fires"},  // (16 - 5) div 2 = 5
        {"123456789012345", "123456789012345"}, {"1234567890123456", "1234567890123456"},
        {"", ""},                        {"    ", ""},
        {"      Fire", "      Fire"},    // centring twice changes nothing
    };
    for (const auto& [box, tag] : centred) EXPECT_EQ(centered_bank_tag(box), tag) << box;
    // left_bank_tag undoes centred_bank_tag, so a centred tag can be read back as its plain text.
    EXPECT_EQ(left_bank_tag(centered_bank_tag("Fire")), "Fire");
    // The index is zero-based: 0 to 9 give "Bank: n+1", 10 gives the Dummy entry and 11 gives the
    // Search entry.
    EXPECT_EQ(default_bank_tag(0), "Bank: 1");
    EXPECT_EQ(default_bank_tag(9), "Bank: 10");
    EXPECT_EQ(default_bank_tag(10), "Dummy");
    EXPECT_EQ(default_bank_tag(11), "Search");
}

TEST(BankTagEdit, KeysABoxTakes) {
    // The accepted set includes printable ASCII, backspace and the control codes 3, 22 and 25.
    for (char16_t c : {u'a', u' ', u'~', u'\b', char16_t(3), char16_t(22), char16_t(25)}) EXPECT_TRUE(bank_tag_key_ok(c)) << int(c);
    // The rejected set includes comma, double quote, carriage return, control codes 26 and 31, DEL
    // (127) and any non-ASCII character such as é.
    for (char16_t c : {u',', u'"', u'\r', char16_t(26), char16_t(31), char16_t(127), u'\u00e9'})
        EXPECT_FALSE(bank_tag_key_ok(c)) << int(c);
}

class BankTagsDialog : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        // This is set before any dialog exists, so every load and update in these tests runs
        // against a scanner in this mode.
        scanner.trust_line_rate(true);
        // Twelve distinct tags let each check tell which index a box shows or a command carries;
        // indexes 10 and 11 are the Dummy and Search entries.
        for (int i = 0; i < 12; ++i) bank_tags[i] = "Tag " + std::to_string(i);
    }
    // load() runs before show(), and load() is what sends kOpening. The dialog is returned as a
    // unique_ptr so that a test can destroy it in the middle of an update.
    std::unique_ptr<bank_tags_dialog> open_dialog() {
        auto d = std::make_unique<bank_tags_dialog>();
        d->load();
        d->show();
        return d;
    }
    static QLineEdit* box(const bank_tags_dialog& d, int i) {
        // Boxes are found by their object name Text1_<index>. child() calls qFatal when a name is
        // missing, so a renamed control stops the whole run instead of failing a single check.
        return child<QLineEdit>(d, ("Text1_" + std::to_string(i)).c_str());
    }
    // QPushButton::click runs the dialog's handler synchronously, so everything the button does
    // has finished by the time this returns.
    static void click(const bank_tags_dialog& d, const char* name) { child<QPushButton>(d, name)->click(); }
};

TEST_F(BankTagsDialog, LoadSendsTheOpeningCommandsAndShowsTheTags) {
    auto d = open_dialog();
    EXPECT_EQ(scanner.commands(), kOpening);
    // Every logged command goes out with a CRLF terminator and nothing else.
    for (const auto& e : scanner.log()) EXPECT_EQ(e.bytes, e.command + "\r\n");
    EXPECT_EQ(box(*d, 0)->text(), "Tag 0");
    // Label2_n shows the length of box n: "Tag 0" has 5 characters.
    EXPECT_EQ(child<QLabel>(*d, "Label2_0")->text(), "5");
    // Bank labels are numbered from 1, so row 8 reads "Bank 9".
    EXPECT_EQ(child<QLabel>(*d, "Label1_8")->text(), "Bank 9");
    // Box 11 (Search) is filled by load but stays hidden.
    EXPECT_FALSE(box(*d, 11)->isVisible());
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(BankTagsDialog, UpdateStoresAndSendsTheTenTagsThenCancelKeepsThem) {
    auto d = open_dialog();
    // The log is cleared so that only Update's commands are compared.
    scanner.clear_log();
    box(*d, 0)->setText("Fire");
    box(*d, 1)->clear();
    box(*d, 2)->setText("Ab\"cd");  // from the clipboard: the command drops the quote
    box(*d, 9)->setText("1234567890123456");
    click(*d, "Command7");
    std::vector<std::string> expected;
    // Update sends one "TA B <letter> <tag>" per bank, for banks 0 to 9 (A to J) in order, from
    // the stored tags. The cleared box 1 therefore goes out as its single space.
    for (int b = 0; b < 10; ++b) expected.push_back(std::string("TA B ") + char('A' + b) + " " + bank_tags[b]);
    // Bank 2's command is checked literally, without the quote, instead of being built from
    // bank_tags.
    expected[2] = "TA B C Abcd";
    EXPECT_EQ(scanner.commands(), expected);
    EXPECT_EQ(bank_tags[1], " ");
    // The simulated scanner keeps each tag it was sent, so its state can be compared with the
    // stored tags.
    EXPECT_EQ(scanner.state().bank_tags[0], "Fire");
    EXPECT_EQ(scanner.state().bank_tags[9], "1234567890123456");
    // Update leaves the dialog open and, when every tag is accepted, shows no message.
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(dialog_script::messages().empty());

    click(*d, "Command2");
    EXPECT_EQ(d->result(), QDialog::Rejected);
    // Update has already stored the tags, so a later Cancel does not roll them back.
    EXPECT_EQ(bank_tags[0], "Fire");
}

TEST_F(BankTagsDialog, OkStoresCancelDoesNot) {
    auto d = open_dialog();
    click(*d, "Command3");  // Center
    box(*d, 10)->clear();
    // Cancel after Center and a cleared box leaves bank_tags untouched.
    click(*d, "Command2");
    EXPECT_EQ(bank_tags[0], "Tag 0");

    d = open_dialog();
    click(*d, "Command3");
    box(*d, 10)->clear();
    // Command1_0 is Ok.
    click(*d, "Command1_0");
    // "Tag 0" has 5 characters, so centring pads it with (16 - 5) div 2 = 5 spaces.
    EXPECT_EQ(bank_tags[0], "     Tag 0");
    // The cleared Dummy box is stored as a single space, like any empty box.
    EXPECT_EQ(bank_tags[10], " ");
    EXPECT_EQ(bank_tags[11], "Tag 11");  // the hidden Search entry rides along
    // Each open sends the opening sequence once. Neither Ok nor Cancel sends anything to the
    // scanner.
    EXPECT_EQ(scanner.commands(), [] {
        auto twice = kOpening;
        twice.insert(twice.end(), kOpening.begin(), kOpening.end());
        return twice;
    }());
}

TEST_F(BankTagsDialog, TypingCommaQuoteOrEnterDoesNothing) {
    auto d = open_dialog();
    QLineEdit* b = box(*d, 3);
    b->clear();
    b->setFocus();
    // The key filter drops the comma and the quote, so the box keeps only "abc".
    QTest::keyClicks(b, "a,b\"c");
    // Return neither adds text nor closes the dialog, as the visibility check below confirms.
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(b->text(), "abc");
    EXPECT_EQ(child<QLabel>(*d, "Label2_3")->text(), "3");
    EXPECT_TRUE(d->isVisible());
}

// A paste passes no key filter: it is cleaned as typing is, then cut to 16
// from its own end, so the tag stored is the one the scanner gets.
TEST_F(BankTagsDialog, APastedTagIsCleanedAndStoredAsTheScannerGetsIt) {
    // Pasted text is cleaned first, then cut so that it fits in the room the box has left. In the
    // third case "Engine" leaves 10 characters, so only "Ladder Tru" of the cleaned paste goes in,
    // ahead of the cursor at 0. In the second case the quotes and comma go, and "AB" is inserted
    // at position 5. A full box takes nothing.
    const struct {
        const char* box;
        int cursor;
        const char* pasted;
        const char* shown;
    } cases[] = {
        {"", 0, "\"Fire, Station\" 12 North\tX", "Fire Station 12 "},
        {"Unit 7", 5, "\"A,B\"", "Unit AB7"},
        {"Engine", 0, "Ladder, \"Truck\" 4 and ", "Ladder TruEngine"},
        {"1234567890123456", 16, "x", "1234567890123456"},
    };
    auto d = open_dialog();
    d->activateWindow();
    // Ctrl+V only reaches the focused box when the window is active. The ASSERT stops the loop
    // from running when activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    for (int i = 0; i < 4; ++i) {
        QLineEdit* b = box(*d, i);
        b->setText(cases[i].box);
        b->setFocus();
        b->setCursorPosition(cases[i].cursor);
        // The system clipboard is replaced for each case before the paste key is sent.
        QGuiApplication::clipboard()->setText(cases[i].pasted);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b->text().toStdString(), cases[i].shown) << cases[i].pasted;
    }
    scanner.clear_log();
    click(*d, "Command7");
    const auto log = scanner.log();
    // Update always sends all ten banks, whether or not their boxes changed.
    ASSERT_EQ(log.size(), 10u);
    for (int i = 0; i < 4; ++i) {
        // Each pasted tag reaches the scanner byte for byte as it was stored, so the dialog and
        // the scanner hold the same tag.
        EXPECT_EQ(log[i].bytes, std::string("TA B ") + char('A' + i) + " " + bank_tags[i] + "\r\n");
        EXPECT_EQ(scanner.state().bank_tags[i], bank_tags[i]);
    }
    // The trailing space left by the cut is kept in the stored tag.
    EXPECT_EQ(bank_tags[0], "Fire Station 12 ");
}

TEST_F(BankTagsDialog, DefaultAndClearAll) {
    auto d = open_dialog();
    // Command5 empties all twelve boxes, hidden Search box included.
    click(*d, "Command5");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(box(*d, i)->text(), "") << i;
    // Command6 refills the boxes with default_bank_tag's values.
    click(*d, "Command6");
    EXPECT_EQ(box(*d, 0)->text(), "Bank: 1");
    EXPECT_EQ(box(*d, 10)->text(), "Dummy");
    EXPECT_EQ(box(*d, 11)->text(), "Search");
}

TEST_F(BankTagsDialog, APortThatCannotBeOpenedIsToldAtEachUpdate) {
    // Port 2 cannot be opened in this fixture, so load sends nothing, and it shows no message
    // either.
    com_settings.port = 2;
    auto d = open_dialog();
    EXPECT_TRUE(dialog_script::messages().empty());  // editing needs no scanner
    box(*d, 0)->setText("Fire");
    click(*d, "Command7");
    click(*d, "Command7");
    // The tag is stored even though it could not be sent.
    EXPECT_EQ(bank_tags[0], "Fire");
    // The expected text comes from the same port_failure_text function, so this checks that the
    // failure is reported once per Update, not its wording.
    const std::string no_port = port_failure_text(2, file("no-port-2"), port_failure::Missing);
    EXPECT_EQ(dialog_script::messages(), (std::vector<std::string>{no_port, no_port}));
    // Neither the load nor either Update reached the scanner.
    EXPECT_TRUE(scanner.commands().empty());
}

TEST_F(BankTagsDialog, ARefusedTagIsToldAtTheEnd) {
    // Bank C is answered ERR and bank D is answered NG. These are banks 3 and 4 when counted from
    // 1, and both are named in a single message at the end.
    scanner.answer_err("TA B C");
    scanner.reply_with("TA B D", "NG");
    auto d = open_dialog();
    click(*d, "Command7");
    ASSERT_EQ(dialog_script::messages().size(), 1u);
    EXPECT_EQ(dialog_script::messages()[0], "The scanner refused the tag for banks 3, 4 (reply NG or ERR).");
}

// Update pauses 0.2 s after each tag: what happens 0.1 s in runs inside the
// first pause.
TEST_F(BankTagsDialog, ClosingDuringUpdateEndsIt) {
    auto d = open_dialog();
    scanner.clear_log();
    // This makes Update pause 200 ms after each tag.
    setup_settings.delay1 = 200;
    // The timer is parented to the dialog, so it cannot fire after the dialog has gone. At 100 ms
    // it presses Ok, inside the pause after the first tag.
    QTimer::singleShot(100, d.get(), [&] { child<QPushButton>(*d, "Command1_0")->click(); });
    click(*d, "Command7");
    // The update's pauses and the timer only run while events are being processed.
    pump_for(300);
    // Closing the dialog ended Update after its first tag.
    EXPECT_EQ(scanner.commands().size(), 1u);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(BankTagsDialog, ADialogDestroyedDuringUpdateIsNotTouched) {
    auto d = open_dialog();
    scanner.clear_log();
    setup_settings.delay1 = 200;
    // This timer is not parented to the dialog, so it still fires and destroys the dialog during
    // the first pause.
    QTimer::singleShot(100, [&] { d.reset(); });
    // The button is looked up while the dialog still exists.
    QPushButton* update = child<QPushButton>(*d, "Command7");
    update->click();
    pump_for(300);
    EXPECT_EQ(d, nullptr);
    // Update stops after its first tag. Reaching this check without a crash is part of the test.
    EXPECT_EQ(scanner.commands().size(), 1u);
}

}  // namespace
