// The animator's parameters and transitions, clip events and the clip player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "support/WorldFixture.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;

// Counts the methods its clips call by name.
class Listener : public engine::Component {
  public:
    // Names in the order the calls came, so a test sees both how often and in which order events
    // fired.
    std::vector<std::string> heard;
    // A clip event carries only a method name; these two registrations are what connects the names
    // to code.
    void Awake() override {
        AnswerMessage("HideThis", [this] { heard.push_back("HideThis"); });
        AnswerMessage("Step", [this] { heard.push_back("Step"); });
    }
};

// Idle <-> Walk on a bool, any state -> Attack on a trigger, Attack -> Idle
// at its end, Walk -> Run above a speed; "Disappear" (0.5 s) calls HideThis at its end.
std::shared_ptr<engine::AnimatorController> Knight() {
    // Each call builds a new controller with its own clips. Run and Gone have no transition of
    // their own, so only the two any-state transitions lead out of them.
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("isWalking", AnimatorParameterType::Bool)
        .AddParameter("Attack", AnimatorParameterType::Trigger)
        .AddParameter("Speed", AnimatorParameterType::Float)
        .AddParameter("Disappear", AnimatorParameterType::Trigger);
    auto walk = engine::AnimationClip::Make("walk", 1, true);
    // Event times are in seconds from the start of the clip, so Step falls in the middle of the 1
    // s walk and HideThis exactly on the end of the 0.5 s vanish.
    walk->AddEvent(0.5f, "Step");
    auto vanish = engine::AnimationClip::Make("vanish", 0.5f);
    vanish->AddEvent(0.5f, "HideThis");
    // Shrinks from full size to nothing, which lets a test tell the last pose from the first.
    vanish->scale = {{0, {1, 1, 1}}, {0.5f, {0, 0, 0}}};
    c->AddState("Idle", engine::AnimationClip::Make("idle", 1, true))
        .AddState("Walk", walk)
        .AddState("Run", engine::AnimationClip::Make("run", 0.6f, true))
        .AddState("Attack", engine::AnimationClip::Make("attack", 0.8f))
        .AddState("Gone", vanish);
    // An empty source state stands for any state. The last transition has no conditions and waits
    // for the clip instead: an exit time of 1 is one full pass, 0.8 s for Attack.
    c->AddTransition({"Idle", "Walk", {{"isWalking", AnimatorConditionMode::If}}})
        .AddTransition({"Walk", "Idle", {{"isWalking", AnimatorConditionMode::IfNot}}})
        .AddTransition({"Walk", "Run", {{"Speed", AnimatorConditionMode::Greater, 4}}})
        .AddTransition({"", "Attack", {{"Attack", AnimatorConditionMode::If}}})
        .AddTransition({"", "Gone", {{"Disappear", AnimatorConditionMode::If}}})
        .AddTransition(AnimatorTransition{"Attack", "Idle", {}, true, 1});
    return c;
}

class AnimatorTest : public testing_support::WorldFixture {
  protected:
    // The base set-up must run first, since Make creates the object in the world it prepares. The
    // two pointers are only borrowed; the fixture never deletes them.
    void SetUp() override {
        WorldFixture::SetUp();
        engine::GameObject* o = Make("Knight");
        listener_ = o->AddComponent<Listener>();
        animator_ = o->AddComponent<engine::Animator>();
        animator_->SetController(Knight());
    }
    std::string State() { return animator_->GetCurrentAnimatorStateInfo(0).name; }
    engine::Animator* animator_ = nullptr;
    Listener* listener_ = nullptr;
};

// Idle is current before the test has run a frame, and each change of parameter takes effect in
// the next Frame. Speed 3 is below the limit of 4 and keeps Walk; 5 passes it.
TEST_F(AnimatorTest, ParametersLeadFromStateToState) {
    EXPECT_EQ(State(), "Idle");
    animator_->SetBool("isWalking", true);
    Frame();
    EXPECT_EQ(State(), "Walk");
    animator_->SetFloat("Speed", 3);
    Frame();
    EXPECT_EQ(State(), "Walk");
    animator_->SetFloat("Speed", 5);
    Frame();
    EXPECT_EQ(State(), "Run");
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo().IsName("Run"));
}

// The trigger must be cleared when its transition is taken, because the transition starts from any
// state and would otherwise fire again. After 0.5 s the 0.8 s clip is still running; another 0.4 s
// makes 0.9 s and passes its end.
TEST_F(AnimatorTest, ATriggerIsUsedUpByItsTransitionAndTheClipEndLeadsBack) {
    animator_->SetTrigger("Attack");
    Frame();
    EXPECT_EQ(State(), "Attack");
    EXPECT_FALSE(animator_->GetBool("Attack")) << "used up";
    Advance(0.5);
    EXPECT_EQ(State(), "Attack") << "no re-entry while the trigger is clear";
    Advance(0.4);
    EXPECT_EQ(State(), "Idle") << "back at the end of the clip";
}

TEST_F(AnimatorTest, ClipEventsCallMethodsByNameOncePerPass) {
    animator_->SetBool("isWalking", true);
    // Step is due at 0.5, 1.5 and 2.5 s of walking, so 2.6 s gives three calls with a little time
    // to spare.
    Advance(2.6);  // two and a half passes of the walk
    EXPECT_EQ(listener_->heard, (std::vector<std::string>{"Step", "Step", "Step"}));
}

// 1.5 s is three times the length of the clip. The event on its very end must neither be missed
// nor repeated while the state stays, the normalized time stops at 1, and the scale holds its last
// key.
TEST_F(AnimatorTest, TheEndOfAClipCallsItsEndEventOnceAndKeepsItsLastPose) {
    animator_->SetTrigger("Disappear");
    Advance(1.5);
    EXPECT_EQ(listener_->heard, (std::vector<std::string>{"HideThis"}));
    EXPECT_EQ(State(), "Gone");
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo().normalizedTime, 1);
    EXPECT_EQ(animator_->transform()->localScale(), (engine::Vector3{0, 0, 0}));
}

// One warning for the parameter and one for the state. The exact count also means that set-up and
// the frame itself log no warnings.
TEST_F(AnimatorTest, UnknownNamesAreWarnedAboutAndChangeNothing) {
    animator_->SetBool("isFlying", true);
    animator_->Play("Dance");
    Frame();
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 2u);
}

// The ids depend on upper and lower case.
TEST(AnimatorHashTest, TheSameNameGivesTheSameId) {
    EXPECT_EQ(engine::Animator::StringToHash("Disappear"),
              engine::Animator::StringToHash("Disappear"));
    EXPECT_NE(engine::Animator::StringToHash("Disappear"),
              engine::Animator::StringToHash("disappear"));
}

// Here clips are started by name on the object itself, with no controller or states.
class ClipPlayerTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        player_ = Make("Runner")->AddComponent<engine::Animation>();
        player_->AddClip(engine::AnimationClip::Make("Run", 1, true));
        player_->AddClip(engine::AnimationClip::Make("JumpUp", 0.5f));
    }
    engine::Animation* player_ = nullptr;
};

// 0.25 s of the 0.5 s jump is a normalized time of 0.5, and the second Play must leave it there.
// Another 0.5 s takes it past the end, where it stops and stays at 1. Run is 1 s long, so 2.5 s
// reads as 2.5 and not as the 0.5 of its current pass. Playing a name that was never added returns
// false.
TEST_F(ClipPlayerTest, PlayingTheSameClipAgainGoesOnAndAOnceClipStopsAtItsEnd) {
    ASSERT_TRUE(player_->Play("JumpUp"));
    Advance(0.25);
    player_->Play("JumpUp");
    EXPECT_NEAR(player_->state("JumpUp")->normalizedTime(), 0.5f, 0.05f) << "not rewound";
    Advance(0.5);
    EXPECT_FALSE(player_->IsPlaying("JumpUp"));
    EXPECT_FLOAT_EQ(player_->state("JumpUp")->normalizedTime(), 1);
    player_->Play("Run");
    Advance(2.5);
    EXPECT_TRUE(player_->IsPlaying("Run"));
    EXPECT_FALSE(player_->IsPlaying("JumpUp"));
    EXPECT_NEAR(player_->state("Run")->normalizedTime(), 2.5f, 0.05f) << "looping clips count on";
    player_->Stop();
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_FALSE(player_->Play("Fly"));
}

}  // namespace
