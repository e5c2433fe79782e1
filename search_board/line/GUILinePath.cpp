/*
 * Turns the grid points of a drag into a straight line on screen and the matching list of picked
 * keys. TouchDown fixes the start; TouchMove snaps the pointer, picks the keys again and ends in
 * UpdateLine, which moves the line and plays the sound. The ends are static and kept as object
 * ids, looked up again on each query, so no key pointer is held between calls. ResetLine arms
 * isFirst, which makes the next TouchMove act as a press.
 */
#include "search_board/line/GUILinePath.h"

#include <algorithm>

#include "board/hub/GameEventController.h"
#include "board/marks/Direction.h"
#include "board/marks/LineColor.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/text/Format.h"
#include "platform/ui/LineRenderer.h"
#include "search_board/grid/CharLine.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/line/TargetPointModel.h"
#include "search_board/tray/LetterTray.h"
#include "search_board/tray/WordGestureReceiver.h"
#include "state/app/SoundKey.h"
#include "state/app/SoundManager.h"

namespace {

// The statics outlive the component, so they need this explicit reset; isFirst belongs to the
// instance and is not touched.
void ResetStatics() {
    GUILinePath::m_Instance = nullptr;
    GUILinePath::StartPoint = {};
    GUILinePath::EndPoint = {};
    GUILinePath::StartLetter = {};
    GUILinePath::EndLetter = {};
    GUILinePath::Dir = Direction::INVALID;
}

const bool kResetRegistered = engine::ResetRegistry::Add("search_board:GUILinePath", ResetStatics);

float ScreenAspect() {
    return static_cast<float>(engine::Screen::height()) /
           static_cast<float>(engine::Screen::width());
}

WordGestureReceiver* KeyOf(engine::ObjectId id) {
    engine::World* world = engine::World::Current();
    engine::GameObject* object = world ? world->Get(id) : nullptr;
    return object ? object->GetComponent<WordGestureReceiver>() : nullptr;
}

engine::ObjectId IdOf(WordGestureReceiver* key) {
    return key ? key->gameObject()->id() : engine::ObjectId{};
}

// The verdict's pick list starts again empty.
void ClearPick() {
    if (PickupedLetterHandler* handler = PickupedLetterHandler::Instance) handler->removeWord();
}

int PickedCount() {
    const PickupedLetterHandler* handler = PickupedLetterHandler::Instance;
    return handler ? static_cast<int>(handler->pickupedWords.size()) : 0;
}

}  // namespace

void GUILinePath::Awake() {
    (void)kResetRegistered;
    m_Instance = this;
}

void GUILinePath::Start() {
    // Must precede SetLineSize, which multiplies by prop. A 1080 x 1920 screen gives about 1, a
    // 1080 x 2400 screen 0.8.
    prop = LetterLayout::kTallAspect / ScreenAspect();
    if (GameEventController* hub = GameEventController::Instance) {
        hub->onFingerLeftScreen.Add(this, [this] { ResetLine(); });
    }
    ShowLine(false);
    SetLineSize();
}

void GUILinePath::OnDestroy() {
    // Another instance may have published itself in Awake already; the test keeps its pointer.
    if (m_Instance == this) m_Instance = nullptr;
}

WordGestureReceiver* GUILinePath::StartKey() {
    return KeyOf(StartLetter);
}

WordGestureReceiver* GUILinePath::EndKey() {
    return KeyOf(EndLetter);
}

bool GUILinePath::lineShown() const {
    return Line && Line->gameObject()->activeSelf();
}

void GUILinePath::ShowLine(bool shown) {
    if (Line && Line->gameObject()->activeSelf() != shown) Line->gameObject()->SetActive(shown);
}

// Scales the width with the key size, capped at 1 before the wide-screen cut. With keys of 200 and
// prop 1 the factor is 0.8; on a 3:4 screen prop is about 1.33, so the cap gives 1 and the cut
// 0.75. KeySize starts at 0, and so does the width if the grid has not been sized yet.
void GUILinePath::SetLineSize() {
    const float keySize = LetterLayout::Of(world()).KeySize();
    const float w = std::min(1.0f, keySize / kReferenceKeySize * prop);
    const float widthOverHeight = 1.0f / ScreenAspect();
    widthMultiplier_ = widthOverHeight > kNarrowScreen ? w * 0.75f : w;
    if (Line) Line->SetWidth(baseWidth * widthMultiplier_);
}

bool GUILinePath::invalidPoint(Point point) const {
    const LetterLayout& layout = LetterLayout::Of(world());
    return point.x >= layout.MaxCol || point.y >= layout.MaxRow || point.x < 0 || point.y < 0;
}

void GUILinePath::TouchDown(Point point) {
    isFirst = false;
    StartPoint = EndPoint = point;
    Dir = Direction::INVALID;
    // A drag starts with its own pick: the start key alone.
    ClearPick();
    if (WordGestureReceiver* key = LetterTray::GetLetter(point)) key->SelectWord();
    // See-through, as the word's stroke will be once it is found.
    if (Line) Line->SetColor(LineColor::GetColor());
    ShowLine(true);
    UpdateLine();
}

void GUILinePath::TouchMove(Point point) {
    if (isFirst) {
        TouchDown(point);
        return;
    }
    const Point end = TargetPointModel::GetTargetPoint(StartPoint, point);
    // An unchanged end returns early, so moves within one key neither pick again nor repeat the
    // sound. Snapping can leave the grid: from (0, 2) the pointer at (2, 3) snaps to (2, 4),
    // outside 4 rows, and the line keeps its last end.
    if (end == EndPoint || invalidPoint(end)) return;
    Dir = Direction::getDirection(StartPoint, end);
    // The whole pick is rebuilt, so keys drop out when the drag shortens or turns.
    ClearPick();
    EndPoint = end;
    auto walker = CharLine::newInstance(StartPoint, end, Dir);
    while (walker && walker->Advance()) {
        if (WordGestureReceiver* key = LetterTray::GetLetter(walker->Current())) key->SelectWord();
    }
    UpdateLine();
}

void GUILinePath::UpdateLine() {
    WordGestureReceiver* start = LetterTray::GetLetter(StartPoint);
    WordGestureReceiver* end = LetterTray::GetLetter(EndPoint);
    StartLetter = IdOf(start);
    EndLetter = IdOf(end);
    if (Line && start && end) {
        const engine::Vector2 a = start->transform()->anchoredPosition();
        const engine::Vector2 b = end->transform()->anchoredPosition();
        Line->SetPositions({{a.x, a.y, 0}, {b.x, b.y, 0}});
    }
    if (SoundManager::Instance) {
        // Counts the pick as it stands now, so callers select their keys before UpdateLine.
        const int clip = std::clamp(PickedCount(), 0, kLastSlideSound);
        SoundManager::Instance->PlayAudioEffect(engine::Format("{0}{1}", SoundKey::letter_x, clip));
    }
}

// Hides the line but leaves the end points and the pick list as they are.
void GUILinePath::ResetLine() {
    isFirst = true;
    ShowLine(false);
}
