#pragma once
// "Import frequency data from MEM files": copies channel banks of another
// memory file into mem_table, one bank at a time into a bank of the user's
// choice (the Dummy bank included), or all ten into the same banks. Modal;
// the main window takes its undo snapshot before and redraws after.
#include "import/memimport/memfile_banks.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

class bank_import_dialog : public QDialog {
    Q_OBJECT
public:
    // Asks for the file and shows the window until it closes; true when a
    // bank of mem_table was written.
    static bool run(QWidget* parent);

    explicit bank_import_dialog(QWidget* parent = nullptr);

    // Before showing: options captioned and coloured, the file asked for and read.
    // False when the user cancelled the file choice.
    bool ask_for_file();

    enum class apply_outcome { Copied, NoTarget, Declined };
    apply_outcome apply();
    void import_all();

private:
    void read_file(const std::string& path);
    void fill_viewer();
    void show_target_captions();
    void choose_source(int bank);
    void choose_target(int bank);
    void toggle_names();
    void ok();

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        QTableWidget* viewer;                          // "Selected MEM File Viewer:", the file's frequencies
        std::array<QRadioButton*, 10> source_options;  // banks 1..10 of the file
        QPushButton* names_button;                     // "Names" or "Default": the source options' captions
        std::array<QRadioButton*, 11> target_options;  // banks 1..10 and the Dummy bank of mem_table
        QLabel* not_empty_note;                        // "Memory banks in red are not empty."
        QPushButton* import_all_button;                // "Import All banks"
        QPushButton* apply_button;                     // "Apply"
        QPushButton* cancel_button;
        QPushButton* ok_button;
    } controls_{};
    memfile_banks banks_;
    bool read_complete_ = false;  // only a whole file may be copied
    int source_ = 0;
    int target_ = -1;  // none chosen
    bool names_shown_ = false;
    bool copied_ = false;  // a bank of mem_table was written
};
