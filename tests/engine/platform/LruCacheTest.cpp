/*
 * Fills a two-entry cache and inserts a third, checking that a lookup counts as use and that
 * insert returns the value it pushed out, or nothing while there is room.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/sdl/LruCache.hpp"

using engine::LruCache;

TEST(LruCache, ForgetsTheLeastRecentlyUsedBeyondCapacity) {
    LruCache<std::string, int> cache(2);
    EXPECT_FALSE(cache.insert("a", 1));
    EXPECT_FALSE(cache.insert("b", 2));
    ASSERT_NE(cache.find("a"), nullptr);  // "b" is now the oldest

    const auto evicted = cache.insert("c", 3);

    ASSERT_TRUE(evicted);
    EXPECT_EQ(*evicted, 2);
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    EXPECT_EQ(*cache.find("c"), 3);
    EXPECT_EQ(cache.size(), 2u);
}
