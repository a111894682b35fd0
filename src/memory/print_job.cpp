/*
 * Paints print_page layouts on a QPrinter through one QPainter. start() begins painting, each
 * page() after the first opens a new sheet, and finish() ends the painter; the destructor ends it
 * if finish() was never reached.
 */
#include "memory/print_job.h"

#include "core/text_codec.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <algorithm>

print_job::print_job(QPrinter& printer) : printer_(printer), font_("Arial") { font_.setPointSizeF(8.25); }

print_job::~print_job() {
    if (painter_.isActive()) painter_.end();
}

// There are 1440 twips to an inch, so 1000 twips at 1200 dpi is about 833.3 device pixels.
double print_job::px(int twips) const { return twips * printer_.resolution() / 1440.0; }

bool print_job::start() {
    if (!painter_.begin(&printer_)) return false;
    painter_.setFont(font_);
    return true;
}

bool print_job::page(const print_page& page) {
    if (!painter_.isActive()) return false;
    // The first page goes on the sheet that begin() opened; only later pages ask for a new one.
    if (!first_page_ && !printer_.newPage()) return false;
    first_page_ = false;

    const QFontMetricsF metrics(font_, &printer_);
    const double left = px(page.left_twips);
    const QRectF paper = printer_.paperRect(QPrinter::DevicePixel);
    // Stand-ins for Arial can be wider than it: the columns then close up
    // rather than run off the page.
    const double column = tab_column_width(page, metrics.averageCharWidth(),
                                           printer_.pageRect(QPrinter::DevicePixel).width() - left,
                                           [&](const std::string& text) {
                                               return metrics.horizontalAdvance(from_cp1252(text));
                                           });
    auto draw = [&](double x, double y, const std::string& text) {
        // drawText takes the baseline, so the ascent is added to put the top of the text at y.
        painter_.drawText(QPointF(x, y + metrics.ascent()), from_cp1252(text));
    };

    double y = px(kPrintTopTwips);
    for (const print_line& line : page.lines) {
        // Tab 1 starts at the origin, and tab n starts (n − 1) columns to the right of it.
        for (const print_cell& cell : line.cells) draw(left + (cell.tab - 1) * column, y, cell.text);
        y += metrics.lineSpacing();
        if (line.rule_below) {
            y += px(kRuleGapTwips);
            painter_.drawLine(QPointF(left, y), QPointF(left + paper.width() - px(kRuleShortTwips), y));
        }
    }
    // On a short page the footer goes below the text rather than over it.
    draw(left, std::max(y, px(kPrintTopTwips) + paper.height() - px(kFooterRiseTwips)), page.footer);
    return printer_.printerState() != QPrinter::Error;
}

bool print_job::finish() {
    if (!painter_.isActive()) return false;
    return painter_.end() && printer_.printerState() != QPrinter::Error;
}
