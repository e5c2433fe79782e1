#pragma once
// Reading the game's packed data files (8 leading bytes, then a gzip stream of
// UTF-8 text) and a password-based text cipher.
#include <optional>
#include <string>
#include <string_view>

namespace Cross::Utils {

class SafetyUtils {
  public:
    // The unpacked text of the packed resource at `path`; absent, with a logged
    // error, when the resource is missing, shorter than 8 bytes, damaged or
    // larger than StringZipExtensions::kMaxInflatedSize once unpacked.
    static std::optional<std::string> Decompress(const std::string& path);

    // Encrypts UTF-8 text with a key derived from `password` (PBKDF2-SHA256
    // over a random salt, AES-256-GCM with a random nonce), as Base64 text of
    // salt, nonce, cipher text and tag. The empty text, with a logged error,
    // when anything fails.
    static std::string Encrypt(std::string_view input, std::string_view password);
    // The text that Encrypt produced with the same password; absent when the
    // content is damaged or the password is wrong.
    static std::optional<std::string> Decrypt(std::string_view content, std::string_view password);
};

}  // namespace Cross::Utils
