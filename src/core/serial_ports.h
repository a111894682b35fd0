#pragma once
// COM port numbers 1..19 of the settings mapped to device paths. The map lives
// in comports.ini in the program folder ([ports] COM1=/dev/ttyUSB0, ...); a
// port without an entry is /dev/ttyS<n-1>.
#include <string>

inline constexpr const char* kComPortsFile = "comports.ini";

std::string com_device_path(int port);

// Points a COM number at a device (a USB cable, a pseudo-terminal); false when
// comports.ini cannot be written.
bool set_com_device_path(int port, const std::string& device);
