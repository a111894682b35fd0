#pragma once
// COM port numbers 1..19 of the settings mapped to device paths. COM 1, 2, ...
// stand for the serial devices present on the machine: USB-serial adapters
// first, by their /dev/serial/by-id names where they have one, then the
// built-in ports. An entry in comports.ini in the program folder
// ([ports] COM1=/dev/ttyUSB0, ...) overrides its number.
#include <array>
#include <functional>
#include <string>
#include <vector>

inline constexpr const char* kComPortsFile = "comports.ini";
inline constexpr int kComPortCount = 19;

struct serial_device {
    std::string path;         // /dev/ttyUSB0
    std::string by_id;        // its name under /dev/serial/by-id, "" when it has none
    std::string description;  // what the device calls itself ("FT232R USB UART"), may be ""
    bool usb = false;         // a USB-serial adapter
};

// The devices in COM order: USB adapters with a by-id name (by that name),
// USB adapters without one, built-in ports; paths in natural order
// (ttyS2 before ttyS10) where nothing else decides.
std::vector<serial_device> com_order(std::vector<serial_device> devices);

// The serial devices present now.
std::vector<serial_device> present_serial_devices();
// Replaces where present_serial_devices() looks (tests hand it a fixed list,
// so no real device is ever touched); nullptr puts the system back.
void set_serial_device_source(std::function<std::vector<serial_device>()> source);

struct com_device {
    std::string path;         // "" when the number stands for no device
    std::string description;  // of a present device
    bool from_ini = false;    // set by comports.ini
};
// What COM 1..19 stand for (index 0 unused), from the devices given and
// comports.ini.
std::array<com_device, kComPortCount + 1> com_devices(const std::vector<serial_device>& present);
std::array<com_device, kComPortCount + 1> com_devices();

// The device of COM port; "" when it stands for none.
std::string com_device_path(int port);

// How the serial setup shows a COM number's device: "/dev/ttyUSB0 (FT232R
// USB UART)", or "not present".
std::string com_device_caption(const com_device& device);

// Points a COM number at a device (a USB cable, a pseudo-terminal); false when
// comports.ini cannot be written.
bool set_com_device_path(int port, const std::string& device);
