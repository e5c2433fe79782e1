// Cameras map world points to the screen and back; the view draws lit
// primitives through several cameras (one a minimap) under the interface.
#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/UiFonts.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/ContactShadow.h"
#include "platform/view3d/Light.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "platform/view3d/TextMesh.h"
#include "platform/view3d/WorldView.h"
#include "support/ReferenceImage.h"
#include "support/WorldFixture.h"

namespace {

using engine::Camera;
using engine::PrimitiveType;
using engine::Vector3;

// Checks the mapping between world and screen, the number of faces drawn, and the colours that
// land in the frame. The fixture sets a 400 x 300 screen, the same size the tests pass to the
// renderer, so a point mapped by a camera can be looked up directly as a pixel. MakeCamera and
// Shape fill the world, WorldView::Draw paints it between the renderer's Begin and End, and the
// tests then read the face count, single pixels or a whole reference picture.
class WorldViewTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Screen::SetSize(400, 300);
    }
    Camera* MakeCamera(Vector3 at, Vector3 lookAt, bool ortho) {
        engine::GameObject* o = Make("Main Camera");
        // The tag lets Camera::main() find this camera.
        o->SetTag("MainCamera");
        o->transform()->SetPosition(at);
        // The position must be set first, because LookAt works out the rotation from where the
        // object stands.
        o->transform()->LookAt(lookAt);
        auto* c = o->AddComponent<Camera>();
        c->orthographic = ortho;
        return c;
    }
    engine::GameObject* Shape(const char* name, PrimitiveType type, Vector3 at, Vector3 scale,
                              engine::Color color) {
        engine::GameObject* o = Make(name);
        o->transform()->SetPosition(at);
        o->transform()->SetLocalScale(scale);
        o->AddComponent<engine::PrimitiveRenderer>(type, color);
        return o;
    }
};

struct PointCase {
    const char* name;
    bool ortho;
    Vector3 world;
};

class CameraMappingTest : public WorldViewTest, public ::testing::WithParamInterface<PointCase> {};

// Goes back from the screen in two ways: with the depth kept in the screen point's z, and along
// the ray through that pixel. The camera stands off the axes, so a mistake in its rotation would
// show.
TEST_P(CameraMappingTest, ScreenPointsComeBackToTheSameWorldPoint) {
    Camera* cam = MakeCamera({2, 3, -10}, {0, 0, 0}, GetParam().ortho);
    const Vector3 screen = cam->WorldToScreenPoint(GetParam().world);
    const Vector3 back = cam->ScreenToWorldPoint(screen);
    EXPECT_NEAR((back - GetParam().world).magnitude(), 0, 1e-3f);
    const engine::Ray ray = cam->ScreenPointToRay(screen);
    // The point of the ray nearest to the world point, found by projecting onto the direction.
    // This needs a direction of length one. Measuring from the ray's own origin works for
    // orthographic cameras too, whose rays do not share a starting point.
    const Vector3 onRay =
        ray.origin + ray.direction * Vector3::Dot(GetParam().world - ray.origin, ray.direction);
    EXPECT_NEAR((onRay - GetParam().world).magnitude(), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Points, CameraMappingTest,
                         ::testing::Values(PointCase{"PerspectiveCentre", false, {0, 0, 0}},
                                           PointCase{"PerspectiveOffCentre", false, {1, -2, 3}},
                                           PointCase{"OrthographicCentre", true, {0, 0, 0}},
                                           PointCase{"OrthographicOffCentre", true, {-3, 1, 2}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WorldViewTest, TheViewportCornersOfAnOrthographicCameraSpanItsSize) {
    Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0}, true);
    // Half the height of the view: y runs from -5 to 5, and the 4:3 screen makes x reach 5 * 400 /
    // 300, about 6.67.
    cam->orthographicSize = 5;
    // The z of a viewport point is the distance from the camera, so 10 lands on the plane z = 0.
    const Vector3 lo = cam->ViewportToWorldPoint({0, 0, 10});
    const Vector3 hi = cam->ViewportToWorldPoint({1, 1, 10});
    EXPECT_NEAR(lo.y, -5, 1e-4f);
    EXPECT_NEAR(hi.y, 5, 1e-4f);
    EXPECT_NEAR(hi.x, 5 * 400.0f / 300.0f, 1e-4f);
    EXPECT_EQ(Camera::main(), cam);
}

// Draw returns the number of faces it painted, which makes culling checkable without reading
// pixels. The same world is drawn three times, with one change before each repeat.
TEST_F(WorldViewTest, FacesBehindTheCameraOrCulledByLayerAreNotDrawn) {
    Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0}, false);
    Shape("Front", PrimitiveType::Cube, {0, 0, 0}, Vector3::one(), engine::Color::white());
    engine::GameObject* behind =
        Shape("Behind", PrimitiveType::Cube, {0, 0, -20}, Vector3::one(), engine::Color::white());
    engine::SoftwareRenderer renderer(engine::ui::UiFonts::Get());
    renderer.Begin(400, 300, engine::Color::black());
    const int faces = engine::WorldView::Draw(world(), renderer, 400, 300);
    renderer.End();
    EXPECT_EQ(faces, 1) << "seen straight on, a cube shows one face; the one behind shows none";
    // Now in front of the camera and off to the right, the cube adds its front face, and its left
    // side at x 2.5 is turned towards the camera at x 0.
    behind->transform()->SetPosition({3, 0, 0});
    renderer.Begin(400, 300, engine::Color::black());
    EXPECT_GT(engine::WorldView::Draw(world(), renderer, 400, 300), 1);
    renderer.End();
    behind->SetLayer(5);
    // A mask with bit 5 cleared hides layer 5, so the one face of Front is left.
    cam->cullingMask = ~(1u << 5);
    renderer.Begin(400, 300, engine::Color::black());
    EXPECT_EQ(engine::WorldView::Draw(world(), renderer, 400, 300), 1);
    renderer.End();
}

TEST_F(WorldViewTest, PrimitivesThroughTwoCamerasLookAsCommitted) {
    Camera* cam = MakeCamera({4, 5, -8}, {0, 0.5f, 0}, false);
    cam->backgroundColor = {0.45f, 0.6f, 0.8f, 1};
    engine::GameObject* sun = Make("Sun");
    // The light takes its direction from the rotation of its object, here down and slightly
    // sideways.
    sun->transform()->SetRotation(engine::Quaternion::LookRotation({0.3f, -1, 0.5f}));
    sun->AddComponent<engine::Light>();
    Shape("Floor", PrimitiveType::Plane, {0, 0, 0}, Vector3::one(), {0.4f, 0.65f, 0.35f, 1});
    Shape("Box", PrimitiveType::Cube, {-2, 0.5f, 0}, Vector3::one(), {0.85f, 0.3f, 0.25f, 1});
    Shape("Ball", PrimitiveType::Sphere, {0, 0.5f, 0}, Vector3::one(), {0.9f, 0.8f, 0.3f, 1});
    Shape("Capsule", PrimitiveType::Capsule, {2, 1, 0}, Vector3::one(), {0.3f, 0.5f, 0.9f, 1});
    Shape("Cylinder", PrimitiveType::Cylinder, {0, 1, 2.5f}, {1, 1, 1}, {0.7f, 0.4f, 0.8f, 1});
    engine::GameObject* label = Make("Label");
    label->transform()->SetPosition({0, 2.6f, 0});
    // Horizontally this points the same way as the camera's view, (-4, 8), so the camera sees the
    // text from behind its forward axis.
    label->transform()->LookAt({-4, 7.6f, 8});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->text = "3D";
    text->characterSize = 0.8f;
    engine::GameObject* mini = Make("Minimap");
    mini->transform()->SetPosition({0, 20, 0});
    // Turning by 90 degrees about x makes the minimap camera look straight down.
    mini->transform()->SetEulerAngles({90, 0, 0});
    auto* m = mini->AddComponent<Camera>();
    m->orthographic = true;
    m->orthographicSize = 6;
    // Fractions of the frame: a 112 x 84 pixel picture whose corner lies at 280, 210.
    m->rect = {0.7f, 0.7f, 0.28f, 0.28f};
    m->depth = 1;
    m->backgroundColor = {0.1f, 0.1f, 0.15f, 1};
    EXPECT_TRUE(testing_support::FrameMatchesReference(
        world(), 400, 300, testing_support::ReferenceImagePath("view3d", "primitives")));
}

// The frame's pixel at a world point seen through `cam`.
engine::Rgba8 PixelAt(const engine::SoftwareRenderer& r, const Camera& cam, Vector3 world) {
    const Vector3 s = cam.WorldToScreenPoint(world);
    // Screen points count y upward from the bottom while frame rows count downward from the top,
    // so y 0 is row 299 of 300. There is no range check here: the point must be one the camera
    // sees inside the frame.
    return r.Frame().At(static_cast<int>(s.x), r.Frame().Height() - 1 - static_cast<int>(s.y));
}

class LightingTest : public WorldViewTest {
  protected:
    engine::Light* Sun(Vector3 direction) {
        engine::GameObject* sun = Make("Sun");
        sun->transform()->SetRotation(engine::Quaternion::LookRotation(direction));
        return sun->AddComponent<engine::Light>();
    }
    void Draw(engine::SoftwareRenderer& r) {
        // Each drawing starts from black, so a test can move objects and draw again into the same
        // renderer.
        r.Begin(400, 300, engine::Color::black());
        engine::WorldView::Draw(world(), r, 400, 300);
        r.End();
    }
};

TEST_F(LightingTest, FillLightBlendsFromTheSkyAboveToTheGroundBelow) {
    Camera* cam = MakeCamera({3, 4, -5}, {0, 0, 0}, false);
    engine::Light* sun = Sun({0, -1, 0});
    // Without direct light the colours come from the two ambient values alone and can be worked
    // out by hand.
    sun->intensity = 0;  // fill only
    sun->ambient = engine::Color::white();
    sun->groundAmbient = engine::Color::black();
    Shape("Box", PrimitiveType::Cube, {0, 0, 0}, {2, 2, 2}, {0.8f, 0.6f, 0.4f, 1});
    engine::SoftwareRenderer r(engine::ui::UiFonts::Get());
    Draw(r);
    const engine::Rgba8 top = PixelAt(r, *cam, {0, 1, 0});
    const engine::Rgba8 side = PixelAt(r, *cam, {0, 0, -1});
    // The full white sky leaves the box's own colour: 0.8 * 255 = 204 red and 0.4 * 255 = 102
    // blue. The upright side gets the mean of white and black, 0.5, which halves both.
    EXPECT_NEAR(top.r, 204, 1) << "a face turned up takes the whole sky";
    EXPECT_NEAR(top.b, 102, 1);
    EXPECT_NEAR(side.r, 102, 1) << "an upright face takes half the sky and half the ground";
    EXPECT_NEAR(side.b, 51, 1);
}

TEST_F(LightingTest, AContactShadowDarkensTheGroundUnderItsObjectAndFadesAsItRises) {
    Camera* cam = MakeCamera({0, 12, -8}, {0, 0, 0}, false);
    Sun({0.3f, -1, 0.5f});
    engine::GameObject* floor =
        Shape("Floor", PrimitiveType::Cube, {0, -0.5f, 0}, {20, 1, 20}, {0.6f, 0.6f, 0.6f, 1});
    // Marks the floor as ground, whose cells are painted before the shadow. Its top lies at y =
    // -0.5 + 0.5 = 0, where the mover rests.
    floor->GetComponent<engine::PrimitiveRenderer>()->ground = true;
    engine::GameObject* mover =
        Shape("Mover", PrimitiveType::Cube, {0, 0.1f, 0}, {1, 0.2f, 1}, {0.2f, 0.4f, 0.9f, 1});
    auto* shadow = mover->AddComponent<engine::ContactShadow>();
    shadow->spread = 3;  // reaches past the mover's sides, where it can be seen
    engine::SoftwareRenderer r(engine::ui::UiFonts::Get());
    // The point beside the mover lies on a ground cell nearer the camera than the
    // shadow's middle, which a plain back-to-front order would paint over it.
    const Vector3 beside{1, 0, -0.4f}, far{6, 0, 0};

    Draw(r);
    // A point outside the shadow gives the plain floor colour. It can stand for the point beside
    // the mover because the floor's flat top is lit evenly.
    const int bare = PixelAt(r, *cam, far).r;
    const int onGround = PixelAt(r, *cam, beside).r;
    EXPECT_LT(onGround, bare - 20) << "the ground cells are drawn first, the shadow over them";

    // Raised by 2 units, the mover still leaves the tested point in sight: at height 2 the line
    // from the camera passes x 0.83, z -1.67, clear of the mover's sides at 0.5.
    mover->transform()->SetPosition({0, 2.1f, 0});
    Draw(r);
    const int halfway = PixelAt(r, *cam, beside).r;
    EXPECT_GT(halfway, onGround);
    EXPECT_LT(halfway, bare);

    mover->transform()->SetPosition({0, 4.5f, 0});
    Draw(r);
    EXPECT_EQ(PixelAt(r, *cam, beside).r, bare) << "out of reach of the ground, no shadow";
    // Back on the ground, where the floor was dark before, the plain colour shows that the
    // darkening came from this component.
    shadow->SetEnabled(false);
    mover->transform()->SetPosition({0, 0.1f, 0});
    Draw(r);
    EXPECT_EQ(PixelAt(r, *cam, beside).r, bare);
}

}  // namespace
