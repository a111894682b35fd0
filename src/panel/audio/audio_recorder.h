#pragma once
// Recording while the squelch is open. While recording is armed, a trigger
// tick every 25 ms looks at the busy lamp (and, when asked, at the record flag
// of the channel on show): a lit lamp keeps the recording going and renews
// the values its file is named by; a lamp that stays out for the post-busy
// delay ends it. The recording mark drives the capture device: its change to
// "Recording" starts a recording, its change to "" ends and saves it.
#include "panel/audio/recording_name.h"
#include "panel/audio/wave_capture.h"
#include "panel/lcd_parse.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>

class QTimer;
class QWidget;

// 1 after a device failure: recording does nothing until the window opens
// again.
extern int16_t audio_disabled;
// The format recordings are made in, set by the quality.
extern int32_t audio_rate;
extern int16_t audio_channels;
extern int16_t audio_bits;

// What the trigger reads from the panel on each tick.
struct recorder_view {
    bool armed = false;           // "Audio Recording ON" has its check mark
    bool busy = false;            // the busy lamp is lit
    bool use_record_out = false;  // "Use Record Out parameter"
    const lcd_screen* lcd = nullptr;
};

// The channel on show and its record flag in the channel table ("" when the
// number points outside the table).
struct record_out {
    int32_t channel = 0;
    int32_t bank = 0;
    int32_t row = 0;
    std::string flag;
};
record_out look_up_record_out(const std::string& channel_text);

class audio_recorder : public QObject {
    Q_OBJECT
public:
    // The timers are the window's: the trigger ("Timer9") and the post-busy
    // timer ("Timer5"); its messages show over it.
    explicit audio_recorder(QWidget* window);

    std::function<recorder_view()> view;
    std::function<void(const std::string& mark)> show_mark;
    std::function<void(const record_out&)> show_record_out;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    // At opening: recording enabled again, the device opened in the format of
    // audio_quality, the trigger started.
    void open();
    // At closing: a running recording is ended and saved; the device closed.
    void close();

    const std::string& recording_mark() const { return mark_; }
    // A change of the mark starts or ends a recording; the same text again
    // does nothing.
    void set_recording_mark(const std::string& mark);

    // "Low" (0) or "Medium" (1).
    void set_quality(int16_t quality);
    // Menu "Properties": a running recording saved, the device opened anew.
    void properties();
    void set_post_busy_delay(int ms);

    // Taken from the display while the lamp is lit; start and end times.
    recording_values values;

private:
    void trigger_tick();
    void post_busy_tick();
    void capture(const lcd_screen& lcd);
    // The mark turned to "Recording": a capture started.
    void start_recording();
    // The mark emptied: the capture ended and saved under its name.
    void save_recording();
    void open_capture();
    void set_capture_format();
    void record_capture();
    void stop_capture();
    void save_capture(const std::string& path);
    void close_capture();
    void format_by_quality();
    // A message over the window.
    void tell(const std::string& text) const;

    QWidget* window_;                    // messages show over it
    QTimer* trigger_timer_ = nullptr;    // trigger, 25 ms
    QTimer* post_busy_timer_ = nullptr;  // post-busy, post_busy_delay ms
    wave_capture capture_;
    std::string mark_;
    // A start or an end is under way (its message boxes let timers run):
    // the ticks and the mark wait for it.
    bool in_progress_ = false;
};
