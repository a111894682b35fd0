// The dialogs' sends against a scanner that refuses commands and falls silent
// for a while in the middle, then answers what queued up at once. A press
// names every command it sent as refused or as left unanswered, never one
// that a press before it sent; once the line is quiet, the next press names
// exactly its own refusals.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "link/general_parameters_dialog.h"
#include "link/range_editor.h"
#include "link/reply_subject.h"
#include "memory/dialogs/bank_tags_dialog.h"
#include "memory/dialogs/easy_program_dialog.h"
#include "memory/dialogs/priority_dialog.h"
#include "sim_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <ostream>

namespace {

// A command of a press as its message names it, whether the scanner refuses
// it, and whether a reply it never got is told (a setting's, not a read's).
struct named_command {
    reply_subject subject;
    bool refused;
    bool told_unanswered = true;
};

struct refused_send {
    const char* name;
    const char* refused;    // the commands the scanner refuses begin so
    const char* silent_at;  // the silence begins at this command
    int ms;
    bool first_press_whole;  // the silence ends inside the first press
    const char* told;        // by a press that has all its replies
    std::function<std::unique_ptr<QDialog>()> open;
    const char* send_button;
    std::vector<named_command> commands;  // of one press, in order
};

void PrintTo(const refused_send& c, std::ostream* os) { *os << c.name; }

std::vector<named_command> banks(const char* thing) {
    std::vector<named_command> commands;
    for (int b = 1; b <= 10; ++b) commands.push_back({{thing, "bank", b}, true});
    return commands;
}

// Channels 1 to 10, each selected, then locked out.
std::vector<named_command> lockouts() {
    std::vector<named_command> commands;
    for (int c = 1; c <= 10; ++c) {
        commands.push_back({{"the selection", "channel", c}, false, false});
        commands.push_back({{"Lock Out", "channel", c}, true});
    }
    return commands;
}

// What a press may tell when the replies of its first `answered` commands
// came and the others did not.
std::string told_after(const std::vector<named_command>& commands, size_t answered) {
    std::vector<reply_subject> refused, unanswered;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (i >= answered) {
            if (commands[i].told_unanswered) unanswered.push_back(commands[i].subject);
        } else if (commands[i].refused) {
            refused.push_back(commands[i].subject);
        }
    }
    return refusals_message(refused, unanswered);
}

template <class Dialog>
std::unique_ptr<QDialog> opened(const std::function<void(Dialog&)>& set_up = {}) {
    auto d = std::make_unique<Dialog>();
    d->load();
    d->show();
    if (set_up) set_up(*d);
    return d;
}

class RefusedSends : public SimTest, public ::testing::WithParamInterface<refused_send> {
protected:
    void SetUp() override {
        SimTest::SetUp();
        scanner.trust_line_rate(true);
        for (int i = 0; i < 10; ++i)
            for (int f = 0; f < 5; ++f) search_ranges[f][i] = "";
        search_ranges[0][0] = "0118.0000";
        search_ranges[1][0] = "0136.9750";
    }
};

TEST_P(RefusedSends, EachPressNamesItsOwnCommandsOnly) {
    const refused_send& c = GetParam();
    scanner.answer_err(c.refused);
    scanner.fall_silent_at(c.silent_at, c.ms);
    auto d = c.open();
    QPushButton* send = child<QPushButton>(*d, c.send_button);
    send->click();
    // At once, while the first press's replies may still be held; then again
    // until a press has all its replies, and once more after it.
    QElapsedTimer since;
    since.start();
    do send->click();
    while (dialog_script::messages().back() != c.told && since.elapsed() < c.ms + 20000);
    if (dialog_script::messages().end()[-2] != c.told) send->click();

    const auto messages = dialog_script::messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages.back(), c.told);
    EXPECT_EQ(messages.end()[-2], c.told);
    if (c.first_press_whole) {
        EXPECT_EQ(messages, std::vector<std::string>(messages.size(), c.told));
        return;
    }
    // Replies come in order: those before the silence are in, then those of
    // a run of commands, then none.
    std::vector<std::string> may_tell;
    for (size_t answered = 0; answered <= c.commands.size(); ++answered)
        may_tell.push_back(told_after(c.commands, answered));
    for (const std::string& told : messages)
        EXPECT_NE(std::find(may_tell.begin(), may_tell.end(), told), may_tell.end()) << told;
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, RefusedSends,
    ::testing::Values(
        refused_send{"PriorityChannels2s", "PC ", "PC C", 2000, true,
                     "The scanner refused the priority channel for banks 1 to 10 (reply NG or ERR).",
                     [] { return opened<priority_dialog>(); }, "Command2", banks("the priority channel")},
        refused_send{"PriorityChannels6s", "PC ", "PC C", 6000, false,
                     "The scanner refused the priority channel for banks 1 to 10 (reply NG or ERR).",
                     [] { return opened<priority_dialog>(); }, "Command2", banks("the priority channel")},
        refused_send{"BankTags2s", "TA B", "TA B C", 2000, false,
                     "The scanner refused the tag for banks 1 to 10 (reply NG or ERR).",
                     [] { return opened<bank_tags_dialog>(); }, "Command7", banks("the tag")},
        refused_send{"EasyProgramLockOut2s", "LON", "MA003", 2000, false,
                     "The scanner refused Lock Out for channels 1 to 10 (reply NG or ERR).",
                     [] {
                         return opened<easy_program_dialog>([](easy_program_dialog& d) {
                             d.findChild<QLineEdit*>("Text1_1")->setText("10");
                             d.findChild<QCheckBox*>("Check1_4")->setChecked(true);
                             d.findChild<QComboBox*>("Combo1_4")->setCurrentIndex(1);
                         });
                     },
                     "Command5", lockouts()},
        refused_send{"RangeEditorLowerLimits2s", "LL", "LU", 2000, true,
                     "The scanner refused the lower limit for ranges A to J (reply NG or ERR).",
                     [] { return opened<range_editor>(); }, "Command5", {}},
        refused_send{"GeneralParametersFipsCodes2s", "FP", "FP 03", 2000, true,
                     "The scanner refused the FIPS code for slots 1 to 15 (reply NG or ERR).",
                     [] {
                         fips_known = 1;
                         return opened<general_parameters_dialog>();
                     },
                     "Command2", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
