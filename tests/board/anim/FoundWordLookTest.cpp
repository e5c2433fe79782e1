// What a found word looks like: its joint pieces and its mark join the
// word's blocks without ever lying over a letter, and leave no dark seam
// between the blocks they join. Drawn by the software renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "board/tools/ToolsFixture.h"
#include "board/anim/Anchor.h"
#include "board/anim/SucceedObj.h"
#include "board/marks/GameLine.h"
#include "platform/device/Screen.h"
#include "platform/engine/World.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiRenderer.h"

namespace board_test {
namespace {

struct PixelBox {
    int x0, y0, x1, y1;  // frame pixels, y downward, end exclusive
};

class FoundWordLookTest : public ToolsFixture {
  protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        UseLevels({"WOLF;BEAR;HORSE---Look"});
        EnterPlay();
        // WOLF runs along row 1 and turns down at L; BEAR turns twice.
        PlaceWords(4, 4,
                   {{{1, 0}, {1, 1}, {1, 2}, {2, 2}},
                    {{2, 0}, {3, 0}, {3, 1}, {3, 2}},
                    {{0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}});
    }

    engine::Image Render() {
        engine::SoftwareRenderer renderer(engine::ui::UiFonts::Get());
        engine::ui::UiRenderer ui(renderer);
        ui.RenderFrame(world(), engine::Screen::width(), engine::Screen::height());
        return renderer.Frame();
    }

    // The block's rect in frame pixels, shrunk by `inset` of its side.
    static PixelBox BoxOf(const WordBlocksLetter* block, float inset) {
        engine::Vector2 c[4];
        block->transform()->GetWorldCorners(c);
        const float h = static_cast<float>(engine::Screen::height());
        const float side = c[2].x - c[0].x;
        return {static_cast<int>(c[0].x + side * inset), static_cast<int>(h - c[2].y + side * inset),
                static_cast<int>(c[2].x - side * inset), static_cast<int>(h - c[0].y - side * inset)};
    }

    // Hides every joint piece and mark, to draw the blocks alone.
    void HidePiecesAndMarks() {
        for (SucceedObj* piece : world().FindObjectsOfType<SucceedObj>())
            piece->gameObject()->SetActive(false);
        for (Anchor* piece : world().FindObjectsOfType<Anchor>())
            piece->gameObject()->SetActive(false);
        for (GameLine* mark : world().FindObjectsOfType<GameLine>())
            mark->gameObject()->SetActive(false);
    }

    static int Luma(engine::Rgba8 p) { return (p.r * 299 + p.g * 587 + p.b * 114) / 1000; }
};

TEST_F(FoundWordLookTest, PiecesAndMarksLeaveEveryLetterAsTheBlockAloneShowsIt) {
    if (!engine::ui::UiFonts::Get().HasFamily("Sans")) GTEST_SKIP() << "no Sans font";
    DragWord(0);
    Advance(1.5);
    DragWord(1);
    Advance(1.5);
    ASSERT_FALSE(world().FindObjectsOfType<SucceedObj>().empty());
    ASSERT_FALSE(world().FindObjectsOfType<Anchor>().empty());
    const engine::Image shown = Render();
    HidePiecesAndMarks();
    const engine::Image bare = Render();
    // The middle half of every block, where its letter is drawn.
    for (int word = 0; word < 3; ++word) {
        for (const WordBlocksLetter* block : WordBlocks(word)) {
            const PixelBox box = BoxOf(block, 0.25f);
            int differing = 0;
            for (int y = box.y0; y < box.y1; ++y) {
                for (int x = box.x0; x < box.x1; ++x)
                    differing += shown.At(x, y) == bare.At(x, y) ? 0 : 1;
            }
            EXPECT_EQ(differing, 0) << "letter " << block->Letter() << " of word " << word;
        }
    }
}

TEST_F(FoundWordLookTest, NoDarkSeamBetweenTheBlocksOfAFoundWord) {
    DragWord(0);
    Advance(1.5);
    const engine::Image frame = Render();
    const std::vector<WordBlocksLetter*> blocks = WordBlocks(0);
    const PixelBox first = BoxOf(blocks[0], 0.1f);
    const int found = Luma(frame.At((first.x0 + first.x1) / 2, first.y0));
    // Across each join, from one block's centre to the other's, in the middle
    // half of the blocks' width: nothing there is darker than the found
    // colour (the letters are white).
    for (size_t k = 1; k < blocks.size(); ++k) {
        const PixelBox a = BoxOf(blocks[k - 1], 0.25f);
        const PixelBox b = BoxOf(blocks[k], 0.25f);
        const bool sameRow = a.y0 == b.y0;
        const int ca = sameRow ? (a.x0 + a.x1) / 2 : (a.y0 + a.y1) / 2;
        const int cb = sameRow ? (b.x0 + b.x1) / 2 : (b.y0 + b.y1) / 2;
        const PixelBox join = sameRow ? PixelBox{std::min(ca, cb), a.y0, std::max(ca, cb), a.y1}
                                      : PixelBox{a.x0, std::min(ca, cb), a.x1, std::max(ca, cb)};
        ASSERT_LT(join.x0, join.x1);
        ASSERT_LT(join.y0, join.y1);
        int dark = 0;
        for (int y = join.y0; y < join.y1; ++y) {
            for (int x = join.x0; x < join.x1; ++x)
                dark += Luma(frame.At(x, y)) < found - 8 ? 1 : 0;
        }
        EXPECT_EQ(dark, 0) << blocks[k - 1]->Letter() << "-" << blocks[k]->Letter();
    }
}

}  // namespace
}  // namespace board_test
