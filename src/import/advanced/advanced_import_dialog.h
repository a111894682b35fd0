#pragma once
// "Advanced Data Import": pulls frequency-like numbers out of a file or the
// clipboard into the found list, lets the user pick some into the selected
// list, and writes the picked values the scanner can hold into the frequency
// column of one bank of mem_table or puts them all on the clipboard. What a
// scan or an export leaves out is told. Modal from the main window's menu;
// modeless, one at a time, from the catcher's help window.
#include "import/advanced/value_scan.h"

#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class advanced_import_dialog : public QDialog {
    Q_OBJECT
public:
    // The modeless window, made when there is none, shown and raised.
    static advanced_import_dialog* show_modeless(QWidget* parent);

    explicit advanced_import_dialog(QWidget* parent = nullptr);

    void import_from_file();
    void import_from_clipboard();
    void export_to_clipboard();
    void export_to_table();

private:
    void show_found(const found_values& found);
    void move_first(QListWidget* from, QListWidget* to, int count);
    void move_current(QListWidget* from, QListWidget* to, const char* none_current);
    void move_row(QListWidget* from, int row, QListWidget* to);
    void clear_list(QListWidget* list);
    void show_counts();
    void clamp_start_channel();
    std::vector<std::string> selected_values() const;

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        QListWidget* found_list;             // "Frequency data found:"
        QLabel* found_count;
        QPushButton* clear_found_button;     // "Clear ^"
        QPushButton* pick_all_button;        // "All >>"
        QPushButton* pick_hundred_button;    // "100 >>"
        QPushButton* pick_one_button;        // ">>>"
        QPushButton* unpick_one_button;      // "<<<"
        QPushButton* unpick_all_button;      // "<< All"
        QListWidget* selected_list;          // "Data selected for import:"
        QLabel* selected_count;
        QPushButton* clear_selected_button;  // "Clear ^"
        QPushButton* from_file_button;       // "Import From File"
        QPushButton* from_clipboard_button;  // "Import From Clipboard"
        QPushButton* to_clipboard_button;    // "Export To Clipboard"
        QPushButton* to_table_button;        // "Export To Table:"
        QLineEdit* start_channel_box;        // "Starting at channel:"
        QComboBox* bank_list;                // "Bank:"
        QPushButton* close_button;           // "Close"
    } controls_{};
    std::string clip_text_;  // the clipboard text last scanned
};
