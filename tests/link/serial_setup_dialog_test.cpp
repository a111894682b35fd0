// The serial setup dialog and the autodetect against simulated scanners.
#include "core/dialogs.h"
#include "core/serial_ports.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "link/serial_setup_dialog.h"
#include "sim_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class SerialSetupDialogTest : public SimTest {
protected:
    // This looks a child up by name and flags a missing one.
    template <typename T>
    static T* child(const serial_setup_dialog& d, const char* name) {
        T* c = d.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

TEST_F(SerialSetupDialogTest, ShowsTheSettingsItIsOpenedWith) {
    // The settings are {port, baud, usbc}. Radio option3d1_N is checked for port N+1, as here
    // where port 3 gives option3d1_2.
    com_settings = {3, 9600, 1};
    serial_setup_dialog d;
    EXPECT_TRUE(child<QRadioButton>(d, "option3d1_2")->isChecked());
    EXPECT_EQ(child<QComboBox>(d, "Combo1")->currentText(), "9600");
    EXPECT_TRUE(child<QCheckBox>(d, "Check1")->isChecked());
    EXPECT_TRUE(child<QPushButton>(d, "Command1")->isEnabled());

    // Port 12 selects the other-port choice, option3d1_8, and shows 12 in Text1. A rate of 1200,
    // which the list lacks, shows as 19200.
    com_settings = {12, 1200, 0};
    serial_setup_dialog other;
    EXPECT_TRUE(child<QRadioButton>(other, "option3d1_8")->isChecked());
    EXPECT_EQ(child<QLineEdit>(other, "Text1")->text(), "12");
    EXPECT_EQ(child<QComboBox>(other, "Combo1")->currentText(), "19200");
    EXPECT_FALSE(child<QCheckBox>(other, "Check1")->isChecked());
}

TEST_F(SerialSetupDialogTest, OkStoresInMemoryAndWritesCom250Ini) {
    serial_setup_dialog d;
    // option3d1_4 is port 5 and list entry 0 is 4800. With USB ticked, Ok sets the delays to 200,
    // 200 and 400. The ini lines end in CR LF.
    child<QRadioButton>(d, "option3d1_4")->click();
    child<QComboBox>(d, "Combo1")->setCurrentIndex(0);
    child<QCheckBox>(d, "Check1")->setChecked(true);
    child<QPushButton>(d, "Command1")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(read("com250.ini"), "[com]\r\nport=5\r\nbaud=4800\r\nusbc=1\r\n");
    EXPECT_EQ(com_settings.port, 5);
    EXPECT_EQ(com_settings.baud, 4800);
    EXPECT_EQ(com_settings.usbc, 1);
    EXPECT_EQ(setup_settings.delay1, 200);
    EXPECT_EQ(setup_settings.delay2, 200);
    EXPECT_EQ(setup_settings.delay3, 400);
}

// The choice is in force for this run, but the user hears that it is not kept.
TEST_F(SerialSetupDialogTest, OkSaysSoWhenCom250IniCannotBeWritten) {
    // A directory standing at the ini path makes the write fail. The message gives the path and
    // last_write_error, while the settings still change.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(file("com250.ini"))));
    serial_setup_dialog d;
    child<QRadioButton>(d, "option3d1_4")->click();
    child<QPushButton>(d, "Command1")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(com_settings.port, 5);
    ASSERT_EQ(dialog_script::messages().size(), 1u);
    EXPECT_EQ(dialog_script::messages()[0], file("com250.ini") + " could not be written: " + last_write_error());
    EXPECT_FALSE(last_write_error().empty());
}

TEST_F(SerialSetupDialogTest, OtherPortIsKeptWithin1To19) {
    // A typed port above 19 becomes 19, and 0 or a negative port becomes 1. "2.5" is written as
    // typed, while com_settings.port becomes 2.
    const std::pair<const char*, const char*> typed[] = {{"25", "port=19"}, {"0", "port=1"}, {"-5", "port=1"},
                                                         {"12", "port=12"}, {"2.5", "port=2.5"}};
    for (const auto& [text, line] : typed) {
        serial_setup_dialog d;
        child<QRadioButton>(d, "option3d1_8")->click();
        child<QLineEdit>(d, "Text1")->setText(text);
        child<QPushButton>(d, "Command1")->click();
        EXPECT_EQ(read("com250.ini"), std::string("[com]\r\n") + line + "\r\nbaud=19200\r\nusbc=0\r\n") << text;
    }
    EXPECT_EQ(com_settings.port, 2);
}

TEST_F(SerialSetupDialogTest, UntickingUsbThenCancelKeepsTheShortDelaysAndWritesNothing) {
    com_settings.usbc = 1;
    setup_settings.delay1 = 200;
    setup_settings.delay3 = 400;
    serial_setup_dialog d;
    d.show();
    // Enter in the port box leaves the dialog open.
    QTest::keyClick(child<QLineEdit>(d, "Text1"), Qt::Key_Return);  // Enter in the port box does nothing
    EXPECT_TRUE(d.isVisible());
    child<QCheckBox>(d, "Check1")->click();
    child<QPushButton>(d, "Command2")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // Unticking USB sets delay1 to 100 at once, and Cancel does not undo it. delay2 and delay3
    // stay as they were, nothing is written, and usbc stays 1.
    EXPECT_EQ(setup_settings.delay1, 100);
    EXPECT_EQ(setup_settings.delay2, 200);
    EXPECT_EQ(setup_settings.delay3, 400);
    EXPECT_FALSE(file_exists(file("com250.ini")));
    EXPECT_EQ(com_settings.usbc, 1);
}

TEST_F(SerialSetupDialogTest, EachPortChoiceShowsItsDevice) {
    // No comports.ini: the ports stand for the devices present.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(file(kComPortsFile))));
    const std::string cable = scanner.device();
    const std::string builtin = file("ttyS0");  // gone by the time the autodetect looks
    set_serial_device_source(
        [&] { return std::vector<serial_device>{{builtin, "", "", false}, {cable, "", "FT232R USB UART", true}}; });
    serial_setup_dialog d;
    EXPECT_EQ(child<QLabel>(d, "portDevice_0")->text().toStdString(), cable + " (FT232R USB UART)");
    EXPECT_EQ(child<QLabel>(d, "portDevice_1")->text().toStdString(), builtin);
    EXPECT_EQ(child<QLabel>(d, "portDevice_2")->text(), "not present");
    EXPECT_FALSE(child<QLabel>(d, "portDevice_2")->isEnabled());
    // The other-port label follows Text1: 2 shows the built-in device, and 12, which has no
    // device, shows "not present".
    child<QLineEdit>(d, "Text1")->setText("2");
    EXPECT_EQ(child<QLabel>(d, "portDevice_8")->text().toStdString(), builtin);
    child<QLineEdit>(d, "Text1")->setText("12");
    EXPECT_EQ(child<QLabel>(d, "portDevice_8")->text(), "not present");

    // The autodetect finds the scanner on the cable without any set-up.
    com_settings = {5, 4800, 0};
    // Command3 runs the autodetect. It finds the scanner on COM1 at 19200, stores both values and
    // checks option3d1_0.
    child<QPushButton>(d, "Command3")->click();
    EXPECT_EQ(com_settings.port, 1);
    EXPECT_EQ(com_settings.baud, 19200);
    EXPECT_EQ(dialog_script::messages()[1],
              "TOLVEN has succesfully detected your scanner!\r\n\r\nCOM1 = " + cable + ", 19200 baud");
    EXPECT_TRUE(child<QRadioButton>(d, "option3d1_0")->isChecked());
}

class AutodetectTest : public SerialSetupDialogTest {
protected:
    void SetUp() override {
        SerialSetupDialogTest::SetUp();
        // Port 1 points at a missing device, so a scanner is found only where connect_port places
        // it.
        ASSERT_TRUE(set_com_device_path(1, file("no-port-1")));
        com_settings = {1, 19200, 0};
    }
    // Runs the autodetect of a fresh dialog; the dialog's controls afterwards.
    std::unique_ptr<serial_setup_dialog> autodetect() {
        auto d = std::make_unique<serial_setup_dialog>();
        child<QPushButton>(*d, "Command3")->click();
        return d;
    }
    // These are the rates of the logged commands, one per command.
    static std::vector<int> bauds(const sim::scanner_simulator& s) {
        std::vector<int> out;
        for (const auto& e : s.log()) out.push_back(e.baud);
        return out;
    }
};

TEST_F(AutodetectTest, FindsTheScannerOnItsPortAndRate) {
    connect_port(3, scanner);
    scanner.answer_only_at(9600);
    auto d = autodetect();
    EXPECT_EQ(com_settings.port, 3);
    EXPECT_EQ(com_settings.baud, 9600);
    // The autodetect sends SI twice at each of 4800, 9600 and 19200: six times in all.
    EXPECT_EQ(scanner.received(), "SI\r\nSI\r\nSI\r\nSI\r\nSI\r\nSI\r\n");
    EXPECT_EQ(bauds(scanner), (std::vector<int>{4800, 4800, 9600, 9600, 19200, 19200}));
    const auto messages = dialog_script::messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1], "TOLVEN has succesfully detected your scanner!\r\n\r\nCOM3 = " + scanner.device() +
                               ", 9600 baud");
    // A rate below 19200 brings a third message with the hint, and the dialog shows the port and
    // rate it found.
    EXPECT_EQ(messages[2], "For best performance, use 19200 baudrate setting.");
    EXPECT_TRUE(child<QRadioButton>(*d, "option3d1_2")->isChecked());
    EXPECT_EQ(child<QComboBox>(*d, "Combo1")->currentText(), "9600");
    EXPECT_FALSE(file_exists(file("com250.ini")));  // only Ok writes it
}

TEST_F(AutodetectTest, TheLastPortAndRateThatAnswerWin) {
    sim::scanner_simulator second;
    connect_port(3, scanner);
    connect_port(5, second);
    auto d = autodetect();
    // With two scanners answering, the later port wins, and at 19200 there is no hint.
    EXPECT_EQ(com_settings.port, 5);
    EXPECT_EQ(com_settings.baud, 19200);
    EXPECT_EQ(dialog_script::messages().size(), 2u);  // no hint at 19200
    EXPECT_TRUE(child<QRadioButton>(*d, "option3d1_4")->isChecked());
}

TEST_F(AutodetectTest, AnotherModelOfTheFamilyIsFoundOnlyAt19200) {
    connect_port(4, scanner);
    // A UBC780XLT is found only at 19200, even though the search starts from 4800.
    scanner.edit([](sim::scanner_state& s) { s.model = "UBC780XLT"; });
    com_settings.baud = 4800;
    autodetect();
    EXPECT_EQ(com_settings.port, 4);
    EXPECT_EQ(com_settings.baud, 19200);
}

TEST_F(AutodetectTest, NothingFoundShowsWhatCameLastAndKeepsTheSettings) {
    connect_port(2, scanner);
    scanner.edit([](sim::scanner_state& s) { s.model = "BC250"; });
    com_settings = {7, 9600, 0};
    autodetect();
    EXPECT_EQ(com_settings.port, 7);
    EXPECT_EQ(com_settings.baud, 9600);
    const auto messages = dialog_script::messages();
    ASSERT_EQ(messages.size(), 3u);
    // A BC250 answers but is not taken as a match. The message shows its raw replies, then the
    // not-detected text, and the earlier port and rate are kept.
    EXPECT_EQ(messages[1], "SI BC250\rSI BC250\rTOLVEN has not detected your scanner, please check scanner is "
                           "switched ON and connected. Also make sure scanner is in remote mode.");
}

}  // namespace
