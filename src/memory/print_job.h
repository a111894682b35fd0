#pragma once
// Draws laid-out pages on a printer through QPainter: one job from start()
// to finish(), in the font "Arial" 8.25, positions in twips from the
// printable area's corner, tab columns the font's average character width
// or narrower, so that each line ends inside the printable area.
#include "memory/print_layout.h"

#include <QFont>
#include <QPainter>

class QPrinter;

class print_job {
public:
    explicit print_job(QPrinter& printer);
    ~print_job();

    // Each false when the printer failed; the job is then over.
    bool start();
    bool page(const print_page& page);
    bool finish();

private:
    double px(int twips) const;

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    bool first_page_ = true;
};

// Printer failures carry this number and text in the messages.
inline constexpr int kPrinterErrorNumber = 482;
inline constexpr const char* kPrinterErrorText = "Printer error";
