#pragma once
// A number locale with a decimal comma, as many users run the program under,
// made with localedef into a temporary folder when the system has none.
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <cstring>

// Switches LC_NUMERIC to such a locale; false when none can be had.
inline bool use_comma_locale() {
    auto comma = [] { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; };
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && comma()) return true;
    static QTemporaryDir dir;
    if (!dir.isValid()) return false;
    QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", dir.filePath("de_DE.UTF-8")});
    setenv("LOCPATH", dir.path().toLocal8Bit().constData(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && comma();
}
