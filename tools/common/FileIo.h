#pragma once
// File access for the content tools: whole-file reads, and writes that never
// leave a half-written output behind (temporary file, then rename).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace tools {

// The file's bytes; absent when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Writes the bytes to path + ".tmp" and renames that over path, creating the
// parent folders. False (with a message on stderr) when anything fails.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace tools
