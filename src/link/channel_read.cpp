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
        if (*row[kColFreq] == "0000.0000") code = kEmptyChannel;
    }
    // In this order: a later marker overwrites an earlier one in its column.
    store_flag(*row[kColTrunk], reply, " T");
    store_flag(*row[kColRecord], reply, " D");
    store_flag(*row[kColLockout], reply, " L");
    store_flag(*row[kColAtten], reply, " A");
    store_flag(*row[kColRecord], reply, " R");
    store_flag(*row[kColTrunk], reply, " N");
}

void parse_mode(std::string& cell, std::string_view reply) {
    const size_t p = instr(reply, "RM ");
    if (p == 0) return;
    const std::string m = mid(reply, p + 3, 2);
    const std::pair<const char*, const char*> modes[] = {{"FM", "0"}, {"WF", "1"}, {"AM", "2"}, {"NF", "3"}};
    for (const auto& [form, code] : modes)
        if (m == form) cell = code;
}

void parse_delay(std::string& cell, std::string_view reply) {
    const size_t p = instr(reply, "DL");
    if (p == 0) return;
    if (mid(reply, p + 2, 1) == "F") {
        cell = "0";
        return;
    }
    // The scanner writes a blank after "DLN"; a reply without it reads the same.
    const size_t at = mid(reply, p + 3, 1) == " " ? p + 4 : p + 3;
    const std::string d = mid(reply, at, 2);
    const std::pair<const char*, const char*> delays[] = {{"+1", "1"}, {"+2", "2"}, {"+4", "3"}, {"+-", "4"},
                                                          {"-2", "5"}, {"-5", "6"}, {"-1", "7"}};
    for (const auto& [form, code] : delays)
        if (d == form) cell = code;
}

void parse_beep(std::string& cell, std::string_view reply) {
    const std::string v = on_off_cell(field_after(reply, "BA", 2, 1));
    if (!v.empty()) cell = v;
}

void parse_step(std::string& cell, std::string_view reply) {
    const size_t p = instr(reply, "ST");
    if (p == 0) return;
    const std::string s = mid(reply, p + 3, 2);
    // Tested in this order, the last match winning.
    if (s == "5K") cell = "0";
    if (s == "7.") cell = "1";
    if (contains(reply, "10K")) cell = "2";
    if (s == "12") cell = "3";
    if (s == "25") cell = "4";
    if (s == "50") cell = "5";
    if (contains(reply, "100K")) cell = "6";
    if (s == "6.") cell = "8";
    if (s == "20") cell = "9";
    if (mid(reply, p + 3, 4) == "AUTO") cell = "7";  // "ST AUTO"
}

void parse_tag(std::string& cell, std::string_view reply) {
    const size_t p = instr(reply, "TA C ");
    if (p == 0) return;
    const size_t end = reply.size();  // the reply's last character is its CR
    std::string tag = end > p + 9 ? mid(reply, p + 9, end - (p + 9)) : "";
    std::replace(tag.begin(), tag.end(), '"', ' ');
    cell = tag.substr(0, kTagMax);
}

void parse_tone(std::string& cell, std::string_view reply) {
    const size_t p = instr(reply, "CS");
    if (p == 0) return;
    const int tone = to_int32(val(mid(reply, p + 2, 3)));
    cell = std::to_string(mid(reply, p + 5, 1) == "L" ? tone + 149 : tone);
}

}  // namespace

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
    case 3: return begins_with(line, "DL");
    case 4: return begins_with(line, "BA");
    case 5: return begins_with(line, "ST");
    case 6: return begins_with(line, "TA C " + digits);
    case 7: return begins_with(line, "CS");
    default: return false;
    }
}

int16_t parse_reply(int16_t code, int channel, std::string_view reply, std::vector<std::string>& log) {
    const table_place at = channel_place(channel);
    log.push_back("FD:" + std::to_string(code) + " " + std::to_string(at.bank) + " " + std::to_string(at.row) + " " +
                  std::string(reply));
    std::string* row[kMemCols];
    for (int c = 0; c < kMemCols; ++c) row[c] = &mem_table[c][at.row][at.bank];
    switch (code) {
    case 1: parse_channel_record(row, channel, reply, code, log); break;
    case 2: parse_mode(*row[kColMode], reply); break;
    case 3: parse_delay(*row[kColDelay], reply); break;
    case 4: parse_beep(*row[kColBeep], reply); break;
    case 5: parse_step(*row[kColStep], reply); break;
    case 6: parse_tag(*row[kColTag], reply); break;
    case 7: parse_tone(*row[kColTone], reply); break;
    default: break;
    }
    return code;
}

std::optional<int16_t> priority_of_reply(std::string_view replies, int bank_index) {
    const auto reply = reply_line(replies, priority_query(bank_index));
    if (!reply || contains(*reply, "ERR")) return std::nullopt;
    const int16_t channel = int16_of(mid(*reply, 5, 3));
    // The scanner writes channel 1000 as "000"; no other bank holds it.
    return channel == 0 && bank_index == 9 ? int16_t{1000} : channel;
}

std::optional<int16_t> ask_priority(const query_link& link, int bank_index) {
    const query_answer reply = ask(link, priority_query(bank_index), [&](const std::string& in) {
        return priority_of_reply(in, bank_index) ? std::optional<std::string>(in) : std::nullopt;
    });
    if (reply.end != query_answer::Answered) return std::nullopt;
    return priority_of_reply(reply.text, bank_index);
}

void clear_bank_rows(int bank) {
    for (int r = 0; r <= 100; ++r) {
        mem_table[kColNumber][r][bank] = " ";
        mem_table[kColFreq][r][bank] = "Empty";
        for (int c = kColTag; c <= kColStep; ++c) mem_table[c][r][bank] = " ";
        mem_table[kColComment][r][bank] = " ";
    }
}
