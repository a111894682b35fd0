// COM numbers from the serial devices present and comports.ini.
#include "core/serial_ports.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

namespace {

using SerialPortsTest = ProgramFolderTest;

// USB adapter with an optional by-id name and description; the last field is true for these and
// false for builtin().
serial_device usb(const std::string& path, const std::string& by_id = "", const std::string& description = "") {
    return {path, by_id, description, true};
}
serial_device builtin(const std::string& path) { return {path, "", "", false}; }

// Lists COMn=path for each port from 1 to kComPortCount that got a device, so the map is indexed
// from 1 and empty ports are skipped.
std::vector<std::string> com_paths(const std::vector<serial_device>& present) {
    const auto map = com_devices(present);
    std::vector<std::string> paths;
    for (int port = 1; port <= kComPortCount; ++port)
        if (!map[port].path.empty()) paths.push_back("COM" + std::to_string(port) + "=" + map[port].path);
    return paths;
}

TEST_F(SerialPortsTest, UsbAdaptersComeFirstByTheirByIdNamesThenTheBuiltInPorts) {
    const std::vector<serial_device> present = {
        builtin("/dev/ttyS10"),
        usb("/dev/ttyUSB0"),  // no by-id name: after those that have one
        builtin("/dev/ttyS2"),
        usb("/dev/ttyUSB1", "usb-Prolific_PL2303-if00-port0"),
        usb("/dev/ttyACM0", "usb-FTDI_FT232R_A600-if00-port0"),
        builtin("/dev/ttyS0"),
    };
    // Adapters with a by-id name come first, in the order of those names, then the one without a
    // name. The built-in ports follow in numeric order, so ttyS10 comes after ttyS2.
    const std::vector<std::string> expected = {"COM1=/dev/ttyACM0", "COM2=/dev/ttyUSB1", "COM3=/dev/ttyUSB0",
                                               "COM4=/dev/ttyS0",   "COM5=/dev/ttyS2",   "COM6=/dev/ttyS10"};
    EXPECT_EQ(com_paths(present), expected);
    // The order does not depend on the order the system lists them in.
    EXPECT_EQ(com_paths({present.rbegin(), present.rend()}), expected);
}

TEST_F(SerialPortsTest, ComportsIniOverridesAnyNumberAndOnlyNineteenCount) {
    std::vector<serial_device> present;
    // 25 built-in ports and one adapter: more devices than the 19 numbers there are.
    for (int i = 0; i < 25; ++i) present.push_back(builtin("/dev/ttyS" + std::to_string(i)));
    present.push_back(usb("/dev/ttyUSB0"));
    // Ports 2 and 19 come from comports.ini; the listed devices keep their own numbers around
    // them.
    ASSERT_TRUE(set_com_device_path(2, "/dev/pts/7"));
    ASSERT_TRUE(set_com_device_path(19, "/tmp/scanner"));
    const auto map = com_devices(present);
    EXPECT_EQ(map[1].path, "/dev/ttyUSB0");
    EXPECT_EQ(map[2].path, "/dev/pts/7");
    EXPECT_TRUE(map[2].from_ini);
    // ttyS0, which would have been COM2, gives way; COM18 holds ttyS16, and the later ports get no
    // number.
    EXPECT_EQ(map[3].path, "/dev/ttyS1");  // the others keep their places
    EXPECT_EQ(map[18].path, "/dev/ttyS16");
    EXPECT_EQ(map[19].path, "/tmp/scanner");
}

TEST_F(SerialPortsTest, APortWithoutDeviceIsNotPresent) {
    // The device list comes from this source rather than from the system.
    set_serial_device_source([] { return std::vector<serial_device>{usb("/dev/ttyUSB0", "", "FT232R USB UART")}; });
    EXPECT_EQ(com_device_path(1), "/dev/ttyUSB0");
    EXPECT_EQ(com_device_path(2), "");
    const auto map = com_devices();
    EXPECT_EQ(com_device_caption(map[1]), "/dev/ttyUSB0 (FT232R USB UART)");
    EXPECT_EQ(com_device_caption(map[2]), "not present");
    ASSERT_TRUE(set_com_device_path(3, file("nothing-here")));
    // A configured path to no file at all is shown with "(not present)"; /dev/null exists and is
    // shown bare.
    EXPECT_EQ(com_device_caption(com_devices()[3]), file("nothing-here") + " (not present)");
    ASSERT_TRUE(set_com_device_path(3, "/dev/null"));  // a device, not a file
    EXPECT_EQ(com_device_caption(com_devices()[3]), "/dev/null");
}

}  // namespace
