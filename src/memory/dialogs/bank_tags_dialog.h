#pragma once
// The bank-tag dialog "Setup Bank Tags": the twelve bank tags (banks 1..10,
// Dummy, and the hidden Search entry), which Ok stores in bank_tags and
// "Update scanner now" stores and sends to the scanner at once. The dialog
// holds the scanner port from its load until it closes.
#include "link/dialog_link.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class bank_tags_dialog : public link_dialog {
    Q_OBJECT
public:
    explicit bank_tags_dialog(QWidget* parent = nullptr);

    // The load: the boxes from bank_tags, the port and its opening commands.
    void load();

private:
    // The boxes into bank_tags.
    void store();
    void update_scanner();
    void edit_boxes(std::string (*edit)(std::string_view));

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        std::array<QLabel*, 9> bank_captions;  // "Bank 1".."Bank 9"; bank 10 and Dummy keep the form's
        std::array<QLineEdit*, 12> tag_boxes;  // banks 1..10, Dummy, Search (hidden)
        std::array<QLabel*, 12> tag_lengths;   // characters in each box
        QPushButton* clear_all_button;         // "Clear All"
        QPushButton* default_tags_button;      // "Default"
        QPushButton* left_button;              // "Left"
        QPushButton* center_button;            // "Center"
        QPushButton* update_scanner_button;    // "Update scanner now"
        QPushButton* ok_button;                // "Ok"
        QPushButton* cancel_button;            // "Cancel"
    } controls_{};
};
