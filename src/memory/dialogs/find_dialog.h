#pragma once
// The find dialog: reports, one hit per press of "Find >>", the next channel
// whose frequency or tag holds the search text. It changes no table; its two
// choices live in the settings findoptie0 and findoptie1.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class find_dialog : public QDialog {
    Q_OBJECT
public:
    explicit find_dialog(QWidget* parent = nullptr);

    void find_next();  // "Find >>"

private:
    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        QLineEdit* search_text;
        QRadioButton* in_frequencies;   // "Frequency"
        QRadioButton* in_tags;          // "Comments": the channel tags
        QRadioButton* in_current_bank;  // "Current Bank"
        QRadioButton* in_all_banks;     // "All Banks"
        QPushButton* find_button;       // "Find >>"
        QLabel* hit_channel;            // the channel found
        QLabel* hit_bank;               // its bank, when all banks are searched
    } controls_{};
    int position_ = 0;  // row or channel of the last hit; 0: from the beginning
};
