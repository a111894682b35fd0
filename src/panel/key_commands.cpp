/*
 * Maps panel keys, modulation and mode to scanner command strings. Where a command needs pauses
 * between keys, or needs polling stopped around it, it is built as a key_step sequence instead. An
 * index or value with no mapping gives an empty command.
 */
#include "panel/key_commands.h"

#include "panel/mode_view.h"

namespace {

constexpr float kKeyGap = 0.1f;
constexpr float kTrunkGap = 0.2f;

}  // namespace

key_step send_step(std::string command, float pause_after) {
    return {key_step::kind::send, std::move(command), pause_after};
}

key_step stop_polling_step(float pause_after) { return {key_step::kind::stop_polling, "", pause_after}; }

key_step start_polling_step() { return {key_step::kind::start_polling, "", 0}; }

std::string function_key_command(int k, bool att_lamp) {
    // Entry 9 is empty because that key is answered from the lamp state above.
    static const char* const commands[] = {"KEY01", "KEY10", "KEY09",  "KEY07", "KEY11", "KEY13",
                                           "KEY00", "KEY12", "KEY12H", "",      "KEY06"};
    if (k == 9) return att_lamp ? "ATF" : "ATN";
    return k >= 0 && k <= 10 ? commands[k] : "";
}

std::vector<key_step> manual_sequence(std::string_view mode_code) {
    if (in_menu(mode_code)) return {send_step("KEY01", kKeyGap), send_step("KEY07")};
    const int number = mode_number(mode_code);
    // mode_number decides the sequence length: up to 1 sends KEY07 alone, 2..5 add KEY01 first,
    // and above 5 also start with KEY13, using the longer trunk gap.
    if (number <= 1) return {send_step("KEY07")};
    if (number <= 5) return {send_step("KEY01", kKeyGap), send_step("KEY07", kKeyGap)};
    return {send_step("KEY13"), send_step("KEY01", kTrunkGap), send_step("KEY07", kKeyGap)};
}

std::string second_row_command(int k) {
    switch (k) {
    case 0: return "KEY08";
    case 1: return "KEY05";
    case 5: return "KEY07";
    case 8: return "KEY15";
    case 9: return "KEY16";
    default: return "";
    }
}

// Each modulation maps to the command for the next one in the cycle WFM, FM, NFM, AM, back to WFM,
// so repeated presses step through them.
std::string modulation_command(std::string_view modulation) {
    if (modulation == "WFM") return "RM FM";
    if (modulation == "FM") return "RM NFM";
    if (modulation == "NFM") return "RM AM";
    if (modulation == "AM") return "RM WFM";
    return "";
}

std::vector<key_step> mode_key_sequence(std::string_view modulation) {
    // The stop and start polling steps stay even when there is no command to send.
    std::vector<key_step> steps{stop_polling_step()};
    if (const std::string command = modulation_command(modulation); !command.empty()) steps.push_back(send_step(command));
    steps.push_back(start_polling_step());
    return steps;
}

std::vector<key_step> clear_sequence(std::string_view mode_code) {
    if (mode_code != "01") return {};
    return {send_step("KEY03", kKeyGap), send_step("KEY03")};
}

std::string digit_key_command(int k) {
    if (k >= 0 && k <= 9) return "KEY02 " + std::to_string(k);
    if (k == 10) return "KEY04";
    if (k == 11) return "KEY03";
    return "";
}

std::string list_letters(const std::array<bool, 10>& lit) {
    std::string letters;
    for (size_t k = 0; k < lit.size(); ++k)
        if (lit[k]) letters += static_cast<char>('A' + k);
    return letters;
}

std::string list_command(std::string_view head, const std::array<bool, 10>& lit) {
    return std::string(head) + " " + list_letters(lit);
}
