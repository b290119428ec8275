/* The floor of a study open as a whole process: a plain C-style program that reads the study file
 * whole and inflates with zlib's uncompress every packed mesh block of its object chunks
 * into a fresh buffer of the block's stated size, nothing else. studyload_bench times it
 * beside the program's own open of the same file, process against process.
 *   bench_study_load_minimal FILE
 *   bench_study_load_minimal --start-only   (the process alone, for its start-up and exit)
 * Exit status 0 when every block inflated to its stated size. */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <zlib.h>

namespace {

uint32_t U32(const unsigned char* p)
{
    uint32_t v;
    memcpy(&v, p, 4);
    return v;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    if (strcmp(argv[1], "--start-only") == 0)
        return 0;
    FILE* in = fopen(argv[1], "rb");
    if (!in)
        return 1;
    fseek(in, 0, SEEK_END);
    const long length = ftell(in);
    fseek(in, 0, SEEK_SET);
    unsigned char* file = static_cast<unsigned char*>(malloc(length > 0 ? (size_t)length : 1));
    if (!file || fread(file, 1, (size_t)length, in) != (size_t)length)
        return 1;
    fclose(in);
    const size_t size = (size_t)length;
    size_t pos = 4, blocks = 0;
    while (pos + 8 <= size) {
        const uint32_t id = U32(file + pos), chunk = U32(file + pos + 4);
        pos += 8;
        if (chunk > size - pos)
            return 1;
        if (id == 0x311 || id == 0x1650) {
            /* Kind, type, group, name, matrix, centre, texture before the mesh sizes. */
            size_t at = pos + 1 + 4 + 4;
            at += 4 + 4 * (size_t)U32(file + at);
            at += 128 + 12 + 4;
            const uint32_t raw = U32(file + at + 8), packed = U32(file + at + 12);
            if (at + 16 + packed > pos + chunk)
                return 1;
            unsigned char* out = static_cast<unsigned char*>(malloc(raw ? raw : 1));
            uLongf produced = raw;
            if (!out || uncompress(out, &produced, file + at + 16, packed) != Z_OK || produced != raw)
                return 1;
            free(out);
            ++blocks;
        }
        pos += chunk;
    }
    free(file);
    return pos == size && blocks > 0 ? 0 : 1;
}
