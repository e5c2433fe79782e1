/*
 * Checks how memory figures are read from text in the form of Linux's /proc/meminfo, that the
 * device queries answer on the machine running the tests, and how the screen size is kept. The
 * parser cases run on fixed text, so their results don't depend on the machine.
 */
#include "platform/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

// MemAvailableX and the unasked-for key "Mem" show that a key must match the whole name, not a
// prefix. Broken has a value that is no number.
constexpr const char* kMemInfo =
    "MemTotal:       16303460 kB\n"
    "MemFree:          812340 kB\n"
    "MemAvailable:    2098176 kB\n"
    "MemAvailableX:         1 kB\n"
    "Broken:              abc kB\n";

struct MemCase {
    const char* key;
    // Kilobytes divided by 1024 and rounded down: 16303460 / 1024 is 15921.4, so 15921. It is
    // nullopt where the key is absent or its value can't be read.
    std::optional<int64_t> megabytes;
};

class MemInfoTest : public ::testing::TestWithParam<MemCase> {};

TEST_P(MemInfoTest, ReadsWholeMegabytes) {
    EXPECT_EQ(DeviceInfo::MemInfoMegabytes(kMemInfo, GetParam().key), GetParam().megabytes);
}

INSTANTIATE_TEST_SUITE_P(Keys, MemInfoTest,
                         ::testing::Values(MemCase{"MemTotal", 15921}, MemCase{"MemFree", 793},
                                           MemCase{"MemAvailable", 2049},
                                           MemCase{"Mem", std::nullopt},
                                           MemCase{"Broken", std::nullopt},
                                           MemCase{"SwapTotal", std::nullopt}),
    [](const ::testing::TestParamInfo<MemCase>& testInfo) { return testing_support::CaseName(testInfo.param.key); });

TEST(DeviceInfo, LinuxSourcesAnswerWithoutThrowing) {
    EXPECT_NO_THROW(DeviceInfo::DeviceModel());
    EXPECT_FALSE(DeviceInfo::OperatingSystem().empty());
    EXPECT_GT(DeviceInfo::SystemMemoryMegabytes(), 0);
    EXPECT_LE(DeviceInfo::AvailableMemoryMegabytes(), DeviceInfo::SystemMemoryMegabytes());
    EXPECT_EQ(DeviceInfo::MemInfoMegabytes("", "MemTotal"), std::nullopt);
}

TEST(Screen, KeepsLastValidSizeUntilReset) {
    // The size is static and shared by the whole process, so the test starts from the defaults and
    // puts them back at the end.
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::SetSize(720, 1280);
    // A zero width rejects the whole call: the height stays 1280 and doesn't become 500.
    Screen::SetSize(0, 500);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1080);
}

}  // namespace
}  // namespace engine
