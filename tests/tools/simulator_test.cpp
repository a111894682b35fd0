// The simulator on its pseudo-terminal: the log, the memory and the faults.
#include "pty_client.h"
#include "simulator.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

std::vector<std::string> bytes_of(const std::vector<sim::log_entry>& log) {
    std::vector<std::string> out;
    for (const auto& e : log) out.push_back(e.bytes);
    return out;
}

TEST(Simulator, LogsEveryCommandWithItsExactBytesInOrder) {
    sim::scanner_simulator scanner;
    pty_client port(scanner.slave_path());
    ASSERT_TRUE(port.is_open());
    EXPECT_EQ(port.ask("MA001"), "C001 F00000000 TF LF AF RF\r");
    port.write("LCD\r");
    const std::string lcd = port.read_bytes(4 * 42);  // four lines, each ended by a CR
    ASSERT_EQ(lcd.size(), 4u * 42u);
    for (size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(lcd.substr(42 * n, 6), "LCD" + std::to_string(n + 1) + " [");
        EXPECT_EQ(lcd[42 * n + 41], '\r');
    }
    port.write("SI\r\nVR\r\n");  // two commands in one write
    const std::string both = "SI UBC785XLT\rVR 1.00\r";
    EXPECT_EQ(port.read_bytes(both.size()), both);
    port.write("KEY01\r");  // the LF of CR LF late, in a write of its own
    std::this_thread::sleep_for(30ms);
    port.write("\n");
    const std::string all = "MA001\r\nLCD\rSI\r\nVR\r\nKEY01\r\n";

    const auto log = scanner.log();
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"MA001", "LCD", "SI", "VR", "KEY01"}));
    EXPECT_EQ(bytes_of(log), (std::vector<std::string>{"MA001\r\n", "LCD\r", "SI\r\n", "VR\r\n", "KEY01\r\n"}));
    EXPECT_EQ(scanner.received(), all);
    for (size_t i = 1; i < log.size(); ++i) EXPECT_LE(log[i - 1].time, log[i].time);

    scanner.clear_log();
    EXPECT_TRUE(scanner.commands().empty());
}

// A window returns right after its last write; the test reads the log at once.
TEST(Simulator, TheLogHoldsEveryByteWrittenBeforeItIsRead) {
    sim::scanner_simulator scanner;
    pty_client port(scanner.slave_path());
    std::string sent;
    for (int i = 1; i <= 20; ++i) {
        const std::string command = "KEY" + std::to_string(i) + "\r\n";
        port.write(command);
        sent += command;
        EXPECT_EQ(scanner.commands().size(), static_cast<size_t>(i));
    }
    EXPECT_EQ(scanner.received(), sent);  // no settle mark among them
    port.write("PM005 01455250\r\n");
    EXPECT_EQ(scanner.state().channels[5].freq, "01455250");
}

TEST(Simulator, KeepsAnsweringWhenThePortIsClosedAndOpenedAgain) {
    sim::scanner_simulator scanner;
    {
        pty_client port(scanner.slave_path());
        EXPECT_EQ(port.ask("SI"), "SI UBC785XLT\r");
    }
    pty_client again(scanner.slave_path());
    EXPECT_EQ(again.ask("SI"), "SI UBC785XLT\r");
}

TEST(Simulator, MemoryPresetByTheTestAndChangedByCommands) {
    sim::scanner_simulator scanner;
    scanner.edit([](sim::scanner_state& s) {
        s.channels[7].freq = "01455250";
        s.bank_tags[0] = "Fire";
    });
    pty_client port(scanner.slave_path());
    EXPECT_EQ(port.ask("MA007"), "C007 F01455250 TF LF AF RF\r");
    EXPECT_EQ(port.ask("TA B A"), "TA B A Fire\r");
    EXPECT_EQ(port.ask("PM008T04605000"), "OK\r");
    const sim::scanner_state s = scanner.state();
    EXPECT_EQ(s.channels[8].freq, "04605000");
    EXPECT_TRUE(s.channels[8].trunk);
}

TEST(Simulator, FallsSilentAfterNCommands) {
    sim::scanner_simulator scanner;
    scanner.silence_after(2);
    pty_client port(scanner.slave_path());
    EXPECT_EQ(port.ask("SI"), "SI UBC785XLT\r");
    EXPECT_EQ(port.ask("VR"), "VR 1.00\r");
    port.write("SI\r\n");
    EXPECT_EQ(port.read_for(200), "");
    const auto log = scanner.log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_TRUE(log[1].answered);
    EXPECT_FALSE(log[2].answered);
    scanner.clear_faults();
    EXPECT_EQ(port.ask("SI"), "SI UBC785XLT\r");
}

// A scanner busy for a while answers what queued up when it is free again,
// all at once and in order.
TEST(Simulator, FallsSilentForAWhileThenAnswersWhatQueuedUp) {
    sim::scanner_simulator scanner;
    scanner.edit([](sim::scanner_state& s) {
        s.ranges[1].lower = "01550000";
        s.ranges[2].lower = "01600000";
    });
    scanner.fall_silent_at("LL B", 600);
    scanner.fall_silent_at("LU A", 600, true);
    pty_client port(scanner.slave_path());
    EXPECT_EQ(port.ask("LL A"), "LL00000000 A\r");
    const auto asked = std::chrono::steady_clock::now();
    port.write("LL B\r\nLL C\r\n");
    const std::string burst = "LL01550000 B\rLL01600000 C\r";
    EXPECT_EQ(port.read_bytes(burst.size(), 5000), burst);
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 600ms);
    EXPECT_EQ(port.ask("LL B"), "LL01550000 B\r");  // once per call

    // After its reply: the command that sets it off is answered first.
    EXPECT_EQ(port.ask("LU A"), "LU00000000 A\r");
    port.write("SI\r\n");
    EXPECT_EQ(port.read_reply(5000), "SI UBC785XLT\r");
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 1200ms);
}

// On a paced line what queued up comes one reply after another, each taking
// the line's time (10 bits a byte) from the end of the silence.
TEST(Simulator, OnAPacedLineHeldRepliesFollowEachOtherAtTheLinesRate) {
    sim::scanner_simulator scanner;
    scanner.pace_line(true);
    scanner.trust_line_rate(true);
    scanner.fall_silent_at("SI", 300);
    pty_client port(scanner.slave_path(), B1200);
    const auto asked = std::chrono::steady_clock::now();
    port.write("SI\r\nVR\r\n");
    const std::string si = "SI UBC785XLT\r", vr = "VR 1.00\r";
    const auto line_time = [](const std::string& bytes) {
        return std::chrono::microseconds(bytes.size() * 10'000'000 / 1200);
    };
    std::string got = port.read_bytes(si.size(), 5000);
    const auto first_at = std::chrono::steady_clock::now();
    got += port.read_bytes(si.size() + vr.size() - got.size(), 5000);
    const auto all_at = std::chrono::steady_clock::now();
    EXPECT_EQ(got, si + vr);
    EXPECT_GE(first_at - asked, 300ms + line_time(si));
    EXPECT_GE(all_at - asked, 300ms + line_time(si) + line_time(vr));
}

// A line hung up takes its links along: whatever opens the path later
// finds nothing there.
TEST(Simulator, HangingUpRemovesTheLinksToTheLine) {
    const std::string link = ::testing::TempDir() + "scanner-link-" + std::to_string(::getpid());
    {
        sim::scanner_simulator scanner;
        scanner.link_at(link);
        EXPECT_EQ(scanner.device(), link);
        pty_client port(link);
        EXPECT_EQ(port.ask("SI"), "SI UBC785XLT\r");
        scanner.hang_up();
        EXPECT_NE(::access(link.c_str(), F_OK), 0);
        scanner.link_at(link);
    }
    EXPECT_NE(::access(link.c_str(), F_OK), 0);  // and so does the simulator's end
}

TEST(Simulator, RepliesWithoutCrOrSplitAcrossWrites) {
    sim::scanner_simulator scanner;
    pty_client port(scanner.slave_path());
    scanner.drop_cr(true);
    port.write("SI\r\n");
    // Whatever came with the reply's last byte: a CR would be in it.
    EXPECT_EQ(port.read_bytes(12), "SI UBC785XLT");
    EXPECT_EQ(port.read_for(50), "");

    scanner.drop_cr(false);
    scanner.split_replies(150);
    port.write("SI\r\n");
    // The first write alone is there as soon as anything is.
    EXPECT_EQ(port.read_bytes(1), "SI UBC");
    EXPECT_EQ(port.read_reply(), "785XLT\r");
}

TEST(Simulator, CannedRepliesAndErrForChosenCommands) {
    sim::scanner_simulator scanner;
    scanner.answer_err("TA B J");
    scanner.reply_with("MA", "C001 F01455250 TF NN");
    scanner.reply_with("MA002", "C002 F00000000");
    pty_client port(scanner.slave_path());
    EXPECT_EQ(port.ask("TA B J"), "ERR\r");
    EXPECT_EQ(port.ask("TA B I"), "TA B I \r");
    EXPECT_EQ(port.ask("MA001"), "C001 F01455250 TF NN\r");
    EXPECT_EQ(port.ask("MA002"), "C002 F00000000\r");  // the longest prefix wins
}

// Once each: a stray line or a copy of the command in front of a reply, or
// in its place when the reply is left out.
TEST(Simulator, LinesInFrontOfAReply) {
    sim::scanner_simulator scanner;
    scanner.put_before_reply("MA001", "ERR");
    scanner.echo_before_reply("BA C");
    scanner.put_before_reply("CS", "C12O F01455250");
    scanner.leave_unanswered("CS");
    pty_client port(scanner.slave_path());
    const std::string record = "C001 F00000000 TF LF AF RF\r";
    port.write("MA001\r\n");
    EXPECT_EQ(port.read_bytes(4 + record.size()), "ERR\r" + record);
    EXPECT_EQ(port.ask("MA001"), record);
    port.write("BA C 001\r\n");
    EXPECT_EQ(port.read_bytes(18), "BA C 001\rBAF C 001\r");
    EXPECT_EQ(port.ask("BA C 001"), "BAF C 001\r");
    EXPECT_EQ(port.ask("CS"), "C12O F01455250\r");
    EXPECT_EQ(port.read_for(100), "");
    EXPECT_EQ(port.ask("CS"), "CS000\r");
    const auto log = scanner.log();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[2].reply, "BA C 001\rBAF C 001\r");
    EXPECT_FALSE(log[4].answered);
    EXPECT_EQ(log[4].reply, "C12O F01455250\r");
}

// Whether a scanner answers an empty command is not known: both ways.
TEST(Simulator, EmptyCommandsAnsweredOrNot) {
    sim::scanner_simulator scanner;
    pty_client port(scanner.slave_path());
    EXPECT_EQ(port.ask(""), "ERR\r");
    scanner.answer_empty_commands(false);
    port.write("\r\n");
    port.write("\r");
    EXPECT_EQ(port.read_for(200), "");
    EXPECT_EQ(port.ask("VR"), "VR 1.00\r");
    scanner.clear_faults();
    EXPECT_EQ(port.ask(""), "ERR\r");
    const auto log = scanner.log();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(bytes_of(log), (std::vector<std::string>{"\r\n", "\r\n", "\r", "VR\r\n", "\r\n"}));
    EXPECT_FALSE(log[1].answered);
    EXPECT_FALSE(log[2].answered);
}

TEST(Simulator, AnswersOnlyAtItsBaudRateAndReadsTheRateOffTheLine) {
    sim::scanner_simulator scanner;
    scanner.answer_only_at(9600);
    pty_client port(scanner.slave_path(), B19200);
    EXPECT_EQ(scanner.line_baud(), 19200);
    port.write("SI\r\n");
    scanner.settle();  // taken in at 19200, before the rate changes
    EXPECT_EQ(port.read_for(200), "");
    port.set_speed(B9600);
    EXPECT_EQ(scanner.line_baud(), 9600);
    EXPECT_EQ(port.ask("SI"), "SI UBC785XLT\r");
    port.set_speed(B4800);
    port.write("SI\r\n");
    EXPECT_EQ(port.read_for(200), "");

    const auto log = scanner.log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].baud, 19200);
    EXPECT_EQ(log[1].baud, 9600);
    EXPECT_EQ(log[2].baud, 4800);
}

// A transmission comes up after its delay, ends by itself and comes again.
TEST(Simulator, TransmissionsComeAndGoOnTime) {
    sim::scanner_simulator scanner;
    scanner.edit([](sim::scanner_state& s) {
        s.channels[205].freq = "01455250";
        s.mode = 0;
    });
    pty_client port(scanner.slave_path());
    const auto wait_for_squelch = [&](const std::string& sign) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < end) {
            if (port.ask("SQ") == sign + "\r") return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    };
    const auto put_on = std::chrono::steady_clock::now();
    scanner.transmit({.channel = 205, .after_ms = 200, .for_ms = 300, .every_ms = 800});
    EXPECT_EQ(port.ask("SQ"), "-\r");
    ASSERT_TRUE(wait_for_squelch("+"));
    EXPECT_GE(std::chrono::steady_clock::now() - put_on, 200ms);
    EXPECT_EQ(scanner.state().channel, 205);
    EXPECT_EQ(port.ask("SG"), "S200 F01455250\r");
    ASSERT_TRUE(wait_for_squelch("-"));
    ASSERT_TRUE(wait_for_squelch("+"));  // every 800 ms
    ASSERT_TRUE(wait_for_squelch("-"));
}

TEST(Simulator, TheRateSetStaysOnTheLineAfterTheProgramClosesIt) {
    sim::scanner_simulator scanner;
    { pty_client port(scanner.slave_path(), B4800); }
    EXPECT_EQ(scanner.line_baud(), 4800);
}

}  // namespace
