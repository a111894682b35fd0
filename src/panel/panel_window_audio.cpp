// The "Audio Setup" and "Audio Rec." pages and the "Audio Recording" menu
// over the recorder: arming with "Start", "Stop", AutoStart and the menu, the
// quality, the post-busy delay and the folder the recordings go to.
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "panel/audio/audio_recorder.h"
#include "panel/panel_settings.h"
#include "panel/panel_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

// Builds the recorder and wires it to this window. The view callback reads the Recording menu
// check, busy, the record-out box and a pointer to lcd each time the recorder calls it, so it
// always sees the current state. The mark and record-out callbacks write the recorder's
// Windows-1252 text into the page's labels.
void panel_window::connect_audio() {
    const controls& c = controls_;
    recorder_ = new audio_recorder(this);
    recorder_->view = [this] {
        const controls& c = controls_;
        return recorder_view{c.recording_on_action->isChecked(), busy, c.record_out_box->isChecked(), &lcd};
    };
    recorder_->show_mark = [this](const std::string& mark) { controls_.recording_mark->setText(from_cp1252(mark)); };
    recorder_->show_record_out = [this](const record_out& r) {
        const controls& c = controls_;
        c.record_out_channel->setText(QString::number(r.channel));
        c.record_out_bank->setText(QString::number(r.bank));
        c.record_out_row->setText(QString::number(r.row));
        c.record_out_flag->setText(from_cp1252(r.flag));
    };

    autostart_timer_ = new QTimer(this);
    autostart_timer_->setObjectName("Timer14");
    autostart_timer_->setInterval(1000);
    // While AutoStart is unticked, each tick does nothing and the timer keeps running. The first
    // tick with it ticked arms recording once and stops the timer, so a later untick or Stop is
    // not undone.
    connect(autostart_timer_, &QTimer::timeout, this, [this] {
        if (!controls_.autostart_box->isChecked()) return;
        arm_recording(true);
        autostart_timer_->stop();
    });
    connect(c.start_button, &QPushButton::clicked, this, [this] { arm_recording(true); });
    connect(c.stop_button, &QPushButton::clicked, this, [this] { arm_recording(false); });
    connect(c.recording_properties_action, &QAction::triggered, recorder_, &audio_recorder::properties);
    // Both options report toggled, but only the one turned on sets the quality. A switch from low
    // to medium therefore calls set_quality once, with 1.
    connect(c.low_quality_option, &QRadioButton::toggled, this, [this](bool on) {
        if (on) recorder_->set_quality(0);
    });
    connect(c.medium_quality_option, &QRadioButton::toggled, this, [this](bool on) {
        if (on) recorder_->set_quality(1);
    });
    connect(c.post_busy_delay_bar, &QScrollBar::valueChanged, recorder_, &audio_recorder::set_post_busy_delay);
    connect(c.audio_folder_button, &QPushButton::clicked, this, &panel_window::choose_audio_folder);
}

// The AutoStart timer runs only between open_audio and close_audio.
void panel_window::open_audio() {
    recorder_->open();
    autostart_timer_->start();
}

void panel_window::close_audio() {
    autostart_timer_->stop();
    recorder_->close();
}

// "Start" and "Stop". Stopping ends and saves a running recording.
void panel_window::arm_recording(bool on) {
    const controls& c = controls_;
    c.recording_on_action->setChecked(on);
    c.start_button->setEnabled(!on);
    c.stop_button->setEnabled(on);
    // Start leaves the mark as it is; Stop clears it to an empty string.
    if (!on) recorder_->set_recording_mark("");
}

// A cancelled choice keeps the folder.
void panel_window::choose_audio_folder() {
    int32_t flags = 2;
    const std::string folder = browse_folder(this, "Choose a folder:", flags);
    if (folder.empty()) return;
    controls_.audio_folder->setText(QString::fromStdString(folder));
    // audio_path changes only for a non-empty choice, together with the folder shown on the page.
    audio_path = folder;
}
