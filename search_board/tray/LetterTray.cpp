/*
 * Turns the level's word placements into pooled letter keys and keeps them in three views: by
 * cell, by word, and as the fillers the fan can still take. LayoutLetterAtTray empties these
 * through ReturnAllCell, refills them, then replays the saved fan picks and lets the lines and
 * word handler read the result. Guides, the fan and the IWordSearchGrid lookups all work on those
 * views afterwards, so a key must stay out of the pool until the next ReturnAllCell. RandomCount
 * follows the filler list and decides whether the fan button can be pressed.
 */
#include "search_board/tray/LetterTray.h"

#include <algorithm>

#include "board/hub/FirstPlayGuides.h"
#include "board/hub/GameEventController.h"
#include "board/hub/ScreenListeners.h"
#include "board/marks/LinesController.h"
#include "board/verdict/MatchedWordHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Graphemes.h"
#include "platform/text/NumberText.h"
#include "platform/text/SplitText.h"
#include "platform/text/TextCase.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/list/LetterGridLayout.h"
#include "search_board/tray/FanEffectCtrl.h"
#include "search_board/tray/WordGestureReceiver.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/data/LevelData.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "toolkit/pool/ObjectPoolSimple.h"

namespace {

using engine::PlayerPrefs;

constexpr float kTurnedDegrees = 180;
constexpr float kStrokeDelay = 0.6f;
constexpr float kStrokeFade = 0.1f;
constexpr float kStrokeGrow = 0.3f;
constexpr float kStrokeStartScale = 1.1f;
constexpr float kFanScaleSeconds = 0.75f;
constexpr float kFanFlySeconds = 2.0f;
constexpr float kFanDistance = 1200;

// Without a word handler the level counts as not completed.
bool LevelCompleted() {
    const MatchedWordHandler* words = MatchedWordHandler::Instance;
    return words && words->levelCompleted();
}

engine::GameObject* MakeFanLetter(engine::World& world, engine::Transform* parent) {
    engine::GameObject* letter = world.CreateUIObject("FanLetter", parent);
    // Anchored to the top left corner because keys are placed by distances right and down from
    // there, which lets FlyFanLetter copy a key's anchored position unchanged.
    letter->transform()->SetAnchors({0, 1}, {0, 1});
    letter->transform()->SetSizeDelta({160, 160});
    auto* text = letter->AddComponent<engine::ui::Text>();
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->fontStyle = engine::ui::FontStyle::Bold;
    text->fontSize = 100;
    text->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
    text->color = engine::Color{0.55f, 0.55f, 0.55f, 1};
    text->raycastTarget = false;
    return letter;
}

}  // namespace

// --- lifecycle ---------------------------------------------------------------------------

void LetterTray::Awake() {
    SingleInstance<LetterTray>::Awake();
    world().Provide<IWordSearchGrid>(this);
    // A template already registered under this path is kept, so another tray waking in the same
    // world reuses it.
    if (!world().HasTemplate(kFanLetterTemplatePath)) {
        world().RegisterTemplate(kFanLetterTemplatePath, MakeFanLetter);
    }
    if (!letterTransform) letterTransform = transform();
}

void LetterTray::Start() {
    // The hub is looked up once, here; if there is none at this moment, the tray does not
    // subscribe later.
    if (GameEventController* hub = GameEventController::Instance) {
        hub->onLevelCompleted.Add(this, [this] { ResetSaveFanWord(); });
    }
}

void LetterTray::OnDestroy() {
    SingleInstance<LetterTray>::OnDestroy();
}

// --- layout ----------------------------------------------------------------------------------

WordGestureReceiver* LetterTray::getCellObject() {
    // Gives null when there is no pool or the pooled object carries no key component. In the
    // second case the object goes back to the pool, so a failed request doesn't use it up.
    if (!objectPool) return nullptr;
    engine::GameObject* object = objectPool->New();
    auto* key = object ? object->GetComponent<WordGestureReceiver>() : nullptr;
    if (!key && object) objectPool->Return(object);
    return key;
}

// Pooled keys can return with their listeners still attached, so each event is first asked whether
// this key already owns one. Without that test a key used in three layouts would react three times
// to one event. Events that are null are skipped.
void LetterTray::WireKey(WordGestureReceiver* key) {
    const ScreenNotifications& s = keyScreens_;
    if (s.onViewWillDisAppear && !s.onViewWillDisAppear->HasListenerOwnedBy(key)) {
        s.onViewWillDisAppear->Add(key, [key] { key->OnViewWillDisappear(); });
    }
    if (s.onPopupViewOnScreen && !s.onPopupViewOnScreen->HasListenerOwnedBy(key)) {
        s.onPopupViewOnScreen->Add(
            key, screen_listeners::WhileEnabled(key, [key] { key->onPopupViewOnScreen(); }));
    }
    if (s.onPopupViewClear && !s.onPopupViewClear->HasListenerOwnedBy(key)) {
        s.onPopupViewClear->Add(
            key, screen_listeners::WhileEnabled(key, [key] { key->onPopupViewClear(); }));
    }
    if (s.onGuideViewPresent && !s.onGuideViewPresent->HasListenerOwnedBy(key)) {
        s.onGuideViewPresent->Add(
            key, screen_listeners::WhileEnabled(
                     key, [key](const std::string& type) { key->onGuideViewPresent(type); }));
    }
    if (s.onGuideViewDismiss && !s.onGuideViewDismiss->HasListenerOwnedBy(key)) {
        s.onGuideViewDismiss->Add(
            key, screen_listeners::WhileEnabled(
                     key, [key](const std::string& type) { key->onGuideViewDismiss(type); }));
    }
}

WordGestureReceiver* LetterTray::MakeKey(const std::string& letter, bool filler, Point at,
                                         float size, float turn) {
    WordGestureReceiver* key = getCellObject();
    if (!key) {
        engine::Log::Error("LetterTray: no key view for the cell " + at.ToString());
        return nullptr;
    }
    // A pooled key still carries the transform of its last use, so parent, scale, position and
    // rotation are all set again before it is placed.
    engine::Transform* rect = key->transform();
    rect->SetParent(letterTransform, false);
    rect->SetLocalScale(engine::Vector3::one());
    rect->SetLocalPosition({0, 0, 0});
    rect->SetLocalEulerAngles({0, 0, turn});
    key->Init(letter, filler);
    key->SetPointXY(at.x, at.y);
    // Puts the key at the centre of its cell, with rows running downwards. For size 100 and cell
    // (2, 1) this gives (250, -150).
    rect->SetAnchoredPosition({size * (at.x + 0.5f), -size * (at.y + 0.5f)});
    // This would replace a key already at the cell and lose it to ReturnAllCell, so callers check
    // that the cell is free first.
    LetterDic[at] = key;
    WireKey(key);
    return key;
}

// Rebuilds the whole board for the current level. The old keys go back before the level is looked
// up, so with no level the tray is left empty, and OnLayoutCreate is not raised.
void LetterTray::LayoutLetterAtTray() {
    ReturnAllCell();
    const GameInfoHolder* holder = GameInfoHolder::Instance;
    const WordLevel* level = holder ? holder->currentLevel() : nullptr;
    MatchedWordHandler* matched = MatchedWordHandler::Instance;
    // The word lists of this level, which the strokes and the list read.
    if (matched) matched->ResetLevel();
    if (!level) {
        engine::Log::Warning("LetterTray: no level in play; the grid stays empty");
        return;
    }
    LetterLayout& layout = LetterLayout::Of(world());
    const WayMap& placements = layout.GetLayoutWay(level->puzzleItems.ToVector());
    const bool turned = LinesController::OnNewestUnlockedLevel() && LinesController::isRotated();
    // The tray and its keys are both turned by this angle. With 180 each, a letter ends up at 360
    // and reads upright, while the grid as a whole is upside down.
    keyTurn_ = turned ? kTurnedDegrees : 0;
    const float s = layout.KeySize();
    const auto inside = [&](Point p) {
        return p.x >= 0 && p.y >= 0 && p.x < layout.MaxCol && p.y < layout.MaxRow;
    };
    for (const auto& [name, way] : placements) {
        // A placement without a direction is a single filler letter. It gives way to a key already
        // in its cell, and only fillers made here enter RandLetterList and RandomCount, which
        // keeps the two in step.
        if (way.dir == Direction::INVALID) {
            const Point at{way.x, way.y};
            if (LetterDic.count(at) > 0 || !inside(at)) continue;
            WordGestureReceiver* key =
                MakeKey(engine::Graphemes::First(way.word), true, at, s, keyTurn_);
            if (!key) continue;
            RandLetterList.push_back(key);
            ++RandomCount;
            continue;
        }
        KeyList keys;
        const Point step = Direction::GetDirPoint(way.dir);
        // Split by grapheme, so a letter built from several code points still takes one cell. A
        // three-letter word at (1, 2) with step (1, 0) covers (1, 2), (2, 2) and (3, 2).
        const std::vector<std::string> letters = engine::Graphemes::Split(way.word);
        for (size_t t = 0; t < letters.size(); ++t) {
            const Point at{way.x + step.x * static_cast<int>(t),
                           way.y + step.y * static_cast<int>(t)};
            auto found = LetterDic.find(at);
            // Crossing words share the key that is already there. It goes into both words' lists
            // but was created, and will be returned, once.
            if (found != LetterDic.end()) {
                keys.push_back(found->second);
                continue;
            }
            if (!inside(at)) {
                engine::Log::Warning("LetterTray: '" + name + "' leaves the grid at " +
                                     at.ToString());
                // The letter is left out but the word goes on, so a key list can be shorter than
                // its word.
                continue;
            }
            if (WordGestureReceiver* key = MakeKey(letters[t], false, at, s, keyTurn_)) {
                keys.push_back(key);
            }
        }
        // The word is listed even if no key could be placed, so KeysOf can give an empty list as
        // well as null, and callers test for both.
        WordLetterDic.emplace_back(name, std::move(keys));
    }
    transform()->SetSizeDelta({s * layout.MaxCol, s * layout.MaxRow});
    // Turned only after the keys are in place; ReturnAllCell sets the angle back to 0 for the next
    // layout.
    transform()->SetLocalEulerAngles({0, 0, keyTurn_});
    // This comes before LoadFanSave, which may switch the button off again. The other way round, a
    // board whose fillers were all saved as taken would show a usable button.
    SetFanButtonInteractable(RandomCount > 0);
    LoadFanSave();
    if (LinesController* lines = LinesController::Instance()) lines->RevealLastMatchedWord();
    if (matched) {
        // The lookup reads WordLetterDic, so this has to wait until all the words have been
        // entered.
        matched->RemoveUnusedWord([this](const std::string& word) { return KeysOf(word); });
        matched->RemoveRepeatedWords();
    }
    // Raised last, so listeners find the grid, the saved fan picks and the word lists complete.
    OnLayoutCreate.Raise();
}

// Gives null both when no tray exists and when the cell is empty, and logs the cell either way.
WordGestureReceiver* LetterTray::GetLetter(Point point) {
    WordGestureReceiver* key = Instance ? Instance->KeyAt(point) : nullptr;
    if (!key) engine::Log::Info(point.ToString());
    return key;
}

WordGestureReceiver* LetterTray::KeyAt(Point point) const {
    auto found = LetterDic.find(point);
    return found == LetterDic.end() ? nullptr : found->second;
}

// Searches in layout order and the first entry of that name wins. The pointer leads into
// WordLetterDic, so it must not be kept past the next layout.
const LetterTray::KeyList* LetterTray::KeysOf(const std::string& word) const {
    for (const auto& [name, keys] : WordLetterDic) {
        if (name == word) return &keys;
    }
    return nullptr;
}

void LetterTray::ReturnAllCell() {
    RandomCount = 0;
    transform()->SetLocalEulerAngles({0, 0, 0});
    // Keys are returned by cell, not by word, because a key shared by crossing words stands in
    // several word lists and would go back to the pool more than once.
    for (const auto& [at, key] : LetterDic) {
        if (key && objectPool) objectPool->Return(key->gameObject());
    }
    RandLetterList.clear();
    WordLetterDic.clear();
    LetterDic.clear();
}

// --- animations ----------------------------------------------------------------------------

void LetterTray::EnterAnim() {
    // Both objects are switched off before one is switched on, so the animation object gets a
    // fresh activation even if it was active already.
    if (appear) appear->SetActive(false);
    if (disappear) disappear->SetActive(false);
    if (appear) appear->SetActive(true);
    if (!LineCanvasGroup) return;
    // The strokes wait 0.6 s, then fade in over 0.1 s while shrinking from 1.1 to 1 over 0.3 s,
    // and so settle at 0.9 s. The larger scale is set at once, before the delay.
    engine::tw::DOFade(LineCanvasGroup, 1, kStrokeFade).SetDelay(kStrokeDelay);
    engine::Transform* strokes = LineCanvasGroup->transform();
    strokes->SetLocalScale(engine::Vector3::one() * kStrokeStartScale);
    engine::tw::DOScale(strokes, 1.0f, kStrokeGrow).SetDelay(kStrokeDelay);
}

void LetterTray::ExitAnim() {
    if (appear) appear->SetActive(false);
    if (disappear) disappear->SetActive(false);
    if (disappear) disappear->SetActive(true);
    if (LineCanvasGroup) engine::tw::DOFade(LineCanvasGroup, 0, kStrokeFade);
}

// Turns the board half round in one second: it shrinks to 0.8 until 0.25 s, rotates until 0.75 s,
// then grows back to 1. The 0.75 s delay of the last tween is the sum of the first two durations,
// so a change to either must be carried over.
void LetterTray::RearrangeLetter() {
    engine::Transform* self = transform();
    // Finishes tweens still running on the tray, so an earlier scale doesn't compete with the new
    // one.
    engine::tw::DOComplete(self);
    // The callback finds the tray by serial, since the tray may be destroyed during the shrink; it
    // then does nothing.
    const uint64_t me = serial();
    engine::tw::DOScale(self, 0.8f, 0.25f).SetEase(engine::Ease::Linear).OnComplete([me] {
        auto* tray = engine::World::Get().ResolveComponent<LetterTray>(me);
        if (!tray) return;
        for (const auto& [at, key] : tray->LetterDic) {
            if (key) key->RearrangeLetter(tray->transform());
        }
        // The 180 degrees are added to the current angle, so a board already turned by 180 comes
        // round to 360 instead of staying put.
        engine::tw::DOLocalRotate(tray->transform(), {0, 0, 180}, 0.5f,
                                  engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::Linear);
    });
    engine::tw::DOScale(self, 1.0f, 0.25f).SetEase(engine::Ease::Linear).SetDelay(0.75f);
}

// --- guides ------------------------------------------------------------------------------------

void LetterTray::LiftForGuide(bool lifted) {
    for (engine::Transform* rect : letterObjectRectTransforms) {
        if (!rect) continue;
        engine::GameObject* object = rect->gameObject();
        auto* canvas = object->GetComponent<engine::ui::Canvas>();
        auto* raycaster = object->GetComponent<engine::ui::GraphicRaycaster>();
        // Lifting reuses a canvas or raycaster that is already there, so lifting twice is the same
        // as once. The raycaster accompanies the canvas so the lifted object can take touches
        // there.
        if (lifted) {
            if (!canvas) canvas = object->AddComponent<engine::ui::Canvas>();
            canvas->overrideSorting = true;
            canvas->sortingOrder = kGuideSortingOrder;
            if (!raycaster) object->AddComponent<engine::ui::GraphicRaycaster>();
        } else {
            // The raycaster goes before the canvas it works with. Lowering removes whatever it
            // finds, so an object in this list should not rely on a canvas of its own.
            if (raycaster) world().Destroy(raycaster);
            if (canvas) world().Destroy(canvas);
        }
    }
}

void LetterTray::onGuideViewPresent(const std::string& type) {
    if (type == "FirstEnterGame1") LiftForGuide(true);
}

void LetterTray::onGuideViewDismiss(const std::string& type) {
    // Any first-play guide lowers the objects, though just one type lifts them; lowering objects
    // that were not lifted changes nothing.
    if (IsFirstPlayGuide(type)) LiftForGuide(false);
}

// Sets the state to true on all keys and then to false on those of one word from the first level's
// list. GuideIndex moves on with each completed call, so calls at 0 and 1 pick the first and
// second word. Past the end no word is picked, and if level data is missing the index stays where
// it is.
void LetterTray::GuideSetState() {
    LetterTray* tray = Instance;
    if (!tray) return;
    for (const auto& [at, key] : tray->LetterDic) {
        if (key) key->SetState(true);
    }
    const LevelData* levels = LevelData::Instance;
    if (!levels || levels->allLevelsData.empty()) return;
    const LevelWords& first = levels->allLevelsData.front().puzzleItems;
    if (GuideIndex >= 0 && GuideIndex < static_cast<int>(first.size())) {
        const std::string word(first[static_cast<size_t>(GuideIndex)]);
        if (const KeyList* keys = tray->KeysOf(word)) {
            for (WordGestureReceiver* key : *keys)
                key->SetState(false);
        }
    }
    ++GuideIndex;
}

// --- fan tool
// -------------------------------------------------------------------------------------

void LetterTray::SetFanButtonInteractable(bool interactable) {
    // The button is held by id, so a destroyed or unset button is simply passed over.
    engine::GameObject* object = world().Get(fanButton);
    if (auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr) {
        button->SetInteractable(interactable);
    }
}

// Takes up to kFanLetters random fillers off the board for one payment. With no fillers left or
// the level completed it returns silently; with too few coins it reports FailToFan. PlayerUseAFan
// is called once after the loop, so a use that finds fewer fillers is handled the same way as a
// full one.
void LetterTray::RemoveRandLetter() {
    if (RandomCount <= 0 || RandLetterList.empty() || LevelCompleted()) return;
    GameData* data = GameData::Instance;
    if (!data || data->CoinBalance() < GameData::priceForFan()) {
        if (GameEventController::Instance) GameEventController::Instance->FailToFan();
        return;
    }
    if (FanEffect) FanEffect->Play();
    for (int i = 0; i < kFanLetters && !RandLetterList.empty(); ++i) {
        // The upper bound is exclusive, so the index stays inside the list.
        const int index = engine::Random::Range(0, static_cast<int>(RandLetterList.size()));
        WordGestureReceiver* key = RandLetterList[static_cast<size_t>(index)];
        // Erased at once, so the same key can't be drawn again in this or a later use.
        RandLetterList.erase(RandLetterList.begin() + index);
        key->SetUnusedState();
        FlyFanLetter(key);
        FanSaveList.push_back(key->point);
        --RandomCount;
        if (RandomCount <= 0) {
            SetFanButtonInteractable(false);
            break;
        }
    }
    SaveFanWordPiece();
    if (PlayerCoinManager::Instance) PlayerCoinManager::Instance->PlayerUseAFan();
}

// Sends a copy flying while the key itself stays in its cell, so LetterDic and lookups by cell
// remain valid.
void LetterTray::FlyFanLetter(WordGestureReceiver* key) {
    engine::GameObject* copy = world().Instantiate(kFanLetterTemplatePath, letterTransform);
    if (!copy) return;
    engine::Transform* rect = copy->transform();
    rect->SetAnchoredPosition(key->transform()->anchoredPosition());
    if (auto* text = copy->GetComponent<engine::ui::Text>()) {
        // Upper case depends on the language, as with the Turkish i, so the language is passed
        // along.
        text->text = engine::TextCase::ToUpper(key->character, BackgroundControl::LanguageStem());
    }
    engine::tw::DOScale(rect, 1.5f, kFanScaleSeconds);
    const float rise = static_cast<float>(engine::Random::Range(0, 200));
    // The ease starts slowly: after 1 of the 2 seconds the letter has covered a sixteenth of the
    // way, 75 of 1200. The move is relative, so it works from any cell.
    engine::tw::DOBlendableLocalMoveBy(rect, {kFanDistance, rise, 0}, kFanFlySeconds)
        .SetEase(engine::Ease::InQuart);
    const float turn = static_cast<float>(engine::Random::Range(-90, 90));
    const engine::ObjectId id = copy->id();
    // The copy is destroyed when this turn ends, which works because it lasts as long as the
    // flight; a shorter turn would cut the flight off.
    engine::tw::DOLocalRotate(rect, {0, 0, turn}, kFanFlySeconds).OnComplete([id] {
        engine::World& w = engine::World::Get();
        if (engine::GameObject* object = w.Get(id)) w.Destroy(object);
    });
}

// Writes the whole list again, not just the newest picks: cells (3, 4) and (0, 7) become
// "3,4;0,7". Nothing is written for older levels or an empty list.
void LetterTray::SaveFanWordPiece() {
    if (!LinesController::OnNewestUnlockedLevel() || FanSaveList.empty()) return;
    std::string text;
    for (const Point& p : FanSaveList) {
        if (!text.empty()) text += ';';
        text += std::to_string(p.x) + ',' + std::to_string(p.y);
    }
    PlayerPrefs::SetString(GameData::FanWordSaveKey, text);
}

// Takes the saved fillers off a freshly built board, so the keys and RandLetterList must exist
// already. Pieces that aren't two whole numbers are skipped: "3,4;x;0,7" still restores two cells.
void LetterTray::LoadFanSave() {
    if (!LinesController::OnNewestUnlockedLevel() || !PlayerPrefs::HasKey(GameData::FanWordSaveKey))
        return;
    FanSaveList.clear();
    SaveFanCount = 0;
    const std::string text = PlayerPrefs::GetString(GameData::FanWordSaveKey);
    for (std::string_view piece : engine::SplitText::Split(text, ';')) {
        const std::vector<std::string_view> fields = engine::SplitText::Split(piece, ',');
        if (fields.size() != 2) continue;
        const std::optional<int> x = engine::NumberText::TryParseInt(fields[0]);
        const std::optional<int> y = engine::NumberText::TryParseInt(fields[1]);
        if (!x || !y) continue;
        const Point at{*x, *y};
        WordGestureReceiver* key = KeyAt(at);
        if (!key) continue;
        // Duplicates, like empty cells and keys that refuse the unused state, are passed over
        // before the count changes. Otherwise RandomCount would fall below the number of fillers
        // in play and the button would go off too early.
        if (std::find(FanSaveList.begin(), FanSaveList.end(), at) != FanSaveList.end()) continue;
        if (!key->SetUnusedState()) continue;
        FanSaveList.push_back(at);
        --RandomCount;
        ++SaveFanCount;
        // Without this, RemoveRandLetter could draw a filler that is already gone.
        std::erase(RandLetterList, key);
    }
    // The fan leaves play only when no filler is left in play.
    if (RandomCount <= 0) SetFanButtonInteractable(false);
}

void LetterTray::ResetSaveFanWord() {
    FanSaveList.clear();
    PlayerPrefs::DeleteKey(LetterLayout::SaveLayoutStr);
}

// --- IWordSearchGrid ---------------------------------------------------------------------------

engine::Transform* LetterTray::GetLetter(int x, int y) {
    // Unlike the overload taking a Point, this one doesn't log an empty cell.
    WordGestureReceiver* key = KeyAt({x, y});
    return key ? key->transform() : nullptr;
}

engine::Transform* LetterTray::FirstKeyOfWord(const std::string& word) {
    // Covers a word not on the board, a word with no placed keys, and a null key, all answered
    // with null.
    const KeyList* keys = KeysOf(word);
    return keys && !keys->empty() && keys->front() ? keys->front()->transform() : nullptr;
}

int LetterTray::EntryColorIndex(const std::string& word) {
    const LetterGridLayout* list = LetterGridLayout::Instance;
    // -1 stands for no list to ask.
    return list ? list->EntryColorIndex(word) : -1;
}

void LetterTray::MarkFirstKeyHinted(const std::string& word, int colorIndex) {
    const KeyList* keys = KeysOf(word);
    if (!keys || keys->empty() || !keys->front()) return;
    // The index is stored first, so it is in place when HintWhiteColor runs.
    keys->front()->HintColorIndex = colorIndex;
    keys->front()->HintWhiteColor();
}

float LetterTray::KeySize() {
    return LetterLayout::Of(world()).KeySize();
}

std::optional<PutWay> LetterTray::FindBackWay(const std::string& word) {
    const PutWay* way = LetterLayout::Of(world()).BackWays.Find(word);
    // A placement without a direction is treated like a missing one, so callers that get a value
    // can rely on its direction. The result is a copy and doesn't depend on the layout's storage.
    if (!way || way->dir == Direction::INVALID) return std::nullopt;
    return *way;
}
