/*
 * Maps QSerialPort errors onto the program's error numbers and builds the texts shown when a port
 * fails. A window picks port_failure_text for the detail, then joins it with its own wording in
 * port_message. The presence check uses presence_error_message.
 */
#include "link/port_errors.h"

int port_error_number(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::NoError: return 0;
    case QSerialPort::DeviceNotFoundError: return kErrDeviceUnavailable;
    case QSerialPort::PermissionError:
    // A refused permission and a failed open share kErrPortAlreadyOpen, so the presence check
    // shows both as "Com error 8005".
    case QSerialPort::OpenError: return kErrPortAlreadyOpen;
    case QSerialPort::NotOpenError: return kErrPortNotOpen;
    case QSerialPort::UnsupportedOperationError: return kErrCommState;
    // Every other error, timeouts and resource errors included, is reported as a device I/O
    // failure.
    default: return kErrDeviceIo;
    }
}

std::string port_failure_text(int port, const std::string& device, port_failure why, const std::string& system_text,
                              const std::string& group) {
    const std::string com = "COM" + std::to_string(port);
    // No device stands behind the number, so the text has no "(device)" part.
    if (why == port_failure::NoDevice) return com + ": no serial device is connected for this port.";
    const std::string head = com + " (" + device + "): ";
    switch (why) {
    case port_failure::Missing: return head + "the device is not there. Check that the cable is plugged in.";
    case port_failure::PermissionDenied:
        return head + "permission denied. Your user must be in the " + group + " group to use serial ports: run "
               "\"sudo adduser $USER " + group + "\", then log out and log in again.";
    case port_failure::InUse: return head + "the port is in use by another program or window.";
    // Other, and any reason not listed above, shows the system's own text after the port and
    // device.
    default: return head + system_text;
    }
}

std::string presence_error_message(int number) {
    // Only 68 and 8018 get the long advice; any other number is shown bare, such as "Com error
    // 8020".
    if (number == kErrDeviceUnavailable || number == kErrPortNotOpen)
        return "Another device/software is using the comport or the selected comport is not available in you "
               "system.\r\nClose the other software or select the right comport in communication setup.";
    return "Com error " + std::to_string(number);
}

std::string port_message(const std::string& held_text, port_failure why, const std::string& detail) {
    if (detail.empty()) return held_text;
    // Only a port in use keeps held_text, with the detail after a blank line; every other reason
    // shows the detail alone.
    return why == port_failure::InUse ? held_text + "\r\n\r\n" + detail : detail;
}
