#pragma once
// A source of recorded samples: the computer's sound input or, in tests, a
// synthetic one. The capture device (wave_capture) asks the input in use for
// a format and lets it write samples into its spool.
#include "panel/audio/wave_file.h"

#include <functional>
#include <memory>

class QIODevice;

class audio_input {
public:
    virtual ~audio_input() = default;
    // An input is there and records this format.
    virtual bool supports(const pcm_format& format) = 0;
    // Samples of the format are written into sink from now on, as they come.
    // False when recording cannot start.
    virtual bool start(const pcm_format& format, QIODevice& sink) = 0;
    // No more samples. False when the input failed while it recorded.
    virtual bool stop() = 0;
};

// The input a new capture records from: the system's default sound input,
// unless a maker was set (tests).
std::unique_ptr<audio_input> make_audio_input();
void set_audio_input_maker(std::function<std::unique_ptr<audio_input>()> maker);
