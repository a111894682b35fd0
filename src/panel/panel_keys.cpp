/*
 * Builds each panel key as a QLabel picture with a caption label laid out to fill it, and shows a
 * key's lamp by restyling the picture with a lit or an unlit gradient. The picture keeps its lamp
 * state in a dynamic property, so it is restyled only when that state changes. List lamps keep
 * their state in the palette's text colour instead, and list_lamp_lit reads it back from there.
 */
#include "panel/panel_keys.h"

#include "core/twips.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const char* const kLampProperty = "lamp";
const QColor kListLampOn(0, 255, 255);
const QColor kListLampOff(0x80, 0x80, 0x80);

void restyle(QLabel* picture, bool lit) {
    const char* top = lit ? "#ffe27a" : "#e4e4e4";
    const char* bottom = lit ? "#e0a000" : "#a9a9a9";
    // The selector matches only the picture's object name, so the gradient does not reach the
    // caption inside it, which carries its own name.
    picture->setStyleSheet(QString("QLabel#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2,"
                                   " stop:1 %3); border: 1px solid #3c3c3c; border-radius: 4px; }")
                               .arg(picture->objectName(), top, bottom));
}

}  // namespace

std::pair<QLabel*, QLabel*> make_key(QWidget* parent, const QString& picture, const QString& caption_name,
                                     const QString& caption, const key_place& place) {
    auto* key = new QLabel(parent);
    key->setObjectName(picture);
    key->setGeometry(twips_to_px(parent, place.left), twips_to_px(parent, place.top), twips_to_px(parent, place.width),
                     twips_to_px(parent, place.height));
    key->setProperty(kLampProperty, false);
    restyle(key, false);
    auto* label = new QLabel(caption, key);
    label->setObjectName(caption_name);
    label->setAlignment(Qt::AlignCenter);
    set_caption_color(label, "black");
    auto* layout = new QVBoxLayout(key);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    return {key, label};
}

void set_key_lamp(QLabel* picture, bool on) {
    // A null picture is ignored, and an unchanged state skips the restyle.
    if (!picture || key_lamp(picture) == on) return;
    picture->setProperty(kLampProperty, on);
    restyle(picture, on);
}

bool key_lamp(const QLabel* picture) { return picture && picture->property(kLampProperty).toBool(); }

void set_list_lamp(QLabel* lamp, bool on) {
    const QColor& c = on ? kListLampOn : kListLampOff;
    // Nothing is done when the text colour already matches; list_lamp_lit counts only the exact on
    // colour as lit.
    if (lamp->palette().color(QPalette::WindowText) == c) return;
    QPalette p = lamp->palette();
    p.setColor(QPalette::WindowText, c);
    lamp->setPalette(p);
}

bool list_lamp_lit(const QLabel* lamp) { return lamp->palette().color(QPalette::WindowText) == kListLampOn; }

void set_caption_color(QLabel* caption, const char* color) {
    caption->setStyleSheet(QString("color: %1; background: transparent; font-weight: bold;").arg(color));
}
