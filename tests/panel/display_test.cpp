// The drawn display: characters, inverse lines, blinking, the lamps the
// display drives, and the "Font" page with its stored look.
#include "lcd_screens.h"
#include "panel/panel_keys.h"
#include "panel/panel_settings.h"
#include "panel_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace {

// kCyan is the colour of the plain display text; inverse cells swap it with kBlack.
const QColor kCyan(0, 255, 255);
const QColor kBlack(0, 0, 0);

std::string screen(const std::string& l1, const std::string& l2, const std::string& a2, const std::string& l3,
                   const std::string& a3, const std::string& l4) {
    return lcd_line(1, l1) + "\r" + lcd_line(2, l2, a2) + "\r" + lcd_line(3, l3, a3) + "\r" + lcd_line(4, l4);
}

}  // namespace

TEST_F(PanelTest, DisplayDrawsInverseLinesBlinkingCharactersAndItsLamps) {
    scanner.reply_with("LCD", screen("SYSTEM OPTION", "1:DIMMER", std::string(16, '*'), "Bank  1234567890",
                                     "        #", "MUTE ON"));
    auto w = open_panel();
    // rfind with position 0 is a prefix test; it waits until the first line starts with "SYSTEM".
    ASSERT_TRUE(pump_until([&] { return w->lcd.lcd_text[0].rfind("SYSTEM", 0) == 0; }));
    EXPECT_EQ(shown_line(*w, 1), "SYSTEM OPTION   ");
    EXPECT_EQ(shown_line(*w, 2), "1:DIMMER        ");
    EXPECT_EQ(cell(*w, "lijn2_0")->fore(), kBlack);
    EXPECT_EQ(cell(*w, "lijn2_0")->back(), kCyan);
    EXPECT_EQ(cell(*w, "lijn3_0")->fore(), kCyan);
    EXPECT_EQ(w->lcd.panel_bank, 3);
    EXPECT_TRUE(child<QWidget>(*w, "Picture23")->isVisibleTo(w.get()));
    EXPECT_TRUE(key_lamp(child<QLabel>(*w, "Picture4_8")));
    EXPECT_EQ(cell(*w, "rlijn_0")->text(), "S");

    // The blinking "3" of line 3 changes colour with the blink timer.
    timer(*w, "lijnknip1")->setInterval(20);
    bool dark = false, lit = false;
    // The result is not asserted; the EXPECT below reports a failure.
    pump_until([&] {
        const QColor c = cell(*w, "lijn3_8")->fore();
        dark |= c == kBlack;
        lit |= c == kCyan;
        return dark && lit;
    });
    EXPECT_TRUE(dark && lit);
    // The cell before the blinking one never changes colour.
    EXPECT_EQ(cell(*w, "lijn3_7")->fore(), kCyan);

    scanner.reply_with("LCD", screen("MAN       0205Lo", " 145.5250 FM", "", "Fire", "", ""));
    ASSERT_TRUE(pump_until([&] { return w->lcd.channel_text == "0205"; }));
    EXPECT_EQ(shown_line(*w, 1), "MAN       0205 L/O");
    EXPECT_EQ(cell(*w, "lijn2_0")->fore(), kCyan);
    EXPECT_TRUE(key_lamp(child<QLabel>(*w, "Picture4_10")));
    EXPECT_FALSE(key_lamp(child<QLabel>(*w, "Picture4_8")));
    EXPECT_FALSE(child<QWidget>(*w, "Picture23")->isVisibleTo(w.get()));
    // Characters follow one another without gaps or overlaps.
    for (int i = 1; i < 18; ++i) {
        const lcd_cell* before = cell(*w, QString("lijn1_%1").arg(i - 1));
        EXPECT_EQ(cell(*w, QString("lijn1_%1").arg(i))->x(), before->x() + before->width()) << i;
    }
}

// The stored font name "Ab" is replaced by "Terminal", size 30 becomes 24 and size 6 becomes 8.
// Colours are integers with red in the low byte, as 255 giving red and 16711680 giving blue show.
TEST_F(PanelTest, StoredCustomLookIsKeptSaneAndApplied) {
    write("vfo.ini", "[color]\r\ncustom= 1\r\n");
    panel_store_write("Fontname", "Ab");
    panel_store_write("Fontsize", "30");
    panel_store_write("Fontbold", "0");
    panel_store_write("color1", "255");       // red text
    panel_store_write("color2", "16711680");  // on blue
    auto w = open_panel();
    EXPECT_EQ(w->font_name, "Terminal");
    EXPECT_EQ(w->font_size, 24);
    EXPECT_TRUE(child<QCheckBox>(*w, "Check6")->isChecked());
    EXPECT_TRUE(child<QGroupBox>(*w, "Frame_font")->isEnabled());
    EXPECT_EQ(child<QComboBox>(*w, "Combo2")->currentText(), "24");
    EXPECT_EQ(cell(*w, "lijn1_0")->fore(), QColor(255, 0, 0));
    EXPECT_EQ(cell(*w, "lijn1_0")->back(), QColor(0, 0, 255));
    w->close();
    // The corrected values are what close() writes back to the store.
    EXPECT_EQ(panel_store_read("Fontname", "?"), "Terminal");
    EXPECT_EQ(panel_store_read("color4", "?"), "255");

    panel_store_write("Fontsize", "6");
    auto again = open_panel();
    EXPECT_EQ(again->font_size, 8);
    EXPECT_EQ(cell(*again, "lijn1_0")->font().pointSize(), 8);
}

// Picking a colour updates text_color and its swatch at once, but the display only changes on
// Apply. Default resets the stored colours and swatches, while the display keeps the colour last
// applied.
TEST_F(PanelTest, ColourButtonsSetTheSwatchesAndApplyShowsThem) {
    write("vfo.ini", "[color]\r\ncustom= 1\r\n");
    panel_store_write("color1", "16776960");
    panel_store_write("color2", "0");
    panel_store_write("color3", "4210752");
    auto w = open_panel();
    auto swatch = [&](const char* name) { return child<QWidget>(*w, name)->palette().color(QPalette::Window); };

    dialog_script::answer_text("");  // cancelled
    child<QPushButton>(*w, "cmdTextFore")->click();
    EXPECT_EQ(w->text_color, 16776960);
    EXPECT_EQ(swatch("Picture13"), kCyan);

    dialog_script::answer_text("65280");  // green
    child<QPushButton>(*w, "cmdTextFore")->click();
    EXPECT_EQ(w->text_color, 65280);
    EXPECT_EQ(swatch("Picture13"), QColor(0, 255, 0));
    EXPECT_EQ(cell(*w, "lijn1_0")->fore(), kCyan);  // not before Apply
    child<QPushButton>(*w, "cmdApply")->click();
    EXPECT_EQ(cell(*w, "lijn1_0")->fore(), QColor(0, 255, 0));

    child<QPushButton>(*w, "cmdDefault")->click();
    EXPECT_EQ(w->text_color, 16776960);
    EXPECT_EQ(swatch("Picture16"), QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(cell(*w, "lijn1_0")->fore(), QColor(0, 255, 0));

    // Unticking "Use custom settings:" greys the frames and shows the plain font.
    child<QCheckBox>(*w, "Check6")->setChecked(false);
    EXPECT_FALSE(child<QGroupBox>(*w, "Frame_colors")->isEnabled());
    EXPECT_EQ(custom_display, 0);
    // With custom settings off, the cells show the plain 24-point font.
    EXPECT_EQ(cell(*w, "lijn1_0")->font().pointSize(), 24);
}
