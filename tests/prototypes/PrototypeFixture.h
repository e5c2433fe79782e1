#pragma once
// A fresh world running one prototype: its scene table, the window shape it
// is made for, and a driver for scripted input.
#include <memory>
#include <string>

#include "platform/device/Screen.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "prototypes/catalog/Prototypes.h"
#include "support/GameDriver.h"
#include "support/WorldFixture.h"

namespace prototypes_test {

class PrototypeFixture : public testing_support::WorldFixture {
  protected:
    // Loads the prototype's table and its first scene (built at once).
    void Start(const std::string& name, const std::string& scene = "") {
        const prototypes::PrototypeInfo* info = prototypes::Find(name);
        ASSERT_NE(info, nullptr) << name;
        engine::Screen::SetSize(info->windowWidth, info->windowHeight);
        world().UseSceneTable(info->scenes());
        driver_ = std::make_unique<testing_support::GameDriver>(world());
        world().LoadSceneNow(scene.empty() ? world().sceneTable().entries().front().name : scene);
        driver_->Frame();
    }

    void TearDown() override {
        driver_.reset();
        engine::Input::Reset();
        WorldFixture::TearDown();
    }

    testing_support::GameDriver& driver() { return *driver_; }

    template <class T>
    T* Find() {
        return world().FindObjectOfType<T>();
    }

    std::unique_ptr<testing_support::GameDriver> driver_;
};

}  // namespace prototypes_test
