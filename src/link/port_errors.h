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

// Shown by the read/send window when its port cannot be opened.
inline constexpr const char* kMsgPortUnavailable =
    "The selected comport is already in use or not available in your system!";

// Shown by a dialog that talks to the scanner itself when its port could not
// be opened: the COM port and the device it leads to.
std::string port_unavailable_message(int port);

// What the presence check shows for a port error.
std::string presence_error_message(int number);
