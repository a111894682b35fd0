/*
 * Runs the Advanced Data Import dialog: an import from a file (scan_file) or the clipboard
 * (scan_text) refills the found list and empties the selected list, buttons and double-clicks move
 * items between the two lists, and both exports read the selected list from top to bottom. Every
 * list change ends in show_counts, so the two count labels match the lists. Text crosses between
 * Qt strings and the cp1252 byte strings of the scanning and table code through from_cp1252 and
 * to_cp1252. export_to_table stores the main grid's bank before writing through export_to_bank.
 */
#include "import/advanced/advanced_import_dialog.h"

#include "core/dialogs.h"
#include "core/main_hooks.h"
#include "core/numeric.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "import/advanced/modeless.h"
#include "import/advanced/table_export.h"
#include "core/busy_pointer.h"
#include "core/key_filter.h"
#include "core/window_helpers.h"
#include "ui_advanced_import_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

namespace {
// Pairs of description and patterns separated by '|', handed to file_dialog as they stand.
const char* kFileFilter =
    "Comma Sep. File(*.csv *.txt)|*.csv;*.txt|Tab Sep. File(*.tab *.txt)|*.tab; *.txt|Text Files(*.txt)|*.txt|"
    "HTML file(*.htm)|*.htm|All Files(*.*)|*.*";
}  // namespace

advanced_import_dialog* advanced_import_dialog::show_modeless(QWidget* parent) {
    // A QPointer empties itself when its window is destroyed, so a closed and deleted window is
    // made anew on the next call.
    static QPointer<advanced_import_dialog> window;
    return show_modeless_once(window, parent);
}

advanced_import_dialog::advanced_import_dialog(QWidget* parent) : QDialog(parent) {
    Ui::advanced_import_dialog form;
    form.setupUi(this);
    // Bound once by the form's names so the rest of the code uses each control's role.
    controls_ = {
        .found_list = form.List1,
        .found_count = form.Label2,
        .clear_found_button = form.Command4,
        .pick_all_button = form.command5,
        .pick_hundred_button = form.Command13,
        .pick_one_button = form.Command10_0,
        .unpick_one_button = form.command20,
        .unpick_all_button = form.Command6,
        .selected_list = form.List2,
        .selected_count = form.Label3,
        .clear_selected_button = form.command7,
        .from_file_button = form.Command1,
        .from_clipboard_button = form.Command8,
        .to_clipboard_button = form.Command9,
        .to_table_button = form.Command2,
        .start_channel_box = form.Text2,
        .bank_list = form.Combo1,
        .close_button = form.Command3,
    };
    const controls& c = controls_;
    // Several rows can be selected here, but move_current moves only the current row.
    c.found_list->setSelectionMode(QAbstractItemView::ExtendedSelection);

    connect(c.from_file_button, &QPushButton::clicked, this, &advanced_import_dialog::import_from_file);
    connect(c.from_clipboard_button, &QPushButton::clicked, this, &advanced_import_dialog::import_from_clipboard);
    QListWidget* const found = c.found_list;
    QListWidget* const selected = c.selected_list;
    // The count is read at click time, so every item present then is moved.
    connect(c.pick_all_button, &QPushButton::clicked, this,
            [this, found, selected] { move_first(found, selected, found->count()); });
    // At most 100 items from the top; move_first caps the number at the list's size.
    connect(c.pick_hundred_button, &QPushButton::clicked, this,
            [this, found, selected] { move_first(found, selected, 100); });
    connect(c.pick_one_button, &QPushButton::clicked, this,
            [this, found, selected] { move_current(found, selected, "Select an item from the left list."); });
    connect(c.unpick_one_button, &QPushButton::clicked, this,
            [this, found, selected] { move_current(selected, found, "Select an item from the right list."); });
    connect(c.unpick_all_button, &QPushButton::clicked, this,
            [this, found, selected] { move_first(selected, found, selected->count()); });
    connect(c.clear_found_button, &QPushButton::clicked, this, [this, found] { clear_list(found); });
    connect(c.clear_selected_button, &QPushButton::clicked, this, [this, selected] { clear_list(selected); });
    connect(c.to_clipboard_button, &QPushButton::clicked, this, &advanced_import_dialog::export_to_clipboard);
    connect(c.to_table_button, &QPushButton::clicked, this, &advanced_import_dialog::export_to_table);
    connect(c.close_button, &QPushButton::clicked, this, &advanced_import_dialog::close);
    // A double-click moves that item to the end of the other list.
    connect(found, &QListWidget::itemDoubleClicked, this,
            [this, found, selected](QListWidgetItem* item) { move_row(found, found->row(item), selected); });
    connect(selected, &QListWidget::itemDoubleClicked, this,
            [this, found, selected](QListWidgetItem* item) { move_row(selected, selected->row(item), found); });

    // The predicate is true for codes below 10 and for 45 to 57, that is '-', '.', '/' and the
    // digits.
    filter_keys(c.start_channel_box, [](char16_t typed) { return (typed < 10 || typed > 44) && typed <= u'9'; });
    // Leaving the box brings its value into 1..100.
    connect(c.start_channel_box, &QLineEdit::editingFinished, this, &advanced_import_dialog::clamp_start_channel);

    for (int b = 1; b <= 10; ++b) c.bank_list->addItem(QString::number(b));
    c.bank_list->addItem("D");
    // Indexes 0..9 are banks "1".."10" and 10 is "D"; a current_bank outside 0..kDummyBank-1
    // selects index 0.
    c.bank_list->setCurrentIndex(current_bank >= 0 && current_bank < kDummyBank ? current_bank : 0);
    adjustSize();
    center_on_screen(this);
}

void advanced_import_dialog::import_from_file() {
    file_dialog_request request;
    request.kind = file_dialog_request::Open;
    request.title = "Open";
    request.filter = kFileFilter;
    request.folder = opendir;
    const std::string path = file_dialog(request);
    // An empty path leaves both lists as they were.
    if (path.empty()) return;
    const file_scan scan = scan_file(path);
    show_found(scan.found);
    // The stop is told only after the lists show what was read before it.
    if (scan.stopped_after_line > 0)
        msg_box(file_stop_message(scan.stopped_after_line), msg_buttons::Ok, msg_icon::Exclamation);
}

void advanced_import_dialog::import_from_clipboard() {
    // The busy pointer is put back before any message box, so the box waits under a normal
    // pointer.
    set_busy_pointer(true);
    const clipboard_text clip = clipboard_cp1252(QGuiApplication::clipboard()->text());
    // Kept so last_line_of can read the scanned text for the message below.
    clip_text_ = clip.text;
    found_values found;
    scan_text(clip_text_, found);
    show_found(found);
    set_busy_pointer(false);
    // When the clipboard text came back cut, the message gives the text's last line and the last
    // value found.
    if (clip.cut)
        msg_box(clipboard_cut_message(last_line_of(clip_text_), found.last()), msg_buttons::Ok, msg_icon::Exclamation);
}

// Both lists start again from what the text held.
void advanced_import_dialog::show_found(const found_values& found) {
    const controls& c = controls_;
    c.found_list->clear();
    c.selected_list->clear();
    QStringList items;
    items.reserve(static_cast<qsizetype>(found.size()));
    // Values come back from cp1252 bytes into Qt strings.
    for (const std::string& value : found.list()) items << from_cp1252(value);
    c.found_list->addItems(items);
    show_counts();
}

void advanced_import_dialog::move_first(QListWidget* from, QListWidget* to, int count) {
    const int n = std::min(count, from->count());
    // Taking row 0 each time keeps order: with A, B, C and a count of 2, the target gains A then B
    // and C stays.
    for (int i = 0; i < n; ++i) to->addItem(from->takeItem(0));
    show_counts();
}

void advanced_import_dialog::move_current(QListWidget* from, QListWidget* to, const char* none_current) {
    // currentRow is -1 when the list has no current item.
    if (from->currentRow() < 0) {
        msg_box(none_current);
        return;
    }
    move_row(from, from->currentRow(), to);
}

void advanced_import_dialog::move_row(QListWidget* from, int row, QListWidget* to) {
    // Guards the -1 a row lookup gives, so nothing is taken.
    if (row < 0) return;
    to->addItem(from->takeItem(row));
    show_counts();
}

void advanced_import_dialog::clear_list(QListWidget* list) {
    list->clear();
    show_counts();
}

void advanced_import_dialog::show_counts() {
    const controls& c = controls_;
    c.found_count->setText(QString::number(c.found_list->count()));
    c.selected_count->setText(QString::number(c.selected_list->count()));
}

void advanced_import_dialog::clamp_start_channel() {
    const controls& c = controls_;
    // Example: "250" becomes "100" and "0" becomes "1"; a value such as "2.5" inside 1..100 stays
    // as typed.
    const double start = val(to_cp1252(c.start_channel_box->text()));
    if (start > 100) c.start_channel_box->setText("100");
    if (start < 1) c.start_channel_box->setText("1");
}

std::vector<std::string> advanced_import_dialog::selected_values() const {
    const controls& c = controls_;
    std::vector<std::string> values;
    // Values in list order, converted back to cp1252 for the table and clipboard code.
    for (int i = 0; i < c.selected_list->count(); ++i)
        values.push_back(to_cp1252(c.selected_list->item(i)->text()));
    return values;
}

void advanced_import_dialog::export_to_clipboard() {
    const controls& c = controls_;
    // Asked only when something was found and nothing picked; Yes goes on and empties the
    // clipboard.
    if (c.found_list->count() > 0 && c.selected_list->count() == 0 &&
        msg_box("You did not select any frequencies.", msg_buttons::YesNo, msg_icon::None, "?") == msg_result::No)
        return;
    std::string text;
    // Every value, the last included, ends with CR LF.
    for (const std::string& value : selected_values()) text += value + "\r\n";
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Cleared even when nothing is selected, so exporting an empty selection leaves the clipboard
    // empty.
    clipboard->clear();
    if (!text.empty()) clipboard->setText(from_cp1252(text));
}

void advanced_import_dialog::export_to_table() {
    const controls& c = controls_;
    // Unlike the clipboard export, a Yes here closes the window and writes nothing.
    if (c.found_list->count() > 0 && c.selected_list->count() == 0) {
        if (msg_box("You did not select any frequencies. Close this window anyway?", msg_buttons::YesNo,
                    msg_icon::None, "?") == msg_result::Yes)
            close();
        return;
    }
    // The typed start is raised to at least 1, since the box may be left unchecked by
    // clamp_start_channel.
    const int start = std::max<int>(int16_of(to_cp1252(c.start_channel_box->text())), 1);
    // The combo index is the bank: 0 for "1" through 10 for "D".
    const int bank = c.bank_list->currentIndex();
    // The grid may hold edits of the bank on show that the table has not yet.
    store_main_bank();
    const table_export done = export_to_bank(selected_values(), start, bank);
    // table_modified is set only when values were written and the bank is below kDummyBank.
    if (done.written > 0 && bank < kDummyBank) table_modified = 1;
    // The main window's redraw is started even when nothing was written.
    start_main_redraw_timer();
    // An empty message means there is nothing left out to tell.
    if (const std::string told = export_message(done, bank); !told.empty())
        msg_box(told, msg_buttons::Ok, msg_icon::Exclamation);
}
