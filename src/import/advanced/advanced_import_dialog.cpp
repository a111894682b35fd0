#include "import/advanced/advanced_import_dialog.h"

#include "core/dialogs.h"
#include "core/main_hooks.h"
#include "core/numeric.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "import/advanced/modeless.h"
#include "core/busy_pointer.h"
#include "core/key_filter.h"
#include "core/window_helpers.h"
#include "ui_advanced_import_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

namespace {
constexpr int kTableExportMax = 100;

const char* kFileFilter =
    "Comma Sep. File(*.csv *.txt)|*.csv;*.txt|Tab Sep. File(*.tab *.txt)|*.tab; *.txt|Text Files(*.txt)|*.txt|"
    "HTML file(*.htm)|*.htm|All Files(*.*)|*.*";
}  // namespace

advanced_import_dialog* advanced_import_dialog::show_modeless(QWidget* parent) {
    static QPointer<advanced_import_dialog> window;
    return show_modeless_once(window, parent);
}

advanced_import_dialog::advanced_import_dialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::advanced_import_dialog>()) {
    ui->setupUi(this);
    ui->List1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    connect(ui->Command1, &QPushButton::clicked, this, &advanced_import_dialog::import_from_file);
    connect(ui->Command8, &QPushButton::clicked, this, &advanced_import_dialog::import_from_clipboard);
    connect(ui->command5, &QPushButton::clicked, this, [this] { move_first(ui->List1, ui->List2, ui->List1->count()); });
    connect(ui->Command13, &QPushButton::clicked, this, [this] { move_first(ui->List1, ui->List2, 100); });
    connect(ui->Command10_0, &QPushButton::clicked, this,
            [this] { move_current(ui->List1, ui->List2, "Select an item from the left list."); });
    connect(ui->command20, &QPushButton::clicked, this,
            [this] { move_current(ui->List2, ui->List1, "Select an item from the right list."); });
    connect(ui->Command6, &QPushButton::clicked, this, [this] { move_first(ui->List2, ui->List1, ui->List2->count()); });
    connect(ui->Command4, &QPushButton::clicked, this, [this] { clear_list(ui->List1); });
    connect(ui->command7, &QPushButton::clicked, this, [this] { clear_list(ui->List2); });
    connect(ui->Command9, &QPushButton::clicked, this, &advanced_import_dialog::export_to_clipboard);
    connect(ui->Command2, &QPushButton::clicked, this, &advanced_import_dialog::export_to_table);
    connect(ui->Command3, &QPushButton::clicked, this, &advanced_import_dialog::close);
    connect(ui->List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { move_row(ui->List1, ui->List1->row(item), ui->List2); });
    connect(ui->List2, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { move_row(ui->List2, ui->List2->row(item), ui->List1); });

    filter_keys(ui->Text2, [](char16_t c) { return (c < 10 || c > 44) && c <= u'9'; });
    connect(ui->Text2, &QLineEdit::editingFinished, this, &advanced_import_dialog::clamp_start_channel);

    for (int b = 1; b <= 10; ++b) ui->Combo1->addItem(QString::number(b));
    ui->Combo1->addItem("D");
    ui->Combo1->setCurrentIndex(current_bank >= 0 && current_bank < kDummyBank ? current_bank : 0);
    adjustSize();
    center_on_screen(this);
}

advanced_import_dialog::~advanced_import_dialog() = default;

void advanced_import_dialog::import_from_file() {
    file_dialog_request request;
    request.kind = file_dialog_request::Open;
    request.title = "Open";
    request.filter = kFileFilter;
    request.folder = opendir;
    const std::string path = file_dialog(request);
    if (path.empty()) return;
    show_found(scan_file(path));
}

void advanced_import_dialog::import_from_clipboard() {
    set_busy_pointer(true);
    clip_text_ = clipboard_cp1252(QGuiApplication::clipboard()->text());
    found_values found;
    scan_text(clip_text_, found);
    show_found(found);
    set_busy_pointer(false);
}

// Both lists start again from what the text held.
void advanced_import_dialog::show_found(const found_values& found) {
    ui->List1->clear();
    ui->List2->clear();
    QStringList items;
    items.reserve(static_cast<qsizetype>(found.size()));
    for (const std::string& value : found.list()) items << from_cp1252(value);
    ui->List1->addItems(items);
    show_counts();
}

void advanced_import_dialog::move_first(QListWidget* from, QListWidget* to, int count) {
    const int n = std::min(count, from->count());
    for (int i = 0; i < n; ++i) to->addItem(from->takeItem(0));
    show_counts();
}

void advanced_import_dialog::move_current(QListWidget* from, QListWidget* to, const char* none_current) {
    if (from->currentRow() < 0) {
        msg_box(none_current);
        return;
    }
    move_row(from, from->currentRow(), to);
}

void advanced_import_dialog::move_row(QListWidget* from, int row, QListWidget* to) {
    if (row < 0) return;
    to->addItem(from->takeItem(row));
    show_counts();
}

void advanced_import_dialog::clear_list(QListWidget* list) {
    list->clear();
    show_counts();
}

void advanced_import_dialog::show_counts() {
    ui->Label2->setText(QString::number(ui->List1->count()));
    ui->Label3->setText(QString::number(ui->List2->count()));
}

void advanced_import_dialog::clamp_start_channel() {
    const double start = val(to_cp1252(ui->Text2->text()));
    if (start > 100) ui->Text2->setText("100");
    if (start < 1) ui->Text2->setText("1");
}

std::vector<std::string> advanced_import_dialog::selected_values() const {
    std::vector<std::string> values;
    for (int i = 0; i < ui->List2->count(); ++i) values.push_back(to_cp1252(ui->List2->item(i)->text()));
    return values;
}

void advanced_import_dialog::export_to_clipboard() {
    if (ui->List1->count() > 0 && ui->List2->count() == 0 &&
        msg_box("You did not select any frequencies.", msg_buttons::YesNo, msg_icon::None, "?") == msg_result::No)
        return;
    std::string text;
    for (const std::string& value : selected_values()) text += value + "\r\n";
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (!text.empty()) clipboard->setText(from_cp1252(text));
}

void advanced_import_dialog::export_to_table() {
    if (ui->List1->count() > 0 && ui->List2->count() == 0) {
        if (msg_box("You did not select any frequencies. Close this window anyway?", msg_buttons::YesNo,
                    msg_icon::None, "?") == msg_result::Yes)
            close();
        return;
    }
    const int start = std::max<int>(int16_of(to_cp1252(ui->Text2->text())), 1);
    const int bank = ui->Combo1->currentIndex();
    // The grid may hold edits of the bank on show that the table has not yet.
    store_main_bank();
    const std::vector<std::string> values = selected_values();
    const int count = std::min<int>(static_cast<int>(values.size()), kTableExportMax);
    int written = 0;
    for (int i = 0; i < count && start + i <= 100; ++i) {
        mem_table[kColFreq][start + i][bank] = values[static_cast<std::size_t>(i)];
        ++written;
    }
    if (written > 0 && bank < kDummyBank) table_modified = 1;
    start_main_redraw_timer();
}
