#pragma once
// Reading fields out of the scanner's replies. Positions are 1-based and every
// function stays inside the text: a short or malformed reply gives "" (or 0),
// never a read past its end.
#include "core/string_pos.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The len characters that begin offset characters after the first character
// of marker (offset 0 is the marker itself); "" when marker is missing.
std::string field_after(std::string_view reply, std::string_view marker, size_t offset, size_t len);

// The whole lines of replies, each ended by CR, without it (an LF before a
// line is no part of it); a last line without its CR is not yet one.
std::vector<std::string_view> whole_lines(std::string_view replies);

bool contains(std::string_view text, std::string_view needle);
bool begins_with(std::string_view text, std::string_view head);

// Input as it comes, cut into whole lines (as whole_lines cuts them); a line
// still coming waits for its end.
class line_collector {
public:
    std::vector<std::string> take(std::string_view input);
    void clear() { partial_.clear(); }

private:
    std::string partial_;
};

// The first of the whole lines of replies that begins with head; nullopt
// when none does. Replies may hold other commands' too, late ones among
// them, and the last line may still be coming.
std::optional<std::string_view> reply_line(std::string_view replies, std::string_view head);

// A refusal: a reply line that reads "NG" (a valid command the scanner will
// not carry out in its present mode) or "ERR" (not understood), blanks around
// it aside. A tag or a screen that holds those letters is no refusal.
bool is_refusal(std::string_view line);
// How many of the reply lines are a refusal.
int count_refused(std::string_view replies);
