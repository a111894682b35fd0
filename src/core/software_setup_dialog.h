#pragma once
// "Software Setup:": the software options on five tabs. The dialog edits
// copies; Ok puts them into the settings in memory, which reach setup.ini and
// the registry at exit. Cancel changes nothing.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;

class software_setup_dialog : public QDialog {
    Q_OBJECT
public:
    explicit software_setup_dialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ok();
    void choose_folder(QLabel* label);

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by. The boxes that each carry one
    // setting are bound by name in kBoxes.
    struct controls {
        QTabWidget* tabs;
        QComboBox* alignment_list;        // "Grid Text Alignment:"
        QLabel* open_folder;              // "Default Directory:"
        QPushButton* open_folder_browse;  // "..."
        QLabel* model_caption;            // "Scanner Model:", never shown
        QComboBox* model_list;            // never shown
        QCheckBox* round_box;             // "Round Frequencies according to bandplan."
        QComboBox* bandplan_list;         // "Bandplan Option:"
        QScrollBar* backup_delay_bar;     // minutes between backups
        QLabel* backup_delay_value;
        QLabel* backup_delay_unit;        // "Minute." or "Minutes."
        QLabel* backup_folder;
        QPushButton* backup_folder_browse;  // "..."
        QPushButton* ok_button;
        QPushButton* cancel_button;
    } controls_{};
};
