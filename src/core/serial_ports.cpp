#include "core/serial_ports.h"

#include "core/ini_file.h"
#include "core/program_folder.h"

namespace {
std::string key_of(int port) { return "COM" + std::to_string(port); }
}  // namespace

std::string com_device_path(int port) {
    const auto mapped = IniFile::load(program_file(kComPortsFile)).value("ports", key_of(port));
    if (mapped && !mapped->empty()) return *mapped;
    return "/dev/ttyS" + std::to_string(port - 1);
}

bool set_com_device_path(int port, const std::string& device) {
    const std::string path = program_file(kComPortsFile);
    IniFile ini = IniFile::load(path);
    ini.set("ports", key_of(port), device);
    return ini.save(path);
}
