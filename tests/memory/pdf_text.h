#pragma once
// The text of a printed PDF, page by page, as pdftotext reads it back: with
// its columns as blanks, or word by word with each word's box.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <string>
#include <vector>

inline QByteArray pdftotext_output(const QStringList& arguments) {
    QProcess p;
    p.start("pdftotext", arguments);
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

// Every run of blanks becomes one blank.
inline std::vector<std::string> pdf_pages(const std::string& path) {
    QStringList pages = QString::fromUtf8(pdftotext_output({"-layout", QString::fromStdString(path), "-"})).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    std::vector<std::string> out;
    for (const QString& page : pages) out.push_back(QString(page).replace(QRegularExpression(" +"), " ").toStdString());
    return out;
}

// A word's box in points from the paper's top left corner.
struct pdf_word {
    std::string text;
    double left = 0, top = 0, right = 0;
};

inline std::vector<std::vector<pdf_word>> pdf_words(const std::string& path) {
    std::vector<std::vector<pdf_word>> pages;
    QXmlStreamReader xml(pdftotext_output({"-bbox", QString::fromStdString(path), "-"}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"page") {
            pages.emplace_back();
        } else if (xml.name() == u"word" && !pages.empty()) {
            const auto at = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
            pdf_word word{{}, at("xMin"), at("yMin"), at("xMax")};
            word.text = xml.readElementText().toStdString();
            pages.back().push_back(word);
        }
    }
    return pages;
}
