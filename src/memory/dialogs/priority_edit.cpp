/*
 * Widget-free rules for the priority boxes: validation falls back to the bank's first channel,
 * formatting pads to three digits, and reply parsing tells an answer from a refusal and from no
 * answer yet.
 */
#include "memory/dialogs/priority_edit.h"

#include "core/numeric.h"
#include "link/channel_read.h"
#include "link/commands.h"
#include "link/reply_fields.h"

#include <cstdio>

std::string validated_priority(std::string_view box, int bank) {
    const double channel = val(box);
    const int first = 100 * bank + 1;
    // Example: for bank 2, first is 201; "250" stays "250" and "305" becomes "201". For bank 0,
    // "7" becomes "007".
    return priority_box_text(channel < first || channel > first + 99 ? first : to_int16(channel));
}

std::string priority_box_text(int channel) {
    char out[16];
    std::snprintf(out, sizeof out, "%03d", channel);
    return out;
}

std::optional<std::string> priority_box_of_replies(std::string_view replies, int bank) {
    if (const auto channel = priority_of_reply(replies, bank)) return priority_box_text(*channel);
    // A counted refusal gives the refusal result before the lines are scanned.
    if (count_refused(replies) > 0) return "";
    // "PC CERR" is the scanner's refusal; a copy of the query ("PC C") is no answer.
    for (const std::string_view line : whole_lines(replies))
        if (begins_with(line, priority_query(bank)) && contains(line, "ERR")) return "";
    return std::nullopt;
}
