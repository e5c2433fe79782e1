#pragma once
// What a property tween does to the thing it animates: it reads its start
// value once, when the tween first reaches it, and then writes the value for
// each eased progress. `increments` counts the loops already completed by an
// incremental loop, each of which adds one whole change.

namespace engine {

class Tweener {
  public:
    virtual ~Tweener() = default;
    virtual void Start() = 0;
    virtual void Apply(float eased, int increments) = 0;
};

}  // namespace engine
