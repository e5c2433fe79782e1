/*
 * Checks how line colours are handed out from a palette of 17, with all state held in static
 * members: the used indices, the free list and the current index. AddUsing records an index as
 * used, OnLevelInit rebuilds the free list without the used ones, and RegainColor draws a new
 * current index from that list. Some getters only read the current colour, while others read it
 * and then draw. Because the state is static, each test sets the lists or the index it depends on
 * before it draws.
 */
#include "board/marks/LineColor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/FakeScreens.h"
#include "platform/engine/Random.h"
#include "support/WorldFixture.h"
#include "toolkit/utils/ColorUtils.h"

namespace {

using Easy::Dev::Utils::ColorUtils;

class LineColorTest : public testing_support::WorldFixture {
  protected:
    // Makes every index used except `free`, then rebuilds the free list.
    static void LeaveFree(const std::set<int>& free) {
        LineColor::UsingList.clear();
        for (int i = 0; i < LineColor::kColorCount; ++i) {
            if (!free.count(i)) LineColor::AddUsing(i);
        }
        // Must follow the loop, because the free list is built from the used indices as they stand
        // at this call.
        LineColor::OnLevelInit();
    }
};

TEST_F(LineColorTest, PaletteIsBuiltFromItsTexts) {
    ASSERT_EQ(LineColor::ColorArray().size(), 17u);
    EXPECT_EQ(LineColor::ColorArray()[0], ColorUtils::ParseHtml("00C7CC7F"));
    EXPECT_EQ(LineColor::ColorArrayNoAlpha()[0], ColorUtils::ParseHtml("00C7CCFF"));
    EXPECT_EQ(LineColor::ColorArrayNoAlpha()[16], ColorUtils::ParseHtml("FF00FFFF"));
    EXPECT_FLOAT_EQ(LineColor::ColorArray()[9].a, 127.0f / 255.0f);
    // The sun colour's green and blue are 200/255 and 100/255.
    EXPECT_FLOAT_EQ(LineColor::SunColor.g, 0.78431374f);
    EXPECT_FLOAT_EQ(LineColor::SunColor.b, 0.39215687f);
}

// Adding 3 twice stores it once, so two indices are used and 17 - 2 = 15 stay free.
TEST_F(LineColorTest, FreeListLeavesOutUsedIndices) {
    LineColor::AddUsing(3);
    LineColor::AddUsing(3);
    LineColor::AddUsing(10);
    EXPECT_EQ(LineColor::UsingList, (std::vector<int>{3, 10}));
    LineColor::OnLevelInit();
    EXPECT_EQ(LineColor::IndexList.size(), 15u);
    EXPECT_TRUE(std::is_sorted(LineColor::IndexList.begin(), LineColor::IndexList.end()));
    EXPECT_EQ(std::count(LineColor::IndexList.begin(), LineColor::IndexList.end(), 3), 0);

    LineColor::Reset();
    EXPECT_TRUE(LineColor::UsingList.empty());
    EXPECT_EQ(LineColor::IndexList.size(), 17u);
}

TEST_F(LineColorTest, DrawWithPlentyLeftNeverRepeatsTheCurrentColour) {
    LineColor::OnLevelInit();
    for (int i = 0; i < 50; ++i) {
        // A draw from three or fewer free indices refills the list and may return the current one,
        // so the list is rebuilt early to keep every draw here in the plentiful case.
        if (LineColor::IndexList.size() <= 3) LineColor::OnLevelInit();
        const int before = LineColor::GetIndex();
        LineColor::RegainColor();
        EXPECT_NE(LineColor::GetIndex(), before);
    }
}

TEST_F(LineColorTest, DrawThatRunsLowRefillsAndMayGiveTheSameIndex) {
    bool sawSame = false;
    // Whether the same index comes back is up to chance, so 39 seeds are tried and one repeat
    // among them is enough.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        LeaveFree({3, 5, 7});
        LineColor::SetIndex(5);
        LineColor::RegainColor();
        // The list holds all three indices after the draw, current one included, which is why 5
        // can be picked again.
        EXPECT_EQ(LineColor::IndexList, (std::vector<int>{3, 5, 7}));
        const int picked = LineColor::GetIndex();
        EXPECT_TRUE(picked == 3 || picked == 5 || picked == 7) << picked;
        sawSame = sawSame || picked == 5;
    }
    EXPECT_TRUE(sawSame);
}

TEST_F(LineColorTest, DrawNeverPicksAUsedIndexAfterARefill) {
    LineColor::AddUsing(0);
    LineColor::AddUsing(8);
    LineColor::OnLevelInit();
    // 200 draws far outnumber the 15 free indices, so the list is refilled many times and each
    // refill has to leave out 0 and 8 again.
    for (int i = 0; i < 200; ++i) {
        LineColor::RegainColor();
        EXPECT_NE(LineColor::GetIndex(), 0);
        EXPECT_NE(LineColor::GetIndex(), 8);
    }
}

TEST_F(LineColorTest, DrawWithEveryColourUsedRepeatsColoursInsteadOfFailing) {
    LeaveFree({});
    EXPECT_TRUE(LineColor::IndexList.empty());
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        LineColor::RegainColor();
        ASSERT_TRUE(LineColor::IsValidIndex(LineColor::GetIndex()));
        seen.insert(LineColor::GetIndex());
    }
    // More than one index must turn up; a draw that fell back to one fixed colour would pass the
    // validity check but fail here.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(LineColorTest, GettersReadFirstAndDrawAfter) {
    LineColor::OnLevelInit();
    LineColor::SetIndex(4);
    EXPECT_EQ(LineColor::GetColor(), LineColor::ColorArray()[4]);
    EXPECT_EQ(LineColor::GetColorNoAlpha(), LineColor::ColorArrayNoAlpha()[4]);
    EXPECT_EQ(LineColor::GetIndex(), 4);

    // Returns the colour of index 4, the one current before the call, and only then moves on. With
    // a nearly full free list the new index cannot be 4.
    EXPECT_EQ(LineColor::GetColorAndRegain(), LineColor::ColorArray()[4]);
    EXPECT_NE(LineColor::GetIndex(), 4);

    const int current = LineColor::GetIndex();
    // The colour comes from the index passed in, yet the call still draws a new current index;
    // GetColorNoAlpha(12) below reads the same colour.
    EXPECT_EQ(LineColor::GetColorByIndexDupNoAlpha(12), LineColor::ColorArrayNoAlpha()[12]);
    EXPECT_NE(LineColor::GetIndex(), current);
    EXPECT_EQ(LineColor::GetColorNoAlpha(12), LineColor::ColorArrayNoAlpha()[12]);
}

// Valid indices run from 0 to 16. Setting one outside that range keeps the current index, while
// reading one falls back to entry 0.
TEST_F(LineColorTest, IndicesOutsideThePaletteAreRefused) {
    LineColor::SetIndex(6);
    LineColor::SetIndex(-1);
    LineColor::SetIndex(17);
    EXPECT_EQ(LineColor::GetIndex(), 6);
    EXPECT_EQ(LineColor::GetColorNoAlpha(17), LineColor::ColorArrayNoAlpha()[0]);
    EXPECT_EQ(LineColor::GetColorNoAlpha(-3), LineColor::ColorArrayNoAlpha()[0]);
}

TEST_F(LineColorTest, PlayViewRebuildsTheFreeList) {
    Make("LineColor")->AddComponent<LineColor>();
    Frame();
    EXPECT_EQ(LineColor::Instance, nullptr);  // state is static; nothing is published
    EXPECT_EQ(LineColor::IndexList.size(), 17u);

    LineColor::AddUsing(2);
    board_test::FakeScreens screens;
    screens.ViewWillAppear();
    // The used index 2 drops out once the play view appears, with no direct call to OnLevelInit:
    // 17 - 1 = 16.
    EXPECT_EQ(LineColor::IndexList.size(), 16u);
    EXPECT_EQ(std::count(LineColor::IndexList.begin(), LineColor::IndexList.end(), 2), 0);
}

}  // namespace
