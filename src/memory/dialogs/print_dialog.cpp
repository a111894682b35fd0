/*
 * Builds the print dialog and prints on the shared printer through one print_job. The radio
 * buttons set print_choice. print starts the job, prints every bank, the search page or the bank
 * on show, and finishes the job only once all pages went through. Each failure is reported once
 * with its place, and the dialog closes with accept in every case.
 */
#include "memory/dialogs/print_dialog.h"

#include "core/dialogs.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "memory/print_job.h"
#include "memory/shared_printer.h"
#include "ui_print_dialog.h"

#include <QDate>
#include <QLocale>
#include <QPrintDialog>

namespace {
void printer_failed(const std::string& where) {
    // The message joins the place, the error number and its text, separated by crlf.
    msg_box(where + crlf + " Err = " + std::to_string(kPrinterErrorNumber) + crlf + " Error: " + kPrinterErrorText);
}
}  // namespace

print_dialog::print_dialog(const std::string& file_name, QWidget* parent) : QDialog(parent) {
    Ui::print_dialog form;
    form.setupUi(this);
    controls_ = {
        .all_banks_option = form.Option3D1_2,
        .search_ranges_option = form.Option3D1_1,
        .bank_on_show_option = form.Option3D1_3,
        .setup_printer_button = form.Command2,
        .cancel_button = form.Command3,
        .print_button = form.Command1,
    };
    const controls& c = controls_;
    // A fixed dialog: no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    connect(c.search_ranges_option, &QRadioButton::clicked, this, [this] { print_choice = 1; });
    connect(c.all_banks_option, &QRadioButton::clicked, this, [this] { print_choice = 2; });
    connect(c.bank_on_show_option, &QRadioButton::clicked, this, [this] { print_choice = 3; });
    connect(c.print_button, &QPushButton::clicked, this, &print_dialog::print);
    connect(c.setup_printer_button, &QPushButton::clicked, this, &print_dialog::setup_printer);
    connect(c.cancel_button, &QPushButton::clicked, this, &print_dialog::reject);
    // setChecked emits no clicked, so print_choice keeps its default 3, which matches this option.
    c.bank_on_show_option->setChecked(true);

    context_.file_name = file_name;
    // The date is fixed when the dialog is built and goes into every page head.
    context_.date = to_cp1252(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    context_.notice = "Printed with " + app_title;
}

void print_dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    center_on_screen(this);
}

void print_dialog::setup_printer() {
    // The dialog edits the shared printer in place, and later jobs print with those settings.
    QPrintDialog dialog(&shared_printer(), this);
    dialog.exec();
}

bool print_dialog::print_bank(print_job& job, int16_t bank, int total_pages, int first_page) {
    for (const print_page& page : bank_pages(bank, first_page, total_pages, context_)) {
        if (!job.page(page)) {
            printer_failed("Problem in printerroutine bank: " + std::to_string(bank));
            return false;
        }
    }
    return true;
}

bool print_dialog::print_search(print_job& job) {
    // The && means finish is tried only after the page succeeded; either failure gives the same
    // message.
    if (job.page(search_page(context_)) && job.finish()) return true;
    printer_failed("Problem in search printerroutine");
    return false;
}

bool print_dialog::finish(print_job& job) {
    if (job.finish()) return true;
    printer_failed("Problem in printerroutine #1");
    return false;
}

// The job is one: after a printer failure nothing more is sent to it.
void print_dialog::print() {
    print_job job(shared_printer());
    if (!job.start()) {
        printer_failed("Problem in printerroutine #1");
        // The dialog closes even when the job could not start.
        accept();
        return;
    }
    switch (print_choice) {
    case 2: {
        bool ok = true;
        // Banks 0..kDummyBank each start two pages after the previous one, with 22 pages in total;
        // for example, bank 4 begins on page 9. A failed bank stops the loop, and finish is then
        // skipped.
        for (int16_t b = 0; b <= kDummyBank && ok; ++b) ok = print_bank(job, b, 22, b * 2 + 1);
        if (ok) finish(job);
        break;
    }
    case 1: print_search(job); break;
    default:
        // This branch covers choice 3 and any value other than 1 or 2: the current bank, as pages
        // 1 and 2 of 2.
        if (print_bank(job, current_bank, 2, 1)) finish(job);
        break;
    }
    accept();
}
