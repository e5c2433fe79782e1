// The real game from its scenes, played through the driver: real input,
// real hit-testing, the built content and the built-in configuration.
#include "screens/scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <cctype>
#include <string>
#include <vector>

#include "board/anim/SucceedObj.h"
#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/layout/LetterVertex.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/label/PickupLetterTextController.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/device/Screen.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Graphemes.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFonts.h"
#include "screens/root/UIViewController.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "screens/support/GameFixture.h"
#include "state/data/LevelData.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/ConfigAccess.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "state/support/FakeServices.h"
#include "support/TempFolder.h"
#include "toolkit/widgets/UIViewAnimatableButton.h"

namespace {

class GameScenesTest : public screens_test::GameFixture {
  protected:
    void SetUp() override {
        engine::Screen::Reset();
        GameFixture::SetUp();
    }

    engine::GameObject* Find(const char* path) { return game().Find(path); }

    // Home (without a configuration: no daily-reward table, no daily
    // reward), then the play button.
    void EnterPlay() {
        ASSERT_NO_FATAL_FAILURE(OpenMainScene());
        ASSERT_EQ(Find("Popups/DailyReward"), nullptr);
        ASSERT_TRUE(game().Click("Home/PlayBtn"));
        game().Advance(1);
        ASSERT_EQ(Presented(), SceneType::GamePlay);
    }

    // Back, then past the back-key lock of a switch.
    void Back() {
        game().PressBack();
        game().Advance(1);
    }

    // The cell of every block of the board, in word and letter order.
    static std::vector<const LetterVertex*> Cells() {
        std::vector<const LetterVertex*> cells;
        for (const auto& [word, blocks] : Board()->wordLayoutDic) {
            for (const WordBlocksLetter* block : blocks)
                cells.push_back(block->myLetterVertex);
        }
        return cells;
    }
};

TEST_F(GameScenesTest, MainSceneHoldsEveryScreenAndEntersHome) {
    world().LoadSceneNow(screens::kMainScene);
    for (const char* path :
         {"Home/PlayBtn", "Home/LevelText", "Controllers", "UIRoot", "SceneManager", "Guide"}) {
        EXPECT_NE(world().Find(path), nullptr) << path;
    }
    ASSERT_TRUE(game().RunUntil([] { return TextsLoaded(); }, 20));
    game().Advance(1);
    EXPECT_EQ(Presented(), SceneType::Home);
    // Home shows the invite, settings and coin buttons.
    EXPECT_NE(Find("HUD/Btn0"), nullptr);
    EXPECT_NE(Find("HUD/Btn1"), nullptr);
    EXPECT_NE(Find("HUD/Btn3"), nullptr);
    EXPECT_EQ(Find("HUD/Btn2"), nullptr) << "no back button on home";
    EXPECT_NE(world().FindWithTag(ApplicationSceneManager::kCoinTargetTag), nullptr);
    auto* caption = Find("Home/LevelText")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(caption->text, "Play");
}

// The home screen in the game's look: built sprites (sliced with their
// listed borders), the logo in the display face, icons in the icon face, and
// the coin counter with its coin; the play button still answers a click.
TEST_F(GameScenesTest, HomeIsDrawnWithTheBuiltArtAndFaces) {
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    auto* play = Find("Home/PlayBtn")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(play->type, engine::ui::ImageType::Sliced);
    ASSERT_NE(play->sprite(), nullptr) << "the button sprite is in the built content";
    EXPECT_FALSE(play->sprite()->border().IsZero());
    auto* counter = Find("HUD/Btn3")->GetComponent<engine::ui::Image>();
    ASSERT_NE(counter->sprite(), nullptr);
    ASSERT_NE(Find("HUD/Btn3/Coin"), nullptr);
    EXPECT_NE(Find("HUD/Btn3/Coin")->GetComponent<engine::ui::Image>()->sprite(), nullptr);
    EXPECT_NE(Find("Home/StarBtn")->GetComponent<engine::ui::Image>()->sprite(), nullptr);
    EXPECT_NE(Find("Home/Brilliance")->GetComponent<engine::ui::Image>()->sprite(), nullptr);
    auto* logo = Find("Home/Logo/Text")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(logo->font, "Display");
    EXPECT_EQ(logo->fontStyle, engine::ui::FontStyle::Bold);
    EXPECT_EQ(Find("HUD/Btn1/Label")->GetComponent<engine::ui::Text>()->font, "Icons");
    EXPECT_TRUE(engine::ui::UiFonts::Get().HasFamily("Icons")) << "fonts-font-awesome";
    EXPECT_TRUE(engine::ui::UiFonts::Get().HasFamily("Display Bold")) << "fonts-noto-core";
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(1);
    EXPECT_EQ(Presented(), SceneType::GamePlay);
}

// The play screen in the game's look: every block of the board is the built
// rounded block (sliced), tinted white until it is found and the word's
// colour afterwards; the bridges between a found word's blocks are the built
// strips in the same colour; the price tags carry the coin picture.
TEST_F(GameScenesTest, ThePlayScreenIsDrawnWithTheBuiltBlocksAndTags) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    const auto* first = Board()->wordLayoutDic.Find(0);
    ASSERT_NE(first, nullptr);
    for (const auto& [word, blocks] : Board()->wordLayoutDic) {
        for (const WordBlocksLetter* block : blocks) {
            ASSERT_NE(block->letterBG, nullptr);
            EXPECT_EQ(block->letterBG->type, engine::ui::ImageType::Sliced);
            ASSERT_NE(block->letterBG->sprite(), nullptr) << block->Letter();
            EXPECT_FALSE(block->letterBG->sprite()->border().IsZero());
            EXPECT_EQ(block->letterText->fontStyle, engine::ui::FontStyle::Bold);
        }
    }
    ASSERT_NO_FATAL_FAILURE(FindWord(0));
    game().Advance(2);
    const WordBlocksLetter* found = (*first)[0];
    const engine::Color colour = found->backgroundColor();
    EXPECT_LT(colour.r + colour.g + colour.b, 2.9f) << "a found word takes its colour";
    int bridges = 0;
    for (const WordBlocksLetter* block : *first) {
        for (engine::Transform* child : block->transform()->children()) {
            const auto* bridge = child->gameObject()->GetComponent<SucceedObj>();
            if (!bridge || !child->gameObject()->activeInHierarchy()) continue;
            const engine::ui::Image* image = bridge->SucceedImage;
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->type, engine::ui::ImageType::Sliced);
            EXPECT_NE(image->sprite(), nullptr) << "the bridge strip is in the built content";
            EXPECT_EQ(image->color.r, colour.r);
            EXPECT_EQ(image->color.b, colour.b);
            ++bridges;
        }
    }
    EXPECT_GE(bridges, 1) << "the found word's blocks are joined";
    for (const char* coin : {"HUD/Btn4/Price/Cost/Coin", "HUD/Btn5/Price/Cost/Coin",
                             "Play/FanBtn/Price/Cost/Coin"}) {
        ASSERT_NE(Find(coin), nullptr) << coin;
        EXPECT_NE(Find(coin)->GetComponent<engine::ui::Image>()->sprite(), nullptr) << coin;
    }
}

// The level-complete screen names the brilliance points once: on their
// counter, not again as a caption of its own.
TEST_F(GameScenesTest, LevelCompleteShowsTheBrillianceCaptionOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_NO_FATAL_FAILURE(FindEveryWord());
    ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 5));
    game().Advance(3);
    ASSERT_TRUE(Find("Complete/NextBtn")->activeInHierarchy()) << "the whole reveal";
    const std::string& brilliance = *GameData::Texts()->language_brilliance;
    std::vector<std::string> shown;
    for (engine::ui::Text* text :
         Find("Complete")->GetComponentsInChildren<engine::ui::Text>()) {
        if (text->text == brilliance) shown.push_back(text->gameObject()->name());
    }
    EXPECT_EQ(shown, std::vector<std::string>{"Caption"});
    EXPECT_NE(Find("Complete/Brilliance/Caption"), nullptr);
}

// The map button's screen shows the chapter medallion in the colour of the
// level in play, over its own ground.
TEST_F(GameScenesTest, TheMapButtonShowsTheChapterMedallionInTheLevelsColour) {
    engine::PlayerPrefs::SetInt(GameData::firstPlayLevel1Key, 1);
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_TRUE(game().Click("Play/ChapterBtn"));
    game().Advance(1);
    ASSERT_EQ(Presented(), SceneType::ChapterSelect);
    auto* medallion = Find("ChapterSelect/Medallion")->GetComponent<engine::ui::Image>();
    ASSERT_NE(medallion->sprite(), nullptr) << "the chapter sprite is in the built content";
    EXPECT_EQ(medallion->color,
              BackgroundControl::ColorByLevel(GameData::TryGetLastPlayingLevelOrder()));
    EXPECT_NE(Find("ChapterSelect/BG"), nullptr);
    EXPECT_EQ(Find("ChapterSelect/Text")->GetComponent<engine::ui::Text>()->font, "Icons");
}

TEST_F(GameScenesTest, FromLoadingThroughFiveLevelsAndTheChapterReward) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_NE(Find("Play/GamePanel/Board"), nullptr);

    // Levels 1 to 5; the fifth ends the first chapter and pays its reward.
    for (int order = 1; order <= 5; ++order) {
        SCOPED_TRACE("level " + std::to_string(order));
        ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, order);
        ASSERT_NO_FATAL_FAILURE(FindEveryWord());
        ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 5));
        game().Advance(2.5);
        engine::GameObject* collect = Find("Complete/NextBtn/Collect");
        EXPECT_EQ(collect != nullptr, order == 5);
        const float coins = GameData::Instance->CoinBalance();
        ASSERT_TRUE(game().Click("Complete/NextBtn"));
        game().Advance(1.5);
        ASSERT_EQ(Presented(), SceneType::GamePlay);
        EXPECT_EQ(GameData::Instance->CoinBalance() - coins, order == 5 ? 50.0f : 0.0f);
    }
    EXPECT_EQ(GameInfoHolder::Instance->currentLevel()->order, 6);
}

TEST_F(GameScenesTest, PauseResumeBackAndARestartResumeTheLevel) {
    ASSERT_NO_FATAL_FAILURE(EnterPlay());
    ASSERT_NO_FATAL_FAILURE(FindWord(0));
    // Going to the background and back keeps the game where it was.
    game().PauseAndResume();
    game().Advance(0.5);
    EXPECT_EQ(Presented(), SceneType::GamePlay);
    // The first-play tutorial is up by now and holds the heads-up buttons;
    // the back key still leads home.
    ASSERT_NE(Find("Guide/GuideCanvas/FirstEnterGame_New"), nullptr);
    Back();
    EXPECT_EQ(Presented(), SceneType::Home);
    const std::string found = GameData::Instance->MatchLevelWordString();
    EXPECT_FALSE(found.empty());

    // A new run over the saved values resumes level 1 with its found word.
    Restart();
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(1);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    EXPECT_EQ(GameInfoHolder::Instance->currentLevel()->order, 1);
    EXPECT_EQ(GameData::Instance->MatchLevelWordString(), found);
}

TEST_F(GameScenesTest, BackKeyOnEveryScreen) {
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    // A popup goes first: Back closes the settings and takes them off the screen.
    ASSERT_TRUE(game().Click("HUD/Btn1"));
    game().Advance(0.5);
    ASSERT_NE(Find("Popups/Settings"), nullptr);
    Back();
    EXPECT_EQ(Find("Popups/Settings"), nullptr);
    EXPECT_EQ(Presented(), SceneType::Home);
    EXPECT_FALSE(world().quitRequested());

    // Play: Back leads home.
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(1);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    Back();
    EXPECT_EQ(Presented(), SceneType::Home);

    // Level complete: Back does nothing.
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(1);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    ASSERT_NO_FATAL_FAILURE(FindEveryWord());
    ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 10));
    game().Advance(1);
    Back();
    EXPECT_EQ(Presented(), SceneType::GameComplete);
    EXPECT_FALSE(world().quitRequested());

    // Home: Back quits the game.
    ASSERT_TRUE(game().Click("Complete/NextBtn"));
    ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GamePlay; }, 10));
    game().Advance(1);
    Back();
    ASSERT_EQ(Presented(), SceneType::Home);
    Back();
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(GameScenesTest, HomeLooksTheSameAfterAVisitToThePlayScreen) {
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    engine::GameObject* logo = Find("Home/Logo");
    engine::GameObject* star = Find("Home/StarBtn");
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(star, nullptr);
    const float logoAlpha = logo->GetComponent<engine::ui::Image>()->color.a;
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(1);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    ASSERT_TRUE(game().Click("HUD/Btn2"));
    game().Advance(1.5);
    ASSERT_EQ(Presented(), SceneType::Home);
    EXPECT_FLOAT_EQ(logo->GetComponent<engine::ui::Image>()->color.a, logoAlpha);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 1);
    // The play screen's heads-up buttons are gone, the video button included:
    // each has left (its object may be switched off, so it is found by id).
    const UIViewController* root = UIViewController::Instance;
    ASSERT_NE(root, nullptr);
    for (int index : {2, 4, 5, 6}) {
        SCOPED_TRACE("HUD/Btn" + std::to_string(index));
        engine::GameObject* button = world().Get(root->ButtonAnimationController.at(index));
        ASSERT_NE(button, nullptr);
        auto* animatable = button->GetComponent<UIViewAnimatableButton>();
        ASSERT_NE(animatable, nullptr);
        EXPECT_FALSE(animatable->didEnter);
    }
}

TEST_F(GameScenesTest, TheShuffleButtonLaysTheBoardAnewAndChargesThroughTheCoinRules) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());  // with the configuration's prices
    const std::vector<const LetterVertex*> before = Cells();
    ASSERT_FALSE(before.empty());
    const float coins = GameData::Instance->CoinBalance();
    const float price = ConfigAccess::Values().ShuffleCoins;
    ASSERT_GT(price, 0);
    ASSERT_GE(coins, price);

    ASSERT_TRUE(game().Click("HUD/Btn4"));
    EXPECT_FLOAT_EQ(GameData::Instance->CoinBalance(), coins - price);
    EXPECT_TRUE(Board()->isShuffleAnimPlaying);
    game().Advance(1.5);
    EXPECT_NE(Cells(), before) << "the blocks moved to a new layout";
    // The balance on the heads-up coin counter follows.
    auto* counter = Find("HUD/Btn3/Label")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(counter->text, std::to_string(static_cast<long long>(coins - price)));
}

TEST_F(GameScenesTest, ShortCoinsOpenTheShopInsteadOfShuffling) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_GT(ConfigAccess::Values().ShuffleCoins, 0);
    GameData::Instance->SetCoinBalance(ConfigAccess::Values().ShuffleCoins - 1);
    const std::vector<const LetterVertex*> before = Cells();
    ASSERT_TRUE(game().Click("HUD/Btn4"));
    game().Advance(1);
    EXPECT_NE(Find("Popups/Shop"), nullptr);
    EXPECT_EQ(Cells(), before);
    EXPECT_FLOAT_EQ(GameData::Instance->CoinBalance(), ConfigAccess::Values().ShuffleCoins - 1);
}

// Level 1 played from the loading screen in a language whose letters are
// not single code points: the system language (or, for the languages that
// only the phone's locale names, the locale) picks the content; every block
// shows one whole letter; a drag's text is made of whole letters; and the
// level completes.
struct LanguageCase {
    const char* name;
    const char* systemLanguage;
    const char* deviceLocale;
    const char* prefix;
    const char* firstWords;  // level 1 of the shipped content
};

class LevelOneInLanguageTest : public GameScenesTest,
                               public testing::WithParamInterface<LanguageCase> {};

TEST_P(LevelOneInLanguageTest, PlaysTheFirstLevelWithWholeLetters) {
    const LanguageCase& c = GetParam();
    language_.Set(c.systemLanguage, c.deviceLocale);
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    EXPECT_EQ(BackgroundControl::GetLanguagePrefix(), c.prefix);

    const WordLevel* level = GameInfoHolder::Instance->currentLevel();
    ASSERT_NE(level, nullptr);
    std::string words;
    for (std::string_view word : level->puzzleItems)
        words += (words.empty() ? "" : ";") + std::string(word);
    EXPECT_EQ(words, c.firstWords);

    WordBlocksLetterLayout* board = Board();
    ASSERT_NE(board, nullptr);
    for (size_t w = 0; w < level->puzzleItems.size(); ++w) {
        const std::string word(level->puzzleItems[w]);
        const std::vector<std::string> letters = engine::Graphemes::Split(word);
        const auto* blocks = board->wordLayoutDic.Find(static_cast<int>(w));
        ASSERT_NE(blocks, nullptr) << word;
        ASSERT_EQ(blocks->size(), letters.size()) << word;
        for (size_t i = 0; i < letters.size(); ++i)
            EXPECT_EQ((*blocks)[i]->Letter(), letters[i]) << word << " letter " << i;
    }

    // Halfway through the first word the drag's text is its first two letters.
    const auto* first = board->wordLayoutDic.Find(0);
    ASSERT_NE(first, nullptr);
    const std::vector<std::string> firstLetters = engine::Graphemes::Split(level->puzzleItems[0]);
    game().Press((*first)[0]->transform());
    game().MoveTo((*first)[1]->transform());
    EXPECT_EQ(PickupedLetterHandler::Instance->PickedText(), firstLetters[0] + firstLetters[1]);
    game().Release();
    game().Advance(1);
    EXPECT_TRUE(MatchedWordHandler::Instance->matchedLevelWord.empty());

    for (size_t w = 0; w < level->puzzleItems.size(); ++w) {
        ASSERT_NO_FATAL_FAILURE(FindWord(static_cast<int>(w)));
        EXPECT_EQ(MatchedWordHandler::Instance->matchedLevelWord.size(), w + 1)
            << level->puzzleItems[w];
    }
    ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 5));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LevelOneInLanguageTest,
    testing::Values(LanguageCase{"Thai", "Thai", "", "th_",
                                 "\u0E04\u0E27\u0E32\u0E22;\u0E01\u0E27\u0E32\u0E07;"
                                 "\u0E19\u0E01\u0E22\u0E39\u0E07"},
                    LanguageCase{"Hindi", "English", "hi", "hi_",
                                 "\u092A\u0930\u093F\u0935\u093E\u0930;\u092C\u0939\u0928;"
                                 "\u0930\u093F\u0936\u094D\u0924\u0947\u0926\u093E\u0930"},
                    LanguageCase{"Persian", "English", "fa", "fa_",
                                 "\u06AF\u0631\u0628\u0647;\u062C\u0648\u062C\u0647;"
                                 "\u062E\u0631\u06AF\u0648\u0634"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(GameScenesTest, ThePickedWordLabelShowsTheDragAndTheWordBoughtWithTheFan) {
    // A player who has had the first-play tutorial: nothing holds the tools back.
    engine::PlayerPrefs::SetInt(GameData::firstPlayLevel1Key, 1);
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    engine::GameObject* labelObject = Find("Play/PickupLabel");
    ASSERT_NE(labelObject, nullptr);
    auto* label = labelObject->GetComponent<PickupLetterTextController>();
    ASSERT_NE(label, nullptr);
    auto shown = [this] { return Find("Play/PickupLabel/Tray/Text") != nullptr; };
    auto text = [label] { return label->pickupLetterText->text; };
    EXPECT_FALSE(shown());

    // During a drag: the letters picked so far.
    const auto* first = Board()->wordLayoutDic.Find(0);
    ASSERT_NE(first, nullptr);
    game().Press((*first)[0]->transform());
    game().MoveTo((*first)[1]->transform());
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), (*first)[0]->Letter() + (*first)[1]->Letter());
    game().Release();
    game().Advance(1);
    EXPECT_FALSE(shown()) << "a wrong word clears the label";

    // The fan: the dot flies to the label, which then shows the word.
    GameData::Instance->SetCoinBalance(1000);
    ASSERT_TRUE(game().Click("Play/FanBtn"));
    const int revealed = Board()->revealIndex;
    ASSERT_GE(revealed, 0);
    const std::string word = Board()->levelWords[revealed];
    EXPECT_FLOAT_EQ(GameData::Instance->CoinBalance(), 1000 - ConfigAccess::Values().WholeWordCoins);
    game().Advance(1.5);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), word);

    // It stays over a restart, once the title intro has played.
    Restart();
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(3);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    label = Find("Play/PickupLabel")->GetComponent<PickupLetterTextController>();
    EXPECT_EQ(label->pickupLetterText->text, word);
}

TEST_F(GameScenesTest, AnalyticsEventsReachTheDataFolder) {
    const testing_support::TempFolder data("tessaly-analytics");
    engine::AnalyticsSink::SetDataFolder(data.Path());
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ASSERT_TRUE(game().Click("HUD/Btn5"));  // a hint
    game().Advance(2);
    ASSERT_NO_FATAL_FAILURE(FindEveryWord());
    ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 5));
    game().Advance(3);
    engine::AnalyticsSink::Flush();

    std::vector<std::string> events;
    std::istringstream lines(testing_support::ReadFile(data.Path() / engine::AnalyticsSink::kFileName));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(entry.is_object()) << line;
        events.push_back(entry.value("event", ""));
    }
    // The launch report, in its order, then the game's moments.
    const std::vector<std::string> launch = {"HintTimes", "Levels", "Days", "Coins"};
    auto at = std::search(events.begin(), events.end(), launch.begin(), launch.end());
    EXPECT_NE(at, events.end()) << testing::PrintToString(events);
    EXPECT_NE(std::find(events.begin(), events.end(), "HintUse"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "LevelPassed_us"), events.end());
}

// The screens over every window shape from a tall phone (9:21) to a
// landscape 4:3 window, with the level of the widest board in the content.
class WindowShapeTest : public GameScenesTest {
  protected:
    struct Box {
        float x0, y0, x1, y1;
    };

    static Box BoxOf(const engine::GameObject* object) {
        engine::Vector2 c[4];
        object->transform()->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
    static bool OnScreen(const Box& b) {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        return b.x0 >= -0.5f && b.y0 >= -0.5f && b.x1 <= w + 0.5f && b.y1 <= h + 0.5f;
    }
    static bool Overlap(const Box& a, const Box& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    }
    static std::string PathOf(const engine::GameObject* object) {
        std::string path = object->name();
        for (const engine::Transform* t = object->transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name() + "/" + path;
        return path;
    }

    // Every button shown under `roots`: on the screen and clear of each other.
    void ExpectButtonsFit(const std::vector<std::string>& roots) {
        std::vector<std::pair<std::string, Box>> shown;
        for (engine::ui::Button* button : world().FindObjectsOfType<engine::ui::Button>()) {
            const engine::GameObject* object = button->gameObject();
            if (!object->activeInHierarchy()) continue;
            const std::string path = PathOf(object);
            const bool under = std::any_of(roots.begin(), roots.end(), [&](const std::string& r) {
                return path.rfind(r + "/", 0) == 0;
            });
            if (under) shown.emplace_back(path, BoxOf(object));
        }
        ASSERT_FALSE(shown.empty());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(OnScreen(shown[i].second)) << shown[i].first;
            for (size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
                    << shown[i].first << " and " << shown[j].first;
            }
        }
    }

    // The order of the level with the most letters, short of the last levels
    // (the home button does not start those).
    static int WidestLevel() {
        const LevelData* levels = LevelData::Instance;
        int best = 1;
        size_t most = 0;
        for (int order = 1; order + 2 < levels->LevelCount(); ++order) {
            size_t letters = 0;
            for (std::string_view word : levels->LevelAt(order)->puzzleItems)
                letters += word.size();
            if (letters > most) {
                most = letters;
                best = order;
            }
        }
        return best;
    }
};

TEST_F(WindowShapeTest, EveryScreenFitsEveryWindowShape) {
    struct Shape {
        const char* name;
        int width, height;
    };
    const Shape shapes[] = {{"9:21", 405, 945},  {"9:20", 405, 900}, {"9:16", 540, 960},
                            {"10:16", 600, 960}, {"3:4", 720, 960},  {"1:1", 900, 900},
                            {"4:3", 1280, 960}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        store().DeleteAll();
        Restart();
        engine::Screen::SetSize(shape.width, shape.height);
        // Without a configuration there is no daily-reward table: no popup.
        ASSERT_NO_FATAL_FAILURE(OpenMainScene());
        game().Advance(1);
        EXPECT_TRUE(OnScreen(BoxOf(Find("Home/LevelText"))));
        ExpectButtonsFit({"Home", "HUD"});

        GameData::Instance->SetUnlockLevel(WidestLevel());
        ASSERT_TRUE(game().Click("Home/PlayBtn"));
        game().Advance(2);
        ASSERT_EQ(Presented(), SceneType::GamePlay);
        ASSERT_GE(WordBlocksLetterLayout::curWidth, 8);
        // The picked-word label lies above the board, clear of it and of the buttons.
        const Box label = BoxOf(Find("Play/PickupLabel"));
        EXPECT_TRUE(OnScreen(label));
        for (engine::ui::Button* button : world().FindObjectsOfType<engine::ui::Button>()) {
            if (!button->gameObject()->activeInHierarchy()) continue;
            EXPECT_FALSE(Overlap(label, BoxOf(button->gameObject())))
                << PathOf(button->gameObject());
        }
        int blocks = 0;
        for (const auto& [word, letters] : Board()->wordLayoutDic) {
            for (const WordBlocksLetter* block : letters) {
                ++blocks;
                EXPECT_TRUE(OnScreen(BoxOf(block->gameObject()))) << block->Letter();
                EXPECT_FALSE(Overlap(label, BoxOf(block->gameObject()))) << block->Letter();
            }
        }
        EXPECT_GT(blocks, 0);
        const Box title = BoxOf(Find("Play/Title"));
        EXPECT_TRUE(OnScreen(title));
        EXPECT_FALSE(Overlap(title, BoxOf(Find("Play/ChapterBtn"))));
        ExpectButtonsFit({"Play", "HUD"});

        ApplicationSceneManager::Instance->SwitchToCompleteGameScene();
        game().Advance(2.5);
        ASSERT_EQ(Presented(), SceneType::GameComplete);
        EXPECT_TRUE(OnScreen(BoxOf(Find("Complete/Title"))));
        ExpectButtonsFit({"Complete", "HUD"});
    }
}

// Every word on the screens is an interface text of the language in play
// (here French), the level's own content, or the game's name.
class ScreenWordsTest : public GameScenesTest {
  protected:
    // Letters of the alphabets of the content, not symbols (U+2000 and up).
    static bool HasLetters(const std::string& text) {
        for (const char32_t c : engine::Utf8::Decode(text)) {
            if (c < 0x80 ? std::isalpha(static_cast<int>(c)) != 0 : c >= 0xc0 && c < 0x2000) {
                return true;
            }
        }
        return false;
    }

    // A caption made from a text with a number in it ("Niveau {0}").
    static bool Formatted(const std::string& text, const std::string& pattern) {
        const size_t hole = pattern.find("{0}");
        if (hole == std::string::npos) return false;
        const std::string head = pattern.substr(0, hole), tail = pattern.substr(hole + 3);
        return text.size() > head.size() + tail.size() && text.rfind(head, 0) == 0 &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }

    // The shown texts that are none of the allowed ones.
    std::vector<std::string> ForeignTexts() {
        const auto texts = GameData::Texts();
        std::vector<std::string> allowed = {"TESSALY"};
        for (const InterfaceTexts::FileEntry& entry : InterfaceTexts::FileEntries()) {
            if (const auto& text = (*texts).*entry.text) allowed.push_back(*text);
        }
        if (const WordLevel* level = GameInfoHolder::Instance->currentLevel()) {
            allowed.push_back(level->LevelName);
            for (std::string_view word : level->puzzleItems) {
                for (const std::string& letter : engine::Graphemes::Split(word))
                    allowed.push_back(letter);
            }
        }
        std::vector<std::string> foreign;
        for (engine::ui::Text* text : world().FindObjectsOfType<engine::ui::Text>()) {
            if (!text->gameObject()->activeInHierarchy() || !HasLetters(text->text)) continue;
            if (std::find(allowed.begin(), allowed.end(), text->text) != allowed.end()) continue;
            if (std::none_of(allowed.begin(), allowed.end(), [&](const std::string& pattern) {
                    return Formatted(text->text, pattern);
                })) {
                foreign.push_back(text->text);
            }
        }
        return foreign;
    }
};

TEST_F(ScreenWordsTest, EveryWordShownIsOfTheLanguageInPlay) {
    language_.Set("French");
    // Through the loading screen, so that the configuration's daily reward comes up.
    ASSERT_NO_FATAL_FAILURE(LoadThroughLoadingScene());
    game().Advance(2);
    ASSERT_NE(Find("Popups/DailyReward"), nullptr);
    ASSERT_EQ(*GameData::Texts()->language_play, "Jouer");
    EXPECT_EQ(ForeignTexts(), std::vector<std::string>{}) << "home with the daily reward";
    ASSERT_TRUE(game().Click("Popups/DailyReward/Panel/CloseBtn"));
    game().Advance(1);
    EXPECT_EQ(ForeignTexts(), std::vector<std::string>{}) << "home";
    EXPECT_EQ(Find("Home/LevelText")->GetComponent<engine::ui::Text>()->text, "Jouer");
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    game().Advance(2);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    EXPECT_EQ(ForeignTexts(), std::vector<std::string>{}) << "play";
    ASSERT_NO_FATAL_FAILURE(FindEveryWord());
    ASSERT_TRUE(game().RunUntil([] { return Presented() == SceneType::GameComplete; }, 5));
    game().Advance(2.5);
    EXPECT_EQ(ForeignTexts(), std::vector<std::string>{}) << "level complete";
    EXPECT_EQ(Find("Complete/NextBtn/Next")->GetComponent<engine::ui::Text>()->text,
              *GameData::Texts()->language_next);
}

}  // namespace
