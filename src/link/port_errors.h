#pragma once
// Port errors by the numbers the program knows them by, and their messages.
#include <QSerialPort>
#include <string>

inline constexpr int kErrDeviceUnavailable = 68;  // no such device
inline constexpr int kErrPortAlreadyOpen = 8005;  // held by another window or program
inline constexpr int kErrCommState = 8015;        // the settings were refused
inline constexpr int kErrPortNotOpen = 8018;      // used while closed
inline constexpr int kErrDeviceIo = 8020;         // reading or writing failed

int port_error_number(QSerialPort::SerialPortError error);

// Why a port could not be opened, as the user can act on it.
enum class port_failure {
    NoDevice,          // the COM number stands for no device
    Missing,           // its device is not there
    PermissionDenied,  // the user may not use the device
    InUse,             // held by another program or window
    Other              // system_text says what
};

// One line that names the port, its device and the reason: "COM3
// (/dev/ttyUSB0): permission denied. ..." A refused permission says what to do
// about it; group is the device's group ("dialout" on Debian and Ubuntu).
std::string port_failure_text(int port, const std::string& device, port_failure why,
                              const std::string& system_text = "", const std::string& group = "dialout");

// Shown by the read/send window and the dialogs when their port does not work.
inline constexpr const char* kMsgPortUnavailable =
    "The selected comport is already in use or not available in your system!";

// What the presence check shows for a port error.
std::string presence_error_message(int number);

// What a window tells of a port that does not work. A port held by another
// program is told in the window's own words (held_text), the detail on a line
// of its own after them; a device that is missing, refused or failing
// otherwise is told by the detail alone, which names the port, its device and
// what to do. No detail: held_text alone.
std::string port_message(const std::string& held_text, port_failure why, const std::string& detail);
