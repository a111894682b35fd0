#pragma once
// The capture device: a waveaudio recorder with the verbs of a multimedia
// command set (open, seek to start, set the format, record, stop, save,
// close). Each verb answers 0 on success and a non-zero error otherwise.
// Samples go into a spool file in the system's temporary folder while they
// are recorded, so a long recording does not fill the memory; "save" writes
// them out as a WAV file.
#include "panel/audio/audio_input.h"
#include "panel/audio/wave_file.h"

#include <QTemporaryFile>
#include <memory>
#include <string>

class wave_capture {
public:
    enum error : int { ok = 0, not_open = 1, no_spool = 2, no_device = 3, cannot_record = 4, input_failed = 5,
                       cannot_save = 6 };

    ~wave_capture();

    // A new, empty capture on a fresh input; one that was open is closed
    // first, unsaved.
    int open_new();
    // Drops what was recorded.
    int seek_to_start();
    // no_device when there is no input or it cannot record the format.
    int set_format(const pcm_format& format);
    int record();
    int stop();
    // The recording as a WAV file at path (see write_wave_file).
    int save(const std::string& path);
    int close();

private:
    std::unique_ptr<audio_input> input_;
    std::unique_ptr<QTemporaryFile> spool_;
    pcm_format format_;
    bool recording_ = false;
};
