#pragma once
// The default-data dialog: which fields a new channel receives and with what
// value (defdata_flags, defdata_values row 0). Only OK changes them; the
// slots it does not show (trunk, PL/DPL, 7..10) stay as they are.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

class default_data_dialog : public QDialog {
    Q_OBJECT
public:
    explicit default_data_dialog(QWidget* parent = nullptr);

private:
    void store();

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        // One row a slot shown, slots 1, 2, 4, 5, 6: "Delay Time:", "Beep
        // Alert:", "Lockout:", "Attenuator:", "Record Out:".
        std::array<QCheckBox*, 5> slot_checks;
        std::array<QComboBox*, 5> slot_lists;
        QPushButton* ok_button;      // "OK"
        QPushButton* cancel_button;  // "Cancel"
    } controls_{};
};
