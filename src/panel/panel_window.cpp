/*
 * Builds and runs the Virtual Control window: the constructor binds the form's widgets into
 * controls_, makes the timers and the key labels, and wires the option boxes. open() fills the
 * lists, sizes the window, loads settings into globals and controls, places and shows it, then
 * opens the port and sends the start-up queries; audio and polling begin only if the window is
 * still open afterwards. Closing runs once: the port and timers stop, settings go back to the ini
 * files and the per-user store, and the main window takes over. placed_ and placed_px_ remember
 * the opening place so that an unmoved window is saved exactly as read.
 */
#include "panel/panel_window.h"

#include "core/dialogs.h"
#include "core/main_hooks.h"
#include "core/program_folder.h"
#include "core/registry.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "core/wait.h"
#include "core/window_helpers.h"
#include "core/twips.h"
#include "panel/panel_keys.h"
#include "panel/panel_settings.h"
#include "panel/status_window.h"
#include "ui_panel_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <tuple>

namespace {

// Window width and tallest height in twips; open() converts both to pixels with twips_to_px.
constexpr int kWidthTwips = 9300;
constexpr int kMaxHeightTwips = 8700;

// The timer is parented to owner, so Qt deletes it with the window; it is returned stopped, and
// the objectName is how it is found by name.
QTimer* make_timer(QObject* owner, const char* name, int interval_ms) {
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setInterval(interval_ms);
    return t;
}

// Function keys (captions of the modes outside the ID modes), two columns.
constexpr const char* kFunctionKeys[12] = {"SCAN",   "AIR/STEP", "SEARCH", "HOLD", "MENU", "TRUNK",
                                           "RESUME", "TRANSFER", "MUTE",   "ATT",  "Lock Out", "MANUAL"};
// A row pitch of 430 with keys 375 high leaves a 55-twip gap between rows; 2040 minus 1920 leaves
// 120 between the two function columns.
constexpr int kFunctionWidth = 1920, kDigitWidth = 1050, kKeyHeight = 375, kKeyRow = 430;

// Keys 0..10 fill two columns by parity, row k/2: k=7 gives left 180+2040=2220 and top
// 180+3*430=1470. Key 11 would land at 2220, 2330 beside key 10, so it is put alone under the left
// column at top 2760.
key_place function_place(int k) {
    if (k == 11) return {180, 2760, kFunctionWidth, kKeyHeight};
    return {180 + (k % 2) * 2040, 180 + (k / 2) * kKeyRow, kFunctionWidth, kKeyHeight};
}

// Digit keys 1..9 in three rows, then ".", "0", "E"; the second row below.
key_place digit_place(int column, int row) { return {4440 + column * 1140, 180 + row * kKeyRow, kDigitWidth, kKeyHeight}; }

}  // namespace

// Each later step uses controls_, so it is filled first. The status window takes the panel by
// reference and is built last, after every control, timer and key exists.
panel_window::panel_window(QWidget* parent) : QMainWindow(parent) {
    Ui::panel_window form;
    form.setupUi(this);
    controls_ = {
        .exit_action = form.mnuExit,
        .recording_on_action = form.mnuAudioOn,
        .recording_properties_action = form.mnuProperties,
        .copy_action = form.mnuCopy,
        .background = form.centralwidget,
        .title = form.Label99,
        .display_panel = form.Picture1,
        .status_caption = form.Label5,
        .status_line = form.Label22,
        .trunk_id_tag = form.Label25,
        .status_column = form.statusColumn,
        .busy_lamp = form.Picture11,
        .busy_caption = form.Label4_3,
        .meter = form.meter,
        .recording_mark = form.Label27,
        .menu_help = form.Picture23,
        .pages = form.SSTab1,
        .key_pad = form.Picture8,
        .history_grid = form.loggrid,
        .save_history_button = form.cmdSaveHistory,
        .clear_history_button = form.cmdClearHistory,
        .search_grid = form.sgrid,
        .auto_resume_box = form.Check2,
        .resume_seconds_box = form.Combo1,
        .only_new_box = form.Check4,
        .log_to_disk_box = form.Check3,
        .log_file_button = form.cmdLogFile,
        .log_file_name = form.Label18,
        .lockout_in_id_search_box = form.Check7,
        .lockout_in_search_box = form.Check8,
        .resume_in_id_search_box = form.Check9,
        .resume_in_search_box = form.Check10,
        .record_frame = form.Frame_record,
        .record_out_box = form.Check11,
        .audio_folder = form.Label33,
        .audio_folder_button = form.cmdAudioPath,
        .post_busy_delay_bar = form.HScroll1,
        .post_busy_delay_value = form.audiodel,
        .busy_trigger_option = form.Option2_0,
        .manual_trigger_option = form.Option2_1,
        .low_quality_option = form.Option1_0,
        .medium_quality_option = form.Option1_1,
        .autostart_box = form.Check1,
        .start_button = form.cmdStart,
        .stop_button = form.cmdStop,
        .record_out_channel = form.recChannel,
        .record_out_bank = form.recBank,
        .record_out_row = form.recRow,
        .record_out_flag = form.recFlag,
        .custom_display_box = form.Check6,
        .font_frame = form.Frame_font,
        .font_name_box = form.Combo3,
        .font_size_box = form.Combo2,
        .bold_box = form.Check5,
        .colors_frame = form.Frame_colors,
        .text_fore_swatch = form.Picture13,
        .text_fore_button = form.cmdTextFore,
        .text_back_swatch = form.Picture15,
        .text_back_button = form.cmdTextBack,
        .display_back_swatch = form.Picture16,
        .display_back_button = form.cmdDisplayBack,
        .default_colors_button = form.cmdDefault,
        .preview_panel = form.rpreview,
        .apply_button = form.cmdApply,
        .list_frames = {form.Frame12_0, form.Frame12_1, form.Frame12_2},
        .list_lamp_rows = {form.Frame12_0_lamps, form.Frame12_1_lamps, form.Frame12_2_lamps},
        .list_replies = {form.Label38, form.Label39, form.Label40},
        .sent_lists = form.Text18,
        .volume_keys = form.miscKeys,
        .vfo_frequency = form.Text19,
        .tune_button = form.cmdTune,
        .trunk_lists = form.trunkLists,
    };
    const controls& c = controls_;
    // No timer is started here; open() starts the blink and key timers, and the other timers start
    // later.
    poll_timer_ = make_timer(this, "Timer1", 25);
    watchdog_timer_ = make_timer(this, "Timer2", 1000);
    collector_timer_ = make_timer(this, "Timer10", 50);
    blink_timer_ = make_timer(this, "lijnknip1", 650);
    enc_text_timer_ = make_timer(this, "Timer3", 50);
    auto_resume_timer_ = make_timer(this, "Timer4", 100);
    encrypted_skip_timer_ = make_timer(this, "Timer12", 500);
    key_timer_ = make_timer(this, "keyTimer", 10);
    connect(poll_timer_, &QTimer::timeout, this, &panel_window::poll_step);
    connect(collector_timer_, &QTimer::timeout, this, &panel_window::dispatch_reply);
    connect(watchdog_timer_, &QTimer::timeout, this, &panel_window::reply_watchdog);
    connect(blink_timer_, &QTimer::timeout, this, &panel_window::blink_tick);
    // Exit goes through close(), so closeEvent's shutdown runs whether the menu or the title bar
    // closes the window.
    connect(c.exit_action, &QAction::triggered, this, &QWidget::close);

    // Each tick is written to vfo_options at once, keyed by the box's option number; n is captured
    // by copy because the lambda outlives the loop.
    for (const auto& [box, n] : vfo_option_boxes())
        connect(box, &QCheckBox::toggled, this, [n = n](bool on) { vfo_options[static_cast<size_t>(n)] = on ? 1 : 0; });
    connect(c.post_busy_delay_bar, &QScrollBar::valueChanged, this,
            [this](int v) { controls_.post_busy_delay_value->setText(QString::number(v)); });

    style_window();
    build_keys();
    build_poll_lamps();
    connect_font_page();
    connect_audio();
    connect_keys();
    connect_hits();
    compact_status_ = std::make_unique<status_window>(*this);
}

panel_window::~panel_window() = default;

// Option numbers 3 and 9..13 have no box here; read_settings clears option 3 on every opening.
std::array<std::pair<QCheckBox*, int>, 8> panel_window::vfo_option_boxes() const {
    const controls& c = controls_;
    return {{{c.only_new_box, 1},
             {c.auto_resume_box, 2},
             {c.lockout_in_id_search_box, 4},
             {c.lockout_in_search_box, 5},
             {c.resume_in_id_search_box, 6},
             {c.resume_in_search_box, 7},
             {c.record_out_box, 8},
             {c.log_to_disk_box, 14}}};
}

void panel_window::style_window() {
    const controls& c = controls_;
    // The title and the recording mark stand on the window's dark background;
    // the menu help is a card of its own.
    for (auto [label, color] :
         {std::pair{c.title, QColor(0xe0, 0xe0, 0xe0)}, std::pair{c.recording_mark, QColor(Qt::red)}}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, color);
        label->setPalette(p);
    }
    QPalette card = c.menu_help->palette();
    card.setColor(QPalette::Window, QColor(0xf4, 0xf4, 0xf4));
    card.setColor(QPalette::WindowText, Qt::black);
    c.menu_help->setPalette(card);
    c.menu_help->setAutoFillBackground(true);
    // Eight pages side by side in the window's fixed width.
    QFont tabs = c.pages->tabBar()->font();
    // Tab captions shrink to 90% and scroll buttons are off, so all eight tabs have to fit in the
    // fixed width.
    tabs.setPointSizeF(tabs.pointSizeF() * 0.9);
    c.pages->tabBar()->setFont(tabs);
    c.pages->setUsesScrollButtons(false);
    // The window may be made short enough to show the display alone.
    c.pages->setMinimumHeight(1);
}

// The keys are made here under the names the tests know them by, and kept
// by their number.
void panel_window::build_keys() {
    // Each key is a picture plus caption stored at its key number; slots that are never made stay
    // null, as the arrays are value-initialised.
    QWidget* pad = controls_.key_pad;
    for (int k = 0; k < 12; ++k)
        std::tie(function_keys_[static_cast<size_t>(k)], function_key_captions_[static_cast<size_t>(k)]) = make_key(
            pad, QString("Picture4_%1").arg(k), QString("Label1_%1").arg(k), kFunctionKeys[k], function_place(k));
    // Digit key k: "0".."9", 10 "E", 11 ".".
    const int digit_at[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {11, 0, 10}};
    // digit_at gives the key number for each grid cell; the bottom row holds 11 ".", 0 and 10 "E".
    // Key 0 sits at column 1, row 3: left 4440+1140=5580, top 180+3*430=1470.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const int k = digit_at[row][col];
            const QString caption = k == 10 ? "E" : k == 11 ? "." : QString::number(k);
            std::tie(digit_keys_[static_cast<size_t>(k)], digit_key_captions_[static_cast<size_t>(k)]) = make_key(
                pad, QString("Picture7_%1").arg(k), QString("Label2_%1").arg(k), caption, digit_place(col, row));
        }
    // These keys use the digit grid's rows 4 and 5, under the digits; "PRI" (key 1) lands at 4440,
    // 180+5*430=2330. Second-row numbers 2, 3 and 7 get no key.
    const std::tuple<int, const char*, int, int> second_row[] = {
        {5, "UP", 0, 4}, {0, "DOWN", 1, 4}, {6, "CLR", 2, 4}, {1, "PRI", 0, 5}, {4, "MODE", 1, 5}};
    for (const auto& [k, caption, col, row] : second_row)
        std::tie(second_row_keys_[static_cast<size_t>(k)], second_row_captions_[static_cast<size_t>(k)]) =
            make_key(pad, QString("Picture9_%1").arg(k), QString("Label4_%1").arg(k), caption, digit_place(col, row));
    // The pad must reach the lowest key, MANUAL at 2760, plus its height 375 and a 180 margin:
    // 3315 twips.
    pad->setMinimumHeight(twips_to_px(this, 2760 + kKeyHeight + 180));

    QWidget* misc = controls_.volume_keys;
    // The volume keys take second-row slots 8 and 9 but sit on their own widget; V DOWN starts 90
    // twips after V UP ends.
    std::tie(second_row_keys_[8], second_row_captions_[8]) =
        make_key(misc, "Picture9_8", "Label4_8", "V UP", {0, 60, kDigitWidth, kKeyHeight});
    std::tie(second_row_keys_[9], second_row_captions_[9]) =
        make_key(misc, "Picture9_9", "Label4_9", "V DOWN", {kDigitWidth + 90, 60, kDigitWidth, kKeyHeight});
    misc->setMinimumSize(twips_to_px(this, 2 * kDigitWidth + 90), twips_to_px(this, kKeyHeight + 120));
}

// Events run during the wait, so the window may be closed or even deleted; the QPointer notices
// deletion, closed_ notices a close, and stop_waiting is set to 1 by stop_and_save.
bool panel_window::wait_while_open(float seconds) {
    QPointer<panel_window> self(this);
    wait_secs(seconds);
    return self && !closed_ && stop_waiting == 0;
}

void panel_window::open() {
    const controls& c = controls_;
    vc_running = 1;
    unloading = false;
    stop_waiting = 0;
    poll_retries = 0;
    // With qview 1 the panel is raised to stay on top.
    if (setup_settings.qview == 1) set_topmost(this, -1);

    {
        // Filling the lists chooses nothing.
        const QSignalBlocker quiet_size(c.font_size_box), quiet_name(c.font_name_box);
        // The blockers keep the filling and the index reset to -1 from reaching any handler, so no
        // font choice is made here.
        c.font_size_box->addItems({"8", "10", "12", "18", "20", "24"});
        c.font_name_box->addItems(QFontDatabase::families());
        c.font_size_box->setCurrentIndex(-1);
        c.font_name_box->setCurrentIndex(-1);
    }
    // Index 2 is "5", the same as resume_after's starting value.
    c.resume_seconds_box->addItems({"1", "2", "5", "10", "60"});
    c.resume_seconds_box->setCurrentIndex(2);
    fill_search_grid();
    // The window is first made as tall as allowed; place_window may then shrink it to the stored
    // height.
    setFixedWidth(twips_to_px(this, kWidthTwips));
    setMaximumHeight(twips_to_px(this, kMaxHeightTwips));
    resize(width(), twips_to_px(this, kMaxHeightTwips));

    read_settings();
    QFont small = c.status_caption->font();
    small.setPointSize(8);
    c.status_caption->setFont(small);
    c.status_line->setFont(small);
    setup_display();
    setup_log_grid();
    fast_cycle = false;
    place_window();

    // opened_ is set before anything can wait, so a close during the start-up queries still runs
    // the shutdown.
    opened_ = true;
    show();
    blink_timer_->start();
    start_key_timers();
    open_port();
    startup_queries();
    // The waits in startup_queries let the user close the window; audio and polling then never
    // start.
    if (!is_open()) return;
    c.record_frame->show();
    open_audio();
    start_polling();
}

// audio.ini, the AutoStart box and vfo.ini into the globals and the controls.
void panel_window::read_settings() {
    const controls& c = controls_;
    read_audio_values();
    (audio_quality == 1 ? c.medium_quality_option : c.low_quality_option)->setChecked(true);
    (record_trigger == 1 ? c.manual_trigger_option : c.busy_trigger_option)->setChecked(true);
    // A stored delay outside 100..1000 ms shows as 100; for example, 50 becomes 100.
    c.post_busy_delay_bar->setValue(post_busy_delay >= 100 && post_busy_delay <= 1000 ? post_busy_delay : 100);
    c.autostart_box->setChecked(regdata_read("audiostart", "0x") == "1");

    // Without a screen, 1024×768 pixels is assumed and converted to twips for the place defaults.
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
    read_vfo_values(px_to_twips(this, screen.width()), px_to_twips(this, screen.height()));
    c.log_file_name->setText(QString::fromStdString(log_filename));
    c.audio_folder->setText(QString::fromStdString(audio_path));
    // Ticking "Log History Data to disk:" opens the log, which may fail and
    // untick it again. Each is written back as the box stands.
    for (const auto& [box, n] : vfo_option_boxes()) {
        // setChecked fires the toggled handler, and opening the log may untick the box again, so
        // the option is read back from the box instead of trusting the file.
        box->setChecked(vfo_options[static_cast<size_t>(n)] == 1);
        vfo_options[static_cast<size_t>(n)] = box->isChecked() ? 1 : 0;
    }
    vfo_options[3] = 0;
}

// With vpos 1 the stored place is used; a stored height above 8700 is ignored and the tallest
// height kept. Otherwise the window is centred at full height, and that place is recorded in
// twips.
void panel_window::place_window() {
    placed_ = {0, 0, kMaxHeightTwips};
    if (setup_settings.vpos == 1) {
        const panel_place stored = read_panel_place();
        placed_.left = stored.left;
        placed_.top = stored.top;
        move(twips_to_px(this, stored.left), twips_to_px(this, stored.top));
        if (stored.height <= kMaxHeightTwips) {
            placed_.height = stored.height;
            resize(width(), twips_to_px(this, stored.height));
        }
    } else {
        center_on_screen(this);
        placed_.left = px_to_twips(this, x());
        placed_.top = px_to_twips(this, y());
    }
    // The pixel geometry is kept for save_vfo_ini, which compares pixels so that twips rounding
    // cannot make an unmoved window look moved.
    placed_px_ = {pos(), QSize(width(), height())};
}

void panel_window::open_port() {
    if (port_.is_open()) port_.close();
    // A port held elsewhere, or one that is not there: told over the panel,
    // which may stay on top; the window stays and the watchdog reports the
    // silence.
    if (port_.open_configured() != 0)
        msg_box(port_.failure_message("WARNING: Comport is already used by another application."), msg_buttons::Ok,
                msg_icon::None, "", this);
    port_.set_threshold(0);
}

// delay1 is in milliseconds; 500 gives 0.5 s after each command. Input from IDF, CDF and QUF is
// discarded; whatever arrives after VR and SI becomes scanner_version and version.ini. A close
// during any pause returns before the file is written.
void panel_window::startup_queries() {
    const float pause = static_cast<float>(setup_settings.delay1) / 1000.0f;
    for (const char* command : {"IDF", "CDF", "QUF"}) {
        port_.send(command);
        if (!wait_while_open(pause)) return;
    }
    port_.discard_input();
    for (const char* command : {"VR", "SI"}) {
        port_.send(command);
        if (!wait_while_open(pause)) return;
    }
    scanner_version = port_.input();
    write_text_lines(program_file("version.ini"), {scanner_version});
}

// closed_ makes the shutdown run only once, and only after open(); the event is always accepted.
void panel_window::closeEvent(QCloseEvent* event) {
    if (opened_ && !closed_) {
        closed_ = true;
        stop_and_save();
        hand_back_to_main();
    }
    event->accept();
}

// awaiting_reply and polling_ are set before the port closes, so no new query goes out and late
// replies are dropped. The audio globals are taken from the controls before save_audio_ini writes
// them.
void panel_window::stop_and_save() {
    const controls& c = controls_;
    awaiting_reply = true;
    stop_waiting = 1;
    polling_ = false;
    port_.close();
    port_.set_threshold(0);
    for (QTimer* t : {poll_timer_, watchdog_timer_, collector_timer_, blink_timer_, hit_timer_}) t->stop();
    end_keys();
    write_display_settings();
    audio_quality = c.medium_quality_option->isChecked() ? 1 : 0;
    record_trigger = c.manual_trigger_option->isChecked() ? 1 : 0;
    post_busy_delay = static_cast<int16_t>(c.post_busy_delay_bar->value());
    save_audio_ini();
    close_audio();
    save_vfo_ini();
    close_log();
}

// Each value goes both to the panel's store and to regdata with an "x" appended; color4 repeats
// the text colour.
void panel_window::write_display_settings() {
    const std::string size = std::to_string(font_size), bold = std::to_string(font_bold);
    const std::string colors[3] = {std::to_string(text_color), std::to_string(text_back_color),
                                   std::to_string(display_back_color)};
    panel_store_write("Fontname", font_name);
    panel_store_write("Fontsize", size);
    panel_store_write("Fontbold", bold);
    panel_store_write("color1", colors[0]);
    panel_store_write("color2", colors[1]);
    panel_store_write("color3", colors[2]);
    panel_store_write("color4", colors[0]);
    regdata_write("vfontname", font_name + "x");
    regdata_write("vfontsize", size + "x");
    regdata_write("vfontbold", bold + "x");
    regdata_write("vcolor1", colors[0] + "x");
    regdata_write("vcolor2", colors[1] + "x");
    regdata_write("vcolor3", colors[2] + "x");
    regdata_write("vcolor4", colors[0] + "x");
    regdata_write("audiostart", controls_.autostart_box->isChecked() ? "1x" : "0x");
}

void panel_window::hand_back_to_main() {
    unloading = true;
    vc_running = 0;
    // With vcm 0 the main window's state is restored; the compact status window is hidden but
    // keeps its place.
    if (setup_settings.vcm == 0) restore_main_window_state();
    compact_status_->hide_keeping_place();
    start_main_stop_reset_timer();
}

// A left or top past the screen's twips width or height is halved: a left of 20000 on a screen
// 19200 wide is saved as 9600. A height under 500 is saved as 1000.
void panel_window::save_vfo_ini() {
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
    const int32_t screen_w = px_to_twips(this, screen.width()), screen_h = px_to_twips(this, screen.height());
    // A place the user has not changed is written back as it was read.
    panel_place place = placed_;
    if (pos() != placed_px_.topLeft()) {
        place.left = px_to_twips(this, x());
        place.top = px_to_twips(this, y());
    }
    if (height() != placed_px_.height()) place.height = px_to_twips(this, height());
    if (place.left > screen_w) place.left = screen_w / 2;
    if (place.top > screen_h) place.top = screen_h / 2;
    if (place.height < 500) place.height = 1000;
    write_vfo_ini(place);
}
