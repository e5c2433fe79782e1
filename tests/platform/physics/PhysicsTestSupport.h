/*
 * Builds scenes for the physics tests and records their contacts. The functions create a tagged
 * object at a position and give it a box or sphere collider, and the component turns each contact
 * callback it overrides into a short string. A test lets time run and then compares the whole
 * list, so missing, extra and misordered calls show up. The strings carry only the other side's
 * tag, so objects that must be told apart need different tags.
 */
#pragma once
// Small builders and a contact recorder for the physics tests.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

namespace physics_test {

// Writes "enter:<tag>", "exit:<tag>", "hit:<tag>", "part:<tag>" and the 2D
// forms ("enter2d:<tag>" ...) for each call it gets.
class ContactLog : public engine::Component {
  public:
    std::vector<std::string> calls;
    void OnTriggerEnter(engine::Collider& o) override {
        calls.push_back("enter:" + o.gameObject()->tag());
    }
    void OnTriggerExit(engine::Collider& o) override {
        calls.push_back("exit:" + o.gameObject()->tag());
    }
    void OnCollisionEnter(const engine::Collision& c) override {
        calls.push_back("hit:" + c.gameObject->tag());
    }
    void OnCollisionExit(const engine::Collision& c) override {
        calls.push_back("part:" + c.gameObject->tag());
    }
    void OnTriggerEnter2D(engine::Collider& o) override {
        calls.push_back("enter2d:" + o.gameObject()->tag());
    }
    void OnTriggerExit2D(engine::Collider& o) override {
        calls.push_back("exit2d:" + o.gameObject()->tag());
    }
    void OnCollisionEnter2D(const engine::Collision& c) override {
        calls.push_back("hit2d:" + c.gameObject->tag());
    }
    void OnCollisionExit2D(const engine::Collision& c) override {
        calls.push_back("part2d:" + c.gameObject->tag());
    }
};

inline engine::GameObject* Object(engine::World& w, const std::string& name, const std::string& tag,
                                  engine::Vector3 at) {
    engine::GameObject* o = w.CreateGameObject(name);
    o->SetTag(tag);
    o->transform()->SetPosition(at);
    return o;
}

// The size is the full edge length: a cube of size 1 at the origin spans -0.5 to 0.5.
inline engine::BoxCollider* Box(engine::GameObject* o, engine::Vector3 size, bool trigger = false) {
    auto* c = o->AddComponent<engine::BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
}

// Adds a collider but no body, so the object stays static unless the caller adds a Rigidbody.
inline engine::SphereCollider* Ball(engine::GameObject* o, float radius, bool trigger = false) {
    auto* c = o->AddComponent<engine::SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    return c;
}

}  // namespace physics_test
