/*
 * Turns a settings object into running tweens and returns while the coins are still in flight.
 * Play makes and places each coin, samples its curve, then queues a move sequence and, where asked
 * for, scale and fade sequences under the same delay. What follows the movement happens in the
 * callback that closes each move sequence; these callbacks share one counter, which tells them
 * which arrival is the last. They hold copies of the settings they need, so the caller's object
 * may go away once Play has returned.
 */
#include "state/coins/CoinFlight.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "state/coins/ICoinSounds.h"
#include "toolkit/curves/GUIBezierPathTool.h"
#include "toolkit/views/FadeTweens.h"

using engine::GameObject;
using engine::ObjectId;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Looked up anew at each use, because an arrival callback runs long after Play and must find the
// service of the world current at that time, or none.
ICoinSounds* CoinSounds() {
    engine::World* world = engine::World::Current();
    return world ? world->Find<ICoinSounds>() : nullptr;
}

engine::ui::Graphic* CoinImage(GameObject* coin) {
    return coin->GetComponentInChildren<engine::ui::Graphic>(true);
}

// Places a new coin as the flight's first steps describe; draws scale, then x, then y.
void PlaceCoin(GameObject* coin, const CoinFlightSettings& s) {
    Transform* t = coin->transform();
    t->SetParent(s.parent, false);
    t->SetLocalPosition(Vector3::zero());
    // Equal or reversed bounds give scaleMin and draw no random number.
    const float scale =
        s.scaleMin < s.scaleMax ? engine::Random::Range(s.scaleMin, s.scaleMax) : s.scaleMin;
    t->SetLocalScale(Vector3{scale, scale, scale});
    Vector2 anchored{0, 0};
    if (s.generatePlace) {
        // Half the width bounds both axes: an area 200 wide gives offsets from -100 to 100 in x
        // and also in y, whatever its height.
        const float h = s.generatePlace->rect().width * 0.5f;
        const float x = engine::Random::Range(-h, h);
        const float y = engine::Random::Range(-h, h);
        anchored = s.generatePlace->anchoredPosition() + Vector2{x, y};
    }
    t->SetAnchoredPosition(anchored);
    // Zero is a real value here and starts the coin fully transparent. The alpha is set before the
    // coin is activated, so it is not shown with the template's own alpha first.
    if (s.startAlpha >= 0) {
        if (auto* image = CoinImage(coin)) image->SetAlpha(s.startAlpha);
    }
    coin->SetActive(true);
}

engine::SequenceHandle StepSequence(ObjectId coinId, const std::vector<CoinTweenStep>& steps,
                                    const std::function<engine::TweenHandle(CoinTweenStep)>& make) {
    // Append puts each tween after the one before: steps of 0.4 s and 0.1 s end 0.5 s after the
    // sequence starts. Returning the handle lets the caller delay the steps as a whole.
    engine::SequenceHandle seq = engine::tw::Sequence(coinId);
    for (const CoinTweenStep& step : steps)
        seq.Append(make(step));
    return seq;
}

}  // namespace

CoinFlightSettings CoinFlightSettings::Reference(float seconds) {
    CoinFlightSettings s;
    s.duration = seconds;
    // The two fades together last as long as the movement: 2 seconds split into 1.6 and 0.4.
    s.fadeSteps = {{1, 0.8f * seconds}, {0, 0.2f * seconds}};
    return s;
}

// From (0, 4, 0) to (6, 0, 0) the midpoint is (3, 2, 0). RaisedMidpoint lifts it by half the
// distance, about 3.6. TowardLowCorner with fraction 0.6 goes from the corner (0, 0, 0) to (1.8,
// 1.2, 0), which bends the path below the straight line.
Vector3 CoinFlight::ControlPoint(Vector3 start, Vector3 end, CoinCurveShape shape, float fraction) {
    const Vector3 middle = Vector3::Lerp(start, end, 0.5f);
    if (shape == CoinCurveShape::RaisedMidpoint) {
        return middle + Vector3{0, Vector3::Distance(start, end) * 0.5f, 0};
    }
    const Vector3 corner{std::min(start.x, end.x), std::min(start.y, end.y), start.z};
    return Vector3::Lerp(corner, middle, fraction);
}

std::vector<GameObject*> CoinFlight::Play(const CoinFlightSettings& s) {
    std::vector<GameObject*> coins;
    // Neither callback runs after this return, so a caller that waits for onFlightArrived has to
    // check for an empty result.
    if (!s.parent || !s.target || s.coinTemplate.empty() || s.coinCount <= 0) return coins;
    engine::World& world = engine::World::Get();
    auto remaining = std::make_shared<int>(0);
    auto arrivedAll = std::make_shared<std::function<void()>>(s.onFlightArrived);
    for (int i = 0; i < s.coinCount; ++i) {
        GameObject* coin = world.Instantiate(s.coinTemplate, s.parent);
        // Coins already made fly on. The counter holds coins made, not coins requested, so if the
        // fourth of five fails, the third arrival still ends the flight.
        if (!coin) break;
        PlaceCoin(coin, s);
        coins.push_back(coin);
        ++*remaining;

        // Read after PlaceCoin, which moves the coin to its starting place. The target's position
        // is also taken once, so a target that moves later is not followed.
        const Vector3 start = coin->transform()->position();
        const Vector3 end = s.target->position();
        const Vector3 control = ControlPoint(start, end, s.curve, s.controlFraction);
        const std::vector<Vector3> points =
            GUIBezierPathTool::bezierPathForPoints({start, control, end}, s.resolution);
        const float delay = static_cast<float>(i) * s.stagger;
        const ObjectId coinId = coin->id();
        Transform* t = coin->transform();

        engine::SequenceHandle move = engine::tw::Sequence(coinId);
        // Each point gets the same time however far apart the points lie: ten points in 0.5 s take
        // 0.05 s each. An empty path skips the division, and the arrival callback is still
        // appended.
        const float step = points.empty() ? 0 : s.duration / static_cast<float>(points.size());
        for (const Vector3& p : points)
            move.Append(engine::tw::DOMove(t, p, step));
        // Holds the coin's id instead of its pointer, since the coin may be gone by then, even
        // through onCoinArrived. The counter is shared because it must outlive Play.
        move.AppendCallback([coinId, i, remaining, arrivedAll, arrived = s.onCoinArrived,
                             destroyDelay = s.destroyDelay] {
            if (ICoinSounds* sounds = CoinSounds()) sounds->PlayCoinDoneSound(0);
            if (arrived) arrived(i);
            engine::World& w = engine::World::Get();
            if (GameObject* c = w.Get(coinId)) w.Destroy(c, destroyDelay);
            // The coin is destroyed only after destroyDelay, so the last one may still exist when
            // onFlightArrived runs.
            if (--*remaining == 0 && *arrivedAll) (*arrivedAll)();
        });
        move.SetDelay(delay);
        if (ICoinSounds* sounds = CoinSounds()) {
            sounds->PlayCoinSound(static_cast<float>(i) * s.soundStagger);
        }

        if (!s.scaleSteps.empty()) {
            StepSequence(coinId, s.scaleSteps, [t](CoinTweenStep st) {
                return engine::tw::DOScale(t, st.endValue, st.seconds);
            }).SetDelay(delay);
        }
        if (auto* image = CoinImage(coin); image && !s.fadeSteps.empty()) {
            StepSequence(coinId, s.fadeSteps, [image](CoinTweenStep st) {
                return FadeTweens::DOFade(image, st.endValue, st.seconds);
            }).SetDelay(delay);
        }
    }
    return coins;
}
