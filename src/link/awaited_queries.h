#pragma once
// The queries whose answer a window awaits on a polled line: a search
// range's limit ("LL x", "LU x"), the screen of a menu item ("LCD") and a
// FIPS slot ("FP nn"); shared by the read/send window, the range editor and
// the general-parameters window. A query left unanswered is asked again. A
// scanner that was busy answers what queued up all at once, so an answer is
// taken only from the reply to its own query: input pending before it is
// thrown away, a reply must name what was asked where the scanner names it,
// and a screen is taken only once every screen asked for is in (one that
// came late would look just like the next item's).
#include <array>
#include <functional>
#include <optional>
#include <string>

// What the queries need of a window's link.
struct query_link {
    std::function<bool(const std::string&)> send;  // false when the write failed
    // False when the work is to stop (STOP, closing, a failed write): the
    // query then touches nothing more.
    std::function<bool(float)> pause;
    std::function<std::string()> input;  // what came since the last look
    std::function<void()> discard_input;
    float answer_pause = 0.2f;  // the least time an answer is given before it is looked for
};

struct query_answer {
    enum { Answered, Unanswered, Stopped } end;
    std::string text;  // when answered: the limit as a cell ("0145.0000"), the screen, the code
};

// Sends command, asked again while find() gets no answer out of what came
// since it first went; the answer found.
query_answer ask(const query_link& link, const std::string& command,
                 const std::function<std::optional<std::string>(const std::string&)>& find);
// The limit head ("LL" or "LU") of range 0..9.
query_answer ask_limit(const query_link& link, const char* head, int range);
// The screen of the menu item the keys just sent went to. "KEY09" follows,
// answered or not, so the scanner is not left in its menu; Stopped when that
// write failed.
query_answer ask_screen(const query_link& link);

inline constexpr const char* kMsgNoAnswer = "The scanner did not answer in time.";

// How a read that stopped part-way left the ranges, by the fields (of five)
// read of each: "Search ranges not read completely: C, D."
inline constexpr int kRangeFields = 5;
std::string ranges_not_read(const std::array<int, 10>& fields_read);
