#pragma once
// What a command stands for in the message a dialog shows when the scanner
// refused it or never answered it, in the words of the dialog: a thing of a
// numbered unit ("the tag" for bank 3, "Lock Out" for channel 57, "the lower
// limit" for range A), or a thing alone ("Dimmer Light").
#include <string>
#include <vector>

struct reply_subject {
    std::string thing;
    std::string unit{};  // "" for a thing alone
    int number = 0;
    bool lettered = false;  // the unit's numbers shown as letters, 0 as "A"

    bool operator==(const reply_subject&) const = default;
};

// The subjects by thing and unit, in the order each first comes, the numbers
// in runs: "the tag for banks 1 to 5 and Lock Out for channel 7".
std::string subjects_text(const std::vector<reply_subject>& subjects);

// What a piece of work tells at its end: the subjects the scanner refused,
// then those whose reply never came; "" when there are none.
std::string refusals_message(const std::vector<reply_subject>& refused, const std::vector<reply_subject>& unanswered);
