// The serial control and Direct Tune against the simulated scanner.
#include "core/dialogs.h"
#include "core/settings.h"
#include "link/direct_tune.h"
#include "link/port_errors.h"
#include "link/scanner_port.h"
#include "sim_fixture.h"

#include <QSignalSpy>

using PortTest = SimTest;

// open_configured returns 0 on success. send ends a command with CR LF and send_cr with CR alone.
// input returns whatever has arrived, so it is gathered until the LCD reply shows up. The rate
// comes from the configured settings.
TEST_F(PortTest, SendsEachCommandInOneLineAndReadsTheReplies) {
    scanner_port port;
    ASSERT_EQ(port.open_configured(), 0);
    EXPECT_EQ(port.send("SI"), 0);
    EXPECT_EQ(port.send_cr("LCD"), 0);
    std::string in;
    ASSERT_TRUE(pump_until([&] {
        in += port.input();
        return in.find("LCD4") != std::string::npos;
    }));
    EXPECT_EQ(in.substr(0, 13), "SI UBC785XLT\r");
    const auto log = scanner.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].bytes, "SI\r\n");
    EXPECT_EQ(log[1].bytes, "LCD\r");
    EXPECT_EQ(log[0].baud, 19200);
}

TEST_F(PortTest, PortErrors) {
    scanner_port first, second;
    ASSERT_EQ(first.open(1, 19200), 0);
    // Opening a held port, from the same port object or another one, gives kErrPortAlreadyOpen.
    // failure() then names the device as in use. A port with no device gives
    // kErrDeviceUnavailable.
    EXPECT_EQ(first.open(1, 19200), kErrPortAlreadyOpen);   // open twice
    EXPECT_EQ(second.open(1, 19200), kErrPortAlreadyOpen);  // held by another window
    EXPECT_EQ(second.failure(), port_failure_text(1, scanner.device(), port_failure::InUse));
    EXPECT_EQ(second.open(2, 19200), kErrDeviceUnavailable);
    EXPECT_EQ(second.failure(), port_failure_text(2, file("no-port-2"), port_failure::Missing));
    // An unopened port refuses to send and has no input.
    EXPECT_EQ(second.send("SI"), kErrPortNotOpen);
    EXPECT_EQ(second.input(), "");
    first.close();
    // Once the holder closes, the port opens again and the failure text is cleared.
    EXPECT_EQ(second.open(1, 19200), 0);
    EXPECT_EQ(second.failure(), "");
}

TEST_F(PortTest, ReceiveEventsOnlyAtThresholdOne) {
    scanner_port port;
    ASSERT_EQ(port.open_configured(), 0);
    QSignalSpy events(&port, &scanner_port::received);
    port.send("SI");
    pump_for(150);
    // No received signal comes while the threshold is unset, even though the SI reply is waiting.
    EXPECT_EQ(events.count(), 0);
    port.set_threshold(1);  // input already waiting counts as arriving
    ASSERT_TRUE(pump_until([&] { return events.count() == 1; }));
    EXPECT_EQ(port.input(), "SI UBC785XLT\r");
    pump_for(100);
    EXPECT_EQ(events.count(), 1);  // no event for input already taken
    port.send("VR");
    ASSERT_TRUE(pump_until([&] { return events.count() == 2; }));
}

TEST_F(PortTest, DirectTuneSendsMaAtTheConfiguredRateAndClosesThePort) {
    com_settings.baud = 9600;
    // direct_tune opens the configured port at the configured rate, sends MA with the three-digit
    // channel form and returns true. 1000 goes out as "MA000" and 1001 as "MA1001".
    EXPECT_TRUE(direct_tune(205));
    ASSERT_TRUE(pump_until([&] { return scanner.log().size() == 1; }));
    const auto entry = scanner.log()[0];
    EXPECT_EQ(entry.bytes, "MA205\r\n");
    EXPECT_EQ(entry.baud, 9600);
    EXPECT_TRUE(direct_tune(1000));
    EXPECT_TRUE(direct_tune(1001));
    ASSERT_TRUE(pump_until([&] { return scanner.log().size() == 3; }));
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"MA205", "MA000", "MA1001"}));
    scanner_port after;  // the port was given back
    EXPECT_EQ(after.open_configured(), 0);
}

TEST_F(PortTest, DirectTuneIsSkippedSilentlyWhileAnotherWindowHoldsThePort) {
    scanner_port panel;
    ASSERT_EQ(panel.open_configured(), 0);
    // direct_tune returns false, with no command and no message, both when the port is held and
    // when there is no device.
    EXPECT_FALSE(direct_tune(5));
    com_settings.port = 2;  // no device at all
    EXPECT_FALSE(direct_tune(5));
    pump_for(100);
    EXPECT_TRUE(scanner.commands().empty());
    EXPECT_TRUE(dialog_script::messages().empty());
}
