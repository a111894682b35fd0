// The poll engine: the poll timer sends the next status query when no reply
// is awaited, the collector gathers the reply and hands it to its handler by
// the awaited reply code, and the watchdog reconnects when no reply comes.
// Status queries end in CR alone. The scanner answers every command in
// order, keys too, so the next query goes only once every key sent has had
// its reply (or the line fell quiet): its answer is then the query's own.
// A refusal that may still be a key's late reply is not taken: the query is
// asked again.
#include "core/dialogs.h"
#include "core/text_codec.h"
#include "core/twips.h"
#include "link/reply_fields.h"
#include "panel/panel_keys.h"
#include "panel/panel_settings.h"
#include "panel/panel_window.h"
#include "panel/poll_cycle.h"
#include "panel/status_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <limits>

namespace {

constexpr int16_t kReconnects = 20;  // reconnects in a row before polling gives up
constexpr float kReconnectPause = 0.3f;
constexpr int kAttKey = 9;
constexpr int kLockOutKey = 10;

}  // namespace

void panel_window::build_poll_lamps() {
    const controls& c = controls_;
    // The S-meter: six bars of one look, then two of another.
    constexpr int kBarWidth = 10, kBarGap = 3, kMeterHeight = 40;
    c.meter->setFixedSize(8 * (kBarWidth + kBarGap), kMeterHeight);
    for (int i = 0; i < 8; ++i) {
        auto* bar = new QLabel(c.meter);
        bar->setObjectName(QString("Picture20_%1").arg(i));
        const int h = 12 + 4 * i;
        bar->setGeometry(i * (kBarWidth + kBarGap), kMeterHeight - h, kBarWidth, h);
        bar->setStyleSheet(i < 6 ? "background: #30d040; border: 1px solid #106018;"
                                 : "background: #f04030; border: 1px solid #701810;");
        meter_bars_[static_cast<size_t>(i)] = bar;
    }
    show_meter(0);

    // Lamps 1..10 of the active scan banks, search banks and scan lists.
    const std::array<QWidget*, 3>& rows = c.list_lamp_rows;
    for (int f = 0; f < 3; ++f) {
        auto* row = new QHBoxLayout(rows[f]);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        for (int k = 0; k < 10; ++k) {
            auto* lamp = new QLabel(QString::number(k + 1), rows[f]);
            lamp->setObjectName(QString("linkb1_%1").arg(100 + 10 * f + k));
            lamp->setAlignment(Qt::AlignCenter);
            lamp->setFixedWidth(20);
            lamp->setAutoFillBackground(true);
            QPalette p = lamp->palette();
            p.setColor(QPalette::Window, Qt::black);
            lamp->setPalette(p);
            set_list_lamp(lamp, false);
            row->addWidget(lamp);
            list_lamps_[static_cast<size_t>(10 * f + k)] = lamp;
        }
    }

    // The busy lamp keeps its room while it is out.
    QSizePolicy keep = c.busy_lamp->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    c.busy_lamp->setSizePolicy(keep);
    c.busy_lamp->setFixedSize(twips_to_px(this, 1200), twips_to_px(this, 420));
    c.busy_lamp->hide();
}

bool panel_window::polling_allowed() const { return poll_retries <= kReconnects + 1 || vfo_options[12] == 1; }

void panel_window::start_polling() {
    if (!is_open()) return;
    poll_retries = 0;
    if (!port_.is_open()) {
        port_.open_configured();
        key_replies_.forget();
    }
    // A reply pending from before answers no query of this run.
    drop_input();
    awaiting_reply = false;
    polling_ = true;
    poll_state = kAwaitTB;
    fast_cycle = false;
    for (QTimer* t : {poll_timer_, watchdog_timer_, collector_timer_, encrypted_skip_timer_}) t->start();
}

void panel_window::stop_polling() {
    poll_retries = kReconnects;
    drop_input();
    polling_ = false;
    poll_timer_->stop();
    watchdog_timer_->stop();
}

void panel_window::restart_polling() {
    if (!is_open()) return;
    for (QTimer* t : {poll_timer_, watchdog_timer_, collector_timer_}) t->stop();
    poll_retries = 0;
    awaiting_reply = false;
    poll_reply.clear();
    polling_ = true;
    if (port_.is_open()) port_.close();
    port_.open_configured();
    key_replies_.forget();
    for (QTimer* t : {poll_timer_, watchdog_timer_, collector_timer_}) t->start();
}

void panel_window::poll_step() {
    if (!polling_allowed() || awaiting_reply) return;
    // Waiting keys take this tick; the query goes on the next.
    if (serve_keys()) return;
    drop_input();
    // The keys' replies come before any answer to a query sent now. No query
    // is out meanwhile, so the watchdog has no reply to wait for.
    if (key_replies_.owed()) {
        watchdog_timer_->stop();
        return;
    }
    const poll_query q = next_query(poll_state, fast_cycle);
    asked_from_ = poll_state;
    poll_state = q.awaited;
    port_.send_cr(q.command);
    awaiting_reply = true;
    watchdog_timer_->start();
}

// Pending input answers no query and is dropped. While keys are owed
// replies its lines pay for them instead, and the line is not cleared, so no
// part of a reply still to come is lost; replies owed on a line that has
// fallen quiet are given up.
void panel_window::drop_input() {
    if (key_replies_.owed()) {
        key_replies_.take(port_.input(), now_ms());
        if (key_replies_.lost(now_ms())) key_replies_.give_up();
        if (key_replies_.owed()) return;
    }
    port_.discard_input();
    poll_reply.clear();
}

void panel_window::dispatch_reply() {
    if (!port_.is_open()) return;
    if (!polling_) {
        // Replies to a burst of key commands sent while polling was stopped.
        drop_input();
        return;
    }
    // Input that answers no query is left for the next poll tick to drop.
    if (!awaiting_reply) return;
    const std::string input = port_.input();
    key_replies_.take(input, now_ms());  // no key is owed while a query awaits: the line is only heard
    poll_reply += input;
    if (!poll_reply.empty()) {
        if (poll_state == kAwaitIS) show_list(2, poll_reply, nullptr);
        if (poll_state == kAwaitSB) show_list(0, poll_reply, nullptr);
        if (poll_state == kAwaitCB) show_list(1, poll_reply, nullptr);
    }
    std::optional<poll_answer> answer;
    if (reply_complete(poll_reply, poll_state)) {
        answer = answer_of(poll_reply, poll_state);
        // Lines that answer nothing (a key's reply come after the line fell
        // quiet, a tag, the rest of a display) are dropped; the query is
        // still awaited and the watchdog still runs.
        if (!answer) poll_reply.clear();
    }
    if (!answer) return;
    if (is_refusal(answer->line) && key_replies_.late_refusal()) {
        // Perhaps a key's reply, come after it was given up: the same query
        // goes again, and its own answer follows.
        poll_state = asked_from_;
    } else if (!answer->refused) {
        handle_reply(answer->line);
    }
    // A refusal answers the query; the next one goes.
    awaiting_reply = false;
    poll_reply.clear();
    watchdog_timer_->stop();
}

void panel_window::handle_reply(const std::string& line) {
    switch (poll_state) {
    case kAwaitLCD:
        poll_retries = 0;
        parse_lcd(line);
        fast_cycle = scanning_display(lcd);
        if (fast_cycle) {
            // Scanning: nothing stands on a channel.
            set_busy(false);
            hits.scanning_seen();
            lcd.trunk_id_text.clear();
            lcd.id_slot_text.clear();
            controls_.trunk_id_tag->clear();
            set_key_lamp(function_key(kLockOutKey), false);
            set_key_lamp(function_key(kAttKey), false);
            stop_time = 0;
        }
        break;
    case kAwaitST: step_text = step_of(line); break;
    case kAwaitSG:
        signal_level = signal_of(line);
        show_meter(signal_level);
        break;
    case kAwaitSQ:
    case kAwaitSQ2:
    case kAwaitSQ3: set_busy(squelch_busy(line, lcd.trunk_display, lcd.id_shown, mode_code)); break;
    case kAwaitMD:
        mode_code = mode_of(line);
        show_mode_keys();
        break;
    case kAwaitRM: modulation = modulation_of(line, modulation); break;
    case kAwaitAT:
        if (const std::optional<bool> on = attenuator_of(line)) set_key_lamp(function_key(kAttKey), *on);
        break;
    case kAwaitIS: show_list(2, poll_reply, &line); break;
    case kAwaitSB: show_list(0, poll_reply, &line); break;
    case kAwaitCB: show_list(1, poll_reply, &line); break;
    case kAwaitTB: trunk_bank = trunk_bank_of(line, lcd.trunk_display); break;
    default: break;
    }
}

// frame 0 scan banks, 1 search banks, 2 scan lists: the reply as it comes,
// and with the whole answer the answer and the lamps.
void panel_window::show_list(int frame, const std::string& raw, const std::string* complete_line) {
    const controls& c = controls_;
    QString shown = from_cp1252(complete_line ? *complete_line : raw);
    shown.remove('\r');
    c.list_replies[static_cast<size_t>(frame)]->setText(shown);
    if (!complete_line) return;
    c.list_frames[static_cast<size_t>(frame)]->setEnabled(true);
    const std::array<bool, 10> on = list_lamps(*complete_line);
    for (size_t k = 0; k < on.size(); ++k) set_list_lamp(list_lamps_[static_cast<size_t>(10 * frame) + k], on[k]);
}

void panel_window::set_busy(bool on) {
    const controls& c = controls_;
    if (busy == on && c.busy_lamp->isVisibleTo(this) == on) return;
    busy = on;
    c.busy_lamp->setVisible(on);
    c.busy_caption->setVisible(on);
    compact_status_->set_lamp(on);
}

void panel_window::show_meter(int level) {
    const int lit = meter_bars(level);
    for (int i = 0; i < 8; ++i) meter_bars_[static_cast<size_t>(i)]->setVisible(i < lit);
}

void panel_window::reply_watchdog() {
    // A scanner busy with a key answers the query only after the key.
    if (key_replies_.busy(now_ms())) return;
    controls_.status_line->setText("Retry:" + QString::number(poll_retries));
    if (!polling_allowed()) return;
    awaiting_reply = true;
    watchdog_timer_->stop();
    poll_timer_->stop();
    if (poll_retries < std::numeric_limits<int16_t>::max()) ++poll_retries;
    if (poll_retries > kReconnects && vfo_options[12] != 1) {
        give_up();
        return;
    }
    port_.discard_input();
    port_.send_cr("");
    if (!wait_while_open(kReconnectPause)) return;
    port_.close();
    if (!wait_while_open(kReconnectPause)) return;
    port_.open_configured();
    port_.discard_input();
    key_replies_.forget();
    poll_state = kAwaitTB;
    awaiting_reply = false;
    poll_timer_->start();
}

void panel_window::give_up() {
    // Stopped first, so nothing polls behind the message.
    poll_timer_->stop();
    collector_timer_->stop();
    polling_ = false;
    msg_box("No communication, check baudrate, comsettings. Press HOLD to try again.", msg_buttons::Ok, msg_icon::None,
            "", this);
    controls_.status_line->setText("No communication, Press HOLD to try again.");
}
