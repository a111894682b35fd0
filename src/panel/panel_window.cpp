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

namespace {

constexpr int kWidthTwips = 9300;
constexpr int kMaxHeightTwips = 8700;

QTimer* make_timer(QObject* owner, const char* name, int interval_ms) {
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setInterval(interval_ms);
    return t;
}

// Function keys (captions of the modes outside the ID modes), two columns.
constexpr const char* kFunctionKeys[12] = {"SCAN",   "AIR/STEP", "SEARCH", "HOLD", "MENU", "TRUNK",
                                           "RESUME", "TRANSFER", "MUTE",   "ATT",  "Lock Out", "MANUAL"};
constexpr int kFunctionWidth = 1920, kDigitWidth = 1050, kKeyHeight = 375, kKeyRow = 430;

key_place function_place(int k) {
    if (k == 11) return {180, 2760, kFunctionWidth, kKeyHeight};
    return {180 + (k % 2) * 2040, 180 + (k / 2) * kKeyRow, kFunctionWidth, kKeyHeight};
}

// Digit keys 1..9 in three rows, then ".", "0", "E"; the second row below.
key_place digit_place(int column, int row) { return {4440 + column * 1140, 180 + row * kKeyRow, kDigitWidth, kKeyHeight}; }

// The boxes whose ticks vfo.ini keeps, by their option number.
std::array<std::pair<QCheckBox*, int>, 8> option_boxes(const Ui::panel_window& ui) {
    return {{{ui.Check4, 1}, {ui.Check2, 2}, {ui.Check7, 4}, {ui.Check8, 5}, {ui.Check9, 6}, {ui.Check10, 7}, {ui.Check11, 8},
             {ui.Check3, 14}}};
}

}  // namespace

panel_window::panel_window(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::panel_window>()) {
    ui->setupUi(this);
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
    connect(ui->mnuExit, &QAction::triggered, this, &QWidget::close);

    for (const auto& [box, n] : option_boxes(*ui))
        connect(box, &QCheckBox::toggled, this, [n = n](bool on) { vfo_options[static_cast<size_t>(n)] = on ? 1 : 0; });
    connect(ui->HScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { ui->audiodel->setText(QString::number(v)); });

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

void panel_window::style_window() {
    // The title and the recording mark stand on the window's dark background;
    // the menu help is a card of its own.
    for (auto [label, color] : {std::pair{ui->Label99, QColor(0xe0, 0xe0, 0xe0)}, std::pair{ui->Label27, QColor(Qt::red)}}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, color);
        label->setPalette(p);
    }
    QPalette card = ui->Picture23->palette();
    card.setColor(QPalette::Window, QColor(0xf4, 0xf4, 0xf4));
    card.setColor(QPalette::WindowText, Qt::black);
    ui->Picture23->setPalette(card);
    ui->Picture23->setAutoFillBackground(true);
    // Eight pages side by side in the window's fixed width.
    QFont tabs = ui->SSTab1->tabBar()->font();
    tabs.setPointSizeF(tabs.pointSizeF() * 0.9);
    ui->SSTab1->tabBar()->setFont(tabs);
    ui->SSTab1->setUsesScrollButtons(false);
    // The window may be made short enough to show the display alone.
    ui->SSTab1->setMinimumHeight(1);
}

QLabel* panel_window::function_key(int k) const { return findChild<QLabel*>(QString("Picture4_%1").arg(k)); }

void panel_window::build_keys() {
    QWidget* pad = ui->Picture8;
    for (int k = 0; k < 12; ++k)
        make_key(pad, QString("Picture4_%1").arg(k), QString("Label1_%1").arg(k), kFunctionKeys[k], function_place(k));
    // Digit key k: "0".."9", 10 "E", 11 ".".
    const int digit_at[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {11, 0, 10}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const int k = digit_at[row][col];
            const QString caption = k == 10 ? "E" : k == 11 ? "." : QString::number(k);
            make_key(pad, QString("Picture7_%1").arg(k), QString("Label2_%1").arg(k), caption, digit_place(col, row));
        }
    const std::tuple<int, const char*, int, int> second_row[] = {
        {5, "UP", 0, 4}, {0, "DOWN", 1, 4}, {6, "CLR", 2, 4}, {1, "PRI", 0, 5}, {4, "MODE", 1, 5}};
    for (const auto& [k, caption, col, row] : second_row)
        make_key(pad, QString("Picture9_%1").arg(k), QString("Label4_%1").arg(k), caption, digit_place(col, row));
    pad->setMinimumHeight(twips_to_px(this, 2760 + kKeyHeight + 180));

    QWidget* misc = ui->miscKeys;
    make_key(misc, "Picture9_8", "Label4_8", "V UP", {0, 60, kDigitWidth, kKeyHeight});
    make_key(misc, "Picture9_9", "Label4_9", "V DOWN", {kDigitWidth + 90, 60, kDigitWidth, kKeyHeight});
    misc->setMinimumSize(twips_to_px(this, 2 * kDigitWidth + 90), twips_to_px(this, kKeyHeight + 120));
}

bool panel_window::wait_while_open(float seconds) {
    QPointer<panel_window> self(this);
    wait_secs(seconds);
    return self && !closed_ && stop_waiting == 0;
}

void panel_window::open() {
    vc_running = 1;
    unloading = false;
    stop_waiting = 0;
    poll_retries = 0;
    if (setup_settings.qview == 1) set_topmost(this, -1);

    {
        // Filling the lists chooses nothing.
        const QSignalBlocker quiet2(ui->Combo2), quiet3(ui->Combo3);
        ui->Combo2->addItems({"8", "10", "12", "18", "20", "24"});
        ui->Combo3->addItems(QFontDatabase::families());
        ui->Combo2->setCurrentIndex(-1);
        ui->Combo3->setCurrentIndex(-1);
    }
    ui->Combo1->addItems({"1", "2", "5", "10", "60"});
    ui->Combo1->setCurrentIndex(2);
    fill_search_grid();
    setFixedWidth(twips_to_px(this, kWidthTwips));
    setMaximumHeight(twips_to_px(this, kMaxHeightTwips));
    resize(width(), twips_to_px(this, kMaxHeightTwips));

    read_settings();
    QFont small = ui->Label5->font();
    small.setPointSize(8);
    ui->Label5->setFont(small);
    ui->Label22->setFont(small);
    setup_display();
    setup_log_grid();
    fast_cycle = false;
    place_window();

    opened_ = true;
    show();
    blink_timer_->start();
    start_key_timers();
    open_port();
    startup_queries();
    if (!is_open()) return;
    ui->Frame_record->show();
    open_audio();
    start_polling();
}

// audio.ini, the AutoStart box and vfo.ini into the globals and the controls.
void panel_window::read_settings() {
    read_audio_values();
    (audio_quality == 1 ? ui->Option1_1 : ui->Option1_0)->setChecked(true);
    (record_trigger == 1 ? ui->Option2_1 : ui->Option2_0)->setChecked(true);
    ui->HScroll1->setValue(post_busy_delay >= 100 && post_busy_delay <= 1000 ? post_busy_delay : 100);
    ui->Check1->setChecked(regdata_read("audiostart", "0x") == "1");

    const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
    read_vfo_values(px_to_twips(this, screen.width()), px_to_twips(this, screen.height()));
    ui->Label18->setText(QString::fromStdString(log_filename));
    ui->Label33->setText(QString::fromStdString(audio_path));
    // Ticking "Log History Data to disk:" opens the log, which may fail and
    // untick it again. Each is written back as the box stands.
    for (const auto& [box, n] : option_boxes(*ui)) {
        box->setChecked(vfo_options[static_cast<size_t>(n)] == 1);
        vfo_options[static_cast<size_t>(n)] = box->isChecked() ? 1 : 0;
    }
    vfo_options[3] = 0;
}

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
    placed_px_ = {pos(), QSize(width(), height())};
}

void panel_window::open_port() {
    if (port_.is_open()) port_.close();
    // A port this program or another one holds, or one that is not there:
    // the window stays and the watchdog reports the silence.
    if (port_.open_configured() != 0) msg_box("WARNING: Comport is already used by another application.");
    port_.set_threshold(0);
}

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

void panel_window::closeEvent(QCloseEvent* event) {
    if (opened_ && !closed_) {
        closed_ = true;
        stop_and_save();
        hand_back_to_main();
    }
    event->accept();
}

void panel_window::stop_and_save() {
    awaiting_reply = true;
    stop_waiting = 1;
    polling_ = false;
    port_.close();
    port_.set_threshold(0);
    for (QTimer* t : {poll_timer_, watchdog_timer_, collector_timer_, blink_timer_, hit_timer_}) t->stop();
    end_keys();
    write_display_settings();
    audio_quality = ui->Option1_1->isChecked() ? 1 : 0;
    record_trigger = ui->Option2_1->isChecked() ? 1 : 0;
    post_busy_delay = static_cast<int16_t>(ui->HScroll1->value());
    save_audio_ini();
    close_audio();
    save_vfo_ini();
    close_log();
}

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
    regdata_write("audiostart", ui->Check1->isChecked() ? "1x" : "0x");
}

void panel_window::hand_back_to_main() {
    unloading = true;
    vc_running = 0;
    if (setup_settings.vcm == 0) restore_main_window_state();
    compact_status_->hide_keeping_place();
    start_main_stop_reset_timer();
}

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
