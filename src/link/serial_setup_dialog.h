#pragma once
// The serial setup dialog "Rs232 setup:": port, baud rate and the extra delay
// for USB cables. Ok stores them in memory and in com250.ini; the autodetect
// changes port and baud in memory at once.
#include <QDialog>
#include <array>
#include <memory>
#include <string>

class QLabel;
class QRadioButton;

namespace Ui {
class serial_setup_dialog;
}

class serial_setup_dialog : public QDialog {
    Q_OBJECT
public:
    explicit serial_setup_dialog(QWidget* parent = nullptr);
    ~serial_setup_dialog() override;

private:
    void show_port_and_baud();
    // Beside each port choice, the device it stands for.
    void show_devices();
    void show_other_device();
    void store();
    void autodetect();

    std::unique_ptr<Ui::serial_setup_dialog> ui;
    std::array<QRadioButton*, 9> port_options;     // "option3d1_N": com1..com8, other:
    std::array<QLabel*, 9> devices_;               // the device beside each
    std::array<std::string, 20> device_captions_;  // per COM number
};
