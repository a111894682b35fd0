#include "memory/shared_printer.h"

#include <QPrinter>

namespace {
// Qt leaves a printer whose engine failed to begin (a PDF printer given no
// file, as on a system without printers) "active" with nothing painting on
// it, and then refuses every change, so no later print could succeed.
bool stuck(const QPrinter& printer) {
    return printer.printerState() == QPrinter::Active && !printer.paintingActive();
}

// A fresh printer with the settings the user can give in the setup dialog.
QPrinter* fresh_copy(const QPrinter& old) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(old.outputFormat());
    if (old.outputFormat() == QPrinter::NativeFormat) printer->setPrinterName(old.printerName());
    // An empty name would switch the printer to the native format.
    if (!old.outputFileName().isEmpty()) printer->setOutputFileName(old.outputFileName());
    printer->setPageLayout(old.pageLayout());
    printer->setCopyCount(old.copyCount());
    printer->setCollateCopies(old.collateCopies());
    printer->setDuplex(old.duplex());
    printer->setColorMode(old.colorMode());
    printer->setPageOrder(old.pageOrder());
    return printer;
}
}  // namespace

QPrinter& shared_printer() {
    // Lives until the process ends, past the application object.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    if (stuck(*printer)) {
        QPrinter* fresh = fresh_copy(*printer);
        delete printer;
        printer = fresh;
    }
    return *printer;
}
