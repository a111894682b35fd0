#pragma once
// "Export CSV data": writes the channels of the bank on show or of all banks,
// the search ranges, or the trunk IDs to a comma-separated file.
#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

class csv_export_dialog : public QDialog {
    Q_OBJECT
public:
    explicit csv_export_dialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ok();

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        // In export_choice order: "Export Current Bank", "Export All Memory
        // Banks", "Export Search/Edge Data", "Export Trunk Id's (current
        // bank)", "Export Trunk Id's (all banks)".
        std::array<QRadioButton*, 5> choice_options;
        QPushButton* ok_button;      // "Ok"
        QPushButton* cancel_button;  // "Cancel"
    } controls_{};
};
