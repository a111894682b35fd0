/*
 * A Qt widget that fills its rectangle with the back colour and draws its text on it, resizing
 * itself to that text whenever the text, font or minimum width changes; a colour change only
 * repaints.
 */
#include "panel/lcd_cell.h"

#include <QPainter>
#include <algorithm>

lcd_cell::lcd_cell(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fit();
}

void lcd_cell::set_text(const QString& text) {
    if (text == text_) return;
    text_ = text;
    fit();
    update();
}

void lcd_cell::set_fore(const QColor& fore) {
    if (fore == fore_) return;
    fore_ = fore;
    update();
}

void lcd_cell::set_colors(const QColor& fore, const QColor& back) {
    if (fore == fore_ && back == back_) return;
    fore_ = fore;
    back_ = back;
    update();
}

void lcd_cell::set_cell_font(const QFont& font) {
    setFont(font);
    fit();
    update();
}

void lcd_cell::set_min_width(int px) {
    min_width_ = std::max(1, px);
    fit();
}

void lcd_cell::fit() {
    const QFontMetrics fm(font());
    // Width is the text's advance, but never less than min_width_; height is the font's line
    // height.
    resize(std::max(min_width_, fm.horizontalAdvance(text_)), fm.height());
}

void lcd_cell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
    if (text_.isEmpty()) return;
    p.setPen(fore_);
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text_);
}
