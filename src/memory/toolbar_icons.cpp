/*
 * Draws the toolbar images at run time. Each index of the two toolbars maps to a glyph or picture
 * name and a colour group. tile paints that on a rounded gradient square, and icon_of packs a 24
 * and a 48 pixel tile into one QIcon. set_toolbar_images matches actions to the maps by the number
 * after their name prefix. set_theme_icons then swaps in desktop theme icons, using the button's
 * current icon as fallback, so it must run after set_toolbar_images for that fallback to be the
 * drawn image.
 */
#include "memory/toolbar_icons.h"

#include <QAction>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

namespace {
// Chooses the tile colour in colour_of; Danger is given to End program and Clear sheet.
enum class icon_group { File, Edit, Lines, Scanner, Tools, Danger };

// A glyph, or for the two pictures no font draws well (clipboard, printer)
// one of these names.
const QString kClipboard = "clipboard";
// These names are only compared by value in tile and draw_picture, so a glyph text equal to either
// would be drawn as a picture.
const QString kPrinter = "printer";

struct toolbar_image {
    QString glyph;
    icon_group group;
};

void draw_picture(QPainter& p, const QString& name, int size) {
    // Shapes are laid out on a 24-unit grid and scaled by u, so the 48-pixel tile has u = 2 and
    // the same drawing twice as large.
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

QColor colour_of(icon_group g) {
    switch (g) {
    case icon_group::File: return QColor(52, 101, 164);
    case icon_group::Edit: return QColor(78, 154, 6);
    case icon_group::Lines: return QColor(196, 120, 0);
    case icon_group::Scanner: return QColor(117, 80, 123);
    case icon_group::Tools: return QColor(6, 152, 154);
    case icon_group::Danger: return QColor(204, 0, 0);
    }
    return Qt::gray;
}

QPixmap tile(const toolbar_image& image, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = colour_of(image.group);
    // The rectangle is inset by half a pixel so the one-pixel border falls on whole pixels and is
    // not cut at the pixmap edge.
    const QRectF r(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, base.lighter(135));
    fill.setColorAt(1, base);
    p.setPen(QPen(base.darker(130), 1));
    p.setBrush(fill);
    // The corner radius is a fifth of the side: 4.8 pixels on the 24 tile.
    p.drawRoundedRect(r, size / 5.0, size / 5.0);
    if (image.glyph == kClipboard || image.glyph == kPrinter) {
        draw_picture(p, image.glyph, size);
        return pm;
    }
    QFont font("DejaVu Sans");
    font.setBold(true);
    // Glyphs of more than one UTF-16 unit, such as the two-character labels, get the smaller font.
    // By integer division that is 10 rather than 15 pixels on the 24 tile, and 21 rather than 31
    // on the 48 tile.
    font.setPixelSize(image.glyph.size() > 1 ? size * 9 / 20 : size * 13 / 20);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, image.glyph);
    return pm;
}

QIcon icon_of(const toolbar_image& image) {
    QIcon icon;
    // Both sizes go into one icon so Qt can pick the one nearer the size it draws at.
    for (const int size : {24, 48}) icon.addPixmap(tile(image, size));
    return icon;
}

// Built once, on first call. Keys are the numbers after Toolbar1_, and a number with no entry
// leaves that action's icon as it is.
const std::map<int, toolbar_image>& toolbar1_images() {
    static const std::map<int, toolbar_image> images = {
        {1, {QString::fromUtf8("\u2715"), icon_group::Danger}},   // End program
        {3, {QString::fromUtf8("\u25B2"), icon_group::File}},     // Open
        {4, {QString::fromUtf8("\u25BC"), icon_group::File}},     // Save
        {6, {QString::fromUtf8("\u21B6"), icon_group::Edit}},     // Undo
        {8, {QString::fromUtf8("\u2702"), icon_group::Edit}},     // Cut
        {9, {QString::fromUtf8("\u2750"), icon_group::Edit}},     // Copy
        {10, {kClipboard, icon_group::Edit}},                     // Paste
        {12, {QString::fromUtf8("\u21C4"), icon_group::Edit}},    // Copy/Move/Swap channels
        {13, {QString::fromUtf8("\u21CB"), icon_group::Edit}},    // Copy/Move/Swap banks
        {15, {QString::fromUtf8("\u2261"), icon_group::Lines}},   // Clear selected lines
        {16, {QString::fromUtf8("+"), icon_group::Lines}},        // Insert empty line
        {17, {QString::fromUtf8("\u2212"), icon_group::Lines}},   // Remove empty lines
        {18, {QString::fromUtf8("\u21E7"), icon_group::Lines}},   // Remove lines and shift up
        {19, {QString::fromUtf8("\u232B"), icon_group::Edit}},    // Clear selected area
        {21, {QString::fromUtf8("\u2193"), icon_group::Tools}},   // Fill Down
        {22, {QString::fromUtf8("1\u20262"), icon_group::Tools}}, // Fill Series
        {23, {QString::fromUtf8("\u2713"), icon_group::Tools}},   // Check data
        {25, {QString::fromUtf8("\u2194"), icon_group::Scanner}}, // Search Range Editor
        {27, {QString::fromUtf8("\u21E9"), icon_group::Scanner}}, // Read data from scanner
        {28, {QString::fromUtf8("\u21EA"), icon_group::Scanner}}, // Send data to scanner
        {30, {QString::fromUtf8("?"), icon_group::Tools}},        // popup menu hint
    };
    return images;
}

const std::map<int, toolbar_image>& toolbar2_images() {
    static const std::map<int, toolbar_image> images = {
        {1, {kPrinter, icon_group::File}},                        // Print
        {3, {QString::fromUtf8("\u21A7"), icon_group::File}},     // Advanced Data Import
        {4, {QString::fromUtf8("\u2601"), icon_group::File}},     // Web catcher
        {6, {QString::fromUtf8("\u21AF"), icon_group::Scanner}},  // Direct Tune
        {8, {QString::fromUtf8("\u2702"), icon_group::Lines}},    // Cut Line(s)
        {9, {QString::fromUtf8("\u2750"), icon_group::Lines}},    // Copy Line(s)
        {10, {kClipboard, icon_group::Lines}},                    // Paste Line(s)
        {12, {QString::fromUtf8("\u2327"), icon_group::Danger}},  // Clear sheet
        {13, {QString::fromUtf8("\u2261"), icon_group::Tools}},   // Center memory tags
        {15, {QString::fromUtf8("A\u2193"), icon_group::Tools}},  // Sort ascending
        {16, {QString::fromUtf8("Z\u2193"), icon_group::Tools}},  // Sort descending
        {17, {QString::fromUtf8("=?"), icon_group::Tools}},       // Find duplicates
        {18, {QString::fromUtf8("=\u2715"), icon_group::Tools}},  // Remove duplicates
        {19, {QString::fromUtf8("\u270E"), icon_group::Tools}},   // Easy Fill
        {21, {QString::fromUtf8("\u2315"), icon_group::Tools}},   // Find
        {22, {QString::fromUtf8("\u2714"), icon_group::Tools}},   // Check data
        {24, {QString::fromUtf8("\u25A3"), icon_group::Scanner}}, // Virtual Control
        {26, {QString::fromUtf8("\u2691"), icon_group::Scanner}}, // Bank tags
        {27, {QString::fromUtf8("\u2699"), icon_group::Scanner}}, // Software setup
        {29, {QString::fromUtf8("\u2193"), icon_group::Lines}},   // Shift channel down
        {30, {QString::fromUtf8("\u2191"), icon_group::Lines}},   // Shift channel up
    };
    return images;
}

void apply(const QList<QAction*>& actions, const char* bar, const std::map<int, toolbar_image>& images) {
    for (QAction* a : actions) {
        const QString name = a->objectName();
        const QString prefix = QString(bar) + "_";
        if (!name.startsWith(prefix)) continue;
        // Toolbar2_21 gives 21 and the find image. A suffix that is not a number reads as 0, which
        // neither map holds.
        const auto it = images.find(name.mid(prefix.size()).toInt());
        if (it != images.end()) a->setIcon(icon_of(it->second));
    }
}
}  // namespace

void set_toolbar_images(const QList<QAction*>& toolbar1, const QList<QAction*>& toolbar2) {
    // Each bar has its own map, so the same index draws different images on the two toolbars.
    apply(toolbar1, "Toolbar1", toolbar1_images());
    apply(toolbar2, "Toolbar2", toolbar2_images());
}

void set_theme_icons(const QObject& window) {
    struct theme_icon {
        const char* theme_name;
        const char* button;  // its toolbar button, whose drawn image is the fallback; "" for none
        const char* item;    // its menu item
    };
    static const theme_icon standards[] = {
        {"application-exit", "Toolbar1_1", "exit_tab"}, {"document-open", "Toolbar1_3", "tabopen"},
        {"document-save", "Toolbar1_4", "savenu"},      {"edit-undo", "Toolbar1_6", "tabundo"},
        {"edit-cut", "Toolbar1_8", "tab_cut"},          {"edit-copy", "Toolbar1_9", "tab_copy"},
        {"edit-paste", "Toolbar1_10", "tab_paste"},     {"edit-delete", "Toolbar1_19", "tab_delete"},
        {"document-print", "Toolbar2_1", "menuprint"},  {"edit-find", "Toolbar2_21", "menufind"},
        {"help-contents", "", "open_manaul"},           {"help-about", "", "hpabout"},
    };
    for (const theme_icon& s : standards) {
        // An empty button name skips the search; findChild looks through all descendants of window
        // by object name.
        QAction* button = *s.button ? window.findChild<QAction*>(s.button) : nullptr;
        // The theme icon is used when the theme has it; otherwise the button's current icon is
        // used. Entries without a button fall back to an empty icon, so their menu items then get
        // none.
        const QIcon icon = QIcon::fromTheme(s.theme_name, button ? button->icon() : QIcon());
        if (button) button->setIcon(icon);
        // The menu item gets the same icon as its button, whether drawn or themed.
        if (QAction* item = window.findChild<QAction*>(s.item)) item->setIcon(icon);
    }
}
