#pragma once
// The Easy Fill dialog: fills a range of channels with a frequency series and,
// field by field, with a tag and channel settings, straight into mem_table.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class easy_fill_dialog : public QDialog {
    Q_OBJECT
public:
    // first_row..last_row: the main grid's selected rows; one row offers the
    // whole shown bank.
    easy_fill_dialog(int first_row, int last_row, QWidget* parent = nullptr);

    void apply();  // Apply

private:
    void fill_lists();
    void set_range(int from, int to);
    void filter_boxes();
    void enable_apply();

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by. Each field's tick says
    // whether Apply fills it.
    struct controls {
        QLineEdit* from_channel_box;       // "From channel:"
        QLineEdit* to_channel_box;         // "To channel:"
        QPushButton* whole_bank_button;    // "Default": the shown bank's 100 channels
        QPushButton* all_channels_button;  // "All Channels"
        QCheckBox* frequency_field;        // "Frequency:"
        QLineEdit* start_frequency_box;    // "Start:", MHz
        QComboBox* series_step_list;       // "Step:" of the frequency series, kHz
        QCheckBox* tag_field;              // "Tag:"
        QLineEdit* tag_box;
        QLabel* tag_length;                // characters in the tag
        QCheckBox* tag_series_check;       // "Fill Series"
        QCheckBox* delay_field;            // "Delay Time:"
        QComboBox* delay_list;
        QCheckBox* record_field;           // "Record:"
        QComboBox* record_list;
        QCheckBox* beep_field;             // "Beep Alert:"
        QComboBox* beep_list;
        QCheckBox* tone_field;             // "PL/DPL:"
        QComboBox* tone_list;
        QCheckBox* tone_auto_check;        // "Auto Increase"
        QCheckBox* lockout_field;          // "Lockout:"
        QComboBox* lockout_list;
        QCheckBox* atten_field;            // "Att:"
        QComboBox* atten_list;
        QCheckBox* mode_field;             // "Mode:"
        QComboBox* mode_list;
        QCheckBox* step_field;             // "Step:" of each channel
        QComboBox* step_list;
        QPushButton* apply_button;         // "Apply"
        QPushButton* cancel_button;        // "Cancel"
        QPushButton* ok_button;            // "Ok"
    } controls_{};
};
