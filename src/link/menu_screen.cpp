/*
 * Splits the text that LCD queries return into whole screens, and finds the option a screen marks
 * as chosen. Screens are cut at their "LCD1 [" starts. The chosen option is the bracketed text
 * that ends right where the inverse mark begins.
 */
#include "link/menu_screen.h"

#include "core/string_pos.h"

namespace {
constexpr std::string_view kChosenMark = "][*****";
constexpr std::string_view kFirstLine = "LCD1 [";
constexpr std::string_view kLastLine = "LCD4 [";
}  // namespace

std::vector<std::string> whole_screens(std::string_view input) {
    std::vector<std::string> screens;
    for (size_t at = input.find(kFirstLine); at != std::string_view::npos;) {
        // The search starts from at + 1 so it finds the next screen, not this one; npos compares
        // greater than any end, so the last screen counts once its CR has come.
        const size_t next = input.find(kFirstLine, at + 1);
        const size_t last = input.find(kLastLine, at);
        const size_t end = last == std::string_view::npos ? last : input.find('\r', last);
        if (end != std::string_view::npos && end < next) {
            screens.emplace_back(input.substr(at, end - at + 1));
        } else if (next != std::string_view::npos) {
            // A screen whose "LCD4 [" line did not end before the next "LCD1 [" is kept up to that
            // start.
            screens.emplace_back(input.substr(at, next - at));
        } else {
            // The last screen, still without its closing CR, is left out.
            break;
        }
        at = next;
    }
    return screens;
}

std::optional<size_t> marked_option(std::string_view screen, const std::vector<std::string_view>& options) {
    for (size_t at = screen.find(kChosenMark); at != std::string_view::npos; at = screen.find(kChosenMark, at + 1)) {
        // The mark begins with "]", so the nearest "[" before it opens the text of the marked
        // line.
        const size_t open = screen.rfind('[', at);
        if (open == std::string_view::npos) continue;
        const std::string text = trim_blanks(screen.substr(open + 1, at - open - 1));
        for (size_t i = 0; i < options.size(); ++i)
            if (text == trim_blanks(options[i])) return i;
    }
    return std::nullopt;
}
