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
#include "ui_panel_window.h"

#include <QApplication>
#include <QFontDatabase>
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
constexpr int kMuteKey = 8;
constexpr int kLockOutKey = 10;

// "Terminal" is the scanner-like fixed font of the display; where it is not
// installed the system's fixed font stands in.
QFont display_font(const std::string& name, int size, bool bold) {
    QFont f(from_cp1252(name));
    if (!QFontDatabase::hasFamily(f.family())) f.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(std::max(1, size));
    f.setBold(bold);
    return f;
}

void set_back(QWidget* w, int32_t bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color_of_bgr(bgr));
    w->setPalette(p);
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
    QWidget* panel = ui->Picture1;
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
        cell_height = display_lines_[static_cast<size_t>(n)].front()->height();
        top += cell_height + twips_to_px(this, kLineGap);
    }
    // The status line and the trunk-ID tag line under the display.
    const int left = twips_to_px(this, kLeft);
    ui->Label5->adjustSize();
    ui->Label5->move(left, top);
    ui->Label22->setGeometry(ui->Label5->geometry().right() + 6, top, twips_to_px(this, 6000), ui->Label5->height());
    ui->Label25->setGeometry(left, top + ui->Label5->height() + 2, twips_to_px(this, 6600), ui->Label5->height());
    panel->setFixedSize(2 * left + 18 * QFontMetrics(font).horizontalAdvance('W'), ui->Label25->geometry().bottom() + 6);
    // The lamps and the menu help stand beside the display, never below it.
    ui->statusColumn->setFixedHeight(panel->height());

    for (int i = 0; i < 18; ++i) {
        auto* cell = new lcd_cell(ui->rpreview);
        cell->setObjectName(QString("rlijn_%1").arg(i));
        cell->set_min_width(twips_to_px(this, kMinPreviewCell));
        cell->set_cell_font(font);
        cell->move(twips_to_px(this, kMinPreviewCell) * i, 2);
        preview_line_.push_back(cell);
    }
    ui->rpreview->setFixedSize(18 * QFontMetrics(font).horizontalAdvance('W') + 4, cell_height + 4);

    if (custom_display == 1) {
        font_name = display_font_name(panel_store_read("Fontname", "Terminal"));
        font_size = display_font_size(int16_of(panel_store_read("Fontsize", "24")));
        font_bold = int16_of(panel_store_read("Fontbold", "1"));
        ui->Combo3->setCurrentIndex(ui->Combo3->findText(from_cp1252(font_name)));
        ui->Combo2->setCurrentIndex(ui->Combo2->findText(QString::number(font_size)));
        ui->Check5->setChecked(font_bold == 1);
        apply_display_font();
        ui->Check6->setChecked(true);
        text_color = int32_of(panel_store_read("color1", "10"));
        text_back_color = int32_of(panel_store_read("color2", "10"));
        display_back_color = int32_of(panel_store_read("color3", "10"));
        show_swatches();
        apply_colors();
        ui->Frame_font->setEnabled(true);
        ui->Frame_colors->setEnabled(true);
    } else {
        ui->Check6->setChecked(false);
        default_colors();
        apply_colors();
        ui->Frame_font->setEnabled(false);
        ui->Frame_colors->setEnabled(false);
    }
}

void panel_window::connect_font_page() {
    connect(ui->Check6, &QCheckBox::toggled, this, &panel_window::use_custom_display);
    connect(ui->Combo3, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        font_name = to_cp1252(ui->Combo3->currentText());
        apply_display_font();
    });
    connect(ui->Combo2, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        font_size = int16_of(to_cp1252(ui->Combo2->currentText()));
        apply_display_font();
    });
    connect(ui->Check5, &QCheckBox::toggled, this, [this](bool on) {
        font_bold = on ? 1 : 0;
        apply_display_font();
    });
    connect(ui->cmdTextFore, &QPushButton::clicked, this, [this] { pick_color(text_color); });
    connect(ui->cmdTextBack, &QPushButton::clicked, this, [this] { pick_color(text_back_color); });
    connect(ui->cmdDisplayBack, &QPushButton::clicked, this,
            [this] { pick_color(display_back_color); });
    connect(ui->cmdDefault, &QPushButton::clicked, this, &panel_window::default_colors);
    connect(ui->cmdApply, &QPushButton::clicked, this, &panel_window::apply_colors);
}

void panel_window::use_custom_display(bool on) {
    custom_display = on ? 1 : 0;
    ui->Frame_font->setEnabled(on);
    ui->Frame_colors->setEnabled(on);
    if (on) {
        // An unlisted font (none chosen) keeps the name it had.
        if (!ui->Combo3->currentText().isEmpty()) font_name = to_cp1252(ui->Combo3->currentText());
        apply_display_font();
        return;
    }
    for (auto& line : display_lines_)
        for (lcd_cell* cell : line) cell->set_cell_font(display_font("Terminal", kDefaultSize, false));
    for (lcd_cell* cell : preview_line_) cell->set_cell_font(display_font("Terminal", kDefaultSize, false));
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
    if (ui->Picture23->isVisibleTo(this) != lcd.menu_help) ui->Picture23->setVisible(lcd.menu_help);
    set_key_lamp(function_key(kMuteKey), lcd.mute_lamp);
    set_key_lamp(function_key(kLockOutKey), lcd.lockout_lamp);
    for (int n = 0; n < 4; ++n) draw_line(n);
    compact_status_->set_lines(lcd.lcd_text);
}

void panel_window::draw_line(int n) {
    const std::string& text = lcd.lcd_text[static_cast<size_t>(n)];
    const bool inverse = lcd.line_inverse[static_cast<size_t>(n)];
    const QColor fore = color_of_bgr(shown_text_), back = color_of_bgr(shown_back_);
    auto& cells = display_lines_[static_cast<size_t>(n)];
    for (size_t i = 0; i < cells.size(); ++i) {
        const QString ch = from_cp1252(mid(text, i + 1, 1));
        cells[i]->set_text(ch);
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
        cells[i]->move(before->x() + std::max(before->width(), min_px), before->y());
    }
}

void panel_window::blink_tick() {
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
    if (const std::optional<int32_t> chosen = color_dialog(color)) {
        color = *chosen;
        show_swatches();
    }
}

void panel_window::default_colors() {
    text_color = kCyan;
    text_back_color = kBlack;
    display_back_color = kDarkGrey;
    show_swatches();
}

void panel_window::show_swatches() {
    set_back(ui->Picture13, text_color);
    set_back(ui->Picture15, text_back_color);
    set_back(ui->Picture16, display_back_color);
}

void panel_window::apply_colors() {
    shown_text_ = text_color;
    shown_back_ = text_back_color;
    blink_color_ = shown_text_;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label5, ui->Label22, ui->Label25, ui->Label4_3})
        set_colors(w, text_color, text_back_color);
    // The window's own background stays off the tab pages.
    set_back(ui->centralwidget, display_back_color);
    QPalette pages = QApplication::palette();
    pages.setResolveMask(~QPalette::ResolveMask(0));
    ui->SSTab1->setPalette(pages);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Picture1, ui->rpreview, ui->Picture11}) set_back(w, text_back_color);
    const QColor fore = color_of_bgr(text_color), back = color_of_bgr(text_back_color);
    for (auto& line : display_lines_)
        for (lcd_cell* cell : line) cell->set_colors(fore, back);
    for (lcd_cell* cell : preview_line_) cell->set_colors(fore, back);
}
