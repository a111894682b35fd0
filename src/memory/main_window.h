#pragma once
// The main window, the Memory Manager: the grid of the bank on show with its
// bank tabs, menus, toolbars and status bar. Its code is split by topic:
//   main_window.cpp                 construction (the form's controls bound), timers, hooks,
//                                   status bar, resize
//   main_window_startup.cpp         start_up, closing (confirm_exit and write_settings_files)
//   main_window_banks.cpp           store/redraw of the bank on show, bank switch
//   main_window_presentation.cpp    headings, widths, help texts, drop-downs, toolbars
//   main_window_clipboard.cpp       clipboard, line commands, undo
//   main_window_commands.cpp        which menu item and toolbar button runs what
//   main_window_line_commands.cpp   line commands, channel shift, fills, empty status
//   main_window_bank_commands.cpp   bank-wide commands, sorting, duplicate search
//   main_window_file_commands.cpp   New, Open, Save, Save As, last file, backup
//   main_window_imports.cpp         bank import from a memory file, Advanced Data Import,
//                                   older JORVEL files
//   main_window_editing.cpp         in-cell editing: keys, mouse, editing strip
//   main_window_bandplan.cpp        the bandplan check commands
//   main_window_scanner_commands.cpp  Read Data, Send Data, serial setup, Direct Tune
//   main_window_dialog_commands.cpp   the editing dialogs: copy/move/swap, Easy Fill, find,
//                                replace, active banks, default data, About
//   main_window_output_commands.cpp   CSV export, printing, software setup
//   main_window_web_service.cpp     the Internet menu
//   main_window_link_dialogs.cpp    the dialogs that talk to the scanner themselves
#include "memory/backup.h"
#include "memory/bank_sort.h"
#include "memory/bank_undo.h"
#include "memory/duplicate_search.h"
#include "memory/tag_history.h"
#include "memory/window_files.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabBar;
class QToolBar;
class panel_window;
class channel_grid;

namespace Ui {
class main_window;
}

class main_window : public QMainWindow {
    Q_OBJECT
public:
    explicit main_window(QWidget* parent = nullptr);
    ~main_window() override;

    // The start-up steps, in their fixed order. False when the start-up window
    // reported a bad port; the program then ends without showing this window.
    bool start_up();

    channel_grid& grid();

    // --- the grid and the table (bank on show = current_bank)
    void store_bank();
    void show_cell(int table_col, int row, int grid_col);
    void redraw_bank();
    void show_empty_status();
    // Bank switch to the tab strip's current tab.
    void bank_switch();
    // Tab captions and View-menu items from bank_tags; the Dummy tab reads
    // dummy_prefix + its tag.
    void show_bank_tags(const std::string& dummy_prefix = "");
    void set_tab_caption(int tab, const std::string& caption);
    void show_bank_tags_but_dummy_tab();  // the Dummy tab keeps its caption

    // --- presentation
    int current_col_kind() const;  // the column kind (1..13) of the current grid column; 0 for none
    void show_col_help();
    void add_tag_history(std::string& tag, int bank);
    void fill_tag_combos();
    void hide_toolbar();
    void show_toolbar();
    void show_help_text(const std::string& text);     // status panel 1
    void show_bank_name(const std::string& caption);  // status panel 3
    std::string status_text(int panel) const;     // panel 1..6

    // --- selection, clipboard and undo
    void undo_snapshot();
    void undo();
    void select_all_cells();
    void select_lines();
    void clear_selection();
    void copy_cells();
    void cut_cells();
    void paste_cells();
    void delete_cells();  // asks "Are you sure?" unless expert
    void cut_lines();
    void copy_lines();
    void paste_lines();

    // --- line commands (each marks the table when it changes a bank 1..10)
    void remove_empty_lines();
    void insert_empty_line();      // warns before lines with data are pushed off the bank
    void remove_selected_lines();  // asks "Are you sure?" unless expert
    void clear_selected_lines();   // asks "Are you sure?" unless expert
    void shift_row_down();         // the cursor's channel to the next higher channel number
    void shift_row_up();           // ... to the next lower one
    void shift_channel_up();       // the command "Shift Channel Up": shift_row_down, reversed by shiftdir
    void shift_channel_down();     // the command "Shift Channel Down": shift_row_up, reversed by shiftdir
    void fill_down();
    void fill_series();
    void show_bank_empty_status();

    // --- bank-wide commands
    void clear_current_bank();  // asks first; the search ranges stay
    void clear_lockout_channels();
    void remove_duplicate_channels();
    void remove_leading_spaces();
    void center_memory_tags();
    void sort_bank(sort_order order);
    bool sort_guard_edacs();  // true when the user declines sorting an EDACS bank
    void find_duplicates(duplicate_scope scope);

    // --- in-cell editing
    void choose_editor();
    void cycle_value();
    void option_to_cells();
    void paste_frequencies();

    // --- bandplan check (menu "Check Table using Bandplan", "Check Data In Table")
    void check_bandplan_current_bank();
    void check_bandplan_all_banks();
    void check_data_in_table();

    // --- files
    void new_command();
    void open_command();
    // "Save data?" before a command that clears the table; false stops it.
    bool may_clear_table();
    // One minute of the automatic backup (backup_timer_).
    void backup_tick(const QDateTime& now);
    // Writes to the current file, or asks for a name when there is none or
    // the current file is an older JORVEL file; true when the memory was written.
    bool save_command();
    bool save_as_command();  // true when the memory was written
    // The save dialog of Save and Save As, opened on folder.
    std::string ask_save_name(const std::string& folder);
    void load_memfile(const std::string& path);
    std::string file_name() const;  // the hidden file name box
    void set_file_name(const std::string& name);
    // Frequencies from MEM File...: the bank import window between an undo
    // snapshot and a redraw.
    void import_banks_command();
    void advanced_import_command();  // Advanced Data Import
    void open_jorvel_command();
    // Replaces the memory by an older JORVEL file's.
    void open_jorvel_file(const std::string& path);

    // --- the scanner
    void read_data_command();
    void send_data_command();
    void serial_setup_command();
    void set_direct_tune(bool on);
    // Opens the Virtual Control window, or brings an open one to the front.
    void virtual_control_command();
    // The dialogs that talk to the scanner themselves; the table is marked
    // modified when they changed what a memory file keeps.
    void bank_tags_command();
    void priority_channels_command();
    void other_options_command();
    void range_editor_command();

    // --- the editing dialogs, each with what the window does around it
    void copy_channels_command();
    void copy_banks_command();
    void easy_fill_command();
    void find_command();
    void replace_command();
    void active_banks_command();
    void default_data_command();
    void about_command();
    // --- CSV export, printing, software setup
    void export_csv_command();
    void print_command();
    void software_options_command();
    // --- windows of the imports
    void web_service_command();  // the web-service window, modeless, one at a time

    // --- the progress bar over status panel 4
    void progress_show(int value);
    void progress_hide();

    int16_t load_guard = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_status_bar();
    void register_hooks();
    // The constructor's form ties the menu items and toolbar buttons to commands.
    void connect_commands(const Ui::main_window& form);
    void connect_dialog_commands(const Ui::main_window& form);
    // Each of actions runs handler.
    void bind(std::initializer_list<QAction*> actions, const std::function<void()>& handler);
    void build_popup_menu();
    void set_toolbar_icons();
    void show_keyboard_shortcuts();
    void view_bank_clicked(int bank);

    void measure_kind_widths();  // default column widths from the window's font
    void setup_grid();
    void apply_grid_layout();
    void apply_alignment();
    void fill_drop_downs_delay_step();
    void fill_tone_drop_downs();
    void place_toolbars(bool shown);
    void editors_to_rest();
    void clear_tag_combos();
    void text_box_follows_cell();  // the text box shows the current frequency or tag cell
    int tag_box_width() const;     // pixels
    void mark_modified();  // an edit of a bank 1..10
    void mark_modified(const std::vector<int>& banks);  // a change of these banks, when one of them is 1..10
    // Undo snapshot, the change on mem_table of the bank on show, a mark when
    // it changed anything, redraw.
    void change_bank(const std::function<void(int bank)>& change);
    // A window that writes mem_table itself, in the bank on show or in
    // others: the undo snapshot before it, the grid held behind the table
    // while it is open, one undo for all the banks it changed, the redraw
    // after. Returns the banks it changed.
    std::vector<int> run_table_writer(const std::function<void()>& window);

    // Held, from right after the grid was stored, while a window or a read
    // writes mem_table behind the grid, which then shows what the table held
    // before: every store of the grid redraws it first, so no store takes
    // back what the table got.
    class grid_behind_table {
    public:
        explicit grid_behind_table(main_window& w) : w_(w) { ++w_.grid_behind_table_; }
        ~grid_behind_table() { --w_.grid_behind_table_; }
        grid_behind_table(const grid_behind_table&) = delete;
        grid_behind_table& operator=(const grid_behind_table&) = delete;

    private:
        main_window& w_;
    };

    // Exit: the questions, the panel and web windows closed, lastused.sav and
    // lastfile.ini written; false keeps the program open.
    bool confirm_exit();
    // Exit: the folder settings and the small settings files written.
    void write_settings_files();
    void note_exit_write(bool written, const std::string& file);
    void apply_window_place(const window_place& place);
    window_place current_window_place() const;
    std::array<int, 11> column_widths() const;
    void reopen_last_file();
    // "Not possible while Virtual Control is running" when it runs.
    bool refused_while_vc_runs();
    void direct_tune_on_move(bool by_user);

    bool write_memory(const std::string& path, const std::string& old_name);

    void connect_editing();
    bool grid_key(QKeyEvent* event);
    bool grid_key_down(QKeyEvent* event);
    bool text_box_key(QKeyEvent* event);
    void text_box_enter(int kind);
    void grid_selection_changed();
    void grid_double_click();
    void show_list_editor(int kind, bool single_row);
    void show_option_editor(int kind, bool single_row);
    // Sets a list's position as code does, which runs its Click.
    void set_list_index(QComboBox* list, int index);
    void list_clicked(QComboBox* list);
    void step_list(QComboBox* list, int delta);
    void edit_cells(const std::string& text);  // every selected cell
    bool bandplan_check_selection();           // true when a cell changed

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        // The editing strip above the bank tabs: two frames in one place,
        // one shown at a time, none while the selection spans columns.
        QFrame* editing_strip;
        QFrame* text_and_list_frame;  // the text box, or the list of the current column
        QHBoxLayout* text_and_list_layout;
        QLineEdit* text_box;                                // the frequency or tag of the current cell
        QLabel* text_length;                                // the number of characters in the text box
        QComboBox* step_box;                                // Step
        QComboBox* tone_box;                                // PL/DPL
        QComboBox* delay_box;                               // Delay Time
        QComboBox* tag_history_box;                         // every tag entered, sorted
        std::array<QComboBox*, 10> bank_tag_history_boxes;  // the tags entered in each bank 1..10
        QPushButton* info_button;                           // "Info", shown by a setting; it has no action
        QFrame* option_frame;                               // the option buttons of an On/Off or Mode column
        std::array<QRadioButton*, 5> value_options;         // captioned per column: "Off", "On" or the modes
        // Hidden twins of the lists with the same items, where the place of
        // a cell's value is looked up.
        QComboBox* step_twin;
        QComboBox* tone_twin;
        QComboBox* delay_twin;
        QComboBox* dcs_box;  // two hidden DCS code lists, filled and read nowhere
        QComboBox* dcs_twin;
        QPushButton* paste_special_button;  // "paste special", hidden: Paste Frequencies
        QLineEdit* file_name_box;           // hidden: the current file's path, or "Untitled"

        QTabBar* bank_tabs;  // banks 1..10, then the Dummy bank
        channel_grid* grid;

        std::array<QAction*, 12> view_bank_items;  // View: "Bank 1".."Bank 10", "Dummy", a hidden one
        QAction* toolbar_item;                     // View: "Toolbar", checkable
        QAction* undo_item;                        // Edit: "&Undo"
        QAction* shift_up_item;                    // Edit: "Shift Channel Up"
        QAction* shift_down_item;                  // Edit: "Shift Channel Down"
        QAction* fill_series_item;                 // Options: "Fill Series"
        QAction* virtual_control_item;             // "&Virtual Control"
        QAction* direct_tune_item;                 // "Direct Tune", checkable
        QAction* direct_tune_button;               // the same on the lower toolbar
        QToolBar* upper_toolbar;
        QToolBar* lower_toolbar;  // on a row of its own
        QStatusBar* status_bar;
    } controls_{};
    std::array<QLabel*, 6> panels_{};
    QProgressBar* progress_bar_ = nullptr;
    QElapsedTimer progress_shown_;  // since the bar was last painted
    QMenu* grid_popup_ = nullptr;  // the grid's right-click menu
    // Tests find the timers by their objectNames Timer1..Timer6.
    QTimer* redraw_timer_ = nullptr;      // Timer1: redraw, one-shot 500 ms
    QTimer* backup_timer_ = nullptr;      // Timer3: automatic backup, every 60 s
    QTimer* reopen_timer_ = nullptr;      // Timer4: reopens the last file, one-shot 200 ms
    QTimer* stop_reset_timer_ = nullptr;  // Timer5: clears stop_waiting, one-shot 3 s
    QTimer* vc_start_timer_ = nullptr;    // Timer6: opens the Virtual Control window, one-shot 750 ms
    std::unique_ptr<panel_window> vc_;  // the Virtual Control window, kept until the next opening

    tag_histories tags_;
    bank_undo undo_;
    int grid_behind_table_ = 0;  // grid_behind_table holds open
    std::array<int, 14> kind_widths_{};  // twips, per column kind
    std::array<std::string, 12> grid_headings_{};
    bool closing_ = false;
    int16_t typing_started = 0;  // 0: the next character typed in a frequency cell replaces it
    int16_t combo_preselect = 0;
    bool clearing_options_ = false;
    auto_backup backup_;
    bool backup_failed_ = false;  // reported once until a backup succeeds again
    std::vector<std::string> exit_failures_;  // "file: reason" of each file the exit could not write
    // The place last read from or written to window.dat, and the pixel
    // geometry it gave, so an unchanged window is written back unchanged.
    window_place placed_{};
    QRect placed_px_;
    QPointer<QWidget> web_window_;  // the web-service window while it is open
    // The older JORVEL file last read, which this program never writes over
    // unasked: its format is not this program's.
    std::string jorvel_file_;
};
