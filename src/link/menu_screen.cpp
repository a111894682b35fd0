#include "link/menu_screen.h"

#include "core/string_pos.h"

namespace {
constexpr size_t kScreenLength = 180;
constexpr std::string_view kChosenMark = "][*****";
}  // namespace

std::string screen_of(std::string_view lcd_reply) {
    const size_t p = instr(lcd_reply, "LCD1 [");
    return p == 0 ? "" : mid(lcd_reply, p, kScreenLength);
}

std::optional<size_t> marked_option(std::string_view screen, const std::vector<std::string_view>& options) {
    for (size_t at = screen.find(kChosenMark); at != std::string_view::npos; at = screen.find(kChosenMark, at + 1)) {
        const size_t open = screen.rfind('[', at);
        if (open == std::string_view::npos) continue;
        const std::string text = trim_blanks(screen.substr(open + 1, at - open - 1));
        for (size_t i = 0; i < options.size(); ++i)
            if (text == trim_blanks(options[i])) return i;
    }
    return std::nullopt;
}
