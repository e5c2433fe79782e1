// Messages by method name: SendMessage, BroadcastMessage and the receiver rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "support/WorldFixture.h"

namespace {

// Checks which components receive a message sent by name, in what order, and what happens when
// none answers. Tank registers its handlers in Awake through AnswerMessage, and the tests send
// messages to objects that carry it. The effects show in hp, in the shared list of names, or in
// the object's end.
class Tank : public engine::Component {
  public:
    int hp = 100;
    // Set by the test and not owned here. It must point at a list before "Log" is sent, because
    // that handler uses it unchecked.
    std::vector<std::string>* heard = nullptr;
    void Awake() override {
        AnswerMessage("TakeDamage", [this] { hp -= 8; });
        AnswerMessage("Add_Health",
                      [this](const std::any& a) { hp += engine::MessageArgument<int>(a, 5); });
        AnswerMessage("Destroy", [this] { world().Destroy(gameObject()); });
        AnswerMessage("Log", [this] { heard->push_back(gameObject()->name()); });
    }
};

using MessageTest = testing_support::WorldFixture;

TEST_F(MessageTest, EveryAnsweringComponentOfTheObjectRuns) {
    engine::GameObject* tank = Make("Tank");
    auto* a = tank->AddComponent<Tank>();
    auto* b = tank->AddComponent<Tank>();
    EXPECT_TRUE(tank->SendMessage("TakeDamage"));
    EXPECT_EQ(a->hp, 92);
    EXPECT_EQ(b->hp, 92);
    tank->SendMessage("Add_Health", 7);
    EXPECT_EQ(a->hp, 99);
    // A string can't be read as an int, so the handler's default of 5 is added: 99 + 5 = 104.
    tank->SendMessage("Add_Health", std::string("wrong type"));
    EXPECT_EQ(a->hp, 104) << "a wrong argument reads as the default";
}

TEST_F(MessageTest, ReceiverRules) {
    engine::GameObject* rock = Make("Rock");
    // Both sends return false, but only the one without DontRequireReceiver logs an error.
    EXPECT_FALSE(rock->SendMessage("TakeDamage", engine::SendMessageOptions::DontRequireReceiver));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(rock->SendMessage("TakeDamage"));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "TakeDamage"));

    engine::GameObject* tank = Make("Tank");
    auto* t = tank->AddComponent<Tank>();
    // An inactive object doesn't answer at all, unlike a disabled component on an active object,
    // which does.
    tank->SetActive(false);
    EXPECT_FALSE(tank->SendMessage("TakeDamage", engine::SendMessageOptions::DontRequireReceiver));
    tank->SetActive(true);
    t->SetEnabled(false);
    EXPECT_TRUE(tank->SendMessage("TakeDamage")) << "a disabled component still answers";
    EXPECT_EQ(t->hp, 92);
}

TEST_F(MessageTest, BroadcastReachesActiveDescendantsInTreeOrder) {
    std::vector<std::string> heard;
    engine::GameObject* root = Make("Root");
    engine::GameObject* a = Make("A", root);
    engine::GameObject* b = Make("B", root);
    // C hangs below A, so going down the tree the names come as Root, A, C, with B left out as
    // inactive. Going upwards from C reverses them.
    engine::GameObject* c = Make("C", a);
    for (engine::GameObject* o : {root, a, b, c})
        o->AddComponent<Tank>()->heard = &heard;
    b->SetActive(false);
    root->BroadcastMessage("Log");
    EXPECT_EQ(heard, (std::vector<std::string>{"Root", "A", "C"}));
    heard.clear();
    c->SendMessageUpwards("Log");
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "A", "Root"}));
}

TEST_F(MessageTest, AHandlerThatDestroysItsObjectIsSafe) {
    engine::GameObject* tank = Make("Tank");
    tank->AddComponent<Tank>();
    const engine::ObjectId id = tank->id();
    // The handler only asks for the destruction, so the object lasts until the end of the frame
    // and the send can finish on it.
    tank->SendMessage("Destroy");
    Frame();
    EXPECT_FALSE(world().IsAlive(id));
}

}  // namespace
