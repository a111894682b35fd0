/*
 * A modal dialog that reads data from the scanner or sends data to it over comm1, driven by
 * timers. load opens the port and sends the opening commands. The first show defers activate,
 * which either starts the bank-name read (reply_mode 33, ticked by Timer6, with Timer10 watching
 * for silence) or fills the send list. on_received collects each CR-ended reply, and
 * dispatch_reply starts the step timer that reply_mode selects. Timer1 is the reply watchdog and
 * Timer3 ends the transfer. Every pause returns false once the dialog is closed or stop_transfer
 * bumped run_, and callers then return at once.
 */
#include "link/scanlink.h"

#include "core/dialogs.h"
#include "core/numeric.h"
#include "core/program_folder.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "core/wait.h"
#include "link/bank_names.h"
#include "link/busy_pointer.h"
#include "link/commands.h"
#include "link/key_filter.h"
#include "link/link_forms.h"
#include "link/port_errors.h"
#include "link/reply_fields.h"
#include "link/window_place.h"
#include "ui_scanlink.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

// on_received gives up on a reply with no CR within this time.
constexpr int kReplyLimitMs = 2000;  // a reply must end in CR within this
// watchdog stops retrying at this retry_count.
constexpr int kRetryLimit = 10;
// Once name_ticks passes this, the name read restarts once and then fails.
constexpr int kNameTickLimit = 11;
constexpr int kWidthTwips = 7230;
constexpr int kHeightTwips = 5300;

QTimer* make_timer(QObject* owner, const QString& name, int interval_ms, bool single_shot) {
    // Each timer is a direct child of owner, which is how unload finds and stops them all.
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setInterval(interval_ms);
    t->setSingleShot(single_shot);
    return t;
}

// A timer switched on while it runs keeps its time.
void switch_on(QTimer* t) {
    // QTimer::start on a running timer restarts its interval; the isActive check keeps the running
    // count.
    if (!t->isActive()) t->start();
}

// Pads to three digits, so 7 becomes "007".
QString three_digits(int n) { return QString("%1").arg(n, 3, 10, QChar('0')); }

// delay1 is in milliseconds, so 100 gives a 0.1 s pause.
float delay1_secs() { return static_cast<float>(setup_settings.delay1) / 1000.0f; }

}  // namespace

scanlink::scanlink(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::scanlink>()) {
    ui->setupUi(this);
    // Timer1 is a one-shot 1 s watchdog, Timer3 a 1 ms one-shot to finish, Timer6 the repeating
    // name tick (load sets it to delay1), and Timer10 a 3 s one-shot for silence.
    Timer1 = make_timer(this, "Timer1", 1000, true);
    Timer3 = make_timer(this, "Timer3", 1, true);
    Timer6 = make_timer(this, "Timer6", 1000, false);
    Timer10 = make_timer(this, "Timer10", 3000, true);
    for (size_t i = 0; i < timer2.size(); ++i) timer2[i] = make_timer(this, QString("timer2_%1").arg(i), 1000, true);
    for (size_t i = 0; i < Timer4.size(); ++i) Timer4[i] = make_timer(this, QString("Timer4_%1").arg(i), 1000, true);

    connect(&comm1, &ScannerPort::received, this, &scanlink::on_received);
    connect(Timer1, &QTimer::timeout, this, &scanlink::watchdog);
    connect(Timer3, &QTimer::timeout, this, &scanlink::finish);
    connect(Timer6, &QTimer::timeout, this, &scanlink::name_tick);
    connect(Timer10, &QTimer::timeout, this, &scanlink::names_silent);
    connect(ui->command3d1, &QPushButton::clicked, this, &scanlink::stop_transfer);

    const std::array options = {ui->Option3D2_0, ui->Option3D2_1, ui->Option3D2_2};
    for (int i = 0; i < 3; ++i)
        connect(options[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) choose_range(i);
        });
    connect(ui->Combo1, &QComboBox::currentIndexChanged, this, [this](int k) {
        // -1 comes from fill_bank_list clearing the selection. Entry k covers channels 100k to
        // 100k + 100, so entry 2 gives 200..300.
        if (k < 0) return;
        range_from = static_cast<int16_t>(100 * k);
        range_to = static_cast<int16_t>(100 * k + 100);
    });
    for (QLineEdit* box : {ui->Text10_0, ui->Text10_1})
        filter_keys(box, [](char16_t c) { return c < 10 || (c >= '0' && c <= '9') || c == '-' || c == '.'; });
    connect(ui->Command22, &QPushButton::clicked, this, [this] {
        ui->Check3D3_0->setChecked(true);
        ui->Check3D3_2->setChecked(true);
    });

    connect(ui->HScroll1, &QScrollBar::valueChanged, this, &scanlink::set_delay);
    connect(ui->Command10, &QPushButton::clicked, this, [this] {
        // Only at rates above 19199 baud, where load shows the delay controls, does this reset
        // delay1 to 100 ms.
        if (com_settings.baud <= 19199) return;
        setup_settings.delay1 = 100;
        ui->HScroll1->setValue(100);
    });
    connect(ui->Text6, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A delay under 100 ms is shown in red.
        const bool low = val(to_cp1252(text)) < 100;
        ui->Text6->setStyleSheet(low ? "color: red;" : "color: green;");
    });
    connect(ui->Text4, &QLineEdit::textChanged, this, &scanlink::show_progress);
}

// unload is guarded by closed_, so after done has already unloaded, this call does nothing.
scanlink::~scanlink() { unload(); }

void scanlink::run(QWidget* parent, Mode mode) {
    // The dialog lives on the stack. load and set_mode run before exec blocks, so the port and the
    // mode are set before the first show.
    scanlink window(parent);
    window.load();
    window.set_mode(mode);
    window.exec();
}

void scanlink::load() {
    crlf = "\r\n";
    // delay1 is raised to at least 25 ms before any timer or pause uses it.
    if (setup_settings.delay1 < 25) setup_settings.delay1 = 25;
    pause_secs = whole_second_baud_pause(com_settings.baud);
    const bool fast = com_settings.baud > 19199;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label6_0, ui->HScroll1, ui->Text6, ui->Label6_1, ui->Command10})
        w->setVisible(fast);
    ui->Text6->setText(QString::number(setup_settings.delay1));
    Timer6->setInterval(setup_settings.delay1);
    resize(twips_to_px(this, kWidthTwips), twips_to_px(this, kHeightTwips));

    // The slider shows delay1 as far as its range goes; a delay beyond it
    // stays as it is. The step timers take delay1 whatever its value.
    {
        // Without the blocker, set_delay would run with the slider's clamped value and overwrite a
        // delay1 that lies beyond the slider's range.
        const QSignalBlocker quiet(ui->HScroll1);
        ui->HScroll1->setValue(setup_settings.delay1);
    }
    for (QTimer* t : timer2) t->setInterval(setup_settings.delay1);
    for (QTimer* t : Timer4) t->setInterval(setup_settings.delay1);

    // A nonzero result means the port did not open.
    if (comm1.open_configured() != 0) {
        // Reported here, once; the window stays open and sends nothing.
        msg_box(kMsgPortUnavailable);
        return;
    }
    comm1.set_threshold(0);
    // Each pause ends load early if the dialog was closed meanwhile, so nothing more is sent.
    if (!pause(delay1_secs())) return;
    for (const char* command : {"KEY09", "MA001", "IDF", "CDF", "QUF", "MA001"}) {
        comm1.send(command);
        if (!pause(delay1_secs())) return;
    }
    // Replies to the opening commands are discarded, so the input read below holds only what VR
    // and SI brought.
    comm1.discard_input();
    comm1.send("VR");
    if (!pause(delay1_secs())) return;
    comm1.send("SI");
    if (!pause(delay1_secs())) return;
    // Both replies are read together and written to version.ini as one line.
    scanner_version = comm1.input();
    write_text_lines(program_file("version.ini"), {scanner_version});
}

void scanlink::set_mode(Mode mode) {
    // The window title doubles as the mode, which read_mode checks.
    const bool read = mode == Mode::Read;
    ui->command1->setEnabled(read);
    ui->Command20->setEnabled(!read);
    ui->Check3D5->setVisible(read);
    setWindowTitle(read ? "Read Data" : "Send Data");
}

bool scanlink::read_mode() const { return windowTitle() == "Read Data"; }

void scanlink::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show centres the window and schedules activate.
    if (activated_) return;
    activated_ = true;
    center_on_screen(this);
    // The zero-time shot lets the window appear before the name read begins its pauses.
    QTimer::singleShot(0, this, &scanlink::activate);
}

void scanlink::activate() {
    // The dialog may have closed before the deferred call ran.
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
        ui->Frame3D6->setEnabled(true);
    }
}

void scanlink::fill_bank_list(const std::array<std::string, 10>& entries) {
    const QSignalBlocker quiet(ui->Combo1);
    ui->Combo1->clear();
    for (const std::string& e : entries) ui->Combo1->addItem(from_cp1252(e));
    // The signal blocker keeps the cleared list from resetting range_from and range_to, and -1
    // leaves no bank chosen.
    ui->Combo1->setCurrentIndex(-1);
}

// The bank-name read: "TA B A" and "TA B B", then one bank a tick until the
// replies hold the first and the last bank.
void scanlink::get_names() {
    ui->Text3->setText("Reading bank names");
    // A port closed by an earlier step is reopened; a failure here is not reported.
    if (!comm1.is_open()) comm1.open_configured();
    comm1.discard_input();
    reply_buf.clear();
    reply_mode = 33;
    name_ticks = 0;
    // name_tick sets 1 before its restart, so the restart gets 2 and a second expiry fails. A
    // fresh read starts from 0.
    name_restarts = name_restarts == 1 ? 2 : 0;
    comm1.set_threshold(0);
    // Banks A and B are asked first. Tick n then asks bank 'A' + n - 1, so tick 3 asks C.
    comm1.send(bank_tag_query('A'));
    if (!pause(static_cast<float>(pause_secs))) return;
    comm1.send(bank_tag_query('B'));
    if (!pause(static_cast<float>(pause_secs))) return;
    // Any input stops Timer10 in on_received; if none comes within 3 s, names_silent runs.
    switch_on(Timer10);
    comm1.set_threshold(1);
}

void scanlink::name_tick() {
    // get_names pauses inside a tick, and the guard keeps a tick from running inside another.
    if (in_name_tick_) return;
    in_name_tick_ = true;
    // reply_mode is set again each tick, since the watchdog or other steps may have changed it.
    reply_mode = 33;
    ++name_ticks;
    ui->Text3->setText(QString("Read Bank Names/ %1").arg(name_ticks));
    if (name_ticks > kNameTickLimit) {
        if (name_restarts == 0) {
            name_restarts = 1;
            QPointer<scanlink> self(this);
            get_names();
            // get_names can close the dialog during its pauses, so the flag is reset only if this
            // object still exists.
            if (self) in_name_tick_ = false;
            return;
        }
        ++name_restarts;
        Timer6->stop();
        set_busy_pointer(false);
        list_read_ok = 0;
        comm1.discard_input();
        reply_buf.clear();
        ui->Text3->setText("Reading banknames failed.");
    } else if (contains(reply_buf, "TA B A ") && contains(reply_buf, "TA B J ")) {
        ui->Text3->setText("Names Read Ok");
        list_read_ok = 1;
        Timer6->stop();
        ui->Frame3D6->setEnabled(true);
        show_bank_names();
    } else {
        comm1.send(bank_tag_query(static_cast<char>('A' + name_ticks - 1)));
    }
    in_name_tick_ = false;
}

void scanlink::show_bank_names() {
    const auto names = parse_bank_names(reply_buf);
    std::array<std::string, 10> entries;
    for (int i = 0; i < 10; ++i) {
        // A bank without a parsed name keeps its earlier tag.
        if (names[i]) scanner_bank_tags[i] = *names[i];
        entries[i] = bank_range_entry(i) + " / " + scanner_bank_tags[i];
    }
    fill_bank_list(entries);
    set_busy_pointer(false);
    reply_buf.clear();
}

// No reply at all within 3 s of asking for the names.
void scanlink::names_silent() {
    Timer10->stop();
    set_busy_pointer(false);
    ui->Text3->clear();
    ui->Frame3D6->setEnabled(true);
}

// Input arrived: collect the reply up to its CR, then dispatch it.
void scanlink::on_received() {
    ui->Text5->setText(QString::number(reply_mode));
    // Any input stops the silence timer and the watchdog, even before the reply is complete.
    Timer10->stop();
    Timer1->stop();
    QElapsedTimer started;
    started.start();
    reply_buf += comm1.input();
    // A tight loop: no other event runs until the reply is whole.
    while (reply_buf.empty() || reply_buf.back() != '\r') {
        const qint64 left = kReplyLimitMs - started.elapsed();
        if (left <= 0) {
            // msg_box can let the dialog be destroyed, so stop_transfer runs only if it still
            // exists.
            QPointer<scanlink> self(this);
            msg_box("CRLF timeout _ check baudrate / comport settings.");
            if (self) stop_transfer();
            return;
        }
        comm1.wait_for_input(static_cast<int>(left));
        reply_buf += comm1.input();
    }
    // ERR marks the display only outside modes 21..37; the reply is dispatched either way.
    if (contains(reply_buf, "ERR") && (reply_mode < 21 || reply_mode > 37)) ui->Text5->setText("???");
    dispatch_reply();
}

void scanlink::dispatch_reply() {
    if (reply_mode >= 1 && reply_mode <= 6) {
        // Modes 1..6 start timer2[0..5].
        switch_on(timer2[reply_mode - 1]);  // the step parses what reply_buf holds
        return;
    }
    if (reply_mode >= 20 && reply_mode <= 29) {
        reply_buf.clear();
        // Modes 20..29 start Timer4[0..9] with the buffer already emptied.
        switch_on(Timer4[reply_mode - 20]);
        return;
    }
    switch (reply_mode) {
    case 7: break;   // the channel read parses the last reply of a channel and goes on
    case 30: reply_buf.clear(); break;  // the channel send goes on with the next channel
    case 15: reply_buf.clear(); break;  // a reply after its time-out
    // A reply during the name read starts Timer6 if it is not running; the tick then checks
    // reply_buf.
    case 33: switch_on(Timer6); break;
    // In any other mode, such as 0, the reply stays in reply_buf, where later replies are appended
    // to it.
    default: break;  // kept in reply_buf
    }
}

void scanlink::ask_channel(int16_t channel) {
    cur_channel = channel;
    ui->Text4->setText(three_digits(channel));
    // The watchdog is armed before the command goes out, so a lost reply still triggers a retry.
    switch_on(Timer1);
    comm1.send(select_channel_command(channel));
}

// No reply within a second: reconnect and ask for the channel again; give up
// after ten tries.
void scanlink::watchdog() {
    set_busy_pointer(false);
    Timer1->stop();
    // Mode 15 makes dispatch_reply drop a late reply while the port is reopened.
    reply_mode = 15;
    comm1.set_threshold(0);
    ++retry_count;
    if (retry_count > 2) ui->Text3->setText(QString("Error: retrycount: %1").arg(retry_count));
    ui->Text5->setText(QString::number(retry_count));
    // The tenth expiry gives up and closes the port; earlier ones reopen it and try again.
    if (retry_count >= kRetryLimit) {
        QPointer<scanlink> self(this);
        msg_box("Communication Timeout. Please check if scanner is switched on/connected/in remote mode.",
                MsgButtons::Ok, MsgIcon::None, "Error");
        if (!self) return;
        comm1.close();
        stop_transfer();
        return;
    }
    comm1.close();
    comm1.open_configured();
    comm1.send("");
    if (!pause(0.2f)) return;
    comm1.send("");
    if (!pause(0.2f)) return;
    // Whatever the two empty sends brought back is thrown away before threshold 1 is set again.
    comm1.discard_input();
    comm1.set_threshold(1);
    reply_buf.clear();
    if (read_mode()) {
        reply_mode = 1;
        ask_channel(int16_of(to_cp1252(ui->Text4->text())));
    } else {
        // The channel send starts the channel of Text4 again from its "PM".
        reply_mode = 20;
        // Text4 "057" gives cur_channel 56, and 0 stays 0. The restarted Timer1 brings the
        // watchdog back if nothing follows.
        cur_channel = static_cast<int16_t>(std::max(0, int16_of(to_cp1252(ui->Text4->text())) - 1));
        switch_on(Timer1);
    }
}

void scanlink::stop_transfer() {
    // After unload, the port and timers stay as unload left them.
    if (closed_) return;
    // Raising run_ makes every pause still waiting return false, so the steps in progress stop.
    ++run_;
    set_busy_pointer(false);
    comm1.set_threshold(0);
    txlog.close();
    retry_count = 0;
    for (QTimer* t : {Timer1, Timer3, Timer6, Timer10}) t->stop();
    for (QTimer* t : timer2) t->stop();
    for (QTimer* t : Timer4) t->stop();
    ui->Frame3D6->setEnabled(true);
    ui->Command3->setEnabled(true);
    comm1.close();
    // The port is reopened, ready for the next transfer.
    comm1.open_configured();
}

void scanlink::lock_options() {
    ui->Frame3D6->setEnabled(false);
    ui->Command3->setEnabled(false);
}

int16_t scanlink::check_scanner() {
    set_busy_pointer(true);
    comm1.set_threshold(0);
    // A closed port is recorded first, so it takes precedence over the send results.
    int error = comm1.is_open() ? 0 : kErrPortNotOpen;
    comm1.discard_input();
    const int first = comm1.send("SI");
    if (!pause(0.3f)) return 0;
    const int second = comm1.send("SI");
    if (!pause(0.3f)) return 0;
    // SI goes out twice, 0.3 s apart, and only the input gathered after both is searched for the
    // model name.
    const int16_t found = contains(comm1.input(), "UBC785XLT") ? 1 : 0;
    scanner_found = found;
    set_busy_pointer(false);
    // One message for the first failure, not one per step.
    for (int e : {first, second})
        if (!error) error = e;
    // Only the first failure (closed port, then the first send, then the second) is reported.
    if (error) {
        // A port that is unavailable or not open is shown with the critical icon.
        const bool unavailable = error == kErrDeviceUnavailable || error == kErrPortNotOpen;
        msg_box(presence_error_message(error), MsgButtons::Ok, unavailable ? MsgIcon::Critical : MsgIcon::None);
    }
    return found;
}

// The end of a transfer: bank tags and priority channels, then the window
// closes.
void scanlink::finish() {
    Timer3->stop();
    txlog.close();
    rxdat.close();
    comm1.set_threshold(0);
    QPointer<scanlink> self(this);
    // The run number is kept, so a stop during the sends or the priority read ends finish before
    // accept.
    const unsigned run = run_;
    // Tags and priorities are sent only in send mode and only when synctagst is 1.
    if (!read_mode() && setup_settings.synctagst == 1) send_bank_level_data();
    if (!self || closed_ || run != run_) return;
    comm1.discard_input();
    // Priority channels are read only in read mode and only when Check3D3_0 is checked.
    if (read_mode() && ui->Check3D3_0->isChecked()) read_priority_channels();
    if (!self || closed_ || run != run_) return;
    accept();
}

void scanlink::send_bank_level_data() {
    std::vector<int> banks;
    // Option 0 means all ten banks and option 1 the chosen bank. With option 1 and no bank chosen,
    // or with option 2, the list stays empty and nothing is sent.
    if (ui->Option3D2_0->isChecked()) banks = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (ui->Option3D2_1->isChecked() && ui->Combo1->currentIndex() >= 0) banks = {ui->Combo1->currentIndex()};
    for (int b : banks) {
        comm1.send(bank_tag_command(b, bank_tags[b]));
        if (!pause(delay1_secs())) return;
    }
    for (int b : banks) {
        comm1.send(priority_command(b, priority_channels[b]));
        if (!pause(0.2f)) return;
    }
}

void scanlink::read_priority_channels() {
    ui->Text3->setText("Reading Prio Channels");
    for (int b = 0; b < 10; ++b) {
        comm1.send(priority_query(b));
        if (!pause(0.1f)) return;
        const std::string reply = comm1.input();
        // Only a reply that begins with the query is taken, and its channel is the three
        // characters from position 5.
        if (begins_with(reply, priority_query(b))) priority_channels[b] = int16_of(mid(reply, 5, 3));
    }
}

void scanlink::done(int result) {
    // unload stops the timers and closes the port before QDialog::done ends the dialog.
    unload();
    QDialog::done(result);
}

void scanlink::unload() {
    if (closed_) return;
    closed_ = true;
    ++run_;
    comm1.set_threshold(0);
    comm1.close();
    // Every timer was made as a direct child, so timer2 and Timer4 are stopped here too.
    for (QTimer* t : findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) t->stop();
    set_busy_pointer(false);
    txlog.close();
    // scanlink_open is cleared only when the window was shown and so had a chance to set it.
    if (activated_) scanlink_open = 0;
}

void scanlink::choose_range(int option) {
    ui->Command3->setEnabled(false);
    // Option 0 covers channels 0..1000. Option 1 takes the chosen bank's hundred. Option 2 only
    // disables Command3 and leaves the range as it was.
    if (option == 0) {
        ui->Combo1->setEnabled(false);
        ui->Combo1->setCurrentIndex(-1);
        range_from = 0;
        range_to = 1000;
    } else if (option == 1) {
        ui->Combo1->setEnabled(true);
        ui->Command3->setEnabled(true);
        const int k = ui->Combo1->currentIndex();
        if (k >= 0) {
            range_from = static_cast<int16_t>(100 * k);
            range_to = static_cast<int16_t>(100 * k + 100);
        }
    }
}

void scanlink::set_delay(int ms) {
    for (QTimer* t : timer2) t->setInterval(ms);
    for (QTimer* t : Timer4) t->setInterval(ms);
    // The slider's value becomes delay1 and the step timers' interval; Timer6 keeps the interval
    // load gave it.
    setup_settings.delay1 = static_cast<int16_t>(ms);
    ui->Text6->setText(QString::number(ms));
}

void scanlink::show_progress() {
    const double span = range_to - range_from;
    // For a range of 200..300 with Text4 "250", this gives 50. A span of 0 shows 0 instead of
    // dividing by zero.
    const double done_part = span == 0 ? 0 : (val(to_cp1252(ui->Text4->text())) - range_from) / span * 100;
    ui->panel3d1->setValue(std::clamp(static_cast<int>(done_part), 0, 100));
}

bool scanlink::pause(float seconds) {
    QPointer<scanlink> self(this);
    const unsigned run = run_;
    // After the wait, the result is false if the dialog is gone, closed, or its run_ has changed;
    // callers then return without sending more.
    wait_secs(seconds);
    return self && !self->closed_ && self->run_ == run;
}
