/*
 * Records from an audio_input into a temporary spool file and saves the spool as a WAV file.
 * open_new must come first, and set_format must come before record. Every verb checks input_ and
 * spool_, so a call made out of order returns an error code instead of acting. record appends at
 * the spool's end, so stopping and recording again extend one recording until seek_to_start
 * empties it.
 */
#include "panel/audio/wave_capture.h"

#include <QDir>

wave_capture::~wave_capture() { close(); }

int wave_capture::open_new() {
    close();
    input_ = make_audio_input();
    spool_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath("tolven-capture-XXXXXX.pcm"));
    if (!spool_->open()) {
        spool_.reset();
        return no_spool;
    }
    return ok;
}

int wave_capture::seek_to_start() {
    if (!input_) return not_open;
    if (!spool_) return no_spool;
    if (recording_) return cannot_record;
    return spool_->resize(0) && spool_->seek(0) ? ok : no_spool;
}

int wave_capture::set_format(const pcm_format& format) {
    if (!input_) return not_open;
    if (!input_->supports(format)) return no_device;
    format_ = format;
    return ok;
}

int wave_capture::record() {
    if (!input_) return not_open;
    if (!spool_) return no_spool;
    if (recording_) return ok;
    if (!spool_->seek(spool_->size())) return no_spool;
    if (!input_->start(format_, *spool_)) return cannot_record;
    recording_ = true;
    return ok;
}

int wave_capture::stop() {
    if (!input_) return not_open;
    if (!recording_) return ok;
    // recording_ is cleared before the input's answer is known, so even a failed stop leaves the
    // capture stopped and record can be called again.
    recording_ = false;
    return input_->stop() ? ok : input_failed;
}

int wave_capture::save(const std::string& path) {
    if (!input_ || !spool_) return not_open;
    if (recording_) stop();
    return write_wave_file(path, format_, *spool_) ? ok : cannot_save;
}

int wave_capture::close() {
    if (recording_) stop();
    input_.reset();
    spool_.reset();
    return ok;
}
