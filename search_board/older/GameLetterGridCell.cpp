/*
 * Builds the cell's object tree and moves it between its looks by recolouring the pictures and
 * switching child objects on or off. The root keeps its size and place; scale, slide and fade act
 * on the inner view, so tweens don't disturb where the root sits. isReveal is the gate: once
 * SetViewToFillLetter sets it, that method and SetViewToAttention return at once until
 * SetViewToOrigin clears it. Make and Reset leave the view at scale zero, so ViewWillAppear has to
 * run before the cell can be seen.
 */
#include "search_board/older/GameLetterGridCell.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "search_board/list/LetterGridLayout.h"
#include "state/config/GameConfig.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

namespace {

constexpr float kAttentionScale = 1.35f;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kLeaveDrop = 200;

// Fills its parent and takes no touches, so the pictures stacked in a cell don't block what should
// receive them.
engine::ui::Image* Picture(engine::World& world, const char* name, engine::Transform* parent,
                           engine::Color color) {
    engine::GameObject* object = world.CreateUIObject(name, parent);
    object->transform()->Stretch();
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

}  // namespace

GameLetterGridCell* GameLetterGridCell::Make(engine::Transform* parent, float size) {
    engine::World& world = engine::World::Get();
    world.BeginBatch();
    engine::GameObject* root = world.CreateUIObject("GameLetterGridCell", parent);
    root->transform()->SetSizeDelta({size, size});
    engine::GameObject* view = world.CreateUIObject("View", root->transform());
    view->transform()->Stretch();
    auto* group = view->AddComponent<engine::ui::CanvasGroup>();
    auto* cell = root->AddComponent<GameLetterGridCell>();
    cell->viewRect = view->transform();
    cell->viewCanvas = group;
    cell->GridImage = Picture(world, "Grid", view->transform(), cell->originColor);
    cell->TipsFrameImage = Picture(world, "TipsFrame", view->transform(), engine::Color::white());
    cell->StarBonusImage = Picture(world, "Star", view->transform(), engine::Color::white());
    engine::GameObject* letter = world.CreateUIObject("Letter", view->transform());
    letter->transform()->Stretch();
    cell->LetterText = letter->AddComponent<engine::ui::Text>();
    cell->LetterText->alignment = engine::ui::TextAnchor::MiddleCenter;
    // The cast drops the fraction: a cell of size 99 gives 59.4, so a font size of 59.
    cell->LetterText->fontSize = static_cast<int>(size * 0.6f);
    cell->LetterText->raycastTarget = false;
    engine::GameObject* button = world.CreateUIObject("Btn", view->transform());
    button->transform()->Stretch();
    cell->btn = button;
    cell->shakeAnimationObject = world.CreateGameObject("Shake", root->transform());
    world.EndBatch();
    // This has to follow the wiring above, because SetViewToOrigin skips null pointers and would
    // leave the letter, frame and button switched on. Passing the cell's own filledColor keeps its
    // default.
    cell->SetViewToOrigin("", cell->filledColor, false);
    cell->Reset();
    return cell;
}

// Clearing starDurateAnimation matters for a later reveal: while it is true, SetViewToFillLetter
// leaves the star showing.
void GameLetterGridCell::OnDisable() {
    if (shakeAnimationObject) shakeAnimationObject->SetActive(false);
    starDurateAnimation = false;
}

// Prepares the hidden state in full, with the letter already written, so a reveal has only to
// switch the text object on. Scale, position and alpha of the view are left alone; Reset handles
// those.
void GameLetterGridCell::SetViewToOrigin(const std::string& letter, engine::Color fillColor,
                                         bool isBonus) {
    filledColor = fillColor;
    isStarWord = isBonus;
    Letter = letter;
    if (GridImage) GridImage->color = originColor;
    if (TipsFrameImage) TipsFrameImage->gameObject()->SetActive(false);
    if (StarBonusImage) {
        // White also restores full alpha, which ViewWillDisappear fades to 0 on this image.
        StarBonusImage->color = engine::Color::white();
        StarBonusImage->gameObject()->SetActive(isBonus);
    }
    if (LetterText) {
        LetterText->text = letter;
        LetterText->color = engine::Color::white();
        LetterText->gameObject()->SetActive(false);
    }
    if (btn) btn->SetActive(false);
    if (shakeAnimationObject) shakeAnimationObject->SetActive(false);
    isReveal = false;
    isAboutToReveal = false;
    gridState = LetterGridState::origin;
}

// Works from the origin and the attention state alike, since the frame is switched off here too. A
// second call does nothing.
void GameLetterGridCell::SetViewToFillLetter() {
    if (isReveal) return;
    if (TipsFrameImage) TipsFrameImage->gameObject()->SetActive(false);
    if (GridImage) GridImage->color = filledColor;
    isReveal = true;
    isAboutToReveal = false;
    if (LetterText) LetterText->gameObject()->SetActive(true);
    if (btn) btn->SetActive(true);
    if (StarBonusImage && !starDurateAnimation) StarBonusImage->gameObject()->SetActive(false);
    gridState = LetterGridState::filledLetter;
}

// Swells the view to 1.35 in 0.25 s and back to 1 in 0.15 s, 0.4 s in all. The state and frame
// change at once, even without a view to animate.
void GameLetterGridCell::SetViewToAttention() {
    if (isReveal) return;
    if (TipsFrameImage) TipsFrameImage->gameObject()->SetActive(true);
    gridState = LetterGridState::attention;
    if (!viewRect) return;
    // The callback keeps the id, not the pointer, because the view may be destroyed before the
    // tween ends; the lookup then gives null and the second tween is skipped.
    const engine::ObjectId id = viewRect->gameObject()->id();
    engine::tw::DOScale(viewRect, kAttentionScale, 0.25f).OnComplete([id] {
        if (engine::GameObject* view = engine::World::Get().Get(id)) {
            engine::tw::DOScale(view->transform(), 1.0f, 0.15f);
        }
    });
}

void GameLetterGridCell::PlayHintAnimation() {
    if (LetterGridLayout* list = LetterGridLayout::Instance) list->HintOnCell(transform());
}

// The letter appears in the same call and doesn't wait for the animation. On a revealed cell the
// animation is still requested, while the fill returns early.
void GameLetterGridCell::Hint() {
    PlayHintAnimation();
    SetViewToFillLetter();
}

void GameLetterGridCell::SetIsStarWord() {
    isStarWord = true;
    if (StarBonusImage) StarBonusImage->gameObject()->SetActive(true);
}

// Switching off first forces a fresh activation; setting an already active object active would
// restart nothing.
void GameLetterGridCell::shakeAnimation() {
    if (!shakeAnimationObject) return;
    shakeAnimationObject->SetActive(false);
    shakeAnimationObject->SetActive(true);
}

// Undoes the slide and fade of ViewWillDisappear and shrinks the view to nothing, ready to scale
// in.
void GameLetterGridCell::Reset() {
    if (!viewRect) return;
    viewRect->SetLocalScale({0, 0, 0});
    if (viewCanvas) viewCanvas->alpha = 1;
    viewRect->SetAnchoredPosition({0, 0});
}

// A hidden cell is white when useBlackColor is true and black otherwise, with the shared grid
// alpha in both cases.
engine::Color GameLetterGridCell::HiddenColor() const {
    const float c = BackgroundControl::useBlackColor() ? 1.0f : 0.0f;
    return {c, c, c, GameConfig::grid_alpha};
}

void GameLetterGridCell::ViewWillAppear() {
    if (GridImage) GridImage->color = isReveal ? filledColor : HiddenColor();
    if (!isReveal && TipsFrameImage) {
        TipsFrameImage->color =
            BackgroundControl::ColorByLevel(GameData::TryGetLastPlayingLevelOrder());
    }
    if (viewCanvas) viewCanvas->alpha = 1;
    if (!viewRect) return;
    // The tween starts from the current scale, so zero must be set first. With a delay of 0 to 0.3
    // s and 0.25 s of growth, a cell is full size within 0.55 s and neighbours pop in unevenly.
    viewRect->SetLocalScale({0, 0, 0});
    engine::tw::DOScale(viewRect, 1.0f, 0.25f).SetDelay(engine::Random::Range(0.0f, 0.3f));
}

// Moves the view down by 200 while it fades over the same 0.3 s, so the jump back to the origin on
// completion happens once the canvas group is transparent. From y = 0 it goes to -200, then to 0.
void GameLetterGridCell::ViewWillDisappear() {
    if (btn) btn->SetActive(false);
    if (viewRect) {
        const engine::ObjectId id = viewRect->gameObject()->id();
        engine::tw::DOAnchorPosY(viewRect, viewRect->anchoredPosition().y - kLeaveDrop,
                                 kLeaveSeconds)
            .OnComplete([id] {
                if (engine::GameObject* view = engine::World::Get().Get(id)) {
                    view->transform()->SetAnchoredPosition({0, 0});
                }
            });
    }
    if (viewCanvas) engine::tw::DOFade(viewCanvas, 0, kLeaveSeconds);
    if (StarBonusImage) engine::tw::DOFade(StarBonusImage, 0, kLeaveSeconds);
}

// A canvas that overrides sorting lets the object draw at its own order instead of its parent's.
// An existing canvas is reused, so repeated calls don't stack up; with own false it is removed and
// order is ignored.
void GameLetterGridCell::SetOwnLayer(engine::GameObject* object, bool own, int order) {
    if (!object) return;
    auto* canvas = object->GetComponent<engine::ui::Canvas>();
    if (own) {
        if (!canvas) canvas = object->AddComponent<engine::ui::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    } else if (canvas) {
        engine::World::Get().Destroy(canvas);
    }
}

// The star needs its own layer at 13, one above the cell's 12, or it would not be sure to draw
// over the lifted cell. A hidden cell turns white here whatever HiddenColor would give.
void GameLetterGridCell::SetViewForGuideAppear() {
    if (GridImage)
        GridImage->color = isReveal ? filledColor : engine::Color{1, 1, 1, GameConfig::grid_alpha};
    if (StarBonusImage && StarBonusImage->gameObject()->activeSelf()) {
        SetOwnLayer(StarBonusImage->gameObject(), true, kGuideStarSortingOrder);
    }
    SetOwnLayer(gameObject(), true, kGuideSortingOrder);
}

void GameLetterGridCell::SetViewForGuideDismiss() {
    if (GridImage) GridImage->color = isReveal ? filledColor : HiddenColor();
    if (StarBonusImage && StarBonusImage->gameObject()->activeSelf()) {
        // An active star keeps its canvas at order 1, while the root loses its own.
        SetOwnLayer(StarBonusImage->gameObject(), true, 1);
    }
    SetOwnLayer(gameObject(), false, 0);
}
