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
    // What the table held, for the fields the scanner refuses to give.
    rows_before_.clear();
    for (int channel = 0; channel <= 1000; ++channel) rows_before_.push_back(row_of_channel(channel));
    if (option == 0) {
        last_read_single_bank = 0;
        if (!merge) clear_all_banks();
    } else if (option == 1) {
        last_read_single_bank = 1;
        c.status_line->setText("Reading priority channel");
        const run_check run = this_run();
        // Not read, it is asked again with the others at the end.
        const priority_answer got = ask_priority(query_port(0.1f), bank);
        if (got.end == priority_answer::Read) priority_channels[bank] = got.channel;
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
    const int16_t code = reply_mode;
    const step_end end = store_step_reply();
    if (end == step_end::AskedAgain) return;
    // Without its record the channel's other settings would be another one's.
    if (end == step_end::Refused && code == 1) {
        next_channel();
        return;
    }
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
    if (store_step_reply() == step_end::AskedAgain) return;
    last_whole_ = cur_channel;
    next_channel();
}

void transfer_window::next_channel() {
    reply_mode = 1;
    reply_buf.clear();
    ++cur_channel;
    retry_count = 0;
    if (cur_channel > range_to) {
        channels_done();
        return;
    }
    write_log(read_log, "MA" + to_cp1252(three_digits(cur_channel)) + " " + std::to_string(current_bank));
    ask_channel(cur_channel);
}

// A refusal is asked once more: a stray one then costs nothing, the real
// reply pays the second ask. Refused again, the fields it reads keep what the
// table held before the read, and the channel is named when the read ends.
transfer_window::step_end transfer_window::store_step_reply() {
    const int16_t code = reply_mode;
    controls_.status_line->setText(from_cp1252(reply_buf));
    std::vector<std::string> log;
    reply_mode = parse_reply(code, cur_channel, reply_buf, log);
    for (const std::string& line : log) write_log(read_log, line);
    part_channel_ = cur_channel;
    const bool refused = is_refusal(std::string_view(reply_buf).substr(0, reply_buf.find('\r')));
    reply_buf.clear();
    if (!refused) {
        asked_again_ = false;
        return step_end::Stored;
    }
    if (!asked_again_) {
        asked_again_ = true;
        switch_on(watchdog_timer);
        const std::string query = code == 1 ? select_channel_command(cur_channel) : read_query(code - 1, cur_channel);
        if (!send_read_query(code, query)) lose_port(channels_progress());
        return step_end::AskedAgain;
    }
    asked_again_ = false;
    if (static_cast<size_t>(cur_channel) < rows_before_.size())
        put_back_reply_columns(code, cur_channel, rows_before_[cur_channel]);
    if (channels_in_part_.empty() || channels_in_part_.back() != cur_channel) channels_in_part_.push_back(cur_channel);
    return step_end::Refused;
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
