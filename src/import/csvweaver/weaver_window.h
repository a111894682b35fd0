#pragma once
// The CSV Weaver window "CSV Weaver: Import And Modify CSV Files .104": a
// small spreadsheet that opens a CSV or text file through the line rules,
// lets the user tidy the cells and saves the result as a CSV file. It reads
// and writes no shared table; its only output is the files it saves. It is
// modeless and not owned by the main window, so it stays open (and the
// program running) after the main window has closed. Its code is split:
//   weaver_window.cpp           construction, status bar, popup menu, cell editor,
//                               which menu item and button runs what, line rules,
//                               selection, editing, place and size, closing
//   weaver_window_commands.cpp  the File, Edit and Options commands, Add Column, Apply
#include "import/csvweaver/column_labels.h"
#include "import/csvweaver/line_rules.h"
#include "import/csvweaver/weaver_grid.h"

#include <QMainWindow>
#include <QRect>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStatusBar;
class weaver_model;
class weaver_view;

namespace Ui {
class weaver_window;
}

class weaver_window : public QMainWindow {
    Q_OBJECT
public:
    explicit weaver_window(QWidget* parent = nullptr);
    ~weaver_window() override;

    // Shows the one window, making it when none is open; it deletes itself
    // when closed.
    static weaver_window* show_window();

    weaver_grid& grid() { return grid_; }
    weaver_view& view();
    const column_labels& labels() const { return labels_; }
    std::string status_text(int panel) const;  // panel 1..6

    // --- File menu
    void new_command();
    void new_from_clipboard();
    void open_command();
    void open_file(const std::string& path);
    // True when the file was written.
    bool save_as_command();

    // --- Edit and Options menus, buttons
    void cut_command();
    void copy_command();
    void paste_command();
    void select_all_command();
    void delete_command();
    void remove_lines_command();
    void fill_down_command();
    void remove_empty_lines_command();
    void add_column_command();
    void apply_command();

    // A double click on the grid: the cell editor for a selection in one
    // row, a sort for a selection down one column.
    void grid_double_click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter in the cell editor ends the edit and goes no further.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connect_commands(const Ui::weaver_window& u);
    void build_status_bar();
    void build_popup_menu();
    void build_cell_editor();
    void fill_digit_list(int first, int last);
    line_rules current_rules() const;

    // Cells changed, the shape did not.
    void texts_changed();
    // "Save changes?" when the grid changed since it was opened, made or
    // saved; false when the user keeps it (Cancel, or a save that did not
    // happen).
    bool may_discard_grid();
    void selection_moved();
    void place_editor();
    void commit_editor();
    // An edit in progress is written into its cell before anything else
    // changes the grid, so its text never lands in a row that moved.
    void end_edit();
    // The command, run once an edit in progress has ended.
    std::function<void()> with_edit_ended(void (weaver_window::*command)());

    void apply_geometry();
    void save_geometry();

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        QPushButton* add_column_button;  // "Add Column"
        weaver_view* grid_view;
        QFrame* options_panel;  // the tabs below the grid
        // "File Open Filter Options:", the line rules
        QCheckBox* comma_rule;        // "Line must have at least one comma"
        QCheckBox* frequency_rule;    // "Line must include a frequency"
        QCheckBox* dash_rule;         // "Line must include a dash"
        QCheckBox* digits_rule;       // "Line must include a number of at least"
        QComboBox* digit_count_list;  // "digits."
        QCheckBox* string_rule;       // "Line must include following string:"
        QLineEdit* rule_string_text;
        // "Filters:", on the selected cells
        QRadioButton* replace_option;  // "Replace String:"
        QLineEdit* replace_from_text;
        QLineEdit* replace_by_text;       // "by:"
        QRadioButton* lower_case_option;  // "Convert Selection To Lower Case"
        QRadioButton* upper_case_option;  // "Convert Selection To Upper Case"
        QPushButton* apply_button;        // "Apply"
        QStatusBar* status_bar;
    } controls_{};
    weaver_grid grid_;
    column_labels labels_;
    weaver_model* model_ = nullptr;
    QLineEdit* cell_editor_ = nullptr;  // objectName "Text7"
    QMenu* popup_ = nullptr;
    std::array<QLabel*, 6> panels_{};
    bool sort_ascending_ = true;
    bool grid_changed_ = false;
    // The place read at load, in twips, and the pixels it gave: a window the
    // user has not moved or sized writes back what it read.
    std::array<int, 4> placed_twips_{};
    QRect placed_px_;
};
