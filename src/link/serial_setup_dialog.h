#pragma once
// The serial setup dialog "Rs232 setup:": port, baud rate and the extra delay
// for USB cables. Ok stores them in memory and in com250.ini; the autodetect
// changes port and baud in memory at once.
#include <QDialog>
#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class serial_setup_dialog : public QDialog {
    Q_OBJECT
public:
    explicit serial_setup_dialog(QWidget* parent = nullptr);

private:
    void show_port_and_baud();
    // Beside each port choice, the device it stands for.
    void show_devices();
    void show_other_device();
    void store();
    void autodetect();

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        std::array<QRadioButton*, 9> port_options;  // "com1".."com8", "other:"
        std::array<QLabel*, 9> port_devices;        // the device beside each
        QLineEdit* other_port_box;                  // the COM number of "other:", 9 to 19
        QComboBox* baud_list;                       // "Baudrate:"
        QCheckBox* usb_delay_box;                   // "Enable extra delay (option for USB)"
        QPushButton* ok_button;                     // "Ok"
        QPushButton* cancel_button;                 // "Cancel"
        QPushButton* autodetect_button;             // "AutoDetect"
    } controls_{};
    std::array<std::string, 20> device_captions_;  // per COM number
};
