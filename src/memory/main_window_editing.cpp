// In-cell editing: keys and mouse on the grid, the editing strip with its text
// box, lists and option buttons, and Paste Frequencies. Every edit here
// changes grid cells only; store_bank turns them into table codes later.
#include "core/key_filter.h"
#include "core/numeric.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "memory/cell_keys.h"
#include "memory/channel_grid.h"
#include "memory/frequency_entry.h"
#include "memory/grid_clipboard.h"
#include "memory/grid_presentation.h"
#include "memory/main_window.h"
#include "memory/paste_frequencies.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <vector>

namespace {
// The character a key types, as Windows-1252 code (Enter 13, Backspace 8,
// Ctrl+letter 1..26); 0 for keys that type nothing.
int typed_code(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Backspace: return kKeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    if (e->modifiers() & Qt::ControlModifier) {
        const int k = e->key();
        return k >= Qt::Key_A && k <= Qt::Key_Z ? k - Qt::Key_A + 1 : 0;
    }
    const std::string bytes = to_cp1252(e->text());
    return bytes.size() == 1 ? static_cast<unsigned char>(bytes[0]) : 0;
}

// The letter or digit of a key, in upper case, from the main keys or the keypad.
char key_char(const QKeyEvent* e) {
    const int k = e->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return static_cast<char>(k);
    return 0;
}

struct grid_selection {
    int row, col, row_sel, col_sel;
    bool operator==(const grid_selection&) const = default;
};
grid_selection selection_of(const grid_cells& g) { return {g.row(), g.col(), g.row_sel(), g.col_sel()}; }
}  // namespace

void main_window::connect_editing() {
    const controls& c = controls_;
    grid().installEventFilter(this);
    grid().viewport()->installEventFilter(this);
    c.text_box->installEventFilter(this);
    connect(&grid(), &channel_grid::selection_changed, this, [this](bool by_user) {
        if (by_user) grid_selection_changed();
    });
    connect(c.text_box, &QLineEdit::textChanged, this, [this](const QString& text) {
        controls_.text_length->setNum(static_cast<int>(to_cp1252(text).size()));
    });
    // After a choice the keyboard goes back to the grid, so the arrow keys
    // move the cursor again instead of changing the cell; a chosen tag waits
    // in the text box for Enter.
    for (QComboBox* list : {c.step_box, c.tone_box, c.delay_box})
        connect(list, &QComboBox::activated, this, [this, list] {
            list_clicked(list);
            grid().setFocus();
        });
    std::vector<QComboBox*> tag_lists = {c.tag_history_box};
    tag_lists.insert(tag_lists.end(), c.bank_tag_history_boxes.begin(), c.bank_tag_history_boxes.end());
    for (QComboBox* tags : tag_lists)
        connect(tags, &QComboBox::activated, this, [this, tags] {
            controls_.text_box->setText(tags->currentText());
            controls_.text_box->setFocus();
        });
    // The text box shows the current cell whatever changed or moved it.
    connect(&grid(), &QTableWidget::itemChanged, this, [this](const QTableWidgetItem* item) {
        if (item->row() == grid().row() - 1 && item->column() == grid().col() - 1) text_box_follows_cell();
    });
    connect(&grid(), &channel_grid::selection_changed, this, [this](bool by_user) {
        if (!by_user) text_box_follows_cell();
    });
    for (QRadioButton* button : c.value_options) {
        // The grid keeps the keyboard: the buttons take no focus.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !clearing_options_) option_to_cells();
        });
    }
    connect(c.paste_special_button, &QPushButton::clicked, this, [this] { paste_frequencies(); });
    c.text_length->setFixedWidth(grid().twips_to_px(400));
    c.text_and_list_layout->setSpacing(grid().twips_to_px(200));
    c.tag_history_box->setFixedWidth(grid().twips_to_px(3000));
    for (QComboBox* list : {c.step_box, c.delay_box}) list->setFixedWidth(grid().twips_to_px(1755));
    c.tone_box->setFixedWidth(grid().twips_to_px(2000));
    // Both frames stand in the same place, and the strip keeps its height
    // with either or neither shown: the grid never moves under the mouse.
    const int height = std::max(c.tone_box->sizeHint().height(), c.text_box->sizeHint().height());
    c.text_and_list_frame->setFixedHeight(height);
    c.option_frame->setFixedHeight(height);
    c.editing_strip->setFixedHeight(c.editing_strip->sizeHint().height());
}

void main_window::text_box_follows_cell() {
    const int kind = current_col_kind();
    if (load_guard == 1 || controls_.text_box->isHidden() || (kind != 1 && kind != 2)) return;
    controls_.text_box->setText(from_cp1252(grid().text()));
}

// Room for a whole tag in the widest letters.
int main_window::tag_box_width() const {
    const QLineEdit* box = controls_.text_box;
    QStyleOptionFrame option;
    option.initFrom(box);
    const QFontMetrics fm(box->font());
    // The box's own margins (2 pixels a side inside the frame) and room for the cursor.
    const QMargins tm = box->textMargins(), cm = box->contentsMargins();
    const int text = fm.horizontalAdvance(QString(kTagMax, u'W')) + 2 * 2 + 4 + tm.left() + tm.right() + cm.left() +
                     cm.right();
    const int needed =
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, fm.height()), box).width();
    return std::max(controls_.grid->twips_to_px(2000), needed);
}

// A move the user made. Several columns at once have no editor.
void main_window::grid_selection_changed() {
    if (load_guard == 1) return;
    if (grid().col() != grid().col_sel()) {
        controls_.text_and_list_frame->hide();
        controls_.option_frame->hide();
        return;
    }
    choose_editor();
}

bool main_window::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &grid() && type == QEvent::KeyPress) return grid_key(static_cast<QKeyEvent*>(event));
    // In the grid Ctrl+D and Ctrl+U always shift the channel, although Ctrl+D is
    // also the shortcut of Fill Down.
    if (watched == &grid() && type == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_D || key->key() == Qt::Key_U)) {
            event->accept();
            return true;
        }
    }
    if (watched == controls_.text_box && type == QEvent::KeyPress) return text_box_key(static_cast<QKeyEvent*>(event));
    if (watched == grid().viewport()) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            if (button == Qt::LeftButton) typing_started = 0;
            // The grid has taken the click by the time the button is up, also
            // a click on the cell that was current already.
            if (button == Qt::LeftButton && type == QEvent::MouseButtonRelease) {
                choose_editor();
                show_col_help();
            }
            // The popup menu works on the selection as it stands.
            return button == Qt::RightButton;
        }
        if (type == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            grid_double_click();
    }
    return QMainWindow::eventFilter(watched, event);
}

// KeyDown, then KeyPress for a key that types a character. Keys that only
// move the cursor are left to the grid.
bool main_window::grid_key(QKeyEvent* event) {
    const grid_selection before = selection_of(grid());
    const bool done = grid_key_down(event);
    const int code = typed_code(event);
    if (code != 0) grid_key_press(grid(), code, typing_started, tags_);
    if (selection_of(grid()) != before) {
        choose_editor();
        show_col_help();
    }
    return done || code != 0;
}

bool main_window::grid_key_down(QKeyEvent* event) {
    channel_grid& g = grid();
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int kind = current_col_kind();
    mark_modified();  // any key

    if (key == Qt::Key_Tab && !shift) {
        const int next = g.col_sel() + 1;
        g.select(g.row(), next >= g.cols() ? 1 : next, g.row(), next >= g.cols() ? 1 : next);
        choose_editor();
        return true;
    }
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && shift)) {
        const int prev = g.col_sel() <= 1 || g.col_sel() >= g.cols() ? g.cols() - 1 : g.col_sel() - 1;
        g.select(g.row(), prev, g.row(), prev);
        choose_editor();
        return true;
    }
    // The menu items, so the keys follow shiftdir as they do.
    if (ctrl && key == Qt::Key_D) {
        controls_.shift_down_item->trigger();
        return true;
    }
    if (ctrl && key == Qt::Key_U) {
        controls_.shift_up_item->trigger();
        return true;
    }
    if (key == Qt::Key_Delete) {
        blank_selection(g);
        return true;
    }
    if (key == Qt::Key_Space && !shift && !controls_.option_frame->isHidden()) cycle_value();
    if (!ctrl) {
        const std::string value = value_key(kind, key_char(event));
        if (!value.empty()) g.fill_selection(value);
    }
    if (key == Qt::Key_Space) {
        const int delta = shift ? -1 : 1;
        if (kind == 12) step_list(controls_.step_box, delta);
        if (kind == 8) step_list(controls_.tone_box, delta);
        if (kind == 5) step_list(controls_.delay_box, delta);
        return true;
    }
    if (kind == 8 && !shift && (event->modifiers() & Qt::KeypadModifier)) {
        if (key == Qt::Key_Plus) step_list(controls_.tone_box, 10);
        if (key == Qt::Key_Minus) step_list(controls_.tone_box, -10);
    }
    return false;
}

bool main_window::text_box_key(QKeyEvent* event) {
    const int code = typed_code(event);
    if (code == 0) return false;
    mark_modified();
    const int kind = current_col_kind();
    if (code == kKeyEnter) {
        text_box_enter(kind);
        return true;
    }
    if (text_box_takes_frequency(kind) && types_comma(*event)) {
        retype_as_point(controls_.text_box, *event);
        return true;
    }
    return !text_box_key_passes(kind, code, to_cp1252(controls_.text_box->text()).size());
}

void main_window::text_box_enter(int kind) {
    channel_grid& g = grid();
    g.fill_repeat = true;
    if (kind == 2) {
        std::string tag = to_cp1252(controls_.text_box->text());
        // A memory file cannot hold a double quote, however it came in.
        std::erase(tag, '"');
        if (tag.size() > static_cast<std::size_t>(kTagMax)) tag.resize(kTagMax);
        controls_.text_box->setText(from_cp1252(tag));
        std::string copy = tag;
        add_tag_history(copy, current_bank);
        g.set_text(tag);
    } else if (kind == 1) {
        commit_text_frequency(g, to_cp1252(controls_.text_box->text()));
    }
    g.fill_repeat = false;
}

void main_window::choose_editor() {
    channel_grid& g = grid();
    if (load_guard == 1 || g.col() != g.col_sel() || g.col() == 0) return;
    const int kind = current_col_kind();
    controls_.fill_series_item->setEnabled(kind == 2);
    const bool single_row = g.row() == g.row_sel();
    switch (kind) {
    case 1:
    case 2:
    case 5:
    case 8:
    case 12: show_list_editor(kind, single_row); break;
    default: show_option_editor(kind, single_row); break;
    }
}

// The text box (frequency, tag) or the list of the column in the text-and-list frame.
void main_window::show_list_editor(int kind, bool single_row) {
    const controls& c = controls_;
    c.option_frame->hide();
    c.text_and_list_frame->show();
    editors_to_rest();
    c.text_box->hide();
    if (kind == 1 || kind == 2) {
        const bool tag = kind == 2;
        c.text_box->setFixedWidth(tag ? tag_box_width() : grid().twips_to_px(1755));
        // A tag is stored with 16 characters: the box takes no more.
        c.text_box->setMaxLength(tag ? kTagMax : 10);
        c.text_box->setText(from_cp1252(grid().text()));
        c.text_box->show();
        if (tag) {
            c.text_length->show();
            if (setup_settings.option9 == 1) {
                c.tag_history_box->show();
                // The Dummy bank keeps no tag history of its own.
                const auto& own = c.bank_tag_history_boxes;
                if (current_bank >= 0 && current_bank < static_cast<int>(own.size()))
                    own[static_cast<std::size_t>(current_bank)]->show();
            }
        }
        return;
    }
    QComboBox* list = kind == 12 ? c.step_box : kind == 8 ? c.tone_box : c.delay_box;
    const QComboBox* twin = kind == 12 ? c.step_twin : kind == 8 ? c.tone_twin : c.delay_twin;
    list->show();
    if (!single_row || twin->count() == 0) return;
    const std::string cell = grid().text();
    int i = 0;
    while (i < twin->count() - 1 && to_cp1252(twin->itemText(i)) != cell) ++i;
    const std::string found = to_cp1252(twin->itemText(i));
    if (kind == 5) {
        // Showing the cell's delay writes nothing back.
        if (val(found) != val(cell)) return;
        combo_preselect = 1;
        set_list_index(list, i);
        combo_preselect = 0;
    } else if (found == cell) {
        set_list_index(list, i);
    }
}

// The option buttons of an On/Off or Mode column in the option frame. Setting
// the button of the cell's value writes it back, as a click does.
void main_window::show_option_editor(int kind, bool single_row) {
    const controls& c = controls_;
    c.text_and_list_frame->hide();
    c.option_frame->show();
    const auto& buttons = c.value_options;
    clearing_options_ = true;
    for (QRadioButton* b : buttons) {
        b->setText(" ");
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    clearing_options_ = false;
    for (std::size_t j = 0; j < buttons.size(); ++j) {
        const std::string caption = value_name(static_cast<int>(j), kind);
        buttons[j]->setText(from_cp1252(caption));
        buttons[j]->setVisible(!caption.empty());
    }
    if (!single_row) return;
    const std::string cell = grid().text();
    for (QRadioButton* b : buttons) {
        if (!b->isHidden() && to_cp1252(b->text()) == cell) {
            b->setChecked(true);
            break;
        }
    }
}

void main_window::option_to_cells() {
    channel_grid& g = grid();
    g.set_col_sel(g.col());
    for (const QRadioButton* b : controls_.value_options) {
        if (b->isChecked()) {
            g.fill_selection(to_cp1252(b->text()));
            break;
        }
    }
    mark_modified();
}

void main_window::cycle_value() {
    channel_grid& g = grid();
    if (g.top() == 1 && g.bottom() == chans_per_bank) {
        // A whole column follows its second channel.
        if (const auto next = cycled_value(g.col(), g.text_matrix(2, g.col()))) g.fill_selection(*next);
        return;
    }
    const auto& buttons = controls_.value_options;
    std::size_t next = 0;
    for (std::size_t j = 0; j <= 3; ++j) {
        if (buttons[j]->isChecked()) {
            next = buttons[j + 1]->isHidden() ? 0 : j + 1;
            break;
        }
    }
    buttons[next]->setChecked(true);
    option_to_cells();
}

void main_window::grid_double_click() {
    mark_modified();
    const controls& c = controls_;
    if (!c.option_frame->isHidden()) cycle_value();
    const int kind = current_col_kind();
    if (kind == 12) step_list(c.step_box, 1);
    if (kind == 8 && !c.tone_box->isHidden()) step_list(c.tone_box, 1);
    if (kind == 5) step_list(c.delay_box, 1);
}

void main_window::set_list_index(QComboBox* list, int index) {
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    list_clicked(list);
}

void main_window::list_clicked(QComboBox* list) {
    if (list == controls_.delay_box && combo_preselect == 1) return;
    edit_cells(to_cp1252(list->currentText()));
}

void main_window::step_list(QComboBox* list, int delta) {
    set_list_index(list, stepped_index(list->currentIndex(), list->count(), delta));
}

// Writes every selected cell; a write that changes a cell of banks 1..10 is
// an edit.
void main_window::edit_cells(const std::string& text) {
    channel_grid& g = grid();
    bool changed = false;
    for (int r = g.top(); r <= g.bottom() && !changed; ++r)
        for (int c = g.left(); c <= g.right(); ++c) changed = changed || g.text_matrix(r, c) != text;
    g.fill_selection(text);
    if (changed) mark_modified();
}

void main_window::paste_frequencies() {
    channel_grid& g = grid();
    const int first = g.row();
    const auto rows_left = static_cast<std::size_t>(std::max(0, chans_per_bank - first + 1));
    const auto found = pasted_frequencies(to_cp1252(QGuiApplication::clipboard()->text()), rows_left);
    for (std::size_t i = 0; i < found.size() && first + static_cast<int>(i) <= chans_per_bank; ++i)
        g.set_text_matrix(first + static_cast<int>(i), grid_col_of(kColFreq), found[i]);
    if (!found.empty()) mark_modified();
}
