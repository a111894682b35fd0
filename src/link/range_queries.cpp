#include "link/range_queries.h"

#include "link/link_forms.h"
#include "link/menu_screen.h"
#include "link/range_link.h"

#include <QElapsedTimer>
#include <optional>

namespace {

constexpr int kTries = 4;     // a query left unanswered is asked this many times in all
constexpr int kTryMs = 1000;  // the time each is given
constexpr float kQueryPause = 0.2f;

// Waits for what answered() looks for, collecting input: the pause the
// exchange has always had, then in short steps up to a try's time. False
// when the work is to stop.
bool await_input(const query_link& link, std::string& input, const std::function<bool(const std::string&)>& answered) {
    QElapsedTimer since;
    since.start();
    if (!link.pause(kQueryPause)) return false;
    input += link.input();
    while (!answered(input) && since.elapsed() < kTryMs) {
        if (!link.pause(0.01f)) return false;
        input += link.input();
    }
    return true;
}

}  // namespace

range_answer ask_limit(const query_link& link, const char* head, int range) {
    link.discard_input();
    std::string input;
    std::optional<std::string> limit;
    const auto found = [&](const std::string& in) { return (limit = range_limit_of_replies(in, head, range)).has_value(); };
    for (int t = 0; t < kTries && !limit; ++t)
        if (!link.send(std::string(head) + " " + bank_letter(range)) || !await_input(link, input, found))
            return {range_answer::Stopped, ""};
    if (!limit) return {range_answer::Unanswered, ""};
    return {range_answer::Answered, *limit};
}

// "LCD" is asked again while no screen comes, and every screen asked for
// must be in before the item ends.
range_answer ask_screen(const query_link& link) {
    link.discard_input();  // nothing is owed here: the last item took all its screens
    std::string input;
    size_t asked = 0;
    const auto any = [](const std::string& in) { return !whole_screens(in).empty(); };
    while (asked < kTries && !any(input)) {
        if (!link.send("LCD") || !await_input(link, input, any)) return {range_answer::Stopped, ""};
        ++asked;
    }
    const auto all = [&](const std::string& in) { return whole_screens(in).size() >= asked; };
    if (any(input) && !all(input) && !await_input(link, input, all)) return {range_answer::Stopped, ""};
    const bool whole = all(input);
    if (!link.send("KEY09")) return {range_answer::Stopped, ""};
    if (!whole) return {range_answer::Unanswered, ""};
    return {range_answer::Answered, whole_screens(input).front()};
}

std::string ranges_not_read(const std::array<int, 10>& fields_read) {
    std::string letters;
    for (int i = 0; i < 10; ++i)
        if (fields_read[i] < kRangeFields) letters += (letters.empty() ? "" : ", ") + bank_letter(i);
    return "Search ranges not read completely: " + letters + ".";
}
