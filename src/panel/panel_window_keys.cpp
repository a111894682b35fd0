// The keys of the panel and the few direct commands: function keys, the
// second row, digits, the active-list lamps and VFO tuning. Every command
// goes through send_key or run_keys: the key queue sends between poll
// queries, never while one awaits its reply, and keeps each sequence's
// pauses; the reply each key is owed is awaited by the poll engine.
#include "core/dialogs.h"
#include "core/text_codec.h"
#include "core/key_filter.h"
#include "panel/key_commands.h"
#include "panel/mouse_hook.h"
#include "panel/panel_keys.h"
#include "panel/panel_window.h"
#include "panel/vfo_tune.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <chrono>

namespace {

constexpr int kHoldKey = 3;
constexpr int kAttKey = 9;
constexpr int kLockOutKey = 10;
constexpr int kManualKey = 11;
constexpr int kPriKey = 1;
constexpr int16_t kGivingUp = 18;  // polling has given up, or is about to
constexpr int kSecondRow[] = {0, 1, 4, 5, 6, 8, 9};
constexpr int kResumeSeconds[] = {1, 2, 5, 10, 60};

// A click: the left button pressed and let go on the key (the two of a
// double click are two clicks: the keys are pressed as fast as the user
// clicks).
struct click_tracker {
    bool down = false;
    // The event's part in a click: true when it completes one.
    bool clicked(QEvent::Type type, const QMouseEvent& e, const QWidget* key) {
        if (e.button() != Qt::LeftButton) return false;
        if (type == QEvent::MouseButtonPress) down = true;
        if (type != QEvent::MouseButtonRelease || !down) return false;
        down = false;
        return key->rect().contains(e.position().toPoint());
    }
};

}  // namespace

void panel_window::connect_keys() {
    connect(enc_text_timer_, &QTimer::timeout, this, &panel_window::watch_enc_text);
    connect(auto_resume_timer_, &QTimer::timeout, this, &panel_window::auto_resume_tick);
    connect(encrypted_skip_timer_, &QTimer::timeout, this, [this] {
        if (polling_) skip_if_encrypted();
    });
    connect(key_timer_, &QTimer::timeout, this, &panel_window::serve_keys);

    // Function keys: a click (the left button let go on the key).
    for (int k = 0; k < 12; ++k) {
        QLabel* key = function_key(k);
        on_mouse(key, [this, key, k, click = click_tracker()](QEvent::Type type, const QMouseEvent& e) mutable {
            if (type == QEvent::MouseButtonPress && e.button() == Qt::RightButton && k == kLockOutKey) send_key("KEY06H");
            if (click.clicked(type, e, key)) press_function_key(k);
            return true;
        });
    }
    manual_place_ = function_key(kManualKey)->pos();

    // Second row: the left button pressed; the caption white while it is down.
    for (const int k : kSecondRow) {
        QLabel* caption = second_row_captions_[static_cast<size_t>(k)];
        on_mouse(second_row_keys_[static_cast<size_t>(k)], [this, caption, k](QEvent::Type type, const QMouseEvent& e) {
            if (type == QEvent::MouseButtonPress && e.button() == Qt::RightButton && k == kPriKey) send_key("KEY05H");
            if (type == QEvent::MouseButtonPress && e.button() == Qt::LeftButton) {
                set_caption_color(caption, "white");
                press_second_row_key(k);
            }
            if (type == QEvent::MouseButtonRelease) set_caption_color(caption, "black");
            return true;
        });
    }
    // Digit keys: a click; the caption white while the button is down.
    for (int k = 0; k < 12; ++k) {
        QLabel* key = digit_keys_[static_cast<size_t>(k)];
        QLabel* caption = digit_key_captions_[static_cast<size_t>(k)];
        on_mouse(key, [this, key, caption, k, click = click_tracker()](QEvent::Type type, const QMouseEvent& e) mutable {
            if (type == QEvent::MouseButtonPress && e.button() == Qt::LeftButton) set_caption_color(caption, "white");
            if (type == QEvent::MouseButtonRelease) set_caption_color(caption, "black");
            if (click.clicked(type, e, key)) press_digit(k);
            return true;
        });
    }

    connect_list_lamps();
    build_trunk_lists();
    connect_vfo();
    connect(controls_.resume_seconds_box, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(std::size(kResumeSeconds)))
            resume_after = static_cast<int16_t>(kResumeSeconds[index]);
    });
    connect(controls_.search_grid, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { program_search_range(row + 1); });
}

void panel_window::press_function_key(int k) {
    if (k == kManualKey) {
        if (poll_retries > kGivingUp) restart_polling();
        run_keys(manual_sequence(mode_code));
        return;
    }
    send_key(function_key_command(k, key_lamp(function_key(kAttKey))));
    if (k == kHoldKey && poll_retries > kGivingUp) restart_polling();
}

void panel_window::press_second_row_key(int k) {
    if (k == 4) {
        run_keys(mode_key_sequence(modulation));
        return;
    }
    if (k == 6) {
        run_keys(clear_sequence(mode_code));
        return;
    }
    if (const std::string command = second_row_command(k); !command.empty()) send_key(command);
}

void panel_window::press_digit(int k) { send_key(digit_key_command(k)); }

void panel_window::send_key(const std::string& command) { run_keys({send_step(command)}); }

void panel_window::run_keys(const std::vector<key_step>& steps) {
    if (!is_open() || steps.empty()) return;
    keys_.push(steps);
    serve_keys();
}

bool panel_window::serve_keys() {
    bool served = false;
    // A query awaiting its reply holds every key back.
    while (!keys_.empty() && !(polling_ && awaiting_reply)) {
        const std::optional<key_step> step = keys_.take_due(now_ms());
        if (!step) break;
        served = true;
        switch (step->what) {
        case key_step::kind::send:
            if (port_.send(step->command) == 0) key_replies_.sent(now_ms());
            break;
        case key_step::kind::stop_polling: stop_polling(); break;
        case key_step::kind::start_polling: start_polling(); break;
        }
    }
    if (keys_.empty())
        key_timer_->stop();
    else if (!key_timer_->isActive())
        key_timer_->start();
    return served;
}

int64_t panel_window::now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void panel_window::end_keys() {
    keys_.clear();
    for (QTimer* t : {key_timer_, enc_text_timer_, auto_resume_timer_, encrypted_skip_timer_}) t->stop();
}

void panel_window::start_key_timers() {
    enc_text_timer_->start();
    auto_resume_timer_->start();
}

// Active lists: a double click toggles a lamp and sends its row's letters.
void panel_window::connect_list_lamps() {
    for (int i = 0; i < 30; ++i)
        on_mouse(list_lamps_[static_cast<size_t>(i)], [this, i](QEvent::Type type, const QMouseEvent& e) {
            if (type != QEvent::MouseButtonDblClick || e.button() != Qt::LeftButton) return false;
            toggle_list_lamp(i);
            return true;
        });
}

void panel_window::toggle_list_lamp(int i) {
    QLabel* lamp = list_lamps_[static_cast<size_t>(i)];
    set_list_lamp(lamp, !list_lamp_lit(lamp));
    const int first = i - i % 10;
    std::array<bool, 10> lit{};
    for (int k = 0; k < 10; ++k)
        lit[static_cast<size_t>(k)] = list_lamp_lit(list_lamps_[static_cast<size_t>(first + k)]);
    static const char* const heads[] = {"SB", "CB", "IS"};
    controls_.sent_lists->setText(QString::fromStdString(list_letters(lit)));
    send_key(list_command(heads[first / 10], lit));
}

// Trunk lists: ten rows of ten lamps that only change colour.
void panel_window::build_trunk_lists() {
    QWidget* lists = controls_.trunk_lists;
    auto* grid = new QGridLayout(lists);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    for (int bank = 0; bank < 10; ++bank) {
        auto* name = new QLabel(QString("Bank %1:").arg(bank + 1), lists);
        name->setFont(small);
        grid->addWidget(name, bank, 0);
        for (int list = 0; list < 10; ++list) {
            auto* lamp = new QLabel(QString::number(list + 1), lists);
            lamp->setObjectName(QString("linkb2_%1").arg(10 * bank + list));
            lamp->setFont(small);
            lamp->setAlignment(Qt::AlignCenter);
            lamp->setAutoFillBackground(true);
            QPalette p = lamp->palette();
            p.setColor(QPalette::Window, Qt::black);
            lamp->setPalette(p);
            set_list_lamp(lamp, false);
            on_mouse(lamp, [lamp](QEvent::Type type, const QMouseEvent& e) {
                if (type != QEvent::MouseButtonDblClick || e.button() != Qt::LeftButton) return false;
                set_list_lamp(lamp, !list_lamp_lit(lamp));
                return true;
            });
            grid->addWidget(lamp, bank, list + 1);
        }
    }
}

// VFO: Enter tunes; only digits, "-", "." (a comma as ".") and backspace are typed.
void panel_window::connect_vfo() {
    const controls& c = controls_;
    filter_frequency_keys(c.vfo_frequency, [this](char16_t typed) {
        if (typed == u'\r') {
            tune_vfo();
            return false;
        }
        return vfo_key_allowed(typed);
    });
    connect(c.tune_button, &QPushButton::clicked, this, &panel_window::tune_vfo);
}

void panel_window::tune_vfo() {
    QLineEdit* box = controls_.vfo_frequency;
    const QString typed = box->text();
    const std::optional<std::string> fixed = vfo_frequency(to_cp1252(typed));
    if (!fixed) {
        msg_box(vfo_refusal(to_cp1252(typed)), msg_buttons::Ok, msg_icon::Exclamation, "", this);
        return;
    }
    box->setText(from_cp1252(*fixed));
    std::vector<key_step> steps;
    for (const std::string& command : vfo_tune_commands(*fixed)) steps.push_back(send_step(command));
    run_keys(steps);
}
