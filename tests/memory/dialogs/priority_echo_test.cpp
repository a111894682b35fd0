// The Priority Channels dialog's Read against a scanner that puts a copy of
// the query in front of its reply: the copy holds no channel.
#include "core/dialogs.h"
#include "core/tables.h"
#include "memory/dialogs/priority_dialog.h"
#include "sim_fixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using PriorityEcho = SimTest;

TEST_F(PriorityEcho, ACopyOfTheQueryBeforeItsReplyIsNoChannel) {
    scanner.trust_line_rate(true);
    for (int b = 0; b < 10; ++b) priority_channels[b] = static_cast<int16_t>(100 * b + 1);
    scanner.edit([](sim::scanner_state& s) { s.priority[2] = 250; });
    scanner.echo_before_reply("PC C");
    priority_dialog d;
    d.load();
    d.show();
    child<QPushButton>(d, "Command3")->click();
    EXPECT_EQ(child<QLineEdit>(d, "Text1_2")->text(), "250");
    EXPECT_EQ(child<QLineEdit>(d, "Text1_3")->text(), "301");
    EXPECT_TRUE(dialog_script::messages().empty());
}

}  // namespace
