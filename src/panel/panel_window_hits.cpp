// Hit detection every 500 ms, the hit log on disk and the "History" page:
// the log grid, "Save current history", "Clear History" and Copy; the
// "Log Setup" page's log file.
#include "core/dialogs.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "core/twips.h"
#include "panel/panel_settings.h"
#include "panel/panel_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kColumnTwips[kHistoryCols] = {800, 1200, 1500, 1000, 1000, 700, 550, 1400, 700, 1000};
constexpr const char* kCsvFilter = "CSV Files|*.csv";

// Windows-1252 text of a file-system path, for messages.
std::string shown_path(const std::string& path) { return to_cp1252(QString::fromStdString(path)); }

// The chosen name, with ".csv" when its file name holds no ".".
std::string csv_name(const std::string& chosen) {
    const size_t slash = chosen.find_last_of('/');
    const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    return chosen.find('.', name_start) == std::string::npos ? chosen + ".csv" : chosen;
}

// The save dialog's choice over parent; "" when cancelled.
std::string choose_csv(const std::string& title, bool confirm_overwrite, QWidget* parent) {
    file_dialog_request request;
    request.kind = file_dialog_request::Save;
    request.title = title;
    request.filter = kCsvFilter;
    request.confirm_overwrite = confirm_overwrite;
    request.parent = parent;
    return file_dialog(request);
}

}  // namespace

void panel_window::connect_hits() {
    const controls& c = controls_;
    hit_timer_ = new QTimer(this);
    hit_timer_->setObjectName("Timer8");
    hit_timer_->setInterval(500);
    connect(hit_timer_, &QTimer::timeout, this, &panel_window::detect_hits);
    connect(c.clear_history_button, &QPushButton::clicked, this, [this] {
        clear_history();
        show_history();
    });
    connect(c.save_history_button, &QPushButton::clicked, this, &panel_window::save_history);
    connect(c.log_file_button, &QPushButton::clicked, this, &panel_window::choose_log_file);
    connect(c.log_to_disk_box, &QCheckBox::toggled, this, &panel_window::log_to_disk);
    connect(c.copy_action, &QAction::triggered, this, &panel_window::copy_history);
}

// At opening: widths, one item per cell, the history emptied; then the tick.
void panel_window::setup_log_grid() {
    QTableWidget* grid = controls_.history_grid;
    grid->setRowCount(kHistoryRows);
    grid->setColumnCount(kHistoryCols);
    for (int c = 0; c < kHistoryCols; ++c) {
        grid->setColumnWidth(c, twips_to_px(this, kColumnTwips[c]));
        for (int r = 0; r < kHistoryRows; ++r) grid->setItem(r, c, new QTableWidgetItem);
    }
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    clear_history();
    show_history();
    hit_timer_->start();
}

void panel_window::detect_hits() {
    const controls& c = controls_;
    hit_input in;
    in.busy = busy;
    in.mode_code = mode_code;
    in.mode_class = mode_class;
    in.trunk_bank = trunk_bank;
    in.options = {c.only_new_box->isChecked(), c.lockout_in_id_search_box->isChecked(),
                  c.lockout_in_search_box->isChecked(), c.resume_in_id_search_box->isChecked(),
                  c.resume_in_search_box->isChecked()};
    in.stamp = [this] { return hit_stamp_of(hit_clock ? hit_clock() : QDateTime::currentDateTime(), QLocale()); };
    for (const hit_action& action : ::detect_hits(hits, lcd, in)) {
        switch (action.what) {
        case hit_action::kind::log: log_hit(action.text); break;
        case hit_action::kind::key: send_key(action.text); break;
        case hit_action::kind::id_tag: c.trunk_id_tag->setText(from_cp1252(action.text)); break;
        }
    }
}

void panel_window::log_hit(const std::string& line) {
    history.shift();
    if (controls_.log_to_disk_box->isChecked()) log_file_.write(line);
    history.put_newest(line);
    show_history();
}

void panel_window::show_history() {
    QTableWidget* grid = controls_.history_grid;
    for (int r = 0; r < kHistoryRows; ++r)
        for (int c = 0; c < kShownHistoryCols; ++c) grid->item(r, c)->setText(from_cp1252(history.cell(r + 1, c)));
    // A column is never narrower than its own width, and wide enough to show
    // its values whole.
    for (int c = 0; c < kShownHistoryCols; ++c) {
        grid->resizeColumnToContents(c);
        grid->setColumnWidth(c, std::max(grid->columnWidth(c), twips_to_px(this, kColumnTwips[c])));
    }
}

void panel_window::clear_history() {
    history.clear();
    hits.logged_per_bank.clear();
}

// Ticked: the log file opened for appending; one that cannot be opened is
// told and the box unticked. Unticked: the file closed.
void panel_window::log_to_disk(bool on) {
    if (!on) {
        close_log();
        return;
    }
    std::string error;
    if (log_file_.open(log_filename, error)) return;
    msg_box("The log file could not be opened: " + shown_path(log_filename) + crlf + to_cp1252(QString::fromStdString(error)),
            msg_buttons::Ok, msg_icon::Exclamation, "", this);
    controls_.log_to_disk_box->setChecked(false);
}

void panel_window::close_log() { log_file_.close(); }

// "....": the name of the log; an open log goes on in its file until the box
// is ticked again. The log is appended to, so an existing file is no reason
// to ask.
void panel_window::choose_log_file() {
    const std::string chosen = choose_csv("Log History Data to disk", false, this);
    if (chosen.empty()) return;
    log_filename = csv_name(chosen);
    controls_.log_file_name->setText(QString::fromStdString(log_filename));
}

void panel_window::save_history() {
    const std::string title = "Save current history";
    const std::string chosen = choose_csv(title, true, this);
    if (chosen.empty()) return;
    const std::string name = csv_name(chosen);
    // The dialog asked only about the name without ".csv".
    if (name != chosen && !may_replace_file(name, title, this)) return;
    if (!write_text_lines(name, history.export_lines()))
        msg_box("Problem in saving " + shown_path(name) + ": " + shown_path(last_write_error()) + crlf +
                    "The history is not saved.",
                msg_buttons::Ok, msg_icon::Critical, "", this);
}

// Copy: the selected cells, TAB between cells and a line break between rows,
// shown and then put on the clipboard.
void panel_window::copy_history() {
    QTableWidget* grid = controls_.history_grid;
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    int top = grid->currentRow(), left = grid->currentColumn(), bottom = top, right = left;
    if (!ranges.isEmpty()) {
        top = ranges.front().topRow();
        left = ranges.front().leftColumn();
        bottom = ranges.front().bottomRow();
        right = ranges.front().rightColumn();
    }
    if (top < 0 || left < 0) return;
    std::string text;
    for (const char c : history.clip(top + 1, left, bottom + 1, right)) {
        text += c;
        if (c == '\r') text += '\n';
    }
    msg_box(text, msg_buttons::Ok, msg_icon::None, "", this);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(from_cp1252(text));
}
