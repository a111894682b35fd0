#include "link/transfer_window.h"

#include "core/dialogs.h"
#include "core/numeric.h"
#include "core/program_folder.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "core/wait.h"
#include "link/bank_names.h"
#include "core/busy_pointer.h"
#include "link/channel_read.h"
#include "link/channel_send.h"
#include "link/commands.h"
#include "core/key_filter.h"
#include "link/link_forms.h"
#include "link/port_errors.h"
#include "link/reply_fields.h"
#include "link/transfer_window_util.h"
#include "core/twips.h"
#include "core/window_helpers.h"
#include "ui_transfer_window.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

constexpr int kReplyLimitMs = 2000;  // a reply must end in CR within this
constexpr int kRetryLimit = 10;
constexpr int kNameTickLimit = 11;
constexpr int kWidthTwips = 7230;
constexpr int kHeightTwips = 5300;

// Every timer keeps its time to the millisecond: a coarse one fires up to 5 %
// early, which a watchdog or a pace of the scanner cannot allow.
QTimer* make_timer(QObject* owner, const QString& name, int interval_ms, bool single_shot) {
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(interval_ms);
    t->setSingleShot(single_shot);
    return t;
}

}  // namespace

transfer_window::transfer_window(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::transfer_window>()) {
    ui->setupUi(this);
    watchdog_timer = make_timer(this, "Timer1", 1000, true);
    finish_timer = make_timer(this, "Timer3", 1, true);
    name_tick_timer = make_timer(this, "Timer6", 1000, false);
    names_silent_timer = make_timer(this, "Timer10", 3000, true);
    for (size_t i = 0; i < read_step_timers.size(); ++i) {
        read_step_timers[i] = make_timer(this, QString("timer2_%1").arg(i), 1000, true);
        connect(read_step_timers[i], &QTimer::timeout, this, [this, i] { read_step(static_cast<int>(i)); });
    }
    for (size_t i = 0; i < send_step_timers.size(); ++i) {
        send_step_timers[i] = make_timer(this, QString("Timer4_%1").arg(i), 1000, true);
        connect(send_step_timers[i], &QTimer::timeout, this, [this, i] { send_step(static_cast<int>(i)); });
    }

    connect(&port, &scanner_port::received, this, &transfer_window::on_received);
    connect(watchdog_timer, &QTimer::timeout, this, &transfer_window::watchdog);
    connect(finish_timer, &QTimer::timeout, this, &transfer_window::finish);
    connect(name_tick_timer, &QTimer::timeout, this, &transfer_window::name_tick);
    connect(names_silent_timer, &QTimer::timeout, this, &transfer_window::names_silent);
    connect(ui->command3d1, &QPushButton::clicked, this, &transfer_window::stop_transfer);
    connect(ui->command1, &QPushButton::clicked, this, [this] { press(&transfer_window::read_button); });
    connect(ui->Command20, &QPushButton::clicked, this, [this] { press(&transfer_window::send_button); });
    connect(ui->Command3, &QPushButton::clicked, this, [this] { press(&transfer_window::delete_bank); });

    const std::array options = {ui->Option3D2_0, ui->Option3D2_1, ui->Option3D2_2};
    for (int i = 0; i < 3; ++i)
        connect(options[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) choose_range(i);
        });
    connect(ui->Combo1, &QComboBox::currentIndexChanged, this, [this](int bank) {
        if (bank < 0) return;
        range_from = static_cast<int16_t>(100 * bank);
        range_to = static_cast<int16_t>(100 * bank + 100);
    });
    for (QLineEdit* box : {ui->Text10_0, ui->Text10_1})
        filter_keys(box, [](char16_t c) { return c < 10 || (c >= '0' && c <= '9') || c == '-' || c == '.'; });
    connect(ui->Command22, &QPushButton::clicked, this, [this] {
        ui->Check3D3_0->setChecked(true);
        ui->Check3D3_2->setChecked(true);
    });

    connect(ui->HScroll1, &QScrollBar::valueChanged, this, &transfer_window::set_delay);
    connect(ui->Command10, &QPushButton::clicked, this, [this] {
        if (com_settings.baud <= 19199) return;
        setup_settings.delay1 = 100;
        ui->HScroll1->setValue(100);
    });
    connect(ui->Text6, &QLineEdit::textChanged, this, [this](const QString& text) {
        const bool low = val(to_cp1252(text)) < 100;
        ui->Text6->setStyleSheet(low ? "color: red;" : "color: green;");
    });
    connect(ui->Text4, &QLineEdit::textChanged, this, &transfer_window::show_progress);
}

transfer_window::~transfer_window() { release_port(); }

transfer_window::read_outcome transfer_window::run(QWidget* parent, transfer_mode mode) {
    // The load pauses with the main window still live: a second F5 or F6
    // meanwhile would open a second window on the port the first one holds.
    static bool running = false;
    if (running) return read_outcome::None;
    running = true;
    struct running_reset {
        ~running_reset() { running = false; }
    } done;
    transfer_window window(parent);
    window.load();
    window.set_mode(mode);
    window.exec();
    return window.outcome();
}

transfer_window::read_outcome transfer_window::outcome() const {
    if (!read_ran_) return read_outcome::None;
    return read_failed_ ? read_outcome::Failed : read_outcome::Read;
}

void transfer_window::load() {
    crlf = "\r\n";
    if (setup_settings.delay1 < 25) setup_settings.delay1 = 25;
    pause_secs = whole_second_baud_pause(com_settings.baud);
    const bool fast = com_settings.baud > 19199;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label6_0, ui->HScroll1, ui->Text6, ui->Label6_1, ui->Command10})
        w->setVisible(fast);
    ui->Text6->setText(QString::number(setup_settings.delay1));
    name_tick_timer->setInterval(setup_settings.delay1);
    resize(twips_to_px(this, kWidthTwips), twips_to_px(this, kHeightTwips));

    // The slider shows delay1 as far as its range goes; a delay beyond it
    // stays as it is. The step timers take delay1 whatever its value.
    {
        const QSignalBlocker quiet(ui->HScroll1);
        ui->HScroll1->setValue(setup_settings.delay1);
    }
    for (QTimer* t : read_step_timers) t->setInterval(setup_settings.delay1);
    for (QTimer* t : send_step_timers) t->setInterval(setup_settings.delay1);

    if (port.open_configured() != 0) {
        // Reported here, once; the window stays open and sends nothing.
        msg_box(std::string(kMsgPortUnavailable) + "\r\n\r\n" + port.open_failure());
        return;
    }
    port.set_threshold(0);
    if (!pause(exchange_pause_secs())) return;
    for (const char* command : {"KEY09", "MA001", "IDF", "CDF", "QUF", "MA001"}) {
        port.send(command);
        if (!pause(exchange_pause_secs())) return;
    }
    port.discard_input();
    port.send("VR");
    if (!pause(exchange_pause_secs())) return;
    port.send("SI");
    if (!pause(exchange_pause_secs())) return;
    scanner_version = port.input();
    write_text_lines(program_file("version.ini"), {scanner_version});
}

void transfer_window::set_mode(transfer_mode mode) {
    const bool read = mode == transfer_mode::Read;
    ui->command1->setEnabled(read);
    ui->Command20->setEnabled(!read);
    ui->Check3D5->setVisible(read);
    setWindowTitle(read ? "Read Data" : "Send Data");
}

bool transfer_window::read_mode() const { return windowTitle() == "Read Data"; }

void transfer_window::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (activated_) return;
    activated_ = true;
    center_on_screen(this);
    QTimer::singleShot(0, this, &transfer_window::activate);
}

void transfer_window::activate() {
    if (closed_) return;
    stop_waiting = 0;
    scanlink_open = 1;
    std::array<std::string, 10> entries;
    if (read_mode()) {
        for (int i = 0; i < 10; ++i) entries[i] = bank_range_entry(i);
        fill_bank_list(entries);
        list_read_ok = 0;
        set_busy_pointer(true);
        get_names();
    } else {
        for (int i = 0; i < 10; ++i) entries[i] = send_bank_entry(i, bank_has_data(i) == 1, bank_tags[i]);
        fill_bank_list(entries);
        options_ready();
    }
}

void transfer_window::fill_bank_list(const std::array<std::string, 10>& entries) {
    const QSignalBlocker quiet(ui->Combo1);
    ui->Combo1->clear();
    for (const std::string& e : entries) ui->Combo1->addItem(from_cp1252(e));
    ui->Combo1->setCurrentIndex(-1);
}

// The bank-name read: "TA B A" and "TA B B", then one bank a tick until the
// replies hold the first and the last bank.
void transfer_window::get_names() {
    ui->Text3->setText("Reading bank names");
    if (!port.is_open()) port.open_configured();
    port.discard_input();
    reply_buf.clear();
    reply_mode = 33;
    name_ticks = 0;
    name_restarts = name_restarts == 1 ? 2 : 0;
    port.set_threshold(0);
    port.send(bank_tag_query('A'));
    if (!pause(static_cast<float>(pause_secs))) return;
    port.send(bank_tag_query('B'));
    if (!pause(static_cast<float>(pause_secs))) return;
    switch_on(names_silent_timer);
    port.set_threshold(1);
}

void transfer_window::name_tick() {
    if (in_name_tick_) return;
    in_name_tick_ = true;
    reply_mode = 33;
    ++name_ticks;
    ui->Text3->setText(QString("Read Bank Names/ %1").arg(name_ticks));
    if (name_ticks > kNameTickLimit) {
        if (name_restarts == 0) {
            name_restarts = 1;
            QPointer<transfer_window> self(this);
            get_names();
            if (self) in_name_tick_ = false;
            return;
        }
        ++name_restarts;
        name_tick_timer->stop();
        set_busy_pointer(false);
        list_read_ok = 0;
        port.discard_input();
        reply_buf.clear();
        ui->Text3->setText("Reading banknames failed.");
    } else if (contains(reply_buf, "TA B A ") && contains(reply_buf, "TA B J ")) {
        ui->Text3->setText("Names Read Ok");
        list_read_ok = 1;
        name_tick_timer->stop();
        options_ready();
        show_bank_names();
    } else {
        port.send(bank_tag_query(static_cast<char>('A' + name_ticks - 1)));
    }
    in_name_tick_ = false;
}

void transfer_window::show_bank_names() {
    const auto names = parse_bank_names(reply_buf);
    std::array<std::string, 10> entries;
    for (int i = 0; i < 10; ++i) {
        if (names[i]) scanner_bank_tags[i] = *names[i];
        entries[i] = bank_range_entry(i) + " / " + scanner_bank_tags[i];
    }
    fill_bank_list(entries);
    set_busy_pointer(false);
    reply_buf.clear();
}

// No reply at all within 3 s of asking for the names.
void transfer_window::names_silent() {
    names_silent_timer->stop();
    set_busy_pointer(false);
    ui->Text3->clear();
    options_ready();
}

// Input arrived: collect the reply up to its CR, then dispatch it.
void transfer_window::on_received() {
    ui->Text5->setText(QString::number(reply_mode));
    names_silent_timer->stop();
    watchdog_timer->stop();
    QElapsedTimer started;
    started.start();
    reply_buf += port.input();
    // A tight loop: no other event runs until the reply is whole.
    while (reply_buf.empty() || reply_buf.back() != '\r') {
        const qint64 left = kReplyLimitMs - started.elapsed();
        if (left <= 0) {
            QPointer<transfer_window> self(this);
            note_read_failure();
            msg_box("CRLF timeout _ check baudrate / comport settings.");
            if (self) stop_transfer();
            return;
        }
        port.wait_for_input(static_cast<int>(left));
        reply_buf += port.input();
    }
    if (counting_errors_ && reply_mode >= kSendFirstCode && reply_mode <= kSendLastCode) note_errors(reply_buf);
    if (contains(reply_buf, "ERR") && (reply_mode < 21 || reply_mode > 37)) ui->Text5->setText("???");
    dispatch_reply();
}

void transfer_window::dispatch_reply() {
    if (reply_mode >= 1 && reply_mode <= 6) {
        switch_on(read_step_timers[reply_mode - 1]);  // the step parses what reply_buf holds
        return;
    }
    if (reply_mode >= 20 && reply_mode <= 29) {
        reply_buf.clear();
        switch_on(send_step_timers[reply_mode - 20]);
        return;
    }
    switch (reply_mode) {
    case kReadLastCode: channel_read(); break;
    case kSendLastCode:
        reply_buf.clear();
        channel_sent();
        break;
    case 15: reply_buf.clear(); break;  // a reply after its time-out
    case 33: switch_on(name_tick_timer); break;
    default: break;  // kept in reply_buf
    }
}

void transfer_window::ask_channel(int16_t channel) {
    cur_channel = channel;
    ui->Text4->setText(three_digits(channel));
    switch_on(watchdog_timer);
    if (!send(select_channel_command(channel))) lose_port(channels_progress());
}

// No reply within a second: reconnect and ask for the channel again; give up
// after ten tries.
void transfer_window::watchdog() {
    // A reply that came while the program was held up (a loaded machine) is
    // due at the same time as the watchdog: it is no silence.
    if (port.threshold() == 1 && port.has_input()) {
        on_received();
        return;
    }
    set_busy_pointer(false);
    watchdog_timer->stop();
    reply_mode = 15;
    port.set_threshold(0);
    ++retry_count;
    if (retry_count > 2) ui->Text3->setText(QString("Error: retrycount: %1").arg(retry_count));
    ui->Text5->setText(QString::number(retry_count));
    if (retry_count >= kRetryLimit) {
        QPointer<transfer_window> self(this);
        note_read_failure();
        msg_box("Communication Timeout. Please check if scanner is switched on/connected/in remote mode.",
                msg_buttons::Ok, msg_icon::None, "Error");
        if (!self) return;
        port.close();
        stop_transfer();
        return;
    }
    // A device that is gone is no silence: no reconnecting to it ten times.
    port.close();
    if (port.open_configured() != 0 || port.send("") != 0) {
        lose_port(channels_progress());
        return;
    }
    if (!pause(0.2f)) return;
    if (port.send("") != 0) {
        lose_port(channels_progress());
        return;
    }
    if (!pause(0.2f)) return;
    port.discard_input();
    port.set_threshold(1);
    reply_buf.clear();
    if (read_mode()) {
        reply_mode = 1;
        ask_channel(int16_of(to_cp1252(ui->Text4->text())));
    } else {
        // The channel send starts the channel of Text4 again from its "PM".
        reply_mode = kSendFirstCode;
        cur_channel = static_cast<int16_t>(std::max(0, int16_of(to_cp1252(ui->Text4->text())) - 1));
        switch_on(watchdog_timer);
        send_channel();
    }
}

void transfer_window::stop_transfer() {
    if (closed_) return;
    ++run_;
    set_busy_pointer(false);
    port.set_threshold(0);
    if (counting_errors_ && send_errors_ > 0) {
        write_log(send_log, error_summary());
        ui->Text3->setText(QString::fromStdString(error_summary()));
    }
    counting_errors_ = false;
    send_log.close();
    retry_count = 0;
    line_lost_ = false;
    reading_ = false;
    for (QTimer* t : {watchdog_timer, finish_timer, name_tick_timer, names_silent_timer}) t->stop();
    for (QTimer* t : read_step_timers) t->stop();
    for (QTimer* t : send_step_timers) t->stop();
    options_ready();
    ui->Command3->setEnabled(true);
    port.close();
    port.open_configured();
}

// The options take the focus when they come back, so the keyboard starts
// where the user's next choice is, not on the status line or STOP.
void transfer_window::options_ready() {
    ui->Frame3D6->setEnabled(true);
    if (!ui->Frame3D6->isAncestorOf(focusWidget())) ui->Option3D2_0->setFocus();
}

void transfer_window::lock_options() {
    ui->Frame3D6->setEnabled(false);
    ui->Command3->setEnabled(false);
}

int16_t transfer_window::check_scanner() {
    set_busy_pointer(true);
    port.set_threshold(0);
    int error = port.is_open() ? 0 : kErrPortNotOpen;
    port.discard_input();
    const int first = port.send("SI");
    if (!pause(0.3f)) return 0;
    const int second = port.send("SI");
    if (!pause(0.3f)) return 0;
    const int16_t found = contains(port.input(), "UBC785XLT") ? 1 : 0;
    scanner_found = found;
    set_busy_pointer(false);
    // One message for the first failure, not one per step.
    for (int e : {first, second})
        if (!error) error = e;
    port_error_told_ = error != 0;
    if (error) {
        const bool unavailable = error == kErrDeviceUnavailable || error == kErrPortNotOpen;
        const std::string detail =
            !port.is_open() ? port.open_failure() : error == kErrDeviceIo ? port.write_failure() : "";
        msg_box(presence_error_message(error, detail), msg_buttons::Ok,
                unavailable ? msg_icon::Critical : msg_icon::None);
    }
    return found;
}

void transfer_window::press(void (transfer_window::*work)()) {
    if (pressing_) return;
    pressing_ = true;
    QPointer<transfer_window> self(this);
    (this->*work)();
    if (self) pressing_ = false;
}

bool transfer_window::scanner_answers(const char* not_found) {
    const run_check run = this_run();
    // A port lost before may be back (the cable plugged in again).
    if (!port.is_open()) port.open_configured();
    scanner_found = 1;
    scanner_found = check_scanner();
    if (!run.on()) return false;
    if (scanner_found == 1) return true;
    // A port error was told already; no second box.
    if (!port_error_told_) msg_box(not_found, msg_buttons::Ok, msg_icon::Critical);
    return false;
}

// The end of a transfer: bank tags and priority channels, then the window
// closes. A send that met "ERR" replies says so before it closes.
void transfer_window::finish() {
    finish_timer->stop();
    read_log.close();
    port.set_threshold(0);
    const run_check run = this_run();
    if (!read_mode() && setup_settings.synctagst == 1) send_bank_level_data();
    if (!run.on()) return;
    discard_input();
    if (counting_errors_ && send_errors_ > 0) {
        write_log(send_log, error_summary());
        send_log.close();
        msg_box(error_summary(), msg_buttons::Ok, msg_icon::Exclamation);
        if (!run.on()) return;
    }
    counting_errors_ = false;
    send_log.close();
    if (read_mode() && frequencies()) read_priority_channels();
    if (!run.on()) return;
    accept();
}

void transfer_window::send_bank_level_data() {
    std::vector<int> banks;
    if (chosen_option() == 0) banks = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (chosen_option() == 1 && ui->Combo1->currentIndex() >= 0) banks = {ui->Combo1->currentIndex()};
    const auto lost_at = [this](const char* what, int bank) {
        lose_port("Everything else was sent; the bank tags and priority channels were not sent completely "
                  "(stopped at the " + std::string(what) + " of bank " + std::to_string(bank + 1) + ").");
    };
    for (int b : banks) {
        if (!send(bank_tag_command(b, bank_tags[b]))) {
            lost_at("bank tag", b);
            return;
        }
        if (!pause(exchange_pause_secs())) return;
        discard_input();
    }
    for (int b : banks) {
        if (!send(priority_command(b, priority_channels[b]))) {
            lost_at("priority channel", b);
            return;
        }
        if (!pause(0.2f)) return;
        discard_input();
    }
}

void transfer_window::read_priority_channels() {
    ui->Text3->setText("Reading Prio Channels");
    std::vector<int> unread;  // bank numbers whose reply did not come
    for (int b = 0; b < 10; ++b) {
        if (!send(priority_query(b))) {
            for (int rest = b; rest < 10; ++rest) unread.push_back(rest + 1);
            lose_port("Everything else was read; the priority channels of " + list_of("bank", unread) +
                      " were not read.");
            return;
        }
        if (!pause(0.1f)) return;
        if (const auto channel = priority_of_reply(port.input(), b))
            priority_channels[b] = *channel;
        else
            unread.push_back(b + 1);
    }
}

void transfer_window::done(int result) {
    release_port();
    QDialog::done(result);
}

void transfer_window::release_port() {
    if (closed_) return;
    closed_ = true;
    ++run_;
    port.set_threshold(0);
    port.close();
    for (QTimer* t : findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) t->stop();
    set_busy_pointer(false);
    send_log.close();
    if (activated_) scanlink_open = 0;
}

void transfer_window::choose_range(int option) {
    ui->Command3->setEnabled(false);
    if (option == 0) {
        ui->Combo1->setEnabled(false);
        ui->Combo1->setCurrentIndex(-1);
        range_from = 0;
        range_to = 1000;
    } else if (option == 1) {
        ui->Combo1->setEnabled(true);
        ui->Command3->setEnabled(true);
        const int bank = ui->Combo1->currentIndex();
        if (bank >= 0) {
            range_from = static_cast<int16_t>(100 * bank);
            range_to = static_cast<int16_t>(100 * bank + 100);
        }
    }
}

void transfer_window::set_delay(int ms) {
    for (QTimer* t : read_step_timers) t->setInterval(ms);
    for (QTimer* t : send_step_timers) t->setInterval(ms);
    setup_settings.delay1 = static_cast<int16_t>(ms);
    ui->Text6->setText(QString::number(ms));
}

void transfer_window::show_progress() {
    const double span = range_to - range_from;
    const double done_part = span == 0 ? 0 : (val(to_cp1252(ui->Text4->text())) - range_from) / span * 100;
    ui->panel3d1->setValue(std::clamp(static_cast<int>(done_part), 0, 100));
}

bool transfer_window::send(const std::string& command) {
    last_sent_ = command;
    if (port.send(command) == 0) return true;
    line_lost_ = true;
    return false;
}

void transfer_window::lose_port(const std::string& progress) {
    const std::string why = port.is_open() ? port.write_failure() : port.open_failure();
    fail(std::string(kMsgPortUnavailable) + "\r\n\r\n" + why, progress);
}

void transfer_window::fail(const std::string& what, const std::string& progress) {
    note_read_failure();
    stop_transfer();
    msg_box(what + "\r\n\r\n" + progress);
}

void transfer_window::begin_read() {
    if (reading_) return;
    reading_ = true;
    read_ran_ = true;
    read_failed_ = false;
    single_bank_before_ = last_read_single_bank;
}

void transfer_window::note_read_failure() {
    if (!reading_) return;
    read_failed_ = true;
    last_read_single_bank = single_bank_before_;
}

std::string transfer_window::channels_progress() const {
    const std::string done = read_mode() ? "read" : "sent";
    std::string text = last_whole_ >= 1 ? "The last channel " + done + " whole is " + std::to_string(last_whole_) + "."
                                        : "No channel was " + done + " whole.";
    if (part_channel_ >= 1 && part_channel_ > last_whole_)
        text += " Channel " + std::to_string(part_channel_) + " was " + done + " only in part: check it.";
    return text;
}

void transfer_window::discard_input() {
    if (counting_errors_) note_errors(port.input());
    port.discard_input();
}

void transfer_window::open_log(QFile& log, const char* name) {
    log.close();
    log.setFileName(QString::fromStdString(program_file(name)));
    log.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void transfer_window::write_log(QFile& log, const std::string& line) {
    if (!log.isOpen()) return;
    log.write(line.data(), static_cast<qint64>(line.size()));
    log.write("\r\n", 2);
}

bool transfer_window::frequencies() const { return ui->Check3D3_0->isChecked(); }
bool transfer_window::search_events() const { return ui->Check3D3_2->isChecked(); }

int transfer_window::chosen_option() const {
    if (ui->Option3D2_0->isChecked()) return 0;
    if (ui->Option3D2_1->isChecked()) return 1;
    if (ui->Option3D2_2->isChecked()) return 2;
    return -1;
}

bool transfer_window::range_chosen(const char* verb) {
    if (chosen_option() < 0) {
        msg_box("Please select All Banks or Single Bank.");
        return false;
    }
    if (chosen_option() == 1 && ui->Combo1->currentIndex() < 0) {
        msg_box(std::string("Please select which bank you want to ") + verb + ".");
        return false;
    }
    return true;
}

std::pair<int16_t, int16_t> transfer_window::channel_range_boxes() {
    std::array<int16_t, 2> ends{};
    const std::array boxes = {ui->Text10_0, ui->Text10_1};
    for (size_t i = 0; i < 2; ++i) {
        const double v = val(to_cp1252(boxes[i]->text()));
        if (v > 1000) boxes[i]->setText("1000");
        if (v < 1) boxes[i]->setText("1");
        ends[i] = to_int16(std::clamp(v, 1.0, 1000.0));
    }
    return {std::min(ends[0], ends[1]), std::max(ends[0], ends[1])};
}

void transfer_window::channels_done() {
    port.set_threshold(0);
    ui->panel3d1->setValue(0);
    if (!search_events()) {
        finish_timer->start();
        return;
    }
    if (read_mode())
        read_search_ranges();
    else
        send_search_ranges();
}

bool transfer_window::pause(float seconds) {
    QPointer<transfer_window> self(this);
    const unsigned run = run_;
    wait_secs(seconds);
    return self && !self->closed_ && self->run_ == run;
}
