/*
 * Turns found and hinted words into pooled marks and keeps the saved list of word colours. Marks
 * are tracked by object id in LineList and HintLineDic and looked up again at each use, so one
 * destroyed elsewhere reads as null. When a hinted word is found, the Creat family moves its mark
 * from HintLineDic to LineList instead of drawing a second one. LoadColor fills WordColor from the
 * settings store through ParseWordColors, and AddColor writes the whole list back after each new
 * entry. Colours and the rotation flag are static, so they outlive the component until a registry
 * reset or a level reset clears them.
 */
#include "board/marks/LinesController.h"

#include <algorithm>

#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/marks/GameLine.h"
#include "board/marks/IWordSearchGrid.h"
#include "board/marks/LineColor.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/NumberText.h"
#include "platform/text/SplitText.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "toolkit/pool/ObjectPoolSimple.h"

namespace {

using engine::PlayerPrefs;

// Clears memory only. The stored colours and rotation flag stay in the settings store, from where
// Start and LoadColor read them again.
void ResetStatics() {
    LinesController::_instance = nullptr;
    LinesController::WordColor.clear();
    LinesController::_isRotated = false;
}

// Registration is a side effect of initialising this constant; Awake names it so that it counts as
// used.
const bool kResetRegistered = engine::ResetRegistry::Add("board:LinesController", ResetStatics);

// Writes the separator before each entry but the first, so CAT with 2 and DOG with 0 give
// "CAT,2;DOG,0", the form ParseWordColors splits again.
std::string WordColorText() {
    std::string text;
    for (const auto& [word, index] : LinesController::WordColor) {
        if (!text.empty()) text += ';';
        text += word + ',' + std::to_string(index);
    }
    return text;
}

}  // namespace

// --- lifecycle ------------------------------------------------------------------------

void LinesController::Awake() {
    (void)kResetRegistered;
    // The instance that woke last takes the static slot, which is why OnDestroy compares before
    // clearing it.
    _instance = this;
    if (!LinesRoot) LinesRoot = transform();
    if (markTemplatePath.empty()) markTemplatePath = GameLine::kTemplatePath;
    if (GameData* data = GameData::Instance) {
        // The handler touches statics only. Both the colours and the flag are reset in the store
        // as well as in memory, so a restart does not bring them back.
        data->onMatchedWordReset.Add(this, [] {
            LineColor::Reset();
            WordColorClear();
            SetIsRotated(false);
        });
    }
}

void LinesController::Start() {
    if (PickupedLetterHandler* handler = PickupedLetterHandler::Instance) {
        handler->onPickupNewLevelWord.Add(
            this,
            [this](const std::string& word) {
                // The flag is read each time a word arrives, so changing marksOnGrid after Start
                // still takes effect.
                if (marksOnGrid) {
                    CreatOnGrid(word);
                } else {
                    Creat(word);
                }
            },
            NewLevelWordOrder::MarksAndLabel);
    } else {
        engine::Log::Warning("LinesController: no PickupedLetterHandler; found words get no mark");
    }
    // A missing key or a value other than 1 reads as not rotated. The field is set directly
    // because SetIsRotated would write the value straight back to the store.
    _isRotated = PlayerPrefs::GetInt(GameData::RotateSaveKey, 0) == 1;
    const GameInfoHolder* holder = GameInfoHolder::Instance;
    if (holder && holder->currentLevel()) {
        LoadColor();
        return;
    }
    // The level in play is restored at the holder's Start, which may come
    // after this one in the same frame: read the colours once it has.
    Invoke("LoadColor", 0, [] { LoadColor(); });
}

void LinesController::OnDestroy() {
    // A newer controller may already hold the slot; clearing it here would leave that one
    // unreachable through Instance().
    if (_instance != this) return;
    _instance = nullptr;
}

// --- marks --------------------------------------------------------------------------------

ObjectPoolSimple* LinesController::GLinePoor() {
    // The pool is made on first use and again once its object is destroyed, so ask for it here
    // rather than keeping the pointer.
    if (pool_ && !pool_->destroyed()) return pool_;
    engine::GameObject* holder = world().CreateGameObject("GLinePoor", transform());
    pool_ = holder->AddComponent<ObjectPoolSimple>(markTemplatePath, 0);
    return pool_;
}

// Null means either that the object is gone or that it carries no GameLine; callers treat both as
// no mark.
GameLine* LinesController::Resolve(engine::ObjectId id) const {
    engine::GameObject* object = world().Get(id);
    return object ? object->GetComponent<GameLine>() : nullptr;
}

// Hands out a mark with scale, visibility and parent reset, since a pooled one still carries the
// state of its last use. The caller must record its id in LineList or HintLineDic, or LoseLine
// will never give it back.
GameLine* LinesController::GetLine() {
    engine::GameObject* object = GLinePoor()->New();
    GameLine* line = object ? object->GetComponent<GameLine>() : nullptr;
    if (!line) {
        engine::Log::Error("LinesController: the mark template '" + markTemplatePath +
                           "' gives no GameLine");
        // An object without a GameLine still came from the pool, so it goes back before the
        // failure is reported as null.
        if (object) GLinePoor()->Return(object);
        return nullptr;
    }
    object->transform()->SetParent(LinesRoot, false);
    object->transform()->SetAsLastSibling();
    // The marks' layer shares the board's frame and is drawn above its blocks.
    if (LinesRoot) LinesRoot->SetAsLastSibling();
    if (line->image) {
        // A mark that flew away last time had its picture hidden.
        line->image->gameObject()->SetActive(true);
        line->image->transform()->SetLocalScale(engine::Vector3::one());
    }
    object->transform()->SetLocalScale(engine::Vector3::one());
    // Shelve switches marks off before returning them, so a reused mark has to be switched on
    // again.
    if (!object->activeSelf()) object->SetActive(true);
    return line;
}

// Removes the entry even when its mark no longer resolves; the caller then gets null and takes a
// new mark. On success the caller owns the mark and must list it elsewhere.
GameLine* LinesController::TakeHintLine(const std::string& word) {
    auto it = std::find_if(HintLineDic.begin(), HintLineDic.end(),
                           [&](const auto& entry) { return entry.first == word; });
    if (it == HintLineDic.end()) return nullptr;
    GameLine* line = Resolve(it->second);
    HintLineDic.erase(it);
    return line;
}

// The tween runs from whatever scale the mark has now, so it has to follow Init. OutBack
// overshoots 1 a little before settling there.
void LinesController::Grow(GameLine* line) {
    engine::tw::DOScale(line->Rt, 1.0f, kGrowSeconds).SetEase(engine::Ease::OutBack);
}

void LinesController::Creat(const std::string& word) {
    GameLine* line = TakeHintLine(word);
    // Without a hint mark, or with one that has been destroyed, a pooled mark is used. If that
    // fails too, the word simply stays unmarked and nothing is recorded.
    if (!line) line = GetLine();
    if (!line) return;
    line->Init(word, false, 0);
    LineList.push_back(line->gameObject()->id());
    Grow(line);
}

void LinesController::CreatOnLoad(const std::string& word, int index) {
    GameLine* line = TakeHintLine(word);
    if (!line) line = GetLine();
    if (!line) return;
    line->Init(word, true, index);
    LineList.push_back(line->gameObject()->id());
    Grow(line);
}

void LinesController::CreatOnGrid(const std::string& word) {
    IWordSearchGrid* grid = world().Find<IWordSearchGrid>();
    // A missing grid and a word without a placement both end as an empty way. This is settled
    // before TakeHintLine, so a word that cannot be placed keeps its hint mark.
    const std::optional<PutWay> way = grid ? grid->FindBackWay(word) : std::nullopt;
    if (!way) {
        engine::Log::Warning("LinesController: the found word " + word +
                             " has no place on the grid");
        return;
    }
    GameLine* line = TakeHintLine(word);
    if (!line) line = GetLine();
    if (!line) return;
    line->RevealInit(word, *way);
    LineList.push_back(line->gameObject()->id());
}

void LinesController::Hint(const std::string& word) {
    // A word keeps one hint mark: a second hint sets the same mark up again.
    if (GameLine* shown = HintLineOf(word)) {
        shown->Hint(word, isRotated());
        return;
    }
    GameLine* line = GetLine();
    if (!line) return;
    line->Hint(word, isRotated());
    HintLineDic.emplace_back(word, line->gameObject()->id());
}

void LinesController::RevealLastMatchedWord() {
    const MatchedWordHandler* matched = MatchedWordHandler::Instance;
    IWordSearchGrid* grid = world().Find<IWordSearchGrid>();
    if (!matched || !grid) return;
    // Takes a fresh mark for each word without consulting LineList or HintLineDic, so marks
    // already shown for these words should be given back first.
    for (const std::string& word : matched->matchedLevelWord) {
        const std::optional<PutWay> way = grid->FindBackWay(word);
        if (!way) continue;
        GameLine* line = GetLine();
        // A failed GetLine points at the template, which the remaining words would use too, so the
        // loop ends instead of logging the same error for each.
        if (!line) return;
        line->RevealInit(word, *way);
        LineList.push_back(line->gameObject()->id());
    }
}

void LinesController::Shelve(engine::ObjectId id) {
    engine::GameObject* object = world().Get(id);
    if (!object) return;
    // Animations stop before the return, so that no running tween goes on moving a mark the pool
    // may hand to another word.
    if (GameLine* line = object->GetComponent<GameLine>()) line->StopAnimations();
    object->SetActive(false);
    GLinePoor()->Return(object);
}

void LinesController::LoseLine() {
    const MatchedWordHandler* matched = MatchedWordHandler::Instance;
    // Leaves both lists untouched as well, so the marks of a completed level can still be found
    // through ShownLines.
    if (matched && matched->levelCompleted()) return;
    for (engine::ObjectId id : LineList)
        Shelve(id);
    for (const auto& entry : HintLineDic)
        Shelve(entry.second);
    // The ids now name pooled objects. If they stayed listed, a later call could shelve a mark
    // already reused for a different word.
    LineList.clear();
    HintLineDic.clear();
}

std::vector<GameLine*> LinesController::ShownLines() const {
    std::vector<GameLine*> lines;
    for (engine::ObjectId id : LineList) {
        if (GameLine* line = Resolve(id)) lines.push_back(line);
    }
    for (const auto& entry : HintLineDic) {
        if (GameLine* line = Resolve(entry.second)) lines.push_back(line);
    }
    return lines;
}

// Looks without removing, unlike TakeHintLine, so the mark stays listed as a hint.
GameLine* LinesController::HintLineOf(const std::string& word) const {
    for (const auto& entry : HintLineDic) {
        if (entry.first == word) return Resolve(entry.second);
    }
    return nullptr;
}

// --- rotation and word colours --------------------------------------------------------

void LinesController::SetIsRotated(bool value) {
    _isRotated = value;
    PlayerPrefs::SetInt(GameData::RotateSaveKey, value ? 1 : 0);
}

void LinesController::WordColorClear() {
    WordColor.clear();
    PlayerPrefs::DeleteKey(GameData::WordColorSaveKey);
}

// The pointer leads into WordColor and is valid only until that vector next changes, so copy the
// index before adding or clearing entries.
const int* LinesController::FindWordColor(const std::string& word) {
    for (const auto& entry : WordColor) {
        if (entry.first == word) return &entry.second;
    }
    return nullptr;
}

engine::Color LinesController::GetColorNoAlpha(const std::string& word, int& Index) {
    if (const int* recorded = FindWordColor(word)) {
        Index = *recorded;
        return LineColor::GetColorByIndexDupNoAlpha(Index);
    }
    // The index must be read first: the next call draws again, after which GetIndex would describe
    // the following colour rather than the one returned.
    Index = LineColor::GetIndex();
    return LineColor::GetColorAndRegainNoAlpha();
}

engine::Color LinesController::GetColor(const std::string& word) {
    if (const int* recorded = FindWordColor(word)) return LineColor::GetColorByIndexDup(*recorded);
    return LineColor::GetColorAndRegain();
}

engine::Color LinesController::GetColorNoAlpha(const std::string& word) {
    if (const int* recorded = FindWordColor(word)) {
        return LineColor::GetColorByIndexDupNoAlpha(*recorded);
    }
    return LineColor::GetColorAndRegainNoAlpha();
}

bool LinesController::OnNewestUnlockedLevel() {
    const GameInfoHolder* holder = GameInfoHolder::Instance;
    const WordLevel* level = holder ? holder->currentLevel() : nullptr;
    if (!level) return false;
    // Without GameData the unlocked level is read from the store. With no level in play the answer
    // is already false, which also stops AddColor and LoadColor.
    const int unlock = GameData::Instance ? GameData::Instance->UnlockLevel()
                                          : PlayerPrefs::GetInt(GameData::currentUnlockLevelKey,
                                                                GameData::kDefaultLevel);
    return level->order == unlock;
}

void LinesController::AddColor(const std::string& word, int ColorIndex) {
    if (!OnNewestUnlockedLevel()) return;
    // The first colour recorded for a word stands; later calls change neither the palette nor the
    // saved text.
    if (FindWordColor(word)) return;
    LineColor::AddUsing(ColorIndex);
    WordColor.emplace_back(word, ColorIndex);
    PlayerPrefs::SetString(GameData::WordColorSaveKey, WordColorText());
}

void LinesController::LoadColor() {
    if (!OnNewestUnlockedLevel() || !PlayerPrefs::HasKey(GameData::WordColorSaveKey)) return;
    const std::string text = PlayerPrefs::GetString(GameData::WordColorSaveKey);
    for (auto& [word, index] : ParseWordColors(text)) {
        // Each index is marked as in use, even for a repeated word, but the first entry wins: with
        // both indexes valid, "CAT,2;CAT,4" marks 2 and 4 and records CAT with 2.
        LineColor::AddUsing(index);
        if (!FindWordColor(word)) WordColor.emplace_back(std::move(word), index);
    }
}

std::vector<std::pair<std::string, int>> LinesController::ParseWordColors(std::string_view text) {
    std::vector<std::pair<std::string, int>> entries;
    if (text.empty()) return entries;
    const auto pieces =
        engine::SplitText::SplitAtMost(text, ';', GameData::kMaxSavedListEntries);
    if (!pieces) {
        engine::Log::Error("LinesController: the saved word colours hold more than " +
                           std::to_string(GameData::kMaxSavedListEntries) +
                           " entries; none is read");
        return entries;
    }
    for (std::string_view piece : *pieces) {
        const std::vector<std::string_view> fields = engine::SplitText::Split(piece, ',');
        // Fields after the second are ignored, so "CAT,2,7" reads as CAT with 2, while "CAT" alone
        // has no index and is skipped below.
        const std::optional<int> index =
            fields.size() >= 2 ? engine::NumberText::TryParseInt(fields[1]) : std::nullopt;
        if (!index || !LineColor::IsValidIndex(*index)) {
            engine::Log::Warning("LinesController: skipped the saved word colour '" +
                                 std::string(piece) + "'");
            continue;
        }
        // The fields are views into the text, so the word is copied to outlive the caller's
        // string.
        entries.emplace_back(std::string(fields[0]), *index);
    }
    return entries;
}
