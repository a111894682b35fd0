#pragma once
// The range editor "Search Events:": the scanner's ten search ranges A..J
// with start, end, mode, step and tag, filled from the presets of SEARCH.TXT,
// read from the scanner or sent to it. Apply and Ok store them in
// search_ranges, and so does a Send that went out whole; start, end and tag
// are mirrored into bank 11 of mem_table as they are stored. A Read the
// scanner leaves unanswered says so once; the boxes keep what was read.
// The editor holds the scanner port from its load until it closes; it has no
// close box.
#include "link/dialog_link.h"
#include "link/awaited_queries.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

class range_editor : public link_dialog {
    Q_OBJECT
public:
    explicit range_editor(QWidget* parent = nullptr);

    // The load: SEARCH.TXT into the preset lists, the ranges into the boxes,
    // the port and its opening commands.
    void load();

private:
    struct range_controls {
        QLineEdit* start;   // "Start:"
        QLineEdit* end;     // "End:"
        QLineEdit* tag;     // "Alpha Tag (max. 16)"
        QComboBox* mode;    // "Mode:"
        QComboBox* step;    // "Step:"
        QComboBox* preset;  // "Preset Search Ranges:"
    };
    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        std::array<range_controls, 10> rows;  // ranges A..J
        QPushButton* read_button;             // "Read"
        QPushButton* send_button;             // "Send"
        QPushButton* clear_button;            // "Clear"
        QPushButton* apply_button;            // "Apply"
        QPushButton* ok_button;               // "Ok"
        QPushButton* cancel_button;           // "Cancel"
        QProgressBar* progress_bar;
    } controls_{};

    // The boxes checked and formatted, into edit_ranges.
    void validate_ranges();
    void show_ranges();
    // edit_ranges into search_ranges, start, end and tag into bank 11.
    void store_ranges();
    void apply();
    void clear_ranges();
    void choose_preset(int range, int entry);
    void read_ranges();
    void send_ranges();
    // The editor's presence check: 1 when a UBC785XLT answers "SI"; nullopt
    // when the editor closed or the port failed meanwhile.
    std::optional<int16_t> check_scanner();
    // The presence check before Read or Send: false when no UBC785XLT
    // answered (not_found shown), or the editor closed or the port failed
    // meanwhile.
    bool scanner_answers(const char* not_found);
    // The screen of an item of a range; Unanswered when none came, Stopped
    // when the editor closed or a write failed meanwhile.
    query_answer read_range_screen(int range, int item);
    // Chooses an option of the range's item; false when the editor closed.
    bool set_range_option(int range, int item, int option);
    // Each range's limit command ("LL" or "LU") with a pause; progress from
    // first, every step apart. False when the editor closed.
    bool send_limits(const char* head, int field, int first, int step);
    void progress(int value);

    // The working copy of search_ranges fields 0..4: [field][range].
    std::string edit_ranges[5][10];
    int16_t scanner_found = 0;
};
