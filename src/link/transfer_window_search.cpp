// The ten search ranges through the read/send window: limits and tags as
// direct commands, mode and step through the scanner's search-range menu.
// Polled exchanges: no reply is awaited, a missing one leaves the field as it was.
#include "core/numeric.h"
#include "core/tables.h"
#include "link/busy_pointer.h"
#include "link/link_forms.h"
#include "link/range_link.h"
#include "link/transfer_window.h"
#include "link/transfer_window_util.h"
#include "ui_transfer_window.h"

void transfer_window::read_search_ranges() {
    read_ran_ = true;
    set_busy_pointer(true);
    port.set_threshold(0);
    port.discard_input();
    reply_buf.clear();
    lock_options();
    ui->Text3->setText("Read search data");
    const run_check run = this_run();
    for (const char* head : {"LL", "LU"}) {
        const int field = head[1] == 'L' ? 0 : 1;
        for (int i = 0; i < 10; ++i) {
            ui->panel3d1->setValue(field == 0 ? i : i + 11);
            send(std::string(head) + " " + bank_letter(i));
            if (!pause(0.2f)) return;
            if (const auto limit = limit_of_reply(port.input(), head)) search_ranges[field][i] = *limit;
            reply_buf.clear();
        }
    }
    ui->panel3d1->setValue(10);
    for (int i = 0; i < 10; ++i) {
        ui->panel3d1->setValue(8 * i + 20);
        const auto tag_screen = read_range_item(i, kRangeTagItem);
        if (!tag_screen) return;
        if (const auto tag = screen_tag(*tag_screen)) search_ranges[4][i] = *tag;
        const auto mode_screen = read_range_item(i, kRangeModeItem);
        if (!mode_screen) return;
        if (const auto mode = selected_mode(*mode_screen)) search_ranges[2][i] = std::to_string(*mode);
        const auto step_screen = read_range_item(i, kRangeStepItem);
        if (!step_screen) return;
        if (const auto step = selected_step(*step_screen)) search_ranges[3][i] = std::to_string(*step);
    }
    if (!run.on()) return;
    ui->panel3d1->setValue(0);
    set_busy_pointer(false);
    finish_timer->start();
}

// The screen of a range's menu item; nullopt when STOP or closing came.
std::optional<std::string> transfer_window::read_range_item(int range, int item) {
    port.set_threshold(0);
    for (const std::string& key : range_key_path(range, item)) {
        send(key);
        if (!pause(0.2f)) return std::nullopt;
    }
    port.discard_input();
    send("LCD");
    if (!pause(0.2f)) return std::nullopt;
    const std::string screen = screen_of(port.input());
    send("KEY09");
    reply_buf.clear();
    return screen;
}

// Presses option value of a range's menu item; false when STOP or closing came.
bool transfer_window::set_range_item(int range, int item, int value) {
    port.set_threshold(0);
    for (const std::string& key : range_key_path(range, item)) {
        send(key);
        if (!pause(baud_pause_secs(com_settings.baud))) return false;
    }
    send(option_key(value));
    send("KEY09");
    reply_buf.clear();
    return true;
}

void transfer_window::send_search_ranges() {
    lock_options();
    const run_check run = this_run();
    const auto limits = [&](const char* head, int field) {
        for (int i = 0; i < 10; ++i) {
            send(limit_command(head, search_ranges[field][i], i));
            if (!pause(0.1f)) return false;
            discard_input();
        }
        return true;
    };
    ui->Text3->setText("Send search data 1/6");
    if (!limits("LL", 0)) return;
    ui->Text3->setText("Send search data 2/6");
    if (!limits("LU", 1)) return;
    ui->Text3->setText("Send search data 3/6");
    for (int i = 0; i < 10; ++i) {
        send(range_tag_command(i, search_ranges[4][i]));
        if (!pause(0.1f)) return;
        discard_input();
    }
    ui->Text3->setText("Send search data 4/6");
    for (int i = 0; i < 10; ++i) {
        if (!(val(search_ranges[0][i]) > 0)) continue;
        const int mode = int16_of(search_ranges[2][i]);
        const int step = int16_of(search_ranges[3][i]);
        if (mode >= 1 && !set_range_item(i, kRangeModeItem, mode)) return;
        if (step >= 1 && !set_range_item(i, kRangeStepItem, step)) return;
    }
    ui->Text3->setText("Send search data 5/6");
    if (!limits("LL", 0)) return;
    ui->Text3->setText("Send search data 6/6");
    if (!limits("LU", 1)) return;
    if (!run.on()) return;
    finish_timer->start();
    set_busy_pointer(false);
}
