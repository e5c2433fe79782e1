/*
 * Runs the steps of the first level's tutorial: the requested word, its text and the finger's path
 * over the board. Play calls SetHole first, because it skips words already found, requests the
 * next one and raises Index, and the text, the lifted word and the finger path depend on the
 * values it leaves. While a step shows, Index is its number from 1 and wordIndex its word from 0.
 */
#include "screens/guide/GuideAnim.h"

#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/tutorial/GuideBoard.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/World.h"
#include "platform/text/Format.h"
#include "platform/text/TextCase.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "screens/guide/GuideFingerPoints.h"
#include "screens/home/ScreenTexts.h"
#include "state/data/LevelData.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

namespace {

using Member = InterfaceTexts::Text InterfaceTexts::*;

std::string Colored(const std::string& word) {
    return std::string(GuideAnim::kColorOpen) + word + GuideAnim::kColorClose;
}

std::string TextOf(Member member) {
    return screen_texts::Find(member).value_or("");
}

// A word counts as found when the handler matches it and no longer calls it new. It is upper-cased
// by the current language's rules before the handler is asked. Without a handler nothing counts as
// found, so no step is skipped.
bool AlreadyFound(std::string_view word) {
    const MatchedWordHandler* words = MatchedWordHandler::Instance;
    if (!words) return false;
    const std::string upper = engine::TextCase::ToUpper(word, BackgroundControl::LanguageStem());
    return words->Match(upper) && !words->isNewMatchWord(upper);
}

// The Arabic step texts: the tutorial word in colour, then the step's text;
// the third names its word in the middle of the text.
std::string ArabicStepText(int step, const std::string& word) {
    using screen_texts::Shaped;
    static const Member guideWords[] = {&InterfaceTexts::language_guide_first_word,
                                        &InterfaceTexts::language_guide_second_word,
                                        &InterfaceTexts::language_guide_third_word};
    // The index relies on StepText having limited step to 1 to 3. When the language has no guide
    // word of its own, the level's word is used.
    const std::string guideWord = screen_texts::Find(guideWords[step - 1]).value_or(word);
    const std::string colored = Colored(Shaped(guideWord));
    if (step == 1) return colored + " " + Shaped(TextOf(&InterfaceTexts::language_play_guide_1));
    if (step == 2) return colored + " " + Shaped(TextOf(&InterfaceTexts::language_play_guide_2));
    std::string text = Shaped(TextOf(&InterfaceTexts::language_play_guide_3));
    const std::string placeholder = Shaped(GuideAnim::kArabicPlaceholder);
    // Text and placeholder are both shaped before the search, since an unshaped placeholder could
    // fail to match shaped text. If it is not found, the text stays as it is, without the word.
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), colored);
    return text;
}

}  // namespace

// Returns a reference, so the case without levels needs an empty list that outlives the call,
// which is why none is static. Otherwise the reference points into LevelData's own list.
const LevelWords& GuideAnim::FirstLevelWords() {
    static const LevelWords none;
    const LevelData* levels = LevelData::Instance;
    if (!levels || levels->allLevelsData.empty()) return none;
    return levels->allLevelsData.front().puzzleItems;
}

std::string GuideAnim::StepText(int step, const std::string& word) {
    if (step < 1 || step > 3) return "";
    if (BackgroundControl::is_ar_language) return ArabicStepText(step, word);
    static const Member texts[] = {&InterfaceTexts::language_play_guide_1,
                                   &InterfaceTexts::language_play_guide_2,
                                   &InterfaceTexts::language_play_guide_3};
    return engine::Format(TextOf(texts[step - 1]), word);
}

void GuideAnim::Start() {
    // A second subscription would run OnWordMatch twice for one word and move wordIndex on by 2,
    // so the flag lets only the first call through.
    if (subscribed_) return;
    subscribed_ = true;
    if (PickupedLetterHandler* picker = PickupedLetterHandler::Instance) {
        picker->onPickupCorrectWord.Add(
            this, [this] { OnWordMatch(); }, CorrectWordOrder::TutorialAnim);
    }
}

void GuideAnim::OnDestroy() {
    // The finger's sequence is set to loop without end, so it has to be stopped when the component
    // goes.
    fingerSqe.Kill();
}

void GuideAnim::Restart() {
    Index = 0;
    wordIndex = 0;
    if (WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing()) board->GuideIndex = 0;
}

// Index is already one past the word being shown. With 3 words it is 3 while the last step is
// still on screen, so this is true from the start of that step and means that no further one
// follows.
bool GuideAnim::GuideOver() const {
    return Index >= static_cast<int>(FirstLevelWords().size());
}

bool GuideAnim::HasStepLeft() const {
    const LevelWords& words = FirstLevelWords();
    // The search starts at the word after the one being shown. Clamping at 0 matters because a
    // negative Index would turn into a huge size_t and end the loop at once.
    for (size_t i = static_cast<size_t>(std::max(Index, 0)); i < words.size(); ++i) {
        if (!AlreadyFound(words[i])) return true;
    }
    return false;
}

void GuideAnim::Play() {
    SetHole();
    SetContentText();
    WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing();
    if (board) {
        // The board lifts the word of this step.
        board->GuideIndex = Index - 1;
        GuideBoard::EnableGuideWord(*board);
        PlaceFingerFrame(*board);
    }
    PlayFinger();
}

void GuideAnim::SetHole() {
    const LevelWords& words = FirstLevelWords();
    const int count = static_cast<int>(words.size());
    // If the first word was found already, Index goes from 0 to 1, wordIndex becomes 1 and the
    // second word is requested. Index then ends at 2, so the second step's text and path are used.
    while (Index < count && AlreadyFound(words[Index]))
        ++Index;
    wordIndex = Index;
    if (PickupedLetterHandler* picker = PickupedLetterHandler::Instance) {
        // When the words have run out, an empty string replaces the previous request instead of
        // leaving it standing.
        picker->RequestMatchWord = Index < count ? std::string(words[Index]) : std::string();
    }
    ++Index;
    StartRt = MiddleRt = EndRt = GuideFingerPoints::AnchoredPosition({0, 0});
    // Paths are asked for only for steps 1 to 3. For other steps the three points keep the common
    // position set just above.
    if (Index < 1 || Index > 3) return;
    const GuideFingerPoints::Path path =
        GuideFingerPoints::For(Index, BackgroundControl::GetLanguagePrefix());
    StartRt = GuideFingerPoints::AnchoredPosition(path.start);
    MiddleRt = GuideFingerPoints::AnchoredPosition(path.middle);
    EndRt = GuideFingerPoints::AnchoredPosition(path.end);
}

void GuideAnim::SetContentText() {
    engine::GameObject* object = world().Get(content);
    auto* label = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    if (!label) return;
    const LevelWords& words = FirstLevelWords();
    const int k = Index;
    // SetHole has already raised Index, so step k belongs to word k - 1. The range test covers the
    // case where all words were skipped: with 3 words k is then 4 and the word is empty.
    const std::string word(k >= 1 && k <= static_cast<int>(words.size()) ? words[k - 1] : "");
    label->text = StepText(k, word);
}

void GuideAnim::OnWordMatch() {
    // The layer is released with wordIndex still at the matched word, so the increment has to come
    // after it. The tutorial view's listener must run later, because its call to Play sets
    // wordIndex anew.
    if (WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing()) {
        GuideBoard::DisableGuideWordLayer(*board, wordIndex);
    }
    ++wordIndex;
}

void GuideAnim::SetPanel() {
    if (engine::GameObject* panel = world().Get(GamePanel)) {
        panel->transform()->SetAnchoredPosition({0, 20});
    }
}

void GuideAnim::PlaceFingerFrame(WordBlocksLetterLayout& board) {
    engine::GameObject* finger = world().Get(Figer);
    engine::Transform* frame = finger ? finger->transform()->parent() : nullptr;
    engine::Transform* root = frame ? frame->parent() : nullptr;
    // The finger must sit in a frame that itself has a parent; otherwise there is nothing to align
    // and the frame is left as it is.
    if (!root || !board.letterParent) return;
    // The frame's corner (its pivot, at its parent's bottom-left anchor) on the
    // board's bottom-left corner; one table cell (231 units) to one block.
    engine::Vector2 corners[4];
    board.letterParent->GetWorldCorners(corners);
    // The board's corner is carried from world space into the root's local space. Subtracting the
    // root rectangle's minimum below turns it into an offset from the bottom-left anchor: a local
    // x of -300 with an xMin of -540 gives 240.
    const engine::Vector3 local = root->InverseTransformPoint({corners[0].x, corners[0].y, 0});
    const engine::Rect area = root->rect();
    frame->SetAnchors({0, 0}, {0, 0});
    frame->SetPivot({0, 0});
    frame->SetAnchoredPosition({local.x - area.xMin(), local.y - area.yMin()});
    const float rootScale = root->lossyScale().x;
    const float boardScale = board.letterParent->lossyScale().x;
    // Multiplying by the board's scale and dividing by the root's cancels the scale the frame
    // inherits. With a letterSize half of kCellSize, a board scale of 0.5 and a root scale of 1,
    // the result is 0.25. A root scale of 0 or less falls back to 1, which avoids dividing by
    // zero.
    const float scale = rootScale > 0 ? WordBlocksLetterLayout::letterSize /
                                            GuideFingerPoints::kCellSize * boardScale / rootScale
                                      : 1;
    frame->SetLocalScale({scale, scale, 1});
}

void GuideAnim::PlayFinger() {
    // The previous step's loop has to stop first, or two sequences would move the same finger.
    fingerSqe.Kill(true);
    engine::GameObject* finger = world().Get(Figer);
    if (!finger) return;
    engine::Transform* t = finger->transform();
    t->SetAnchoredPosition(StartRt);
    const engine::Vector2 start = StartRt;
    fingerSqe = engine::tw::Sequence(finger->id());
    // Puts the finger back at the start of the path on each pass of the loop. The start point is
    // captured by value, so the callback does not read this component, and the transform pointer
    // is used only while the finger's id still resolves in the current world.
    fingerSqe.AppendCallback([t, id = finger->id(), start] {
        engine::World* w = engine::World::Current();
        if (w && w->Get(id)) t->SetAnchoredPosition(start);
    });
    fingerSqe.Append(engine::tw::DOAnchorPos(t, MiddleRt, kToMiddleSeconds));
    fingerSqe.Append(engine::tw::DOAnchorPos(t, EndRt, kToEndSeconds));
    fingerSqe.SetLoops(-1);
}
