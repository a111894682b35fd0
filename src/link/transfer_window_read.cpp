// The channel read of the read/send window: the read button, the start of the
// read and the chain of seven queries per channel.
#include "core/dialogs.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/busy_pointer.h"
#include "link/channel_read.h"
#include "link/commands.h"
#include "link/link_forms.h"
#include "link/reply_fields.h"
#include "link/transfer_window.h"
#include "link/transfer_window_util.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <tuple>

void transfer_window::clear_all_banks() {
    for (int b = 0; b < 10; ++b) clear_bank_rows(b);
}

void transfer_window::clear_single_bank(int bank) { clear_bank_rows(bank); }

void transfer_window::read_button() {
    if (!scanner_answers("No scanner detected at comport. Check baudrate/comport/scanner is in remote mode")) return;
    if (frequencies())
        start_channel_read();
    else if (search_events())
        read_search_ranges();
    else
        msg_box("Please select which data you want to download.");
}

void transfer_window::start_channel_read() {
    const controls& c = controls_;
    if (!range_chosen("download")) return;
    const int option = chosen_option();
    const int bank = c.bank_list->currentIndex();
    const bool merge = c.merge_box->isChecked();
    begin_read();
    last_whole_ = part_channel_ = -1;
    if (option == 0) {
        last_read_single_bank = 0;
        if (!merge) clear_all_banks();
    } else if (option == 1) {
        last_read_single_bank = 1;
        c.status_line->setText("Reading priority channel");
        const run_check run = this_run();
        // Unanswered, it is asked again with the others at the end.
        if (const auto channel = ask_priority(query_port(0.1f), bank)) priority_channels[bank] = *channel;
        if (run.lost()) {
            lose_port(channels_progress());
            return;
        }
        if (!run.on()) return;
        if (!merge) clear_single_bank(bank);
    } else {
        last_read_single_bank = 0;
        std::tie(range_from, range_to) = channel_range_boxes();
    }
    if (range_to < range_from) std::swap(range_from, range_to);
    retry_count = 0;
    lock_options();
    port.discard_input();
    reply_buf.clear();
    chain_input_.clear();
    owed_.clear();
    reply_mode = 1;
    cur_channel = range_from;
    open_log(read_log, "rxdat.txt");
    port.set_threshold(1);
    ask_channel(cur_channel);
}

// A reply of the chain came: store it, then ask the next query.
void transfer_window::read_step(int step) {
    const controls& c = controls_;
    read_step_timers[step]->stop();
    c.status_line->setText(from_cp1252(reply_buf));
    if (reply_mode > 0) {
        std::vector<std::string> log;
        reply_mode = parse_reply(reply_mode, cur_channel, reply_buf, log);
        for (const std::string& line : log) write_log(read_log, line);
        part_channel_ = cur_channel;
    }
    reply_buf.clear();
    // An empty channel goes straight to its tone.
    const int16_t asked = reply_mode == kEmptyChannel ? kReadLastCode - 1 : static_cast<int16_t>(step + 1);
    reply_mode = static_cast<int16_t>(asked + 1);
    switch_on(watchdog_timer);
    if (!send_read_query(reply_mode, read_query(asked, cur_channel))) {
        lose_port(channels_progress());
        return;
    }
    c.reply_code_box->setText(QString::number(reply_mode));
}

// The last reply of a channel: store it and go on with the next channel.
void transfer_window::channel_read() {
    controls_.status_line->setText(from_cp1252(reply_buf));
    std::vector<std::string> log;
    parse_reply(reply_mode, cur_channel, reply_buf, log);
    for (const std::string& line : log) write_log(read_log, line);
    reply_mode = 1;
    reply_buf.clear();
    last_whole_ = cur_channel;
    ++cur_channel;
    retry_count = 0;
    if (cur_channel > range_to) {
        channels_done();
        return;
    }
    write_log(read_log, "MA" + to_cp1252(three_digits(cur_channel)) + " " + std::to_string(current_bank));
    ask_channel(cur_channel);
}

bool transfer_window::send_read_query(int16_t code, const std::string& command) {
    const int channel = cur_channel;
    owed_.owe([code, channel](std::string_view line) { return is_read_reply(code, channel, line); });
    return send(command);
}

bool transfer_window::reading_channels() const { return reply_mode >= 1 && reply_mode <= kReadLastCode; }

void transfer_window::pay_owed(const std::string& input) {
    for (const std::string_view line : whole_lines(input)) owed_.pay(line);
}
