/*
 * Decides, once per timer tick, whether RESUME should be pressed. auto_resume_tick keeps the
 * caller's stop_time, which it receives and hands back each tick, in whole seconds of the day and
 * measures it with seconds_since. enc_skip matches the displayed "ENC" against the per-mode
 * settings.
 */
#include "panel/resume_rules.h"

#include "panel/mode_view.h"

#include <cmath>

namespace {

constexpr double kDay = 86400;
constexpr double kLongestStop = 99;  // seconds: a stop older than this starts again

}  // namespace

double seconds_since(int32_t stop_time, double now) {
    if (stop_time <= 0) return 0;
    const double elapsed = now - stop_time;
    // A stop before midnight gives a negative difference, so a day is added: a stop at 86390 with
    // now at 10.5 gives -86379.5 + 86400 = 20.5 seconds.
    return elapsed < 0 ? elapsed + kDay : elapsed;
}

auto_resume_result auto_resume_tick(const auto_resume_input& in, int32_t stop_time, double now) {
    if (in_menu(in.mode_code) || in.mode_code == "01") return {stop_time, false};
    const auto whole_now = static_cast<int32_t>(std::floor(now));
    if (in.busy && stop_time == 0) stop_time = whole_now;
    const double elapsed = seconds_since(stop_time, now);
    if (stop_time == 0 || elapsed > kLongestStop) stop_time = whole_now;
    if ((in.mode_code == "00" || in.mode_code == "02") && in.enabled && elapsed > in.resume_after) return {0, true};
    return {stop_time, false};
}

bool enc_skip(std::string_view enc_text, std::string_view mode_code, const enc_settings& enc) {
    if (enc_text != "ENC") return false;
    return (enc.trunk_search && mode_code == "10") || (enc.trunk_scan && mode_code == "12") ||
           (enc.search && mode_code == "02") || (enc.scan && mode_code == "00");
}
