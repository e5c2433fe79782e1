// The tank duel: hits and pickups as tables, the spawner, the fire keys, and
// a duel played with scripted keys.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/Rigidbody.h"
#include "prototypes/PrototypeFixture.h"
#include "prototypes/tank_duel/ItemManager.h"
#include "prototypes/tank_duel/Shell.h"
#include "prototypes/tank_duel/TankAttack.h"
#include "prototypes/tank_duel/TankHealth.h"
#include "prototypes/tank_duel/TankMovement.h"
#include "support/ReferenceImage.h"

namespace {

using engine::KeyCode;
using engine::Vector3;
using tank_duel::ItemManager;
using tank_duel::TankHealth;
using tank_duel::TankMovement;

// Fixture that starts the prototype afresh for a test and keeps plain pointers to both tanks. They
// are looked up once, so after a hit that may end a tank the tests ask Find by name again instead
// of reading through tank2_.
class TankDuelTest : public prototypes_test::PrototypeFixture {
  protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests may use tank1_ and tank2_
    // without a null check.
    void SetUp() override {
        PrototypeFixture::SetUp();
        Start("tank-duel");
        tank1_ = driver().Find("Tank1");
        tank2_ = driver().Find("Tank2");
        ASSERT_NE(tank1_, nullptr);
        ASSERT_NE(tank2_, nullptr);
    }
    TankHealth* health(engine::GameObject* tank) { return tank->GetComponent<TankHealth>(); }
    ItemManager* spawner() { return driver().Find("ItemManager")->GetComponent<ItemManager>(); }
    // The spawner and the pickups carry the same component. What tells them apart is ItemPos: the
    // spawner has its list of places filled, a pickup has none. Filling ItemPos on a pickup would
    // hide it from this list.
    std::vector<engine::GameObject*> Pickups() {
        std::vector<engine::GameObject*> out;
        for (ItemManager* m : world().FindObjectsOfType<ItemManager>())
            if (m->ItemPos.empty()) out.push_back(m->gameObject());
        return out;
    }

    // Matches the exact name against everything recorded so far, so a sound from earlier in the
    // same test counts too.
    bool AudioOutputPlayed(const std::string& name) {
        for (const std::string& played : engine::AudioOutput::Of(world()).recorder().PlayedNames())
            if (played == name) return true;
        return false;
    }

    engine::GameObject* tank1_ = nullptr;
    engine::GameObject* tank2_ = nullptr;
};

// --- hits -----------------------------------------------------------------------------

struct HitCase {
    const char* name;
    int hp;
    std::vector<int> shooterDamage;  // one hit each, in quick succession
    int victimDamage;                // the hit tank's own bonus
    // Not read when destroyed is true, because the test returns before the comparison.
    int hpAfter;
    bool destroyed = false;
};

class HitTest : public TankDuelTest, public ::testing::WithParamInterface<HitCase> {};

// The message carries the shooter's bonus and the hit adds 8 to it: 100 - (8 + 5) = 87. Three hits
// with no bonus cost 3 * 8 = 24 and leave 76. They are sent with no frame between them, so a pause
// that ignored repeated hits would show here.
TEST_P(HitTest, AHitCostsEightPlusTheShootersDamage) {
    const HitCase& c = GetParam();
    TankHealth* victim = health(tank2_);
    victim->hp = c.hp;
    victim->damage = c.victimDamage;
    for (int d : c.shooterDamage)
        tank2_->SendMessage("TakeDamage", d);
    driver().Frame();
    // The victim pointer belongs to the tank that has just gone, so this branch looks only at the
    // world and returns before the reads below.
    if (c.destroyed) {
        EXPECT_EQ(driver().Find("Tank2"), nullptr);
        EXPECT_NE(driver().Find("Explosion"), nullptr);
        return;
    }
    ASSERT_NE(driver().Find("Tank2"), nullptr);
    EXPECT_EQ(victim->hp, c.hpAfter);
    EXPECT_EQ(victim->damage, c.victimDamage);
}

// Rows 8 and 9 sit on either side of the edge: 8 - 8 = 0 destroys the tank, 9 - 8 = 1 keeps it.
// The last row starts at 0 and expects the tank still present with hp 0, so a hit on it neither
// goes negative nor destroys it.
INSTANTIATE_TEST_SUITE_P(
    Hits, HitTest,
    ::testing::Values(HitCase{"OneHit", 100, {0}, 0, 92},
                      HitCase{"HitsInQuickSuccessionCostTheSame", 100, {0, 0, 0}, 0, 76},
                      HitCase{"TheShootersDamagePickupCounts", 100, {5}, 0, 87},
                      HitCase{"TheVictimsOwnDamagePickupDoesNot", 100, {0}, 5, 92},
                      HitCase{"EightOrLessDies", 8, {0}, 0, 0, true},
                      HitCase{"NineSurvives", 9, {0}, 0, 1},
                      HitCase{"ADeadTankTakesNothing", 0, {0}, 0, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// --- pickups ----------------------------------------------------------------------------

struct BonusCase {
    const char* name;
    const char* message;
    int times;
    // With several pickups the times count from the last one.
    std::vector<std::pair<double, int>> timeline;  // seconds after the pickup, value then
};

class BonusTest : public TankDuelTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusTest, PickupsWearOff) {
    const BonusCase& c = GetParam();
    const std::string message = c.message;
    // Picks the field the message changes. Speed is cut to an int so that one table type serves
    // all three bonuses; a message other than the two named here reads hp.
    auto value = [&] {
        if (message == "Add_Speed")
            return static_cast<int>(tank1_->GetComponent<TankMovement>()->speed);
        if (message == "Add_Damage") return health(tank1_)->damage;
        return health(tank1_)->hp;
    };
    for (int i = 0; i < c.times; ++i) {
        tank1_->SendMessage(c.message);
        // Pickups are 3 s apart, with no wait after the last, so time zero of the timeline is the
        // moment of the last pickup.
        if (i + 1 < c.times) driver().Seconds(3);
    }
    double now = 0;
    for (const auto& [at, expected] : c.timeline) {
        // The table holds absolute times while the driver takes durations, so only the difference
        // is run: from 9.8 to 10.2 that is 0.4 s.
        driver().Seconds(at - now);
        now = at;
        EXPECT_EQ(value(), expected) << "at " << at << " s";
    }
}

// Two speed pickups lift 5 to 15. The first was taken 3 s before the timeline starts, so its ten
// seconds end at 7 (10 left at 7.2) and the second's end at 10 (5 left at 10.2). A shared timer
// would drop both at once.
INSTANTIATE_TEST_SUITE_P(
    Pickups, BonusTest,
    ::testing::Values(BonusCase{"HealthAboveTheCapLastsATenthOfASecond", "Add_Health", 1,
                                {{0.0, 105}, {0.2, 100}}},
                      BonusCase{"DamageLastsTenSeconds", "Add_Damage", 1,
                                {{0.0, 5}, {9.8, 5}, {10.2, 0}}},
                      BonusCase{"TwoSpeedPickupsFallBackOneByOne", "Add_Speed", 2,
                                {{0.0, 15}, {7.2, 10}, {10.2, 5}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TankDuelTest, ATankDrivingOverAPickupTakesIt) {
    // Stops the timed spawning, so the pickup placed below is the only one and No_Item changes
    // only through it.
    spawner()->CancelInvoke();
    world().Instantiate("TankDuel/AddDamage")->transform()->SetPosition({-6, 0.5f, 0});
    // The pickup was made around the spawner, so its place is booked by hand; taking it must bring
    // the count back to 0.
    spawner()->No_Item = 1;
    driver().Hold(KeyCode::W, 0.8);
    driver().Frame(2);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_EQ(health(tank1_)->damage, 5);
    EXPECT_EQ(spawner()->No_Item, 0);
    EXPECT_TRUE(AudioOutputPlayed("gamehint"));
}

TEST_F(TankDuelTest, APickupDestroyedByAShellStillFreesTheSpawnersPlace) {
    spawner()->CancelInvoke();
    world().Instantiate("TankDuel/AddHealth")->transform()->SetPosition({-5, 0.8f, 0});
    // Set to 2 with a single pickup in the world: the expected 1 shows that the loss takes one off
    // the count rather than counting the pickups again.
    spawner()->No_Item = 2;
    driver().Tap(KeyCode::Space);
    driver().Seconds(1);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_EQ(spawner()->No_Item, 1);
    EXPECT_EQ(health(tank1_)->hp, 100);
}

TEST_F(TankDuelTest, TheSpawnerKeepsAtMostTwoPickupsAndGoesOnAfterOneIsTaken) {
    driver().Seconds(12);
    EXPECT_EQ(Pickups().size(), 2u);
    EXPECT_EQ(spawner()->No_Item, 2);
    // Moving a pickup onto tank 2 stands in for driving there; the frames after it let the contact
    // be noticed before the count is read.
    Pickups().front()->transform()->SetPosition(tank2_->transform()->position());
    driver().Frame(2);
    EXPECT_EQ(spawner()->No_Item, 1);
    // Time for the spawner to fill the freed place, which shows it did not stop for good when it
    // reached two.
    driver().Seconds(2.5);
    EXPECT_EQ(Pickups().size(), 2u);
}

TEST_F(TankDuelTest, KindsAndPlacesDifferFromTheLastAndFollowTheSeed) {
    ItemManager* items = spawner();
    items->CancelInvoke();
    auto draws = [&] {
        std::vector<std::pair<int, int>> out;
        engine::Random::InitState(99);
        // A draw depends on the kind and place before it, so these are reset along with the seed;
        // otherwise the second run would start from the first run's last pair and could differ.
        items->Item = items->Item_Pos = 0;
        items->No_Item = 5;  // nothing is made
        for (int i = 0; i < 40; ++i) {
            items->Create_Item();
            out.emplace_back(items->Item, items->Item_Pos);
        }
        return out;
    };
    const std::vector<std::pair<int, int>> first = draws();
    // Starts at 1 because an entry is compared with the one before it.
    for (size_t i = 1; i < first.size(); ++i) {
        EXPECT_NE(first[i].first, first[i - 1].first);
        EXPECT_NE(first[i].second, first[i - 1].second);
    }
    EXPECT_EQ(draws(), first);
    EXPECT_TRUE(Pickups().empty());
}

// --- firing and driving ------------------------------------------------------------------

TEST_F(TankDuelTest, EachPlayerFiresWithADifferentKey) {
    EXPECT_EQ(tank1_->GetComponent<tank_duel::TankAttack>()->firekey, KeyCode::Space);
    EXPECT_EQ(tank2_->GetComponent<tank_duel::TankAttack>()->firekey, KeyCode::Return);
    driver().Tap(KeyCode::Space);
    EXPECT_EQ(world().FindObjectsOfType<tank_duel::Shell>().size(), 1u);
    // The first shell is still in flight, so the count goes to 2 rather than staying at 1.
    driver().Tap(KeyCode::Return);
    EXPECT_EQ(world().FindObjectsOfType<tank_duel::Shell>().size(), 2u);
}

TEST_F(TankDuelTest, ADuelPlayedWithKeys) {
    // Player 1 fires across the field: the shell hits player 2 for 8.
    driver().Tap(KeyCode::Space);
    driver().Seconds(2);
    EXPECT_EQ(health(tank2_)->hp, 92);
    EXPECT_EQ(health(tank1_)->hp, 100);
    // Player 2 takes a damage pickup and fires back: 13.
    tank2_->SendMessage("Add_Damage");
    driver().Tap(KeyCode::Return);
    driver().Seconds(2);
    // 8 for the hit and 5 from the pickup: 100 - 13 = 87.
    EXPECT_EQ(health(tank1_)->hp, 87);
    // Player 1 drives forward (towards +x) and turns.
    const Vector3 before = tank1_->transform()->position();
    driver().Hold(KeyCode::W, 0.5);
    EXPECT_GT(tank1_->transform()->position().x, before.x + 1);
    // D turns right: the tank's forward swings from +x towards -z.
    driver().Hold(KeyCode::D, 0.1);
    EXPECT_LT(tank1_->transform()->forward().z, -0.1f);
    // Twelve quick hits end player 2.
    for (int i = 0; i < 12; ++i)
        tank2_->SendMessage("TakeDamage", 0);
    // Player 2 has 92 left; eleven hits of 8 would leave 4, and the twelfth ends it.
    driver().Frame(2);
    EXPECT_EQ(driver().Find("Tank2"), nullptr);
    EXPECT_TRUE(AudioOutputPlayed("openbox"));
}

TEST_F(TankDuelTest, FirstFrame) {
    driver().Seconds(0.5);
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 1280, 800, testing_support::ReferenceImagePath("prototypes", "tank-duel")));
}

}  // namespace
