#pragma once
// One character of the drawn display: it sizes itself to its character (at
// least a minimum width) and paints it in its own colours. Setting what it
// already shows costs nothing, so the display can be redrawn on every reply.
#include <QColor>
#include <QWidget>

class lcd_cell : public QWidget {
public:
    explicit lcd_cell(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void set_text(const QString& text);
    QColor fore() const { return fore_; }
    QColor back() const { return back_; }
    void set_fore(const QColor& fore);
    void set_colors(const QColor& fore, const QColor& back);
    // The font; the cell takes the size its character needs.
    void set_cell_font(const QFont& font);
    void set_min_width(int px);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();

    QString text_;
    QColor fore_ = Qt::cyan;
    QColor back_ = Qt::black;
    int min_width_ = 1;
};
