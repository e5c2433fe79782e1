/*
 * Checks how game text is packed and sealed: gzip in StringZipExtensions, and packed files and
 * password encryption in SafetyUtils. A packed file is eight lead bytes of any value followed by a
 * gzip stream, so SafetyUtils::Decompress skips the first eight and inflates the rest. Damaged
 * input must give no value rather than part of the text, and for files also one logged error. The
 * file tests use StateFixture for its log; the others need no shared state.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/res/Resources.h"
#include "state/data/SafetyUtils.h"
#include "state/data/StringZipExtensions.h"
#include "state/support/StateFixture.h"

namespace {

using Cross::Utils::SafetyUtils;
using My::Utilities::Encoding;
using My::Utilities::StringZipExtensions;
using Bytes = StringZipExtensions::Bytes;

TEST(StringZipExtensionsTest, RoundTripsUtf8AndLatin1) {
    const std::string text = "CAT;DOG---Farm\nÄPFEL;ÖL---Küche\n";
    EXPECT_EQ(StringZipExtensions::DecompressToString(StringZipExtensions::Compress(text)), text);
    // The letter ü is the two bytes C3 BC in UTF-8 but the single byte FC in Latin-1. The stream
    // does not reveal which was used, so both calls must name the same encoding.
    const Bytes latin = StringZipExtensions::Compress("Küche", Encoding::Latin1);
    EXPECT_EQ(StringZipExtensions::DecompressToString(latin, Encoding::Latin1), "Küche");
    // The Latin1 bytes are one byte per letter, so they do not read as UTF-8 text.
    EXPECT_NE(StringZipExtensions::DecompressToString(latin), "Küche");
}

TEST(StringZipExtensionsTest, LargeTextCrossesManyBuffers) {
    std::string text;
    // Gives close to 98,000 bytes. The remainders come in scrambled order and repeat only after
    // 10007 numbers, so the packed form stays long as well.
    for (int i = 0; i < 20000; ++i)
        text += std::to_string(i * 7919 % 10007) + ";";
    EXPECT_EQ(StringZipExtensions::DecompressToString(StringZipExtensions::Compress(text)), text);
}

TEST(StringZipExtensionsTest, ConcatenatedMembersAreJoined) {
    Bytes both = StringZipExtensions::Compress("first;");
    const Bytes second = StringZipExtensions::Compress("second");
    // The gzip format allows several members in a row, so the reader must start again after the
    // first instead of stopping at its end.
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(StringZipExtensions::DecompressToString(both), "first;second");
}

struct DamageCase {
    const char* name;
    // Gets its own copy of an intact stream and returns the damaged one.
    Bytes (*damage)(Bytes);
};

class DamagedStreamTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStreamTest, GivesNoText) {
    const Bytes packed = StringZipExtensions::Compress(state_test::LevelsText(50));
    EXPECT_FALSE(StringZipExtensions::DecompressToString(GetParam().damage(packed)).has_value());
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStreamTest,
                         ::testing::Values(DamageCase{"Empty", [](Bytes) { return Bytes{}; }},
                                           DamageCase{"Truncated",
                                                      [](Bytes b) {
                                                          b.resize(b.size() / 2);
                                                          return b;
                                                      }},
                                           DamageCase{"MissingTrailer",
                                                      [](Bytes b) {
                                                          // A gzip trailer is a four-byte checksum and a
                                                          // four-byte length. Only the length is cut off here,
                                                          // so all the text could be inflated, yet it must
                                                          // still be refused.
                                                          b.resize(b.size() - 4);
                                                          return b;
                                                      }},
                                           DamageCase{"FlippedBody",
                                                      [](Bytes b) {
                                                          b[b.size() / 2] ^= 0xFF;
                                                          // A gzip header without optional fields takes ten
                                                          // bytes, so this changes the start of the compressed
                                                          // data as well as its middle.
                                                          b[12] ^= 0x55;
                                                          return b;
                                                      }},
                                           DamageCase{"NotGzip",
                                                      [](Bytes b) {
                                                          // Breaks the first of the two bytes, 1F 8B, by which
                                                          // a gzip stream is known.
                                                          b[0] = 'x';
                                                          return b;
                                                      }},
                                           DamageCase{"TrailingBytes",
                                                      [](Bytes b) {
                                                          // Bytes after a complete member that do not begin
                                                          // another one spoil the whole result, unlike the
                                                          // joined members above.
                                                          b.push_back('!');
                                                          b.push_back('?');
                                                          return b;
                                                      }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(StringZipExtensionsTest, ReadAllBytesReadsTheWholeStream) {
    // These 12305 bytes are no multiple of 4096, so a reader working in blocks of that size must
    // also keep a short last one.
    std::string data(4096 * 3 + 17, '\0');
    // As 31 is odd, the low byte takes all 256 values, including zero and line ends, which a read
    // meant for text could stop at or change.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 31);
    std::istringstream in(data);
    const Bytes bytes = StringZipExtensions::ReadAllBytes(in);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), data);
    std::istringstream empty;
    EXPECT_TRUE(StringZipExtensions::ReadAllBytes(empty).empty());
}

class DecompressTest : public state_test::StateFixture {};

TEST_F(DecompressTest, LeadingBytesMayHoldAnything) {
    const std::string text = "A;B---One\r\nC;D---Two";
    engine::Resources::Put("Data/t1l", state_test::PackText(text, "TESTLEAD"));
    // FF never occurs in UTF-8, so the lead must be skipped as raw bytes and not as decoded
    // characters.
    engine::Resources::Put("Data/t2l", state_test::PackText(text, std::string(8, '\xFF')));
    EXPECT_EQ(SafetyUtils::Decompress("Data/t1l"), text);
    EXPECT_EQ(SafetyUtils::Decompress("Data/t2l"), text);
}

// Each file fails at a different point: not found, seven bytes and so shorter than the lead, a
// stream without its last ten bytes, and plain text where gzip should begin. Each failure must log
// exactly one error.
TEST_F(DecompressTest, UnreadableFilesFailWithAnError) {
    engine::Resources::Put("Data/short", "1234567");
    std::string damaged = state_test::PackText(state_test::LevelsText(20));
    damaged.resize(damaged.size() - 10);
    engine::Resources::Put("Data/damaged", damaged);
    engine::Resources::Put("Data/nogzip", "TESTLEADplain text");
    for (const char* path : {"Data/absent", "Data/short", "Data/damaged", "Data/nogzip"}) {
        const size_t errorsBefore = log_->Count(engine::LogLevel::Error);
        EXPECT_FALSE(SafetyUtils::Decompress(path).has_value()) << path;
        EXPECT_EQ(log_->Count(engine::LogLevel::Error), errorsBefore + 1) << path;
    }
}

TEST(SafetyUtilsCipherTest, RoundTripsAndRejectsWrongPasswordsAndDamage) {
    const std::string text = "Guest_1234;200 coins;Küche";
    const std::string sealed = SafetyUtils::Encrypt(text, "correct horse");
    ASSERT_FALSE(sealed.empty());
    EXPECT_EQ(SafetyUtils::Decrypt(sealed, "correct horse"), text);
    EXPECT_FALSE(SafetyUtils::Decrypt(sealed, "wrong horse").has_value());
    std::string damaged = sealed;
    // Puts one base64 letter in place of another, so the text still decodes and the damage has to
    // be noticed during decryption.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(SafetyUtils::Decrypt(damaged, "correct horse").has_value());
    EXPECT_FALSE(SafetyUtils::Decrypt("not base64!", "correct horse").has_value());
    // A fresh salt and nonce each time: the same text never gives the same output.
    EXPECT_NE(SafetyUtils::Encrypt(text, "correct horse"), sealed);
    // Empty text is a valid result, distinct from failure, so callers must test has_value and not
    // emptiness.
    EXPECT_EQ(SafetyUtils::Decrypt(SafetyUtils::Encrypt("", "pw"), "pw"), "");
}

}  // namespace
