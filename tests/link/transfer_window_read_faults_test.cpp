// The channel read against a scanner that loses, garbles, refuses or echoes a
// reply, or puts a stray line in front of one: every channel stored is the
// scanner's, or the read names it to check and its fields not read keep what
// the table held before the read.
#include "transfer_fixture.h"

#include <functional>
#include <ostream>

namespace {

constexpr const char* kRefused = "The scanner refused some queries of this read (ERR or NG).\r\n\r\n";

struct read_fault_case {
    const char* name;
    std::function<void(sim::scanner_simulator&)> fault;
    std::vector<int> named;  // the channels to check
    const char* told;        // how, after kRefused; "" when the read tells nothing
};

void PrintTo(const read_fault_case& c, std::ostream* os) { *os << c.name; }

class ReadFaultTest : public TransferTest, public ::testing::WithParamInterface<read_fault_case> {};

const read_fault_case kCases[] = {
    {"LostRecord", [](sim::scanner_simulator& s) { s.leave_unanswered("MA120"); }, {}, ""},
    {"LostRecordEmptyCommandsUnanswered",
     [](sim::scanner_simulator& s) {
         s.leave_unanswered("MA120");
         s.answer_empty_commands(false);
     },
     {}, ""},
    {"GarbledRecord",
     [](sim::scanner_simulator& s) {
         s.leave_unanswered("MA120");
         s.put_before_reply("MA120", "C12O F01450000 TF LF AF RF");
     },
     {}, ""},
    {"GarbledRecordEmptyCommandsUnanswered",
     [](sim::scanner_simulator& s) {
         s.leave_unanswered("MA120");
         s.put_before_reply("MA120", "C12O F01450000 TF LF AF RF");
         s.answer_empty_commands(false);
     },
     {}, ""},
    {"ErrBeforeTheRecord", [](sim::scanner_simulator& s) { s.put_before_reply("MA120", "ERR"); }, {}, ""},
    {"NgBeforeTheStep", [](sim::scanner_simulator& s) { s.put_before_reply("ST", "NG"); }, {}, ""},
    {"ACopyOfEveryQueryBeforeItsReply",
     [](sim::scanner_simulator& s) {
         for (const char* query : {"MA120", "RM", "DL", "BA C 120", "ST", "TA C 120", "CS", "PC C"})
             s.echo_before_reply(query);
     },
     {}, ""},
    {"TagRefused", [](sim::scanner_simulator& s) { s.answer_err("TA C 120"); }, {120},
     "Channel 120 was read only in part: check it."},
    {"RecordRefused", [](sim::scanner_simulator& s) { s.answer_err("MA120"); }, {120},
     "Channel 120 was read only in part: check it."},
    {"EveryBeepRefused", [](sim::scanner_simulator& s) { s.answer_err("BA"); }, {119, 120, 121},
     "Channels 119 to 121 were read only in part: check them."},
};

// Single Bank 2: channels 119..121 hold settings of every kind, the others
// are empty; the table held other channels there before the read.
TEST_P(ReadFaultTest, EveryChannelIsTheScannersOrTheReadNamesItToCheck) {
    const read_fault_case& c = GetParam();
    scanner.edit([](sim::scanner_state& s) {
        for (int n = 119; n <= 121; ++n) s.channels[n] = sim_channel(n);
        s.channels[120].beep = true;
        s.channels[120].step = "12.5K";
        s.priority[2] = 237;
    });
    std::vector<std::vector<std::string>> before;
    for (int n = 119; n <= 121; ++n) {
        store_cells(n, sim_channel(n + 500));
        before.push_back(row_of(1, n - 100));
    }
    auto w = open_window(transfer_window::transfer_mode::Read);
    choose(*w, SingleBank, 1);
    tick(*w, true, false);
    c.fault(scanner);
    click(*w, "command1");
    ASSERT_TRUE(closes(*w, 30000));
    EXPECT_EQ(w->outcome(), transfer_window::read_outcome::Read);
    EXPECT_EQ(priority_channels[2], 237);
    const std::string told = *c.told ? kRefused + std::string(c.told) : "";
    EXPECT_EQ(dialog_script::messages(), told.empty() ? std::vector<std::string>{} : std::vector<std::string>{told});
    const sim::scanner_state scanner_memory = scanner.state();
    std::vector<std::vector<std::string>> read;
    for (int n = 119; n <= 121; ++n) {
        const auto got = read.emplace_back(row_of(1, n - 100));
        store_cells(n, scanner_memory.channels[n]);
        const auto scanners = row_of(1, n - 100);
        if (std::find(c.named.begin(), c.named.end(), n) == c.named.end()) {
            EXPECT_EQ(got, scanners) << "channel " << n;
            continue;
        }
        // Named: each field is the scanner's, or, not read, what the table held.
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(got[i] == scanners[i] || got[i] == before[n - 119][i])
                << "channel " << n << ", field " << i << ": " << got[i];
    }
    if (std::string(c.name) == "RecordRefused") {
        // Without its record a channel's settings would be another one's: none is asked.
        const auto sent = after_check();
        const auto from = std::find(sent.begin(), sent.end(), "MA120");
        EXPECT_EQ(std::vector<std::string>(from, from + 3), (std::vector<std::string>{"MA120", "MA120", "MA121"}));
        EXPECT_EQ(read[1], before[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadFaultTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The bank names left unanswered (the options come back after 3 s), a
// refused tag and a refused priority channel: the read ends whole and names
// them in one box, takes no bank names and keeps the refused priority.
TEST_F(TransferTest, TheEndOfAReadNamesWhatItCouldNotRead) {
    setup_settings.synctagsr = 1;
    for (const bool refusals : {false, true}) {
        SCOPED_TRACE(refusals);
        dialog_script::shown().clear();
        scanner.clear_faults();
        scanner.edit([](sim::scanner_state& s) {
            s.channels[120] = sim_channel(120);
            s.priority[2] = 250;
        });
        priority_channels[2] = 201;
        scanner.leave_unanswered("TA B A");
        scanner.leave_unanswered("TA B B");
        auto w = open_window(transfer_window::transfer_mode::Read, false);
        EXPECT_EQ(list_read_ok, 0);
        choose(*w, ChannelRange, -1, "120", "120");
        tick(*w, true, false);
        if (refusals) {
            scanner.answer_err("TA C 120");
            scanner.answer_err("PC C");
        }
        click(*w, "command1");
        ASSERT_TRUE(closes(*w, 15000));
        EXPECT_EQ(w->outcome(), transfer_window::read_outcome::Read);
        const std::string names = "The bank names were not read: the bank tags were not taken from the scanner.";
        EXPECT_EQ(dialog_script::messages(),
                  std::vector<std::string>{refusals ? kRefused + std::string("Channel 120 was read only in part: "
                                                                             "check it. The scanner refused the "
                                                                             "priority channels of bank 3. ") +
                                                          names
                                                    : names});
        EXPECT_EQ(priority_channels[2], refusals ? 201 : 250);
        EXPECT_EQ(list_read_ok, 0);
    }
}

}  // namespace
