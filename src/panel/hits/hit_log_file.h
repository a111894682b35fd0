#pragma once
// The hit log on disk while "Log History Data to disk:" is ticked: opened for
// appending, so a log kept over several sessions grows; a new or empty file
// gets the heading first. Every line is flushed at once, so a crash loses no
// hit already logged.
#include <QFile>
#include <string>

inline constexpr const char* kHitLogFirstLine = "TOLVEN,Zarvo, Vandrelund";

class hit_log_file {
public:
    // path is a file-system path. False, with the reason in error, when the
    // file cannot be opened; a name that is not a full path (such as the
    // Windows default "c:\log.csv") is refused, as it would land in whatever
    // folder the program was started from.
    bool open(const std::string& path, std::string& error);
    bool is_open() const { return file_.isOpen(); }
    // The line and CR LF; nothing while the file is not open.
    void write(const std::string& line);
    void close();

private:
    QFile file_;
};
