#include <gtest/gtest.h>

#include <vector>

#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"

using Mivo::Geometry::VertexConnections;
using Mivo::Utils::MemoryPool;

namespace {

std::vector<int32_t> Items(const VertexConnections& list)
{
    return std::vector<int32_t>(list.items, list.items + list.count);
}

// A record of the given capacity holding count items 0, 1, 2 ...
void Prepare(VertexConnections& list, uint16_t capacity, uint16_t count)
{
    list.count = capacity;
    ASSERT_TRUE(list.MemoryAlloc());
    list.count = 0;
    for (uint16_t i = 0; i < count; ++i)
        list.items[list.count++] = i;
}

} // namespace

// Growth steps for one, two and three items, on the heap and from a pool.
TEST(VertexConnectionsGrowth, TableOfAppends)
{
    struct Case
    {
        uint16_t capacity, count;
        int k;                   // items appended at once
        uint16_t expectCapacity; // after the append
    };
    const Case cases[] = {
        {11, 9, 1, 11},                   // the 10th item still leaves one slot free
        {11, 10, 1, 21},                  // the 11th grows to count + 11
        {20, 17, 2, 20},                  // 19 < 20: in place
        {20, 18, 2, 30},                  // count + 2 reaches the capacity: count + 12
        {30, 26, 3, 30}, {30, 27, 3, 45}, // count + 18
        {0, 0, 1, 11},   {0, 0, 2, 12},   {0, 0, 3, 18},
    };
    MemoryPool pool(1 << 16);
    for (MemoryPool* p : {static_cast<MemoryPool*>(nullptr), &pool}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << " count " << c.count << " k "
                                            << c.k << (p ? " pooled" : " heap"));
            VertexConnections list;
            list.pool = p;
            Prepare(list, c.capacity, c.count);
            std::vector<int32_t> expect = Items(list);
            bool ok = false;
            if (c.k == 1)
                ok = list.AddConnection(100);
            else if (c.k == 2)
                ok = list.AddConnection(100, 101);
            else
                ok = list.AddConnection(100, 101, 102);
            ASSERT_TRUE(ok);
            for (int i = 0; i < c.k; ++i)
                expect.push_back(100 + i);
            EXPECT_EQ(list.capacity, c.expectCapacity);
            EXPECT_EQ(Items(list), expect);
        }
    }

    // Ten single items into capacity 11 stay in place; the eleventh grows it to 21.
    VertexConnections list;
    Prepare(list, 11, 0);
    const int32_t* first = list.items;
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(list.AddConnection(i));
    EXPECT_EQ(list.items, first);
    EXPECT_EQ(list.capacity, 11);
    ASSERT_TRUE(list.AddConnection(10));
    EXPECT_EQ(list.capacity, 21);
    EXPECT_EQ(list.count, 11);
}

TEST(VertexConnectionsGrowth, AddConnectionsTakesExactlyTheSelectedItems)
{
    VertexConnections full, other;
    Prepare(full, 6, 6); // full: no free slot
    for (int i = 20; i < 30; ++i)
        ASSERT_TRUE(other.AddConnection(i));
    std::vector<bool> bits(30, false);
    for (int i : {29, 21, 23, 25, 27})
        bits[size_t(i)] = true;
    ASSERT_TRUE(full.AddConnections(other, bits));
    EXPECT_EQ(full.capacity, 6 + 5);
    EXPECT_EQ(Items(full), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 21, 23, 25, 27, 29}));

    // With room to spare the items go in place.
    VertexConnections roomy;
    Prepare(roomy, 40, 2);
    const int32_t* before = roomy.items;
    ASSERT_TRUE(roomy.AddConnections(other, bits));
    EXPECT_EQ(roomy.items, before);
    EXPECT_EQ(roomy.capacity, 40);
    EXPECT_EQ(roomy.count, 7);
}

TEST(VertexConnectionsGrowth, RemoveAndMemoryAlloc)
{
    VertexConnections list;
    for (int r = 0; r < 4; ++r)
        ASSERT_TRUE(list.AddConnection(3 * r, 3 * r + 1, 3 * r + 2));
    list.RemoveConnection(1, 0); // n of 0 removes one
    EXPECT_EQ(Items(list), (std::vector<int32_t>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    list.RemoveConnection(8, 3); // the last record of three
    EXPECT_EQ(Items(list), (std::vector<int32_t>{0, 2, 3, 4, 5, 6, 7, 8}));
    list.RemoveConnection(0, 2);
    EXPECT_EQ(Items(list), (std::vector<int32_t>{3, 4, 5, 6, 7, 8}));
    VertexConnections empty;
    empty.RemoveConnection(0, 3);
    EXPECT_EQ(empty.count, 0);

    // A capacity that covers the count keeps the array and its items.
    const int32_t* kept = list.items;
    const uint16_t capacity = list.capacity;
    list.count = 4;
    ASSERT_TRUE(list.MemoryAlloc());
    EXPECT_EQ(list.items, kept);
    EXPECT_EQ(list.capacity, capacity);
    EXPECT_EQ(Items(list), (std::vector<int32_t>{3, 4, 5, 6}));
    // A larger count takes a new array of exactly that size.
    list.count = 100;
    ASSERT_TRUE(list.MemoryAlloc());
    EXPECT_EQ(list.capacity, 100);
}

TEST(VertexConnectionsGrowth, PooledRecordsLeaveThePoolAlone)
{
    MemoryPool pool(4096);
    {
        std::vector<VertexConnections> table(50);
        for (VertexConnections& list : table) {
            list.pool = &pool;
            for (int i = 0; i < 30; ++i)
                ASSERT_TRUE(list.AddConnection(i));
        }
        const size_t blocks = pool.GetBlockCount();
        const int32_t used = pool.GetUsed();
        table[3].FreeMemory();
        EXPECT_EQ(table[3].items, nullptr);
        EXPECT_EQ(pool.GetBlockCount(), blocks);
        EXPECT_EQ(pool.GetUsed(), used);
    } // destroying the records frees nothing per record (ASan would report a bad free)
    EXPECT_GT(pool.GetBlockCount(), 0u);
}

// A vertex shared by 70,000 faces cannot be listed: the build fails cleanly past 65,535
// and the lists stay consistent.
TEST(VertexConnectionsGrowth, FanPastSixteenBitsFails)
{
    VertexConnections list;
    uint32_t added = 0;
    for (int32_t i = 0; i < 70000; ++i) {
        if (!list.AddConnection(i))
            break;
        ++added;
    }
    EXPECT_EQ(added, VertexConnections::kMaximumCount);
    EXPECT_EQ(list.count, VertexConnections::kMaximumCount);
    EXPECT_EQ(list.items[65534], 65534);
    EXPECT_FALSE(list.AddConnection(1, 2));
}
