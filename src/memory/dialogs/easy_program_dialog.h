#pragma once
// The Easy Program dialog "Easy Program:": delay, record, beep alert, lockout
// and attenuator programmed straight into the scanner for a range of
// channels. It neither reads nor writes the channel table. The dialog holds
// the scanner port from its load until it closes; closing it (Cancel, Escape
// or the window manager) also stops a run under way.
#include "link/dialog_link.h"
#include "memory/dialogs/easy_program.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class easy_program_dialog : public link_dialog {
    Q_OBJECT
public:
    explicit easy_program_dialog(QWidget* parent = nullptr);

    // The load: lists filled, bank 1 chosen, the port and its opening commands.
    void load();

private:
    void choose_bank(int index);
    void set_range(int start, int end);
    void program();
    // Channel by channel; returns early when the dialog closed or the port
    // failed, noting how far it got.
    void program_range(int start, int end);

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        QRadioButton* all_banks_option;    // "All Banks"
        QRadioButton* single_bank_option;  // "Single Bank:"
        QComboBox* bank_list;
        QLineEdit* start_channel_box;      // "Start:"
        QLineEdit* end_channel_box;        // "End:"
        // One row a setting, in the order of easy_row_entries: "Delay:",
        // "Record/Line out:", "Beep AL:", "Lock Out:", "Attenuator:".
        std::array<QCheckBox*, kEasyRows> setting_checks;
        std::array<QComboBox*, kEasyRows> setting_lists;
        QLabel* channel_line;              // the channel being programmed
        QPushButton* start_button;         // "Start"
        QPushButton* cancel_button;        // "Cancel"
    } controls_{};
};
