#pragma once
// The text of a printed PDF, page by page, as pdftotext reads it back with
// its columns; every run of blanks becomes one blank.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

inline std::vector<std::string> pdf_pages(const std::string& path) {
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    std::vector<std::string> out;
    for (const QString& page : pages) out.push_back(QString(page).replace(QRegularExpression(" +"), " ").toStdString());
    return out;
}
