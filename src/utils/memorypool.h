#pragma once
// A pool of fixed-size blocks from which long mesh operations take many small pieces
// (vertex connection lists) and release them all at once. Pieces follow each other back
// to back; callers keep their alignment by asking for multiples of it. One owner, one
// thread at a time.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Mivo {
namespace Utils {

class MemoryPool
{
public:
    explicit MemoryPool(int32_t blockSize = 10000000);
    ~MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // n bytes from the last block, or from a new one when they do not fit; null when n is
    // above the block size or no new block can be had (the pool is then unchanged).
    void* Allocate(int32_t n);

    int32_t GetBlockSize() const { return blockSize; }
    size_t GetBlockCount() const { return blocks.size(); }
    int32_t GetUsed() const { return used; }

private:
    friend void InitMemoryPool(MemoryPool& pool, int32_t blockSize);
    friend void ResetMemoryPool(MemoryPool& pool);
    friend void FreeMemoryPool(MemoryPool& pool);
    void ReleaseBlocks();

    int32_t blockSize;
    std::vector<uint8_t*> blocks;
    int32_t used = 0;
};

// No blocks, used 0, the given block size (blocks held before are freed).
void InitMemoryPool(MemoryPool& pool, int32_t blockSize);
// Frees every block but keeps the list's capacity; every piece handed out becomes invalid.
void ResetMemoryPool(MemoryPool& pool);
// Frees every block and the block list itself.
void FreeMemoryPool(MemoryPool& pool);

} // namespace Utils
} // namespace Mivo
