// The MD reply on the panel: lamps, captions, the menu's key layout, the
// status line and the mode class.
#include "keys_fixture.h"
#include "panel/panel_keys.h"

TEST_F(KeysTest, TheModeLightsItsKeysAndWritesTheStatusLine) {
    scanner.edit([](sim::scanner_state& s) {
        // Channel 205 falls in bank 3 as (205 − 1) / 100 + 1. The trunk bank 'D' is expected to
        // read as 4 once a trunk mode shows it.
        s.channel = 205;
        s.trunk_bank = 'D';
    });
    auto w = fast_panel();
    // Key k's lamp is the state of the picture named Picture4_k.
    const auto lamp = [&](int k) { return key_lamp(child<QLabel>(*w, ("Picture4_" + std::to_string(k)).c_str())); };
    ASSERT_TRUE(pump_until([&] { return label(*w, "Label22") == "Manual Mode - Bank: 3"; }));
    EXPECT_TRUE(lamp(11));
    // A manual mode is class 0.
    EXPECT_EQ(w->mode_class, 0);

    // Mode 13 shows the trunk display, so the TB reply gives the bank.
    scanner.edit([](sim::scanner_state& s) { s.mode = 13; });
    // The status line changing is the sign that the mode-13 reply has been shown. Its lamps 0, 3
    // and 5 match lit("13") in the mode view test.
    ASSERT_TRUE(pump_until([&] { return label(*w, "Label22") == "Trunk - Motorola ID Scan Hold - Bank:  4"; }));
    for (int k = 0; k < 12; ++k) EXPECT_EQ(lamp(k), k == 0 || k == 3 || k == 5) << k;
    EXPECT_EQ(label(*w, "Label1_0"), "ID SCAN");
    EXPECT_EQ(label(*w, "Label1_2"), "ID SEARCH");
    EXPECT_EQ(label(*w, "Label1_3"), "ID HOLD");
    EXPECT_EQ(label(*w, "Label2_11"), ".");
    EXPECT_EQ(w->mode_class, 2);

    scanner.edit([](sim::scanner_state& s) { s.mode = 16; });
    // Mode 16 changes only the point key's caption, to "bank/list".
    ASSERT_TRUE(pump_until([&] { return label(*w, "Label2_11") == "bank/list"; }));
}

TEST_F(KeysTest, AMenuKeepsOnlyItsKeysAndLeavingItRestoresThemAll) {
    auto w = fast_panel();
    QWidget* manual = child<QWidget>(*w, "Picture4_11");
    QWidget* trunk = child<QWidget>(*w, "Picture4_5");
    const QPoint manual_place = manual->pos();
    pin_mode(*w, "02");
    const int mode_class = w->mode_class;
    // The search mode "02" gives class 3, which the menu must then keep.
    EXPECT_EQ(mode_class, 3);

    pin_mode(*w, "Menu");
    EXPECT_EQ(label(*w, "Label22"), "Menu mode");
    EXPECT_EQ(w->mode_class, 3);  // a menu keeps the class
    EXPECT_EQ(label(*w, "Label1_11"), "EXIT MENU");
    EXPECT_EQ(label(*w, "Label1_4"), "BACK");
    EXPECT_TRUE(key_lamp(child<QLabel>(*w, "Picture4_4")));
    // In a menu the manual key, now EXIT MENU, is moved onto the trunk key's place.
    EXPECT_EQ(manual->pos(), trunk->pos());
    const auto shown = [&](const char* name) { return child<QWidget>(*w, name)->isVisibleTo(w.get()); };
    // Of the Picture4 keys, only 4 and 11 stay visible in the menu.
    for (int k : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10})
        EXPECT_FALSE(shown(("Picture4_" + std::to_string(k)).c_str())) << k;
    for (const char* name : {"Picture9_1", "Picture9_4", "Picture9_6"}) EXPECT_FALSE(shown(name)) << name;
    for (const char* name : {"Picture4_4", "Picture4_11", "Picture9_0", "Picture9_5", "Picture7_0", "Picture7_11"})
        EXPECT_TRUE(shown(name)) << name;

    pin_mode(*w, "00");
    // Leaving the menu puts the manual key back where it was and restores all captions and keys.
    // Mode "00" sets class 1.
    EXPECT_EQ(manual->pos(), manual_place);
    EXPECT_EQ(label(*w, "Label1_11"), "MANUAL");
    EXPECT_EQ(label(*w, "Label1_4"), "MENU");
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(shown(("Picture4_" + std::to_string(k)).c_str())) << k;
    for (const char* name : {"Picture9_1", "Picture9_4", "Picture9_6"}) EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(w->mode_class, 1);
}
