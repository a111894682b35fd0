#include "link/port_errors.h"

#include "core/serial_ports.h"

int port_error_number(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::NoError: return 0;
    case QSerialPort::DeviceNotFoundError: return kErrDeviceUnavailable;
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError: return kErrPortAlreadyOpen;
    case QSerialPort::NotOpenError: return kErrPortNotOpen;
    case QSerialPort::UnsupportedOperationError: return kErrCommState;
    default: return kErrDeviceIo;
    }
}

std::string presence_error_message(int number) {
    if (number == kErrDeviceUnavailable || number == kErrPortNotOpen)
        return "Another device/software is using the comport or the selected comport is not available in you "
               "system.\r\nClose the other software or select the right comport in communication setup.";
    return "Com error " + std::to_string(number);
}

std::string port_unavailable_message(int port) {
    return "The selected comport COM" + std::to_string(port) + " (" + com_device_path(port) +
           ") is already in use or not available in your system!";
}
