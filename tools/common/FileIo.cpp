/*
 * Reads a file whole into one string, or replaces a file by filling a temporary next to it and
 * renaming that over the target. The filesystem calls report through an error code instead of
 * throwing, and callers get an absent value or false.
 */
#include "tools/common/FileIo.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

namespace tools {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        std::cerr << "cannot create folder " << path.parent_path() << ": " << ec.message() << "\n";
        return false;
    }
    std::filesystem::path temp = path;
    // Appended to the full name, so "a/b.bin" becomes "a/b.bin.tmp" in the same folder, where a
    // rename needs no copy between filesystems.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a disk that fills up late still shows in the test below.
        out.close();
        if (!out) {
            std::cerr << "cannot write " << temp << "\n";
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::cerr << "cannot rename " << temp << " to " << path << ": " << ec.message() << "\n";
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace tools
