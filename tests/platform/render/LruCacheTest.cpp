#include "platform/render/LruCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(LruCacheTest, ForgetsTheLeastRecentlyUsedAndReportsIt) {
    std::vector<std::string> evicted;
    {
        LruCache<std::string, int> cache(
            2, [&](const std::string& key, int&) { evicted.push_back(key); });
        cache.Put("a", 1);
        cache.Put("b", 2);
        ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent
        cache.Put("c", 3);
        EXPECT_EQ(cache.Find("b"), nullptr);
        EXPECT_EQ(*cache.Find("a"), 1);
        EXPECT_EQ(*cache.Find("c"), 3);
        EXPECT_EQ(evicted, std::vector<std::string>{"b"});

        cache.Put("a", 10);  // replacing keeps one entry
        EXPECT_EQ(cache.Size(), 2u);
        EXPECT_EQ(*cache.Find("a"), 10);
    }
    // Whatever is left is reported when the cache goes.
    EXPECT_EQ(evicted.size(), 3u);
}

}  // namespace
}  // namespace engine
