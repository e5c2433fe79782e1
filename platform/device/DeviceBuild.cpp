/*
 * Fills a device description from one-line firmware files and uname, with each failed read leaving
 * its field empty instead of stopping the rest.
 */
#include "platform/device/DeviceBuild.h"

#include <sys/utsname.h>

#include <fstream>

namespace engine {
namespace {

std::string ReadFirmwareField(const char* name) {
    try {
        std::ifstream in(std::string("/sys/class/dmi/id/") + name);
        if (!in) return {};
        std::string line;
        std::getline(in, line);
        // getline has already dropped the newline; this cuts trailing blanks, and a line of blanks
        // alone counts as empty.
        size_t end = line.find_last_not_of(" \t\r\n");
        return end == std::string::npos ? std::string() : line.substr(0, end + 1);
    } catch (...) {
        return {};
    }
}

std::string Machine() {
    utsname names{};
    if (uname(&names) != 0) return {};
    return names.machine;
}

}  // namespace

DeviceBuild DeviceBuild::Read() {
    DeviceBuild build;
    build.board = ReadFirmwareField("board_name");
    build.manufacturer = ReadFirmwareField("sys_vendor");
    // The firmware gives one maker and one product name, so brand repeats the maker, and device
    // and product repeat the model.
    build.brand = build.manufacturer;
    build.model = ReadFirmwareField("product_name");
    build.device = build.model;
    build.product = build.model;
    build.cpuAbi = Machine();
    return build;
}

std::optional<std::string> DeviceBuild::Serial() {
    return std::nullopt;
}

std::string DeviceBuild::NetworkCountryIso() {
    return {};
}

}  // namespace engine
