#pragma once
// A sound input that makes its samples up: a steady tone, written into the
// sink every 10 ms at the format's rate, as a sound card delivers them. Tests
// install it in place of the computer's input and read what it did.
#include "panel/audio/audio_input.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QTimer>
#include <cmath>
#include <memory>

struct synthetic_sound {
    bool present = true;  // false: the machine has no sound input
    int starts = 0;
    qint64 written = 0;   // sample bytes written, all recordings
};

class synthetic_input : public audio_input {
public:
    explicit synthetic_input(synthetic_sound& sound) : sound_(sound) {}

    bool supports(const pcm_format&) override { return sound_.present; }

    bool start(const pcm_format& format, QIODevice& sink) override {
        if (!sound_.present) return false;
        ++sound_.starts;
        format_ = format;
        sink_ = &sink;
        sent_ = 0;
        clock_.start();
        timer_ = std::make_unique<QTimer>();
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { feed(); });
        timer_->start(10);
        return true;
    }

    bool stop() override {
        if (timer_) feed();
        timer_.reset();
        return true;
    }

private:
    void feed() {
        const qint64 frames = clock_.elapsed() * format_.rate / 1000;
        QByteArray bytes;
        for (; sent_ < frames; ++sent_) {
            const double v = std::sin(2.0 * M_PI * 440.0 * static_cast<double>(sent_) / format_.rate);
            if (format_.bits == 16) {
                const auto s = static_cast<int16_t>(v * 12000);
                bytes.append(static_cast<char>(s & 0xFF));
                bytes.append(static_cast<char>((s >> 8) & 0xFF));
            } else {
                bytes.append(static_cast<char>(128 + static_cast<int>(v * 90)));
            }
        }
        sound_.written += sink_->write(bytes);
    }

    synthetic_sound& sound_;
    pcm_format format_;
    QIODevice* sink_ = nullptr;
    qint64 sent_ = 0;
    QElapsedTimer clock_;
    std::unique_ptr<QTimer> timer_;
};

// Every capture opened from now on records from the synthetic input.
inline void use_synthetic_input(synthetic_sound& sound) {
    set_audio_input_maker([&sound] { return std::make_unique<synthetic_input>(sound); });
}
