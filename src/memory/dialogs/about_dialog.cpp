/*
 * Builds the frameless About window from a painted logo, the about text and a hidden box for the
 * access word. Ok does not close it directly. It starts a 100 ms timer whose shrink steps make the
 * window smaller until it is at most one step high, and then it is accepted. A right press on the
 * logo, caught by the event filter, shows the access-word box. Typing the matching word there
 * writes the built-in bandplan file.
 */
#include "memory/dialogs/about_dialog.h"

#include "core/dialogs.h"
#include "core/settings.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "core/twips.h"
#include "core/window_helpers.h"
#include "memory/dialogs/bandplan_export.h"
#include "ui_about_dialog.h"

#include <QMouseEvent>
#include <algorithm>
#include <QPainter>
#include <QTimer>

namespace {
// Each timer tick takes this much off the height and kShrinkWidthTwips off the width. At 96 dpi,
// with 15 twips to a pixel, that is about 33 and 27 px.
constexpr int kShrinkHeightTwips = 500;
constexpr int kShrinkWidthTwips = 400;

// Painting on a transparent pixmap lets the rounded corners show what lies behind them.
QPixmap logo() {
    QPixmap picture(96, 96);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1f, 0x4e, 0x79));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 92, 92), 14, 14);
    p.setPen(QPen(QColor(0xf2, 0xb1, 0x34), 4, Qt::SolidLine, Qt::RoundCap));
    // Three arcs about the point (48, 40), with radius 14, 26 and 38. Qt counts angles in
    // sixteenths of a degree, so each arc starts at 40 degrees and spans 100.
    for (const int r : {14, 26, 38}) p.drawArc(QRectF(48 - r, 40 - r, 2 * r, 2 * r), 40 * 16, 100 * 16);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(18);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 56, 96, 30), Qt::AlignCenter, "TOLVEN");
    return picture;
}
}  // namespace

std::string about_text() {
    return "TOLVEN for Uniden UBC785XLT\r\n"
           "Designed by scanning radio users.\r\n"
           "V1.10-PRO\n"
           "Made by Zarvo, 2009, Republic of Estmark\n\n"
           "Zarvo Software\n"
           "P.O. Box 1998\n"
           "Harbour Street 12\n"
           "EM-4410 Vessing, Republic of Estmark\n"
           "Fax +00 21 555 0199\n"
           "www.zarvo.example\n"
           "support.zarvo.example\n";
}

about_dialog::about_dialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    Ui::about_dialog form;
    form.setupUi(this);
    controls_ = {
        .logo_picture = form.Picture1,
        .access_word_box = form.Text1,
        .about_label = form.Label1,
        .format_notice = form.Label2,
        .ok_button = form.Command1,
    };
    const controls& c = controls_;
    c.logo_picture->setPixmap(logo());
    c.logo_picture->installEventFilter(this);
    QString text = from_cp1252(about_text());
    // The text mixes "\r\n" and "\n" line ends; the label drops the carriage returns and the blank
    // line at the end.
    c.about_label->setText(text.remove('\r').trimmed());
    c.format_notice->setText(
        "The memory-file format is proprietary information of Zarvo (Republic of Estmark) 1998-2009.");
    shrink_timer_ = new QTimer(this);
    shrink_timer_->setInterval(100);
    connect(shrink_timer_, &QTimer::timeout, this, &about_dialog::shrink);
    // Ok starts the shrinking instead of closing; shrink accepts the dialog.
    connect(c.ok_button, &QPushButton::clicked, shrink_timer_, qOverload<>(&QTimer::start));
    connect(c.access_word_box, &QLineEdit::textChanged, this, &about_dialog::access_word_typed);
    adjustSize();
    center_on_screen(this);
}

bool about_dialog::eventFilter(QObject* watched, QEvent* event) {
    const controls& c = controls_;
    if (watched == c.logo_picture && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        c.access_word_box->show();
    // The press is not consumed: after the box is shown, it goes on to the normal filter.
    return QDialog::eventFilter(watched, event);
}

void about_dialog::shrink() {
    // The layout would hold the window at its full size.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);
    // Example at 96 dpi: a 300 px high window loses about 33 px per tick. After nine ticks about 3
    // px are left, at most one step, so the timer stops and the dialog is accepted.
    const int height = this->height() - twips_to_px(this, kShrinkHeightTwips);
    // The width may reach its floor of 1 px before the height; neither size goes below 1.
    resize(std::max(width() - twips_to_px(this, kShrinkWidthTwips), 1), std::max(height, 1));
    if (height <= twips_to_px(this, kShrinkHeightTwips)) {
        shrink_timer_->stop();
        accept();
    }
}

void about_dialog::access_word_typed(const QString& text) {
    // This runs on each edit of the box. Only text equal to the access word after cp1252
    // conversion acts, and the file is written again on each match.
    if (to_cp1252(text) != about_access_word()) return;
    if (!write_builtin_bandplan())
        msg_box(to_cp1252(QString::fromStdString("bandplanx.dat could not be written: " + last_write_error())),
                msg_buttons::Ok, msg_icon::Critical);
}
