/*
 * Checks how tweens end when the object they move is switched off, destroyed or replaced. Slider
 * starts a sequence on its own transform, and its callbacks append letters to a string held by the
 * fixture, which outlives the object. Tests let the sequence run partway, end the object, then
 * read the letters, the position and the manager's count of live tweens.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

// Plays a sequence on its own rectangle and kills it with completion when
// switched off, putting the rectangle at a fixed place from its kill callback.
struct Slider : Component {
    std::string* log = nullptr;
    SequenceHandle sq;

    void Start() override {
        sq = tw::Sequence()
                 .Append(tw::DOAnchorPos(transform(), {100, 0}, 1))
                 .Append(tw::DOAnchorPos(transform(), {100, 100}, 1))
                 .OnComplete([this] { *log += "C"; });
    }
    void OnDisable() override {
        // Registered before Kill, which runs the callback at once; after it the sequence would be
        // dead.
        sq.OnKill([this] {
            *log += "K";
            transform()->SetAnchoredPosition({-5, -5});
        });
        sq.Kill(true);
    }
};

class TweenLifetimeTest : public WorldFixture {
  protected:
    Slider* MakeSlider() {
        GameObject* obj = world().CreateUIObject("Slider");
        Slider* s = obj->AddComponent<Slider>();
        // Must be set before time advances, because the callbacks dereference it without a null
        // check.
        s->log = &log;
        return s;
    }
    std::string log;
};

TEST_F(TweenLifetimeTest, SwitchingOffCompletesThenRunsTheKillCallback) {
    Slider* s = MakeSlider();
    Advance(0.5);
    s->gameObject()->SetActive(false);
    EXPECT_EQ(log, "CK");
    // Completion alone would leave (100, 100), so (-5, -5) shows that the kill callback wrote
    // last.
    EXPECT_EQ(s->transform()->anchoredPosition(), Vector2(-5, -5));
    EXPECT_FALSE(s->sq.IsActive());
}

TEST_F(TweenLifetimeTest, DestroyingDropsTheSequenceBeforeTheDisableHookRuns) {
    Slider* s = MakeSlider();
    Advance(0.5);
    world().Destroy(s->gameObject());
    Advance(1);
    // OnDisable then holds a dead handle, so neither its completion nor its new kill callback
    // runs.
    EXPECT_EQ(log, "");  // nothing reaches the dying object
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

TEST_F(TweenLifetimeTest, NewObjectInTheSameSlotInheritsNoTween) {
    GameObject* first = world().CreateUIObject("First");
    tw::DOAnchorPos(first->transform(), {50, 0}, 1);
    Advance(0.2);
    world().DestroyImmediate(first);
    GameObject* second = world().CreateUIObject("Second");  // may reuse the slot
    second->transform()->SetAnchoredPosition({0, 0});
    Advance(1);
    EXPECT_EQ(second->transform()->anchoredPosition(), Vector2(0, 0));
    EXPECT_FALSE(tw::IsTweening(second->id()));
}

}  // namespace
