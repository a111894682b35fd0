// Paste Frequencies on large clipboard texts: the time must grow with the
// length of the text, not with its square. Each text holds distinct values;
// "first 100" is what the command asks for, "all" scans the whole text.
//
//   paste_bench
#include "core/tone_tables.h"
#include "memory/paste_frequencies.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <string>

namespace {
double seconds(const std::string& text, std::size_t max_count, std::size_t& found) {
    const auto start = std::chrono::steady_clock::now();
    found = pasted_frequencies(text, max_count).size();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

int main() {
    fill_ctcss();
    std::printf("goal: time grows with the text (before: 10,000 values 1.1 s, 40,000 values 50 s)\n");
    std::printf("%10s %14s %14s\n", "values", "first 100 (s)", "all (s)");
    for (const int values : {10000, 40000, 160000, 640000}) {
        std::string text;
        for (int i = 0; i < values; ++i) text += std::to_string(1000 + i) + ".25 MHz\r\n";
        std::size_t first = 0, all = 0;
        const double t_first = seconds(text, 100, first);
        const double t_all = seconds(text, std::numeric_limits<std::size_t>::max(), all);
        std::printf("%10d %14.4f %14.4f%s\n", values, t_first, t_all,
                    first == 100 && all == static_cast<std::size_t>(values) ? "" : "  (wrong count)");
    }
}
