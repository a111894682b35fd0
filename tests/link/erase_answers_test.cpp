// Delete Bank's erases matched with the scanner's answers: no window, no port.
#include "link/erase_answers.h"

#include <gtest/gtest.h>

namespace {

struct erase_case {
    const char* name;
    // Input taken before each erase of channels 101.. goes out, then at the
    // end: one erase fewer than inputs.
    std::vector<std::string> inputs;
    std::string trouble;
    std::string progress;
};

const std::vector<erase_case> kCases = {
    {"EachAnsweredInItsPause", {"", "OK\r", "OK\r", "OK\r"}, "", "Deleted: channels 101 to 103."},
    // A silence, then all at once; a line split across two reads; an LF after the CR.
    {"LateTogetherAndSplit", {"", "", "", "OK\r\nO", "K\r\nOK\r\nOK\r"}, "", "Deleted: channels 101 to 104."},
    {"Refused",
     {"", "ERR\r", "OK\r", " NG \r", "OK\r"},
     "The scanner refused to delete 2 channels (ERR or NG).",
     "Deleted: channels 102, 104. Not deleted: channels 101, 103."},
    // A refusal more than erases owed is none of them.
    {"AllRefused", {"", "ERR\r", "", "NG\rERR\rERR\r"}, "The scanner refused to delete 3 channels (ERR or NG).",
     "No channel was deleted."},
    // Lines before the first erase, a copy of the command, a stray line and a
    // blank pay nothing.
    {"OtherLinesPayNothing",
     {"OK\rERR\rSI UBC785XLT\r", "PM101 00000000\rVR 1.00\r\rOK\r", "ERR\r"},
     "The scanner refused to delete 1 channel (ERR or NG).",
     "Deleted: channel 101. Not deleted: channel 102."},
    // The last answer never came: that erase counts as not done.
    {"LastUnanswered", {"", "OK\r", ""}, "The scanner did not answer in time.",
     "Deleted: channel 101. Not deleted: channel 102."},
    // An answer lost in the middle: the ones after it may be the next
    // erase's, so none of them counts.
    {"LostInTheMiddle", {"", "OK\r", "", "OK\r", "ERR\r"},
     "The scanner refused to delete 1 channel (ERR or NG).\r\nThe scanner did not answer in time.",
     "Deleted: channel 101. Not deleted: channels 102 to 104."},
    // Nothing went out (the line died at the first erase).
    {"NoneSent", {""}, "", "No channel was deleted."},
};

void PrintTo(const erase_case& c, std::ostream* os) { *os << c.name; }

class EraseAnswers : public ::testing::TestWithParam<erase_case> {};

TEST_P(EraseAnswers, CountsADeleteOnlyByItsOwnOk) {
    const erase_case& c = GetParam();
    erase_answers answers;
    for (size_t i = 0; i < c.inputs.size(); ++i) {
        answers.take(c.inputs[i]);
        if (i + 1 < c.inputs.size()) answers.sent(101 + static_cast<int>(i));
    }
    EXPECT_EQ(answers.trouble(), c.trouble);
    EXPECT_EQ(answers.progress(101, 100 + static_cast<int>(c.inputs.size()) - 1), c.progress);
}

INSTANTIATE_TEST_SUITE_P(Cases, EraseAnswers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
