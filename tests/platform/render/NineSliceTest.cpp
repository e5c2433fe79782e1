// The nine parts of a sliced picture: where each goes and what it shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/render/NineSlice.h"

namespace engine {
namespace {

struct SliceCase {
    std::string name;
    Rect rect;
    Vector2 picture;
    SliceBorder border;
    float scale;
    std::vector<float> columns;  // the distinct x edges of the parts
    std::vector<float> rows;     // the distinct y edges of the parts
    size_t parts;
};

class NineSliceTest : public ::testing::TestWithParam<SliceCase> {};

std::vector<float> Edges(const std::vector<SlicePart>& parts, bool x) {
    std::set<float> edges;
    for (const SlicePart& p : parts) {
        edges.insert(x ? p.rect.xMin() : p.rect.yMin());
        edges.insert(x ? p.rect.xMax() : p.rect.yMax());
    }
    return {edges.begin(), edges.end()};
}

TEST_P(NineSliceTest, CutsTheRect) {
    const SliceCase& c = GetParam();
    const std::vector<SlicePart> parts = NineSlice(c.rect, c.picture, c.border, c.scale);
    EXPECT_EQ(parts.size(), c.parts);
    EXPECT_EQ(Edges(parts, true), c.columns);
    EXPECT_EQ(Edges(parts, false), c.rows);
    float area = 0;
    for (const SlicePart& p : parts) area += p.rect.width * p.rect.height;
    EXPECT_FLOAT_EQ(area, c.rect.width * c.rect.height) << "the parts tile the rect";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NineSliceTest,
    ::testing::Values(
        SliceCase{"LargerThanBorders", {0, 0, 100, 60}, {30, 30}, {10, 10, 10, 10}, 1,
                  {0, 10, 90, 100}, {0, 10, 50, 60}, 9},
        SliceCase{"UnevenBordersAndOffset", {20, 40, 100, 60}, {40, 40}, {4, 6, 12, 8}, 1,
                  {20, 24, 108, 120}, {40, 46, 92, 100}, 9},
        SliceCase{"BorderScale", {0, 0, 100, 60}, {30, 30}, {10, 10, 10, 10}, 2,
                  {0, 20, 80, 100}, {0, 20, 40, 60}, 9},
        SliceCase{"NarrowerThanBordersShrinksThem", {0, 0, 10, 60}, {30, 30}, {5, 10, 15, 10}, 1,
                  {0, 2.5f, 10}, {0, 10, 50, 60}, 6},
        SliceCase{"SmallerThanBordersBothWays", {0, 0, 10, 4}, {30, 30}, {10, 10, 10, 10}, 1,
                  {0, 5, 10}, {0, 2, 4}, 4},
        SliceCase{"ZeroBordersIsOnePart", {5, 5, 100, 60}, {30, 30}, {0, 0, 0, 0}, 1,
                  {5, 105}, {5, 65}, 1},
        SliceCase{"OneSideOnly", {0, 0, 100, 60}, {30, 30}, {10, 0, 0, 0}, 1, {0, 10, 100},
                  {0, 60}, 2}),
    [](const ::testing::TestParamInfo<SliceCase>& param) { return param.param.name; });

TEST(NineSliceUv, CornersShowThePictureCornersAndRowsRunDownward) {
    const auto parts = NineSlice({0, 0, 100, 60}, {40, 20}, {10, 5, 20, 10}, 1);
    ASSERT_EQ(parts.size(), 9u);
    // The first part is the bottom-left corner (rows are built upward): the
    // picture's left border and its bottom rows.
    EXPECT_EQ(parts.front().uv, (UvRect{0, 0.75f, 0.25f, 1}));
    // The last is the top-right corner.
    EXPECT_EQ(parts.back().uv, (UvRect{0.5f, 0, 1, 0.5f}));
    // The centre stretches the picture's middle.
    EXPECT_EQ(parts[4].uv, (UvRect{0.25f, 0.5f, 0.5f, 0.75f}));
    EXPECT_EQ(parts[4].rect, (Rect{10, 5, 70, 45}));
}

TEST(NineSliceUv, ZeroBordersShowTheWholePicture) {
    const auto parts = NineSlice({0, 0, 10, 10}, {4, 4}, {}, 1);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].uv, UvRect{});
}

}  // namespace
}  // namespace engine
