/*
 * Flies coins from a start place to a target in a test world and checks their start, path, fading,
 * callbacks and removal. The fixture registers a coin template, lays out parent, place and target
 * under one root, and provides a fake that records the sounds asked for. Settings() turns these
 * into a complete flight, which a test then alters in the point it is about. Remember() has to
 * follow Play() at once, since it notes the ids by which coins are still counted after they are
 * destroyed. The curve test at the end needs no world.
 */
#include "state/coins/CoinFlight.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "state/support/FakeServices.h"
#include "support/WorldFixture.h"
#include "toolkit/curves/GUIBezierPathTool.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kCoin = "Test/Coin";

class CoinFlightTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world().RegisterTemplate(kCoin, [](engine::World& w, engine::Transform* parent) {
            GameObject* coin = w.CreateUIObject("Coin", parent);
            // The flight fades the coin through this image, and the fade test reads its alpha.
            coin->AddComponent<engine::ui::Image>();
            return coin;
        });
        GameObject* root = world().CreateUIObject("Root");
        parent_ = world().CreateUIObject("Parent", root->transform());
        place_ = world().CreateUIObject("Place", root->transform());
        // Half of 80 is 40, the furthest a coin may start from the centre at (-200, -300) along
        // either axis.
        place_->transform()->SetSizeDelta({80, 80});
        place_->transform()->SetAnchoredPosition({-200, -300});
        target_ = world().CreateUIObject("Target", root->transform());
        target_->transform()->SetAnchoredPosition({300, 500});
        world().Provide<ICoinSounds>(&sounds_);
    }

    CoinFlightSettings Settings() {
        // 0.5 is the flight time of a single coin in seconds. With five coins started 0.02 s
        // apart, the last one lands at 4 * 0.02 + 0.5 = 0.58 s.
        CoinFlightSettings s = CoinFlightSettings::Reference(0.5f);
        s.parent = parent_->transform();
        s.generatePlace = place_->transform();
        s.target = target_->transform();
        s.coinTemplate = kCoin;
        return s;
    }

    int LiveCoins() const {
        int n = 0;
        // The pointers serve only as map keys here and are never followed, because the coins
        // behind them may be gone.
        for (GameObject* c : coins_)
            n += world_->IsAlive(ids_.at(c)) ? 1 : 0;
        return n;
    }

    // Must be called while the coins are alive, since it reads their ids through the pointers.
    void Remember(const std::vector<GameObject*>& coins) {
        coins_ = coins;
        for (GameObject* c : coins)
            ids_[c] = c->id();
    }

    GameObject* parent_ = nullptr;
    GameObject* place_ = nullptr;
    GameObject* target_ = nullptr;
    state_test::FakeCoinSounds sounds_;
    std::vector<GameObject*> coins_;
    std::map<GameObject*, engine::ObjectId> ids_;
};

TEST_F(CoinFlightTest, FiveCoinsStartAroundTheSourceUnderTheParent) {
    Remember(CoinFlight::Play(Settings()));
    ASSERT_EQ(coins_.size(), 5u);
    for (GameObject* coin : coins_) {
        EXPECT_EQ(coin->transform()->parent(), parent_->transform());
        EXPECT_TRUE(coin->activeSelf());
        const float scale = coin->transform()->localScale().x;
        EXPECT_GE(scale, 0.7692308f);
        EXPECT_LE(scale, 0.7769231f);
        const Vector2 offset = coin->transform()->anchoredPosition() - Vector2{-200, -300};
        EXPECT_LE(std::abs(offset.x), 40.0f);
        EXPECT_LE(std::abs(offset.y), 40.0f);
    }
    // All sounds are asked for within Play, before any frame has run, each with its coin's start
    // delay.
    EXPECT_EQ(sounds_.coinSounds, (std::vector<float>{0.0f, 0.02f, 0.04f, 0.06f, 0.08f}));
}

TEST_F(CoinFlightTest, ACoinPassesThroughEverySampledPointOfItsCurve) {
    CoinFlightSettings s = Settings();
    // A single coin has no start delay, so its flight begins at once.
    s.coinCount = 1;
    Remember(CoinFlight::Play(s));
    ASSERT_EQ(coins_.size(), 1u);
    GameObject* coin = coins_[0];
    // Read before the first frame moves the coin. The curve is rebuilt from world positions, not
    // anchored ones.
    const Vector3 start = coin->transform()->position();
    const Vector3 end = target_->transform()->position();
    // Shape and factor have to match those in the reference settings; otherwise the points below
    // would lie on another curve.
    const Vector3 control =
        CoinFlight::ControlPoint(start, end, CoinCurveShape::TowardLowCorner, 0.6f);
    const std::vector<Vector3> points =
        GUIBezierPathTool::bezierPathForPoints({start, control, end}, 5);
    ASSERT_EQ(points.size(), 10u);

    std::vector<Vector3> seen;
    for (int frame = 0; frame < 40 && world().IsAlive(ids_[coin]); ++frame) {
        Frame();
        // The frame just run may have destroyed the coin, so it is checked again before its
        // transform is read.
        if (world().IsAlive(ids_[coin])) seen.push_back(coin->transform()->position());
    }
    for (const Vector3& p : points) {
        float nearest = 1e9f;
        // For each point of the curve the closest recorded position counts. It must lie within one
        // unit, so frames may not skip over a point or cut a corner.
        for (const Vector3& q : seen)
            nearest = std::min(nearest, Vector3::Distance(p, q));
        EXPECT_LT(nearest, 1.0f) << "point " << p.x << "," << p.y;
    }
    // The coin stays at the target for a moment before it is destroyed, so its last recorded
    // position is the end of the curve.
    EXPECT_LT(Vector3::Distance(seen.back(), end), 0.01f);
}

TEST_F(CoinFlightTest, CallbacksRunOnceAndCoinsAreDestroyedAfterArrival) {
    std::vector<int> arrived;
    int flights = 0;
    CoinFlightSettings s = Settings();
    s.onCoinArrived = [&](int i) { arrived.push_back(i); };
    s.onFlightArrived = [&] { ++flights; };
    Remember(CoinFlight::Play(s));

    Advance(0.55);  // the first coins have arrived, the last one flies until 0.58 s
    // The flight callback waits for the last coin, although the first has landed by now.
    EXPECT_EQ(flights, 0);
    EXPECT_EQ(LiveCoins(), 5);
    Advance(0.05);  // 0.60 s: all arrived, none destroyed yet (0.1 s after arrival)
    EXPECT_EQ(arrived, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(sounds_.doneSounds, 5);
    // Coin 0 lands at 0.5 s and is due to go at about 0.6 s, just now, so this asks only that some
    // coins are left.
    EXPECT_GT(LiveCoins(), 0);
    // At 0.75 s even the last coin is gone, as it was due at 0.58 + 0.1 = 0.68 s.
    Advance(0.15);
    EXPECT_EQ(LiveCoins(), 0);
    // Another second shows that neither callback runs again once the coins are gone.
    Advance(1.0);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(arrived.size(), 5u);
}

TEST_F(CoinFlightTest, TheImageFadesInThenOut) {
    CoinFlightSettings s = Settings();
    s.coinCount = 1;
    s.startAlpha = 0;
    Remember(CoinFlight::Play(s));
    auto* image = coins_[0]->GetComponent<engine::ui::Image>();
    // The start alpha applies before the first frame, so the coin never flashes up at full
    // strength.
    EXPECT_EQ(image->alpha(), 0.0f);
    Advance(0.4);
    EXPECT_NEAR(image->alpha(), 1.0f, 0.02f);
    Advance(0.1);
    // This is the moment of arrival. The coin lives on for 0.1 s after it, so the image pointer is
    // still valid.
    EXPECT_NEAR(image->alpha(), 0.0f, 0.05f);
}

TEST_F(CoinFlightTest, MissingReferencesMakeNoCoin) {
    struct Case {
        const char* name;
        void (*spoil)(CoinFlightSettings&);
    };
    const Case cases[] = {
        {"no parent", [](CoinFlightSettings& s) { s.parent = nullptr; }},
        {"no target", [](CoinFlightSettings& s) { s.target = nullptr; }},
        {"no template", [](CoinFlightSettings& s) { s.coinTemplate.clear(); }},
        {"unknown template", [](CoinFlightSettings& s) { s.coinTemplate = "Nope/Coin"; }},
    };
    for (const Case& c : cases) {
        CoinFlightSettings s = Settings();
        c.spoil(s);
        EXPECT_TRUE(CoinFlight::Play(s).empty()) << c.name;
    }
    // The settings are refused before any sound is asked for, even where only the template lookup
    // fails.
    EXPECT_TRUE(sounds_.coinSounds.empty());
}

TEST(CoinFlightCurveTest, ControlPointsOfBothShapes) {
    struct Case {
        Vector3 start, end;
        CoinCurveShape shape;
        Vector3 expected;
    };
    // The height z follows the same rule as x and y: from the start's z, 0.6 of the way to the
    // middle. In the first case that is 0.6 * 2.5 = 1.5, in the second 3 + 0.6 * (1.5 - 3) = 2.1.
    // The raised midpoint makes no use of the 0.6 passed in.
    const Case cases[] = {
        // corner (0, 0), middle (50, 100): 0.6 of the way
        {{0, 0, 0}, {100, 200, 5}, CoinCurveShape::TowardLowCorner, {30, 60, 1.5f}},
        // corner (0, 0) again from the other side, z of the start
        {{100, 0, 3}, {0, 200, 0}, CoinCurveShape::TowardLowCorner, {30, 60, 2.1f}},
        // midpoint (50, 0) raised by half the distance 100
        {{0, 0, 0}, {100, 0, 0}, CoinCurveShape::RaisedMidpoint, {50, 50, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 p = CoinFlight::ControlPoint(c.start, c.end, c.shape, 0.6f);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
}

}  // namespace
