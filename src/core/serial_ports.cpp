/*
 * Gives COM numbers 1..19 device paths. The present devices come from Qt's port list, or from a
 * source set by set_serial_device_source, which sits in a function-local static shared by every
 * caller. com_order sorts the devices and com_devices numbers them in that order, then applies
 * comports.ini entries. com_device_path reads comports.ini alone first and lists devices only when
 * the number has no entry.
 */
#include "core/serial_ports.h"

#include "core/ini_file.h"
#include "core/program_folder.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

namespace {
std::string key_of(int port) { return "COM" + std::to_string(port); }

std::function<std::vector<serial_device>()>& device_source() {
    static std::function<std::vector<serial_device>()> source;
    return source;
}

// "/dev/ttyS10" as ("/dev/ttyS", 10), so ttyS2 comes before ttyS10.
std::pair<std::string, long> natural_key(const std::string& path) {
    // Walks back over the trailing digits of the path.
    std::size_t digits = path.size();
    while (digits > 0 && path[digits - 1] >= '0' && path[digits - 1] <= '9') --digits;
    const std::string number = path.substr(digits);
    // For example, "/dev/ttyS10" gives ("/dev/ttyS", 10). A path with no trailing digits, or more
    // than nine, gets -1, which sorts before any numbered path with the same prefix. Nine digits
    // always fit a long, so stol cannot overflow here.
    return {path.substr(0, digits), number.empty() || number.size() > 9 ? -1 : std::stol(number)};
}

// Device path -> its name under /dev/serial/by-id.
std::map<std::string, std::string> by_id_names() {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> names;
    std::error_code ec;
    // When the by-id directory is missing, ec is set and the loop runs zero times, leaving the map
    // empty.
    for (const auto& link : fs::directory_iterator("/dev/serial/by-id", ec)) {
        // canonical follows the link to the real node, such as /dev/ttyUSB0, so the key matches
        // Qt's systemLocation. A broken link sets ec and is skipped.
        const fs::path target = fs::canonical(link.path(), ec);
        if (!ec) names[target.string()] = link.path().filename().string();
    }
    return names;
}

std::vector<serial_device> system_serial_devices() {
    const auto by_id = by_id_names();
    std::vector<serial_device> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        serial_device d;
        d.path = info.systemLocation().toStdString();
        if (const auto it = by_id.find(d.path); it != by_id.end()) d.by_id = it->second;
        d.description = info.description().toStdString();
        const QString name = info.portName();
        // A port counts as USB when Qt reports a vendor id, or when its name marks it as a USB or
        // ACM tty.
        d.usb = info.hasVendorIdentifier() || name.startsWith("ttyUSB") || name.startsWith("ttyACM");
        devices.push_back(std::move(d));
    }
    return devices;
}
}  // namespace

std::vector<serial_device> com_order(std::vector<serial_device> devices) {
    // USB with a by-id name, USB without, built-in.
    auto rank = [](const serial_device& d) { return d.usb ? (d.by_id.empty() ? 1 : 0) : 2; };
    std::sort(devices.begin(), devices.end(), [&](const serial_device& a, const serial_device& b) {
        // Tuples compare left to right: rank, then by-id name, then natural path. For example,
        // ttyUSB1 named "usb-A" comes before ttyUSB0 named "usb-B". Ranks 1 and 2 have empty by-id
        // names, so their paths decide the order, putting ttyS2 before ttyS10.
        return std::tuple(rank(a), a.by_id, natural_key(a.path)) < std::tuple(rank(b), b.by_id, natural_key(b.path));
    });
    return devices;
}

std::vector<serial_device> present_serial_devices() {
    return device_source() ? device_source()() : system_serial_devices();
}

void set_serial_device_source(std::function<std::vector<serial_device>()> source) {
    device_source() = std::move(source);
}

std::array<com_device, kComPortCount + 1> com_devices(const std::vector<serial_device>& present) {
    std::array<com_device, kComPortCount + 1> map{};
    const auto ordered = com_order(present);
    // Devices beyond the nineteenth get no number, and index 0 stays empty.
    for (std::size_t i = 0; i < ordered.size() && i < kComPortCount; ++i)
        map[i + 1] = {ordered[i].path, ordered[i].description, false};
    const ini_file ini = ini_file::load(program_file(kComPortsFile));
    for (int port = 1; port <= kComPortCount; ++port) {
        const auto mapped = ini.value("ports", key_of(port));
        // An empty entry such as "COM3=" leaves the device-order mapping in place.
        if (mapped && !mapped->empty()) map[static_cast<std::size_t>(port)] = {*mapped, "", true};
    }
    return map;
}

std::array<com_device, kComPortCount + 1> com_devices() { return com_devices(present_serial_devices()); }

std::string com_device_path(int port) {
    if (port < 1 || port > kComPortCount) return "";
    // An entry of comports.ini needs no look at the devices.
    const auto mapped = ini_file::load(program_file(kComPortsFile)).value("ports", key_of(port));
    if (mapped && !mapped->empty()) return *mapped;
    // The full map is built only for a number with no entry. The range check above keeps the index
    // inside the array.
    return com_devices()[static_cast<std::size_t>(port)].path;
}

std::string com_device_caption(const com_device& device) {
    if (device.path.empty()) return "not present";
    std::error_code ec;
    // Only comports.ini entries are checked on disk, because a device from the list is present by
    // definition.
    if (device.from_ini && !std::filesystem::exists(device.path, ec)) return device.path + " (not present)";
    return device.description.empty() ? device.path : device.path + " (" + device.description + ")";
}

bool set_com_device_path(int port, const std::string& device) {
    const std::string path = program_file(kComPortsFile);
    ini_file ini = ini_file::load(path);
    // Storing "" writes an empty entry, which both readers ignore, so the number goes back to the
    // device order.
    ini.set("ports", key_of(port), device);
    return ini.save(path);
}
