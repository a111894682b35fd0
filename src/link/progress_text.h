#pragma once
// The words of the messages that say how far work got.
#include <string>
#include <vector>

// "4" or "4 to 10".
inline std::string run_of(int first, int last) {
    return first == last ? std::to_string(first) : std::to_string(first) + " to " + std::to_string(last);
}

// "channel 7",
// "channels 7 to 9", "banks 2, 4 to 10".
inline std::string span_of(const std::string& noun, int first, int last) {
    return (first == last ? noun : noun + "s") + " " + run_of(first, last);
}
// The numbers (ascending) in runs, each written by name: "2, 4 to 10",
// "A, C to E".
template <class Name>
std::string runs_of(const std::vector<int>& numbers, Name name) {
    std::string text;
    for (size_t i = 0, j = 0; i < numbers.size(); i = ++j) {
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        text += (text.empty() ? "" : ", ") + name(numbers[i]);
        // Two in a row read better as a pair: "banks 3, 4".
        if (j > i) text += (j == i + 1 ? ", " : " to ") + name(numbers[j]);
    }
    return text;
}
inline std::string list_of(const std::string& noun, const std::vector<int>& numbers) {
    return (numbers.size() == 1 ? noun : noun + "s") + " " +
           runs_of(numbers, [](int n) { return std::to_string(n); });
}

// How far a send over the units first..last got, by the first one not sent:
// "Priority channels sent: banks 1 to 5. Not sent: banks 6 to 10."
inline std::string sent_so_far(const std::string& what, const std::string& unit, int first, int not_sent, int last) {
    if (not_sent <= first) return what + " not sent: " + span_of(unit, first, last) + ".";
    return what + " sent: " + span_of(unit, first, not_sent - 1) + ". Not sent: " + span_of(unit, not_sent, last) + ".";
}

// The channels (in order) done only in part, with done the verb: "Channel 33
// was read only in part: check it.", "Channels 33, 40 to 42 were read only in
// part: check them."
inline std::string channels_in_part(const std::string& done, const std::vector<int>& channels) {
    const bool one = channels.size() == 1;
    return "C" + list_of("channel", channels).substr(1) + (one ? " was " : " were ") + done +
           " only in part: check " + (one ? "it." : "them.");
}

// By the last channel done whole and the last one any of it was done for
// (below 1: none), with done the verb ("read", "sent", "programmed"): "The
// last channel read whole is 32. Channel 33 was read only in part: check it."
inline std::string channels_progress(const std::string& done, int last_whole, int part) {
    std::string text = last_whole >= 1 ? "The last channel " + done + " whole is " + std::to_string(last_whole) + "."
                                       : "No channel was " + done + " whole.";
    if (part >= 1 && part > last_whole) text += " " + channels_in_part(done, {part});
    return text;
}
