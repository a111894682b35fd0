#pragma once
// The active banks dialog: which of the ten banks take part in scanning
// (scan_banks) and in searching (search_banks). Only Ok changes them.
#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

class active_banks_dialog : public QDialog {
    Q_OBJECT
public:
    explicit active_banks_dialog(QWidget* parent = nullptr);

private:
    void tick(int first, bool on);  // ten boxes from first
    void store();

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        std::array<QCheckBox*, 20> bank_checks;  // 0..9 scan banks, 10..19 search banks
        QPushButton* all_scan_banks_button;      // "All" of "Scanbank:"
        QPushButton* clear_scan_banks_button;    // "Clr" of "Scanbank:"
        QPushButton* all_search_banks_button;    // "All" of "Searchbank:"
        QPushButton* clear_search_banks_button;  // "Clr" of "Searchbank:"
        QPushButton* ok_button;                  // "Ok"
        QPushButton* cancel_button;              // "Cancel"
    } controls_{};
};
