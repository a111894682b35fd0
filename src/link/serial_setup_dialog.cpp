/*
 * Runs the serial setup dialog: nine port choices, each with the device caption beside it, a box
 * for the "other:" COM number, three baud rates and the USB delay check box. The constructor binds
 * the form widgets into controls_, connects their signals, then shows com_settings through
 * show_devices and show_port_and_baud. store copies the choice into com_settings and the delays
 * into setup_settings, writes a [com] section to the program's ini file, and accepts the dialog
 * even when that write fails. autodetect runs autodetect_scanner with the dialog disabled, then
 * shows the port and baud it left in com_settings.
 */
#include "link/serial_setup_dialog.h"

#include "core/dialogs.h"
#include "core/numeric.h"
#include "core/program_folder.h"
#include "core/serial_ports.h"
#include "core/settings.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "link/autodetect.h"
#include "core/busy_pointer.h"
#include "core/key_filter.h"
#include "ui_serial_setup_dialog.h"

#include <QPointer>
#include <algorithm>

namespace {

// Same order as the baud_list entries; store indexes this array by currentIndex.
constexpr std::array<int32_t, 3> kRates = {4800, 9600, 19200};

const char* kAutodetectIntro =
    "Autodetect: make sure your scanner is connected and switched ON.\r\n"
    "Verify scanner remote mode is enabled:\r\n\r\n"
    "Select MENU _ 3 _ 5 and check a baudrate speed is selected.\r\n";

// Milliseconds: delay1_secs divides delay1 by 1000.
void set_delays(int16_t d1, int16_t d2, int16_t d3) {
    setup_settings.delay1 = d1;
    setup_settings.delay2 = d2;
    setup_settings.delay3 = d3;
}

// A number as the port line holds it: "19", "2.5".
std::string number_text(double v) { return QString::number(v, 'g', 10).toStdString(); }

}  // namespace

serial_setup_dialog::serial_setup_dialog(QWidget* parent) : QDialog(parent) {
    Ui::serial_setup_dialog form;
    form.setupUi(this);
    // Designated initializers must follow the member order of controls.
    controls_ = {
        .port_options = {form.option3d1_0, form.option3d1_1, form.option3d1_2, form.option3d1_3, form.option3d1_4,
                         form.option3d1_5, form.option3d1_6, form.option3d1_7, form.option3d1_8},
        .port_devices = {form.portDevice_0, form.portDevice_1, form.portDevice_2, form.portDevice_3,
                         form.portDevice_4, form.portDevice_5, form.portDevice_6, form.portDevice_7,
                         form.portDevice_8},
        .other_port_box = form.Text1,
        .baud_list = form.Combo1,
        .usb_delay_box = form.Check1,
        .ok_button = form.Command1,
        .cancel_button = form.Command2,
        .autodetect_button = form.Command3,
    };
    const controls& c = controls_;
    for (QRadioButton* option : c.port_options)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // Ok turns on once any port option is chosen; nothing here turns it off again.
            if (on) controls_.ok_button->setEnabled(true);
        });
    connect(c.usb_delay_box, &QCheckBox::toggled, this, [](bool on) {
        // Unchecking restores 100, 200, 400 at once; checking changes nothing until store sets
        // 200, 200, 400.
        if (!on) set_delays(100, 200, 400);
    });
    // The key predicate refuses only CR.
    filter_keys(c.other_port_box, [](char16_t typed) { return typed != u'\r'; });
    connect(c.other_port_box, &QLineEdit::textChanged, this, &serial_setup_dialog::show_other_device);
    connect(c.ok_button, &QPushButton::clicked, this, &serial_setup_dialog::store);
    connect(c.cancel_button, &QPushButton::clicked, this, &serial_setup_dialog::reject);
    connect(c.autodetect_button, &QPushButton::clicked, this, &serial_setup_dialog::autodetect);

    for (int32_t rate : kRates) c.baud_list->addItem(QString::number(rate));
    // 19200 stays selected when com_settings.baud matches none of kRates.
    c.baud_list->setCurrentIndex(2);
    show_devices();
    show_port_and_baud();
    if (com_settings.usbc == 1) c.usb_delay_box->setChecked(true);
}

void serial_setup_dialog::show_port_and_baud() {
    const controls& c = controls_;
    const int port = com_settings.port;
    // COM1..COM8 map to options 0..7, higher numbers go to "other:", and a port of 0 or below
    // leaves every option unchecked.
    if (port >= 1 && port <= 8) {
        c.port_options[port - 1]->setChecked(true);
    } else if (port > 8) {
        c.other_port_box->setText(QString::number(port));
        c.port_options[8]->setChecked(true);
    }
    // Rates above 19200 show as 19200; a rate not in kRates leaves the current entry selected.
    const int32_t baud = std::min(com_settings.baud, int32_t{19200});
    const auto at = std::find(kRates.begin(), kRates.end(), baud);
    if (at != kRates.end()) c.baud_list->setCurrentIndex(static_cast<int>(at - kRates.begin()));
}

void serial_setup_dialog::show_devices() {
    const controls& c = controls_;
    const auto devices = com_devices();
    // Captions are indexed by COM number, so show_other_device can look up its clamped number
    // directly; index 0 stays unused.
    for (int port = 1; port <= kComPortCount; ++port) device_captions_[port] = com_device_caption(devices[port]);
    for (int i = 0; i < 8; ++i) {
        c.port_devices[i]->setText(QString::fromStdString(device_captions_[i + 1]));
        // A port without a device path shows its caption greyed out.
        c.port_devices[i]->setEnabled(!devices[i + 1].path.empty());
    }
    show_other_device();
}

// The port "other:" would store.
void serial_setup_dialog::show_other_device() {
    const controls& c = controls_;
    if (c.other_port_box->text().isEmpty()) {
        c.port_devices[8]->clear();
        return;
    }
    // Parsed and clamped to 1..19 as in store, so the caption matches what Ok would save; "25"
    // shows COM19's caption.
    const int port = int16_of(number_text(std::clamp(val(to_cp1252(c.other_port_box->text())), 1.0, 19.0)));
    const std::string& caption = device_captions_[static_cast<std::size_t>(port)];
    c.port_devices[8]->setText(QString::fromStdString(caption));
    // Greyed only when the caption is exactly "not present".
    c.port_devices[8]->setEnabled(caption != "not present");
}

// Ok: into memory, then com250.ini.
void serial_setup_dialog::store() {
    const controls& c = controls_;
    std::vector<std::string> lines = {"[com]"};
    std::string port;
    for (int i = 0; i < 8; ++i)
        if (c.port_options[i]->isChecked()) port = std::to_string(i + 1);
    if (c.port_options[8]->isChecked())
        port = number_text(std::clamp(val(to_cp1252(c.other_port_box->text())), 1.0, 19.0));
    if (!port.empty()) {
        lines.push_back("port=" + port);
        com_settings.port = int16_of(port);
    }
    const int entry = c.baud_list->currentIndex();
    // currentIndex is -1 only for an empty list, in which case baud is left unchanged.
    if (entry >= 0) {
        com_settings.baud = kRates[entry];
        lines.push_back("baud=" + std::to_string(kRates[entry]));
    }
    const bool usb = c.usb_delay_box->isChecked();
    // An unchecked box leaves the delays as the toggle handler set them.
    if (usb) set_delays(200, 200, 400);
    com_settings.usbc = usb ? 1 : 0;
    lines.push_back(usb ? "usbc=1" : "usbc=0");
    // The choice holds for this run either way; the user hears it is not kept.
    const std::string path = program_file(kComIni);
    if (!write_text_lines(path, lines))
        msg_box(to_cp1252(QString::fromStdString(path + " could not be written: " + last_write_error())),
                msg_buttons::Ok, msg_icon::Critical);
    accept();
}

void serial_setup_dialog::autodetect() {
    msg_box(kAutodetectIntro);
    // The busy pointer is turned off again before the first return path.
    set_busy_pointer(true);
    // Nothing else in the dialog while the ports are tried.
    setEnabled(false);
    // Lets the code after autodetect_scanner tell whether the dialog was deleted while it ran, so
    // it is not touched afterwards.
    QPointer<serial_setup_dialog> self(this);
    const autodetect_result result = autodetect_scanner();
    set_busy_pointer(false);
    if (!self) return;
    setEnabled(true);
    if (result.found) {
        msg_box("TOLVEN has succesfully detected your scanner!\r\n\r\nCOM" + std::to_string(com_settings.port) +
                " = " + result.device + ", " + std::to_string(com_settings.baud) + " baud");
    } else {
        // A device the user may not use is the usual reason on a new system.
        std::string refused;
        for (const std::string& line : result.refused) refused += "\r\n\r\n" + line;
        msg_box(result.last_input +
                "TOLVEN has not detected your scanner, please check scanner is switched ON and connected. Also "
                "make sure scanner is in remote mode." +
                refused);
    }
    // Checked again because the message box above ran before this point.
    if (!self) return;
    show_devices();
    show_port_and_baud();
    // Shown after the refreshed port and baud, whether or not a scanner was found.
    if (com_settings.baud != 19200) msg_box("For best performance, use 19200 baudrate setting.");
}
