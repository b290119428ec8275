/*
 * Turns a file of separate triangles into an indexed mesh in one pass, numbering vertices in the
 * order they first appear. The table holds only vertex indices; the bytes compared lie in
 * positions, so the two must grow together. Callers pass positions empty, since new vertices are
 * appended to it.
 */
#pragma once
// The benchmarks' yardstick for a jaw import: a minimal binary-STL reader (the whole file
// into memory, each corner looked up by its twelve bytes in an open-addressing table;
// positions and corner indices out), about as fast as reading such a file can be.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool MinimalRead(const char* path, std::vector<float>& positions, std::vector<uint32_t>& corners)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    std::vector<unsigned char> bytes;
    unsigned char chunk[1 << 16];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
    if (bytes.size() < 84)
        return false;
    uint32_t count;
    std::memcpy(&count, bytes.data() + 80, 4);
    // The size must match exactly: 2 triangles need 84 + 2 * 50 = 184 bytes. Widening count first
    // keeps the product from wrapping at 32 bits.
    if (bytes.size() != 84 + size_t(count) * 50)
        return false;
    // The capacity stays a power of two because slotOf wraps with a mask; 300,000 triangles give
    // 524,288 slots.
    size_t capacity = 1024;
    while (capacity < size_t(count))
        capacity *= 2;
    std::vector<uint32_t> table(capacity, 0xFFFFFFFFu);
    const auto slotOf = [&](const uint32_t key[3], const std::vector<uint32_t>& in) {
        uint64_t h = (uint64_t(key[0]) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(key[1]) * 0xC2B2AE3D27D4EB4Full) ^
                     (uint64_t(key[2]) * 0x165667B19E3779F9ull);
        size_t slot = size_t(h ^ (h >> 29)) & (in.size() - 1);
        // The probe ends because growth keeps at least half the slots empty. Equality is bytewise,
        // so 0.0 and -0.0 stay separate vertices.
        while (in[slot] != 0xFFFFFFFFu && std::memcmp(&positions[size_t(in[slot]) * 3], key, 12) != 0)
            slot = (slot + 1) & (in.size() - 1);
        return slot;
    };
    corners.resize(size_t(count) * 3);
    positions.reserve(size_t(count) * 3 / 2);
    for (uint32_t t = 0; t < count; ++t) {
        for (int k = 0; k < 3; ++k) {
            uint32_t key[3];
            // Skips the 12-byte normal: triangle 1, corner 2 starts at 84 + 50 + 12 + 24 = 170.
            std::memcpy(key, bytes.data() + 84 + size_t(t) * 50 + 12 + 12 * k, 12);
            const size_t slot = slotOf(key, table);
            if (table[slot] != 0xFFFFFFFFu) {
                corners[size_t(t) * 3 + k] = table[slot];
                continue;
            }
            const uint32_t index = uint32_t(positions.size() / 3);
            table[slot] = index;
            corners[size_t(t) * 3 + k] = index;
            const float* p = reinterpret_cast<const float*>(key);
            positions.insert(positions.end(), p, p + 3);
            // Runs after the insert, as rehashing reads the new vertex too. With 1024 slots, the
            // 513th vertex doubles the table.
            if (size_t(index + 1) * 2 > table.size()) {
                std::vector<uint32_t> bigger(table.size() * 2, 0xFFFFFFFFu);
                for (uint32_t v = 0; v <= index; ++v) {
                    uint32_t w[3];
                    std::memcpy(w, &positions[size_t(v) * 3], 12);
                    bigger[slotOf(w, bigger)] = v;
                }
                table.swap(bigger);
            }
        }
    }
    return true;
}

} // namespace
