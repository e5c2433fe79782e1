/*
 * Builds tweens that move, turn, scale, punch, shake or lead a Transform along a path. A public
 * function checks its arguments, wraps the property in a getter and a setter, and gives a Tweener
 * to Bind, which registers the tween under the game object's id. Tweeners read their starting
 * value in Start and write through Apply, so Start must come before the first Apply. They hold the
 * Transform as a plain pointer without owning it, so it must be alive whenever they run.
 */
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/tween/PropertyTweener.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/Tweens.h"

namespace engine::tw {
namespace {

// Callers return an empty handle when this is true. It has to run before Bind, which reads the
// game object through the pointer.
bool Missing(const Transform* t, const char* what) {
    if (t) return false;
    Log::Warning(std::string("Tween: ") + what + " was given no transform");
    return true;
}

// The common last step for the tweens made here: creates the tween, hands it the tweener and
// returns a handle made from its id. The transform must not be null.
TweenHandle Bind(Transform* t, float duration, std::unique_ptr<Tweener> tweener,
                 Ease ease = kDefaultEase) {
    Tween& tween = TweenManager::Get().Create(Tween::Kind::Property, t->gameObject()->id());
    // Negative durations, and NaN, become 0.
    tween.duration = duration > 0 ? duration : 0;
    tween.tweener = std::move(tweener);
    tween.ease = ease;
    return TweenHandle(tween.id());
}

// Wraps a getter and setter pair in a PropertyTweener with the default ease. T is named by the
// callers, since it cannot be deduced from lambdas. In Blend mode `end` holds the change to add,
// not a final value.
template <class T>
TweenHandle BindValue(Transform* t, float duration, std::function<T()> getter,
                      std::function<void(T)> setter, T end, bool snapping,
                      typename PropertyTweener<T>::Mode mode = PropertyTweener<T>::Mode::Absolute) {
    return Bind(t, duration,
                std::make_unique<PropertyTweener<T>>(std::move(getter), std::move(setter), end,
                                                     mode, snapping));
}

// --- rotation -------------------------------------------------------------------

Quaternion WorldRotation(const Transform* t) {
    // Walks up to the root and puts each ancestor's rotation on the left, so the result is root *
    // ... * parent * local.
    Quaternion q = t->localRotation();
    for (const Transform* p = t->parent(); p; p = p->parent())
        q = p->localRotation() * q;
    return q;
}

// Solves world = parent * local for the local rotation. The parent's rotation is worked out at the
// time of the call, so a parent that turns during the tween is taken into account. A root uses the
// identity.
void SetWorldRotation(Transform* t, Quaternion q) {
    const Quaternion parent = t->parent() ? WorldRotation(t->parent()) : Quaternion::identity();
    t->SetLocalRotation(parent.Inverse() * q);
}

// The signed turn in degrees, within -180..180. fmod leaves a value between -360 and 360, so one
// correction is enough: from 350 to 10 gives -340, then 20. A difference of exactly 180 keeps its
// sign.
float ShortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Interpolates a turn in Euler angles and makes the quaternion from the scaled angles at each
// step. Interpolating between two quaternions instead would lose whole turns, since 0 and 720
// degrees are the same rotation.
class RotationTweener : public Tweener {
  public:
    RotationTweener(Transform* t, Vector3 end, RotateMode mode, bool world)
        : t_(t), end_(end), mode_(mode), world_(world) {}

    void Start() override {
        // The start is read in the same space that Apply writes to; mixing the two would make the
        // object jump at its first step.
        startRotation_ = world_ ? WorldRotation(t_) : t_->localRotation();
        startEuler_ = startRotation_.eulerAngles();
        switch (mode_) {
            case RotateMode::Fast:
                // Each axis takes its own shortest turn, so an end value of 370 is reached as 10.
                change_ = {ShortestTurn(startEuler_.x, end_.x), ShortestTurn(startEuler_.y, end_.y),
                           ShortestTurn(startEuler_.z, end_.z)};
                break;
            case RotateMode::FastBeyond360:
                // No wrapping: from 0 to 720 turns twice, and from 350 to 10 turns back by 340
                // degrees.
                change_ = end_ - startEuler_;
                break;
            case RotateMode::WorldAxisAdd:
            case RotateMode::LocalAxisAdd:
                // The end value is already the change, so the start angles do not matter here.
                change_ = end_;
                break;
        }
    }

    void Apply(float eased, int increments) override {
        // Scaled by loops as well as progress: with a change of 90, progress 0.5 and one
        // increment, the turn is 135 degrees.
        const Vector3 turn = change_ * (eased + static_cast<float>(increments));
        Quaternion q;
        switch (mode_) {
            case RotateMode::Fast:
            case RotateMode::FastBeyond360:
                q = Quaternion::Euler(startEuler_ + turn);
                break;
            case RotateMode::WorldAxisAdd:
                // On the left the turn is made in the outer frame: the world's axes for a world
                // tween, the parent's axes for a local one.
                q = Quaternion::Euler(turn) * startRotation_;
                break;
            case RotateMode::LocalAxisAdd:
                // On the right the turn is made in the object's own starting frame.
                q = startRotation_ * Quaternion::Euler(turn);
                break;
        }
        if (world_) {
            SetWorldRotation(t_, q);
        } else {
            t_->SetLocalRotation(q);
        }
    }

  private:
    Transform* t_;
    Vector3 end_;
    RotateMode mode_;
    bool world_;
    // Start's snapshot: the add modes use the quaternion and the Fast modes the angles. Apply
    // computes from it afresh, so rounding errors do not build up from step to step.
    Quaternion startRotation_;
    Vector3 startEuler_, change_;
};

// --- punch and shake ------------------------------------------------------------------

// Adds an offset that runs through `points` (from no offset to the last
// point, which is no offset again) to the value read at the start.
class OffsetTweener : public Tweener {
  public:
    // `points` must not be empty, because OffsetAt reads its last entry. PunchPoints and
    // ShakePoints return at least two.
    OffsetTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                  std::vector<Vector3> points, bool snapping)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          points_(std::move(points)),
          snapping_(snapping) {}

    void Start() override { base_ = getter_(); }

    // The loop increments are ignored, because an offset that ends at zero leaves no change to
    // carry into the next loop. The value is written as base plus offset, so changes made to the
    // property by others during the tween are overwritten.
    void Apply(float eased, int) override {
        Vector3 value = base_ + OffsetAt(eased);
        // Snaps the final value rather than the offset, so a fractional base is snapped too.
        if (snapping_) value = tween_value::Snap(value);
        setter_(value);
    }

  private:
    // Finds the offset on n equal segments, the first of which runs from zero to points_[0]. With
    // 4 points and eased 0.375, along is 1.5, so the result is halfway between points_[0] and
    // points_[1].
    Vector3 OffsetAt(float eased) const {
        const float n = static_cast<float>(points_.size());
        // An ease that overshoots is cut off here, which also keeps the conversion to an index
        // from seeing a negative number.
        const float along = std::clamp(eased, 0.0f, 1.0f) * n;
        const size_t i = static_cast<size_t>(along);
        // At eased 1 the index equals the number of points, one past the end.
        if (i >= points_.size()) return points_.back();
        const Vector3 from = i == 0 ? Vector3::zero() : points_[i - 1];
        return Vector3::Lerp(from, points_[i], along - static_cast<float>(i));
    }

    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::vector<Vector3> points_;
    bool snapping_;
    Vector3 base_;
};

// Vibrato counts swings per second: 10 over 0.5 seconds gives 5. The minimum of 2 leaves room for
// one swing and the final return to zero, also for very short or zero durations.
int SwingCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Alternates between the punch direction and its opposite with linearly shrinking size. For a
// punch of 10, 4 swings and elasticity 0.5 the offsets are 10, -3.75, 5 and 0.
std::vector<Vector3> PunchPoints(Vector3 punch, float duration, int vibrato, float elasticity) {
    const int n = SwingCount(vibrato, duration);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vector3> points;
    for (int i = 0; i < n; ++i) {
        const float decay = static_cast<float>(n - i) / static_cast<float>(n);
        if (i == n - 1) {
            // Ends at no offset, so the property returns to its starting value; this test must
            // come before the even and odd ones.
            points.push_back(Vector3::zero());
        } else if (i % 2 == 0) {
            points.push_back(punch * decay);
        } else {
            // Elasticity scales just the backswing: 0 returns to the start value without passing
            // it, 1 swings back as far as the decay allows.
            points.push_back(punch * (-decay * elasticity));
        }
    }
    return points;
}

// Picks the random directions when the tween is created, not when it starts, so loops repeat the
// same shake. The offsets lie in the XY plane and z stays 0.
std::vector<Vector3> ShakePoints(Vector3 strength, float duration, int vibrato, float randomness,
                                 bool fadeOut) {
    const int n = SwingCount(vibrato, duration);
    float angle = Random::Range(0.0f, 360.0f);
    std::vector<Vector3> points;
    for (int i = 0; i < n; ++i) {
        if (i == n - 1) {
            points.push_back(Vector3::zero());
            break;
        }
        // Points to the opposite side, off by up to `randomness` degrees either way. With 0 the
        // shake goes back and forth along one line.
        if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
        // With 5 swings and fadeOut the factors are 1, 0.8, 0.6 and 0.4 before the closing zero.
        // Without it the swings keep full strength until the last point.
        const float decay = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
        const float rad = angle * Mathf::Deg2Rad;
        points.push_back(
            {std::cos(rad) * strength.x * decay, std::sin(rad) * strength.y * decay, 0});
    }
    return points;
}

TweenHandle BindOffset(Transform* t, float duration, std::function<Vector3()> getter,
                       std::function<void(Vector3)> setter, std::vector<Vector3> points,
                       bool snapping) {
    // Eased as a whole; the swings are spaced evenly unless told otherwise.
    return Bind(t, duration,
                std::make_unique<OffsetTweener>(std::move(getter), std::move(setter),
                                                std::move(points), snapping),
                Ease::Linear);
}

// --- paths -----------------------------------------------------------------------------

class PathTweener : public Tweener {
  public:
    // Keeps the way points until Start, because the path also needs the value the property has at
    // that moment.
    PathTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                std::vector<Vector3> waypoints, PathType type, int resolution)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          waypoints_(std::move(waypoints)),
          type_(type),
          resolution_(resolution) {}

    void Start() override {
        // The current value becomes the first point, so even one way point gives a path with two
        // ends.
        std::vector<Vector3> points{getter_()};
        points.insert(points.end(), waypoints_.begin(), waypoints_.end());
        // The shift from start to end, which Apply adds once per loop increment.
        change_ = points.back() - points.front();
        path_ = TweenPath(points, type_, resolution_);
    }

    void Apply(float eased, int increments) override {
        // For a path from x = 0 to x = 10, one increment moves it to run from 10 to 20, so an
        // incremental loop goes on where the last one ended.
        setter_(path_.PointAt(eased) + change_ * static_cast<float>(increments));
    }

  private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    TweenPath path_;
    Vector3 change_;
};

}  // namespace

// --- rect transform ----------------------------------------------------------------

TweenHandle DOAnchorPos(Transform* t, Vector2 end, float duration, bool snapping) {
    if (Missing(t, "DOAnchorPos")) return {};
    return BindValue<Vector2>(
        t, duration, [t] { return t->anchoredPosition(); },
        [t](Vector2 v) { t->SetAnchoredPosition(v); }, end, snapping);
}

TweenHandle DOAnchorPosX(Transform* t, float end, float duration, bool snapping) {
    if (Missing(t, "DOAnchorPosX")) return {};
    return BindValue<float>(
        t, duration, [t] { return t->anchoredPosition().x; },
        [t](float x) {
            // Reads y at each step rather than at the start, so a separate tween of y can run at
            // the same time without being undone.
            t->SetAnchoredPosition({x, t->anchoredPosition().y});
        },
        end, snapping);
}

TweenHandle DOAnchorPosY(Transform* t, float end, float duration, bool snapping) {
    if (Missing(t, "DOAnchorPosY")) return {};
    return BindValue<float>(
        t, duration, [t] { return t->anchoredPosition().y; },
        [t](float y) {
            // The mirror of DOAnchorPosX: x is read afresh, so tweens of the two axes can overlap.
            t->SetAnchoredPosition({t->anchoredPosition().x, y});
        },
        end, snapping);
}

TweenHandle DOSizeDelta(Transform* t, Vector2 end, float duration, bool snapping) {
    if (Missing(t, "DOSizeDelta")) return {};
    return BindValue<Vector2>(
        t, duration, [t] { return t->sizeDelta(); }, [t](Vector2 v) { t->SetSizeDelta(v); }, end,
        snapping);
}

// --- position ------------------------------------------------------------------------

TweenHandle DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
    if (Missing(t, "DOLocalMove")) return {};
    return BindValue<Vector3>(
        t, duration, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
        end, snapping);
}

TweenHandle DOLocalMoveX(Transform* t, float end, float duration, bool snapping) {
    if (Missing(t, "DOLocalMoveX")) return {};
    return BindValue<float>(
        t, duration, [t] { return t->localPosition().x; },
        [t](float x) {
            // Takes the current position and replaces one component, which leaves changes made to
            // y and z by others in place.
            Vector3 p = t->localPosition();
            p.x = x;
            t->SetLocalPosition(p);
        },
        end, snapping);
}

TweenHandle DOLocalMoveY(Transform* t, float end, float duration, bool snapping) {
    if (Missing(t, "DOLocalMoveY")) return {};
    return BindValue<float>(
        t, duration, [t] { return t->localPosition().y; },
        [t](float y) {
            Vector3 p = t->localPosition();
            p.y = y;
            t->SetLocalPosition(p);
        },
        end, snapping);
}

TweenHandle DOMove(Transform* t, Vector3 end, float duration, bool snapping) {
    if (Missing(t, "DOMove")) return {};
    // World space: start value, end value and steps all go through position(), so this differs
    // from DOLocalMove under a parent that is moved, turned or scaled.
    return BindValue<Vector3>(
        t, duration, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end,
        snapping);
}

TweenHandle DOMoveX(Transform* t, float end, float duration, bool snapping) {
    if (Missing(t, "DOMoveX")) return {};
    return BindValue<float>(
        t, duration, [t] { return t->position().x; },
        [t](float x) {
            // Keeps the world y and z as they are at this step. The local coordinates may change
            // on more than one axis if the parent is turned.
            Vector3 p = t->position();
            p.x = x;
            t->SetPosition(p);
        },
        end, snapping);
}

TweenHandle DOMoveY(Transform* t, float end, float duration, bool snapping) {
    if (Missing(t, "DOMoveY")) return {};
    return BindValue<float>(
        t, duration, [t] { return t->position().y; },
        [t](float y) {
            Vector3 p = t->position();
            p.y = y;
            t->SetPosition(p);
        },
        end, snapping);
}

TweenHandle DOBlendableLocalMoveBy(Transform* t, Vector3 by, float duration, bool snapping) {
    if (Missing(t, "DOBlendableLocalMoveBy")) return {};
    // Blend mode adds the difference since the last step to the current value. Two of these with x
    // changes of 3 and 4 running together move the object by 7, where absolute moves would
    // overwrite each other.
    return BindValue<Vector3>(
        t, duration, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
        by, snapping, PropertyTweener<Vector3>::Mode::Blend);
}

TweenHandle DOBlendableMoveBy(Transform* t, Vector3 by, float duration, bool snapping) {
    if (Missing(t, "DOBlendableMoveBy")) return {};
    // Adds its change in world space, so the direction of `by` does not depend on the parent's
    // rotation.
    return BindValue<Vector3>(
        t, duration, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, by,
        snapping, PropertyTweener<Vector3>::Mode::Blend);
}

// --- scale and rotation --------------------------------------------------------------------

TweenHandle DOScale(Transform* t, Vector3 end, float duration) {
    if (Missing(t, "DOScale")) return {};
    return BindValue<Vector3>(
        t, duration, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end,
        false);
}

TweenHandle DOScale(Transform* t, float end, float duration) {
    // The same factor on the three axes; the null check happens in the overload called here.
    return DOScale(t, Vector3{end, end, end}, duration);
}

TweenHandle DORotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    if (Missing(t, "DORotate")) return {};
    // The last argument selects world space, so the end angles are compared with the world
    // rotation.
    return Bind(t, duration, std::make_unique<RotationTweener>(t, end, mode, true));
}

TweenHandle DOLocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    if (Missing(t, "DOLocalRotate")) return {};
    // Works on the rotation relative to the parent, and WorldAxisAdd then turns about the parent's
    // axes.
    return Bind(t, duration, std::make_unique<RotationTweener>(t, end, mode, false));
}

// --- punch and shake ----------------------------------------------------------------------

TweenHandle DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato,
                            float elasticity, bool snapping) {
    if (Missing(t, "DOPunchPosition")) return {};
    return BindOffset(
        t, duration, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
        PunchPoints(punch, duration, vibrato, elasticity), snapping);
}

TweenHandle DOPunchAnchorPos(Transform* t, Vector2 punch, float duration, int vibrato,
                             float elasticity, bool snapping) {
    if (Missing(t, "DOPunchAnchorPos")) return {};
    return BindOffset(
        t, duration, [t] { return Vector3(t->anchoredPosition()); },
        [t](Vector3 v) { t->SetAnchoredPosition(v.xy()); },
        PunchPoints(punch, duration, vibrato, elasticity), snapping);
}

TweenHandle DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato,
                         float elasticity) {
    if (Missing(t, "DOPunchScale")) return {};
    return BindOffset(
        t, duration, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
        PunchPoints(punch, duration, vibrato, elasticity), false);
}

TweenHandle DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
    if (Missing(t, "DOPunchRotation")) return {};
    return BindOffset(
        t, duration, [t] { return t->localEulerAngles(); },
        [t](Vector3 v) { t->SetLocalEulerAngles(v); },
        PunchPoints(punch, duration, vibrato, elasticity), false);
}

TweenHandle DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
    if (Missing(t, "DOShakePosition")) return {};
    return BindOffset(
        t, duration, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
        ShakePoints(strength, duration, vibrato, randomness, fadeOut), snapping);
}

TweenHandle DOShakeAnchorPos(Transform* t, float duration, Vector2 strength, int vibrato,
                             float randomness, bool snapping, bool fadeOut) {
    if (Missing(t, "DOShakeAnchorPos")) return {};
    return BindOffset(
        t, duration, [t] { return Vector3(t->anchoredPosition()); },
        [t](Vector3 v) { t->SetAnchoredPosition(v.xy()); },
        ShakePoints(strength, duration, vibrato, randomness, fadeOut), snapping);
}

// --- paths ---------------------------------------------------------------------------------

TweenHandle DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type,
                   int resolution) {
    if (Missing(t, "DOPath")) return {};
    // Without way points the path would consist of the start value alone, so no tween is made.
    if (waypoints.empty()) {
        Log::Warning("Tween: DOPath was given no way points");
        return {};
    }
    return Bind(t, duration,
                std::make_unique<PathTweener>([t] { return t->position(); },
                                              [t](Vector3 v) { t->SetPosition(v); },
                                              std::move(waypoints), type, resolution));
}

TweenHandle DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type,
                        int resolution) {
    if (Missing(t, "DOLocalPath")) return {};
    if (waypoints.empty()) {
        Log::Warning("Tween: DOLocalPath was given no way points");
        return {};
    }
    // Way points are in the parent's space, since the start value that Start puts before them is
    // the local position.
    return Bind(t, duration,
                std::make_unique<PathTweener>([t] { return t->localPosition(); },
                                              [t](Vector3 v) { t->SetLocalPosition(v); },
                                              std::move(waypoints), type, resolution));
}

// --- by target -------------------------------------------------------------------------------

int DOKill(Transform* t, bool complete) {
    if (!t) return 0;
    // Selects by the id that Bind gives to a new tween, so the choice is by game object and not by
    // property. The result is passed on from Kill; a null transform gives 0 without a warning.
    return Kill(t->gameObject()->id(), complete);
}

int DOComplete(Transform* t) {
    if (!t) return 0;
    return Complete(t->gameObject()->id());
}

}  // namespace engine::tw
