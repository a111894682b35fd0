/*
 * Reads the seven-reply chain for one channel into mem_table, addressed as [column][row][bank]
 * through channel_place. read_query names the next query, and is_read_reply accepts a line only
 * under conditions that reject a mere echo of the query; for four of the codes it uses the same
 * value parsers that parse_reply uses. parse_reply stores what it finds and may switch the chain
 * to the empty-channel code. row_of_channel and put_back_reply_columns let a caller snapshot a row
 * and restore the columns one reply wrote; the rest reads a bank's priority channel and blanks a
 * bank.
 */
#include "link/channel_read.h"

#include "core/numeric.h"
#include "core/tables.h"
#include "link/awaited_queries.h"
#include "link/channel_place.h"
#include "link/commands.h"
#include "link/link_forms.h"
#include "link/reply_fields.h"

#include <algorithm>

namespace {

std::string number_text(double v) {
    char out[32];
    std::snprintf(out, sizeof out, "%g", v);
    return out;
}

// The letter after a two-character flag marker, as "1"/"0"; "" when the
// marker is missing or the letter is neither N nor F.
void store_flag(std::string& cell, std::string_view reply, std::string_view marker) {
    const std::string v = on_off_cell(field_after(reply, marker, 2, 1));
    // An empty result leaves the cell as it was, so a missing marker does not clear an earlier
    // value.
    if (!v.empty()) cell = v;
}

void parse_channel_record(std::string* row[kMemCols], int channel, std::string_view reply, int16_t& code,
                          std::vector<std::string>& log) {
    const std::string digits = channel_link_form(channel);
    const size_t p = instr(reply, "C" + digits);
    if (p == 0) {
        log.push_back("channelmarker not found " + digits);
        return;
    }
    log.push_back("channelmarker found " + number_text(val(mid(reply, p + 2, 2))));
    if (const size_t q = instr(reply, " F"); q != 0) {
        *row[kColFreq] = mid(reply, q + 2, 4) + "." + mid(reply, q + 6, 4);
        // The all-zero frequency switches code to kEmptyChannel through the reference, and
        // parse_reply returns it so the chain treats the channel as empty.
        if (*row[kColFreq] == "0000.0000") code = kEmptyChannel;
    }
    // In this order: a later marker overwrites an earlier one in its column.
    store_flag(*row[kColTrunk], reply, " T");
    store_flag(*row[kColRecord], reply, " D");
    store_flag(*row[kColLockout], reply, " L");
    store_flag(*row[kColAtten], reply, " A");
    // With both " D" and " R" present the letter after " R" ends up in the record column; likewise
    // " N" wins over " T" for trunk.
    store_flag(*row[kColRecord], reply, " R");
    store_flag(*row[kColTrunk], reply, " N");
}

void parse_mode(std::string& cell, std::string_view reply) {
    const size_t p = instr(reply, "RM ");
    if (p == 0) return;
    // Only two letters are compared, so "WFM" reads as "WF" and "NFM" as "NF"; the codes 0..3
    // follow the order of the mode commands in channel_send. An unknown mode leaves the cell
    // unchanged.
    const std::string m = mid(reply, p + 3, 2);
    const std::pair<const char*, const char*> modes[] = {{"FM", "0"}, {"WF", "1"}, {"AM", "2"}, {"NF", "3"}};
    for (const auto& [form, code] : modes)
        if (m == form) cell = code;
}

// The value of a reply as its column's code; nullopt when the reply lacks its
// marker or the value at the marker's place. A line that only repeats the
// query ("DL", "BA C 205", "ST", "CS") has none.
using reply_value = std::optional<std::string>;

reply_value delay_of(std::string_view reply) {
    const size_t p = instr(reply, "DL");
    if (p == 0) return std::nullopt;
    // Delay off ("DLF") is code 0.
    if (mid(reply, p + 2, 1) == "F") return "0";
    // The scanner writes a blank after "DLN"; a reply without it reads the same.
    const size_t at = mid(reply, p + 3, 1) == " " ? p + 4 : p + 3;
    const std::string d = mid(reply, at, 2);
    const std::pair<const char*, const char*> delays[] = {{"+1", "1"}, {"+2", "2"}, {"+4", "3"}, {"+-", "4"},
                                                          {"-2", "5"}, {"-5", "6"}, {"-1", "7"}};
    for (const auto& [form, code] : delays)
        if (d == form) return code;
    return std::nullopt;
}

reply_value beep_of(std::string_view reply) {
    const std::string v = on_off_cell(field_after(reply, "BA", 2, 1));
    return v.empty() ? std::nullopt : reply_value(v);
}

reply_value step_of(std::string_view reply) {
    const size_t p = instr(reply, "ST");
    if (p == 0) return std::nullopt;
    // Two characters after "ST ": "ST 12.5K" gives "12", code 3; the codes index the step commands
    // in channel_send.
    const std::string s = mid(reply, p + 3, 2);
    reply_value code;
    // Tested in this order, the last match winning.
    if (s == "5K") code = "0";
    if (s == "7.") code = "1";
    if (contains(reply, "10K")) code = "2";
    if (s == "12") code = "3";
    if (s == "25") code = "4";
    if (s == "50") code = "5";
    // "100K" also holds "10K", so this later test turns code 2 into 6 for "ST 100K".
    if (contains(reply, "100K")) code = "6";
    if (s == "6.") code = "8";
    if (s == "20") code = "9";
    if (mid(reply, p + 3, 4) == "AUTO") code = "7";  // "ST AUTO"
    return code;
}

reply_value tone_of(std::string_view reply) {
    const size_t p = instr(reply, "CS");
    const std::string digits = p == 0 ? "" : mid(reply, p + 2, 3);
    // Exactly three digits must follow "CS", so an echoed "CS" yields nullopt.
    if (digits.size() != 3 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int tone = to_int32(val(digits));
    // A trailing "L" adds 149: "CS005L" gives 154, which tone_command turns back into "CS005L".
    return std::to_string(mid(reply, p + 5, 1) == "L" ? tone + 149 : tone);
}

void store(std::string& cell, const reply_value& value) {
    if (value) cell = *value;
}

void parse_tag(std::string& cell, std::string_view reply) {
    const size_t p = instr(reply, "TA C ");
    if (p == 0) return;
    const size_t end = reply.size();  // the reply's last character is its CR
    // The tag begins nine characters past the "TA C " marker, after the channel digits and a
    // blank; quotes then become blanks and the result is cut to kTagMax.
    std::string tag = end > p + 9 ? mid(reply, p + 9, end - (p + 9)) : "";
    std::replace(tag.begin(), tag.end(), '"', ' ');
    cell = tag.substr(0, kTagMax);
}

}  // namespace

// Code 6, the tag reply, and any other code fall to the default and ask "CS".
std::string read_query(int16_t code, int channel) {
    switch (code) {
    case 1: return "RM";
    case 2: return "DL";
    case 3: return "BA C " + channel_link_form(channel);
    case 4: return "ST";
    case 5: return "TA C " + channel_link_form(channel);
    default: return "CS";
    }
}

bool is_read_reply(int16_t code, int channel, std::string_view line) {
    const std::string digits = channel_link_form(channel);
    switch (code) {
    // A tag may hold the marker's letters; its line is the tag's.
    case 1: return contains(line, "C" + digits) && !begins_with(line, "TA C ");
    case 2: return begins_with(line, "RM ");
    // Cases 3, 4, 5 and 7 also need their parser to find a value, which is what rejects a line
    // only repeating the query.
    case 3: return begins_with(line, "DL") && delay_of(line);
    case 4: return begins_with(line, "BA") && beep_of(line);
    case 5: return begins_with(line, "ST ") && step_of(line);
    case 6: return begins_with(line, "TA C " + digits + " ");
    case 7: return begins_with(line, "CS") && tone_of(line);
    default: return false;
    }
}

int16_t parse_reply(int16_t code, int channel, std::string_view reply, std::vector<std::string>& log) {
    const table_place at = channel_place(channel);
    log.push_back("FD:" + std::to_string(code) + " " + std::to_string(at.bank) + " " + std::to_string(at.row) + " " +
                  std::string(reply));
    std::string* row[kMemCols];
    // Pointers into the channel's cells let the parsers write straight through to mem_table.
    for (int c = 0; c < kMemCols; ++c) row[c] = &mem_table[c][at.row][at.bank];
    switch (code) {
    // code is passed by reference and may come back as kEmptyChannel.
    case 1: parse_channel_record(row, channel, reply, code, log); break;
    case 2: parse_mode(*row[kColMode], reply); break;
    case 3: store(*row[kColDelay], delay_of(reply)); break;
    case 4: store(*row[kColBeep], beep_of(reply)); break;
    case 5: store(*row[kColStep], step_of(reply)); break;
    case 6: parse_tag(*row[kColTag], reply); break;
    case 7: store(*row[kColTone], tone_of(reply)); break;
    default: break;
    }
    return code;
}

std::optional<int16_t> priority_of_reply(std::string_view replies, int bank_index) {
    const std::string head = priority_query(bank_index);
    for (const std::string_view line : whole_lines(replies)) {
        // A line that only repeats the query has no channel.
        if (!begins_with(line, head) || line.size() <= head.size() || line[head.size()] < '0' ||
            line[head.size()] > '9')
            continue;
        // Three characters from position 5: "PC A205" gives 205.
        const int16_t channel = int16_of(mid(line, 5, 3));
        // The scanner writes channel 1000 as "000"; no other bank holds it.
        return channel == 0 && bank_index == 9 ? int16_t{1000} : channel;
    }
    return std::nullopt;
}

priority_answer ask_priority(const query_link& link, int bank_index) {
    // Asked once more when refused: a stray refusal then costs nothing.
    for (int asked = 0; asked < 2; ++asked) {
        const query_answer reply = ask(link, priority_query(bank_index), [&](const std::string& in) {
            // The whole input is returned on a match, or "" when only refusals came, so ask stops
            // waiting either way; the channel is then read again from that text, and "" yields
            // none, so a refusal leads to one more ask.
            if (priority_of_reply(in, bank_index)) return std::optional<std::string>(in);
            return count_refused(in) > 0 ? std::optional<std::string>("") : std::nullopt;
        });
        if (reply.end != query_answer::Answered) return {priority_answer::Unanswered};
        if (const auto channel = priority_of_reply(reply.text, bank_index)) return {priority_answer::Read, *channel};
    }
    return {priority_answer::Refused};
}

channel_row row_of_channel(int channel) {
    const table_place at = channel_place(channel);
    channel_row row;
    for (int c = 0; c < kMemCols; ++c) row[c] = mem_table[c][at.row][at.bank];
    return row;
}

void put_back_reply_columns(int16_t code, int channel, const channel_row& before) {
    // Indexed by code: 0 and 1 have no single column (code 1 restores the whole row); codes above
    // kReadLastCode, such as 88, restore nothing.
    static constexpr int kColumnOfCode[] = {-1, -1, kColMode, kColDelay, kColBeep, kColStep, kColTag, kColTone};
    const table_place at = channel_place(channel);
    for (int c = 0; c < kMemCols; ++c)
        if (code == 1 || (code >= 2 && code <= kReadLastCode && c == kColumnOfCode[code]))
            mem_table[c][at.row][at.bank] = before[c];
}

void clear_bank_rows(int bank) {
    // Rows 0..100 inclusive, row 0 included though it holds no channel.
    for (int r = 0; r <= 100; ++r) {
        mem_table[kColNumber][r][bank] = " ";
        mem_table[kColFreq][r][bank] = "Empty";
        for (int c = kColTag; c <= kColStep; ++c) mem_table[c][r][bank] = " ";
        mem_table[kColComment][r][bank] = " ";
    }
}
