/*
 * Hands out pieces by moving an offset through the last block and opens a new block when a piece
 * does not fit. Single pieces are not freed; ReleaseBlocks frees all blocks together.
 */
#include "utils/memorypool.h"

#include <new>

namespace Mivo {
namespace Utils {

MemoryPool::MemoryPool(int32_t size) : blockSize(size) {}

MemoryPool::~MemoryPool()
{
    ReleaseBlocks();
}

void* MemoryPool::Allocate(int32_t n)
{
    if (n < 0 || n > blockSize)
        return nullptr;
    // With a block size of 100 and used at 90, n = 10 still fits and n = 11 does not; the 64-bit
    // sum cannot overflow.
    if (!blocks.empty() && int64_t(used) + n <= blockSize) {
        void* piece = blocks.back() + used;
        used += n;
        return piece;
    }
    // The rest of the last block is never revisited.
    uint8_t* block = new (std::nothrow) uint8_t[blockSize > 0 ? blockSize : 1];
    if (!block)
        return nullptr;
    try {
        blocks.push_back(block);
    } catch (const std::bad_alloc&) {
        delete[] block;
        return nullptr;
    }
    // Counts the newest block only, and changes once that block is in the list.
    used = n;
    return block;
}

void MemoryPool::ReleaseBlocks()
{
    for (uint8_t* block : blocks)
        delete[] block;
    blocks.clear();
    used = 0;
}

void InitMemoryPool(MemoryPool& pool, int32_t blockSize)
{
    pool.ReleaseBlocks();
    pool.blockSize = blockSize;
}

void ResetMemoryPool(MemoryPool& pool)
{
    pool.ReleaseBlocks();
}

void FreeMemoryPool(MemoryPool& pool)
{
    pool.ReleaseBlocks();
    // Swapping with an empty vector gives up the capacity that clear() keeps.
    std::vector<uint8_t*>().swap(pool.blocks);
}

} // namespace Utils
} // namespace Mivo
