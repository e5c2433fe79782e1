#pragma once
// A tweener of one value reached through a getter and a setter: float,
// Vector2, Vector3 or Color. Absolute tweens go from the value read at their
// start to `end`; blended tweens add their change as a delta each step, so
// that several of them on one value sum up (moves "added to other moves").
#include <functional>
#include <utility>

#include "platform/tween/TweenValue.h"
#include "platform/tween/Tweener.h"

namespace engine {

template <class T>
class PropertyTweener : public Tweener {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    enum class Mode { Absolute, Blend };

    PropertyTweener(Getter getter, Setter setter, T end, Mode mode = Mode::Absolute,
                    bool snapping = false)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          mode_(mode),
          snapping_(snapping) {}

    void Start() override {
        if (mode_ == Mode::Blend) {
            change_ = end_;
            applied_ = end_ - end_;
            return;
        }
        from_ = getter_();
        change_ = end_ - from_;
    }

    void Apply(float eased, int increments) override {
        const float amount = eased + static_cast<float>(increments);
        if (mode_ == Mode::Blend) {
            const T total = tween_value::Interpolate(change_ - change_, change_, amount);
            T delta = total - applied_;
            if (snapping_) delta = tween_value::Snap(delta);
            applied_ = applied_ + delta;
            setter_(getter_() + delta);
            return;
        }
        T value = tween_value::Interpolate(from_, change_, amount);
        if (snapping_) value = tween_value::Snap(value);
        setter_(value);
    }

  private:
    Getter getter_;
    Setter setter_;
    T end_;
    Mode mode_;
    bool snapping_;
    T from_{};
    T change_{};
    T applied_{};
};

}  // namespace engine
