/*
 * Runs the read and send exchanges with the scanner over a serial port and shows their progress in
 * a modal dialog. The constructor binds the form's controls and creates precise timers; load opens
 * the port and sends the start-up commands; the first show queues activate, which starts the
 * bank-name read in read mode or readies the options in send mode. Input flows from on_received
 * through take_input, which collects a reply up to its CR and lets dispatch_reply route it by
 * reply_mode to a step timer or handler, while the watchdog reconnects and asks again after a
 * silence. The shared run_ counter and closed_ flag are checked after every pause and message box,
 * so STOP or closing makes pending work give up.
 */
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
#include "link/progress_text.h"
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

// take_input counts this budget from its entry, so time spent waiting for several partial reads
// all comes out of one 2000 ms.
constexpr int kReplyLimitMs = 2000;  // a reply must end in CR within this
// The watchdog gives up on the tenth silence in a row, since retry_count must reach this before
// the message and the stop.
constexpr int kRetryLimit = 10;
// name_tick judges the name read as failed on the tick after this, the twelfth, first with one
// restart and then for good.
constexpr int kNameTickLimit = 11;
// Window size in twips, turned into pixels for the screen in load.
constexpr int kWidthTwips = 7230;
constexpr int kHeightTwips = 5300;
constexpr const char* kMsgReadRefused = "The scanner refused some queries of this read (ERR or NG).";

// Every timer keeps its time to the millisecond: a coarse one fires up to 5 %
// early, which a watchdog or a pace of the scanner cannot allow.
QTimer* make_timer(QObject* owner, const QString& name, int interval_ms, bool single_shot) {
    // Each timer must be a direct child of the window: release_port stops exactly the direct child
    // timers, and the owner also deletes them.
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(interval_ms);
    t->setSingleShot(single_shot);
    return t;
}

}  // namespace

transfer_window::transfer_window(QWidget* parent) : QDialog(parent) {
    Ui::transfer_window form;
    form.setupUi(this);
    // Every later use of a control goes through controls_, so a renamed form object needs changing
    // only here.
    controls_ = {
        .options_frame = form.Frame3D6,
        .all_banks_option = form.Option3D2_0,
        .single_bank_option = form.Option3D2_1,
        .channel_range_option = form.Option3D2_2,
        .bank_list = form.Combo1,
        .range_start_box = form.Text10_0,
        .range_end_box = form.Text10_1,
        .frequencies_box = form.Check3D3_0,
        .search_events_box = form.Check3D3_2,
        .all_data_button = form.Command22,
        .merge_box = form.Check3D5,
        .read_button = form.command1,
        .send_button = form.Command20,
        .delete_bank_button = form.Command3,
        .status_line = form.Text3,
        .channel_box = form.Text4,
        .reply_code_box = form.Text5,
        .progress_bar = form.panel3d1,
        .stop_button = form.command3d1,
        .delay_caption = form.Label6_0,
        .delay_slider = form.HScroll1,
        .delay_box = form.Text6,
        .delay_unit = form.Label6_1,
        .default_delay_button = form.Command10,
    };
    const controls& c = controls_;
    // name_tick_timer and the step timers get delay1 as their interval in load; finish_timer's 1
    // ms single shot lets finish run from the event loop right after channels_done returns.
    watchdog_timer = make_timer(this, "Timer1", 1000, true);
    finish_timer = make_timer(this, "Timer3", 1, true);
    name_tick_timer = make_timer(this, "Timer6", 1000, false);
    names_silent_timer = make_timer(this, "Timer10", 3000, true);
    // Each lambda captures its own index, and dispatch_reply starts read_step_timers[reply_mode -
    // 1], so reply_mode 1 runs read_step(0) and reply_mode 6 runs read_step(5).
    for (size_t i = 0; i < read_step_timers.size(); ++i) {
        read_step_timers[i] = make_timer(this, QString("timer2_%1").arg(i), 1000, true);
        connect(read_step_timers[i], &QTimer::timeout, this, [this, i] { read_step(static_cast<int>(i)); });
    }
    // dispatch_reply starts send_step_timers[reply_mode - 20], so reply_mode 20 runs send_step(0)
    // and 29 runs send_step(9).
    for (size_t i = 0; i < send_step_timers.size(); ++i) {
        send_step_timers[i] = make_timer(this, QString("Timer4_%1").arg(i), 1000, true);
        connect(send_step_timers[i], &QTimer::timeout, this, [this, i] { send_step(static_cast<int>(i)); });
    }

    connect(&port, &scanner_port::received, this, &transfer_window::on_received);
    connect(watchdog_timer, &QTimer::timeout, this, &transfer_window::watchdog);
    connect(finish_timer, &QTimer::timeout, this, &transfer_window::finish);
    connect(name_tick_timer, &QTimer::timeout, this, &transfer_window::name_tick);
    connect(names_silent_timer, &QTimer::timeout, this, &transfer_window::names_silent);
    connect(c.stop_button, &QPushButton::clicked, this, &transfer_window::stop_transfer);
    // Each start button goes through press, which drops a click that comes while another button's
    // work is still pausing.
    connect(c.read_button, &QPushButton::clicked, this, [this] { press(&transfer_window::read_button); });
    connect(c.send_button, &QPushButton::clicked, this, [this] { press(&transfer_window::send_button); });
    connect(c.delete_bank_button, &QPushButton::clicked, this, [this] { press(&transfer_window::delete_bank); });

    // toggled fires for the option turned off as well as the one turned on; only the one turned on
    // calls choose_range, so a change calls it once.
    const std::array options = {c.all_banks_option, c.single_bank_option, c.channel_range_option};
    for (int i = 0; i < 3; ++i)
        connect(options[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) choose_range(i);
        });
    // Bank 3 gives range_from 300 and range_to 400; index -1, from a cleared list or a reset
    // selection, leaves the range as it was.
    connect(c.bank_list, &QComboBox::currentIndexChanged, this, [this](int bank) {
        if (bank < 0) return;
        range_from = static_cast<int16_t>(100 * bank);
        range_to = static_cast<int16_t>(100 * bank + 100);
    });
    for (QLineEdit* box : {c.range_start_box, c.range_end_box})
        filter_keys(box, [](char16_t ch) { return ch < 10 || (ch >= '0' && ch <= '9') || ch == '-' || ch == '.'; });
    connect(c.all_data_button, &QPushButton::clicked, this, [this] {
        controls_.frequencies_box->setChecked(true);
        controls_.search_events_box->setChecked(true);
    });

    connect(c.delay_slider, &QScrollBar::valueChanged, this, &transfer_window::set_delay);
    connect(c.default_delay_button, &QPushButton::clicked, this, [this] {
        // Default does nothing at 19199 baud or below, the same test that hides the delay controls
        // in load; the slider change then runs set_delay, which updates the timers and the box.
        if (com_settings.baud <= 19199) return;
        setup_settings.delay1 = 100;
        controls_.delay_slider->setValue(100);
    });
    connect(c.delay_box, &QLineEdit::textChanged, this, [this](const QString& text) {
        // For example "75" turns the box red and "100" or more turns it green.
        const bool low = val(to_cp1252(text)) < 100;
        controls_.delay_box->setStyleSheet(low ? "color: red;" : "color: green;");
    });
    // Every channel shown in the box moves the progress bar.
    connect(c.channel_box, &QLineEdit::textChanged, this, &transfer_window::show_progress);
}

// release_port does its work only once, so a window already closed through done is not released
// twice.
transfer_window::~transfer_window() { release_port(); }

// The guard and the window live only for this call; running_reset clears the guard on every way
// out of the scope, and outcome is read before the window is destroyed.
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
    // A window closed without starting a read gives None, so the caller knows the tables are
    // untouched.
    if (!read_ran_) return read_outcome::None;
    return read_failed_ ? read_outcome::Failed : read_outcome::Read;
}

void transfer_window::load() {
    const controls& c = controls_;
    crlf = "\r\n";
    // A stored delay under 25 ms is raised to 25 and written back to setup_settings, so for
    // example 10 becomes 25 for this and later sessions.
    if (setup_settings.delay1 < 25) setup_settings.delay1 = 25;
    pause_secs = whole_second_baud_pause(com_settings.baud);
    const bool fast = com_settings.baud > 19199;
    // The delay controls are shown only above 19199 baud.
    for (QWidget* w : std::initializer_list<QWidget*>{c.delay_caption, c.delay_slider, c.delay_box, c.delay_unit,
                                                     c.default_delay_button})
        w->setVisible(fast);
    c.delay_box->setText(QString::number(setup_settings.delay1));
    // The name read's tick follows delay1 as well, overriding the 1000 ms set at construction.
    name_tick_timer->setInterval(setup_settings.delay1);
    resize(twips_to_px(this, kWidthTwips), twips_to_px(this, kHeightTwips));

    // The slider shows delay1 as far as its range goes; a delay beyond it
    // stays as it is. The step timers take delay1 whatever its value.
    {
        // Without the blocker, setting a value beyond the slider's range would emit valueChanged
        // with the clamped value, and set_delay would overwrite delay1 with it.
        const QSignalBlocker quiet(c.delay_slider);
        c.delay_slider->setValue(setup_settings.delay1);
    }
    for (QTimer* t : read_step_timers) t->setInterval(setup_settings.delay1);
    for (QTimer* t : send_step_timers) t->setInterval(setup_settings.delay1);

    // When the port will not open, nothing is sent and the window stays open.
    if (port.open_configured() != 0) {
        // Reported here, once; the window stays open and sends nothing.
        msg_box(port.failure_message(kMsgPortUnavailable));
        return;
    }
    // Replies to the start-up commands are not dispatched; they are read in bulk after the pauses,
    // and get_names switches the threshold to 1 later.
    port.set_threshold(0);
    // Every pause returns false after STOP or closing, and load then stops at once.
    if (!pause(exchange_pause_secs())) return;
    for (const char* command : {"KEY09", "MA001", "IDF", "CDF", "QUF", "MA001"}) {
        port.send(command);
        if (!pause(exchange_pause_secs())) return;
    }
    // The start-up replies are dropped here, so the input read after the two pauses holds only the
    // replies to "VR" and "SI", and both go into scanner_version together.
    port.discard_input();
    port.send("VR");
    if (!pause(exchange_pause_secs())) return;
    port.send("SI");
    if (!pause(exchange_pause_secs())) return;
    scanner_version = port.input();
    write_text_lines(program_file("version.ini"), {scanner_version});
}

void transfer_window::set_mode(transfer_mode mode) {
    const controls& c = controls_;
    // read_mode later reads the mode back from the caption set here, so the two caption strings
    // must stay in step with read_mode.
    const bool read = mode == transfer_mode::Read;
    c.read_button->setEnabled(read);
    c.send_button->setEnabled(!read);
    c.merge_box->setVisible(read);
    setWindowTitle(read ? "Read Data" : "Send Data");
}

bool transfer_window::read_mode() const { return windowTitle() == "Read Data"; }

void transfer_window::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show starts the work; later show events, such as a restore, do not restart
    // it.
    if (activated_) return;
    activated_ = true;
    center_on_screen(this);
    // Queued with zero delay so the window is drawn before activate begins the pausing exchange of
    // the name read.
    QTimer::singleShot(0, this, &transfer_window::activate);
}

void transfer_window::activate() {
    // The window may have closed between the show and the queued call.
    if (closed_) return;
    stop_waiting = 0;
    scanlink_open = 1;
    std::array<std::string, 10> entries;
    if (read_mode()) {
        // The bank list first shows the plain ranges; show_bank_names adds the names once they are
        // read.
        for (int i = 0; i < 10; ++i) entries[i] = bank_range_entry(i);
        fill_bank_list(entries);
        list_read_ok = 0;
        set_busy_pointer(true);
        get_names();
    } else {
        // Send mode needs no exchange here: the entries come from the local tables, and the
        // options are ready at once.
        for (int i = 0; i < 10; ++i) entries[i] = send_bank_entry(i, bank_has_data(i) == 1, bank_tags[i]);
        fill_bank_list(entries);
        options_ready();
    }
}

void transfer_window::fill_bank_list(const std::array<std::string, 10>& entries) {
    const controls& c = controls_;
    // Without the blocker, clearing and refilling the list would emit currentIndexChanged and
    // change range_from and range_to.
    const QSignalBlocker quiet(c.bank_list);
    c.bank_list->clear();
    for (const std::string& e : entries) c.bank_list->addItem(from_cp1252(e));
    c.bank_list->setCurrentIndex(-1);
}

// The bank-name read: "TA B A" and "TA B B", then one bank a tick until the
// replies hold the first and the last bank.
void transfer_window::get_names() {
    controls_.status_line->setText("Reading bank names");
    // The port may have been closed by an earlier failure.
    if (!port.is_open()) port.open_configured();
    port.discard_input();
    reply_buf.clear();
    reply_mode = 33;
    name_ticks = 0;
    // name_tick sets 1 just before it restarts the read, which makes it 2 here, so a second
    // overflow fails; every other call resets the count to 0.
    name_restarts = name_restarts == 1 ? 2 : 0;
    port.set_threshold(0);
    port.send(bank_tag_query('A'));
    if (!pause(static_cast<float>(pause_secs))) return;
    port.send(bank_tag_query('B'));
    if (!pause(static_cast<float>(pause_secs))) return;
    // Any input stops this timer in take_input; if none comes within its 3 s, names_silent ends
    // the read.
    switch_on(names_silent_timer);
    // From here on, replies go through on_received and each one hands control to the tick timer.
    port.set_threshold(1);
}

void transfer_window::name_tick() {
    const controls& c = controls_;
    // get_names pauses while events run, so the timer can fire again inside this tick.
    if (in_name_tick_) return;
    // Names that came late are no reason to ask for more while a read runs.
    if (reading_) {
        name_tick_timer->stop();
        return;
    }
    // Replies already in when the tick comes due (the program was held up, a
    // loaded machine) count before the tick judges the read.
    const run_check run = this_run();
    // The run check is taken before take_input, which can show a box and stop the transfer.
    if (port.threshold() == 1 && port.has_input()) take_input();
    if (!run.on()) return;
    in_name_tick_ = true;
    reply_mode = 33;
    ++name_ticks;
    c.status_line->setText(QString("Read Bank Names/ %1").arg(name_ticks));
    if (name_ticks > kNameTickLimit) {
        if (name_restarts == 0) {
            name_restarts = 1;
            // get_names pauses, and the window may be destroyed meanwhile; the flag is touched
            // only if it still exists.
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
        c.status_line->setText("Reading banknames failed.");
    } else if (const auto names = parse_bank_names(reply_buf); names[0] && names[9]) {
        c.status_line->setText("Names Read Ok");
        list_read_ok = 1;
        name_tick_timer->stop();
        options_ready();
        show_bank_names();
    } else {
        // name_ticks has already been incremented, so tick 1 asks 'A', tick 3 asks 'C' and tick 10
        // asks 'J'.
        port.send(bank_tag_query(static_cast<char>('A' + name_ticks - 1)));
    }
    in_name_tick_ = false;
}

void transfer_window::show_bank_names() {
    const auto names = parse_bank_names(reply_buf);
    std::array<std::string, 10> entries;
    for (int i = 0; i < 10; ++i) {
        // A bank whose name was not parsed keeps its earlier tag in scanner_bank_tags.
        if (names[i]) scanner_bank_tags[i] = *names[i];
        entries[i] = bank_range_entry(i) + " / " + scanner_bank_tags[i];
    }
    fill_bank_list(entries);
    set_busy_pointer(false);
    // Emptied so the next name read starts from nothing.
    reply_buf.clear();
}

// No reply at all within 3 s of asking for the names: their read is over.
void transfer_window::names_silent() {
    names_silent_timer->stop();
    // The tick timer is stopped too, so no further name queries go out; list_read_ok stays at the
    // 0 that activate set.
    name_tick_timer->stop();
    set_busy_pointer(false);
    controls_.status_line->clear();
    options_ready();
}

// Input arrived: collect the reply up to its CR, then dispatch it.
void transfer_window::on_received() { take_input(); }

bool transfer_window::take_input() {
    const controls& c = controls_;
    // Shows which reply is awaited when the input comes in.
    c.reply_code_box->setText(QString::number(reply_mode));
    // Any input at all means the name read was not silent.
    names_silent_timer->stop();
    const bool chain = reading_channels();
    // The watchdog keeps its time while the lines that come are owed to
    // earlier queries.
    if (!chain) watchdog_timer->stop();
    // Input of the channel read is kept apart from reply_buf until the awaited line is found in
    // it.
    std::string& collected = chain ? chain_input_ : reply_buf;
    QElapsedTimer started;
    started.start();
    collected += port.input();
    // A tight loop: no other event runs until the reply is whole.
    while (collected.empty() || collected.back() != '\r') {
        // For example, after 1500 ms without a CR the next wait gets at most 500 ms.
        const qint64 left = kReplyLimitMs - started.elapsed();
        if (left <= 0) {
            // The failure is marked before the box, which runs events; stop_transfer runs only if
            // the window survived, and true tells the caller the transfer ended.
            QPointer<transfer_window> self(this);
            note_read_failure();
            msg_box("CRLF timeout _ check baudrate / comport settings.");
            if (self) stop_transfer();
            return true;
        }
        port.wait_for_input(static_cast<int>(left));
        collected += port.input();
    }
    if (chain) {
        std::optional<std::string> answer;
        // Lines answering earlier queries are used up silently; only a line that pays the awaited
        // reply becomes the answer, and if several do, the last one wins.
        for (const std::string_view line : whole_lines(chain_input_))
            if (owed_.pay(line)) answer = std::string(line) + "\r";
        chain_input_.clear();
        // Only replies owed to earlier queries came, so the watchdog keeps running for the awaited
        // one.
        if (!answer) return false;
        watchdog_timer->stop();
        // The CR is put back so the read steps see the same form as an unchained reply.
        reply_buf = *answer;
        if (is_refusal(*answer)) c.reply_code_box->setText("???");
        dispatch_reply();
        return true;
    }
    // "ERR" replies are counted only while a send awaits one of its channel replies.
    if (counting_errors_ && reply_mode >= kSendFirstCode && reply_mode <= kSendLastCode) note_errors(reply_buf);
    if (contains(reply_buf, "ERR") && (reply_mode < 21 || reply_mode > 37)) c.reply_code_box->setText("???");
    dispatch_reply();
    return true;
}

void transfer_window::dispatch_reply() {
    if (reply_mode >= 1 && reply_mode <= 6) {
        // reply_buf is kept for the step, unlike the send replies below.
        switch_on(read_step_timers[reply_mode - 1]);  // the step parses what reply_buf holds
        return;
    }
    if (reply_mode >= 20 && reply_mode <= 29) {
        // A send reply is not used after the error count, so it is dropped before the next step.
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

// asked_again_ is reset so a refusal for this new channel gets its one retry.
void transfer_window::ask_channel(int16_t channel) {
    cur_channel = channel;
    asked_again_ = false;
    controls_.channel_box->setText(three_digits(channel));
    switch_on(watchdog_timer);
    // The watchdog is armed before the query goes out; a failed write ends the transfer with how
    // far it got.
    if (!send_read_query(1, select_channel_command(channel))) lose_port(channels_progress());
}

// No reply within a second: reconnect and ask for the channel again; give up
// after ten tries.
void transfer_window::watchdog() {
    const controls& c = controls_;
    // A reply that came while the program was held up (a loaded machine) is
    // due at the same time as the watchdog: it is no silence.
    if (port.threshold() == 1 && port.has_input() && take_input()) return;
    set_busy_pointer(false);
    watchdog_timer->stop();
    // 15 makes dispatch_reply drop a reply that turns up late for the abandoned query.
    reply_mode = 15;
    // Input is not dispatched while the port is reconnected.
    port.set_threshold(0);
    ++retry_count;
    // The status line shows the error only from the third retry on; the reply-code box shows every
    // count.
    if (retry_count > 2) c.status_line->setText(QString("Error: retrycount: %1").arg(retry_count));
    c.reply_code_box->setText(QString::number(retry_count));
    if (retry_count >= kRetryLimit) {
        // The message box runs events, and the window may be gone when it returns.
        QPointer<transfer_window> self(this);
        note_read_failure();
        msg_box("Communication Timeout. Please check if scanner is switched on/connected/in remote mode.\r\n\r\n" +
                    channels_progress(),
                msg_buttons::Ok, msg_icon::None, "Error");
        if (!self) return;
        port.close();
        stop_transfer();
        return;
    }
    // A device that is gone is no silence: no reconnecting to it ten times.
    // What the chain was owed may still come, late after a silence, but the
    // channel asked again is what counts. An empty command is answered with
    // a refusal, or not at all.
    const bool chain = read_mode();
    if (chain) owed_.supersede();
    port.close();
    if (port.open_configured() != 0) {
        lose_port(channels_progress());
        return;
    }
    for (int i = 0; i < 2; ++i) {
        if (chain) owed_.owe_optional();
        if (port.send("") != 0) {
            lose_port(channels_progress());
            return;
        }
        if (!pause(0.2f)) return;
    }
    // What arrived during the reconnect pays the owed replies and is then thrown away with the
    // rest of the input.
    if (chain) pay_owed(chain_input_ + port.input());
    chain_input_.clear();
    port.discard_input();
    port.set_threshold(1);
    reply_buf.clear();
    if (read_mode()) {
        reply_mode = 1;
        // The channel still shown in the box is the one asked again.
        ask_channel(int16_of(to_cp1252(c.channel_box->text())));
    } else {
        // The channel send starts the channel shown again from its "PM".
        reply_mode = kSendFirstCode;
        // A box showing 57 gives cur_channel 56, and a box showing 0 gives 0.
        cur_channel = static_cast<int16_t>(std::max(0, int16_of(to_cp1252(c.channel_box->text())) - 1));
        switch_on(watchdog_timer);
        send_channel();
    }
}

void transfer_window::stop_transfer() {
    const controls& c = controls_;
    // After closing, release_port has already done this cleanup.
    if (closed_) return;
    // Bumping run_ makes every pending pause and run_check fail, so paused work drops out.
    ++run_;
    set_busy_pointer(false);
    port.set_threshold(0);
    // The error summary is written while counting_errors_ still marks a send.
    if (counting_errors_ && send_errors_ > 0) {
        write_log(send_log, error_summary());
        c.status_line->setText(QString::fromStdString(error_summary()));
    }
    counting_errors_ = false;
    send_log.close();
    retry_count = 0;
    line_lost_ = false;
    reading_ = false;
    owed_.clear();
    chain_input_.clear();
    // Every timer stops, so no step, tick or watchdog fires after STOP.
    for (QTimer* t : {watchdog_timer, finish_timer, name_tick_timer, names_silent_timer}) t->stop();
    for (QTimer* t : read_step_timers) t->stop();
    for (QTimer* t : send_step_timers) t->stop();
    options_ready();
    c.delete_bank_button->setEnabled(true);
    // Closing and reopening drops any pending input; a failed reopen is not reported here, and
    // scanner_answers tries again before the next command.
    port.close();
    port.open_configured();
}

// The options take the focus when they come back, so the keyboard starts
// where the user's next choice is, not on the status line or STOP.
void transfer_window::options_ready() {
    const controls& c = controls_;
    c.options_frame->setEnabled(true);
    // Focus moves only when it is outside the frame, so a choice the user already made keeps the
    // focus.
    if (!c.options_frame->isAncestorOf(focusWidget())) c.all_banks_option->setFocus();
}

void transfer_window::lock_options() {
    const controls& c = controls_;
    c.options_frame->setEnabled(false);
    c.delete_bank_button->setEnabled(false);
}

int16_t transfer_window::check_scanner() {
    set_busy_pointer(true);
    port.set_threshold(0);
    // A closed port is recorded as the first error, but the two queries are still attempted.
    int error = port.is_open() ? 0 : kErrPortNotOpen;
    port.discard_input();
    const int first = port.send("SI");
    // A STOP or close during the pause returns 0 with no message.
    if (!pause(0.3f)) return 0;
    const int second = port.send("SI");
    if (!pause(0.3f)) return 0;
    // Both "SI" replies are read together; a match anywhere in them counts as found.
    const int16_t found = contains(port.input(), "UBC785XLT") ? 1 : 0;
    scanner_found = found;
    set_busy_pointer(false);
    // One message for the first failure, not one per step.
    for (int e : {first, second})
        if (!error) error = e;
    port_error_told_ = error != 0;
    if (error) {
        // Only an unavailable device or an unopened port gets the critical icon.
        const bool unavailable = error == kErrDeviceUnavailable || error == kErrPortNotOpen;
        msg_box(port.failure_message(presence_error_message(error)), msg_buttons::Ok,
                unavailable ? msg_icon::Critical : msg_icon::None);
    }
    return found;
}

void transfer_window::press(void (transfer_window::*work)()) {
    if (pressing_) return;
    pressing_ = true;
    // The work may close and destroy the window, so the flag is cleared only if it still exists.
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
    // check_scanner pauses, so STOP or closing may have come meanwhile.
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
    // The bank-level data is sent only by a send with synctagst set to 1.
    if (!read_mode() && setup_settings.synctagst == 1) send_bank_level_data();
    if (!run.on()) return;
    // Any replies still pending are counted for "ERR" before the summary.
    discard_input();
    if (counting_errors_ && send_errors_ > 0) {
        write_log(send_log, error_summary());
        send_log.close();
        msg_box(error_summary(), msg_buttons::Ok, msg_icon::Exclamation);
        if (!run.on()) return;
    }
    counting_errors_ = false;
    send_log.close();
    // Priority channels are read only in read mode with "Frequencies" ticked.
    if (read_mode() && frequencies()) read_priority_channels();
    if (!run.on()) return;
    // What the read went on without, named before the window closes.
    if (const std::string unread = read_mode() ? unread_parts() : ""; !unread.empty()) {
        // The refusal sentence comes first only when the scanner actually refused something;
        // otherwise only the bank-name sentence is shown.
        const bool refusals = !channels_in_part_.empty() || !refused_priorities_.empty();
        msg_box((refusals ? std::string(kMsgReadRefused) + "\r\n\r\n" : "") + unread, msg_buttons::Ok,
                msg_icon::Exclamation);
        if (!run.on()) return;
    }
    // accept goes through done, which releases the port.
    accept();
}

void transfer_window::send_bank_level_data() {
    const controls& c = controls_;
    std::vector<int> banks;
    // With Channel Range, no option, or Single Bank without a bank, the list stays empty and
    // nothing is sent.
    if (chosen_option() == 0) banks = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (chosen_option() == 1 && c.bank_list->currentIndex() >= 0) banks = {c.bank_list->currentIndex()};
    // The bank number in the message is 1-based: b = 4 reads "bank 5".
    const auto lost_at = [this](const char* what, int bank) {
        lose_port("Everything else was sent; the bank tags and priority channels were not sent completely "
                  "(stopped at the " + std::string(what) + " of bank " + std::to_string(bank + 1) + ").");
    };
    for (int b : banks) {
        // All tags go first, then all priority channels in a second pass.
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

// Each bank's channel only from its own reply, asked again while none comes.
// A bank still unanswered (or a lost line) ends the read, naming the banks
// not read; a refused one is named when the read ends.
void transfer_window::read_priority_channels() {
    controls_.status_line->setText("Reading Prio Channels");
    const run_check run = this_run();
    for (int b = 0; b < 10; ++b) {
        // Each bank is asked with a 0.1 s answer pause.
        const priority_answer got = ask_priority(query_port(0.1f), b);
        if (got.end == priority_answer::Read) {
            priority_channels[b] = got.channel;
            continue;
        }
        if (got.end == priority_answer::Refused) {
            // Refused banks are noted 1-based for unread_parts and the read goes on.
            refused_priorities_.push_back(b + 1);
            continue;
        }
        // After STOP or closing, no message is shown.
        if (!run.on()) return;
        // b + 1 is the 1-based bank that got no answer; the banks after it are never asked, since
        // the loop returns below.
        const std::string banks = span_of("bank", b + 1, 10);
        const std::string unread = unread_parts();
        const std::string progress =
            unread.empty() ? "Everything else was read; the priority channels of " + banks + " were not read."
                           : "The priority channels of " + banks + " were not read. " + unread;
        // lost() separates a failed write, reported with the port message, from a scanner that
        // stayed silent.
        if (run.lost())
            lose_port(progress);
        else
            fail(kMsgNoAnswer, progress);
        return;
    }
}

std::string transfer_window::unread_parts() const {
    std::vector<std::string> parts;
    if (!channels_in_part_.empty()) parts.push_back(channels_in_part("read", channels_in_part_));
    if (!refused_priorities_.empty())
        parts.push_back("The scanner refused the priority channels of " + list_of("bank", refused_priorities_) + ".");
    if (setup_settings.synctagsr == 1 && list_read_ok != 1)
        parts.push_back("The bank names were not read: the bank tags were not taken from the scanner.");
    std::string text;
    // The sentences are joined with single spaces; with no parts the text stays empty, which
    // finish treats as nothing to report.
    for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
    return text;
}

void transfer_window::done(int result) {
    // Every way of closing the dialog passes through done, so the port is released before it
    // closes.
    release_port();
    QDialog::done(result);
}

void transfer_window::release_port() {
    if (closed_) return;
    closed_ = true;
    // Paused work sees the run change and drops out.
    ++run_;
    port.set_threshold(0);
    port.close();
    for (QTimer* t : findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) t->stop();
    set_busy_pointer(false);
    send_log.close();
    // scanlink_open is cleared only by a window whose first show set activated_.
    if (activated_) scanlink_open = 0;
}

void transfer_window::choose_range(int option) {
    const controls& c = controls_;
    // "&Delete Bank" is enabled only for Single Bank.
    c.delete_bank_button->setEnabled(false);
    if (option == 0) {
        c.bank_list->setEnabled(false);
        // The -1 reaches the bank-list lambda, which ignores it, so the 0..1000 range set next
        // holds.
        c.bank_list->setCurrentIndex(-1);
        range_from = 0;
        range_to = 1000;
    } else if (option == 1) {
        c.bank_list->setEnabled(true);
        c.delete_bank_button->setEnabled(true);
        const int bank = c.bank_list->currentIndex();
        if (bank >= 0) {
            range_from = static_cast<int16_t>(100 * bank);
            range_to = static_cast<int16_t>(100 * bank + 100);
        }
    }
}

void transfer_window::set_delay(int ms) {
    for (QTimer* t : read_step_timers) t->setInterval(ms);
    for (QTimer* t : send_step_timers) t->setInterval(ms);
    // The delay is stored in setup_settings, and the box text update recolours it.
    setup_settings.delay1 = static_cast<int16_t>(ms);
    controls_.delay_box->setText(QString::number(ms));
}

void transfer_window::show_progress() {
    const controls& c = controls_;
    const double span = range_to - range_from;
    // With range 300..400 and the box showing 350, the bar shows 50 %; an empty span shows 0, and
    // values outside are clamped to 0..100.
    const double done_part = span == 0 ? 0 : (val(to_cp1252(c.channel_box->text())) - range_from) / span * 100;
    c.progress_bar->setValue(std::clamp(static_cast<int>(done_part), 0, 100));
}

bool transfer_window::send(const std::string& command) {
    last_sent_ = command;
    // last_sent_ keeps the command even when the write fails.
    if (port.send(command) == 0) return true;
    // This is what run_check::lost reports after the stop.
    line_lost_ = true;
    return false;
}

void transfer_window::lose_port(const std::string& progress) {
    fail(port.failure_message(kMsgPortUnavailable), progress);
}

void transfer_window::fail(const std::string& what, const std::string& progress) {
    // The failure is marked before stop_transfer clears reading_, which note_read_failure needs;
    // the stop comes before the box, so nothing runs on while it shows.
    note_read_failure();
    stop_transfer();
    msg_box(what + "\r\n\r\n" + progress);
}

void transfer_window::begin_read() {
    // Only the first call of a read takes the snapshot that a failure puts back.
    if (reading_) return;
    reading_ = true;
    read_ran_ = true;
    read_failed_ = false;
    single_bank_before_ = last_read_single_bank;
    channels_in_part_.clear();
    refused_priorities_.clear();
}

void transfer_window::note_read_failure() {
    // A failure outside a read leaves the outcome and last_read_single_bank alone.
    if (!reading_) return;
    read_failed_ = true;
    last_read_single_bank = single_bank_before_;
}

std::string transfer_window::channels_progress() const {
    if (!read_mode()) return ::channels_progress("sent", last_whole_, part_channel_);
    std::vector<int> in_part = channels_in_part_;
    // With last_whole_ 41, part_channel_ 42 and channels_in_part_ {17}, the list becomes {17, 42};
    // the part channel is passed as -1 below, so it appears only in this list.
    if (part_channel_ >= 1 && part_channel_ > last_whole_ &&
        std::find(in_part.begin(), in_part.end(), part_channel_) == in_part.end())
        in_part.push_back(part_channel_);
    std::sort(in_part.begin(), in_part.end());
    std::string text = ::channels_progress("read", last_whole_, -1);
    if (!in_part.empty()) text += " " + channels_in_part("read", in_part);
    return text;
}

void transfer_window::discard_input() {
    // During a send, "ERR" replies are counted before they are thrown away.
    if (counting_errors_) note_errors(port.input());
    port.discard_input();
}

void transfer_window::open_log(QFile& log, const char* name) {
    log.close();
    log.setFileName(QString::fromStdString(program_file(name)));
    // A failed open leaves the file closed, and write_log then writes nothing.
    log.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void transfer_window::write_log(QFile& log, const std::string& line) {
    if (!log.isOpen()) return;
    log.write(line.data(), static_cast<qint64>(line.size()));
    // Each line ends in CR LF.
    log.write("\r\n", 2);
}

bool transfer_window::frequencies() const { return controls_.frequencies_box->isChecked(); }
bool transfer_window::search_events() const { return controls_.search_events_box->isChecked(); }

int transfer_window::chosen_option() const {
    const controls& c = controls_;
    if (c.all_banks_option->isChecked()) return 0;
    if (c.single_bank_option->isChecked()) return 1;
    if (c.channel_range_option->isChecked()) return 2;
    return -1;
}

bool transfer_window::range_chosen(const char* verb) {
    if (chosen_option() < 0) {
        // Nothing is checked or started when no option is chosen.
        msg_box("Please select All Banks or Single Bank.");
        return false;
    }
    if (chosen_option() == 1 && controls_.bank_list->currentIndex() < 0) {
        msg_box(std::string("Please select which bank you want to ") + verb + ".");
        return false;
    }
    return true;
}

std::pair<int16_t, int16_t> transfer_window::channel_range_boxes() {
    const controls& c = controls_;
    std::array<int16_t, 2> ends{};
    const std::array boxes = {c.range_start_box, c.range_end_box};
    for (size_t i = 0; i < 2; ++i) {
        const double v = val(to_cp1252(boxes[i]->text()));
        // "1500" is written back as "1000", "0" as "1"; Start 700 and End 20 give {20, 700}.
        if (v > 1000) boxes[i]->setText("1000");
        if (v < 1) boxes[i]->setText("1");
        ends[i] = to_int16(std::clamp(v, 1.0, 1000.0));
    }
    return {std::min(ends[0], ends[1]), std::max(ends[0], ends[1])};
}

void transfer_window::channels_done() {
    // Channel input is no longer dispatched while the search ranges or the finish run.
    port.set_threshold(0);
    controls_.progress_bar->setValue(0);
    if (!search_events()) {
        // With no search events, finish runs from the event loop.
        finish_timer->start();
        return;
    }
    if (read_mode())
        read_search_ranges();
    else
        send_search_ranges();
}

bool transfer_window::pause(float seconds) {
    // Both checks are needed: waiting runs events that can destroy the window, and STOP changes
    // run_ while it still exists.
    QPointer<transfer_window> self(this);
    const unsigned run = run_;
    wait_secs(seconds);
    return self && !self->closed_ && self->run_ == run;
}
