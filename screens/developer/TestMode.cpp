/*
 * Carries out the buttons of the developer panel as short calls into the game's shared objects.
 * NextLevel and PreviousLevel both go through PlayLevel, which records the order and sets the
 * current level before the play scene is switched to. RemoveSelection is the one action that
 * finishes later, through a delayed call.
 */
#include "screens/developer/TestMode.h"

#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/tools/BoardTools.h"
#include "platform/engine/World.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "services/ads/IAdService.h"
#include "state/config/GameConfig.h"
#include "state/data/LevelData.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace {

int LevelCount() {
    return LevelData::Instance ? LevelData::Instance->LevelCount() : 0;
}

}  // namespace

void TestMode::Awake() {
    gameObject()->SetActive(GameConfig::TestMode);
}

void TestMode::Add100000Coin() {
    if (GameData* data = GameData::Instance) data->GetCoin(kCoins);
}

void TestMode::PlayInterisitalAD() {
    IAdService* ads = world().Find<IAdService>();
    if (ads && ads->isInterstitialADReady()) ads->showInterstitialAd();
}

void TestMode::UnlockToLastLevel() {
    if (GameData* data = GameData::Instance) data->SetUnlockLevel(LevelCount());
}

void TestMode::ChangeBackground() {
    // The remainder wraps the index: at MAX_BG_NUM - 1 the sum equals MAX_BG_NUM and the result is
    // 0.
    GameConfig::bgindex = (GameConfig::bgindex + 1) % BackgroundControl::MAX_BG_NUM;
}

void TestMode::HintAWord() {
    if (WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing()) {
        BoardTools::OnTestBtnClick(*board);
    }
}

// Orders count from 1 and allLevelsData from 0, so order 1 reads entry 0. The method itself does
// not check the range: NextLevel tests the upper end and PreviousLevel the lower one before
// calling it.
void TestMode::PlayLevel(int order) {
    GameData* data = GameData::Instance;
    if (!data) return;
    data->SetLastPlayingLevelOrder(order);
    if (GameInfoHolder::Instance && LevelData::Instance) {
        GameInfoHolder::Instance->SetCurrentLevel(LevelData::Instance->allLevelsData[order - 1]);
    }
}

void TestMode::NextLevel() {
    GameData* data = GameData::Instance;
    if (!data) return;
    const int order = data->LastPlayingLevelOrder();
    // Without level data LevelCount gives 0, so an order of 0 or more also stops here, before
    // PlayLevel would index the list.
    if (order >= LevelCount()) return;
    PlayLevel(order + 1);
    data->GetCoin(kCoins);
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->SwitchToPlayGameScene();
    }
}

void TestMode::PreviousLevel() {
    GameData* data = GameData::Instance;
    if (!data) return;
    const int order = data->LastPlayingLevelOrder();
    if (order <= 1) return;
    PlayLevel(order - 1);
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->SwitchToPlayGameScene();
    }
}

void TestMode::RemoveSelection() {
    // The list is copied so that the delayed call works on the objects selected at the press, even
    // if selection changes meanwhile. Each id is looked up again at that time, and objects already
    // gone are skipped.
    const std::vector<engine::ObjectId> objects = selection;
    Invoke("RemoveSelection", kRemoveDelay, [this, objects] {
        for (engine::ObjectId id : objects) {
            if (engine::GameObject* object = world().Get(id)) world().Destroy(object);
        }
    });
}
