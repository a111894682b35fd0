/*
 * Copies banks of another memory file into mem_table through a modal window. run builds the window
 * and asks for the file through ask_for_file before showing it; read_file loads the file's ten
 * banks into banks_ and shows their frequencies in the viewer. A source option or a viewer column
 * sets source_, and a target option sets target_. Choosing a target enables Apply once a whole
 * file was read. apply copies one bank after an override check, import_all copies all ten and
 * closes, and copied_ tells run whether mem_table was written. The targets' captions and red
 * colour come from bank_tags and bank_has_data, and are redrawn after each single copy.
 */
#include "import/memimport/bank_import_dialog.h"

#include "core/dialogs.h"
#include "core/memfile_sections.h"
#include "core/numeric.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/twips.h"
#include "core/window_helpers.h"
#include "ui_bank_import_dialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QRadioButton>
#include <QScrollBar>

namespace {
// Width of each of the ten viewer columns. The minimum width adds the row header, ten such
// columns, the scroll bar and the frame on both sides, so no column is cut off.
constexpr int kViewerColTwips = 1100;
const QColor kRed(255, 0, 0);  // colour 12 of the 16-colour palette

// find_first_not_of gives npos for a text of blanks only, and min with size turns that into an
// empty result. For example, "  Air" gives "Air" and "   " gives "".
std::string without_leading_blanks(const std::string& text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// A tag as an option's caption: an "&" in it is shown, not taken as a mnemonic mark.
QString caption(const std::string& text) { return from_cp1252(text).replace("&", "&&"); }
}  // namespace

// Returns false without showing the window when the file choice is cancelled. A file that failed
// to read still shows the window, with Apply and Import All left disabled.
bool bank_import_dialog::run(QWidget* parent) {
    bank_import_dialog window(parent);
    if (!window.ask_for_file()) return false;
    window.exec();
    return window.copied_;
}

bank_import_dialog::bank_import_dialog(QWidget* parent) : QDialog(parent) {
    Ui::bank_import_dialog form;
    form.setupUi(this);
    controls_ = {
        .viewer = form.grid1,
        .source_options = {form.Option3D1_0, form.Option3D1_1, form.Option3D1_2, form.Option3D1_3, form.Option3D1_4,
                           form.Option3D1_5, form.Option3D1_6, form.Option3D1_7, form.Option3D1_8, form.Option3D1_9},
        .names_button = form.Command6,
        .target_options = {form.Option3D2_0, form.Option3D2_1, form.Option3D2_2, form.Option3D2_3,
                           form.Option3D2_4, form.Option3D2_5, form.Option3D2_6, form.Option3D2_7,
                           form.Option3D2_8, form.Option3D2_9, form.Option3D2_10},
        .not_empty_note = form.Label2,
        .import_all_button = form.Command2,
        .apply_button = form.Command1,
        .cancel_button = form.Command4,
        .ok_button = form.Command3,
    };
    const controls& c = controls_;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Ten source options for the file's banks. The target loop runs to kDummyBank inclusive, so
    // the Dummy bank's option is wired as well.
    for (int b = 0; b < 10; ++b)
        connect(c.source_options[b], &QRadioButton::clicked, this, [this, b] { choose_source(b); });
    for (int b = 0; b <= kDummyBank; ++b)
        connect(c.target_options[b], &QRadioButton::clicked, this, [this, b] { choose_target(b); });

    QTableWidget* grid = c.viewer;
    grid->setColumnCount(10);
    grid->setRowCount(100);
    // Inside this loop c is the column index and hides the controls reference above; the headings
    // read "Bank 1:" to "Bank 10:".
    for (int c = 0; c < 10; ++c) {
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem("Bank " + QString::number(c + 1) + ":"));
        grid->setColumnWidth(c, twips_to_px(this, kViewerColTwips));
    }
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setMinimumWidth(grid->verticalHeader()->sizeHint().width() + 10 * twips_to_px(this, kViewerColTwips) +
                          grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth());
    // A click in a bank's column, or on its heading (which highlights the
    // whole column), takes that bank as the source.
    const auto column_clicked = [this](int col) {
        controls_.source_options[col]->setChecked(true);
        choose_source(col);
    };
    // The row of the clicked cell is ignored; only its column picks the bank.
    connect(grid, &QTableWidget::cellClicked, this, [column_clicked](int, int col) { column_clicked(col); });
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, column_clicked);

    connect(c.names_button, &QPushButton::clicked, this, &bank_import_dialog::toggle_names);
    connect(c.apply_button, &QPushButton::clicked, this, [this] { apply(); });
    connect(c.import_all_button, &QPushButton::clicked, this, &bank_import_dialog::import_all);
    connect(c.ok_button, &QPushButton::clicked, this, &bank_import_dialog::ok);
    connect(c.cancel_button, &QPushButton::clicked, this, &bank_import_dialog::reject);
    // Import All waits for read_file and Apply for choose_target, both needing a whole file read.
    c.apply_button->setEnabled(false);
    c.import_all_button->setEnabled(false);

    QPalette red = c.not_empty_note->palette();
    red.setColor(QPalette::WindowText, kRed);
    c.not_empty_note->setPalette(red);
    // The note comes and goes as targets are chosen; the buttons below it
    // must not move under the pointer.
    QSizePolicy keep_room = c.not_empty_note->sizePolicy();
    keep_room.setRetainSizeWhenHidden(true);
    c.not_empty_note->setSizePolicy(keep_room);
    // Rows are the font's height plus 6 pixels.
    grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // A fixed border: the window takes the size its contents ask for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Captions and the note are set and the window sized and centred before the file dialog opens. A
// path that names_mem_file rejects is not read, yet still returns true.
bool bank_import_dialog::ask_for_file() {
    show_target_captions();
    bool any_data = false;
    // Only the banks below kDummyBank count for the note here; choose_target later shows it for
    // any chosen target, Dummy included.
    for (int b = 0; b < kDummyBank; ++b) any_data = any_data || bank_has_data(b) == 1;
    controls_.not_empty_note->setVisible(any_data);
    adjustSize();
    center_on_screen(this);

    file_dialog_request request;
    request.kind = file_dialog_request::Open;
    request.title = "Open";
    request.filter = "Mem Files|*.mem";
    request.folder = opendir;
    const std::string path = file_dialog(request);
    if (path.empty()) return false;
    if (names_mem_file(path)) read_file(path);
    return true;
}

// A bank that holds data has a red caption.
void bank_import_dialog::show_target_captions() {
    for (int b = 0; b <= kDummyBank; ++b) {
        QRadioButton* option = controls_.target_options[b];
        // The Dummy bank's option keeps its caption from the form. The others read number and tag,
        // for example "1: Air" for bank 0 tagged "  Air".
        if (b < kDummyBank) option->setText(caption(std::to_string(b + 1) + ": " + without_leading_blanks(bank_tags[b])));
        QPalette p = option->palette();
        p.setColor(QPalette::WindowText, bank_has_data(b) == 1 ? kRed : QColor(Qt::black));
        option->setPalette(p);
    }
}

void bank_import_dialog::read_file(const std::string& path) {
    // read_memfile_banks shows its own messages. On any status but Ok the viewer stays empty and
    // Import All stays disabled.
    read_complete_ = read_memfile_banks(path, banks_) == memfile_banks_read_status::Ok;
    if (!read_complete_) return;
    fill_viewer();
    controls_.import_all_button->setEnabled(true);
}

// Viewer row r - 1 shows channel r. A frequency whose val is not above zero, such as an empty or
// zero one, shows as a blank cell.
void bank_import_dialog::fill_viewer() {
    for (int b = 0; b < 10; ++b)
        for (int row = 1; row <= 100; ++row) {
            const std::string& freq = banks_.cell(b, row, kColFreq);
            controls_.viewer->setItem(row - 1, b,
                                      new QTableWidgetItem(val(freq) > 0 ? from_cp1252(freq) : QString()));
        }
}

// Only recorded; source_ starts at 0, so Apply before any source is chosen copies the file's first
// bank.
void bank_import_dialog::choose_source(int bank) { source_ = bank; }

// Apply is enabled again on every target choice, so the same bank can be chosen and copied to
// twice. The note then reflects the chosen target alone.
void bank_import_dialog::choose_target(int bank) {
    const controls& c = controls_;
    target_ = bank;
    c.apply_button->setEnabled(read_complete_);
    c.not_empty_note->setVisible(bank_has_data(bank) == 1);
}

// The names come from banks_.names, which stay empty when the file was not read.
void bank_import_dialog::toggle_names() {
    const controls& c = controls_;
    names_shown_ = !names_shown_;
    for (int b = 0; b < 10; ++b)
        c.source_options[b]->setText(names_shown_ ? caption(std::to_string(b + 1) + ": " + banks_.names[b])
                                                  : "Bank " + QString::number(b + 1));
    c.names_button->setText(names_shown_ ? "Default" : "Names");
}

// NoTarget beeps and asks for a destination. Declined follows any answer but Yes to overriding a
// bank with data. After a copy, Apply stays disabled until a target is chosen again, and the
// captions are redrawn so the new bank turns red.
bank_import_dialog::apply_outcome bank_import_dialog::apply() {
    if (target_ < 0) {
        QApplication::beep();
        msg_box("Select destination bank.");
        return apply_outcome::NoTarget;
    }
    if (bank_has_data(target_) == 1 &&
        msg_box("Bank is not empty!\nDo you want to override the data in this bank?", msg_buttons::YesNo,
                msg_icon::Critical, "Override?") != msg_result::Yes)
        return apply_outcome::Declined;
    copy_bank_into_table(banks_, source_, target_);
    copied_ = true;
    controls_.apply_button->setEnabled(false);
    show_target_captions();
    return apply_outcome::Copied;
}

// All ten banks are copied with no question about banks that hold data, and the window closes.
void bank_import_dialog::import_all() {
    copy_all_banks_into_table(banks_);
    copied_ = true;
    accept();
}

void bank_import_dialog::ok() {
    // OK first runs a copy still pending behind an enabled Apply. Only a missing target keeps the
    // window open; a declined override still closes it.
    if (controls_.apply_button->isEnabled() && apply() == apply_outcome::NoTarget) return;
    accept();
}
