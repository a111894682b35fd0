// The system's default sound input through Qt Multimedia. The device is
// looked up when a recording is set up, so a default the user changed in the
// desktop's sound settings is taken by the next recording.
#include "panel/audio/audio_input.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

namespace {

QAudioFormat qt_format(const pcm_format& f) {
    QAudioFormat q;
    q.setSampleRate(f.rate);
    q.setChannelCount(f.channels);
    q.setSampleFormat(f.bits == 16 ? QAudioFormat::Int16 : QAudioFormat::UInt8);
    return q;
}

class qt_audio_input : public audio_input {
public:
    bool supports(const pcm_format& format) override {
        device_ = QMediaDevices::defaultAudioInput();
        return !device_.isNull() && device_.isFormatSupported(qt_format(format));
    }

    bool start(const pcm_format& format, QIODevice& sink) override {
        if (device_.isNull()) device_ = QMediaDevices::defaultAudioInput();
        if (device_.isNull()) return false;
        source_ = std::make_unique<QAudioSource>(device_, qt_format(format));
        source_->start(&sink);
        return source_->error() == QAudio::NoError && source_->state() != QAudio::StoppedState;
    }

    bool stop() override {
        if (!source_) return true;
        const QAudio::Error e = source_->error();
        const bool failed = e == QAudio::OpenError || e == QAudio::IOError || e == QAudio::FatalError;
        source_->stop();
        source_.reset();
        return !failed;
    }

private:
    QAudioDevice device_;
    std::unique_ptr<QAudioSource> source_;
};

std::function<std::unique_ptr<audio_input>()>& maker() {
    static std::function<std::unique_ptr<audio_input>()> m;
    return m;
}

}  // namespace

std::unique_ptr<audio_input> make_audio_input() {
    if (maker()) return maker()();
    return std::make_unique<qt_audio_input>();
}

void set_audio_input_maker(std::function<std::unique_ptr<audio_input>()> m) { maker() = std::move(m); }
