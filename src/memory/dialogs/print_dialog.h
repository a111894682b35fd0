#pragma once
// "Let's Print...": prints all memory banks, the search ranges or the bank on
// show on the printer, which "Setup Printer" lets the user choose.
#include "memory/print_layout.h"

#include <QDialog>
#include <cstdint>
#include <string>

class QPushButton;
class QRadioButton;
class print_job;

class print_dialog : public QDialog {
    Q_OBJECT
public:
    // file_name: the main window's, for the page heads.
    explicit print_dialog(const std::string& file_name, QWidget* parent = nullptr);

    int16_t print_choice = 3;  // 1 search ranges, 2 all banks, 3 the bank on show

protected:
    void showEvent(QShowEvent* event) override;

private:
    void print();
    void setup_printer();
    // False after a printer failure, which it has reported.
    bool print_bank(print_job& job, int16_t bank, int total_pages, int first_page);
    bool print_search(print_job& job);
    bool finish(print_job& job);

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        QRadioButton* all_banks_option;      // "All Memory Banks"
        QRadioButton* search_ranges_option;  // "Search / Edge Data"
        QRadioButton* bank_on_show_option;   // "Active Bank"
        QPushButton* setup_printer_button;   // "Setup Printer"
        QPushButton* cancel_button;          // "Cancel"
        QPushButton* print_button;           // "Print"
    } controls_{};
    print_context context_;
};
