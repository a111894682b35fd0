// The active banks and default-data dialogs: both change their tables only on Ok.
#include "core/tables.h"
#include "dialog_driver.h"
#include "memory/dialogs/active_banks_dialog.h"
#include "memory/dialogs/default_data_dialog.h"
#include "memory/main_window_fixture.h"
#include "support/program_folder_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using SettingsDialogsTest = ProgramFolderTest;

// Scan bank i is shown by Check1_i and search bank i by Check1_(i+10): search bank 9 is Check1_19,
// and later Check1_4 clears scan bank 4 while Check1_15 sets search bank 5.
TEST_F(SettingsDialogsTest, ActiveBanksChangeOnlyOnOk) {
    // The tables are set before the dialog is built, because its checks already show them right
    // after construction.
    scan_banks[2] = 1;
    search_banks[9] = 1;
    {
        // The scope destroys the cancelled dialog before the tables are checked, so the checks
        // below see the tables after the dialog is gone.
        active_banks_dialog d;
        EXPECT_TRUE(child<QCheckBox>(d, "Check1_2")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(d, "Check1_3")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(d, "Check1_19")->isChecked());
        child<QPushButton>(d, "Command3")->click();  // All scan banks
        child<QPushButton>(d, "Command6")->click();  // Clr search banks
        child<QPushButton>(d, "Command2")->click();  // Cancel
    }
    // All scan banks and Clr search banks were pressed, yet after Cancel scan bank 0 is still off
    // and search bank 9 still on.
    EXPECT_EQ(scan_banks[0], 0);
    EXPECT_EQ(scan_banks[2], 1);
    EXPECT_EQ(search_banks[9], 1);

    active_banks_dialog d;
    child<QPushButton>(d, "Command3")->click();
    child<QPushButton>(d, "Command6")->click();
    child<QCheckBox>(d, "Check1_4")->click();
    child<QCheckBox>(d, "Check1_15")->click();
    // Ok writes the edited state: every scan bank but 4 on and only search bank 5 on, which the
    // loop checks over banks 0..9.
    child<QPushButton>(d, "Command1")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(scan_banks[i], i == 4 ? 0 : 1) << i;
        EXPECT_EQ(search_banks[i], i == 5 ? 1 : 0) << i;
    }
}

// Each Check1_k mirrors defdata_flags[k] and each Combo1_k shows the list position in
// defdata_values[0][k]: value 3 in slot 1 shows as "4", since the delay list runs None, 1, 2, 4.
TEST_F(SettingsDialogsTest, DefaultDataShowsAndStoresListPositions) {
    const int16_t flags[11] = {1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0};
    const int16_t values[11] = {1, 3, 5, 1, 0, 1, 1, 9, 9, 9, 9};
    std::copy(std::begin(flags), std::end(flags), defdata_flags);
    std::copy(std::begin(values), std::end(values), defdata_values[0]);
    {
        default_data_dialog d;
        EXPECT_EQ(child<QComboBox>(d, "Combo1_1")->currentText(), "4");
        EXPECT_EQ(child<QComboBox>(d, "Combo1_2")->currentIndex(), -1);  // 5 is no position of Off/On
        EXPECT_TRUE(child<QCheckBox>(d, "Check1_4")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(d, "Check1_5")->isChecked());
        child<QComboBox>(d, "Combo1_1")->setCurrentText("-10");
        child<QCheckBox>(d, "Check1_6")->click();
        child<QPushButton>(d, "Command2")->click();  // Cancel
    }
    EXPECT_EQ(defdata_values[0][1], 3);
    EXPECT_EQ(defdata_flags[6], 1);

    default_data_dialog d;
    child<QComboBox>(d, "Combo1_1")->setCurrentText("-10");
    child<QCheckBox>(d, "Check1_6")->click();
    child<QCheckBox>(d, "Check1_5")->click();
    child<QComboBox>(d, "Combo1_5")->setCurrentText("Off");
    child<QPushButton>(d, "Command1")->click();
    // Only slots 1, 5 and 6 change: -10 is stored as position 7, flags 5 and 6 swap, and Off
    // stores position 0 in slot 5.
    const int16_t flags_after[11] = {1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0};
    const int16_t values_after[11] = {1, 7, 5, 1, 0, 0, 1, 9, 9, 9, 9};
    for (int slot = 0; slot <= 10; ++slot) {
        EXPECT_EQ(defdata_flags[slot], flags_after[slot]) << slot;
        EXPECT_EQ(defdata_values[0][slot], values_after[slot]) << slot;
    }
}

class SettingsDialogsWindowTest : public MainWindowFixture {};

TEST_F(SettingsDialogsWindowTest, EveryDialogEntryIsBound) {
    start();
    for (const char* name : {"copy_channhels", "swapbanks", "tabeasy", "menufind", "menu_repl", "set_search", "setdef",
                             "hpabout", "Toolbar1_12", "Toolbar1_13", "Toolbar2_19", "Toolbar2_21", "easypopup"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
}

// table_modified is cleared before each run; the handler given to when_shown presses the button
// and Ok once set_search opens the dialog, and Command5 leaves the mark at 0 while Command3 sets
// it to 1.
TEST_F(SettingsDialogsWindowTest, ChangedActiveBanksMarkTheTable) {
    start();
    for (const auto& [button, marked] : {std::pair{"Command5", 0}, {"Command3", 1}}) {
        table_modified = 0;
        when_shown<active_banks_dialog>([button](active_banks_dialog& d) {
            child<QPushButton>(d, button)->click();
            child<QPushButton>(d, "Command1")->click();
        });
        action("set_search")->trigger();
        EXPECT_EQ(table_modified, marked) << button;
    }
    EXPECT_EQ(scan_banks[9], 1);
}
