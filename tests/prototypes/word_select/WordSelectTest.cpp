// The word-selection scene through its own scene and scripted pointer input:
// pressed items are listed once per drag, the curve follows the pointer and
// its cleared event empties the list, anchor indices that name no item are
// ignored, and the older line steps back in a scene without the in-level hub.
#include <gtest/gtest.h>

#include <string>

#include "board/hub/GameEventController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "prototypes/PrototypeFixture.h"
#include "prototypes/word_select/Test.h"
#include "prototypes/word_select/wordObject.h"
#include "search_board/older/GUILinePathOld.h"
#include "support/ReferenceImage.h"
#include "toolkit/curves/GUIBezierPath.h"

namespace {

using engine::Vector3;
using Controller = word_select::Test;
using word_select::wordObject;

class WordSelectTest : public prototypes_test::PrototypeFixture {
  protected:
    void SetUp() override {
        PrototypeFixture::SetUp();
        Start("word-select");
        test = Controller::Instance();
        curve = GUIBezierPath::Instance();
        ASSERT_NE(test, nullptr);
        ASSERT_NE(curve, nullptr);
    }

    wordObject* Item(int i) {
        engine::GameObject* o = driver().Find("Canvas/Target/Word" + std::to_string(i));
        return o ? o->GetComponent<wordObject>() : nullptr;
    }

    // The item's own pointer-down handler, as the event system calls it.
    void PressAgain(wordObject* item) {
        engine::ui::PointerEventData data(&world());
        item->OnPointerDown(data);
    }

    Controller* test = nullptr;
    GUIBezierPath* curve = nullptr;
};

TEST_F(WordSelectTest, DragListsThePressedItemAndReleaseEmptiesTheList) {
    wordObject* first = Item(0);
    wordObject* other = Item(4);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);

    driver().Press(first->transform());
    EXPECT_TRUE(test->Pressed);
    ASSERT_EQ(test->words.size(), 1u);
    EXPECT_EQ(test->words[0], first);
    EXPECT_TRUE(first->didAddToList);
    ASSERT_EQ(curve->anchorPointsList.size(), 1u);
    // The anchor is the pointer in the target's space, at depth 1.
    const Vector3 pressedAt = curve->anchorPointsList[0];
    EXPECT_NEAR(pressedAt.x, first->transform()->localPosition().x, 2);
    EXPECT_NEAR(pressedAt.y, first->transform()->localPosition().y, 2);
    EXPECT_EQ(pressedAt.z, 1);

    driver().MoveTo(other->transform());
    ASSERT_EQ(curve->anchorPointsList.size(), 1u);
    EXPECT_NEAR(curve->anchorPointsList[0].x, other->transform()->localPosition().x, 2);
    EXPECT_NEAR(curve->anchorPointsList[0].y, other->transform()->localPosition().y, 2);

    driver().Release();
    EXPECT_FALSE(test->Pressed);
    EXPECT_TRUE(test->words.empty());
    EXPECT_FALSE(first->didAddToList);
    EXPECT_TRUE(curve->anchorPointsList.empty());

    // The next drag starts a new list.
    driver().Press(other->transform());
    ASSERT_EQ(test->words.size(), 1u);
    EXPECT_EQ(test->words[0], other);
    driver().Release();
}

TEST_F(WordSelectTest, PressingTheSameItemTwiceInOneDragAddsItOnce) {
    wordObject* item = Item(2);
    ASSERT_NE(item, nullptr);
    driver().Press(item->transform());
    PressAgain(item);
    PressAgain(Item(3));
    ASSERT_EQ(test->words.size(), 2u);
    EXPECT_EQ(test->words[0], item);
    EXPECT_EQ(test->words[1], Item(3));
    driver().Release();
    EXPECT_TRUE(test->words.empty());
    EXPECT_FALSE(item->didAddToList);
    EXPECT_FALSE(Item(3)->didAddToList);
}

// The curve reports the index of the anchor it removes; the pointer's own
// anchor is among them, so the index can be past the listed items.
struct RemoveCase {
    const char* name;
    int index;
    std::vector<int> left;  // the items still listed, of items 0 and 1
};

class WordSelectRemoveTest : public WordSelectTest,
                             public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(WordSelectRemoveTest, RemoveWordTakesOnlyAListedItem) {
    driver().Press(Item(0)->transform());
    PressAgain(Item(1));
    ASSERT_EQ(test->words.size(), 2u);
    test->removeWord(GetParam().index);
    ASSERT_EQ(test->words.size(), GetParam().left.size());
    for (size_t i = 0; i < GetParam().left.size(); ++i)
        EXPECT_EQ(test->words[i], Item(GetParam().left[i]));
    for (int i : {0, 1}) {
        const bool listed = test->Holds(Item(i));
        EXPECT_EQ(Item(i)->didAddToList, listed) << "item " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Indices, WordSelectRemoveTest,
                         ::testing::Values(RemoveCase{"First", 0, {1}},
                                           RemoveCase{"Last", 1, {0}},
                                           RemoveCase{"PastTheEnd", 2, {0, 1}},
                                           RemoveCase{"FarPastTheEnd", 7, {0, 1}},
                                           RemoveCase{"Negative", -1, {0, 1}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(WordSelectTest, CurveRemovingAnAnchorPastTheListedItemsKeepsTheList) {
    driver().Press(Item(0)->transform());
    ASSERT_EQ(test->words.size(), 1u);
    // Two inner anchors make three: removing the inner one reports index 1.
    curve->addAnchorPoint({10, 10, 1}, false);
    curve->addAnchorPoint({20, 20, 1}, false);
    ASSERT_EQ(curve->anchorPointsList.size(), 3u);
    curve->removeAnchorPoint(false);
    EXPECT_EQ(curve->anchorPointsList.size(), 2u);
    ASSERT_EQ(test->words.size(), 1u);
    EXPECT_TRUE(Item(0)->didAddToList);
    // Index 0 names the listed item.
    curve->removeAnchorPoint(false);
    EXPECT_TRUE(test->words.empty());
    EXPECT_FALSE(Item(0)->didAddToList);
    driver().Release();
}

TEST_F(WordSelectTest, RemovedEventsNoLongerReachTheList) {
    driver().Press(Item(0)->transform());
    test->removeEvents();
    driver().Release();
    EXPECT_TRUE(curve->anchorPointsList.empty());
    ASSERT_EQ(test->words.size(), 1u);
    EXPECT_TRUE(Item(0)->didAddToList);
}

// The older line steps back when the pressed, already listed item sits at
// the anchor three from its end. The scene has no in-level hub to tell.
TEST_F(WordSelectTest, OlderLineStepsBackWithoutTheInLevelHub) {
    ASSERT_EQ(GameEventController::Instance, nullptr);
    GUILinePathOld* line = GUILinePathOld::Instance();
    ASSERT_NE(line, nullptr);
    wordObject* item = Item(5);
    const Vector3 at = item->transform()->localPosition();
    const Vector3 next{1, 2, 0}, pointer{3, 4, 0};

    driver().Press(item->transform());
    line->anchorPointsList = {at, next, pointer};
    PressAgain(item);
    EXPECT_EQ(line->anchorPointsList, (std::vector<Vector3>{at, pointer}));
    EXPECT_EQ(test->words.size(), 1u);

    // Found elsewhere in the list: the line is left alone.
    line->anchorPointsList = {at, next, pointer, pointer};
    PressAgain(item);
    EXPECT_EQ(line->anchorPointsList.size(), 4u);
    driver().Release();
}

TEST_F(WordSelectTest, FirstFrame) {
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 540, 960, testing_support::ReferenceImagePath("prototypes", "word_select")));
}

}  // namespace
