/*
 * Runs the start-up window: exec() loads the settings through load_and_place(), then unfold_timer
 * grows the window every 25 ms until it reaches its full height. At that point close_timer starts
 * and accepts the dialog two seconds later. Sizes are held in twips in height_twips_ and turned
 * into pixels through the window's logical DPI. closeEvent and keyPressEvent keep the window open
 * until close_itself() sets closing_. A double-click on the picture restarts close_timer at 500
 * ms, so the window closes sooner.
 */
#include "core/startup_window.h"

#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "ui_startup_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

// Both timers are children of the window and are deleted with it; neither runs until exec().
startup_window::startup_window(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      unfold_timer(new QTimer(this)),
      close_timer(new QTimer(this)) {
    Ui::startup_window form;
    form.setupUi(this);
    controls_ = {
        .title_strip = form.Picture2,
    };
    unfold_timer->setObjectName("Timer1");
    unfold_timer->setInterval(25);
    close_timer->setObjectName("Timer2");
    close_timer->setInterval(2000);
    connect(unfold_timer, &QTimer::timeout, this, &startup_window::unfold_step);
    connect(close_timer, &QTimer::timeout, this, &startup_window::close_itself);
    controls_.title_strip->installEventFilter(this);
}

// Returns before anything is shown when loading fails; the unfold timer starts before the modal
// loop, so its first step comes once that loop runs.
int startup_window::exec() {
    if (!load_and_place()) return QDialog::Rejected;
    unfold_timer->start();
    return QDialog::exec();
}

bool startup_window::load_and_place() {
    crlf = "\r\n";
    set_height_twips(kStartHeightTwips);
    const bool port_ok = load_settings();
    // Set after load_settings, so bank 0 is the current bank from here on.
    current_bank = 0;
    if (!port_ok) {
        msg_box(bad_port_message(com_settings.port), msg_buttons::Ok);
        return false;
    }
    app_title = kAppTitle;
    paint_picture();
    // Centred with the strip still folded, so it unfolds from the middle down.
    const QRect screen_area = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
    move(screen_area.x() + (screen_area.width() - width()) / 2,
         screen_area.y() + (screen_area.height() - height()) / 2);
    return true;
}

void startup_window::unfold_step() {
    // From 10 twips in 45-twip steps, the height is 1270 after 28 steps and 1315 after the 29th,
    // which passes kUnfoldedTwips. Unfolding therefore takes 29 ticks, about 725 ms.
    set_height_twips(height_twips_ + kUnfoldStepTwips);
    if (height_twips_ >= kUnfoldedTwips) {
        unfold_timer->stop();
        // A double-click may have started the close already; enabling a
        // running timer does not restart it.
        if (!close_timer->isActive()) close_timer->start();
    }
}

void startup_window::close_itself() {
    // closing_ is set before accept() so closeEvent no longer refuses the close.
    close_timer->stop();
    closing_ = true;
    accept();
}

void startup_window::keyPressEvent(QKeyEvent* event) {
    // Escape is swallowed here because QDialog would otherwise reject the dialog on it.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void startup_window::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool startup_window::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controls_.title_strip && event->type() == QEvent::MouseButtonDblClick) {
        // start(500) restarts the timer with a 500 ms interval, even while the window is still
        // unfolding; the interval stays at 500 ms afterwards.
        close_timer->start(500);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Integer division truncates: at 96 dpi, 9480 twips give 632 pixels and the 10-twip start height
// gives 0.
int startup_window::to_pixels_x(int twips) const { return twips * logicalDpiX() / 1440; }
int startup_window::to_pixels_y(int twips) const { return twips * logicalDpiY() / 1440; }

void startup_window::set_height_twips(int twips) {
    height_twips_ = twips;
    setFixedSize(to_pixels_x(kWidthTwips), to_pixels_y(twips));
}

namespace {
const QColor kStripTop(24, 58, 112);
const QColor kStripBottom(8, 22, 48);
}  // namespace

void startup_window::paint_picture() {
    // The few twips below the picture take its lower colour.
    QPalette strip = palette();
    strip.setColor(QPalette::Window, kStripBottom);
    setPalette(strip);
    setAutoFillBackground(true);

    // At 96 dpi the picture is 631 by 80 pixels.
    const QSize size(to_pixels_x(kPictureWidthTwips), to_pixels_y(kPictureHeightTwips));
    controls_.title_strip->setGeometry(QRect(QPoint(0, 0), size));
    QPixmap picture(size);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, kStripTop);
    sky.setColorAt(1, kStripBottom);
    p.fillRect(picture.rect(), sky);
    p.setPen(QColor(120, 170, 230));
    // Shrunk by one pixel on the right and bottom so the outline falls inside the pixmap.
    p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    QFont title_font = font();
    title_font.setBold(true);
    // The title is 3/10 of the strip height, 24 pixels for an 80-pixel strip, and starts 1/20 of
    // the width in from the left.
    title_font.setPixelSize(size.height() * 3 / 10);
    p.setFont(title_font);
    p.setPen(Qt::white);
    p.drawText(picture.rect().adjusted(size.width() / 20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               from_cp1252(app_title));
    controls_.title_strip->setPixmap(picture);
}
