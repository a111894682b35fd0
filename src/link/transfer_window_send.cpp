// The channel send of the read/send window: the send button, the start of the
// send, the "PM" command of each channel and the chain of ten commands that
// programs the rest of a channel; and Delete Bank.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/busy_pointer.h"
#include "link/channel_place.h"
#include "link/channel_send.h"
#include "link/commands.h"
#include "link/erase_answers.h"
#include "link/link_forms.h"
#include "link/transfer_window.h"
#include "link/transfer_window_util.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

void transfer_window::send_button() {
    if (!scanner_answers("No scanner detected at comport. Check baudrate/comport/scanner is in remote mode.")) return;
    if (frequencies()) {
        start_send();
    } else if (search_events()) {
        // The click is the go-ahead: there is no confirmation for the ranges alone.
        send_errors_ = 0;
        counting_errors_ = true;
        open_log(send_log, "txlog.txt");
        const run_check run = this_run();
        if (send_bank_lists())
            send_search_ranges();
        else if (run.lost())
            lose_port("No search range was sent.");
    } else {
        msg_box("Please select which data you want to upload.");
    }
}

// The active scan and search banks, when the settings ask for them; false
// when STOP or closing came meanwhile, or the line was lost.
bool transfer_window::send_bank_lists() {
    if (setup_settings.linkbank != 1) return true;
    port.set_threshold(0);
    const std::string scan = active_bank_letters(scan_banks);
    const std::string search = active_bank_letters(search_banks);
    if (!scan.empty() && !send("SB " + scan)) return false;
    if (!search.empty() && !send("CB " + search)) return false;
    if (!pause(0.5f)) return false;
    discard_input();
    return true;
}

void transfer_window::start_send() {
    setWindowTitle("Send Data");
    if (!range_chosen("upload")) return;
    const int option = chosen_option();
    const int bank = controls_.bank_list->currentIndex();
    if (option == 1 && bank_has_data(bank) == 0) {
        msg_box("There is nothing to send!");
        return;
    }
    if (option == 2) {
        // In order first, as the read takes them.
        const auto [start, end] = channel_range_boxes();
        range_from = static_cast<int16_t>(start - 1);
        range_to = end;
    }
    if (range_to < range_from) std::swap(range_from, range_to);
    const run_check run = this_run();
    if (setup_settings.expert != 1) {
        const std::string text = "Please confirm data upload.\r\nChannels: " + std::to_string(range_from + 1) + " / " +
                                 std::to_string(range_to) + "\r\nAre you sure?";
        if (msg_box(text, msg_buttons::YesNo, msg_icon::Critical) != msg_result::Yes || !run.on()) return;
    }
    if (option == 0 && last_read_single_bank == 1) {
        QApplication::beep();
        const std::string text =
            "WARNING: Please re-confirm data upload.\r\nYou previously downloaded 1 bank and now you want to upload all "
            "banks.\r\nAll remaining channels will be cleared!\r\nAre you sure?";
        if (msg_box(text, msg_buttons::YesNo, msg_icon::Critical) != msg_result::Yes || !run.on()) return;
        last_read_single_bank = 0;
    }
    if (!port.is_open()) port.open_configured();
    lock_options();
    send_errors_ = 0;
    counting_errors_ = true;
    open_log(send_log, "txlog.txt");
    last_whole_ = part_channel_ = -1;
    // Confirmed: only now does the scanner hear of the send.
    if (!send_bank_lists()) {
        if (run.lost()) lose_port(channels_progress());
        return;
    }
    reply_mode = kSendFirstCode;
    retry_count = 0;
    reply_buf.clear();
    cur_channel = range_from;
    set_busy_pointer(true);
    port.set_threshold(0);
    for (int i = 0; i < 2; ++i) {
        if (!send("KEY07")) {
            lose_port(channels_progress());
            return;
        }
        if (!pause(exchange_pause_secs())) return;
    }
    discard_input();
    send_channel();
}

// The next channel's "PM" command, or the end of the send.
void transfer_window::send_channel() {
    const controls& c = controls_;
    reply_mode = kSendFirstCode;
    ++cur_channel;
    port.set_threshold(0);
    if (cur_channel > range_to) {
        channels_done();
        return;
    }
    const int channel = cur_channel;
    if ((channel - 1) % 100 == 0 && !send(select_channel_command(channel))) {
        lose_port(channels_progress());
        return;
    }
    if (!pause(exchange_pause_secs())) return;
    discard_input();
    if (!freq_cell_in_eight_digit_form(mem_table[kColFreq][channel_place(channel).row][channel_place(channel).bank]))
        write_log(send_log, not_eight_digit_line("senddata", channel));
    if (channel_is_empty(channel)) reply_mode = kSendLastCode;
    const std::string command = program_command(channel);
    write_log(send_log, txlog_line(channel, command));
    if (!pause(exchange_pause_secs())) return;
    c.status_line->setText(from_cp1252(command));
    c.channel_box->setText(QString::number(channel));
    switch_on(watchdog_timer);
    if (!send(command)) {
        lose_port(channels_progress());
        return;
    }
    part_channel_ = cur_channel;
    port.set_threshold(1);
}

// The scanner answered the previous command of the chain: send the next.
void transfer_window::send_step(int step) {
    send_step_timers[step]->stop();
    reply_mode = static_cast<int16_t>(kSendFirstCode + step + 1);
    switch_on(watchdog_timer);
    if (step == 1) {
        const table_place at = channel_place(cur_channel);
        if (!freq_cell_in_eight_digit_form(mem_table[kColFreq][at.row][at.bank]))
            write_log(send_log, not_eight_digit_line("timer 4", cur_channel));
    }
    if (!send(send_step_command(step, cur_channel))) lose_port(channels_progress());
}

// The channel is programmed: on to the next.
void transfer_window::channel_sent() {
    last_whole_ = cur_channel;
    if (!pause(static_cast<float>(pause_secs))) return;
    retry_count = 0;
    send_channel();
}

std::string transfer_window::error_summary() const {
    return "The scanner refused " + std::to_string(send_errors_) +
           " command(s) of this send (ERR or NG). They are listed in txlog.txt.";
}

void transfer_window::note_errors(const std::string& replies) {
    for (const std::string& refusal : refusals(replies)) {
        ++send_errors_;
        write_log(send_log, refusal_line(refusal, last_sent_));
    }
}

// Erases the chosen bank in the scanner, channel by channel. The table and
// the chosen range stay as they are. Erases the scanner refused or left
// unanswered are named at the end.
void transfer_window::delete_bank() {
    const controls& c = controls_;
    if (!scanner_answers("No scanner detected at comport. Check baudrate/comport is in remote mode")) return;
    const int bank = c.bank_list->currentIndex();
    if (bank < 0) {
        msg_box("Please select which bank you want to delete.");
        return;
    }
    const int first = 100 * bank + 1;
    const int last = first + 99;
    const run_check run = this_run();
    if (setup_settings.expert != 1) {
        const std::string text = "You selected to delete all data in bank " + std::to_string(bank + 1) + ".\r\n" +
                                 std::to_string(first) + " / " + std::to_string(last) + "\r\nAre you sure?";
        if (msg_box(text, msg_buttons::YesNo, msg_icon::Critical) != msg_result::Yes || !run.on()) return;
    }
    lock_options();
    port.set_threshold(0);
    set_busy_pointer(true);
    // The answers come in the pace's pauses; what came before the first
    // erase is owed nothing and counts for none.
    erase_answers answers;
    for (int channel = first; channel <= last; ++channel) {
        if (!pause(0.2f)) return;  // STOP or closing ends the delete
        answers.take(port.input());
        c.status_line->setText(QString("Delete Channel %1").arg(channel));
        c.channel_box->setText(QString::number(channel));
        if (!send(erase_command(channel))) {
            answers.take(port.input());
            lose_port(answers.progress(first, last));
            return;
        }
        answers.sent(channel);
    }
    // The answers still owed, until the line falls quiet.
    QElapsedTimer quiet;
    quiet.start();
    while (answers.owed() && quiet.elapsed() < erase_answers::kQuietMs) {
        if (!pause(0.01f)) return;
        const std::string input = port.input();
        if (input.empty()) continue;
        answers.take(input);
        quiet.restart();
    }
    port.discard_input();
    reply_buf.clear();
    c.status_line->clear();
    c.channel_box->setText("0");
    set_busy_pointer(false);
    options_ready();
    c.delete_bank_button->setEnabled(true);
    if (const std::string trouble = answers.trouble(); !trouble.empty())
        msg_box(trouble + "\r\n\r\n" + answers.progress(first, last), msg_buttons::Ok, msg_icon::Exclamation);
}
