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
inline std::string list_of(const std::string& noun, const std::vector<int>& numbers) {
    std::string text;
    for (size_t i = 0, j = 0; i < numbers.size(); i = ++j) {
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        text += (text.empty() ? "" : ", ") + run_of(numbers[i], numbers[j]);
    }
    return (numbers.size() == 1 ? noun : noun + "s") + " " + text;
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
