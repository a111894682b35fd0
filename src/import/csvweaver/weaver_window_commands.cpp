// The CSV Weaver's file, editing and clipboard commands.
#include "core/dialogs.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "core/twips.h"
#include "import/csvweaver/weaver_clipboard.h"
#include "import/csvweaver/weaver_edit.h"
#include "import/csvweaver/weaver_model.h"
#include "import/csvweaver/weaver_open.h"
#include "import/csvweaver/weaver_save.h"
#include "import/csvweaver/weaver_view.h"
#include "import/csvweaver/weaver_window.h"
#include "core/busy_pointer.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <fstream>

namespace {
constexpr int kNewCols = 5, kNewRows = 5;
constexpr int kClipboardColumnTwips = 1000;

// A path from the file dialog as message text.
std::string shown_path(const std::string& path) { return to_cp1252(QString::fromStdString(path)); }
}  // namespace

void weaver_window::new_command() {
    if (!may_discard_grid()) return;
    grid_changed_ = false;
    model_->reshape([this] {
        grid_.clear(kNewRows, kNewCols);
        labels_.clear(grid_);
    });
    controls_.grid_view->show_selection();
}

void weaver_window::open_command() {
    if (!may_discard_grid()) return;
    file_dialog_request request;
    request.title = "Open";
    request.filter = "CSV Files|*.csv|Text Files|*.txt|MEM Files|*.mem|M96 Files|*.m96|ICOM PCR files|*.mch|"
                     "All Files|*.*";
    const std::string path = file_dialog(request);
    if (!path.empty()) open_file(path);
}

void weaver_window::open_file(const std::string& path) {
    grid_changed_ = false;
    model_->reshape([this] {
        open_empty_grid(grid_);
        labels_.clear(grid_);
    });
    controls_.grid_view->show_selection();
    std::ifstream file(path, std::ios::binary);
    if (!file) return;
    weaver_lines read = read_weaver_lines(file);
    file.close();
    if (read.too_large) msg_box("File too large, quiting import.");

    QApplication::setOverrideCursor(Qt::WaitCursor);
    controls_.grid_view->hide();
    const line_rules rules = current_rules();
    model_->reshape([&] {
        fill_weaver_grid(grid_, std::move(read.lines), rules);
        labels_.clear(grid_);
        labels_.guess_labels(grid_);
    });
    controls_.grid_view->show();
    controls_.grid_view->show_selection();
    QApplication::restoreOverrideCursor();
}

bool weaver_window::save_as_command() {
    file_dialog_request request;
    request.kind = file_dialog_request::Save;
    request.title = "Save As CSV";
    request.filter = "CSV Files|*.csv";
    const std::string chosen = file_dialog(request);
    if (chosen.empty()) return false;
    const std::string path = weaver_file_name(chosen);
    // The dialog only asked about the name without the extension.
    if (path != chosen && !may_replace_file(path, "Save As CSV")) return false;
    set_busy_pointer(true);
    const bool written = write_weaver_csv(path, grid_);
    set_busy_pointer(false);
    if (!written) {
        msg_box("Problem in saving " + shown_path(path) + ": " + shown_path(last_write_error()) + crlf +
                    "The data is not saved.",
                msg_buttons::Ok, msg_icon::Critical);
        return false;
    }
    grid_changed_ = false;
    return true;
}

void weaver_window::new_from_clipboard() {
    if (!may_discard_grid()) return;
    grid_changed_ = false;
    const std::string text = weaver_clipboard_bytes(QGuiApplication::clipboard()->text());
    model_->reshape([&] { weaver_from_clipboard(grid_, text); });
    const int width = twips_to_px(kClipboardColumnTwips, logicalDpiX());
    for (int c = 1; c < grid_.cols(); ++c) controls_.grid_view->setColumnWidth(c - 1, width);
    controls_.grid_view->show_selection();
    fill_digit_list(0, grid_.cols() - 1);
}

void weaver_window::copy_command() {
    if (const auto text = weaver_copy_text(grid_)) QGuiApplication::clipboard()->setText(from_cp1252(*text));
}

void weaver_window::cut_command() {
    copy_command();
    delete_command();
}

void weaver_window::paste_command() {
    weaver_paste(grid_, weaver_clipboard_bytes(QGuiApplication::clipboard()->text()));
    texts_changed();
}

void weaver_window::select_all_command() {
    select_all(grid_);
    controls_.grid_view->show_selection();
}

void weaver_window::delete_command() {
    delete_selection(grid_);
    texts_changed();
}

void weaver_window::remove_lines_command() {
    remove_selected_lines(grid_);
    texts_changed();
}

void weaver_window::fill_down_command() {
    fill_down(grid_);
    texts_changed();
}

void weaver_window::remove_empty_lines_command() {
    grid_changed_ = true;
    model_->reshape([this] { remove_empty_lines(grid_); });
    controls_.grid_view->show_selection();
}

void weaver_window::add_column_command() {
    grid_changed_ = true;
    model_->append_column([this] { add_column(grid_); });
    controls_.grid_view->show_selection();
}

void weaver_window::apply_command() {
    const controls& c = controls_;
    const cell_filter filter = c.replace_option->isChecked()      ? cell_filter::replace
                               : c.lower_case_option->isChecked() ? cell_filter::lower
                               : c.upper_case_option->isChecked() ? cell_filter::upper
                                                                  : cell_filter::none;
    if (filter == cell_filter::none) return;  // nothing changed, nothing to ask about later
    apply_filter(grid_, filter, to_cp1252(c.replace_from_text->text()), to_cp1252(c.replace_by_text->text()));
    texts_changed();
}
