// The fan tool: up to five filler keys out of play, saved for the level.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "search_board/grid/ColorConfig.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/support/SearchFixture.h"
#include "search_board/tray/LetterTray.h"
#include "search_board/tray/WordGestureReceiver.h"
#include "state/progress/GameData.h"

namespace search_test {
namespace {

using engine::PlayerPrefs;

// Each test starts with the second of three levels open, no fan used yet and a purse that covers
// several uses. The level's words are chosen so that the filler count is fixed: 16 cells minus the
// 4 letters of ABCD and the 2 of EF.
class FanToolTest : public SearchFixture {
  protected:
    // ABCD and EF on a 4 x 4 grid: ten fillers (no letter in common, no crossing).
    void SetUp() override {
        SearchFixture::SetUp();
        UseLevels({"CAT;DOG---Pets", "ABCD;EF---Letters", "ABCD;EF;GH---More"}, 2);
        EnterPlay();
        // The expected balances below are worked out from this 1000, so another start value has to
        // be changed in those tests too.
        data->SetCoinBalance(1000);
    }
    // Counts by the unused flag and not by the colour, over the whole tray, so a word letter
    // greyed by mistake would raise the number as well.
    int Grey() const {
        int grey = 0;
        for (const auto& [at, key] : parts.tray->LetterDic)
            grey += key->unused ? 1 : 0;
        return grey;
    }
    // The default "-" tells a missing key from a saved empty text.
    std::string Saved() const { return PlayerPrefs::GetString(GameData::FanWordSaveKey, "-"); }
};

TEST_F(FanToolTest, TwoUsesBlowTenFillersAndTheButtonLeavesPlayAfterTheLast) {
    // Asserted because the numbers that follow, 10 to 5 to 0, rest on it; with another layout they
    // would mean nothing.
    ASSERT_EQ(parts.tray->RandomCount, 10);
    screens.Fan();
    EXPECT_EQ(parts.tray->RandomCount, 5);
    EXPECT_EQ(Grey(), 5);
    EXPECT_TRUE(fanButton->interactable());
    EXPECT_FLOAT_EQ(data->CoinBalance(), 1000 - kFanPrice);
    screens.Fan();
    EXPECT_EQ(parts.tray->RandomCount, 0);
    EXPECT_EQ(Grey(), 10);
    // No time passes between the second use and this check: the button goes off with the count and
    // does not wait for the letters to fly away.
    EXPECT_FALSE(fanButton->interactable());
    // Every grey key is a filler, and its point is saved once.
    std::set<std::string> points;
    for (const auto& [at, key] : parts.tray->LetterDic) {
        if (!key->unused) continue;
        EXPECT_TRUE(key->isRandLetter);
        EXPECT_EQ(key->letterColor(), ColorConfig::gray);
        points.insert(std::to_string(at.x) + "," + std::to_string(at.y));
    }
    EXPECT_EQ(points.size(), 10u);
    // The blown letters fly off and are gone after their flight.
    Advance(2.5);
    EXPECT_EQ(world().Find("FanLetter"), nullptr);
}

TEST_F(FanToolTest, FewerFillersThanFiveAreAllBlownAtTheFullPrice) {
    screens.Fan();
    // The count and the list are cut together, from the 5 left after the first use to 3, because
    // they describe the same fillers. Ten fillers go in two full fives, so a rest smaller than
    // five has to be made by hand.
    parts.tray->RandomCount = 3;
    parts.tray->RandLetterList.resize(3);
    screens.Fan();
    EXPECT_EQ(parts.tray->RandomCount, 0);
    EXPECT_FALSE(fanButton->interactable());
    // The second use took three keys and cost as much as the first, which took five: the price
    // belongs to the use and not to the keys.
    EXPECT_FLOAT_EQ(data->CoinBalance(), 1000 - 2 * kFanPrice);
}

TEST_F(FanToolTest, TooFewCoinsRaiseTheFailEventAndBlowNothing) {
    // One coin below the price is refused with the balance untouched; the exact price, set further
    // down, is accepted and leaves 0.
    data->SetCoinBalance(kFanPrice - 1);
    screens.Fan();
    EXPECT_EQ(failedFans, 1);
    EXPECT_EQ(parts.tray->RandomCount, 10);
    EXPECT_FLOAT_EQ(data->CoinBalance(), kFanPrice - 1);
    data->SetCoinBalance(kFanPrice);
    screens.Fan();
    // Still 1 from the refused try: the paid use raised no second event.
    EXPECT_EQ(failedFans, 1);
    EXPECT_FLOAT_EQ(data->CoinBalance(), 0);
}

TEST_F(FanToolTest, ReopeningTheLevelGreysTheSamePointsOnce) {
    screens.Fan();
    const std::string saved = Saved();
    // A set of pairs compares the points without regard to their order in the list. It would also
    // hide repeats, which is why the counts are checked beside it.
    const auto asPairs = [](const std::vector<Point>& points) {
        std::set<std::pair<int, int>> out;
        for (const Point& p : points)
            out.insert({p.x, p.y});
        return out;
    };
    const std::set<std::pair<int, int>> blown = asPairs(parts.tray->FanSaveList);
    // Three openings in a row, so that points added again on each opening would pile up and show
    // in the counts.
    for (int i = 0; i < 3; ++i)
        EnterPlay();
    EXPECT_EQ(parts.tray->SaveFanCount, 5);
    EXPECT_EQ(parts.tray->RandomCount, 5);
    EXPECT_EQ(asPairs(parts.tray->FanSaveList), blown);
    for (const auto& [x, y] : blown)
        EXPECT_TRUE(Key(x, y)->unused);
    // A use after the reopening takes five of the fillers still in play and adds them to the saved
    // points, which makes ten in the text.
    screens.Fan();
    // No point twice in the saved text.
    const std::string text = Saved();
    std::set<std::string> pieces;
    size_t start = 0, count = 0;
    // Cuts the text at each ';' and runs up to and including its end, so a closing ';' yields one
    // more, empty piece: "a;" gives "a" and "", a count of 2. The check for ten would catch such a
    // tail.
    while (start <= text.size()) {
        const size_t at = text.find(';', start);
        pieces.insert(text.substr(start, at == std::string::npos ? at : at - start));
        ++count;
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // The set drops repeats while the counter does not, so equal numbers mean that the pieces all
    // differ.
    EXPECT_EQ(pieces.size(), count);
    EXPECT_EQ(count, 10u);
    EXPECT_TRUE(saved.size() < text.size());
}

TEST_F(FanToolTest, AReopenedLevelWithFillersLeftKeepsTheFan) {
    // The button's state on opening follows the fillers left: five after one use keep it on, none
    // after two uses turn it off.
    screens.Fan();
    EnterPlay();
    EXPECT_TRUE(fanButton->interactable());
    screens.Fan();
    EnterPlay();
    EXPECT_FALSE(fanButton->interactable());
    // A new level brings the fan back.
    UseLevels({"CAT;DOG---Pets", "ABCD;EF---Letters", "ABCD;EF;GH---More"}, 3);
    EnterPlay();
    EXPECT_TRUE(fanButton->interactable());
}

TEST_F(FanToolTest, OnACompletedLevelTheFanDoesNothing) {
    DrawWord("ABCD");
    DrawWord("EF");
    // Read after both words are drawn, so whatever they do to the coins is not taken for a charge
    // by the fan.
    const float balance = data->CoinBalance();
    screens.Fan();
    EXPECT_EQ(parts.tray->RandomCount, 10);
    EXPECT_FLOAT_EQ(data->CoinBalance(), balance);
}

TEST_F(FanToolTest, CompletingTheLevelForgetsItsGridAndFanLetters) {
    screens.Fan();
    // Shows that the grid was stored before, so its absence at the end means that completing the
    // level removed it.
    EXPECT_TRUE(PlayerPrefs::HasKey(LetterLayout::SaveLayoutStr));
    DrawWord("ABCD");
    DrawWord("EF");
    Advance(2);
    EXPECT_EQ(completedLevels, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(LetterLayout::SaveLayoutStr));
    EXPECT_FALSE(PlayerPrefs::HasKey(GameData::FanWordSaveKey));
    // The list in memory is emptied along with the stored text; points left here could be carried
    // into the next level.
    EXPECT_TRUE(parts.tray->FanSaveList.empty());
}

}  // namespace
}  // namespace search_test
