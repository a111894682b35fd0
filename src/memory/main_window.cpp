/*
 * Builds the Memory Manager window from the generated form and binds its controls into controls_
 * by what they do. It creates the timers that tests find by objectName, and hands other code a set
 * of hooks into this window for the progress bar, two of the timers, storing the bank and
 * restoring the window state. The destructor withdraws those hooks. The six-panel status bar and
 * its progress bar are built here: loops call progress_show for each row, and the calls are
 * limited to one repaint per frame. On each resize the grid's header row and Channel column are
 * sized again.
 */
#include "memory/main_window.h"

#include "core/main_hooks.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "memory/channel_grid.h"
#include "panel/panel_window.h"
#include "ui_main_window.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStatusBar>

namespace {
// The timer has owner as parent and is not started: callers start it through enable or start.
QTimer* one_shot(QObject* owner, const char* name, int ms) {
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setSingleShot(true);
    t->setInterval(ms);
    return t;
}

// Enabling a timer that is already enabled does not restart it.
void enable(QTimer* t) {
    if (!t->isActive()) t->start();
}

// The help-text panel: a text longer than the room left for it ends in "..."
// instead of being cut off, and shows whole as the panel's tooltip.
class help_panel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // QLabel's own text drawing is skipped. Only the frame and the elided text are painted, so a
    // long help text never wraps or clips mid-word.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect room = contentsRect();
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }
};
}  // namespace

main_window::main_window(QWidget* parent) : QMainWindow(parent) {
    Ui::main_window form;
    form.setupUi(this);
    form.catch_->setObjectName("catch");  // a C++ keyword cannot name the member
    // From here on the members are used through controls_, not through form, which goes out of
    // scope when the constructor ends.
    controls_ = {
        .editing_strip = form.Picture2,
        .text_and_list_frame = form.frame3d2,
        .text_and_list_layout = form.frame3d2_layout,
        .text_box = form.Text1,
        .text_length = form.Label1,
        .step_box = form.combostep,
        .tone_box = form.ctc,
        .delay_box = form.offsetcombo,
        .tag_history_box = form.textcombo,
        .bank_tag_history_boxes = {form.bankcombo_0, form.bankcombo_1, form.bankcombo_2, form.bankcombo_3,
                                   form.bankcombo_4, form.bankcombo_5, form.bankcombo_6, form.bankcombo_7,
                                   form.bankcombo_8, form.bankcombo_9},
        .info_button = form.command2,
        .option_frame = form.frame3d3,
        .value_options = {form.option3d1_0, form.option3d1_1, form.option3d1_2, form.option3d1_3,
                          form.option3d1_4},
        .step_twin = form.step2,
        .tone_twin = form.ctc2,
        .delay_twin = form.off2,
        .dcs_box = form.dcsc,
        .dcs_twin = form.dcsc2,
        .paste_special_button = form.Command3,
        .file_name_box = form.fnaam,
        .bank_tabs = form.tabbed1,
        .grid = form.memtabel,
        .view_bank_items = {form.bk0_0, form.bk0_1, form.bk0_2, form.bk0_3, form.bk0_4, form.bk0_5, form.bk0_6,
                            form.bk0_7, form.bk0_8, form.bk0_9, form.bk0_10, form.bk0_11},
        .toolbar_item = form.mnu_toolb,
        .undo_item = form.tabundo,
        .shift_up_item = form.edit_shiftup,
        .shift_down_item = form.edit_shiftdown,
        .fill_series_item = form.menu_fs,
        .virtual_control_item = form.vc,
        .direct_tune_item = form.ditun,
        .direct_tune_button = form.Toolbar2_6,
        .upper_toolbar = form.Toolbar1,
        .lower_toolbar = form.Toolbar2,
        .status_bar = form.StatusBar1,
    };
    const controls& c = controls_;
    setWindowTitle(from_cp1252(app_title));
    build_status_bar();
    // Room for the 10 characters allowed in a frequency or tag.
    c.text_box->setFixedWidth(grid().twips_to_px(1755));
    c.text_box->setMaxLength(10);

    redraw_timer_ = one_shot(this, "Timer1", 500);
    connect(redraw_timer_, &QTimer::timeout, this, [this] { redraw_bank(); });
    // Not single-shot: once started it fires every minute and passes the current time to
    // backup_tick.
    backup_timer_ = new QTimer(this);
    backup_timer_->setObjectName("Timer3");
    backup_timer_->setInterval(60000);
    connect(backup_timer_, &QTimer::timeout, this, [this] { backup_tick(QDateTime::currentDateTime()); });
    reopen_timer_ = one_shot(this, "Timer4", 200);
    connect(reopen_timer_, &QTimer::timeout, this, [this] { reopen_last_file(); });
    stop_reset_timer_ = one_shot(this, "Timer5", 3000);
    connect(stop_reset_timer_, &QTimer::timeout, this, [] { stop_waiting = 0; });
    vc_start_timer_ = one_shot(this, "Timer6", 750);
    // Opens Virtual Control only when setup_settings.vstart is 1; otherwise the timeout does
    // nothing.
    connect(vc_start_timer_, &QTimer::timeout, this, [this] {
        if (setup_settings.vstart == 1) controls_.virtual_control_item->trigger();
    });
    register_hooks();

    {
        // Adding the first tab selects it; that is no bank switch.
        const QSignalBlocker quiet(c.bank_tabs);
        // Tabs 0..kDummyBank give one tab per bank, with the Dummy bank last. Captions come later
        // from the bank tags.
        for (int b = 0; b <= kDummyBank; ++b) c.bank_tabs->addTab(QString());
    }
    c.bank_tabs->setExpanding(false);
    c.bank_tabs->setDrawBase(false);
    connect(c.bank_tabs, &QTabBar::currentChanged, this, [this] {
        // While load_guard is nonzero, a tab change made by loading code switches no bank.
        if (!load_guard) bank_switch();
    });
    connect(c.file_name_box, &QLineEdit::textChanged, this, [this](const QString& text) {
        setWindowTitle(QString(kAppTitle) + " - [ " + text + " ]");
    });
    connect(&grid(), &channel_grid::selection_changed, this, [this](bool by_user) {
        // Help text follows only selection changes made by the user outside a load.
        if (by_user && !load_guard) show_col_help();
    });

    // These run after the grid, tabs and timers exist, because they connect to them.
    build_popup_menu();
    set_toolbar_icons();
    connect_commands(form);
    connect_editing();
}

main_window::~main_window() {
    // Other windows must not reach a window that is gone.
    set_main_hooks({});
}

channel_grid& main_window::grid() { return *controls_.grid; }

void main_window::register_hooks() {
    main_hooks hooks;
    // Each hook captures this, so the hooks are valid only while the window lives.
    hooks.show_progress = [this](int v) { progress_show(v); };
    hooks.hide_progress = [this] { progress_hide(); };
    hooks.start_redraw_timer = [this] { enable(redraw_timer_); };
    hooks.start_stop_reset_timer = [this] { enable(stop_reset_timer_); };
    hooks.store_bank = [this] { store_bank(); };
    hooks.restore_window_state = [this] {
        // main_winstate 2 maximizes, 1 minimizes, and any other value shows the window normal.
        if (main_winstate == 2) showMaximized();
        else if (main_winstate == 1) showMinimized();
        else showNormal();
    };
    set_main_hooks(std::move(hooks));
}

void main_window::build_status_bar() {
    QStatusBar* bar = controls_.status_bar;
    bar->setSizeGripEnabled(true);
    // Panel 1 (help text) takes the room the others leave.
    const int widths[6] = {0, 0, 110, 140, 60, 60};
    for (int i = 0; i < 6; ++i) {
        auto* label = i == 0 ? new help_panel(bar) : new QLabel(bar);
        // The panels are named StatusBar1_1..StatusBar1_6, numbered from 1 like status_text's
        // panel argument.
        label->setObjectName(QString("StatusBar1_%1").arg(i + 1));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        if (widths[i] > 0) label->setMinimumWidth(widths[i]);
        if (i == 1) {
            // The bank-empty string lines up in a fixed-width font.
            QFont mono("DejaVu Sans Mono");
            mono.setStyleHint(QFont::Monospace);
            label->setFont(mono);
        }
        // Only panel 1 stretches, with a floor of 100 pixels; the others are permanent widgets on
        // the right.
        if (i == 0) {
            label->setMinimumWidth(100);
            bar->addWidget(label, 1);
        } else {
            bar->addPermanentWidget(label);
        }
        panels_[static_cast<std::size_t>(i)] = label;
    }
    // As a child of panel 4, the bar's geometry is measured from that panel's corner.
    progress_bar_ = new QProgressBar(panels_[3]);
    progress_bar_->setObjectName("prstatus");
    progress_bar_->setRange(0, 100);
    progress_bar_->setTextVisible(false);
    progress_bar_->hide();
}

void main_window::show_help_text(const std::string& text) {
    panels_[0]->setText(from_cp1252(text));
    // The tooltip holds the full text even when the panel shows it cut short with "...".
    panels_[0]->setToolTip(panels_[0]->text());
}
void main_window::show_bank_name(const std::string& caption) { panels_[2]->setText(from_cp1252(caption)); }

std::string main_window::status_text(int panel) const {
    // panel is 1-based. Any number outside 1..6 gives "" instead of reaching past panels_.
    if (panel < 1 || panel > 6) return "";
    return to_cp1252(panels_[static_cast<std::size_t>(panel - 1)]->text());
}

// Laid over status panel 4 every time, so it follows the window's size.
// Loops call this for every row: a bar on show is painted again no more often
// than the eye can follow, else painting it takes most of the loop's time.
void main_window::progress_show(int value) {
    // 40 ms allows at most 25 repaints a second.
    constexpr int kFrameMs = 40;
    // A hidden bar is always shown at once. A call that arrives within 40 ms of the last repaint
    // is dropped with its value.
    if (!progress_bar_->isHidden() && progress_shown_.isValid() && progress_shown_.elapsed() < kFrameMs) return;
    progress_shown_.start();
    QLabel* panel = panels_[3];
    const QStatusBar* bar = controls_.status_bar;
    const int left = grid().twips_to_px(40);
    // The bar's top is 60 twips below the bar's top edge, made relative to the panel and clamped
    // to 0.
    const int top = grid().twips_to_px(60) - panel->y();
    const int width = panel->width() - grid().twips_to_px(100);
    const int height = bar->height() - grid().twips_to_px(90);
    // Width and height are kept at 1 or more, and the height within the panel, so a narrow window
    // never gives a negative geometry.
    progress_bar_->setGeometry(left, std::max(top, 0), std::max(width, 1),
                               std::max(std::min(height, panel->height()), 1));
    progress_bar_->setValue(value);
    progress_bar_->show();
}

void main_window::progress_hide() {
    // Invalidating the clock makes the next progress_show paint at once instead of waiting for the
    // frame.
    progress_shown_.invalidate();
    progress_bar_->hide();
    // Resetting to 0 means a later run does not briefly show the old value.
    progress_bar_->setValue(0);
}

void main_window::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    grid().set_row0_height_twips(500);
    // Column 0 is as wide as the text " Channel " in the grid's font, plus 120 twips.
    grid().set_col_width_twips(0, grid().px_to_twips(grid().fontMetrics().horizontalAdvance(" Channel ")) + 120);
}
