// The ten search ranges through the read/send window: limits and tags as
// direct commands, mode and step through the scanner's search-range menu.
// Polled exchanges. Sending awaits no reply. Reading stores a value only from
// the reply to its own query: a scanner that was busy answers what queued up
// all at once, so a late reply must never be taken for the next query's.
#include "core/numeric.h"
#include "core/tables.h"
#include "core/busy_pointer.h"
#include "link/link_forms.h"
#include "link/range_link.h"
#include "link/awaited_queries.h"
#include "link/progress_text.h"
#include "link/transfer_window.h"
#include "link/transfer_window_util.h"

#include <QLineEdit>
#include <QProgressBar>

namespace {

constexpr float kQueryPause = 0.2f;

}  // namespace

void transfer_window::read_search_ranges() {
    const controls& c = controls_;
    begin_read();
    set_busy_pointer(true);
    port.set_threshold(0);
    port.discard_input();
    reply_buf.clear();
    lock_options();
    c.status_line->setText("Read search data");
    const run_check run = this_run();
    std::array<int, 10> fields_read{};
    // STOP or closing ends the read silently; a lost line or a scanner that
    // does not answer is told, naming the ranges not read whole.
    const auto stopped = [&] {
        if (!run.on()) return;
        const std::string channels = channels_in_part_.empty() ? "The channels were read whole."
                                                               : channels_in_part("read", channels_in_part_);
        const std::string progress = (frequencies() ? channels + " " : "") + ranges_not_read(fields_read);
        if (line_lost_)
            lose_port(progress);
        else
            fail(kMsgNoAnswer, progress);
    };
    for (const char* head : {"LL", "LU"}) {
        const int field = head[1] == 'L' ? 0 : 1;
        for (int i = 0; i < 10; ++i) {
            c.progress_bar->setValue(field == 0 ? i : i + 11);
            const query_answer limit = ask_limit(query_port(), head, i);
            if (limit.end != query_answer::Answered) return stopped();
            search_ranges[field][i] = limit.text;
            ++fields_read[i];
            reply_buf.clear();
        }
    }
    c.progress_bar->setValue(10);
    for (int i = 0; i < 10; ++i) {
        c.progress_bar->setValue(8 * i + 20);
        const auto tag_screen = read_range_item(i, kRangeTagItem);
        if (tag_screen.end != query_answer::Answered) return stopped();
        if (const auto tag = screen_tag(tag_screen.text)) search_ranges[4][i] = *tag;
        ++fields_read[i];
        const auto mode_screen = read_range_item(i, kRangeModeItem);
        if (mode_screen.end != query_answer::Answered) return stopped();
        if (const auto mode = selected_mode(mode_screen.text)) search_ranges[2][i] = std::to_string(*mode);
        ++fields_read[i];
        const auto step_screen = read_range_item(i, kRangeStepItem);
        if (step_screen.end != query_answer::Answered) return stopped();
        if (const auto step = selected_step(step_screen.text)) search_ranges[3][i] = std::to_string(*step);
        ++fields_read[i];
    }
    if (!run.on()) return;
    c.progress_bar->setValue(0);
    set_busy_pointer(false);
    finish_timer->start();
}

// The window's link for the queries that await an answer.
query_link transfer_window::query_port(float answer_pause) {
    return {[this](const std::string& command) { return send(command); },
            [this](float seconds) { return pause(seconds); }, [this] { return port.input(); },
            [this] { port.discard_input(); }, answer_pause};
}

// The screen of a range's menu item; Unanswered when no screen came, Stopped
// when STOP, closing or a lost line ended it.
query_answer transfer_window::read_range_item(int range, int item) {
    port.set_threshold(0);
    for (const std::string& key : range_key_path(range, item))
        if (!send(key) || !pause(kQueryPause)) return {query_answer::Stopped, ""};
    const query_answer screen = ask_screen(query_port());
    if (screen.end == query_answer::Answered) reply_buf.clear();
    return screen;
}

// Presses option value of a range's menu item; false when STOP, closing or a
// lost line came.
bool transfer_window::set_range_item(int range, int item, int value) {
    port.set_threshold(0);
    for (const std::string& key : range_key_path(range, item))
        if (!send(key) || !pause(baud_pause_secs(com_settings.baud))) return false;
    if (!send(option_key(value)) || !send("KEY09")) return false;
    reply_buf.clear();
    return true;
}

void transfer_window::send_search_ranges() {
    lock_options();
    const run_check run = this_run();
    int step = 1;
    int range = 0;
    // A lost line is told with the step and range it stopped at.
    const auto stopped = [&] {
        if (!run.lost()) return;
        lose_port(std::string(frequencies() ? "The channels were sent whole; the search ranges only in part"
                                            : "The search ranges were sent only in part") +
                  " (stopped at step " + std::to_string(step) + "/6, range " + bank_letter(range) + ").");
    };
    const auto limits = [&](const char* head, int field) {
        for (range = 0; range < 10; ++range) {
            if (!send(limit_command(head, search_ranges[field][range], range)) || !pause(0.1f)) return false;
            discard_input();
        }
        return true;
    };
    const auto begin_step = [&](int n) {
        step = n;
        controls_.status_line->setText(QString("Send search data %1/6").arg(n));
    };
    begin_step(1);
    if (!limits("LL", 0)) return stopped();
    begin_step(2);
    if (!limits("LU", 1)) return stopped();
    begin_step(3);
    for (range = 0; range < 10; ++range) {
        if (!send(range_tag_command(range, search_ranges[4][range])) || !pause(0.1f)) return stopped();
        discard_input();
    }
    begin_step(4);
    for (range = 0; range < 10; ++range) {
        if (!(val(search_ranges[0][range]) > 0)) continue;
        const int mode = int16_of(search_ranges[2][range]);
        const int step_code = int16_of(search_ranges[3][range]);
        if (mode >= 1 && !set_range_item(range, kRangeModeItem, mode)) return stopped();
        if (step_code >= 1 && !set_range_item(range, kRangeStepItem, step_code)) return stopped();
    }
    begin_step(5);
    if (!limits("LL", 0)) return stopped();
    begin_step(6);
    if (!limits("LU", 1)) return stopped();
    if (!run.on()) return;
    finish_timer->start();
    set_busy_pointer(false);
}
