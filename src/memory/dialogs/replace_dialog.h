#pragma once
// The find-and-replace dialog: replaces text inside the channel tags of the
// shown bank or of banks 1..10; it stays open until Close.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

class replace_dialog : public QDialog {
    Q_OBJECT
public:
    explicit replace_dialog(QWidget* parent = nullptr);

private:
    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by. "Current Bank" is the
    // other choice; nothing reads it.
    struct controls {
        QLineEdit* find_box;             // "Find What:"
        QLineEdit* replace_box;          // "Replace With:"
        QRadioButton* all_banks_option;  // "All Banks"
        QPushButton* apply_button;       // "Apply"
        QPushButton* close_button;       // "Close"
    } controls_{};
};
