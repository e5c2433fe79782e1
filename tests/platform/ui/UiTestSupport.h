#pragma once
// A world with a screen of a known size, helpers to build interface trees
// in screen pixels (y upward from the bottom-left corner) and a scripted
// pointer that goes through the input pump and the event system.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/engine/World.h"
#include "platform/input/InputPump.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "support/WorldFixture.h"

namespace engine::ui::testing {

// Writes "name:event" for every pointer event its object gets (no drag events).
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
  public:
    explicit PointerRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }

  private:
    void Write(const char* what) { log_->push_back(gameObject()->name() + ":" + what); }
    std::vector<std::string>* log_;
};

class UiTest : public testing_support::WorldFixture {
  protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 400;

    void SetUp() override {
        WorldFixture::SetUp();
        Screen::SetSize(kWidth, kHeight);
    }

    void TearDown() override {
        pump_.reset();
        WorldFixture::TearDown();
        Screen::Reset();
    }

    // A root canvas of scale 1 (canvas units are screen pixels).
    GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true) {
        GameObject* o = world().CreateUIObject(name);
        o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        if (raycaster) o->AddComponent<GraphicRaycaster>();
        return o;
    }

    // A rect anchored at its parent's bottom-left corner: with a root canvas
    // of scale 1 as parent, (x, y) is its bottom-left corner on the screen.
    GameObject* MakeRect(const std::string& name, GameObject* parent, Rect r) {
        GameObject* o = world().CreateUIObject(name, parent->transform());
        Transform* t = o->transform();
        t->SetAnchors({0, 0}, {0, 0});
        t->SetPivot({0, 0});
        t->SetAnchoredPosition({r.x, r.y});
        t->SetSizeDelta({r.width, r.height});
        return o;
    }

    Image* MakeImage(const std::string& name, GameObject* parent, Rect r,
                     Color color = Color::white()) {
        Image* image = MakeRect(name, parent, r)->AddComponent<Image>();
        image->color = color;
        return image;
    }

    PointerRecorder* Record(GameObject* o) { return o->AddComponent<PointerRecorder>(&log); }

    void StartPointer() {
        pump_ = std::make_unique<InputPump>(world(), &input_);
        events_ = world().CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    }

    // Window pixels (y downward) of a screen point (y upward).
    static Vector2 Window(Vector2 screen) { return {screen.x, float(kHeight) - screen.y}; }
    void Send(const InputEvent& e) {
        input_.Push(e);
        Frame();
    }
    void MouseDown(Vector2 screen) { Send(InputEvent::MouseDown(Window(screen))); }
    void MouseMove(Vector2 screen) { Send(InputEvent::MouseMove(Window(screen))); }
    void MouseUp(Vector2 screen) { Send(InputEvent::MouseUp(Window(screen))); }

    std::vector<std::string> log;
    ScriptedInput input_;
    std::unique_ptr<InputPump> pump_;
    EventSystem* events_ = nullptr;
};

}  // namespace engine::ui::testing
