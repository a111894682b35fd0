/*
 * Builds and drives the compact status window. The constructor sets up the form, binds its
 * controls, lays them out in twips and hooks the mouse so that a left double click on a line, or a
 * left release over the X, calls back_to_panel. open places, colours and shows the window without
 * activating it. hide_keeping_place saves the window's place into status_left and status_top, and
 * the next open reads them back when status_custom is 1. set_lines and set_lamp mirror the panel,
 * and apply_colors takes the panel's colours again on open and whenever the window becomes active.
 */
#include "panel/status_window.h"

#include "core/bgr_color.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "core/twips.h"
#include "panel/mouse_hook.h"
#include "panel/panel_settings.h"
#include "panel/panel_window.h"
#include "ui_status_window.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace {

// All sizes are in twips and go through twips_to_px for the screen in use; line i starts i *
// kLineStep twips from the top.
constexpr int kWidth = 3105, kHeight = 1200;  // twips
constexpr int kLineLeft = 240, kLineWidth = 2505, kLineHeight = 255, kLineStep = 300;
constexpr int kLampLeft = 60, kLampWidth = 135, kLampHeight = 195;
constexpr int kAboveTaskBar = 500;

QFont line_font() {
    QFont f("Lucida Console", 12);
    // When Lucida Console is missing, the system's fixed font is used, so the four lines keep a
    // fixed character width.
    if (!QFontDatabase::hasFamily(f.family())) f.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(12);
    return f;
}

}  // namespace

status_window::status_window(panel_window& panel)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), panel_(panel) {
    Ui::status_window form;
    form.setupUi(this);
    controls_ = {
        .lines = {form.Label1_0, form.Label1_1, form.Label1_2, form.Label1_3},
        .back_mark = form.Label2,
        .busy_lamp = form.Shape1,
    };
    const controls& c = controls_;
    setAttribute(Qt::WA_ShowWithoutActivating);
    lay_out();
    for (QLabel* line : c.lines)
        on_mouse(line, [this](QEvent::Type type, const QMouseEvent& e) {
            // Only a left double click acts; every other event on a line returns false.
            if (type != QEvent::MouseButtonDblClick || e.button() != Qt::LeftButton) return false;
            back_to_panel();
            return true;
        });
    on_mouse(c.back_mark, [this](QEvent::Type type, const QMouseEvent& e) {
        if (type != QEvent::MouseButtonRelease || e.button() != Qt::LeftButton) return false;
        // Acts only if the button is released over the X, so a press dragged off it does nothing;
        // every left release still returns true.
        if (controls_.back_mark->rect().contains(e.position().toPoint())) back_to_panel();
        return true;
    });
    c.busy_lamp->hide();
}

void status_window::lay_out() {
    const controls& c = controls_;
    setFixedSize(twips_to_px(this, kWidth), twips_to_px(this, kHeight));
    const std::array<QLabel*, 4>& lines = c.lines;
    const QFont font = line_font();
    for (int i = 0; i < 4; ++i) {
        lines[i]->setFont(font);
        lines[i]->setGeometry(twips_to_px(this, kLineLeft), twips_to_px(this, i * kLineStep),
                              twips_to_px(this, kLineWidth), twips_to_px(this, kLineHeight));
    }
    QFont bold = c.back_mark->font();
    bold.setBold(true);
    c.back_mark->setFont(bold);
    // The X is sized in pixels rather than twips: its bold text's width plus 4, placed flush with
    // the window's top right corner.
    const int x_width = c.back_mark->sizeHint().width() + 4;
    c.back_mark->setGeometry(width() - x_width, 0, x_width, c.back_mark->sizeHint().height());
    c.busy_lamp->setGeometry(twips_to_px(this, kLampLeft), 0, twips_to_px(this, kLampWidth),
                             twips_to_px(this, kLampHeight));
}

void status_window::open() {
    if (status_custom == 1) {
        move(twips_to_px(this, status_left), twips_to_px(this, status_top));
    } else {
        const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
        // QRect::right and bottom are inclusive, hence the +1. With the 1024x768 fallback, the
        // left edge is 1024 - width(), and the window is lifted kAboveTaskBar twips above the
        // bottom.
        move(screen.right() + 1 - width(), screen.bottom() + 1 - height() - twips_to_px(this, kAboveTaskBar));
    }
    apply_colors();
    set_topmost(this, -1);
    open_ = true;
    show();
}

void status_window::hide_keeping_place() {
    if (!open_) return;
    open_ = false;
    // Saved in twips, the unit that open converts back with twips_to_px.
    status_left = px_to_twips(this, x());
    status_top = px_to_twips(this, y());
    hide();
}

void status_window::set_lines(const std::array<std::string, 4>& lines) {
    const std::array<QLabel*, 4>& labels = controls_.lines;
    for (size_t i = 0; i < 4; ++i) {
        const QString text = from_cp1252(lines[i]);
        // The text is set only when it changed, so repeating the same lines does not touch the
        // labels.
        if (labels[i]->text() != text) labels[i]->setText(text);
    }
}

void status_window::set_lamp(bool on) { controls_.busy_lamp->setVisible(on); }

void status_window::changeEvent(QEvent* event) {
    // Reapplies the colours on activation, picking up any change to the panel's colours made since
    // open.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) apply_colors();
    QWidget::changeEvent(event);
}

void status_window::apply_colors() {
    const QColor fore = color_of_bgr(panel_.text_color), back = color_of_bgr(panel_.text_back_color);
    QPalette p = palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, fore);
    setPalette(p);
    setAutoFillBackground(true);
    QFrame* lamp = controls_.busy_lamp;
    // The lamp is painted in the text colour, with a corner radius of half its current width in
    // pixels.
    lamp->setStyleSheet(QString("QFrame#%1 { background: %2; border-radius: %3px; }")
                            .arg(lamp->objectName(), fore.name())
                            .arg(lamp->width() / 2));
}

void status_window::back_to_panel() {
    // The panel is restored and activated first; only then is this window hidden and its place
    // stored.
    panel_.showNormal();
    panel_.activateWindow();
    hide_keeping_place();
}
