#include "geometry/facecross.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Mivo {
namespace Geometry {

namespace {

#if defined(__SSE2__)

static_assert(offsetof(Vertex, position) + 16 <= sizeof(Vertex) &&
                  offsetof(Vertex, normal) + 16 <= sizeof(Vertex),
              "a vertex's position and normal are read four floats at a time");

// Three floats from p and the float after them, which stays unused.
inline __m128 LoadTriple(const Math::FloatTriple& p)
{
    return _mm_loadu_ps(&p.x);
}

// Scales the four vectors (x, y, z) to unit length as Normalize does one, to the bit. The
// squares are summed in the same order; the square root and the reciprocal of the length
// are taken in single precision, where Normalize takes them in double and rounds: double
// carries more than twice float's precision plus two bits, so rounding twice gives the
// correctly rounded float every time (checked over all 2^32 floats, NaNs, infinities and
// subnormals included).
inline void Normalize4(__m128& x, __m128& y, __m128& z)
{
    const __m128 sum = _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(y, y)), _mm_mul_ps(z, z));
    const __m128 length = _mm_sqrt_ps(sum);
    // A zero vector stays zero; NaN stays NaN.
    const __m128 factor =
        _mm_andnot_ps(_mm_cmpeq_ps(length, _mm_setzero_ps()), _mm_div_ps(_mm_set1_ps(1.0f), length));
    x = _mm_mul_ps(x, factor);
    y = _mm_mul_ps(y, factor);
    z = _mm_mul_ps(z, factor);
}

// Adds (x, y, z) of n to the vertex's normal, and the fourth float of n (-0) to the float
// after it.
inline void AddToNormal(Vertex& vertex, __m128 n)
{
    float* sum = &vertex.normal.x;
    _mm_storeu_ps(sum, _mm_add_ps(_mm_loadu_ps(sum), n));
}

// Stores the first three floats of v in p, and nothing after them.
inline void StoreTriple(Math::FloatTriple& p, __m128 v)
{
    _mm_storel_pi(reinterpret_cast<__m64*>(&p.x), v);
    _mm_store_ss(&p.z, _mm_movehl_ps(v, v));
}

// The corners' positions of four faces, coordinate by coordinate.
inline void LoadCorner(const Vertex* vertices, const Face* f, uint32_t Face::*corner, __m128& x, __m128& y,
                       __m128& z)
{
    __m128 p0 = LoadTriple(vertices[f[0].*corner].position);
    __m128 p1 = LoadTriple(vertices[f[1].*corner].position);
    __m128 p2 = LoadTriple(vertices[f[2].*corner].position);
    __m128 p3 = LoadTriple(vertices[f[3].*corner].position);
    _MM_TRANSPOSE4_PS(p0, p1, p2, p3);
    x = p0;
    y = p1;
    z = p2;
}

#endif

} // namespace

uint32_t AddFaceNormals(Vertex* vertices, Face* faces, uint32_t from, uint32_t to, uint32_t vertexLimit)
{
    uint32_t i = from;
#if defined(__SSE2__)
    for (; i + 4 <= to; i += 4) {
        Face* f = faces + i;
        uint32_t highest = 0;
        for (int k = 0; k < 4; ++k)
            highest = std::max(highest, std::max(f[k].a, std::max(f[k].b, f[k].c)));
        if (highest >= vertexLimit)
            break; // the faces one at a time below, up to the first that cannot be made
        __m128 ax, ay, az, bx, by, bz, cx, cy, cz;
        LoadCorner(vertices, f, &Face::a, ax, ay, az);
        LoadCorner(vertices, f, &Face::b, bx, by, bz);
        LoadCorner(vertices, f, &Face::c, cx, cy, cz);
        // FaceCross: u = c - b, v = a - b, u x v.
        const __m128 ux = _mm_sub_ps(cx, bx), uy = _mm_sub_ps(cy, by), uz = _mm_sub_ps(cz, bz);
        const __m128 vx = _mm_sub_ps(ax, bx), vy = _mm_sub_ps(ay, by), vz = _mm_sub_ps(az, bz);
        __m128 nx = _mm_sub_ps(_mm_mul_ps(uy, vz), _mm_mul_ps(uz, vy));
        __m128 ny = _mm_sub_ps(_mm_mul_ps(uz, vx), _mm_mul_ps(ux, vz));
        __m128 nz = _mm_sub_ps(_mm_mul_ps(ux, vy), _mm_mul_ps(uy, vx));
        // The corners' sums in face order, as one face at a time adds them. A sum is taken
        // four floats at a time: the fourth is the colour's red after the normal, to which
        // -0 adds nothing (whatever its sign).
        __m128 c0 = nx, c1 = ny, c2 = nz, c3 = _mm_set1_ps(-0.0f);
        _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
        const __m128 cross[4] = {c0, c1, c2, c3};
        for (int k = 0; k < 4; ++k) {
            const Face& face = f[k];
            if (face.flags != Face::SmoothFlag)
                continue;
            AddToNormal(vertices[face.a], cross[k]);
            AddToNormal(vertices[face.b], cross[k]);
            AddToNormal(vertices[face.c], cross[k]);
        }
        Normalize4(nx, ny, nz);
        __m128 u0 = nx, u1 = ny, u2 = nz, u3 = _mm_setzero_ps();
        _MM_TRANSPOSE4_PS(u0, u1, u2, u3);
        StoreTriple(f[0].normal, u0);
        StoreTriple(f[1].normal, u1);
        StoreTriple(f[2].normal, u2);
        StoreTriple(f[3].normal, u3);
    }
#endif
    for (; i < to; ++i) {
        Face& face = faces[i];
        if (face.a >= vertexLimit || face.b >= vertexLimit || face.c >= vertexLimit)
            break;
        AddFaceNormal(vertices, face);
    }
    return i;
}

void NormalizeVertexNormals(Vertex* vertices, uint32_t from, uint32_t to)
{
    uint32_t i = from;
#if defined(__SSE2__)
    for (; i + 4 <= to; i += 4) {
        Vertex* v = vertices + i;
        __m128 n0 = LoadTriple(v[0].normal), n1 = LoadTriple(v[1].normal);
        __m128 n2 = LoadTriple(v[2].normal), n3 = LoadTriple(v[3].normal);
        _MM_TRANSPOSE4_PS(n0, n1, n2, n3);
        Normalize4(n0, n1, n2);
        n3 = _mm_setzero_ps();
        _MM_TRANSPOSE4_PS(n0, n1, n2, n3);
        StoreTriple(v[0].normal, n0);
        StoreTriple(v[1].normal, n1);
        StoreTriple(v[2].normal, n2);
        StoreTriple(v[3].normal, n3);
    }
#endif
    for (; i < to; ++i)
        vertices[i].normal.Normalize();
}

} // namespace Geometry
} // namespace Mivo
