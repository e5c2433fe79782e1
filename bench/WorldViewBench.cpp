// The 3D view of a mini-game's field drawn by the software renderer at the
// default window size: a floor, walls and a crowd of movers, with and
// without a contact shadow under each mover (the range argument).
#include <benchmark/benchmark.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/UiFonts.h"
#include "platform/view3d/Camera.h"
#include "platform/view3d/ContactShadow.h"
#include "platform/view3d/Light.h"
#include "platform/view3d/PrimitiveRenderer.h"
#include "platform/view3d/WorldView.h"

namespace {

using engine::PrimitiveType;
using engine::Vector3;

// Gives each shape the same colour, so that only type, place and scale differ. The returned
// pointer lets the caller add to the object, as the floor and the shadowed movers need; the walls
// ignore it.
engine::GameObject* Shape(engine::World& world, PrimitiveType type, Vector3 at, Vector3 scale) {
    engine::GameObject* o = world.CreateGameObject("Shape");
    o->transform()->SetPosition(at);
    o->transform()->SetLocalScale(scale);
    o->AddComponent<engine::PrimitiveRenderer>(type, engine::Color{0.5f, 0.6f, 0.7f, 1});
    return o;
}

// Builds the same camera, light, floor, walls and movers for both values of `shadows`; the flag
// adds only the ContactShadow components, so the gap between the two timings is the cost of those
// shadows.
void BuildField(engine::World& world, bool shadows) {
    engine::GameObject* eye = world.CreateGameObject("Main Camera");
    eye->transform()->SetPosition({0, 18, -16});
    eye->transform()->LookAt({0, 0, 0});
    eye->AddComponent<engine::Camera>();
    engine::GameObject* sun = world.CreateGameObject("Sun");
    sun->transform()->SetRotation(engine::Quaternion::LookRotation({0.3f, -1, 0.5f}));
    sun->AddComponent<engine::Light>();
    Shape(world, PrimitiveType::Cube, {0, -0.5f, 0}, {30, 1, 30})
        ->GetComponent<engine::PrimitiveRenderer>()
        ->ground = true;
    for (float x : {-15.0f, 15.0f})
        Shape(world, PrimitiveType::Cube, {x, 0.5f, 0}, {1, 1, 30});
    // Eight columns by five rows: i = 39 is column 7, row 4, at x = -12 + 7 * 3.4 = 11.8 and z =
    // -10 + 4 * 5 = 10, inside the walls at x = -15 and 15. As a row holds an even number, odd
    // columns are all spheres and even ones all capsules.
    for (int i = 0; i < 40; ++i) {
        const float x = -12.0f + static_cast<float>(i % 8) * 3.4f;
        const float z = -10.0f + static_cast<float>(i / 8) * 5.0f;
        engine::GameObject* mover =
            Shape(world, i % 2 ? PrimitiveType::Sphere : PrimitiveType::Capsule, {x, 1, z},
                  Vector3::one());
        if (shadows) mover->AddComponent<engine::ContactShadow>();
    }
}

// The field is built once, before the timed loop, and the loop never steps the world. Begin and
// End are timed along with Draw.
void BM_DrawField(benchmark::State& state) {
    engine::World world;
    BuildField(world, state.range(0) != 0);
    engine::SoftwareRenderer renderer(engine::ui::UiFonts::Get());
    int faces = 0;
    for (auto _ : state) {
        renderer.Begin(540, 960, engine::Color::black());
        faces = engine::WorldView::Draw(world, renderer, 540, 960);
        renderer.End();
        benchmark::DoNotOptimize(faces);
    }
    // Holds the count from the last Draw, not a sum over the iterations.
    state.counters["faces"] = faces;
}
BENCHMARK(BM_DrawField)->Arg(0)->Arg(1)->ArgName("shadows")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
