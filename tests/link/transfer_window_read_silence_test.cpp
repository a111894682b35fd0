// The channel read against a scanner that falls silent for a while right
// after one of its replies, then answers what queued up at once: the watchdog
// asks the channel again, and the late reply comes in one burst with the new
// ones. A late reply must never be read as part of another.
#include "transfer_fixture.h"

#include <functional>
#include <ostream>

namespace {

struct read_silence_case {
    const char* name;
    const char* at;  // the silence begins right after the reply to this command
    int ms;
    int channel;     // the first channel read (three are), the one the silence hits
    std::function<void(sim::memory_channel&)> edit;
};

void PrintTo(const read_silence_case& c, std::ostream* os) { *os << c.name; }

class ReadSilenceTest : public TransferTest, public ::testing::WithParamInterface<read_silence_case> {};

const read_silence_case kCases[] = {
    // "RM FM" late: its " F" is no frequency.
    {"ModeFmAfterTheRecord", "MA139", 2000, 139, [](sim::memory_channel& c) { c.mode = "FM"; }},
    // "RM NFM" late: its " N" + "F" is no trunk flag.
    {"ModeNfmAfterTheRecord", "MA138", 2500, 138, [](sim::memory_channel& c) {
         c.trunk = true;
         c.mode = "NFM";
     }},
    {"DelayAfterTheMode", "RM", 2000, 131, [](sim::memory_channel& c) { c.delay = 0; }},
    // Tags late, holding " F" and " N" + "F".
    {"TagWithFAfterTheStep", "ST", 2000, 124, [](sim::memory_channel& c) { c.tag = "Fire Dispatch 16"; }},
    {"TagHam2mFmAfterTheStep", "ST", 3000, 115, [](sim::memory_channel& c) { c.tag = "Ham 2m FM"; }},
    {"TagWithNfAfterTheStep", "ST", 2000, 117, [](sim::memory_channel& c) {
         c.trunk = true;
         c.tag = "Rail NFM";
     }},
    {"ToneAfterTheTag", "TA C", 2000, 127, [](sim::memory_channel& c) {
         c.tone = 12;
         c.tone_minus = true;
     }},
};

TEST_P(ReadSilenceTest, EveryChannelIsTheScannersOrTheReadSaysWhichToCheck) {
    const read_silence_case& c = GetParam();
    scanner.edit([&](sim::scanner_state& s) {
        for (int n = c.channel; n <= c.channel + 2; ++n) s.channels[n] = sim_channel(n);
        c.edit(s.channels[c.channel]);
    });
    auto w = open_window(transfer_window::transfer_mode::Read);
    const std::string first = std::to_string(c.channel), last = std::to_string(c.channel + 2);
    choose(*w, ChannelRange, -1, first.c_str(), last.c_str());
    tick(*w, true, false);
    scanner.fall_silent_at(c.at, c.ms, true);
    click(*w, "command1");
    ASSERT_TRUE(pump_until([&] { return !w->isVisible() || !dialog_script::messages().empty(); }, 30000));
    const std::string told = dialog_script::messages().empty() ? "" : dialog_script::messages().front();
    const sim::scanner_state scanner_memory = scanner.state();
    for (int n = c.channel; n <= c.channel + 2; ++n) {
        if (told.find("Channel " + std::to_string(n) + " was read only in part") != std::string::npos) continue;
        const auto got = row_of(1, n - 100);
        store_cells(n, scanner_memory.channels[n]);
        EXPECT_EQ(got, row_of(1, n - 100)) << "channel " << n << "; told: " << told;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, ReadSilenceTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
