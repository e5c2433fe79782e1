// Every text a player can read stands out from what lies behind it by at
// least 4.5 : 1 (the ratio of relative luminances), at every stop of the tour
// and in three scripts. How a text and its background are measured is in
// support/TextContrast.h; texts under a popup's backdrop or an overlay are
// not measured.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/device/Screen.h"
#include "platform/ui/UiFonts.h"
#include "screens/support/SceneTour.h"
#include "support/CaseNames.h"
#include "support/TextContrast.h"

namespace {

constexpr double kMinimumRatio = 4.5;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

class TextContrastTest : public screens_test::SceneTour,
                         public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        SceneTour::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        if (!engine::ui::UiFonts::Get().HasFamily("Sans")) {
            GTEST_SKIP() << "no Sans font (fonts-dejavu-core)";
        }
        language_.Set(GetParam());
    }
    void TearDown() override {
        SceneTour::TearDown();
        engine::Screen::Reset();
    }
};

TEST_P(TextContrastTest, EveryVisibleTextIsReadable) {
    using Key = std::pair<std::string, std::string>;  // scene, object
    std::set<Key> failing;
    size_t measured = 0;
    TourAll([&](const std::string& stop) {
        const std::string scene = world().activeSceneName();
        for (const auto& t : testing_support::MeasureTextContrast(world(), kWidth, kHeight)) {
            ++measured;
            if (t.reading.ratio >= kMinimumRatio) continue;
            const Key key{scene, t.path};
            if (!failing.insert(key).second) continue;
            ADD_FAILURE() << scene << " scene, " << stop << ": " << t.path << " \"" << t.text
                          << "\" is " << testing_support::HexColour(t.reading.text) << " on "
                          << testing_support::HexColour(t.reading.background) << ", "
                          << t.reading.ratio << " : 1 (at least " << kMinimumRatio << " : 1)";
        }
    });
    EXPECT_GT(measured, 0u);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextContrastTest,
                         ::testing::Values("English", "French", "Arabic"),
                         [](const auto& param) { return testing_support::CaseName(param.param); });

}  // namespace
