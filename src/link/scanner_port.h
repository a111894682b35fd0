#pragma once
// The serial control of a window that talks to the scanner. Each such window
// owns one and opens it on the configured port; a port is held by one control
// at a time (a second open of the same device fails with 8005).
//
// The receive threshold works as the scanner code expects: at 0, input only
// piles up for input(); at 1, received() is signalled whenever input is
// waiting. The signal always comes from the event loop, never from inside a
// call of this class, so a handler does not run in the middle of a send.
#include "link/port_errors.h"

#include <QObject>
#include <QSerialPort>
#include <cstdint>
#include <string>
#include <string_view>

class scanner_port : public QObject {
    Q_OBJECT
public:
    explicit scanner_port(QObject* parent = nullptr);
    ~scanner_port() override;

    // Opens COM port (its device: com_device_path) with the settings string
    // of baud, throws away pending input, threshold 0. 0, or the port error
    // number (68 no such device, 8005 already open, held or not permitted).
    int open(int port, int32_t baud);
    // The same on a device already looked up for port.
    int open_device(int port, const std::string& device, int32_t baud);
    int open_configured();  // com_settings.port and baud
    // Why the last open or write failed (the device gone, held, refused),
    // naming the port and its device; "" after an open that worked, until a
    // write fails.
    const std::string& failure() const { return failure_; }
    port_failure failure_kind() const { return failure_kind_; }
    // That failure told by port_message: held_text first where another
    // program holds the port, else the detail alone; held_text alone when
    // nothing failed.
    std::string failure_message(const std::string& held_text) const;
    bool is_open() const;
    // Writes out what is pending, then closes.
    void close();

    // The command and CR LF in one write, on the line before it returns
    // (framed by frame_command). 0, or 8018 when the port is closed, 8020
    // when the write failed (failure() says why).
    int send(std::string_view command);
    // The same ended by CR alone.
    int send_cr(std::string_view command);

    // Everything received so far; the buffer is emptied.
    std::string input();
    void discard_input();
    // Waits up to ms for more input without running the event loop; true when
    // some came.
    bool wait_for_input(int ms);
    // Input has come that nobody has taken yet.
    bool has_input();

    void set_threshold(int threshold);
    int threshold() const { return threshold_; }

signals:
    void received();

private:
    int write_line(const std::string& bytes);
    void queue_received();

    void note_open_failure(int port, const std::string& device);
    void note_failure(port_failure why, const std::string& text);
    void note_write_failure();

    QSerialPort serial_;
    std::string failure_;
    port_failure failure_kind_ = port_failure::Other;
    int port_ = 0;        // of the open port
    std::string device_;  // of the open port
    int threshold_ = 0;
    bool event_queued_ = false;
};
