#include "link/commands.h"

#include "core/tables.h"
#include "link/link_forms.h"

std::string clean_text(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '"') continue;
        out += c;
    }
    return out;
}

std::string tag_arg(std::string_view tag) { return clean_text(tag).substr(0, kTagMax); }

std::string frame_command(std::string_view command, std::string_view terminator) {
    return clean_text(command) + std::string(terminator);
}

std::string select_channel_command(int channel) { return "MA" + channel_link_form(channel); }

std::string bank_tag_query(char letter) { return std::string("TA B ") + letter; }

std::string bank_tag_command(int bank_index, std::string_view tag) {
    return "TA B " + bank_letter(bank_index) + " " + tag_arg(tag);
}

std::string priority_query(int bank_index) { return "PC " + bank_letter(bank_index); }

std::string priority_command(int bank_index, int channel) {
    return "PC " + bank_letter(bank_index) + (channel == 1000 ? channel_link_form(channel) : std::to_string(channel));
}
