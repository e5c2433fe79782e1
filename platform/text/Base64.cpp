/*
 * Converts between raw bytes and padded Base64 text through OpenSSL's block functions. Decoding
 * first runs a strict check of its own over the whole text; the count of "=" it returns is then
 * used to cut the filler bytes that the block decoder leaves.
 */
#include "platform/text/Base64.h"

#include <openssl/evp.h>

namespace engine {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// The number of "=" at the end, or -1 when the text is not strict Base64.
int StrictPadding(std::string_view text) {
    if (text.size() % 4 != 0) return -1;
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    // A third "=" is refused here: "====" gives padding 2, then text[0] is not in the alphabet.
    for (size_t i = 0; i + padding < text.size(); ++i) {
        if (!IsAlphabet(text[i])) return -1;
    }
    return static_cast<int>(padding);
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return out;
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    const int padding = StrictPadding(text);
    if (padding < 0) return std::nullopt;
    if (text.empty()) return std::string();
    std::string out(3 * (text.size() / 4), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    // The block decoder counts "=" as zero bytes: "TQ==" gives n = 3 with padding 2, so one byte
    // is kept.
    if (n < 0 || n < padding) return std::nullopt;
    out.resize(static_cast<size_t>(n - padding));
    return out;
}

}  // namespace engine
