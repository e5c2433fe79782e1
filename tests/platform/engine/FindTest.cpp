/*
 * Checks the ways to reach objects in a world, by name, path, tag or component type, and how the
 * transform tree and templates behave. The world's searches skip inactive objects unless told
 * otherwise, while a transform's own Find doesn't. Tests on moving nodes read the result back
 * through child order, counts and parents.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

// Marker is the component that the searches look for. Other is never added, so that a search by
// type has something to miss.
struct Marker : Component {};
struct Other : Component {};

class FindTest : public WorldFixture {};

TEST_F(FindTest, ByNamePathTagAndType) {
    GameObject* canvas = Make("Canvas");
    GameObject* panel = Make("Panel", canvas);
    GameObject* btn = Make("Btn", panel);
    btn->SetTag("Button");
    btn->AddComponent<Marker>();
    EXPECT_EQ(world().Find("Btn"), btn);
    EXPECT_EQ(world().Find("Canvas/Panel/Btn"), btn);
    EXPECT_EQ(world().Find("Panel/Btn"), nullptr);  // a path starts at a root
    // A transform's Find takes its path relative to itself, so the same text that fails from the
    // world succeeds from Canvas.
    EXPECT_EQ(canvas->transform()->Find("Panel/Btn"), btn->transform());
    EXPECT_EQ(world().FindWithTag("Button"), btn);
    EXPECT_EQ(world().FindObjectOfType<Marker>()->gameObject(), btn);
    EXPECT_EQ(world().FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(btn->transform()->Path(), "Canvas/Panel/Btn");
}

TEST_F(FindTest, InactiveObjectsAreFoundOnlyWhenAskedFor) {
    GameObject* root = Make("Root");
    GameObject* hidden = Make("Hidden", root);
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    EXPECT_EQ(world().Find("Hidden"), nullptr);
    EXPECT_EQ(world().FindObjectOfType<Marker>(), nullptr);
    // The argument true asks for inactive objects as well.
    EXPECT_NE(world().FindObjectOfType<Marker>(true), nullptr);
    EXPECT_EQ(root->transform()->Find("Hidden"), hidden->transform());
}

TEST_F(FindTest, SiblingOrderAndReparenting) {
    GameObject* p = Make("p");
    GameObject* a = Make("a", p);
    GameObject* b = Make("b", p);
    EXPECT_EQ(p->transform()->GetChild(0), a->transform());
    // Moving a to the end shifts b to index 0 and leaves a at index 1. Taking a out of p
    // afterwards leaves b as the only child.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    a->transform()->SetParent(nullptr);
    EXPECT_EQ(p->transform()->childCount(), 1);
    // A node cannot become a child of its own descendant.
    p->transform()->SetParent(b->transform());
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "descendant"));
}

TEST_F(FindTest, TemplatesInstantiateAndCopy) {
    // A template is a function that builds the object under the given parent and returns it.
    // Instantiate records the path it was made from.
    world().RegisterTemplate("Prefab/Coin", [](World& w, Transform* parent) {
        GameObject* o = w.CreateGameObject("Coin", parent);
        o->AddComponent<Marker>();
        return o;
    });
    GameObject* parent = Make("parent");
    GameObject* coin = world().Instantiate("Prefab/Coin", parent->transform());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform()->parent(), parent->transform());
    EXPECT_EQ(coin->templatePath(), "Prefab/Coin");
    // Given an object instead of a path, Instantiate makes a second, separate object with the same
    // kinds of components.
    GameObject* copy = world().Instantiate(coin);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, coin);
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
    // An unknown path gives null and a warning that names it.
    EXPECT_EQ(world().Instantiate("Prefab/Missing"), nullptr);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "Prefab/Missing"));
}

}  // namespace
