#pragma once
// The lines of the hit log: one comma-separated line per hit, in the four
// forms of a conventional hit, a trunk ID hit, a CTCSS tone and a DCS code.
// Every piece stands as the display showed it (Windows-1252 bytes, blanks
// kept), so the log's columns line up with the history's.
#include <QDateTime>
#include <QLocale>
#include <string>

// The time of day and the date of a hit in the locale's short forms. A comma
// in either would split a column, so it becomes a blank.
struct hit_stamp {
    std::string time;
    std::string date;
};
hit_stamp hit_stamp_of(const QDateTime& when, const QLocale& locale);

// "SCAN , 3:Fire Dept , 0205:Fire North ,  145.5250 ,  ,  ,  , 10:00 , NFM,12/03/2026"
struct conventional_hit {
    std::string mode_word;  // "VFO", "SCAN", "CONV" or "SRC"
    int bank = 0;
    std::string bank_tag;   // display line 4
    std::string channel;
    std::string tag;        // display line 3
    std::string frequency;
    std::string ctcss;
    std::string modulation;
};
std::string conventional_line(const conventional_hit& hit, const hit_stamp& stamp);

// "ID , 3 , 1-2 ,  851.0125 , 4567 ,  ,  , 10:00 , FM,12/03/2026"; kind "ID" or "P25".
std::string trunk_line(const std::string& kind, int trunk_bank, const std::string& channel,
                       const std::string& frequency, const std::string& id, const hit_stamp& stamp,
                       const std::string& modulation);

// "SUB , 3 , 0205 ,  145.5250 ,   , 114.8 ,   , 10:00, NFM,12/03/2026", and the
// "DCS" line with the code in the DCS column.
std::string ctcss_line(int bank, const std::string& channel, const std::string& frequency, const std::string& tone,
                       const hit_stamp& stamp, const std::string& modulation);
std::string dcs_line(int bank, const std::string& channel, const std::string& frequency, const std::string& code,
                     const hit_stamp& stamp, const std::string& modulation);
