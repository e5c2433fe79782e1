/*
 * Builds short texts and memory figures about the machine from uname, the firmware description and
 * /proc/meminfo. The memory calls read the whole file anew each time, pick one line by its key,
 * parse the kilobytes and divide them down to megabytes. The parsing works on text passed in, so
 * it can be tried without the real file. Absent values travel as nullopt and become 0 only in the
 * last helper.
 */
#include "platform/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/device/DeviceBuild.h"

namespace engine {
namespace {

constexpr int64_t kKilobytesPerMegabyte = 1024;

std::string Trim(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

std::string ReadSmallFile(const char* path) {
    try {
        std::ifstream in(path);
        if (!in) return {};
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    } catch (...) {
        return {};
    }
}

// Puts a space only between two non-empty parts, so a missing maker or model leaves no stray blank
// at either end.
std::string JoinNonEmpty(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + " " + b;
}

int64_t MemInfoFile(std::string_view key) {
    return DeviceInfo::MemInfoMegabytes(DeviceInfo::MemInfoText(), key).value_or(0);
}

}  // namespace

std::string DeviceInfo::DeviceModel() {
    return DeviceModel(DeviceBuild::Read());
}

std::string DeviceInfo::DeviceModel(const DeviceBuild& build) {
    return JoinNonEmpty(build.manufacturer, build.model);
}

std::string DeviceInfo::MemInfoText() {
    return ReadSmallFile("/proc/meminfo");
}

std::string DeviceInfo::OperatingSystem() {
    utsname names{};
    if (uname(&names) != 0) return {};
    return JoinNonEmpty(JoinNonEmpty(names.sysname, names.release), names.machine);
}

int64_t DeviceInfo::SystemMemoryMegabytes() {
    return MemInfoFile("MemTotal");
}

int64_t DeviceInfo::AvailableMemoryMegabytes() {
    return MemInfoFile("MemAvailable");
}

std::optional<int64_t> DeviceInfo::MemInfoMegabytes(std::string_view meminfo,
                                                    std::string_view key) {
    const std::optional<int64_t> kilobytes = MemInfoKilobytes(meminfo, key);
    if (!kilobytes) return std::nullopt;
    // Integer division drops the remainder: 16384256 kB gives 16000 MB.
    return *kilobytes / kKilobytesPerMegabyte;
}

std::optional<int64_t> DeviceInfo::MemInfoKilobytes(std::string_view meminfo,
                                                    std::string_view key) {
    size_t at = 0;
    while (at < meminfo.size()) {
        size_t end = meminfo.find('\n', at);
        std::string_view line = meminfo.substr(at, end == std::string_view::npos ? end : end - at);
        // Moves on to the next line before any test, so that the continue below cannot loop
        // forever; a last line without a newline ends the search.
        at = end == std::string_view::npos ? meminfo.size() : end + 1;
        // The size test comes first because it makes line[key.size()] a valid index. The colon
        // makes the key match in full: "Mem" does not match "MemTotal:".
        if (line.size() <= key.size() || line.substr(0, key.size()) != key ||
            line[key.size()] != ':') {
            continue;
        }
        // from_chars does not skip leading blanks, so the padding after the colon has to go first.
        // It stops at the blank before "kB", which leaves the unit unread.
        std::string value = Trim(line.substr(key.size() + 1));
        int64_t kilobytes = 0;
        auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), kilobytes);
        // The first line with the key decides: a value that is no number, overflows or is negative
        // ends the search with nullopt.
        if (error != std::errc() || kilobytes < 0) return std::nullopt;
        return kilobytes;
    }
    return std::nullopt;
}

}  // namespace engine
