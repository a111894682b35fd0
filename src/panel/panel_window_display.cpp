// The drawn display: four lines of character cells redrawn from every LCD
// reply, with the scanner's blinking characters and inverse lines, and the
// "Font" page that sets its font and colours.
#include "core/bgr_color.h"
#include "core/dialogs.h"
#include "core/numeric.h"
#include "core/string_pos.h"
#include "core/text_codec.h"
#include "core/twips.h"
#include "panel/lcd_cell.h"
#include "panel/panel_keys.h"
#include "panel/panel_settings.h"
#include "panel/panel_window.h"
#include "panel/status_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

namespace {

constexpr int kLeft = 240;         // twips: the first character of a line
constexpr int kCellWidth = 390;    // twips: a character before the first reply
constexpr int kTop = 30;           // twips: line 1
constexpr int kLineGap = 90;       // twips between lines
constexpr int kMinCell = 60;       // twips: an empty character
constexpr int kMinPreviewCell = 120;
constexpr int kDefaultSize = 24;
constexpr int32_t kCyan = 0xFFFF00;
constexpr int32_t kBlack = 0;
constexpr int32_t kDarkGrey = 0x404040;
// These are the indexes of the function keys whose lamps follow the mute and lock-out flags of an
// LCD reply.
constexpr int kMuteKey = 8;
constexpr int kLockOutKey = 10;

// "Terminal" is the scanner-like fixed font of the display; where it is not
// installed the system's fixed font stands in.
QFont display_font(const std::string& name, int size, bool bold) {
    QFont f(from_cp1252(name));
    if (!QFontDatabase::hasFamily(f.family())) f.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    f.setStyleHint(QFont::TypeWriter);
    // A size of zero or less is raised to 1 point.
    f.setPointSize(std::max(1, size));
    f.setBold(bold);
    return f;
}

void set_back(QWidget* w, int32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color_of_bgr(bgr));
    w->setPalette(p);
    // Without auto-fill, the Window colour set above would not be painted behind the widget.
    w->setAutoFillBackground(true);
}

void set_colors(QWidget* w, int32_t fore, int32_t back) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color_of_bgr(fore));
    p.setColor(QPalette::Window, color_of_bgr(back));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

void panel_window::setup_display() {
    const controls& c = controls_;
    QWidget* panel = c.display_panel;
    const QFont font = display_font("Terminal", kDefaultSize, false);
    int top = twips_to_px(this, kTop);
    int cell_height = 0;
    for (int n = 0; n < 4; ++n) {
        const int count = n == 0 ? 18 : 16;
        for (int i = 0; i < count; ++i) {
            auto* cell = new lcd_cell(panel);
            cell->setObjectName(QString("lijn%1_%2").arg(n + 1).arg(i));
            cell->set_min_width(twips_to_px(this, kMinCell));
            cell->set_cell_font(font);
            cell->move(twips_to_px(this, kLeft + kCellWidth * i), top);
            display_lines_[static_cast<size_t>(n)].push_back(cell);
        }
        // The next line starts below this line's first cell plus the gap. The cell_height of the
        // last line is reused for the preview panel's height.
        cell_height = display_lines_[static_cast<size_t>(n)].front()->height();
        top += cell_height + twips_to_px(this, kLineGap);
    }
    // The status line and the trunk-ID tag line under the display.
    const int left = twips_to_px(this, kLeft);
    c.status_caption->adjustSize();
    c.status_caption->move(left, top);
    const int line_height = c.status_caption->height();
    c.status_line->setGeometry(c.status_caption->geometry().right() + 6, top, twips_to_px(this, 6000), line_height);
    c.trunk_id_tag->setGeometry(left, top + line_height + 2, twips_to_px(this, 6600), line_height);
    panel->setFixedSize(2 * left + 18 * QFontMetrics(font).horizontalAdvance('W'),
                        c.trunk_id_tag->geometry().bottom() + 6);
    // The lamps and the menu help stand beside the display, never below it.
    c.status_column->setFixedHeight(panel->height());

    for (int i = 0; i < 18; ++i) {
        auto* cell = new lcd_cell(c.preview_panel);
        cell->setObjectName(QString("rlijn_%1").arg(i));
        cell->set_min_width(twips_to_px(this, kMinPreviewCell));
        cell->set_cell_font(font);
        cell->move(twips_to_px(this, kMinPreviewCell) * i, 2);
        preview_line_.push_back(cell);
    }
    c.preview_panel->setFixedSize(18 * QFontMetrics(font).horizontalAdvance('W') + 4, cell_height + 4);

    // A saved custom display restores the font name, size and bold and the three colours from the
    // panel store, falling back to the given defaults, and applies them at once. Any other value
    // uses the default colours with both frames disabled.
    if (custom_display == 1) {
        font_name = display_font_name(panel_store_read("Fontname", "Terminal"));
        font_size = display_font_size(int16_of(panel_store_read("Fontsize", "24")));
        font_bold = int16_of(panel_store_read("Fontbold", "1"));
        // findText gives -1 for an unlisted name or size, which leaves the box with no selection;
        // the index handlers ignore a negative index.
        c.font_name_box->setCurrentIndex(c.font_name_box->findText(from_cp1252(font_name)));
        c.font_size_box->setCurrentIndex(c.font_size_box->findText(QString::number(font_size)));
        c.bold_box->setChecked(font_bold == 1);
        apply_display_font();
        c.custom_display_box->setChecked(true);
        text_color = int32_of(panel_store_read("color1", "10"));
        text_back_color = int32_of(panel_store_read("color2", "10"));
        display_back_color = int32_of(panel_store_read("color3", "10"));
        show_swatches();
        apply_colors();
        c.font_frame->setEnabled(true);
        c.colors_frame->setEnabled(true);
    } else {
        c.custom_display_box->setChecked(false);
        default_colors();
        apply_colors();
        c.font_frame->setEnabled(false);
        c.colors_frame->setEnabled(false);
    }
}

void panel_window::connect_font_page() {
    const controls& c = controls_;
    connect(c.custom_display_box, &QCheckBox::toggled, this, &panel_window::use_custom_display);
    connect(c.font_name_box, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        font_name = to_cp1252(controls_.font_name_box->currentText());
        apply_display_font();
    });
    connect(c.font_size_box, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        font_size = int16_of(to_cp1252(controls_.font_size_box->currentText()));
        apply_display_font();
    });
    connect(c.bold_box, &QCheckBox::toggled, this, [this](bool on) {
        font_bold = on ? 1 : 0;
        apply_display_font();
    });
    // pick_color writes into the member passed by reference and refreshes only the swatches. The
    // display takes the colours only when Apply calls apply_colors.
    connect(c.text_fore_button, &QPushButton::clicked, this, [this] { pick_color(text_color); });
    connect(c.text_back_button, &QPushButton::clicked, this, [this] { pick_color(text_back_color); });
    connect(c.display_back_button, &QPushButton::clicked, this,
            [this] { pick_color(display_back_color); });
    connect(c.default_colors_button, &QPushButton::clicked, this, &panel_window::default_colors);
    connect(c.apply_button, &QPushButton::clicked, this, &panel_window::apply_colors);
}

void panel_window::use_custom_display(bool on) {
    const controls& c = controls_;
    custom_display = on ? 1 : 0;
    c.font_frame->setEnabled(on);
    c.colors_frame->setEnabled(on);
    if (on) {
        // An unlisted font (none chosen) keeps the name it had.
        if (!c.font_name_box->currentText().isEmpty()) font_name = to_cp1252(c.font_name_box->currentText());
        apply_display_font();
        return;
    }
    // Turning custom display off restores the Terminal font at the default size, not bold, but
    // leaves the current colours in place.
    for (auto& line : display_lines_)
        for (lcd_cell* cell : line) cell->set_cell_font(display_font("Terminal", kDefaultSize, false));
    for (lcd_cell* cell : preview_line_) cell->set_cell_font(display_font("Terminal", kDefaultSize, false));
    // Cell widths follow the font, so every line is repacked after the font changes.
    for (int n = 0; n < 4; ++n) place_line(display_lines_[static_cast<size_t>(n)], kMinCell);
    place_line(preview_line_, kMinPreviewCell);
}

// The display takes the custom font; the preview its name and size.
void panel_window::apply_display_font() {
    for (auto& line : display_lines_)
        for (lcd_cell* cell : line) cell->set_cell_font(display_font(font_name, font_size, font_bold == 1));
    for (lcd_cell* cell : preview_line_) cell->set_cell_font(display_font(font_name, font_size, false));
    for (int n = 0; n < 4; ++n) place_line(display_lines_[static_cast<size_t>(n)], kMinCell);
    place_line(preview_line_, kMinPreviewCell);
}

void panel_window::parse_lcd(std::string_view reply) {
    parse_lcd_reply(reply, lcd);
    QFrame* menu_help = controls_.menu_help;
    // Visibility is changed only when it differs from the reply's flag. isVisibleTo(this) compares
    // against the frame's own state, even while the window is hidden.
    if (menu_help->isVisibleTo(this) != lcd.menu_help) menu_help->setVisible(lcd.menu_help);
    set_key_lamp(function_key(kMuteKey), lcd.mute_lamp);
    set_key_lamp(function_key(kLockOutKey), lcd.lockout_lamp);
    // All four lines are redrawn on every reply, and then the compact status window gets the same
    // text.
    for (int n = 0; n < 4; ++n) draw_line(n);
    compact_status_->set_lines(lcd.lcd_text);
}

void panel_window::draw_line(int n) {
    const std::string& text = lcd.lcd_text[static_cast<size_t>(n)];
    const bool inverse = lcd.line_inverse[static_cast<size_t>(n)];
    const QColor fore = color_of_bgr(shown_text_), back = color_of_bgr(shown_back_);
    auto& cells = display_lines_[static_cast<size_t>(n)];
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cell i shows the character at position i + 1 of the line's text.
        const QString ch = from_cp1252(mid(text, i + 1, 1));
        cells[i]->set_text(ch);
        // An inverse line swaps colours on every cell. Otherwise, a cell whose attribute is '#'
        // keeps the colour blink_tick last gave it, and every other cell gets the normal colours.
        if (inverse)
            cells[i]->set_colors(back, fore);
        else if (lcd_attribute(lcd, n, static_cast<int>(i)) != '#')
            cells[i]->set_colors(fore, back);
        if (n == 0) preview_line_[i]->set_text(ch);
    }
    place_line(cells, kMinCell);
    if (n == 0) place_line(preview_line_, kMinPreviewCell);
}

// Each character right after the one before it, as wide as it is.
void panel_window::place_line(const std::vector<lcd_cell*>& cells, int min_twips) {
    const int min_px = twips_to_px(this, min_twips);
    for (size_t i = 1; i < cells.size(); ++i) {
        const lcd_cell* before = cells[i - 1];
        // Only the first cell keeps its place. Each later cell goes after the one before it by
        // that cell's width, or by min_px when the cell is narrower, so an empty cell still takes
        // min_twips. For example, if the first cell is at x 10 and is 0 px wide with min_px 4, the
        // second goes to 14.
        cells[i]->move(before->x() + std::max(before->width(), min_px), before->y());
    }
}

void panel_window::blink_tick() {
    // The blink colour flips between the text and back colours; if it equals neither, it stays as
    // it is.
    if (blink_color_ == shown_text_)
        blink_color_ = shown_back_;
    else if (blink_color_ == shown_back_)
        blink_color_ = shown_text_;
    const QColor blink = color_of_bgr(blink_color_), fore = color_of_bgr(shown_text_);
    for (int n = 0; n < 4; ++n)
        for (int i = 0; i < 16; ++i) {
            const char a = lcd_attribute(lcd, n, i);
            if (a == '#') display_lines_[static_cast<size_t>(n)][static_cast<size_t>(i)]->set_fore(blink);
            if (a == ' ') display_lines_[static_cast<size_t>(n)][static_cast<size_t>(i)]->set_fore(fore);
        }
}

void panel_window::pick_color(int32_t& color) {
    // A cancelled dialog gives no value, and the colour and swatches stay unchanged.
    if (const std::optional<int32_t> chosen = color_dialog(color, this)) {
        color = *chosen;
        show_swatches();
    }
}

// Like pick_color, this changes only the chosen colours and swatches, not the display.
void panel_window::default_colors() {
    text_color = kCyan;
    text_back_color = kBlack;
    display_back_color = kDarkGrey;
    show_swatches();
}

void panel_window::show_swatches() {
    const controls& c = controls_;
    set_back(c.text_fore_swatch, text_color);
    set_back(c.text_back_swatch, text_back_color);
    set_back(c.display_back_swatch, display_back_color);
}

void panel_window::apply_colors() {
    const controls& c = controls_;
    // shown_text_ and shown_back_ are the colours draw_line and blink_tick use, so a colour that
    // is chosen but not applied never reaches the display. Blinking restarts from the text colour.
    shown_text_ = text_color;
    shown_back_ = text_back_color;
    blink_color_ = shown_text_;
    for (QWidget* w : std::initializer_list<QWidget*>{c.status_caption, c.status_line, c.trunk_id_tag, c.busy_caption})
        set_colors(w, text_color, text_back_color);
    // The window's own background stays off the tab pages.
    set_back(c.background, display_back_color);
    QPalette pages = QApplication::palette();
    // Marking every role as set stops the tab pages inheriting the display background from their
    // parent.
    pages.setResolveMask(~QPalette::ResolveMask(0));
    c.pages->setPalette(pages);
    for (QWidget* w : std::initializer_list<QWidget*>{c.display_panel, c.preview_panel, c.busy_lamp})
        set_back(w, text_back_color);
    const QColor fore = color_of_bgr(text_color), back = color_of_bgr(text_back_color);
    // Every cell is repainted with the normal colours, blinking ones included; the next blink tick
    // sets those again.
    for (auto& line : display_lines_)
        for (lcd_cell* cell : line) cell->set_colors(fore, back);
    for (lcd_cell* cell : preview_line_) cell->set_colors(fore, back);
}
