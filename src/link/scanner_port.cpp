/*
 * Wraps a QSerialPort for talking to the scanner: it opens a numbered COM port, sends framed
 * command lines, polls or drains input, and signals received() through the event loop while the
 * threshold is 1. Failed opens and writes are stored in failure_ and failure_kind_, with the cause
 * sorted out through system calls (access, stat, getgrgid). A successful open clears failure_,
 * records port_ and device_ for later write failures, drops stale input and resets the threshold
 * to 0. Both readyRead and set_threshold go through queue_received, which merges bursts into one
 * queued call guarded by event_queued_.
 */
#include "link/scanner_port.h"

#include "core/serial_ports.h"
#include "core/settings.h"
#include "link/commands.h"
#include "link/link_forms.h"
#include "link/port_errors.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int kWriteWaitMs = 1000;
}

scanner_port::scanner_port(QObject* parent) : QObject(parent) {
    // With threshold 0 nothing is signalled and bytes pile up until input() takes them.
    connect(&serial_, &QSerialPort::readyRead, this, [this] {
        if (threshold_ == 1) queue_received();
    });
}

scanner_port::~scanner_port() { close(); }

int scanner_port::open(int port, int32_t baud) { return open_device(port, com_device_path(port), baud); }

int scanner_port::open_device(int port, const std::string& device, int32_t baud) {
    // Refused before the port name is touched, so an already open port keeps its device and
    // settings.
    if (serial_.isOpen()) {
        note_failure(port_failure::InUse, port_failure_text(port, device, port_failure::InUse));
        return kErrPortAlreadyOpen;
    }
    if (device.empty()) {
        note_failure(port_failure::NoDevice, port_failure_text(port, device, port_failure::NoDevice));
        return kErrDeviceUnavailable;
    }
    serial_.setPortName(QString::fromStdString(device));
    // Rate, 8 data bits, no parity and one stop bit are set only when settings_string gives text
    // for baud; otherwise these stay as QSerialPort holds them.
    if (!settings_string(baud).empty()) {
        serial_.setBaudRate(baud);
        serial_.setDataBits(QSerialPort::Data8);
        serial_.setParity(QSerialPort::NoParity);
        serial_.setStopBits(QSerialPort::OneStop);
    }
    serial_.setFlowControl(QSerialPort::NoFlowControl);
    // Cleared first so that serial_.error() after a failed open describes this open alone.
    serial_.clearError();
    if (!serial_.open(QIODevice::ReadWrite)) {
        note_open_failure(port, device);
        const int error = port_error_number(serial_.error());
        // A Qt error that maps to 0 still returns kErrDeviceUnavailable, so a failed open never
        // returns 0.
        return error ? error : kErrDeviceUnavailable;
    }
    // Only failure_ is cleared here; failure_kind_ keeps its last value.
    failure_.clear();
    port_ = port;
    device_ = device;
    discard_input();
    // No received() until the caller raises the threshold again.
    threshold_ = 0;
    return 0;
}

// Qt reports a device it may not open and one that is locked alike; the
// system tells them apart.
void scanner_port::note_open_failure(int port, const std::string& device) {
    std::string group_name = "dialout";
    port_failure why = port_failure::Other;
    switch (serial_.error()) {
    case QSerialPort::DeviceNotFoundError: why = port_failure::Missing; break;
    case QSerialPort::PermissionError:
        // Access refused with EACCES means the user lacks rights to the device; a device that is
        // readable and writable but will not open is taken as held by another program.
        why = ::access(device.c_str(), R_OK | W_OK) != 0 && errno == EACCES ? port_failure::PermissionDenied
                                                                            : port_failure::InUse;
        // The device's group goes into the message; "dialout" stays when stat fails, the group is
        // unknown, or the group is root (gid 0).
        if (struct stat st{}; ::stat(device.c_str(), &st) == 0)
            if (const struct group* g = ::getgrgid(st.st_gid); g && st.st_gid != 0) group_name = g->gr_name;
        break;
    case QSerialPort::OpenError: why = port_failure::InUse; break;
    default: break;
    }
    note_failure(why, port_failure_text(port, device, why, serial_.errorString().toStdString(), group_name));
}

void scanner_port::note_failure(port_failure why, const std::string& text) {
    failure_kind_ = why;
    failure_ = text;
}

// A device that went away (a USB cable pulled) is told as missing, anything
// else by the system's words.
void scanner_port::note_write_failure() {
    // Checks device_ of the port that was opened, not the one passed to open.
    const port_failure why = ::access(device_.c_str(), F_OK) != 0 ? port_failure::Missing : port_failure::Other;
    note_failure(why, port_failure_text(port_, device_, why, serial_.errorString().toStdString()));
}

std::string scanner_port::failure_message(const std::string& held_text) const {
    return port_message(held_text, failure_kind_, failure_);
}

int scanner_port::open_configured() { return open(com_settings.port, com_settings.baud); }

bool scanner_port::is_open() const { return serial_.isOpen(); }

void scanner_port::close() {
    if (!serial_.isOpen()) return;
    // Pending bytes get up to kWriteWaitMs to go out before the port closes.
    if (serial_.bytesToWrite() > 0) serial_.waitForBytesWritten(kWriteWaitMs);
    // A COM port keeps its settings when it is closed; Qt puts back the ones
    // it found at opening. Put ours back through a second descriptor, so the
    // line stays at the scanner's rate (where the simulator reads it, even
    // for a command written just before closing).
    termios ours{};
    // The duplicate descriptor outlives serial_.close(), so the settings read here can be written
    // back after Qt restores its own.
    const int held = ::dup(serial_.handle());
    const bool keep = held >= 0 && ::tcgetattr(held, &ours) == 0;
    serial_.close();
    if (keep) ::tcsetattr(held, TCSANOW, &ours);
    if (held >= 0) ::close(held);
}

int scanner_port::send(std::string_view command) { return write_line(frame_command(command)); }

int scanner_port::send_cr(std::string_view command) { return write_line(frame_command(command, "\r")); }

int scanner_port::write_line(const std::string& bytes) {
    if (!serial_.isOpen()) return kErrPortNotOpen;
    // Success needs the whole byte count accepted, then every wait to finish; one wait that times
    // out makes the write fail.
    bool written = serial_.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    while (written && serial_.bytesToWrite() > 0) written = serial_.waitForBytesWritten(kWriteWaitMs);
    if (written) return 0;
    note_write_failure();
    return kErrDeviceIo;
}

std::string scanner_port::input() {
    if (!serial_.isOpen()) return "";
    // A zero-length wait moves what the driver holds into QSerialPort's buffer without blocking.
    serial_.waitForReadyRead(0);  // take in what the driver holds
    serial_.clearError();         // a poll that found nothing is no error
    const QByteArray bytes = serial_.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void scanner_port::discard_input() {
    if (!serial_.isOpen()) return;
    input();
    // After input() empties Qt's buffer, this also drops what the driver still holds.
    serial_.clear(QSerialPort::Input);
}

bool scanner_port::wait_for_input(int ms) {
    if (!serial_.isOpen()) return false;
    const bool came = serial_.waitForReadyRead(ms);
    serial_.clearError();
    return came;
}

bool scanner_port::has_input() {
    if (!serial_.isOpen()) return false;
    serial_.waitForReadyRead(0);
    serial_.clearError();
    return serial_.bytesAvailable() > 0;
}

void scanner_port::set_threshold(int threshold) {
    threshold_ = threshold;
    // Bytes already buffered do not raise readyRead again, so switching to 1 with input waiting
    // queues the signal here.
    if (threshold_ == 1 && serial_.isOpen() && serial_.bytesAvailable() > 0) queue_received();
}

void scanner_port::queue_received() {
    // At most one queued call is pending; further readyRead signals before it runs add nothing.
    if (event_queued_) return;
    event_queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared first so a received() handler can queue again; the conditions
            // are checked again because the threshold or the port may change before the queued
            // call runs.
            event_queued_ = false;
            if (threshold_ == 1 && serial_.isOpen() && serial_.bytesAvailable() > 0) emit received();
        },
        Qt::QueuedConnection);
}
