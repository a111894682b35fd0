// The software setup dialog: what it shows, what Ok stores, and that Cancel
// stores nothing.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/software_setup_dialog.h"
#include "core/tables.h"
#include "support/program_folder_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <cstring>

namespace {
// Each test starts from value-initialised settings, with a 30-minute backup delay, bandplan
// setting 3 and known open and backup folders. The dialog therefore always opens on the same
// inputs.
class SoftwareSetupDialogTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        setup_settings = {};
        setup_settings.backupdelay = 30;
        setup_settings.bandplan = 3;
        opendir = "/data/open";
        backdir = "/data/backup";
    }
    template <typename T>
    static T* child(const software_setup_dialog& d, const char* name) {
        T* c = d.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static bool ticked(const software_setup_dialog& d, const char* name) {
        return child<QCheckBox>(d, name)->isChecked();
    }
    // Command1 is Ok and Command2 is Cancel, as the later tests show by the dialog's result.
    static void click(software_setup_dialog& d, const char* name) { child<QPushButton>(d, name)->click(); }
};
}  // namespace

TEST_F(SoftwareSetupDialogTest, ShowsTheSettingsInMemory) {
    setup_settings.loadlast = 1;
    // A window value of 2 leaves the box unticked, while loadlast, vcstat and backena at 1 are
    // ticked.
    setup_settings.window = 2;  // only 1 ticks a box
    setup_settings.vcstat = 1;
    setup_settings.align = 1;
    setup_settings.backena = 1;
    software_setup_dialog d;
    EXPECT_EQ(d.windowTitle(), "Software Setup:");
    const auto* tabs = child<QTabWidget>(d, "TabStrip1");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(4), "Backup");
    EXPECT_TRUE(ticked(d, "loadlast"));
    EXPECT_FALSE(ticked(d, "window"));
    EXPECT_TRUE(ticked(d, "vcstat"));
    EXPECT_TRUE(ticked(d, "backena"));
    EXPECT_FALSE(ticked(d, "round"));
    // Align 1 is shown as "Center", and bandplan setting 3 as "UBC785 - plan 1".
    EXPECT_EQ(child<QComboBox>(d, "align")->currentText(), "Center");
    EXPECT_EQ(child<QComboBox>(d, "bandplan")->currentText(), "UBC785 - plan 1");
    EXPECT_EQ(child<QScrollBar>(d, "backupdelay")->value(), 30);
    EXPECT_EQ(child<QLabel>(d, "backupdelay_value")->text(), "30");
    EXPECT_EQ(child<QLabel>(d, "backupdelay_unit")->text(), "Minutes.");
    EXPECT_EQ(child<QLabel>(d, "opendir")->text(), "/data/open");
    EXPECT_EQ(child<QLabel>(d, "backdir")->text(), "/data/backup");
}

TEST_F(SoftwareSetupDialogTest, BandplanListMapsEntriesFourAndFiveToSettingsFiveAndFour) {
    // Settings are listed beside their texts in list order. Entries four and five stand for
    // settings 5 and 4, so the list index and the setting differ only for these two.
    const std::pair<int, const char*> entries[] = {{0, "None"},
                                                   {1, "BC250/785 Bandplan - US"},
                                                   {2, "Custom Bandplan"},
                                                   {3, "UBC785 - plan 1"},
                                                   {5, "UBC785 - plan 2 - Germany"},
                                                   {4, "UBC785 - plan 3"}};
    // Each pass picks an entry and presses Ok. A second dialog then checks that the stored setting
    // is shown again as the same text.
    for (const auto& [setting, text] : entries) {
        setup_settings.bandplan = 3;
        software_setup_dialog d;
        child<QComboBox>(d, "bandplan")->setCurrentText(text);
        click(d, "Command1");
        EXPECT_EQ(setup_settings.bandplan, setting) << text;

        software_setup_dialog shown;
        EXPECT_EQ(child<QComboBox>(shown, "bandplan")->currentText(), text) << setting;
    }
    setup_settings.bandplan = 7;
    software_setup_dialog unknown;
    // Setting 7 has no entry, so the list shows no selection.
    EXPECT_EQ(child<QComboBox>(unknown, "bandplan")->currentIndex(), -1);
}

TEST_F(SoftwareSetupDialogTest, OkStoresEveryBoxAndTheCarriedValues) {
    setup_settings.round = 1;
    setup_settings.savenames = 2;
    setup_settings.delid = 1;
    setup_settings.textra = 2;
    // Setting 1 has no entry in the model list, so Ok stores -1 from the empty selection.
    setup_settings.model = 1;  // the model list knows only "Unknown"
    setup_settings.enc1 = setup_settings.enc2 = setup_settings.enc3 = setup_settings.enc4 = 1;
    software_setup_dialog d;
    child<QCheckBox>(d, "qview")->setChecked(true);
    child<QComboBox>(d, "align")->setCurrentIndex(2);
    child<QScrollBar>(d, "backupdelay")->setValue(45);
    click(d, "Command1");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const setup_values& s = setup_settings;
    EXPECT_EQ(s.qview, 1);
    EXPECT_EQ(s.round, 1);
    // Savenames and textra start at 2, their boxes show unticked, and Ok stores 0. Round and delid
    // start at 1 and keep it.
    EXPECT_EQ(s.savenames, 0);
    EXPECT_EQ(s.delid, 1);
    EXPECT_EQ(s.textra, 0);
    EXPECT_EQ(s.model, -1);
    EXPECT_EQ(s.align, 2);
    EXPECT_EQ(s.backupdelay, 45);
    // All four enc values start at 1 and come back as 0.
    EXPECT_EQ(s.enc1 + s.enc2 + s.enc3 + s.enc4, 0);
    // No browse button was pressed, so Ok writes the folders back unchanged.
    EXPECT_EQ(opendir, "/data/open");
    EXPECT_EQ(backdir, "/data/backup");
}

TEST_F(SoftwareSetupDialogTest, NoBandplanUnticksRounding) {
    setup_settings.round = 1;
    software_setup_dialog d;
    // Entry 0 is "None". Ok then stores bandplan 0 and also clears round, although round started
    // at 1.
    child<QComboBox>(d, "bandplan")->setCurrentIndex(0);
    click(d, "Command1");
    EXPECT_EQ(setup_settings.bandplan, 0);
    EXPECT_EQ(setup_settings.round, 0);
}

TEST_F(SoftwareSetupDialogTest, OneMinuteKeepsTheUnitLabelsDesignTextUntilTheBarMoves) {
    setup_settings.backupdelay = 1;
    software_setup_dialog d;
    auto* bar = child<QScrollBar>(d, "backupdelay");
    const auto* unit = child<QLabel>(d, "backupdelay_unit");
    // At one minute the label shows its lower-case design text. Only a move of the bar rewrites
    // it, to "Minutes." at 2 and "Minute." at 1.
    EXPECT_EQ(unit->text(), "minute.");
    bar->setValue(2);
    EXPECT_EQ(unit->text(), "Minutes.");
    bar->setValue(1);
    EXPECT_EQ(unit->text(), "Minute.");
    click(d, "Command1");
    EXPECT_EQ(setup_settings.backupdelay, 1);
}

TEST_F(SoftwareSetupDialogTest, FolderPickersTakeTheChosenFolderAndKeepTheOldOneWhenCancelled) {
    software_setup_dialog d;
    // The scripted answers go to the folder pickers in order. The empty answer stands for a
    // cancelled picker.
    dialog_script::answer_text("/media/usb/mem");
    click(d, "opendir_browse");
    dialog_script::answer_text("");
    click(d, "backdir_browse");
    ASSERT_EQ(dialog_script::shown().size(), 2u);
    EXPECT_EQ(dialog_script::shown()[0].kind, "folder");
    EXPECT_EQ(dialog_script::shown()[0].text, "Choose a folder:");
    // A picked folder changes only the label. The opendir and backdir globals change only when Ok
    // is pressed.
    EXPECT_EQ(child<QLabel>(d, "opendir")->text(), "/media/usb/mem");
    EXPECT_EQ(child<QLabel>(d, "backdir")->text(), "/data/backup");
    click(d, "Command1");
    EXPECT_EQ(opendir, "/media/usb/mem");
    EXPECT_EQ(backdir, "/data/backup");
}

TEST_F(SoftwareSetupDialogTest, CancelChangesNothing) {
    setup_settings.savenames = 2;
    setup_settings.model = 1;
    // The copy is taken after the two non-default values are set. memcmp then compares every byte
    // of the structure after Cancel.
    const setup_values before = setup_settings;
    software_setup_dialog d;
    child<QCheckBox>(d, "zero")->setChecked(true);
    child<QComboBox>(d, "bandplan")->setCurrentIndex(0);
    dialog_script::answer_text("/elsewhere");
    click(d, "opendir_browse");
    click(d, "Command2");
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(std::memcmp(&before, &setup_settings, sizeof before), 0);
    EXPECT_EQ(opendir, "/data/open");
}
