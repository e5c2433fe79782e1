/*
 * Covers how view objects come and go: two components that destroy their own object, one after a
 * set time and one when it is disabled, and the functions that create an object from a template or
 * a bundle and place it under a parent found by path. The destruction tests keep the object's id
 * and ask the world about it, as the pointer is useless once the object is gone.
 */
#include <gtest/gtest.h>

#include "support/WorldFixture.h"
#include "toolkit/views/AutoDestroy.h"
#include "toolkit/views/AutoDestroyOnDisable.h"
#include "toolkit/views/ResourcesInstantiate.h"

using namespace engine;
using GUIToolkit::Resource::AutoDestroyOnDisable;
using GUIToolkit::Resource::ResourcesInstantiate;
using testing_support::WorldFixture;

namespace {

class ViewLifetimeTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world().RegisterTemplate("Prefab/Card", [](World& w, Transform* parent) {
            return w.CreateUIObject("Card", parent);
        });
    }
};

TEST_F(ViewLifetimeTest, AutoDestroyWaitsItsTimeAfterTheFirstFrame) {
    GameObject* o = world().CreateUIObject("Flash");
    // Checked on both sides of the half second: alive at 0.45 s, gone at 0.55 s. The margins leave
    // room for the length of a frame.
    o->AddComponent<AutoDestroy>()->destroyTime = 0.5f;
    const ObjectId id = o->id();
    Advance(0.45);
    EXPECT_TRUE(world().IsAlive(id));
    Advance(0.1);
    EXPECT_FALSE(world().IsAlive(id));
}

TEST_F(ViewLifetimeTest, AutoDestroyOnDisableGoesAtTheEndOfTheFrame) {
    GameObject* o = world().CreateUIObject("Toast");
    o->AddComponent<AutoDestroyOnDisable>();
    const ObjectId id = o->id();
    // A frame passes while the object is enabled, to show that the component does nothing until it
    // is disabled.
    Frame();
    EXPECT_TRUE(world().IsAlive(id));
    o->SetActive(false);
    Frame();
    EXPECT_FALSE(world().IsAlive(id));
}

TEST_F(ViewLifetimeTest, InstantiateTemplatePlacesTheNewObject) {
    // Both levels must exist before the call, because the parent is looked up by the path
    // Canvas/Panel.
    GameObject* panel =
        world().CreateUIObject("Panel", world().CreateUIObject("Canvas")->transform());
    // The arguments after the path are the active state, the scale, the local position and the
    // anchored position. Only the depth of 3 remains visible from the local position.
    GameObject* card = ResourcesInstantiate::InstantiateTemplate(
        "Prefab/Card", "Canvas/Panel", false, {2, 2, 1}, {5, 5, 3}, {40, 50});
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->transform()->parent(), panel->transform());
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(card->transform()->localScale(), Vector3(2, 2, 1));
    // The anchored position is set last and wins over the local x and y.
    EXPECT_EQ(card->transform()->anchoredPosition(), Vector2(40, 50));
    EXPECT_FLOAT_EQ(card->transform()->localPosition().z, 3);
}

TEST_F(ViewLifetimeTest, InstantiateFromBundleAndUnknownNames) {
    world().CreateUIObject("Canvas");
    AssetBundle bundle;
    bundle.AddAsset("Card", "Prefab/Card");
    // This success shows that the parent path and the bundle are in order, so the null results
    // below come from the unknown names alone.
    EXPECT_NE(ResourcesInstantiate::InstantiateTemplateFromAssetBundle(bundle, "Card", "Canvas",
                                                                       true, {1, 1, 1}, {}, {}),
              nullptr);
    EXPECT_EQ(ResourcesInstantiate::InstantiateTemplateFromAssetBundle(bundle, "Nope", "Canvas",
                                                                       true, {1, 1, 1}, {}, {}),
              nullptr);
    // The same holds without a bundle: an unregistered template path gives null.
    EXPECT_EQ(
        ResourcesInstantiate::InstantiateTemplate("Prefab/Nope", "Canvas", true, {1, 1, 1}, {}, {}),
        nullptr);
}

}  // namespace
