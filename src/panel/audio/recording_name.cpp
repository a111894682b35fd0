/*
 * Builds a recording's file name and path. Each display value is decoded from Windows-1252, and
 * the start and end are written as the locale's short date and its long time with the zone field
 * dropped. Every character of the joined name then passes through safe_char before ".wav" is
 * appended.
 */
#include "panel/audio/recording_name.h"

#include "core/text_codec.h"
#include "core/text_file.h"

namespace {

// The locale's long time without its time zone, which the general form does
// not show.
QString time_without_zone(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        // Text between single quotes is literal in a Qt time format, so a 't' inside quotes is
        // kept; the quote characters themselves are copied unchanged.
        if (c == '\'') quoted = !quoted;
        if (!quoted && c == 't') continue;
        out += c;
    }
    // simplified() removes the blanks left where the zone field stood, e.g. "h:mm:ss AP t" becomes
    // "h:mm:ss AP".
    return out.simplified();
}

QChar safe_char(QChar c) {
    switch (c.unicode()) {
    case ':':
    case '/':
    case '\\': return '-';
    case ' ': return '_';
    case '<':
    case '>':
    case '"':
    case '|':
    case '?':
    case '*': return '_';
    default: return c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar('_') : c;
    }
}

}  // namespace

QString general_date_time(const QDateTime& when, const QLocale& locale) {
    return locale.toString(when.date(), QLocale::ShortFormat) + " " + locale.toString(when.time(), time_without_zone(locale));
}

QString recording_file_name(const recording_values& v, const QLocale& locale) {
    QString name = v.rec_id.empty() ? "audio_freq-" : "audio_id-" + from_cp1252(v.rec_id) + "_freq-";
    name += from_cp1252(v.rec_freq) + "_" + from_cp1252(v.rec_channel_tag) + "_" + from_cp1252(v.rec_bank_tag) + "_" +
            general_date_time(v.rec_start, locale) + "_to_" + general_date_time(v.rec_end, locale);
    for (QChar& c : name) c = safe_char(c);
    return name + ".wav";
}

std::string recording_path(const std::string& audio_path, const QString& file_name) {
    return join_path(audio_path, file_name.toStdString());
}
