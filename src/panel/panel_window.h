#pragma once
// The Virtual Control window: a remote front panel of the scanner. It holds
// the serial port from opening to closing and polls the scanner's display and
// status, one query at a time, on three timers (poll, collector, watchdog).
// Its code is split by topic:
//   panel_window.cpp           the controls bound, the keys built; opening, closing, size,
//                              settings to and from the controls
//   panel_window_poll.cpp      the poll engine and the reply dispatch
//   panel_window_display.cpp   the drawn display and the "Font" page
//   panel_window_audio.cpp     the audio pages and menu over the recorder
//   panel_window_mode.cpp      key lamps, captions and the status line by the mode
//   panel_window_keys.cpp      keys, direct commands and the key queue
//   panel_window_resume.cpp    Auto Resume and the skip of encrypted traffic
//   panel_window_extender.cpp  the search-range extender
//   panel_window_hits.cpp      hit detection, the hit log and the history
//   panel_window_status.cpp    the compact status window while minimised
#include "link/scanner_port.h"
#include "panel/hits/hit_detector.h"
#include "panel/hits/hit_history.h"
#include "panel/hits/hit_log_file.h"
#include "panel/key_queue.h"
#include "panel/key_replies.h"
#include "panel/lcd_parse.h"
#include "panel/panel_settings.h"

#include <QDateTime>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTableWidget;
class QTimer;
class audio_recorder;
class lcd_cell;
class status_window;

class panel_window : public QMainWindow {
    Q_OBJECT
public:
    explicit panel_window(QWidget* parent = nullptr);
    ~panel_window() override;

    // The opening: settings, display and place; the window is shown; then
    // the port, the start-up queries and polling.
    void open();
    // Opened and not closed since.
    bool is_open() const { return opened_ && !closed_; }

    // A pause of seconds (at most 5) while events run, ended early by
    // stop_waiting. False when the window closed meanwhile: the caller stops
    // at once.
    bool wait_while_open(float seconds);

    // The poll engine (panel_window_poll.cpp).
    void start_polling();
    void stop_polling();
    // After polling gave up (HOLD or MANUAL): the port reopened and the
    // timers started again.
    void restart_polling();

    // An LCD reply parsed and drawn (panel_window_display.cpp).
    void parse_lcd(std::string_view reply);

    // vfo.ini rewritten from the window and the settings.
    void save_vfo_ini();

    // --- the panel's shared state
    // Poll engine.
    int16_t poll_state = 0;      // the awaited reply (poll_code)
    int16_t poll_retries = 0;
    bool awaiting_reply = false;
    bool fast_cycle = false;
    std::string poll_reply;
    std::string mode_code;
    std::string modulation;
    std::string step_text;
    int signal_level = 0;        // 0..255
    int16_t trunk_bank = 0;      // 1..10, 0 none
    bool busy = false;           // the busy lamp is lit
    // Display.
    lcd_screen lcd;
    std::string font_name = "Terminal";
    int16_t font_size = 24;
    int16_t font_bold = 1;
    int32_t text_color = 0;          // &HBBGGRR, the swatches' colours
    int32_t text_back_color = 0;
    int32_t display_back_color = 0;
    bool unloading = false;
    // Mode and keys.
    int16_t mode_class = 0;      // 0 manual, 1 scan, 2 trunk or other, 3 search
    int32_t stop_time = 0;       // seconds of the day since the scanner stands on one channel; 0 scanning
    int16_t resume_after = 5;    // Auto Resume, seconds
    std::function<double()> time_of_day;  // seconds since midnight (tests set a clock of their own)
    // Hit log.
    hit_state hits;
    hit_history history;
    std::function<QDateTime()> hit_clock;  // when a hit is logged (tests set a clock of their own)

    // Lamps, captions, key layout and status line by mode_code
    // (panel_window_mode.cpp); show_mode_keys runs show_mode_text first.
    void show_mode_keys();
    void show_mode_text();

    // The keys (panel_window_keys.cpp): function keys 0..11, second row, digits 0..11.
    void press_function_key(int k);
    void press_second_row_key(int k);
    void press_digit(int k);
    // A command (ended by CR LF) to the scanner between poll queries: at once
    // when no query awaits its reply and no sequence waits, else queued.
    void send_key(const std::string& command);
    // A timed sequence, queued behind what waits.
    void run_keys(const std::vector<key_step>& steps);

    // The search-range extender (panel_window_extender.cpp).
    void fill_search_grid();
    void program_search_range(int row);

    // Hit detection and the hit log (panel_window_hits.cpp): the hit timer's tick, a
    // line into the history, the log file and the grid; the grid redrawn from
    // the history; the history and the "Only Log new" marks emptied.
    void detect_hits();
    void log_hit(const std::string& line);
    void show_history();
    void clear_history();

    // The compact status window (panel_window_status.cpp).
    status_window& compact_status() const { return *compact_status_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // panel_window.cpp
    void read_settings();
    void place_window();
    void open_port();
    void startup_queries();
    // Closing: the port, the timers and the keys stopped, the settings saved;
    // then the main window takes over again.
    void stop_and_save();
    void hand_back_to_main();
    void write_display_settings();
    void style_window();  // colours and sizes the form cannot hold
    void build_keys();
    QLabel* function_key(int k) const { return function_keys_[static_cast<size_t>(k)]; }
    // The boxes whose ticks vfo.ini keeps, by their option number.
    std::array<std::pair<QCheckBox*, int>, 8> vfo_option_boxes() const;

    // panel_window_poll.cpp
    void build_poll_lamps();
    void poll_step();
    void dispatch_reply();
    void handle_reply(const std::string& line);
    void drop_input();
    void reply_watchdog();
    void give_up();
    void set_busy(bool on);
    void show_meter(int level);
    void show_list(int frame, const std::string& raw, const std::string* complete_line);
    bool polling_allowed() const;

    // panel_window_display.cpp
    void setup_display();
    void apply_display_font();
    void draw_line(int line);
    void place_line(const std::vector<lcd_cell*>& cells, int min_twips);
    void blink_tick();
    void connect_font_page();
    void use_custom_display(bool on);
    void pick_color(int32_t& color);
    void default_colors();
    void show_swatches();
    void apply_colors();

    // panel_window_audio.cpp
    void connect_audio();
    void open_audio();
    void close_audio();
    void arm_recording(bool on);
    void choose_audio_folder();

    // panel_window_hits.cpp
    void connect_hits();
    void setup_log_grid();
    void log_to_disk(bool on);
    void choose_log_file();
    void save_history();
    void copy_history();
    void close_log();

    // panel_window_mode.cpp, panel_window_keys.cpp, panel_window_resume.cpp, panel_window_extender.cpp
    void connect_keys();
    void connect_list_lamps();
    void build_trunk_lists();
    void connect_vfo();
    void tune_vfo();
    bool serve_keys();  // true when a step was taken
    void end_keys();
    void start_key_timers();
    void auto_resume_tick();
    void watch_enc_text();
    void skip_if_encrypted();
    double now_of_day() const;
    static int64_t now_ms();  // a monotonic clock for the keys' pauses and replies
    void toggle_list_lamp(int i);  // list_lamps_[i]

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        // Menus.
        QAction* exit_action;                  // "Exit"
        QAction* recording_on_action;          // "Audio Recording ON"
        QAction* recording_properties_action;  // "Properties"
        QAction* copy_action;                  // "Copy": the selected history cells
        // Above the pages.
        QWidget* background;                   // the window's own, around the display and the pages
        QLabel* title;                         // "TOLVEN Virtual Control Pro"
        QFrame* display_panel;                 // the drawn display with the status and tag lines
        QLabel* status_caption;                // "Status:"
        QLabel* status_line;                   // the mode, the retries, the lost link
        QLabel* trunk_id_tag;                  // the tag of the trunk ID heard
        QWidget* status_column;                // the lamps and the menu help beside the display
        QFrame* busy_lamp;
        QLabel* busy_caption;                  // "Busy"
        QWidget* meter;                        // the S-meter's bars
        QLabel* recording_mark;
        QFrame* menu_help;                     // the card of the scanner menu's items
        QTabWidget* pages;
        // "Keyboard"
        QWidget* key_pad;
        // "History"
        QTableWidget* history_grid;
        QPushButton* save_history_button;      // "Save current history"
        QPushButton* clear_history_button;     // "Clear History"
        // "Src Extender"
        QTableWidget* search_grid;
        QCheckBox* auto_resume_box;            // "Auto Resume after:"
        QComboBox* resume_seconds_box;
        // "Log Setup"
        QCheckBox* only_new_box;               // "Only Log new frequencies"
        QCheckBox* log_to_disk_box;            // "Log History Data to disk:"
        QPushButton* log_file_button;          // "...."
        QLabel* log_file_name;
        QCheckBox* lockout_in_id_search_box;   // "Auto Lockout after logged:" "in Trunk ID search mode"
        QCheckBox* lockout_in_search_box;      // "Auto Lockout after logged:" "in Search mode"
        QCheckBox* resume_in_id_search_box;    // "Auto Resume after logged:" "in Trunk ID search mode"
        QCheckBox* resume_in_search_box;       // "Auto Resume after logged:" "in Search mode"
        // "Audio Setup"
        QGroupBox* record_frame;               // "Record selected memory channels:"
        QCheckBox* record_out_box;             // "Use Record Out parameter"
        QLabel* audio_folder;
        QPushButton* audio_folder_button;      // "..."
        QScrollBar* post_busy_delay_bar;
        QLabel* post_busy_delay_value;
        QRadioButton* busy_trigger_option;     // "Automatically start when BUSY is shown"
        QRadioButton* manual_trigger_option;   // "Manual Control"
        QRadioButton* low_quality_option;      // "Low"
        QRadioButton* medium_quality_option;   // "Medium"
        // "Audio Rec."
        QCheckBox* autostart_box;              // "AutoStart"
        QPushButton* start_button;             // "Start"
        QPushButton* stop_button;              // "Stop"
        QLineEdit* record_out_channel;         // "Channel:"
        QLineEdit* record_out_bank;            // "Bank:"
        QLineEdit* record_out_row;             // "Row:"
        QLineEdit* record_out_flag;            // "Record:"
        // "Font"
        QCheckBox* custom_display_box;         // "Use custom settings:"
        QGroupBox* font_frame;                 // "Font Settings:"
        QComboBox* font_name_box;
        QComboBox* font_size_box;
        QCheckBox* bold_box;                   // "Bold"
        QGroupBox* colors_frame;               // "Colors:"
        QFrame* text_fore_swatch;
        QPushButton* text_fore_button;         // "Text ForeColor"
        QFrame* text_back_swatch;
        QPushButton* text_back_button;         // "Text BackColor"
        QFrame* display_back_swatch;
        QPushButton* display_back_button;      // "Display Back"
        QPushButton* default_colors_button;    // "Default"
        QFrame* preview_panel;                 // the preview row of the display's first line
        QPushButton* apply_button;             // "Apply"
        // "Misc.": scan banks, search banks, scan lists
        std::array<QGroupBox*, 3> list_frames;   // "Active Scanbanks ...", "Active Searchbanks ...",
                                                 // "Active Scanlists ..."
        std::array<QWidget*, 3> list_lamp_rows;  // the ten lamps of each
        std::array<QLabel*, 3> list_replies;     // the scanner's answer beside them
        QLineEdit* sent_lists;                 // "Sent:": the letters of the lists last sent
        QWidget* volume_keys;                  // "V UP" and "V DOWN"
        QLineEdit* vfo_frequency;              // "VFO:"
        QPushButton* tune_button;              // "Tune"
        QWidget* trunk_lists;                  // "Trunk Lists:"
    } controls_{};
    scanner_port port_;

    // Each timer's objectName, given beside it, is in the style of the
    // window's control names; the names stay because tests find the timers
    // by them.
    QTimer* poll_timer_ = nullptr;            // "Timer1": poll, 25 ms
    QTimer* watchdog_timer_ = nullptr;        // "Timer2": reply watchdog, 1000 ms
    QTimer* collector_timer_ = nullptr;       // "Timer10": collector, 50 ms
    QTimer* blink_timer_ = nullptr;           // "lijnknip1": blink, 650 ms
    QTimer* enc_text_timer_ = nullptr;        // "Timer3": display line 2's "ENC" text, 50 ms
    QTimer* auto_resume_timer_ = nullptr;     // "Timer4": Auto Resume, 100 ms
    QTimer* encrypted_skip_timer_ = nullptr;  // "Timer12": ENC check while polling, 500 ms
    QTimer* key_timer_ = nullptr;             // "keyTimer": the key queue, 10 ms while a step waits
    QTimer* autostart_timer_ = nullptr;       // "Timer14": AutoStart, 1000 ms
    QTimer* hit_timer_ = nullptr;             // "Timer8": hit detection, 500 ms
    audio_recorder* recorder_ = nullptr;

    // The display's cells: line 1 has 18 ("lijn1_0".."lijn1_17"), lines 2..4
    // have 16 each.
    std::array<std::vector<lcd_cell*>, 4> display_lines_;
    std::vector<lcd_cell*> preview_line_;  // the preview row on the "Font" page ("rlijn_0"..)
    std::array<QLabel*, 8> meter_bars_{};        // Picture20(0..7)
    std::array<QLabel*, 30> list_lamps_{};       // linkb1(100..129)
    // The keys build_keys makes, by key number: each a picture (its lamp)
    // with a caption on it. Function keys Picture4(0..11) with Label1(0..11);
    // digits Picture7(0..11) with Label2(0..11); the second row and the
    // volume keys Picture9(0, 1, 4, 5, 6, 8, 9) with Label4(same), none at 2, 3, 7.
    std::array<QLabel*, 12> function_keys_{};
    std::array<QLabel*, 12> function_key_captions_{};
    std::array<QLabel*, 12> digit_keys_{};
    std::array<QLabel*, 12> digit_key_captions_{};
    std::array<QLabel*, 10> second_row_keys_{};
    std::array<QLabel*, 10> second_row_captions_{};
    // Applied colours of the display and the blink colour.
    int32_t shown_text_ = 0;
    int32_t shown_back_ = 0;
    int32_t blink_color_ = 0;

    // The place the window was given at opening, in twips and pixels.
    panel_place placed_;
    QRect placed_px_;

    bool polling_ = false;  // polling runs: replies are taken, not dropped

    hit_log_file log_file_;
    key_queue keys_;
    key_replies key_replies_;
    int16_t asked_from_ = 0;  // poll_state before the query last sent, to ask it again
    std::string enc_text_;
    QPoint manual_place_;  // MANUAL's own place; in a menu it stands in TRUNK's
    std::unique_ptr<status_window> compact_status_;
    bool opened_ = false;
    bool closed_ = false;
};
