/*
 * Exercises the growable index lists kept per vertex: appending, releasing, the sixteen-bit limit
 * on the count, and merging filtered by a bit table. The growth test runs with heap memory and
 * again with a pool.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"

using Mivo::Geometry::VertexConnections;

TEST(VertexConnections, GrowsOnTheHeapAndFromAPool)
{
    Mivo::Utils::MemoryPool pool(1000);
    for (Mivo::Utils::MemoryPool* p : {static_cast<Mivo::Utils::MemoryPool*>(nullptr), &pool}) {
        VertexConnections list;
        list.pool = p;
        // MemoryAlloc reads count as the room wanted, so it is set to 3 for the request and reset
        // before the first append.
        list.count = 3;
        ASSERT_TRUE(list.MemoryAlloc());
        EXPECT_GE(list.capacity, 3);
        list.count = 0;
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(list.AddConnection(i));
        ASSERT_EQ(list.count, 100);
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(list.items[i], i);
        list.FreeMemory();
        EXPECT_EQ(list.items, nullptr);
        EXPECT_EQ(list.count, 0);
    }
}

TEST(VertexConnections, CountStopsAtSixteenBitsAndMergeFollowsTheBits)
{
    VertexConnections list;
    list.count = 0xFFFF;
    EXPECT_TRUE(list.MemoryAlloc());
    EXPECT_FALSE(list.AddConnection(1));

    VertexConnections first, second;
    for (int i : {1, 2})
        ASSERT_TRUE(first.AddConnection(i));
    // Of these only 3 and 5 are marked alive; -1 and 99 fall outside the six-entry table and are
    // skipped.
    for (int i : {3, 4, 5, -1, 99})
        ASSERT_TRUE(second.AddConnection(i));
    std::vector<bool> alive = {false, false, false, true, false, true};
    ASSERT_TRUE(first.AddConnections(second, alive));
    EXPECT_EQ(std::vector<int32_t>(first.items, first.items + first.count),
              (std::vector<int32_t>{1, 2, 3, 5}));

    std::vector<VertexConnections> table(3);
    table[1].AddConnection(7);
    table.resize(50); // moves the lists
    EXPECT_EQ(table[1].items[0], 7);
}
