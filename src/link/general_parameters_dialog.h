#pragma once
// The general-parameters window "UBC785 General parameters": the scanner's
// general settings read off its menu screens and set through its keys, its
// FIPS codes (kept in boxes that are not shown) and the reset of its whole
// memory. The window holds the scanner port from its load until it closes.
#include "link/dialog_link.h"

#include <array>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

class general_parameters_dialog : public link_dialog {
    Q_OBJECT
public:
    explicit general_parameters_dialog(QWidget* parent = nullptr);

    // The load: lists filled (nothing chosen), FIPS boxes from fips_codes,
    // the port and its opening commands.
    void load();

private:
    void read_from_scanner();
    void send_to_scanner();
    void reset_scanner();

    // The screen of an item of a menu; Unanswered when none came, Stopped
    // when the window closed or a write failed meanwhile.
    query_answer read_menu_screen(int menu, int item);
    // Chooses an option of the item (nothing for 0); false when the window closed.
    bool set_menu_option(int menu, int item, int option);
    // The code of a FIPS slot (1..15), "" when the scanner gave none; Stopped
    // when the window closed or a write failed meanwhile.
    query_answer read_fips(int slot);
    void send_fips();

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        // The general settings by general_item::combo; 4 and 7 to 10 are none.
        std::array<QComboBox*, 13> item_lists;
        std::array<QLineEdit*, 15> fips_boxes;  // the codes of slots 1..15
        QLineEdit* reset_word_box;              // "RESET" typed here allows the reset
        QPushButton* reset_button;              // "Reset UBC785"
        QPushButton* read_button;               // "Read from scanner"
        QPushButton* send_button;               // "Send to scanner"
        QPushButton* close_button;              // "Close"
    } controls_{};
    // Every FIPS slot came back from the scanner in this window: its codes
    // may be sent back.
    bool fips_read_ = false;
};
