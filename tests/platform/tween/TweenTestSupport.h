#pragma once
// A float that tweens write through a getter and setter, counting the writes,
// and a log of callback names.
#include <functional>
#include <string>

#include "platform/engine/ObjectId.h"
#include "platform/tween/Tweens.h"

namespace tween_test {

struct Value {
    float value = 0;
    int writes = 0;

    engine::TweenHandle To(float end, float duration, engine::ObjectId target = {}) {
        return engine::tw::To<float>([this] { return value; },
                                     [this](float v) {
                                         value = v;
                                         ++writes;
                                     },
                                     end, duration, target)
            .SetEase(engine::Ease::Linear);
    }
};

struct Calls {
    std::string log;
    std::function<void()> Note(std::string name) {
        return [this, name] { log += name; };
    }
};

}  // namespace tween_test
