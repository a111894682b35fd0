// The "Audio Setup" and "Audio Rec." pages and the "Audio Recording" menu
// over the recorder: arming with "Start", "Stop", AutoStart and the menu, the
// quality, the post-busy delay and the folder the recordings go to.
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "panel/audio/audio_recorder.h"
#include "panel/panel_settings.h"
#include "panel/panel_window.h"
#include "ui_panel_window.h"

#include <QTimer>

void panel_window::connect_audio() {
    recorder_ = new audio_recorder(this);
    recorder_->view = [this] {
        return recorder_view{ui->mnuAudioOn->isChecked(), busy, ui->Check11->isChecked(), &lcd};
    };
    recorder_->show_mark = [this](const std::string& mark) { ui->Label27->setText(from_cp1252(mark)); };
    recorder_->show_record_out = [this](const record_out& r) {
        ui->recChannel->setText(QString::number(r.channel));
        ui->recBank->setText(QString::number(r.bank));
        ui->recRow->setText(QString::number(r.row));
        ui->recFlag->setText(from_cp1252(r.flag));
    };

    autostart_timer_ = new QTimer(this);
    autostart_timer_->setObjectName("Timer14");
    autostart_timer_->setInterval(1000);
    connect(autostart_timer_, &QTimer::timeout, this, [this] {
        if (!ui->Check1->isChecked()) return;
        arm_recording(true);
        autostart_timer_->stop();
    });
    connect(ui->cmdStart, &QPushButton::clicked, this, [this] { arm_recording(true); });
    connect(ui->cmdStop, &QPushButton::clicked, this, [this] { arm_recording(false); });
    connect(ui->mnuProperties, &QAction::triggered, recorder_, &audio_recorder::properties);
    connect(ui->Option1_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on) recorder_->set_quality(0);
    });
    connect(ui->Option1_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) recorder_->set_quality(1);
    });
    connect(ui->HScroll1, &QScrollBar::valueChanged, recorder_, &audio_recorder::set_post_busy_delay);
    connect(ui->cmdAudioPath, &QPushButton::clicked, this, &panel_window::choose_audio_folder);
}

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
    ui->mnuAudioOn->setChecked(on);
    ui->cmdStart->setEnabled(!on);
    ui->cmdStop->setEnabled(on);
    if (!on) recorder_->set_recording_mark("");
}

// A cancelled choice keeps the folder.
void panel_window::choose_audio_folder() {
    int32_t flags = 2;
    const std::string folder = browse_folder(this, "Choose a folder:", flags);
    if (folder.empty()) return;
    ui->Label33->setText(QString::fromStdString(folder));
    audio_path = folder;
}
