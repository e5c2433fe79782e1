// Every text a player can read stands out from what lies behind it by at
// least 4.5 : 1 (the ratio of relative luminances), at every stop of the tour
// and in three scripts. How a text and its background are measured is in
// support/TextContrast.h; texts under a popup's backdrop or an overlay are
// not measured.
//
// kKnownFailures lists the texts of today's look that are too faint; the check
// skips them. Restyling a screen empties its rows, and a listed text that now
// passes fails the test until its row is removed, so the table only shrinks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/ui/UiFonts.h"
#include "screens/support/SceneTour.h"
#include "support/CaseNames.h"
#include "support/TextContrast.h"

namespace {

constexpr double kMinimumRatio = 4.5;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct KnownFailure {
    const char* scene;   // the engine scene
    const char* object;  // the text's object
    // The languages it fails in, by device language name; none for every one.
    std::vector<const char*> languages = {};
};

// The texts of today's look that fail the check, which skips them. Restyling
// empties this table: a text that passes must leave it (the test says so).
const std::vector<KnownFailure> kKnownFailures = {
    {"Scene/main", "Complete/Progress/Bar/Count"},
    {"Scene/main", "Complete/Title/Text"},
    {"Scene/main", "Complete/Words"},
    {"Scene/main", "Guide/GuideCanvas/BonusWordFirstFoundGuide/Panel/GotItBtn/Text"},
    {"Scene/main", "Guide/GuideCanvas/ChallengeWordFirstFoundGuide/Panel/GotItBtn/Text"},
    {"Scene/main", "Guide/GuideCanvas/FirstCompleteOneSeries/Panel/GotItBtn/Text"},
    {"Scene/main", "Guide/GuideCanvas/FirstEnterGame_New/FingerFrame/Finger/Hand"},
    {"Scene/main", "Guide/GuideCanvas/UseHintGuide/Panel/GotItBtn/Text"},
    {"Scene/main", "Guide/GuideCanvas/UseShuffleOrHintGuide/Panel/GotItBtn/Text"},
    {"Scene/main", "Guide/GuideCanvas/UseWholewordGuide/Panel/GotItBtn/Text"},
    {"Scene/main", "HUD/Btn4/Price/Cost/Text"},
    {"Scene/main", "HUD/Btn5/Price/Cost/Text"},
    {"Scene/main", "HUD/Btn6/Coins"},
    {"Scene/main", "Play/BonusWord/Btn/Label"},
    {"Scene/main", "Play/ChapterBtn/Label"},
    {"Scene/main", "Play/FanBtn/Price/Cost/Text"},
    {"Scene/main", "Play/GamePanel/Board/id1/Letter", {"French"}},
    {"Scene/main", "Play/GamePanel/Board/id2/Letter", {"French"}},
    {"Scene/main", "Play/GamePanel/Board/id4/Letter"},
    {"Scene/main", "Play/GamePanel/Board/id6/Letter"},
    {"Scene/main", "Play/GamePanel/Board/id8/Letter", {"English", "Arabic"}},
    {"Scene/main", "Play/GamePanel/Board/id9/Letter", {"English"}},
    {"Scene/main", "Play/LevelName"},
    {"Scene/main", "Play/Title/Text"},
};

bool Applies(const KnownFailure& row, const std::string& language) {
    if (row.languages.size() == 0) return true;
    for (const char* l : row.languages)
        if (language == l) return true;
    return false;
}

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
    std::set<Key> known;
    for (const KnownFailure& row : kKnownFailures)
        if (Applies(row, GetParam())) known.insert({row.scene, row.object});
    std::set<Key> failing;
    size_t measured = 0;
    TourAll([&](const std::string& stop) {
        const std::string scene = world().activeSceneName();
        for (const auto& t : testing_support::MeasureTextContrast(world(), kWidth, kHeight)) {
            ++measured;
            if (t.reading.ratio >= kMinimumRatio) continue;
            const Key key{scene, t.path};
            if (!failing.insert(key).second || known.count(key)) continue;
            ADD_FAILURE() << scene << " scene, " << stop << ": " << t.path << " \"" << t.text
                          << "\" is " << testing_support::HexColour(t.reading.text) << " on "
                          << testing_support::HexColour(t.reading.background) << ", "
                          << t.reading.ratio << " : 1 (at least " << kMinimumRatio << " : 1)";
        }
    });
    EXPECT_GT(measured, 0u);
    for (const Key& key : known) {
        EXPECT_TRUE(failing.count(key))
            << key.first << " scene: " << key.second << " is readable in " << GetParam()
            << " now; remove it from kKnownFailures (or drop the language from its row)";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextContrastTest,
                         ::testing::Values("English", "French", "Arabic"),
                         [](const auto& param) { return testing_support::CaseName(param.param); });

}  // namespace
