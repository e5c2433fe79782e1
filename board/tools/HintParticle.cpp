/*
 * Builds the flying dot and runs its flight from launch to removal. Each public hint call packs
 * its own arrival action into a callback and hands it to Fly, which tweens the dot along
 * FlightPath, runs that action at the end and then schedules CloseDot. Because arrival comes some
 * time after launch, the actions look up the block, the label handler or the lines again at that
 * moment instead of keeping pointers to them. MakeDot supplies the object with its burst emitters
 * as children, so they are destroyed together with the dot.
 */
#include "board/tools/HintParticle.h"

#include <algorithm>
#include <vector>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/layout/LetterVertex.h"
#include "board/marks/IWordSearchGrid.h"
#include "board/marks/LinesController.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/device/Screen.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"
#include "toolkit/views/Style.h"

namespace {

constexpr float kDotSize = 36;
constexpr float kWorldUnitsPerScreenHeight = 10;

// With a zero rate, no loop and no play on awake, the emitter stays silent until Play is called,
// and then throws `count` particles at once at time 0.
engine::ui::ParticleEmitter* MakeBurst(engine::World& world, const char* name,
                                       engine::Transform* parent, int count, float speed) {
    engine::GameObject* object = world.CreateUIObject(name, parent);
    auto* emitter = object->AddComponent<engine::ui::ParticleEmitter>();
    emitter->loop = false;
    emitter->playOnAwake = false;
    emitter->rateOverTime = 0;
    emitter->duration = 0.5f;
    emitter->bursts = {{0, count}};
    emitter->startLifetime = 0.6f;
    emitter->startSpeed = speed;
    emitter->startSize = 14;
    return emitter;
}

engine::GameObject* MakeDot(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    engine::GameObject* root = world.CreateUIObject("HintParticle", parent);
    root->transform()->SetSizeDelta({kDotSize, kDotSize});
    engine::GameObject* dot = world.CreateUIObject("Dot", root->transform());
    dot->transform()->Stretch();
    // A round gold plate on its soft shadow, flying from the fan to the word.
    auto* image = dot->AddComponent<engine::ui::Image>();
    image->SetSpritePath(style::sprite::kDisc);
    image->preserveAspect = true;
    image->color = style::palette::kGold;
    image->raycastTarget = false;
    // The dot starts hidden, so an instance shows nothing until Fly activates it.
    dot->SetActive(false);
    auto* particle = root->AddComponent<HintParticle>();
    particle->Dot = dot;
    particle->BlueBoom = MakeBurst(world, "BlueBoom", root->transform(), 24, 260);
    particle->BlueSplah = MakeBurst(world, "BlueSplah", root->transform(), 10, 120);
    world.EndBatch();
    return root;
}

// The block is still the one the hint was bought for: the same block, not
// found, still showing the same letter of the same word. Its cell may have
// changed meanwhile (a shuffle or a wrong-path repair moves every block).
bool StillHintable(const WordBlocksLetter* block, int word, int letter, const std::string& text) {
    // A null block is the case where the object was no longer there to be found by its id on
    // arrival.
    if (!block || block->isRightWord) return false;
    const LetterVertex* cell = block->myLetterVertex;
    return cell && cell->belongIndex == word && cell->wordIndex == letter &&
           block->Letter() == text;
}

}  // namespace

void HintParticle::RegisterTemplate() {
    engine::World* world = engine::World::Current();
    // Repeated calls do nothing once the path is registered, and without a current world there is
    // nothing to register with.
    if (!world || world->HasTemplate(kTemplatePath)) return;
    world->RegisterTemplate(kTemplatePath, MakeDot);
}

float HintParticle::PixelsPerWorldUnit() {
    // The floor of 1 keeps FlightSeconds from dividing by zero when the screen height is 0. A
    // height of 1920 gives 192 pixels per unit.
    return std::max(1.0f,
                    static_cast<float>(engine::Screen::height()) / kWorldUnitsPerScreenHeight);
}

std::array<engine::Vector3, HintParticle::kPathPoints> HintParticle::FlightPath(engine::Vector3 S,
                                                                                engine::Vector3 E) {
    // The control point takes its x from the target and its y from the start, which makes the
    // curve leave horizontally and arrive vertically. From (0, 0) to (100, 200) it is (100, 0); at
    // t = 0.5 the inner lerps give (50, 0) and (100, 100), so the point is (75, 50).
    const engine::Vector3 C{E.x, S.y, E.z};
    std::array<engine::Vector3, kPathPoints> points{};
    for (int i = 0; i < kPathPoints; ++i) {
        // Counting from i + 1 leaves out the start, where the dot already stands, and makes the
        // last point t = 1, which is the target itself.
        const float t = static_cast<float>(i + 1) / static_cast<float>(kPathPoints);
        points[i] = engine::Vector3::Lerp(engine::Vector3::Lerp(S, C, t),
                                          engine::Vector3::Lerp(C, E, t), t);
    }
    return points;
}

float HintParticle::FlightSeconds(engine::Vector3 S, engine::Vector3 E, float speed) {
    // The straight distance is used, not the longer curve, so the dot moves somewhat faster than
    // `speed` on a bent path. On a 1920 pixel high screen, 960 pixels are 5 units, which take 0.25
    // s at speed 20.
    return engine::Vector3::Distance(S, E) / PixelsPerWorldUnit() / speed;
}

void HintParticle::Fly(engine::Vector3 S, engine::Vector3 E, float speed,
                       std::function<void()> onArrive) {
    arrived_ = false;
    if (Dot) Dot->SetActive(true);
    transform()->SetPosition(S);
    const auto points = FlightPath(S, E);
    const float seconds = FlightSeconds(S, E, speed);
    // The curve is already sampled into points, so the path is followed as straight pieces; a
    // curved path type would bend it a second time. Linear easing keeps the pace even.
    engine::tw::DOPath(transform(), std::vector<engine::Vector3>(points.begin(), points.end()),
                       seconds, engine::PathType::Linear, kPathPoints)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, arrive = std::move(onArrive)] {
            // Set before the action runs, so code called from `arrive` already sees arrived() as
            // true.
            arrived_ = true;
            if (arrive) arrive();
            // The object has to outlive the arrival, since the burst emitters are its children and
            // their particles live 0.6 s; the 1 s delay covers that.
            Invoke("CloseDot", kCloseDelay, [this] { CloseDot(); });
        });
}

void HintParticle::Burst(float alpha) {
    // The colour is read on arrival, so a change of the board's colour during the flight is picked
    // up; only the alpha comes from the caller.
    engine::Color color = WordBlocksLetterLayout::GetCurrentColor();
    color.a = alpha;
    for (engine::ui::ParticleEmitter* effect : {BlueBoom, BlueSplah}) {
        if (effect) effect->startColor = color;
    }
    if (BlueBoom) BlueBoom->Play();
}

void HintParticle::Hint(engine::Vector3 StartPos, engine::Vector3 endPos, WordBlocksLetter* wbl,
                        std::function<void()> callback) {
    // The id is kept rather than the pointer because the block may be destroyed while the dot is
    // in the air, and a captured `wbl` would then dangle.
    const engine::ObjectId blockId = wbl ? wbl->gameObject()->id() : engine::ObjectId{};
    // Word, letter index and text are copied at launch as the identity to compare on arrival. The
    // cell itself would not serve, since the block may sit on another one by then.
    const LetterVertex* cell = wbl ? wbl->myLetterVertex : nullptr;
    const int word = cell ? cell->belongIndex : -1;
    const int letter = cell ? cell->wordIndex : -1;
    const std::string text = wbl ? wbl->Letter() : std::string();
    Fly(StartPos, endPos, kBoardSpeed, [this, blockId, word, letter, text, callback] {
        Burst(kLetterBurstAlpha);
        engine::GameObject* object = world().Get(blockId);
        auto* block = object ? object->GetComponent<WordBlocksLetter>() : nullptr;
        if (StillHintable(block, word, letter, text)) {
            block->SetHintState(true);
        } else {
            engine::Log::Warning("HintParticle: the hinted block changed during the flight");
        }
        // Runs after the hint state is set, so a callback that saves or counts hinted blocks sees
        // the new mark.
        if (callback) callback();
    });
}

void HintParticle::Hint(engine::Vector3 StartPos, const std::string& word) {
    IWordSearchGrid* grid = world().Find<IWordSearchGrid>();
    // The key is looked up once at launch, and its position then stays the target even if the grid
    // moves during the flight.
    engine::Transform* key = grid ? grid->FirstKeyOfWord(word) : nullptr;
    if (!key) {
        engine::Log::Warning("HintParticle: the word " + word + " has no first key");
        // No flight starts here, so nothing else would remove the dot; arrived() stays false.
        CloseDot();
        return;
    }
    Fly(StartPos, key->position(), kWordSearchSpeed, [this, word] {
        if (BlueBoom) BlueBoom->Play();
        if (LinesController* lines = LinesController::Instance()) lines->Hint(word);
    });
}

void HintParticle::WholeWordHint(engine::Vector3 StartPos, engine::Vector3 endPos,
                                 const std::string& word) {
    Fly(StartPos, endPos, kBoardSpeed, [this, word] {
        Burst(kWordBurstAlpha);
        // The handler may have gone by the time the dot lands; the burst is then all that happens.
        if (PickupedLetterHandler* handler = PickupedLetterHandler::Instance) {
            handler->onPickupWordChange.Raise(word);
        }
    });
}

void HintParticle::CloseDot() {
    // Destroys the whole object, this component included, so callers must not use the HintParticle
    // afterwards.
    world().Destroy(gameObject());
}
