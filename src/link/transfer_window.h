#pragma once
// The read/send window. It reads the scanner's memory into the shared tables
// or sends the tables to the scanner; its caption is its mode, "Read Data" or
// "Send Data". Transfers are chains of commands driven by replies (the
// receive handler dispatches them by reply_mode), step timers and a
// watchdog; the finishing timer does the bank-level data and closes the window.
//
// STOP and closing end a transfer for good: work that was pausing when it
// happened does not go on (every pause goes through pause()). So does a line
// that dies (a write fails, the port will not open again) and a search-range
// read the scanner leaves unanswered: the transfer stops as at STOP and one
// message says why and how far it got; the window stays open.
//
// Its code is split by topic:
//   transfer_window.cpp         construction, load, mode, bank-name read, reply
//                               dispatch, watchdog, STOP, presence check, the
//                               finishing step, options, delay, messages, logs
//   transfer_window_read.cpp    the channel read
//   transfer_window_send.cpp    the channel send and Delete Bank
//   transfer_window_search.cpp  the search ranges, read and sent
//   transfer_window_util.h      small helpers the files share
#include "link/awaited_queries.h"
#include "link/channel_read.h"
#include "link/owed_replies.h"
#include "link/scanner_port.h"

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

class transfer_window : public QDialog {
    Q_OBJECT
public:
    enum class transfer_mode { Read, Send };
    // What a Read Data left in the tables: nothing, a read (finished, or
    // stopped by the user), or a read that failed part-way.
    enum class read_outcome { None, Read, Failed };

    explicit transfer_window(QWidget* parent = nullptr);
    ~transfer_window() override;

    // What the main window does for Read Data and Send Data: load the window,
    // set its mode and show it modally. What a read left (a window closed
    // unused changed nothing).
    static read_outcome run(QWidget* parent, transfer_mode mode);
    read_outcome outcome() const;

    // The load: the port, the start-up commands and the identification
    // (scanner_version, version.ini), the delay controls and step timers.
    void load();
    // Caption, start buttons and "Merge Data", as the main window sets them.
    void set_mode(transfer_mode mode);
    bool read_mode() const;

    // The options, "&Delete Bank" disabled while a transfer runs.
    void lock_options();
    void options_ready();  // the Options frame enabled and focused
    // The presence check: "SI" twice; 1 when a UBC785XLT answered. A port
    // error is shown once.
    int16_t check_scanner();
    // "MA" + channel with the watchdog armed; the channel box shows it.
    void ask_channel(int16_t channel);
    // STOP: the transfer ends, the options come back, the port is reopened.
    void stop_transfer();

    // Banks 1..10 blanked (frequency "Empty"), or one bank.
    void clear_all_banks();
    void clear_single_bank(int bank);

    // The reply awaited: 1..7 the channel read, 15 none (after a time-out),
    // 20..30 the channel send, 33 the bank names, 88 an empty channel.
    int16_t reply_mode = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void activate();
    void fill_bank_list(const std::array<std::string, 10>& entries);
    void get_names();
    void name_tick();
    void names_silent();
    void show_bank_names();
    void on_received();
    // Input taken in; true when it held the reply awaited (dispatched) or
    // ended the transfer, false when it held only replies owed to earlier
    // commands of the channel read.
    bool take_input();
    void dispatch_reply();
    void watchdog();
    void finish();
    void send_bank_level_data();
    void read_priority_channels();
    void release_port();  // port closed, timers stopped, logs closed; once
    void choose_range(int option);
    void set_delay(int ms);
    void show_progress();
    // A pause that keeps events running; false when the window closed or
    // STOP was pressed meanwhile: the caller then stops at once.
    bool pause(float seconds);

    // Checks made after anything that runs events (a pause, a message box):
    // the window still exists, is open and no STOP came meanwhile.
    struct run_check {
        QPointer<transfer_window> self;
        unsigned run;
        bool on() const { return self && !self->closed_ && self->run_ == run; }
        // Work stopped because a write failed, not by STOP or closing.
        bool lost() const { return on() && self->line_lost_; }
    };
    run_check this_run() { return {this, run_}; }

    // Commands of the transfers go out here, so a refused one can be told.
    // False when the write failed: the line is lost, and the caller stops.
    bool send(const std::string& command);
    // The transfer cannot go on: stopped as at STOP, a read marked failed,
    // and one message: what went wrong, a blank line, how far it got.
    void fail(const std::string& what, const std::string& progress);
    // fail() with the port message: the port, its device and why.
    void lose_port(const std::string& progress);
    // A read under way begins to write the tables: noted once per read, with
    // what a failure puts back.
    void begin_read();
    // The read under way failed: nothing a finished read sets stays set.
    void note_read_failure();
    // How far the channel read or send got: the last channel done whole, and
    // those done only in part (a read: those the scanner refused part of too).
    std::string channels_progress() const;
    // What a read left unread that it went on without, a sentence each: the
    // channels refused in part, the priority channels refused, the bank names
    // when they were to become the bank tags; "" when none.
    std::string unread_parts() const;
    // Pending input thrown away; during a send, any "ERR" in it is counted.
    void discard_input();
    void note_errors(const std::string& replies);
    void open_log(QFile& log, const char* name);
    static void write_log(QFile& log, const std::string& line);
    // "Frequencies" / "Search Events" ticked, the chosen range option.
    bool frequencies() const;
    bool search_events() const;
    int chosen_option() const;  // 0 All Banks, 1 Single Bank, 2 Channel Range, -1 none
    // A range option, and with "Single Bank:" a bank, chosen; else the message
    // that asks for it ("download" or "upload") and false.
    bool range_chosen(const char* verb);
    // The Start and End boxes clamped to 1..1000 (written back), in order.
    std::pair<int16_t, int16_t> channel_range_boxes();
    // The end of the channels: the search ranges when asked, then the
    // finishing timer.
    void channels_done();

    // The work of a start button. A click that comes while another one's work
    // pauses (before the options are locked) is dropped: two exchanges at
    // once would take each other's replies.
    void press(void (transfer_window::*work)());

    // The presence check before a command: the message (critical icon) when
    // no scanner answers. False then, or when STOP or closing came meanwhile.
    bool scanner_answers(const char* not_found);

    // The channel read (transfer_window_read.cpp).
    void read_button();
    void start_channel_read();
    void read_step(int step);
    void channel_read();
    void next_channel();
    // The reply in reply_buf stored into the channel's row; a refusal asked
    // again once, or its fields left as they were before the read.
    enum class step_end { Stored, AskedAgain, Refused };
    step_end store_step_reply();
    // A query of the channel read goes out; its reply is known by its form.
    bool send_read_query(int16_t code, const std::string& command);
    bool reading_channels() const;  // a reply of the channel read is awaited
    // Lines that came for the channel read's queries go to their debts.
    void pay_owed(const std::string& input);

    // The channel send and Delete Bank (transfer_window_send.cpp).
    void send_button();
    void start_send();
    bool send_bank_lists();
    void send_channel();
    void send_step(int step);
    void channel_sent();
    void delete_bank();
    std::string error_summary() const;

    // The search ranges (transfer_window_search.cpp).
    void read_search_ranges();
    void send_search_ranges();
    query_link query_port(float answer_pause = 0.2f);
    query_answer read_range_item(int range, int item);
    bool set_range_item(int range, int item, int value);

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        QGroupBox* options_frame;             // "Options:"
        QRadioButton* all_banks_option;       // "All Banks"
        QRadioButton* single_bank_option;     // "Single Bank:"
        QRadioButton* channel_range_option;   // "Channel Range:"
        QComboBox* bank_list;                 // the bank of "Single Bank:"
        QLineEdit* range_start_box;           // "Start:" of "Channel Range:"
        QLineEdit* range_end_box;             // "End:"
        QCheckBox* frequencies_box;           // "Frequencies"
        QCheckBox* search_events_box;         // "Search Events"
        QPushButton* all_data_button;         // "All": ticks both
        QCheckBox* merge_box;                 // "Merge Data"
        QPushButton* read_button;             // "Read Data"
        QPushButton* send_button;             // "&Send Data"
        QPushButton* delete_bank_button;      // "&Delete Bank"
        QLineEdit* status_line;               // what the transfer does or got
        QLineEdit* channel_box;               // the channel under way
        QLineEdit* reply_code_box;            // the reply awaited, the retries, "???" after "ERR"
        QProgressBar* progress_bar;
        QPushButton* stop_button;             // "STOP"
        QLabel* delay_caption;                // "Delay:"
        QScrollBar* delay_slider;             // the step timers' delay
        QLineEdit* delay_box;                 // the delay in ms
        QLabel* delay_unit;                   // "mS."
        QPushButton* default_delay_button;    // "Default"
    } controls_{};
    scanner_port port;

    QTimer* watchdog_timer;      // "Timer1": watchdog of the channel chains
    QTimer* finish_timer;        // "Timer3": the bank-level data, then the close
    QTimer* name_tick_timer;     // "Timer6": ticks of the bank-name read
    QTimer* names_silent_timer;  // "Timer10": end of a bank-name read that got no reply
    std::array<QTimer*, 6> read_step_timers;   // "timer2_N": steps of the channel read
    std::array<QTimer*, 10> send_step_timers;  // "Timer4_N": steps of the channel send

    std::string reply_buf;
    // The channel read takes a reply only on its own line: the lines come in
    // chain_input_, and owed_ knows which one is the reply to the last query.
    std::string chain_input_;
    owed_replies owed_;
    int16_t cur_channel = 0;
    int16_t range_from = 0;
    int16_t range_to = 0;
    int16_t retry_count = 0;
    int32_t pause_secs = 0;
    int16_t scanner_found = 0;
    int name_ticks = 0;
    int16_t name_restarts = 0;
    QFile send_log;  // txlog.txt
    QFile read_log;  // rxdat.txt

    std::string last_sent_;    // the last command of a transfer
    bool line_lost_ = false;   // a write failed; cleared when the transfer stops
    bool port_error_told_ = false;  // the last presence check showed a port error
    int16_t last_whole_ = -1;   // the last channel read, sent or deleted whole
    int16_t part_channel_ = -1; // the last channel of which a part was read or sent
    bool counting_errors_ = false;  // a send runs: "ERR" replies are counted
    int send_errors_ = 0;

    unsigned run_ = 0;  // changes at STOP and at closing
    bool activated_ = false;
    bool closed_ = false;
    bool in_name_tick_ = false;
    bool pressing_ = false;  // a start button's work runs
    bool read_ran_ = false;  // a read began to write the tables
    bool reading_ = false;   // a read runs (up to its end or a stop)
    bool read_failed_ = false;
    int16_t single_bank_before_ = 0;  // last_read_single_bank before the read
    // The channel read's refusals: the rows of channels 0..1000 before the
    // read, whether the query awaited was refused once and asked again, the
    // channels left read in part, the banks (1..10) whose priority channel
    // was refused.
    std::vector<channel_row> rows_before_;
    bool asked_again_ = false;
    std::vector<int> channels_in_part_;
    std::vector<int> refused_priorities_;
};
