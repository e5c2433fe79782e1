// The guides as a new player meets them, played from a fresh data folder
// through the driver (real input and hit-testing): the first-play tutorial
// walks level 1 word by word, the second-play guide asks for the first word
// of level 2, level 3 has no guide; leaving and coming back, a restart and
// the back key in the middle of a tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/tutorial/GuideDrawingLayer.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "screens/guide/GuideAnim.h"
#include "screens/guide/GuideViewController.h"
#include "screens/root/UIViewController.h"
#include "screens/support/GameFixture.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace {

constexpr const char* kTutorial = "Guide/GuideCanvas/FirstEnterGame_New";
constexpr const char* kSecondPlay = "Guide/GuideCanvas/TitleThemeGuide";

class TutorialFlowTest : public screens_test::GameFixture {
  protected:
    engine::GameObject* Find(const std::string& path) { return game().Find(path); }

    // Guides on the guide canvas, whatever their kind.
    int GuidesShown() {
        engine::GameObject* canvas = Find("Guide/GuideCanvas");
        if (!canvas) return 0;
        int shown = 0;
        for (engine::Transform* child : canvas->transform()->children())
            shown += child->gameObject()->activeInHierarchy() ? 1 : 0;
        return shown;
    }

    std::string TutorialText() {
        engine::GameObject* text = Find(std::string(kTutorial) + "/Content/Text");
        return text ? text->GetComponent<engine::ui::Text>()->text : "<none>";
    }

    static std::vector<std::string> Words() {
        return GameInfoHolder::Instance->currentLevel()->puzzleItems.ToVector();
    }

    static bool Found(int word) {
        return !MatchedWordHandler::Instance->isNewMatchWord(Words()[word]);
    }

    // Drags word `index` over its blocks through hit-testing, then 1 s.
    void TryWord(int index) { FindWord(index); }

    // The finger's loop of this step runs from the first block of word `word`
    // over the block where its path turns (`turn`) to its last block.
    void ExpectFingerPath(int word, int turn) {
        engine::GameObject* tutorial = Find(kTutorial);
        ASSERT_NE(tutorial, nullptr);
        const GuideAnim* anim = tutorial->GetComponent<GuideAnim>();
        engine::GameObject* finger = Find(std::string(kTutorial) + "/FingerFrame/Finger");
        ASSERT_NE(finger, nullptr);
        const engine::Transform* frame = finger->transform()->parent();
        const auto& blocks = *Board()->wordLayoutDic.Find(word);
        const auto expectOn = [&](engine::Vector2 anchored, const WordBlocksLetter* block) {
            engine::Vector2 corners[4];
            block->transform()->GetWorldCorners(corners);
            const engine::Vector3 at = frame->TransformPoint({anchored.x, anchored.y, 0});
            EXPECT_NEAR(at.x, (corners[0].x + corners[2].x) * 0.5f, 1) << block->Letter();
            EXPECT_NEAR(at.y, (corners[0].y + corners[2].y) * 0.5f, 1) << block->Letter();
        };
        expectOn(anim->StartRt, blocks.front());
        expectOn(anim->MiddleRt, blocks[turn]);
        expectOn(anim->EndRt, blocks.back());
    }

    // `object`'s pivot lies over the blocks of word `word`.
    void ExpectOverWord(engine::GameObject* object, int word) {
        ASSERT_NE(object, nullptr);
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const WordBlocksLetter* block : *Board()->wordLayoutDic.Find(word)) {
            engine::Vector2 corners[4];
            block->transform()->GetWorldCorners(corners);
            left = std::min(left, corners[0].x);
            bottom = std::min(bottom, corners[0].y);
            right = std::max(right, corners[2].x);
            top = std::max(top, corners[2].y);
        }
        const engine::Vector3 at = object->transform()->position();
        EXPECT_TRUE(at.x >= left && at.x <= right && at.y >= bottom && at.y <= top)
            << at.x << ", " << at.y << " not in " << left << ".." << right << " x " << bottom
            << ".." << top;
    }

    // From the first word of level 1 on: plays the tutorial to its end.
    void PlayTheTutorial() {
        for (int w = 0; w < 3; ++w)
            ASSERT_NO_FATAL_FAILURE(TryWord(w));
        game().Advance(1);
    }

    void CompleteAndGoOn() {
        ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 5));
        game().Advance(2);
        ASSERT_TRUE(game().Click("Complete/NextBtn"));
        ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GamePlay; }, 5));
    }
};

TEST_F(TutorialFlowTest, LevelOneWordByWordThenTheSecondPlayGuideThenNone) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(1.5);
    // Not before 1.8 s.
    EXPECT_EQ(GuidesShown(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameData::firstPlayLevel1Key));
    game().Advance(0.5);
    ASSERT_NE(Find(kTutorial), nullptr);
    EXPECT_EQ(GuidesShown(), 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(GameData::firstPlayLevel1Key));
    ASSERT_EQ(Words().size(), 3u);

    // Step 1: only the first word.
    EXPECT_EQ(TutorialText(), "Swipe the letters to find " + Words()[0]);
    EXPECT_EQ(PickupedLetterHandler::Instance->RequestMatchWord, Words()[0]);
    ASSERT_NO_FATAL_FAILURE(ExpectFingerPath(0, 1));
    // The heads-up buttons wait while the guide is up.
    EXPECT_FALSE(UIViewController::Instance->buttonCanResponse);
    ASSERT_NO_FATAL_FAILURE(TryWord(1));
    ASSERT_NO_FATAL_FAILURE(TryWord(2));
    EXPECT_FALSE(Found(1));
    EXPECT_FALSE(Found(2));
    ASSERT_NO_FATAL_FAILURE(TryWord(0));
    EXPECT_TRUE(Found(0));

    // Step 2: the found word let go of its layer before the next was lifted.
    EXPECT_EQ(TutorialText(), "Well done! Now find " + Words()[1]);
    for (const WordBlocksLetter* block : *Board()->wordLayoutDic.Find(0))
        EXPECT_FALSE(GuideDrawingLayer::Has(block->gameObject()));
    for (const WordBlocksLetter* block : *Board()->wordLayoutDic.Find(1))
        EXPECT_TRUE(GuideDrawingLayer::Has(block->gameObject()));
    ASSERT_NO_FATAL_FAILURE(ExpectFingerPath(1, 2));
    ASSERT_NO_FATAL_FAILURE(TryWord(2));
    EXPECT_FALSE(Found(2));
    ASSERT_NO_FATAL_FAILURE(TryWord(1));
    EXPECT_TRUE(Found(1));

    // Step 3, then the tutorial goes and the buttons answer again.
    EXPECT_EQ(TutorialText(), "Last one: find " + Words()[2]);
    ASSERT_NO_FATAL_FAILURE(ExpectFingerPath(2, 1));
    game().Advance(3);  // the finger keeps looping meanwhile
    ASSERT_NO_FATAL_FAILURE(TryWord(2));
    EXPECT_TRUE(Found(2));
    EXPECT_EQ(Find(kTutorial), nullptr);
    EXPECT_TRUE(PickupedLetterHandler::Instance->RequestMatchWord.empty());
    ASSERT_NO_FATAL_FAILURE(CompleteAndGoOn());

    // Level 2: the second-play guide asks for its first word.
    ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, 2);
    game().Advance(2);
    ASSERT_NE(Find(kSecondPlay), nullptr);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(GameData::firstPlayLevel2Key));
    const std::string asked = GameData::Texts()->language_second_word.value_or("");
    EXPECT_EQ(asked, Words()[0]);
    EXPECT_EQ(PickupedLetterHandler::Instance->RequestMatchWord, asked);
    auto* message = Find(std::string(kSecondPlay) + "/MessageBand/Message/Text");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<engine::ui::Text>()->text, "Find the word " + asked);
    EXPECT_NE(Find(std::string(kSecondPlay) + "/ThemePanel"), nullptr);
    ASSERT_TRUE(game().Click(std::string(kSecondPlay) + "/ThemePanel/GotItBtn"));
    EXPECT_EQ(Find(std::string(kSecondPlay) + "/ThemePanel"), nullptr);
    // Another word is not taken yet, and the pointer shows the asked one...
    ASSERT_NO_FATAL_FAILURE(TryWord(1));
    EXPECT_FALSE(Found(1));
    const std::string pointer = std::string(kSecondPlay) + "/Container/Pointer";
    ASSERT_NE(Find(pointer), nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectOverWord(Find(pointer + "/Finger"), 0));
    // ...until the player touches the screen again.
    const auto& blocks = *Board()->wordLayoutDic.Find(0);
    game().Press(blocks.front()->transform());
    EXPECT_EQ(Find(pointer), nullptr);
    for (size_t i = 1; i < blocks.size(); ++i)
        game().MoveTo(blocks[i]->transform());
    game().Release();
    game().Advance(1);
    EXPECT_TRUE(Found(0));
    EXPECT_EQ(GuidesShown(), 0);
    EXPECT_TRUE(PickupedLetterHandler::Instance->RequestMatchWord.empty());
    for (size_t w = 1; w < Words().size(); ++w)
        ASSERT_NO_FATAL_FAILURE(TryWord(static_cast<int>(w)));
    ASSERT_NO_FATAL_FAILURE(CompleteAndGoOn());

    // Level 3: no guide.
    ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, 3);
    game().Advance(3);
    EXPECT_EQ(GuidesShown(), 0);
    EXPECT_TRUE(UIViewController::Instance->buttonCanResponse);
}

// Words found before the tutorial comes up are passed over.
TEST_F(TutorialFlowTest, AWordFoundBeforeTheTutorialIsPassedOver) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(0.8);
    ASSERT_NO_FATAL_FAILURE(TryWord(0));
    ASSERT_TRUE(Found(0));
    game().Advance(0.5);
    ASSERT_NE(Find(kTutorial), nullptr);
    EXPECT_EQ(PickupedLetterHandler::Instance->RequestMatchWord, Words()[1]);
    EXPECT_EQ(TutorialText(), "Well done! Now find " + Words()[1]);
    ASSERT_NO_FATAL_FAILURE(TryWord(1));
    ASSERT_NO_FATAL_FAILURE(TryWord(2));
    game().Advance(1);
    EXPECT_EQ(Find(kTutorial), nullptr);
    EXPECT_TRUE(Found(1) && Found(2));
}

// Leaving level 1 and coming back within 1.8 s: one tutorial, 1.8 s after
// the second entry, and none over the home screen.
TEST_F(TutorialFlowTest, ReEnteringWithinTheDelayShowsOneTutorial) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(0.9);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    game().PressBack();
    game().Advance(0.7);
    ASSERT_EQ(Presented(), SceneType::Home);
    // Back in level 1 about 1.6 s after the first entry.
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(1.0);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    EXPECT_EQ(GuidesShown(), 0);
    game().Advance(1.0);
    EXPECT_EQ(GuidesShown(), 1);
    game().Advance(3);
    EXPECT_EQ(GuidesShown(), 1);
    ASSERT_NO_FATAL_FAILURE(PlayTheTutorial());
    EXPECT_EQ(GuidesShown(), 0);
}

TEST_F(TutorialFlowTest, NoTutorialOverTheHomeScreen) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(0.9);
    game().PressBack();
    game().Advance(3);
    ASSERT_EQ(Presented(), SceneType::Home);
    EXPECT_EQ(GuidesShown(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameData::firstPlayLevel1Key));
    // The next entry into level 1 brings it.
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(2.5);
    EXPECT_NE(Find(kTutorial), nullptr);
}

// The back key in the middle of the tutorial takes it away with the play
// screen; the level then plays on in any order.
TEST_F(TutorialFlowTest, LeavingInTheMiddleEndsTheTutorial) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    game().Advance(1);
    ASSERT_NE(Find(kTutorial), nullptr);
    ASSERT_NO_FATAL_FAILURE(TryWord(0));
    game().PressBack();
    game().Advance(1);
    ASSERT_EQ(Presented(), SceneType::Home);
    EXPECT_EQ(GuidesShown(), 0);
    EXPECT_TRUE(PickupedLetterHandler::Instance->RequestMatchWord.empty());
    EXPECT_TRUE(UIViewController::Instance->buttonCanResponse);

    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(3);
    EXPECT_EQ(GuidesShown(), 0);
    ASSERT_TRUE(Found(0));
    ASSERT_NO_FATAL_FAILURE(TryWord(2));
    EXPECT_TRUE(Found(2));
}

// A restart after the tutorial was shown (in the middle of level 1, and
// after level 1) never brings the first-play tutorial back.
TEST_F(TutorialFlowTest, ARestartShowsNoFirstPlayTutorialAgain) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    game().Advance(1);
    ASSERT_NE(Find(kTutorial), nullptr);
    ASSERT_NO_FATAL_FAILURE(TryWord(0));

    Restart();
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(3);
    ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, 1);
    EXPECT_EQ(GuidesShown(), 0);
    EXPECT_TRUE(Found(0));
    ASSERT_NO_FATAL_FAILURE(TryWord(2));
    ASSERT_NO_FATAL_FAILURE(TryWord(1));
    ASSERT_NO_FATAL_FAILURE(CompleteAndGoOn());
    ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, 2);

    Restart();
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(0.5);
    ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, 2);
    EXPECT_EQ(Find(kTutorial), nullptr);
    game().Advance(2);
    EXPECT_EQ(Find(kTutorial), nullptr);
    EXPECT_NE(Find(kSecondPlay), nullptr);
}

}  // namespace
