// A generation must not touch the heap once the level is taken: neither one
// walk-and-check attempt nor a whole level start or shuffle. Global operator
// new is replaced in this test program to count allocations while a scope
// asks.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "board/layout/BlockLayoutGenerator.h"
#include "board/layout/LetterGraph.h"
#include "platform/engine/Random.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// Every other form is replaced too, so that no allocation made by one
// allocator is released by another (sanitizers check that pairing).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void* operator new(std::size_t size, std::align_val_t align) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

TEST(LayoutAttempt, WalkAndChecksAllocateNothing) {
    const std::vector<std::string> words = {"CROW",    "GOOSE",  "ROBIN",  "DUCK",
                                            "SPARROW", "PARROT", "OSTRICH"};
    BlockLayoutGenerator generator;
    generator.StartLevel(words, BoardSize::CalLetterSize(words, 50));
    engine::Random::InitState(1);
    LetterMap map = LetterGraph::GetLetterMap();

    long walked = 0;
    counting = true;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        LetterGraph::Clear(map);
        if (!generator.CalLevelLayout2(map)) continue;
        ++walked;
        generator.CheckoutLayout(map);
        generator.CalWeight2(map);
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(walked, 0);
}

TEST(LayoutAttempt, LevelStartsAndShufflesAllocateNothing) {
    // Already split into letters (as the board controller does before the
    // start), and a board sized from them; Cyrillic letters take two bytes.
    const std::vector<std::vector<std::vector<std::string>>> levels = {
        {{"C", "R", "O", "W"}, {"G", "O", "O", "S", "E"}, {"R", "O", "B", "I", "N"}},
        {{"К", "О", "Ш", "К", "А"}, {"С", "О", "Б", "А", "К", "А"}, {"М", "Ы", "Ш", "Ь"}},
        {{"T", "H", "E", "N"}, {"L", "A", "T", "E", "R"}, {"A", "F", "T", "E", "R"},
         {"S", "O", "O", "N"}, {"E", "A", "R", "L", "Y"}, {"L", "A", "T", "E"}}};
    std::vector<BoardSize> sizes;
    for (const auto& words : levels) {
        int letters = 0;
        for (const auto& word : words)
            letters += static_cast<int>(word.size());
        sizes.push_back(BoardSize::ForLetterCount(letters, 20));
    }
    BlockLayoutGenerator generator;
    LetterGraph::Init();
    engine::Random::InitState(4);

    long generations = 0;
    counting = true;
    for (int round = 0; round < 20; ++round) {
        for (size_t i = 0; i < levels.size(); ++i) {
            generator.StartLevelLetters(levels[i], sizes[i]);
            generations += generator.Calculation(LayoutLimits::LevelStart()).ok() ? 1 : 0;
            generations += generator.Calculation(LayoutLimits::Shuffle()).ok() ? 1 : 0;
        }
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(generations, 20 * 2 * static_cast<long>(levels.size()));
}

}  // namespace
