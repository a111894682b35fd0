/*
 * Formats hit log lines by joining pieces with " , " in a fixed column order, leaving a column
 * empty where nothing stands between two separators. The time and date come from a hit_stamp made
 * by hit_stamp_of. The date always follows a bare comma. The CTCSS and DCS forms join the time and
 * the modulation with ", " instead of " , ".
 */
#include "panel/hits/hit_lines.h"

#include "core/text_codec.h"

namespace {

constexpr const char* kSep = " , ";

// Commas are replaced before encoding, so a locale date such as "12,03,2026" becomes "12 03 2026".
std::string without_commas(QString text) { return to_cp1252(text.replace(',', ' ')); }

}  // namespace

hit_stamp hit_stamp_of(const QDateTime& when, const QLocale& locale) {
    return {without_commas(locale.toString(when.time(), QLocale::ShortFormat)),
            without_commas(locale.toString(when.date(), QLocale::ShortFormat))};
}

std::string conventional_line(const conventional_hit& h, const hit_stamp& stamp) {
    // The two separator pairs after the frequency and after the CTCSS tone leave the ID and DCS
    // columns empty.
    return h.mode_word + kSep + std::to_string(h.bank) + ":" + h.bank_tag + kSep + h.channel + ":" + h.tag + kSep +
           h.frequency + kSep + kSep + h.ctcss + kSep + kSep + stamp.time + kSep + h.modulation + "," + stamp.date;
}

std::string trunk_line(const std::string& kind, int trunk_bank, const std::string& channel,
                       const std::string& frequency, const std::string& id, const hit_stamp& stamp,
                       const std::string& modulation) {
    return kind + kSep + std::to_string(trunk_bank) + kSep + channel + kSep + frequency + kSep + id + kSep + kSep +
           kSep + stamp.time + kSep + modulation + "," + stamp.date;
}

std::string ctcss_line(int bank, const std::string& channel, const std::string& frequency, const std::string& tone,
                       const hit_stamp& stamp, const std::string& modulation) {
    return std::string("SUB") + kSep + std::to_string(bank) + kSep + channel + kSep + frequency + kSep + " " + kSep +
           tone + kSep + " " + kSep + stamp.time + ", " + modulation + "," + stamp.date;
}

std::string dcs_line(int bank, const std::string& channel, const std::string& frequency, const std::string& code,
                     const hit_stamp& stamp, const std::string& modulation) {
    return std::string("DCS") + kSep + std::to_string(bank) + kSep + channel + kSep + frequency + kSep + " " + kSep +
           " " + kSep + code + kSep + stamp.time + ", " + modulation + "," + stamp.date;
}
