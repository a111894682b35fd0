#pragma once
// Numbers as the messages that say how far work got name them.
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
