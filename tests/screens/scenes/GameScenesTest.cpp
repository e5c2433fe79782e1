#include "screens/scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <thread>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputPump.h"
#include "platform/input/ScriptedInput.h"
#include "platform/text/Graphemes.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/home/HomeViewController.h"
#include "screens/loading/Loading.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "state/config/GameConfig.h"
#include "state/data/LevelData.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "support/WorldFixture.h"
#include "toolkit/widgets/UIViewAnimatableButton.h"

namespace {

// The real scenes over the built content, driven through scripted input and
// real hit-testing. The configuration host is a closed local port, so the
// fetch fails at once and the built-in configuration is used.
class GameScenesTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Screen::Reset();
        engine::Input::Reset();
        BackgroundControl::SystemLanguageSource = [] { return std::string("English"); };
        BackgroundControl::DeviceLocaleSource = [] { return std::string(); };
        GameConfig::SetHostOverride("http://127.0.0.1:9");
        pump_ = std::make_unique<engine::InputPump>(world(), &input_);
        screens::RegisterGameScenes(world());
    }
    void TearDown() override {
        pump_.reset();
        engine::Input::Reset();
        WorldFixture::TearDown();
        GameConfig::SetHostOverride("");
    }

    // Runs frames until `done`, giving worker threads real time; false after `seconds` of game
    // time.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    engine::GameObject* Find(const char* path) { return world().Find(path); }

    void Click(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        engine::Vector2 corners[4];
        object->transform()->GetWorldCorners(corners);
        const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        const engine::Vector2 point{centre.x,
                                    static_cast<float>(engine::Screen::height()) - centre.y};
        input_.Push(engine::InputEvent::MouseDown(point));
        Frame();
        input_.Push(engine::InputEvent::MouseUp(point));
        Frame();
    }

    // The screen point at the middle of a block.
    static engine::Vector2 Centre(const WordBlocksLetter* block) {
        engine::Vector2 corners[4];
        block->transform()->GetWorldCorners(corners);
        const engine::Vector2 c = (corners[0] + corners[2]) * 0.5f;
        return engine::Vector2{c.x, static_cast<float>(engine::Screen::height()) - c.y};
    }

    void Drag(const std::vector<WordBlocksLetter*>& path) {
        input_.Push(engine::InputEvent::MouseDown(Centre(path.front())));
        Frame();
        for (size_t i = 1; i < path.size(); ++i) {
            input_.Push(engine::InputEvent::MouseMove(Centre(path[i])));
            Frame();
        }
        input_.Push(engine::InputEvent::MouseUp(Centre(path.back())));
        Frame();
    }

    SceneType Presented() const {
        ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
        UISceneStateMachine* state = manager ? manager->PresentingSceneFSM() : nullptr;
        return state ? state->type : SceneType::Undefined;
    }

    // Drags every word of the level in play over its own blocks.
    void PlayCurrentLevel() {
        WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing();
        ASSERT_NE(board, nullptr);
        const WordLevel* level = GameInfoHolder::Instance->currentLevel();
        ASSERT_NE(level, nullptr);
        for (size_t w = 0; w < level->puzzleItems.size(); ++w) {
            const auto* blocks = board->wordLayoutDic.Find(static_cast<int>(w));
            ASSERT_NE(blocks, nullptr) << "word " << w;
            Drag(*blocks);
            Advance(1);
        }
    }

    // The worker thread has published the interface texts of the language.
    static bool TextsLoaded() {
        const auto texts = GameData::Texts();
        return texts && texts->language_play.has_value();
    }

    engine::ScriptedInput input_;
    std::unique_ptr<engine::InputPump> pump_;
};

TEST_F(GameScenesTest, MainSceneHoldsEveryScreenAndEntersHome) {
    world().LoadSceneNow(screens::kMainScene);
    for (const char* path :
         {"Home/PlayBtn", "Home/LevelText", "Controllers", "UIRoot", "SceneManager"}) {
        EXPECT_NE(world().Find(path), nullptr) << path;
    }
    ASSERT_TRUE(RunUntil([] { return TextsLoaded(); }, 20));
    Advance(1);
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

TEST_F(GameScenesTest, FromLoadingThroughFiveLevelsAndTheChapterReward) {
    world().LoadSceneNow(screens::FirstScene());
    ASSERT_TRUE(RunUntil([this] { return world().activeSceneName() == screens::kMainScene; }, 10));
    ASSERT_TRUE(RunUntil([this] { return TextsLoaded() && Presented() == SceneType::Home; }, 20));
    Advance(2);
    // A first start is a new day: the daily reward comes up; close it.
    Click(Find("Popups/DailyReward/Panel/CloseBtn"));
    EXPECT_EQ(Find("Popups/DailyReward"), nullptr);
    Click(Find("Home/PlayBtn"));
    Advance(1);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    ASSERT_NE(Find("Play/GamePanel/Board"), nullptr);

    // Levels 1 to 5; the fifth ends the first chapter and pays its reward.
    for (int order = 1; order <= 5; ++order) {
        SCOPED_TRACE("level " + std::to_string(order));
        ASSERT_EQ(GameInfoHolder::Instance->currentLevel()->order, order);
        PlayCurrentLevel();
        ASSERT_TRUE(RunUntil([this] { return Presented() == SceneType::GameComplete; }, 5));
        Advance(2.5);
        engine::GameObject* collect = Find("Complete/NextBtn/Collect");
        EXPECT_EQ(collect != nullptr, order == 5);
        const float coins = GameData::Instance->CoinBalance();
        Click(Find("Complete/NextBtn"));
        Advance(1.5);
        ASSERT_EQ(Presented(), SceneType::GamePlay);
        EXPECT_EQ(GameData::Instance->CoinBalance() - coins, order == 5 ? 50.0f : 0.0f);
    }
    EXPECT_EQ(GameInfoHolder::Instance->currentLevel()->order, 6);
}

TEST_F(GameScenesTest, PauseResumeBackAndARestartResumeTheLevel) {
    world().LoadSceneNow(screens::kMainScene);
    ASSERT_TRUE(RunUntil([this] { return TextsLoaded() && Presented() == SceneType::Home; }, 20));
    Advance(2);
    Click(Find("Popups/DailyReward/Panel/CloseBtn"));
    Click(Find("Home/PlayBtn"));
    Advance(1);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing();
    ASSERT_NE(board, nullptr);
    Drag(*board->wordLayoutDic.Find(0));
    Advance(1);
    // Going to the background and back keeps the game where it was.
    world().SetPaused(true);
    world().SetPaused(false);
    Advance(0.5);
    EXPECT_EQ(Presented(), SceneType::GamePlay);
    Click(Find("HUD/Btn2"));
    Advance(1);
    EXPECT_EQ(Presented(), SceneType::Home);
    const std::string found = GameData::Instance->MatchLevelWordString();
    EXPECT_FALSE(found.empty());

    // A new run over the saved values resumes level 1 with its found word.
    pump_.reset();
    world_.reset();
    RestartStore();
    world_ = std::make_unique<engine::World>();
    pump_ = std::make_unique<engine::InputPump>(world(), &input_);
    screens::RegisterGameScenes(world());
    world().LoadSceneNow(screens::kMainScene);
    ASSERT_TRUE(RunUntil([this] { return TextsLoaded() && Presented() == SceneType::Home; }, 20));
    Advance(2);
    Click(Find("Home/PlayBtn"));
    Advance(1);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    EXPECT_EQ(GameInfoHolder::Instance->currentLevel()->order, 1);
    EXPECT_EQ(GameData::Instance->MatchLevelWordString(), found);
}

TEST_F(GameScenesTest, BackKeyOnEveryScreen) {
    auto back = [this] {
        input_.Push(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
        Frame();
        input_.Push(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
        Frame();
        Advance(1);  // past the back-key lock of a switch
    };
    world().LoadSceneNow(screens::kMainScene);
    ASSERT_TRUE(RunUntil([this] { return TextsLoaded() && Presented() == SceneType::Home; }, 20));
    Advance(2);
    // A popup goes first: Back closes the daily reward and takes it off the screen.
    ASSERT_NE(Find("Popups/DailyReward"), nullptr);
    back();
    EXPECT_EQ(Find("Popups/DailyReward"), nullptr);
    EXPECT_EQ(Presented(), SceneType::Home);
    EXPECT_FALSE(world().quitRequested());

    // Play: Back leads home.
    Click(Find("Home/PlayBtn"));
    Advance(1);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    back();
    EXPECT_EQ(Presented(), SceneType::Home);

    // Level complete: Back does nothing.
    Click(Find("Home/PlayBtn"));
    Advance(1);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    PlayCurrentLevel();
    ASSERT_TRUE(RunUntil([this] { return Presented() == SceneType::GameComplete; }, 10));
    Advance(1);
    back();
    EXPECT_EQ(Presented(), SceneType::GameComplete);
    EXPECT_FALSE(world().quitRequested());

    // Home: Back quits the game.
    Click(Find("Complete/NextBtn"));
    ASSERT_TRUE(RunUntil([this] { return Presented() == SceneType::GamePlay; }, 10));
    Advance(1);
    back();
    ASSERT_EQ(Presented(), SceneType::Home);
    back();
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(GameScenesTest, HomeLooksTheSameAfterAVisitToThePlayScreen) {
    world().LoadSceneNow(screens::kMainScene);
    ASSERT_TRUE(RunUntil([this] { return TextsLoaded() && Presented() == SceneType::Home; }, 20));
    Advance(2);
    Click(Find("Popups/DailyReward/Panel/CloseBtn"));
    engine::GameObject* logo = Find("Home/Logo");
    engine::GameObject* star = Find("Home/StarBtn");
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(star, nullptr);
    const float logoAlpha = logo->GetComponent<engine::ui::Image>()->color.a;
    Click(Find("Home/PlayBtn"));
    Advance(1);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    Click(Find("HUD/Btn2"));
    Advance(1.5);
    ASSERT_EQ(Presented(), SceneType::Home);
    EXPECT_FLOAT_EQ(logo->GetComponent<engine::ui::Image>()->color.a, logoAlpha);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 1);
    // The play screen's heads-up buttons are gone, the video button included.
    for (const char* name : {"HUD/Btn2", "HUD/Btn4", "HUD/Btn5", "HUD/Btn6"}) {
        engine::GameObject* button = Find(name);
        auto* animatable = button ? button->GetComponent<UIViewAnimatableButton>() : nullptr;
        if (animatable) EXPECT_FALSE(animatable->didEnter) << name;
    }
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

    // Every button shown under `roots`: on the screen and clear of each other.
    void ExpectButtonsFit(const std::vector<const char*>& roots) {
        std::vector<std::pair<std::string, Box>> shown;
        for (engine::ui::Button* button : world().FindObjectsOfType<engine::ui::Button>()) {
            engine::GameObject* object = button->gameObject();
            if (!object->activeInHierarchy()) continue;
            const std::string path = PathOf(object);
            bool under = false;
            for (const char* root : roots)
                under = under || path.rfind(std::string(root) + "/", 0) == 0;
            if (!under) continue;
            shown.emplace_back(path, BoxOf(object));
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

    static std::string PathOf(const engine::GameObject* object) {
        std::string path = object->name();
        for (const engine::Transform* t = object->transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name() + "/" + path;
        return path;
    }

    // The order of the level with the most letters, short of the last levels
    // (the home button does not start those).
    static int WidestLevel() {
        const LevelData* levels = LevelData::Instance;
        int best = 1;
        size_t most = 0;
        for (int order = 1; order + 2 < levels->LevelCount(); ++order) {
            size_t letters = 0;
            for (const std::string& word : levels->LevelAt(order)->puzzleItems)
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
    const Shape shapes[] = {{"9:21", 405, 945},  {"9:20", 405, 900},  {"9:16", 540, 960},
                            {"10:16", 600, 960}, {"3:4", 720, 960},   {"1:1", 900, 900},
                            {"4:3", 1280, 960}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        pump_.reset();
        world_.reset();
        RestartStore();
        store().DeleteAll();
        world_ = std::make_unique<engine::World>();
        pump_ = std::make_unique<engine::InputPump>(world(), &input_);
        engine::Screen::SetSize(shape.width, shape.height);
        screens::RegisterGameScenes(world());
        world().LoadSceneNow(screens::kMainScene);
        ASSERT_TRUE(
            RunUntil([this] { return TextsLoaded() && Presented() == SceneType::Home; }, 20));
        Advance(2);
        Click(Find("Popups/DailyReward/Panel/CloseBtn"));
        Advance(1);
        EXPECT_TRUE(OnScreen(BoxOf(Find("Home/LevelText"))));
        ExpectButtonsFit({"Home", "HUD"});

        GameData::Instance->SetUnlockLevel(WidestLevel());
        Click(Find("Home/PlayBtn"));
        Advance(2);
        ASSERT_EQ(Presented(), SceneType::GamePlay);
        WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing();
        ASSERT_NE(board, nullptr);
        ASSERT_GE(WordBlocksLetterLayout::curWidth, 8);
        int blocks = 0;
        for (const auto& [word, letters] : board->wordLayoutDic) {
            for (const WordBlocksLetter* block : letters) {
                ++blocks;
                EXPECT_TRUE(OnScreen(BoxOf(block->gameObject()))) << block->Letter();
            }
        }
        EXPECT_GT(blocks, 0);
        const Box title = BoxOf(Find("Play/Title"));
        EXPECT_TRUE(OnScreen(title));
        EXPECT_FALSE(Overlap(title, BoxOf(Find("Play/ChapterBtn"))));
        ExpectButtonsFit({"Play", "HUD"});

        ApplicationSceneManager::Instance->SwitchToCompleteGameScene();
        Advance(2.5);
        ASSERT_EQ(Presented(), SceneType::GameComplete);
        EXPECT_TRUE(OnScreen(BoxOf(Find("Complete/Title"))));
        ExpectButtonsFit({"Complete", "HUD"});
    }
}

// Every word on the screens is an interface text of the language in play
// (here French), the level's own content, or the game's name.
class ScreenWordsTest : public GameScenesTest {
  protected:
    void SetUp() override {
        GameScenesTest::SetUp();
        BackgroundControl::SystemLanguageSource = [] { return std::string("French"); };
    }

    // Letters of the alphabets of the content, not symbols (U+2000 and up).
    static bool HasLetters(const std::string& text) {
        for (const char32_t c : engine::Utf8::Decode(text)) {
            if (c < 0x80 ? std::isalpha(static_cast<int>(c)) != 0 : c >= 0xc0 && c < 0x2000) {
                return true;
            }
        }
        return false;
    }

    // The shown texts that are none of the allowed ones.
    std::vector<std::string> ForeignTexts() {
        const auto texts = GameData::Texts();
        std::vector<std::string> allowed = {"TESSALY"};
        for (const InterfaceTexts::FileEntry& entry : InterfaceTexts::FileEntries()) {
            if (const auto& text = (*texts).*entry.text) allowed.push_back(*text);
        }
        const WordLevel* level = GameInfoHolder::Instance->currentLevel();
        if (level) {
            allowed.push_back(level->LevelName);
            for (const std::string& word : level->puzzleItems) {
                for (const std::string& letter : engine::Utf8::Split(word))
                    allowed.push_back(letter);
            }
        }
        const std::string levelX = texts->language_level_x.value_or("");
        std::vector<std::string> foreign;
        for (engine::ui::Text* text : world().FindObjectsOfType<engine::ui::Text>()) {
            if (!text->gameObject()->activeInHierarchy() || !HasLetters(text->text)) continue;
            if (std::find(allowed.begin(), allowed.end(), text->text) != allowed.end()) continue;
            // A caption made from a text with a number in it ("Niveau {0}", "{0} pièces").
            bool formatted = false;
            for (const std::string& pattern : allowed) {
                const size_t hole = pattern.find("{0}");
                if (hole == std::string::npos) continue;
                const std::string& t = text->text;
                const std::string head = pattern.substr(0, hole), tail = pattern.substr(hole + 3);
                formatted = formatted ||
                            (t.size() > head.size() + tail.size() && t.rfind(head, 0) == 0 &&
                             t.compare(t.size() - tail.size(), tail.size(), tail) == 0);
            }
            if (!formatted) foreign.push_back(text->text);
        }
        return foreign;
    }
};

TEST_F(ScreenWordsTest, EveryWordShownIsOfTheLanguageInPlay) {
    world().LoadSceneNow(screens::kMainScene);
    ASSERT_TRUE(RunUntil([this] { return TextsLoaded() && Presented() == SceneType::Home; }, 20));
    Advance(2);
    ASSERT_EQ(*GameData::Texts()->language_play, "Jouer");
    EXPECT_EQ(ForeignTexts(), std::vector<std::string>{}) << "home with the daily reward";
    Click(Find("Popups/DailyReward/Panel/CloseBtn"));
    Advance(1);
    EXPECT_EQ(ForeignTexts(), std::vector<std::string>{}) << "home";
    EXPECT_EQ(Find("Home/LevelText")->GetComponent<engine::ui::Text>()->text, "Jouer");
    Click(Find("Home/PlayBtn"));
    Advance(2);
    ASSERT_EQ(Presented(), SceneType::GamePlay);
    EXPECT_EQ(ForeignTexts(), std::vector<std::string>{}) << "play";
    PlayCurrentLevel();
    ASSERT_TRUE(RunUntil([this] { return Presented() == SceneType::GameComplete; }, 5));
    Advance(2.5);
    EXPECT_EQ(ForeignTexts(), std::vector<std::string>{}) << "level complete";
    EXPECT_EQ(Find("Complete/NextBtn/Next")->GetComponent<engine::ui::Text>()->text,
              *GameData::Texts()->language_next);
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
    BackgroundControl::SystemLanguageSource = [c] { return std::string(c.systemLanguage); };
    BackgroundControl::DeviceLocaleSource = [c] { return std::string(c.deviceLocale); };
    world().LoadSceneNow(screens::FirstScene());
    ASSERT_TRUE(RunUntil([this] { return world().activeSceneName() == screens::kMainScene; }, 10));
    ASSERT_TRUE(RunUntil([this] { return TextsLoaded() && Presented() == SceneType::Home; }, 20));
    EXPECT_EQ(BackgroundControl::GetLanguagePrefix(), c.prefix);
    Advance(2);
    Click(Find("Popups/DailyReward/Panel/CloseBtn"));
    Click(Find("Home/PlayBtn"));
    Advance(1);
    ASSERT_EQ(Presented(), SceneType::GamePlay);

    const WordLevel* level = GameInfoHolder::Instance->currentLevel();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->order, 1);
    std::string words;
    for (const std::string& word : level->puzzleItems)
        words += (words.empty() ? "" : ";") + word;
    EXPECT_EQ(words, c.firstWords);

    WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing();
    ASSERT_NE(board, nullptr);
    for (size_t w = 0; w < level->puzzleItems.size(); ++w) {
        const std::string& word = level->puzzleItems[w];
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
    const std::vector<std::string> firstLetters =
        engine::Graphemes::Split(level->puzzleItems[0]);
    input_.Push(engine::InputEvent::MouseDown(Centre((*first)[0])));
    Frame();
    input_.Push(engine::InputEvent::MouseMove(Centre((*first)[1])));
    Frame();
    EXPECT_EQ(PickupedLetterHandler::Instance->PickedText(), firstLetters[0] + firstLetters[1]);
    input_.Push(engine::InputEvent::MouseUp(Centre((*first)[1])));
    Frame();
    Advance(1);
    EXPECT_TRUE(MatchedWordHandler::Instance->matchedLevelWord.empty());

    for (size_t w = 0; w < level->puzzleItems.size(); ++w) {
        const auto* blocks = board->wordLayoutDic.Find(static_cast<int>(w));
        Drag(*blocks);
        Advance(1);
        EXPECT_EQ(MatchedWordHandler::Instance->matchedLevelWord.size(), w + 1)
            << level->puzzleItems[w];
    }
    ASSERT_TRUE(RunUntil([this] { return Presented() == SceneType::GameComplete; }, 5));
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

}  // namespace
