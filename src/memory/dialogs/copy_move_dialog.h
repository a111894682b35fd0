#pragma once
// The copy/move/swap dialog. edit_mode chooses its mode when it is built:
// "Memory Manager1" works on whole banks, anything else on channels. It writes
// mem_table, bank_tags and the setting copytags, nothing else.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class copy_move_dialog : public QDialog {
    Q_OBJECT
public:
    explicit copy_move_dialog(QWidget* parent = nullptr);

    void apply();  // Apply

private:
    bool all_banks() const;
    void fill_lists();
    void choice_clicked();  // Current Bank / All Banks
    void set_dirty();
    void set_clean();
    void ok();

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        QLabel* from_label;                 // "From", in bank mode "Load Bank:"
        QComboBox* from_list;
        QLabel* to_label;                   // "To", in bank mode "Save Bank:"
        QComboBox* to_list;
        QCheckBox* with_bank_tag_check;     // "Include Bank Tag", bank mode only
        QRadioButton* current_bank_option;  // "Current Bank", channel mode only
        QRadioButton* all_banks_option;     // "All Banks", channel mode only
        QRadioButton* copy_option;          // "Copy"
        QRadioButton* move_option;          // "Move"
        QRadioButton* swap_option;          // "Swap"
        QPushButton* apply_button;          // "Apply"
        QPushButton* cancel_button;         // "Cancel"
        QPushButton* ok_button;             // "Ok"
    } controls_{};
    bool bank_mode_ = false;
    bool dirty_ = false;
};
