/*
 * Drives recording from the panel by polling. trigger_tick reads a recorder_view every 25 ms and
 * captures the display values while the lamp (and, if asked, the record flag) says so; otherwise
 * it starts the post-busy timer, whose tick empties the recording mark. set_recording_mark turns
 * mark changes into start_recording and save_recording on the wave_capture device.
 * format_by_quality sets the format globals from audio_quality, and they are read when a recording
 * starts. in_progress_ makes ticks and mark changes wait while a start or save runs.
 */
#include "panel/audio/audio_recorder.h"

#include "core/dialogs.h"
#include "core/numeric.h"
#include "core/program_folder.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "panel/panel_settings.h"

#include <QFileInfo>
#include <QTimer>
#include <QWidget>

int16_t audio_disabled = 0;
// These defaults hold only until open or set_quality calls format_by_quality.
int32_t audio_rate = 6000;
int16_t audio_channels = 1;
int16_t audio_bits = 8;

namespace {

constexpr const char* kRecording = "Recording";

std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string without_leading_blanks(const std::string& s) {
    return s.substr(std::min(s.find_first_not_of(' '), s.size()));
}

// Ends a start or an end however it returns.
class progress_guard {
public:
    explicit progress_guard(bool& flag) : flag_(flag) { flag_ = true; }
    ~progress_guard() { flag_ = false; }
    progress_guard(const progress_guard&) = delete;
    progress_guard& operator=(const progress_guard&) = delete;

private:
    bool& flag_;
};

}  // namespace

record_out look_up_record_out(const std::string& channel_text) {
    record_out r;
    r.channel = int32_of(channel_text);
    // Channels are numbered 100 to a bank, from bank 1: channel 250 gives bank 3, row 50; channel
    // 100 gives bank 1, row 100.
    r.bank = (r.channel - 1) / 100 + 1;
    r.row = r.channel - 100 * (r.bank - 1);
    if (r.bank >= 1 && r.bank <= kMemBanks && r.row >= 0 && r.row < kMemRows)
        r.flag = mem_table[kColRecord][r.row][r.bank - 1];
    return r;
}

audio_recorder::audio_recorder(QWidget* window) : QObject(window), window_(window) {
    setObjectName("recorder");
    trigger_timer_ = new QTimer(window);
    trigger_timer_->setObjectName("Timer9");
    trigger_timer_->setInterval(25);
    post_busy_timer_ = new QTimer(window);
    post_busy_timer_->setObjectName("Timer5");
    post_busy_timer_->setInterval(100);
    connect(trigger_timer_, &QTimer::timeout, this, &audio_recorder::trigger_tick);
    connect(post_busy_timer_, &QTimer::timeout, this, &audio_recorder::post_busy_tick);
}

void audio_recorder::open() {
    // Cleared first so a device failure before opening no longer blocks recording.
    audio_disabled = 0;
    open_capture();
    format_by_quality();
    open_capture();
    trigger_timer_->start();
}

void audio_recorder::close() {
    // The timers stop before the mark empties, so no tick can start a new recording while the
    // running one is saved.
    trigger_timer_->stop();
    post_busy_timer_->stop();
    set_recording_mark("");
    close_capture();
}

void audio_recorder::set_recording_mark(const std::string& mark) {
    // Ignored during a start or save, so a tick or nested call cannot start or save twice. A text
    // other than "Recording" or "" is only stored and shown.
    if (in_progress_ || mark == mark_) return;
    mark_ = mark;
    if (show_mark) show_mark(mark_);
    if (mark_ == kRecording)
        start_recording();
    else if (mark_.empty())
        save_recording();
}

void audio_recorder::set_quality(int16_t quality) {
    // A running recording is kept, in the format it was started in.
    set_recording_mark("");
    audio_quality = quality;
    open_capture();
    format_by_quality();
    open_capture();
}

void audio_recorder::properties() {
    set_recording_mark("");
    open_capture();
    format_by_quality();
    // Only delays of 100..1000 ms are applied; any other value leaves the timer's interval
    // unchanged.
    if (post_busy_delay >= 100 && post_busy_delay <= 1000) post_busy_timer_->setInterval(post_busy_delay);
}

void audio_recorder::set_post_busy_delay(int ms) {
    post_busy_timer_->setInterval(ms);
    post_busy_delay = static_cast<int16_t>(ms);
}

void audio_recorder::trigger_tick() {
    if (in_progress_ || audio_disabled == 1 || !view) return;
    const recorder_view v = view();
    if (!v.armed || !v.lcd) return;
    bool take = v.busy;
    if (v.use_record_out) {
        const record_out r = look_up_record_out(v.lcd->channel_text);
        if (show_record_out) show_record_out(r);
        // With the record-out option, a lit lamp records only on channels whose record flag is
        // exactly "1".
        take = v.busy && r.flag == "1";
    }
    if (take) {
        capture(*v.lcd);
        post_busy_timer_->stop();
    } else if (!post_busy_timer_->isActive()) {
        // Started once when the lamp goes out, not again on every tick.
        post_busy_timer_->start();
    }
}

void audio_recorder::capture(const lcd_screen& lcd) {
    // Called on every taking tick. The same mark again is ignored, so later ticks only refresh the
    // values.
    set_recording_mark(kRecording);
    values.rec_freq = lcd.freq_text;
    values.rec_id = lcd.trunk_display ? without_leading_blanks(lcd.trunk_id_text) : "";
    values.rec_channel_tag = trimmed(lcd.lcd_text[2]);
    // A channel line naming a bank or list is not a channel tag, so the tag is left empty.
    if (values.rec_channel_tag.find("Bank ") != std::string::npos ||
        values.rec_channel_tag.find("List ") != std::string::npos)
        values.rec_channel_tag.clear();
    values.rec_bank_tag = trimmed(lcd.lcd_text[3]);
}

void audio_recorder::post_busy_tick() {
    // A lamp lit again when the delay runs out keeps the recording. The timer runs on and ends it
    // at the first tick that finds the lamp out, unless a taking tick stops the timer first.
    if (in_progress_ || !view || view().busy) return;
    set_recording_mark("");
    values.rec_freq.clear();
    values.rec_channel_tag.clear();
    values.rec_bank_tag.clear();
    post_busy_timer_->stop();
}

void audio_recorder::start_recording() {
    if (audio_disabled == 1) return;
    {
        progress_guard busy(in_progress_);
        open_capture();
        set_capture_format();
        if (audio_disabled == 0) record_capture();
        values.rec_start = clock();
    }
    // Nothing records: the mark does not say otherwise.
    if (audio_disabled == 1) set_recording_mark("");
}

void audio_recorder::save_recording() {
    if (audio_disabled == 1) return;
    progress_guard busy(in_progress_);
    stop_capture();
    values.rec_end = clock();
    save_capture(recording_path(audio_path, recording_file_name(values, QLocale())));
    open_capture();
}

void audio_recorder::open_capture() { capture_.open_new(); }

void audio_recorder::set_capture_format() {
    // A failed seek only warns; a failed format disables recording until the next open.
    if (capture_.seek_to_start() != 0) tell("Starting recording failed!");
    if (capture_.set_format({audio_rate, audio_channels, audio_bits}) != 0) {
        audio_disabled = 1;
        tell("No audio device, recording disabled");
    }
}

void audio_recorder::record_capture() {
    if (capture_.record() != 0) {
        audio_disabled = 1;
        tell("No Audio Recording Device Available..");
    }
}

void audio_recorder::stop_capture() {
    if (capture_.stop() != 0) tell("Stopping recording failed!");
}

// A recording the audio folder cannot take (gone, full, not writable) is not
// lost: it is kept under its name in the program folder, and the message
// says where.
void audio_recorder::save_capture(const std::string& path) {
    const bool folder_ok = !audio_path.empty() && QFileInfo(QString::fromStdString(audio_path)).isDir();
    if (folder_ok && capture_.save(path) == 0) return;
    std::string message = "Saving file failed, file name was: " + to_cp1252(QString::fromStdString(path));
    const std::string kept = program_file(QFileInfo(QString::fromStdString(path)).fileName().toStdString());
    // Skipped when the path already is the program-folder one, so the same failed save is not
    // tried twice. Otherwise the file is saved again under the same name in the program folder.
    if (kept != path && capture_.save(kept) == 0)
        message += crlf + "The recording was saved in the program folder instead: " + to_cp1252(QString::fromStdString(kept));
    msg_box(message, msg_buttons::Ok, msg_icon::Exclamation, "", window_);
}

void audio_recorder::close_capture() { capture_.close(); }

void audio_recorder::tell(const std::string& text) const {
    msg_box(text, msg_buttons::Ok, msg_icon::None, "", window_);
}

void audio_recorder::format_by_quality() {
    const pcm_format f = format_of_quality(audio_quality);
    audio_rate = f.rate;
    audio_channels = f.channels;
    audio_bits = f.bits;
}
