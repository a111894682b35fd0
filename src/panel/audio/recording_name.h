#pragma once
// Where a recording is saved: a file in the audio folder named from the
// frequency or trunk ID, the tags and the start and end time.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <string>

// What the display showed while the busy lamp was lit (Windows-1252 bytes,
// as the scanner sent them) and when the recording ran.
struct recording_values {
    std::string rec_freq;
    std::string rec_id;  // "" when no trunk ID was shown
    std::string rec_channel_tag;
    std::string rec_bank_tag;
    QDateTime rec_start;
    QDateTime rec_end;
};

// A date and time in the locale's general form: its short date and its time
// of day with seconds ("12/03/2026 10:00:01").
QString general_date_time(const QDateTime& when, const QLocale& locale);

// "audio_freq-" or "audio_id-<id>_freq-", the frequency, both tags, start
// "_to_" end, ".wav"; ":" and "/" become "-" and blanks "_". Characters a
// file name cannot or should not hold (the other path separator, control
// characters, < > " | ? *) are replaced too, so the name never leads out of
// its folder.
QString recording_file_name(const recording_values& values, const QLocale& locale);

// The file's path in the audio folder (a path in the file system's text).
std::string recording_path(const std::string& audio_path, const QString& file_name);
