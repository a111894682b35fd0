/*
 * Builds the CSV Weaver's main window around one weaver_grid that it owns, shown through
 * weaver_model and weaver_view, with a floating line editor for one cell at a time. Every menu,
 * button and popup command first commits an open edit. The view's leaving_selection signal does
 * the same before the selection moves, so typed text lands in the cell it was typed into. Any
 * change to the grid sets grid_changed_, which makes closing ask whether to save. The window's
 * place and size are read from the registry and written back to it in twips.
 */
#include "import/csvweaver/weaver_window.h"

#include "core/dialogs.h"
#include "core/numeric.h"
#include "core/registry.h"
#include "core/text_codec.h"
#include "core/twips.h"
#include "import/csvweaver/weaver_edit.h"
#include "import/csvweaver/weaver_model.h"
#include "import/csvweaver/weaver_view.h"
#include "ui_weaver_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>

namespace {
// Column width and options panel height in twips, turned into pixels with the screen's DPI where
// they are used.
constexpr int kColumnTwips = 1600;
constexpr int kPanelTwips = 2100;
constexpr int kLoadCols = 10, kLoadRows = 100;
constexpr int kDesignWidth = 16140, kDesignHeight = 11025;

// A geometry value under the registry key and its default.
struct stored_value {
    const char* name;
    const char* fallback;
};
// Ordered left, top, width, height, the same order as the place arrays; apply_geometry checks each
// value by its index here.
constexpr std::array<stored_value, 4> kGeometry = {
    {{"csvleft", "100x"}, {"csvtop", "100x"}, {"csvwidth", "11640x"}, {"csvheight", "8100x"}}};
}  // namespace

weaver_window::weaver_window(QWidget* parent) : QMainWindow(parent) {
    Ui::weaver_window form;
    form.setupUi(this);
    controls_ = {
        .add_column_button = form.Command1,
        .grid_view = form.trunkgrid,
        .options_panel = form.Picture2,
        .comma_rule = form.Check1_0,
        .frequency_rule = form.Check1_1,
        .dash_rule = form.Check1_3,
        .digits_rule = form.Check1_2,
        .digit_count_list = form.Combo1,
        .string_rule = form.Check1_4,
        .rule_string_text = form.Text1,
        .replace_option = form.Option1_0,
        .replace_from_text = form.Text10,
        .replace_by_text = form.Text11,
        .lower_case_option = form.Option1_1,
        .upper_case_option = form.Option1_2,
        .apply_button = form.Command3,
        .status_bar = form.StatusBar1,
    };
    const controls& c = controls_;
    model_ = new weaver_model(grid_, this);
    c.grid_view->set_grid(&grid_);
    c.grid_view->setModel(model_);
    c.options_panel->setFixedHeight(twips_to_px(kPanelTwips, logicalDpiY()));
    build_status_bar();
    build_popup_menu();
    build_cell_editor();
    connect_commands(form);

    // Load
    apply_geometry();
    c.grid_view->horizontalHeader()->setDefaultSectionSize(twips_to_px(kColumnTwips, logicalDpiX()));
    // Inside reshape, so the view resets to the new size; the nine data columns get the headings 1
    // to 9, and rows 1 to 99 are numbered.
    model_->reshape([this] {
        grid_.clear(kLoadRows, kLoadCols);
        for (int c = 1; c < grid_.cols(); ++c) grid_.set_cell(0, c, std::to_string(c));
        grid_.number_rows();
    });
    // The reset cleared Qt's selection, so the grid's own selection is shown again.
    c.grid_view->show_selection();
    // The list holds 2, 3 and 4 with the first one chosen; current_rules passes its index, so 0
    // stands for 2.
    fill_digit_list(2, 4);
    c.grid_view->setFocus();
}

// Hidden while the grid still lives: a window destroyed while shown would
// otherwise lay its view out again over a grid already gone.
weaver_window::~weaver_window() { hide(); }

weaver_window* weaver_window::show_window() {
    // The QPointer turns null when WA_DeleteOnClose deletes a closed window, so the next call
    // builds a new one; until then every call raises the same window.
    static QPointer<weaver_window> window;
    if (!window) {
        window = new weaver_window;
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

weaver_view& weaver_window::view() { return *controls_.grid_view; }

void weaver_window::build_status_bar() {
    QStatusBar* status_bar = controls_.status_bar;
    // Minimum widths in pixels. The first panel takes the rest of the bar on the left; the other
    // five sit at the right.
    const int widths[6] = {0, 160, 70, 90, 60, 70};
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(status_bar);
        label->setObjectName(QString("StatusBar1_%1").arg(i + 1));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        label->setMinimumWidth(widths[i]);
        if (i == 0)
            status_bar->addWidget(label, 1);
        else
            status_bar->addPermanentWidget(label);
        panels_[static_cast<std::size_t>(i)] = label;
    }
}

std::string weaver_window::status_text(int panel) const {
    // Panels count from 1, as their object names do; any other number gives an empty string.
    if (panel < 1 || panel > 6) return "";
    return panels_[static_cast<std::size_t>(panel - 1)]->text().toStdString();
}

void weaver_window::build_popup_menu() {
    popup_ = new QMenu(this);
    popup_->setObjectName("Popup");
    // A null entry is a separator. Object names are pop_ with the text lower-cased and its spaces
    // removed, so Fill Down becomes pop_filldown.
    const std::pair<const char*, void (weaver_window::*)()> items[] = {
        {"Cut", &weaver_window::cut_command},          {"Copy", &weaver_window::copy_command},
        {"Paste", &weaver_window::paste_command},      {nullptr, nullptr},
        {"Delete", &weaver_window::delete_command},    {nullptr, nullptr},
        {"Fill Down", &weaver_window::fill_down_command},
    };
    for (const auto& [text, command] : items) {
        if (!text) {
            popup_->addSeparator();
            continue;
        }
        QAction* a = popup_->addAction(text);
        a->setObjectName(QString("pop_") + QString(text).toLower().remove(' '));
        connect(a, &QAction::triggered, this, with_edit_ended(command));
    }
    controls_.grid_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested position is in viewport coordinates, hence the viewport's mapToGlobal.
    connect(controls_.grid_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popup_->popup(controls_.grid_view->viewport()->mapToGlobal(pos)); });
}

void weaver_window::build_cell_editor() {
    // A child of the viewport, so the viewport rectangles from cell_rect place it over a cell
    // directly.
    cell_editor_ = new QLineEdit(controls_.grid_view->viewport());
    cell_editor_->setObjectName("Text7");
    cell_editor_->setFrame(false);
    cell_editor_->setStyleSheet("background-color: rgb(192, 255, 255);");
    cell_editor_->hide();
    // The filter lets Return and Enter commit the edit; every other key goes to the editor.
    cell_editor_->installEventFilter(this);
}

bool weaver_window::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cell_editor_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            commit_editor();
            // Consumed, so the key does not also reach the editor or the view.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void weaver_window::connect_commands(const Ui::weaver_window& u) {
    const controls& c = controls_;
    const std::pair<QAction*, void (weaver_window::*)()> items[] = {
        {u.mnu_new, &weaver_window::new_command},
        {u.mnu_newclip, &weaver_window::new_from_clipboard},
        {u.mnu_open, &weaver_window::open_command},
        {u.mnu_cut, &weaver_window::cut_command},
        {u.mnu_copy, &weaver_window::copy_command},
        {u.mnu_paste, &weaver_window::paste_command},
        {u.mnu_selectall, &weaver_window::select_all_command},
        {u.mnu_delete, &weaver_window::delete_command},
        {u.mnu_removelines, &weaver_window::remove_lines_command},
        {u.mnu_filldown, &weaver_window::fill_down_command},
        {u.mnu_remempty, &weaver_window::remove_empty_lines_command},
    };
    // Each command runs after end_edit, so text still in the editor is in the grid before the
    // command reads it.
    for (const auto& [action, command] : items) connect(action, &QAction::triggered, this, with_edit_ended(command));
    // Save As returns whether it saved, so it does not fit the void member pointer that
    // with_edit_ended takes and is wrapped here.
    connect(u.mnu_saveas, &QAction::triggered, this, [this] {
        end_edit();
        save_as_command();
    });
    // Exit goes through close, so closeEvent still commits the edit and asks about unsaved
    // changes.
    connect(u.mnu_exit, &QAction::triggered, this, &weaver_window::close);
    connect(c.add_column_button, &QPushButton::clicked, this, with_edit_ended(&weaver_window::add_column_command));
    connect(c.apply_button, &QPushButton::clicked, this, with_edit_ended(&weaver_window::apply_command));

    weaver_view* grid = c.grid_view;
    // Emitted before the grid's selection moves, so the edit is committed to the cell it was made
    // in.
    connect(grid, &weaver_view::leaving_selection, this, &weaver_window::end_edit);
    connect(grid, &weaver_view::selection_moved, this, &weaver_window::selection_moved);
    connect(grid, &QAbstractItemView::clicked, this, &weaver_window::place_editor);
    connect(grid, &QAbstractItemView::doubleClicked, this, &weaver_window::grid_double_click);
    // A heading double click goes to the same handler, which decides from the shape of the
    // selection.
    connect(grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &weaver_window::grid_double_click);
}

void weaver_window::fill_digit_list(int first, int last) {
    QComboBox* list = controls_.digit_count_list;
    list->clear();
    for (int n = first; n <= last; ++n) list->addItem(QString::number(n));
    list->setCurrentIndex(0);
}

line_rules weaver_window::current_rules() const {
    const controls& c = controls_;
    line_rules rules;
    rules.comma = c.comma_rule->isChecked();
    rules.frequency = c.frequency_rule->isChecked();
    rules.digits = c.digits_rule->isChecked();
    rules.dash = c.dash_rule->isChecked();
    rules.string = c.string_rule->isChecked();
    rules.digit_index = c.digit_count_list->currentIndex();
    // Stored through to_cp1252, as every text the window writes into the grid is.
    rules.text = to_cp1252(c.rule_string_text->text());
    return rules;
}

void weaver_window::texts_changed() {
    // Marks the grid as changed, so closing asks whether to save.
    grid_changed_ = true;
    model_->texts_changed();
    controls_.grid_view->show_selection();
}

void weaver_window::selection_moved() {
    const weaver_grid& g = grid_;
    const QString texts[6] = {
        QString(),
        QString("Selection: %1 Rows x %2 Cols").arg(g.row_sel - g.row + 1).arg(g.col_sel - g.col + 1),
        QString("Row:%1").arg(g.row),
        QString("RowSel:%1").arg(g.row_sel),
        QString("Col:%1").arg(g.col),
        QString("ColSel:%1").arg(g.col_sel),
    };
    // Index 0 is skipped, so the first panel is never written here. The editor follows the current
    // cell even while hidden, so it opens in place.
    for (std::size_t i = 1; i < panels_.size(); ++i) panels_[i]->setText(texts[i]);
    place_editor();
}

void weaver_window::place_editor() {
    // Column 0 holds the row headings, which are never edited, so the editor stays where it was.
    if (grid_.col >= 1) cell_editor_->setGeometry(controls_.grid_view->cell_rect(grid_.row, grid_.col));
}

std::function<void()> weaver_window::with_edit_ended(void (weaver_window::*command)()) {
    return [this, command] {
        end_edit();
        (this->*command)();
    };
}

void weaver_window::end_edit() {
    // A hidden editor still holds the text of an earlier edit, which must not be written again.
    if (cell_editor_->isVisible()) commit_editor();
}

void weaver_window::commit_editor() {
    std::string text = to_cp1252(cell_editor_->text());
    // Unchanged text is neither stored nor counted as a change. The target is the current cell,
    // which is why the selection may only move after this has run.
    if (text != grid_.cell(grid_.row, grid_.col)) {
        grid_.set_cell(grid_.row, grid_.col, std::move(text));
        grid_changed_ = true;
    }
    // Hidden while it has the focus, the editor would hand the focus on as Tab
    // does, and the grid would move its current cell along.
    if (focusWidget() == cell_editor_) controls_.grid_view->setFocus();
    cell_editor_->hide();
    // Repaints the view whether or not the text changed.
    model_->texts_changed();
}

void weaver_window::grid_double_click() {
    // A selection within one row below the headings edits the current cell, unless that cell is a
    // row heading. Otherwise a selection within one column sorts by that column, and the direction
    // flips after each sort. A selection spanning several rows and several columns does nothing.
    if (grid_.row == grid_.row_sel && grid_.row > 0) {
        if (grid_.col < 1) return;
        place_editor();
        cell_editor_->setText(from_cp1252(grid_.cell(grid_.row, grid_.col)));
        cell_editor_->show();
        cell_editor_->setFocus();
    } else if (grid_.col == grid_.col_sel) {
        sort_by_column(grid_, grid_.col, sort_ascending_);
        sort_ascending_ = !sort_ascending_;
        texts_changed();
    }
}

void weaver_window::apply_geometry() {
    const QScreen* screen = this->screen();
    const int dx = logicalDpiX(), dy = logicalDpiY();
    // Without a screen, the size of a 1024 by 768 pixel screen is used.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int screen_w = px_to_twips(area.width(), dx), screen_h = px_to_twips(area.height(), dy);
    // The designed place: centred, 16140 x 11025.
    std::array<int, 4> place = {(screen_w - kDesignWidth) / 2, (screen_h - kDesignHeight) / 2, kDesignWidth,
                                kDesignHeight};
    for (std::size_t i = 0; i < kGeometry.size(); ++i) {
        // Example: on a screen 28800 twips wide, the designed left is (28800 - 16140) / 2 = 6330.
        // A stored left is taken only from 1 to 27799, and a stored width or height only above
        // 1000; otherwise the designed value stays.
        const int v = int32_of(regdata_read(kGeometry[i].name, kGeometry[i].fallback));
        const bool ok = i == 0   ? v > 0 && v < screen_w - 1000
                        : i == 1 ? v > 0 && v < screen_h - 1000
                                 : v > 1000;
        if (ok) place[i] = v;
    }
    // Both twips and pixels are kept, so save_geometry can write back the same twips when the
    // window was neither moved nor resized, instead of converting pixels back, which may round
    // differently.
    placed_twips_ = place;
    placed_px_ = QRect(twips_to_px(place[0], dx), twips_to_px(place[1], dy), twips_to_px(place[2], dx),
                       twips_to_px(place[3], dy));
    move(placed_px_.topLeft());
    resize(placed_px_.size());
}

void weaver_window::save_geometry() {
    // A maximised or minimised window stores its normal place, so it reopens at that size.
    const QRect now = isMaximized() || isMinimized() ? normalGeometry() : QRect(pos(), size());
    std::array<int, 4> place = placed_twips_;
    if (now != placed_px_) {
        const int dx = logicalDpiX(), dy = logicalDpiY();
        place = {px_to_twips(now.left(), dx), px_to_twips(now.top(), dy), px_to_twips(now.width(), dx),
                 px_to_twips(now.height(), dy)};
    }
    // Written with the same x suffix that the fallbacks carry.
    for (std::size_t i = 0; i < kGeometry.size(); ++i) regdata_write(kGeometry[i].name, std::to_string(place[i]) + "x");
}

bool weaver_window::may_discard_grid() {
    if (!grid_changed_) return true;
    switch (msg_box("Save changes?", msg_buttons::YesNoCancel, msg_icon::Question)) {
    // A save that did not happen keeps the grid.
    case msg_result::Yes: return save_as_command();
    case msg_result::No: return true;
    // Cancel, or any other answer, keeps the grid and the window.
    default: return false;
    }
}

void weaver_window::closeEvent(QCloseEvent* event) {
    // The editor's text is committed first, so an edit not yet written still counts as a change
    // when deciding whether to ask.
    end_edit();
    if (!may_discard_grid()) {
        event->ignore();
        return;
    }
    // The place is stored only once the close goes ahead.
    save_geometry();
    labels_.clear(grid_);
    event->accept();
}
