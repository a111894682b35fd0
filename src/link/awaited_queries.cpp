#include "link/awaited_queries.h"

#include "link/link_forms.h"
#include "link/menu_screen.h"
#include "link/range_link.h"

#include <QElapsedTimer>

namespace {

constexpr int kTries = 4;     // a query left unanswered is asked this many times in all
constexpr int kTryMs = 1000;  // the time each is given

// Waits for what answered() looks for, collecting input: the pause the
// exchange has always had, then in short steps up to a try's time. False
// when the work is to stop.
bool await_input(const query_link& link, std::string& input, const std::function<bool(const std::string&)>& answered) {
    QElapsedTimer since;
    since.start();
    if (!link.pause(link.answer_pause)) return false;
    input += link.input();
    while (!answered(input) && since.elapsed() < kTryMs) {
        if (!link.pause(0.01f)) return false;
        input += link.input();
    }
    return true;
}

}  // namespace

query_answer ask(const query_link& link, const std::string& command,
                 const std::function<std::optional<std::string>(const std::string&)>& find) {
    link.discard_input();
    std::string input;
    std::optional<std::string> answer;
    const auto found = [&](const std::string& in) { return (answer = find(in)).has_value(); };
    for (int t = 0; t < kTries && !answer; ++t)
        if (!link.send(command) || !await_input(link, input, found)) return {query_answer::Stopped, ""};
    if (!answer) return {query_answer::Unanswered, ""};
    return {query_answer::Answered, *answer};
}

query_answer ask_limit(const query_link& link, const char* head, int range) {
    return ask(link, std::string(head) + " " + bank_letter(range),
               [&](const std::string& in) { return range_limit_of_replies(in, head, range); });
}

// "LCD" is asked again while no screen comes, and every screen asked for
// must be in before the item ends.
query_answer ask_screen(const query_link& link) {
    link.discard_input();  // nothing is owed here: the last item took all its screens
    std::string input;
    size_t asked = 0;
    const auto any = [](const std::string& in) { return !whole_screens(in).empty(); };
    while (asked < kTries && !any(input)) {
        if (!link.send("LCD") || !await_input(link, input, any)) return {query_answer::Stopped, ""};
        ++asked;
    }
    const auto all = [&](const std::string& in) { return whole_screens(in).size() >= asked; };
    if (any(input) && !all(input) && !await_input(link, input, all)) return {query_answer::Stopped, ""};
    const bool whole = all(input);
    if (!link.send("KEY09")) return {query_answer::Stopped, ""};
    if (!whole) return {query_answer::Unanswered, ""};
    return {query_answer::Answered, whole_screens(input).front()};
}

std::string ranges_not_read(const std::array<int, 10>& fields_read) {
    std::string letters;
    for (int i = 0; i < 10; ++i)
        if (fields_read[i] < kRangeFields) letters += (letters.empty() ? "" : ", ") + bank_letter(i);
    return "Search ranges not read completely: " + letters + ".";
}
