/*
 * Checks the triangle meshes built for filled quads and for polylines. Most tests reduce a mesh to
 * its covered area, and the fill cases also to its centroid, so they hold however the shape is cut
 * into triangles. Others look at each vertex, to see that texture coordinates and colours stay in
 * place or that a sharp turn stays bounded.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "support/CaseNames.h"

namespace engine {
namespace {

// Adds half the absolute cross product of each triangle, so winding does not matter, but
// overlapping triangles count twice. For (0,0), (100,0), (100,100) it gives |100 * 100 - 0 * 100|
// / 2 = 5000, half the square.
float MeshArea(const Mesh& mesh) {
    float area = 0;
    // Written as i + 2 < size because size - 2 would wrap around for an empty mesh.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position;
        const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

// The centre of the covered area, area-weighted.
Vector2 MeshCentroid(const Mesh& mesh) {
    Vector2 sum;
    float total = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position;
        const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        sum += (a + b + c) / 3 * area;
        total += area;
    }
    // The mesh must cover some area, otherwise this divides by zero.
    return sum / total;
}

const Quad kSquare = Quad::FromRect(0, 0, 100, 100);

struct FillCase {
    FillMethod method;
    // As the cases below use it: 0 is left and 1 right for Horizontal; 0 is bottom and 1 top for
    // Vertical; for Radial360 the sweep starts at 0 bottom, 1 right, 2 top or 3 left.
    int origin;
    bool clockwise;
    float amount;
    Vector2 centroid;  // where the filled part lies in the 100 x 100 square
};

class FillTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillTest, CoversTheFilledShareOnTheOriginSide) {
    const FillCase& c = GetParam();
    const Mesh mesh = MeshBuilder::ForQuad(kSquare, {}, Color::white(), Color::white(),
                                           ImageFill{c.method, c.amount, c.origin, c.clockwise});
    // Amounts outside 0 to 1 are clamped: 1.5 fills the whole 10000 and -1 nothing. For radial
    // fills the area equals the share only at multiples of a quarter, which is why the cases use
    // no others.
    EXPECT_NEAR(MeshArea(mesh), 10000 * Mathf::Clamp01(c.amount), 0.5f);
    // An empty mesh has no centroid to compare.
    if (c.amount <= 0) return;
    const Vector2 centroid = MeshCentroid(mesh);
    EXPECT_NEAR(centroid.x, c.centroid.x, 0.5f);
    EXPECT_NEAR(centroid.y, c.centroid.y, 0.5f);
}

// Frame y grows downward: the bottom of the square is y = 100.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    testing::Values(FillCase{FillMethod::Horizontal, 0, true, 0.25f, {12.5f, 50}},
                    FillCase{FillMethod::Horizontal, 1, true, 0.25f, {87.5f, 50}},
                    FillCase{FillMethod::Horizontal, 0, true, 1.5f, {50, 50}},
                    FillCase{FillMethod::Vertical, 0, true, 0.5f, {50, 75}},
                    FillCase{FillMethod::Vertical, 1, true, 0.5f, {50, 25}},
                    FillCase{FillMethod::Vertical, 0, true, 0, {}},
                    FillCase{FillMethod::Vertical, 0, true, -1, {}},
                    // Clockwise from the bottom the first quarter is the lower-left one.
                    FillCase{FillMethod::Radial360, 0, true, 0.25f, {25, 75}},
                    FillCase{FillMethod::Radial360, 0, false, 0.25f, {75, 75}},
                    FillCase{FillMethod::Radial360, 2, true, 0.25f, {75, 25}},
                    FillCase{FillMethod::Radial360, 1, true, 0.5f, {50, 75}},
                    FillCase{FillMethod::Radial360, 3, true, 0.5f, {50, 25}},
                    FillCase{FillMethod::Radial360, 0, true, 1, {50, 50}}),
    [](const testing::TestParamInfo<FillCase>& testInfo) {
        const FillCase& c = testInfo.param;
        // The index keeps the names unique, as the method is not part of them: Horizontal and
        // Radial360 both have a case with origin 0, clockwise, 0.25.
        return std::to_string(testInfo.index) + "_origin" + std::to_string(c.origin) +
               (c.clockwise ? "_clockwise_" : "_anticlockwise_") +
               testing_support::NumberName(c.amount);
    });

TEST(FillTest, RadialSweepAreaGrowsWithTheAmount) {
    // Between corners the sweep's area is not linear in the angle; it must
    // still grow steadily and end at the whole square.
    float previous = 0;
    for (float amount = 0.05f; amount < 1; amount += 0.05f) {
        const Mesh mesh = MeshBuilder::ForQuad(kSquare, {}, Color::white(), Color::white(),
                                               ImageFill{FillMethod::Radial360, amount, 0, true});
        // At 0.05 the sweep is 18 degrees and covers a triangle of 50 * 50 * tan(18°) / 2, about
        // 406, where a linear share would be 500.
        const float area = MeshArea(mesh);
        EXPECT_GT(area, previous) << amount;
        previous = area;
    }
}

TEST(QuadMeshTest, FillKeepsTextureAndColoursInPlace) {
    const UvRect uv{0.5f, 0, 1, 0.5f};
    const Color top{1, 0, 0, 1};
    const Color bottom{0, 0, 1, 1};
    const Mesh mesh = MeshBuilder::ForQuad(kSquare, uv, top, bottom,
                                           ImageFill{FillMethod::Vertical, 0.5f, 0, true});
    for (const Vertex& v : mesh.vertices) {
        // A fill cuts the picture and does not squeeze it. The u range 0.5 to 1 spans the full 100
        // units of x, so u = 0.5 + x / 200; the filled lower half, y 50 to 100, shows v 0.25 to
        // 0.5.
        EXPECT_NEAR(v.uv.x, 0.5f + v.position.x / 200, 1e-5f);
        EXPECT_NEAR(v.uv.y, v.position.y / 200, 1e-5f);
        // The gradient also runs over the whole quad: at the cut, y = 50, red and blue are both
        // 0.5 and do not start again from the top colour.
        EXPECT_NEAR(v.color.r, 1 - v.position.y / 100, 1e-5f);
        EXPECT_NEAR(v.color.b, v.position.y / 100, 1e-5f);
    }
}

TEST(QuadMeshTest, RotatedQuadKeepsItsArea) {
    const Quad turned = kSquare.Rotated(30, kSquare.Center());
    const Mesh mesh = MeshBuilder::ForQuad(turned, {}, Color::white(), Color::white());
    EXPECT_NEAR(MeshArea(mesh), 10000, 0.5f);
    // 0.5236 is 30 degrees in radians. The corner lies at (-50, -50) from the centre and lands at
    // x = 50 - 43.3 + 25 = 31.7, which fixes the direction: positive angles turn clockwise on
    // screen, where y grows downward.
    EXPECT_NEAR(turned.TopLeft().x, 50 - 50 * std::cos(0.5236f) + 50 * std::sin(0.5236f), 1e-3f);
}

TEST(PolylineMeshTest, StripCoversLengthTimesWidth) {
    const std::vector<Vector2> straight = {{0, 0}, {50, 0}, {100, 0}};
    EXPECT_NEAR(MeshArea(MeshBuilder::ForPolyline(straight, 4, Color::white())), 400, 1e-3f);

    // A right-angled turn with a mitre covers both arms plus the corner square.
    const std::vector<Vector2> corner = {{0, 0}, {50, 0}, {50, 50}};
    // The mitre adds outside what it takes away inside: each arm is 52 long on the outer edge and
    // 48 on the inner, on average 50, so 50 * 4 * 2 = 400.
    EXPECT_NEAR(MeshArea(MeshBuilder::ForPolyline(corner, 4, Color::white())), 400, 1e-3f);
}

TEST(PolylineMeshTest, DegenerateInputGivesNothing) {
    const std::vector<Vector2> one = {{5, 5}};
    const std::vector<Vector2> repeated = {{5, 5}, {5, 5}, {5, 5}};
    const std::vector<Vector2> line = {{0, 0}, {10, 0}};
    EXPECT_TRUE(MeshBuilder::ForPolyline(one, 3, Color::white()).Empty());
    // Repeated points leave no segment with a direction, so there is nothing to widen.
    EXPECT_TRUE(MeshBuilder::ForPolyline(repeated, 3, Color::white()).Empty());
    EXPECT_TRUE(MeshBuilder::ForPolyline(line, 0, Color::white()).Empty());
    // NaN compares false with everything, so a plain test for width <= 0 would let it through.
    EXPECT_TRUE(MeshBuilder::ForPolyline(line, NAN, Color::white()).Empty());
}

TEST(PolylineMeshTest, FullTurnBackStaysBounded) {
    // The path turns back almost on itself. An unlimited mitre grows towards infinity as the turn
    // nears 180 degrees, so its tip would shoot far beyond x = 50.
    const std::vector<Vector2> back = {{0, 0}, {50, 0}, {0, 0.001f}};
    const Mesh mesh = MeshBuilder::ForPolyline(back, 4, Color::white());
    for (const Vertex& v : mesh.vertices) {
        EXPECT_LT(std::fabs(v.position.y), 10);
        EXPECT_LT(v.position.x, 60);
    }
}

}  // namespace
}  // namespace engine
