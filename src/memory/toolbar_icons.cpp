#include "memory/toolbar_icons.h"

#include <QAction>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

namespace {
enum class Group { File, Edit, Lines, Scanner, Tools, Danger };

// A glyph, or for the two pictures no font draws well (clipboard, printer)
// one of these names.
const QString kClipboard = "clipboard";
const QString kPrinter = "printer";

struct Image {
    QString glyph;
    Group group;
};

void draw_picture(QPainter& p, const QString& name, int size) {
    const qreal u = size / 24.0;
    p.setPen(QPen(Qt::white, 1.6 * u));
    p.setBrush(Qt::NoBrush);
    if (name == kClipboard) {
        p.drawRoundedRect(QRectF(6 * u, 5 * u, 12 * u, 15 * u), 1.5 * u, 1.5 * u);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9 * u, 3.5 * u, 6 * u, 3 * u));
        for (const qreal y : {11.0, 14.0, 17.0}) p.drawLine(QPointF(9 * u, y * u), QPointF(15 * u, y * u));
    } else {
        p.drawRect(QRectF(8 * u, 4 * u, 8 * u, 5 * u));
        p.drawRoundedRect(QRectF(4.5 * u, 9 * u, 15 * u, 7 * u), 1.5 * u, 1.5 * u);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8 * u, 14 * u, 8 * u, 6 * u));
    }
}

QColor colour_of(Group g) {
    switch (g) {
    case Group::File: return QColor(52, 101, 164);
    case Group::Edit: return QColor(78, 154, 6);
    case Group::Lines: return QColor(196, 120, 0);
    case Group::Scanner: return QColor(117, 80, 123);
    case Group::Tools: return QColor(6, 152, 154);
    case Group::Danger: return QColor(204, 0, 0);
    }
    return Qt::gray;
}

QPixmap tile(const Image& image, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = colour_of(image.group);
    const QRectF r(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, base.lighter(135));
    fill.setColorAt(1, base);
    p.setPen(QPen(base.darker(130), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, size / 5.0, size / 5.0);
    if (image.glyph == kClipboard || image.glyph == kPrinter) {
        draw_picture(p, image.glyph, size);
        return pm;
    }
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(image.glyph.size() > 1 ? size * 9 / 20 : size * 13 / 20);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, image.glyph);
    return pm;
}

QIcon icon_of(const Image& image) {
    QIcon icon;
    for (const int size : {24, 48}) icon.addPixmap(tile(image, size));
    return icon;
}

const std::map<int, Image>& toolbar1_images() {
    static const std::map<int, Image> images = {
        {1, {QString::fromUtf8("\u2715"), Group::Danger}},   // End program
        {3, {QString::fromUtf8("\u25B2"), Group::File}},     // Open
        {4, {QString::fromUtf8("\u25BC"), Group::File}},     // Save
        {6, {QString::fromUtf8("\u21B6"), Group::Edit}},     // Undo
        {8, {QString::fromUtf8("\u2702"), Group::Edit}},     // Cut
        {9, {QString::fromUtf8("\u2750"), Group::Edit}},     // Copy
        {10, {kClipboard, Group::Edit}},                     // Paste
        {12, {QString::fromUtf8("\u21C4"), Group::Edit}},    // Copy/Move/Swap channels
        {13, {QString::fromUtf8("\u21CB"), Group::Edit}},    // Copy/Move/Swap banks
        {15, {QString::fromUtf8("\u2261"), Group::Lines}},   // Clear selected lines
        {16, {QString::fromUtf8("+"), Group::Lines}},        // Insert empty line
        {17, {QString::fromUtf8("\u2212"), Group::Lines}},   // Remove empty lines
        {18, {QString::fromUtf8("\u21E7"), Group::Lines}},   // Remove lines and shift up
        {19, {QString::fromUtf8("\u232B"), Group::Edit}},    // Clear selected area
        {21, {QString::fromUtf8("\u2193"), Group::Tools}},   // Fill Down
        {22, {QString::fromUtf8("1\u20262"), Group::Tools}}, // Fill Series
        {23, {QString::fromUtf8("\u2713"), Group::Tools}},   // Check data
        {25, {QString::fromUtf8("\u2194"), Group::Scanner}}, // Search Range Editor
        {27, {QString::fromUtf8("\u21E9"), Group::Scanner}}, // Read data from scanner
        {28, {QString::fromUtf8("\u21EA"), Group::Scanner}}, // Send data to scanner
        {30, {QString::fromUtf8("?"), Group::Tools}},        // popup menu hint
    };
    return images;
}

const std::map<int, Image>& toolbar2_images() {
    static const std::map<int, Image> images = {
        {1, {kPrinter, Group::File}},                        // Print
        {3, {QString::fromUtf8("\u21A7"), Group::File}},     // Advanced Data Import
        {4, {QString::fromUtf8("\u2601"), Group::File}},     // Web catcher
        {6, {QString::fromUtf8("\u21AF"), Group::Scanner}},  // Direct Tune
        {8, {QString::fromUtf8("\u2702"), Group::Lines}},    // Cut Line(s)
        {9, {QString::fromUtf8("\u2750"), Group::Lines}},    // Copy Line(s)
        {10, {kClipboard, Group::Lines}},                    // Paste Line(s)
        {12, {QString::fromUtf8("\u2327"), Group::Danger}},  // Clear sheet
        {13, {QString::fromUtf8("\u2261"), Group::Tools}},   // Center memory tags
        {15, {QString::fromUtf8("A\u2193"), Group::Tools}},  // Sort ascending
        {16, {QString::fromUtf8("Z\u2193"), Group::Tools}},  // Sort descending
        {17, {QString::fromUtf8("=?"), Group::Tools}},       // Find duplicates
        {18, {QString::fromUtf8("=\u2715"), Group::Tools}},  // Remove duplicates
        {19, {QString::fromUtf8("\u270E"), Group::Tools}},   // Easy Fill
        {21, {QString::fromUtf8("\u2315"), Group::Tools}},   // Find
        {22, {QString::fromUtf8("\u2714"), Group::Tools}},   // Check data
        {24, {QString::fromUtf8("\u25A3"), Group::Scanner}}, // Virtual Control
        {26, {QString::fromUtf8("\u2691"), Group::Scanner}}, // Bank tags
        {27, {QString::fromUtf8("\u2699"), Group::Scanner}}, // Software setup
        {29, {QString::fromUtf8("\u2193"), Group::Lines}},   // Shift channel down
        {30, {QString::fromUtf8("\u2191"), Group::Lines}},   // Shift channel up
    };
    return images;
}

void apply(const QList<QAction*>& actions, const char* bar, const std::map<int, Image>& images) {
    for (QAction* a : actions) {
        const QString name = a->objectName();
        const QString prefix = QString(bar) + "_";
        if (!name.startsWith(prefix)) continue;
        const auto it = images.find(name.mid(prefix.size()).toInt());
        if (it != images.end()) a->setIcon(icon_of(it->second));
    }
}
}  // namespace

void set_toolbar_images(const QList<QAction*>& toolbar1, const QList<QAction*>& toolbar2) {
    apply(toolbar1, "Toolbar1", toolbar1_images());
    apply(toolbar2, "Toolbar2", toolbar2_images());
}

void set_theme_icons(const QObject& window) {
    struct Standard {
        const char* theme_name;
        const char* button;  // its toolbar button, whose drawn image is the fallback; "" for none
        const char* item;    // its menu item
    };
    static const Standard standards[] = {
        {"application-exit", "Toolbar1_1", "exit_tab"}, {"document-open", "Toolbar1_3", "tabopen"},
        {"document-save", "Toolbar1_4", "savenu"},      {"edit-undo", "Toolbar1_6", "tabundo"},
        {"edit-cut", "Toolbar1_8", "tab_cut"},          {"edit-copy", "Toolbar1_9", "tab_copy"},
        {"edit-paste", "Toolbar1_10", "tab_paste"},     {"edit-delete", "Toolbar1_19", "tab_delete"},
        {"document-print", "Toolbar2_1", "menuprint"},  {"edit-find", "Toolbar2_21", "menufind"},
        {"help-contents", "", "open_manaul"},           {"help-about", "", "hpabout"},
    };
    for (const Standard& s : standards) {
        QAction* button = *s.button ? window.findChild<QAction*>(s.button) : nullptr;
        const QIcon icon = QIcon::fromTheme(s.theme_name, button ? button->icon() : QIcon());
        if (button) button->setIcon(icon);
        if (QAction* item = window.findChild<QAction*>(s.item)) item->setIcon(icon);
    }
}
