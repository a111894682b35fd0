/*
 * Turns lists of reply subjects into message text. Subjects are grouped by thing, unit and
 * lettering in the order each group first appears. In each group the numbers are sorted,
 * duplicates are dropped, and runs_of writes them as runs. The groups are then joined with ", "
 * and a final " and ". refusals_message puts the refused part and the unanswered part together in
 * one message.
 */
#include "link/reply_subject.h"

#include "link/link_forms.h"
#include "link/progress_text.h"

#include <algorithm>

namespace {

// One thing with all its units' numbers.
struct subject_group {
    std::string thing;
    std::string unit;
    bool lettered;
    std::vector<int> numbers;
};

// The group is taken by value, so sorting and removing duplicates leave the caller's numbers as
// they are.
std::string group_text(subject_group group) {
    // A thing alone is shown without numbers, whatever numbers were collected for it.
    if (group.unit.empty()) return group.thing;
    std::sort(group.numbers.begin(), group.numbers.end());
    group.numbers.erase(std::unique(group.numbers.begin(), group.numbers.end()), group.numbers.end());
    // The plural is chosen after duplicates are removed, so bank 3 listed twice still reads "bank
    // 3".
    const std::string unit = group.numbers.size() == 1 ? group.unit : group.unit + "s";
    const std::string numbers = group.lettered ? runs_of(group.numbers, [](int n) { return bank_letter(n); })
                                               : runs_of(group.numbers, [](int n) { return std::to_string(n); });
    return group.thing + " for " + unit + " " + numbers;
}

}  // namespace

std::string subjects_text(const std::vector<reply_subject>& subjects) {
    std::vector<subject_group> groups;
    for (const reply_subject& s : subjects) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const subject_group& g) {
            return g.thing == s.thing && g.unit == s.unit && g.lettered == s.lettered;
        });
        // insert returns an iterator to the new group, so the number is pushed into it on the next
        // line.
        if (group == groups.end()) group = groups.insert(groups.end(), {s.thing, s.unit, s.lettered, {}});
        group->numbers.push_back(s.number);
    }
    std::string text;
    for (size_t i = 0; i < groups.size(); ++i)
        text += (i == 0 ? "" : i + 1 == groups.size() ? " and " : ", ") + group_text(groups[i]);
    return text;
}

std::string refusals_message(const std::vector<reply_subject>& refused, const std::vector<reply_subject>& unanswered) {
    std::string text;
    if (!refused.empty()) text = "The scanner refused " + subjects_text(refused) + " (reply NG or ERR).";
    if (!unanswered.empty()) {
        // "it" is used only when every unanswered subject equals the first, so one subject listed
        // several times still reads "check it." Two channels of the same thing give "them".
        const bool one = std::all_of(unanswered.begin(), unanswered.end(),
                                     [&](const reply_subject& s) { return s == unanswered.front(); });
        // A blank line (CRLF twice) separates the unanswered part from a refused part before it.
        text += (text.empty() ? "" : "\r\n\r\n") + std::string("No reply came to ") + subjects_text(unanswered) +
                ": check " + (one ? "it." : "them.");
    }
    return text;
}
