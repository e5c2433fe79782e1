#pragma once
// Shared setup of the tween sequence component tests: components are added
// inside a batch so that their fields are set before Awake and OnEnable run,
// as a scene's or template's would be.
#include <functional>

#include "support/WorldFixture.h"

namespace sequences_test {

class SequenceFixture : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        canvas = world().CreateUIObject("Canvas");
        canvas->transform()->SetSizeDelta({1080, 1920});
        target = world().CreateUIObject("Target", canvas->transform());
    }

    template <class T>
    T* Add(engine::GameObject* on, const std::function<void(T&)>& setup) {
        world().BeginBatch();
        T* component = on->AddComponent<T>();
        setup(*component);
        world().EndBatch();
        return component;
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* target = nullptr;
};

}  // namespace sequences_test
