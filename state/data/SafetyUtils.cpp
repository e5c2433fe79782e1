/*
 * Unpacks packed resource files to text, and encrypts and decrypts texts with a password. Encrypt
 * seals the input into one buffer of salt, nonce, ciphertext and tag, then encodes it as Base64;
 * Decrypt takes the same layout apart. The two directions share the size constants and DeriveKey,
 * so a change to either makes texts encrypted earlier unreadable. Decompress is separate and uses
 * no password.
 */
#include "state/data/SafetyUtils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/res/Resources.h"
#include "platform/text/Base64.h"
#include "state/data/StringZipExtensions.h"

namespace Cross::Utils {
namespace {

constexpr size_t kLeadSize = 8;
constexpr size_t kSaltSize = 16;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
constexpr size_t kKeySize = 32;
// The count is not stored in the output, so both directions must use the same one.
constexpr int kKdfIterations = 100000;

using ByteVector = std::vector<uint8_t>;

// The same password and salt give the same key, which is why the salt travels in front of the
// ciphertext for Decrypt to use.
bool DeriveKey(std::string_view password, const uint8_t* salt, uint8_t* key) {
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt,
                             static_cast<int>(kSaltSize), kKdfIterations, EVP_sha256(),
                             static_cast<int>(kKeySize), key) == 1;
}

std::string ToBase64(const ByteVector& bytes) {
    return engine::Base64::Encode(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<ByteVector> FromBase64(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::optional<std::string> decoded = engine::Base64::Decode(text);
    if (!decoded) return std::nullopt;
    return ByteVector(decoded->begin(), decoded->end());
}

// Frees the context on every early return of Seal and Decrypt.
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<ByteVector> Seal(std::string_view input, std::string_view password) {
    // Sized for the whole layout up front: 5 bytes of input need 16 + 12 + 5 + 16 = 49.
    ByteVector out(kSaltSize + kNonceSize + input.size() + kTagSize);
    uint8_t* salt = out.data();
    uint8_t* nonce = salt + kSaltSize;
    uint8_t* body = nonce + kNonceSize;
    std::array<uint8_t, kKeySize> key{};
    // Salt and nonce lie side by side, so one call fills both. Fresh values each time make equal
    // inputs encrypt differently and avoid repeating a nonce under one key, which GCM does not
    // tolerate.
    if (RAND_bytes(salt, static_cast<int>(kSaltSize + kNonceSize)) != 1) return std::nullopt;
    if (!DeriveKey(password, salt, key.data())) return std::nullopt;
    CipherContext c;
    int len = 0;
    int total = 0;
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1)
        return std::nullopt;
    if (EVP_EncryptUpdate(c.ctx, body, &len, reinterpret_cast<const uint8_t*>(input.data()),
                          static_cast<int>(input.size())) != 1)
        return std::nullopt;
    total = len;
    if (EVP_EncryptFinal_ex(c.ctx, body + total, &len) != 1) return std::nullopt;
    total += len;
    // The tag exists only after the final step. GCM adds no padding, so `total` equals the input
    // size here and the tag fills the last 16 bytes.
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            body + total) != 1)
        return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::string> SafetyUtils::Decompress(const std::string& path) {
    const auto bytes = engine::Resources::LoadBytes(path);
    if (!bytes) {
        engine::Log::Error("Packed file " + path + " is missing");
        return std::nullopt;
    }
    // Also keeps the subtraction below from wrapping around, as sizes are unsigned. A file of
    // exactly 8 bytes passes, with zero bytes left to unpack.
    if (bytes->size() < kLeadSize) {
        engine::Log::Error("Packed file " + path + " is too short");
        return std::nullopt;
    }
    auto text = My::Utilities::StringZipExtensions::DecompressToString(bytes->data() + kLeadSize,
                                                                       bytes->size() - kLeadSize);
    if (!text) engine::Log::Error("Packed file " + path + " is damaged");
    return text;
}

std::string SafetyUtils::Encrypt(std::string_view input, std::string_view password) {
    const auto sealed = Seal(input, password);
    if (!sealed) {
        engine::Log::Error("Encrypt failed");
        // Empty text marks failure unambiguously, since even an empty input seals to 44 bytes.
        return {};
    }
    return ToBase64(*sealed);
}

std::optional<std::string> SafetyUtils::Decrypt(std::string_view content,
                                                std::string_view password) {
    const auto sealed = FromBase64(content);
    // The 44 bytes of salt, nonce and tag are the minimum; fewer would make bodySize wrap around.
    // Exactly 44 is an encrypted empty text.
    if (!sealed || sealed->size() < kSaltSize + kNonceSize + kTagSize) return std::nullopt;
    const uint8_t* salt = sealed->data();
    const uint8_t* nonce = salt + kSaltSize;
    const uint8_t* body = nonce + kNonceSize;
    const size_t bodySize = sealed->size() - kSaltSize - kNonceSize - kTagSize;
    std::array<uint8_t, kKeySize> key{};
    if (!DeriveKey(password, salt, key.data())) return std::nullopt;
    CipherContext c;
    std::string out(bodySize, '\0');
    int len = 0;
    if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1)
        return std::nullopt;
    // The text written to `out` is not yet verified and must not be returned before the final step
    // succeeds.
    if (EVP_DecryptUpdate(c.ctx, reinterpret_cast<uint8_t*>(out.data()), &len, body,
                          static_cast<int>(bodySize)) != 1)
        return std::nullopt;
    std::array<uint8_t, kTagSize> tag{};
    // Copied because the control call takes a non-const pointer while `sealed` is const.
    std::copy(body + bodySize, body + bodySize + kTagSize, tag.begin());
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) !=
        1)
        return std::nullopt;
    int finalLen = 0;
    // The tag is compared here, so a wrong password or an altered byte ends in nullopt.
    if (EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<uint8_t*>(out.data()) + len, &finalLen) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(len + finalLen));
    return out;
}

}  // namespace Cross::Utils
