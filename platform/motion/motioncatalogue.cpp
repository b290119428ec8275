// Our motion-appliance catalogue library: one appliance system of our own design, a head
// bonded on the canine with an arm that reaches back to the first molar, offered in lengths
// that differ by side and jaw, behind the plain C exports that the program loads at start.
//
// Every export but the first takes a selection: the library (its index; there is one), the
// length in millimetres (a catalogue item from 12 to 34), the variant (0 is the only one),
// the side (right when non-zero) and the jaw (upper when non-zero). A selection the
// catalogue does not hold answers 0, false or a null text and writes nothing.
//
// Library coordinates, millimetres, as in the brackets catalogue: the head's base lies on
// the plane x = 0 facing the tooth at +x, the head stands out towards -x; y runs along the
// arm, which leaves the head's distal side at +y; z runs across, occlusal to gingival. The
// catalogue is built once, on first use, and only read afterwards, so the exports may be
// called from several threads at once.
#include "../common/extrudedsolid.h"

#include "brackets/motioncatalog.h"

#include <GL/gl.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#define VELUNDA_CATALOGUE_EXPORT extern "C" __attribute__((visibility("default")))

namespace VelundaCatalogue {
namespace {

constexpr int kShortest = 12;
constexpr int kLongest = 34;
constexpr int kLengths = kLongest - kShortest + 1;

// Head: 3 wide along the arm, 4 high, 2 deep.
constexpr float kHeadWidth = 3.0f;
constexpr float kHeadHeight = 4.0f;
constexpr float kHeadDepth = 2.0f;
// Arm: a square rod along y at the middle of the head's depth.
constexpr float kArmSide = 0.8f;
constexpr float kArmStep = 2.0f; // between its critical points

struct Item
{
    bool available = false;
    std::string lengthName;
    std::string catalogNr;
    std::string info;
    std::vector<std::array<float, 3>> armPoints;
};

struct Library
{
    // [upper][right][length - kShortest]
    Item items[2][2][kLengths];
    SolidMesh head;
    std::vector<std::array<float, 3>> headPoints;
};

// The lengths each side and jaw offers: the lower arches are shorter, and the left side's
// shortest item is longer than the right one's.
bool Offered(int length, bool right, bool upper)
{
    const int shortest = (upper ? 16 : kShortest) + (right ? 0 : 2);
    const int longest = upper ? kLongest : 30;
    return length >= shortest && length <= longest;
}

SolidMesh MakeHead()
{
    // Side profile with chamfered outer edges and a low ridge where the arm leaves.
    const float h = kHeadHeight * 0.5f;
    const float d = kHeadDepth;
    const float c = 0.5f; // chamfer
    const std::vector<ProfilePoint> profile = {{0.0f, -h}, {d - c, -h}, {d, -h + c},
                                               {d, h - c}, {d - c, h},  {0.0f, h}};
    return ExtrudeProfile(profile, -kHeadWidth * 0.5f, kHeadWidth * 0.5f);
}

std::vector<std::array<float, 3>> MakeHeadPoints()
{
    // Eight points on the base: the corners moved inwards and the middles of the edges.
    const float y = kHeadWidth * 0.5f - 0.3f;
    const float z = kHeadHeight * 0.5f - 0.3f;
    return {{0.0f, -y, -z}, {0.0f, 0.0f, -z}, {0.0f, y, -z}, {0.0f, y, 0.0f},
            {0.0f, y, z},   {0.0f, 0.0f, z},  {0.0f, -y, z}, {0.0f, -y, 0.0f}};
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    char text[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    return text;
}

Library BuildLibrary()
{
    Library library;
    library.head = MakeHead();
    library.headPoints = MakeHeadPoints();
    for (int upper = 0; upper < 2; ++upper) {
        for (int right = 0; right < 2; ++right) {
            for (int length = kShortest; length <= kLongest; ++length) {
                if (!Offered(length, right != 0, upper != 0))
                    continue;
                Item& item = library.items[upper][right][length - kShortest];
                item.available = true;
                const char* jaw = upper ? "upper" : "lower";
                const char* side = right ? "right" : "left";
                item.lengthName = Format("%d mm", length);
                item.catalogNr = Format("VMA-%c%c-%d", upper ? 'U' : 'L', right ? 'R' : 'L', length);
                item.info =
                    Format("%s %s motion appliance, canine to first molar, arm %d mm", jaw, side, length);
                // The arm runs from the head's distal side to the molar end, a point every
                // kArmStep and one at the end.
                const float start = kHeadWidth * 0.5f;
                const float end = static_cast<float>(length);
                for (float y = start; y < end; y += kArmStep)
                    item.armPoints.push_back({-kHeadDepth * 0.5f, y, 0.0f});
                item.armPoints.push_back({-kHeadDepth * 0.5f, end, 0.0f});
            }
        }
    }
    return library;
}

const Library& TheLibrary()
{
    static const Library library = BuildLibrary();
    return library;
}

const Item* Find(int library, int length, int variant, int right, int upper)
{
    if (library != 0 || variant != 0 || length < kShortest || length > kLongest)
        return nullptr;
    const Item& item = TheLibrary().items[upper ? 1 : 0][right ? 1 : 0][length - kShortest];
    return item.available ? &item : nullptr;
}

void Put(const std::vector<std::array<float, 3>>& points, int index, float* x, float* y, float* z)
{
    if (index < 0 || index >= static_cast<int>(points.size()))
        return;
    if (x)
        *x = points[index][0];
    if (y)
        *y = points[index][1];
    if (z)
        *z = points[index][2];
}

#ifndef VELUNDA_CATALOGUE_WITHOUT_ARM
// A box from lo to hi with flat normals pointing into it, as the head's (and the program's
// own meshes') right-hand normals do in library coordinates.
void DrawBox(const std::array<float, 3>& lo, const std::array<float, 3>& hi)
{
    // Per side: its axis, whether it is the high side, and its corners as (low/high) bits
    // of the two other axes, wound so that the right-hand normal points into the box.
    struct Side
    {
        int axis;
        int high;
        int corners[4][2];
    };
    const Side sides[6] = {
        {0, 0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {0, 1, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {1, 0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {1, 1, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {2, 0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {2, 1, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}}};
    glBegin(GL_QUADS);
    for (const Side& side : sides) {
        float normal[3] = {0.0f, 0.0f, 0.0f};
        normal[side.axis] = side.high ? -1.0f : 1.0f;
        glNormal3f(normal[0], normal[1], normal[2]);
        // The two other axes in cyclic order (x: y, z; y: z, x; z: x, y).
        const int u = (side.axis + 1) % 3;
        const int v = (side.axis + 2) % 3;
        for (const auto& corner : side.corners) {
            float p[3];
            p[side.axis] = side.high ? hi[side.axis] : lo[side.axis];
            p[u] = corner[0] ? hi[u] : lo[u];
            p[v] = corner[1] ? hi[v] : lo[v];
            glVertex3f(p[0], p[1], p[2]);
        }
    }
    glEnd();
}
#endif

} // namespace
} // namespace VelundaCatalogue

using namespace VelundaCatalogue;

VELUNDA_CATALOGUE_EXPORT int GetNumberOfMotionLibrary()
{
    return 1;
}

VELUNDA_CATALOGUE_EXPORT bool GetAvalibleMotion(int library, int length, int variant, int right, int upper)
{
    return Find(library, length, variant, right, upper) != nullptr;
}

VELUNDA_CATALOGUE_EXPORT const char* GetMotionLengthName(int library, int length, int variant, int right,
                                                         int upper)
{
    const Item* item = Find(library, length, variant, right, upper);
    return item ? item->lengthName.c_str() : nullptr;
}

VELUNDA_CATALOGUE_EXPORT const char* GetMotionCatalogNr(int library, int length, int variant, int right,
                                                        int upper)
{
    const Item* item = Find(library, length, variant, right, upper);
    return item ? item->catalogNr.c_str() : nullptr;
}

VELUNDA_CATALOGUE_EXPORT const char* GetMotionCatalogNrAdditonalInfo(int library, int length, int variant,
                                                                     int right, int upper)
{
    const Item* item = Find(library, length, variant, right, upper);
    return item ? item->info.c_str() : nullptr;
}

VELUNDA_CATALOGUE_EXPORT int GetNumberOfVerticesForHead(int library, int length, int variant, int right,
                                                        int upper)
{
    return Find(library, length, variant, right, upper) ? static_cast<int>(TheLibrary().head.points.size())
                                                        : 0;
}

VELUNDA_CATALOGUE_EXPORT int GetNumberOfFaceForHead(int library, int length, int variant, int right,
                                                    int upper)
{
    return Find(library, length, variant, right, upper) ? static_cast<int>(TheLibrary().head.faces.size())
                                                        : 0;
}

VELUNDA_CATALOGUE_EXPORT void GetVerticeForHeadAtIndex(int library, int length, int variant, int right,
                                                       int upper, int index, float* x, float* y, float* z)
{
    if (Find(library, length, variant, right, upper))
        Put(TheLibrary().head.points, index, x, y, z);
}

VELUNDA_CATALOGUE_EXPORT void GetFaceForHeadAtIndex(int library, int length, int variant, int right,
                                                    int upper, int index, int* a, int* b, int* c)
{
    const std::vector<std::array<int, 3>>& faces = TheLibrary().head.faces;
    if (!Find(library, length, variant, right, upper) || index < 0 || index >= static_cast<int>(faces.size()))
        return;
    if (a)
        *a = faces[index][0];
    if (b)
        *b = faces[index][1];
    if (c)
        *c = faces[index][2];
}

VELUNDA_CATALOGUE_EXPORT int GetNumberOfCriticalPointsForHead(int library, int length, int variant, int right,
                                                              int upper)
{
    return Find(library, length, variant, right, upper) ? static_cast<int>(TheLibrary().headPoints.size())
                                                        : 0;
}

VELUNDA_CATALOGUE_EXPORT int GetNumberOfCriticalPointsForArm(int library, int length, int variant, int right,
                                                             int upper)
{
    const Item* item = Find(library, length, variant, right, upper);
    return item ? static_cast<int>(item->armPoints.size()) : 0;
}

VELUNDA_CATALOGUE_EXPORT void GetCriticalPointsForHeadAtIndex(int library, int length, int variant, int right,
                                                              int upper, int index, float* x, float* y,
                                                              float* z)
{
    if (Find(library, length, variant, right, upper))
        Put(TheLibrary().headPoints, index, x, y, z);
}

VELUNDA_CATALOGUE_EXPORT void GetCriticalPointsForArmAtIndex(int library, int length, int variant, int right,
                                                             int upper, int index, float* x, float* y,
                                                             float* z)
{
    const Item* item = Find(library, length, variant, right, upper);
    if (item)
        Put(item->armPoints, index, x, y, z);
}

// Both drawing calls use the caller's context, colour and matrices.
VELUNDA_CATALOGUE_EXPORT void OGLRenderHead(int library, int length, int variant, int right, int upper)
{
    if (!Find(library, length, variant, right, upper))
        return;
    const SolidMesh& head = TheLibrary().head;
    glBegin(GL_TRIANGLES);
    for (size_t i = 0; i < head.faces.size(); ++i) {
        glNormal3f(head.normals[i][0], head.normals[i][1], head.normals[i][2]);
        for (int corner : head.faces[i])
            glVertex3f(head.points[corner][0], head.points[corner][1], head.points[corner][2]);
    }
    glEnd();
}

#ifndef VELUNDA_CATALOGUE_WITHOUT_ARM
VELUNDA_CATALOGUE_EXPORT void OGLRenderArm(int library, int length, int variant, int right, int upper)
{
    const Item* item = Find(library, length, variant, right, upper);
    if (!item)
        return;
    const float half = kArmSide * 0.5f;
    const std::array<float, 3>& first = item->armPoints.front();
    const std::array<float, 3>& last = item->armPoints.back();
    DrawBox({first[0] - half, first[1], first[2] - half}, {last[0] + half, last[1], last[2] + half});
}
#endif

// The exports must keep the signatures of the program's entry-point table.
#define VELUNDA_SAME_SIGNATURE(name)                                                                         \
    static_assert(                                                                                           \
        std::is_same<decltype(&::name), decltype(Mivo::Brackets::MotionCatalogFunctions::name)>::value,      \
        #name " does not match the entry-point table")
VELUNDA_SAME_SIGNATURE(GetNumberOfMotionLibrary);
VELUNDA_SAME_SIGNATURE(GetAvalibleMotion);
VELUNDA_SAME_SIGNATURE(GetMotionLengthName);
VELUNDA_SAME_SIGNATURE(GetMotionCatalogNr);
VELUNDA_SAME_SIGNATURE(GetMotionCatalogNrAdditonalInfo);
VELUNDA_SAME_SIGNATURE(GetNumberOfVerticesForHead);
VELUNDA_SAME_SIGNATURE(GetNumberOfFaceForHead);
VELUNDA_SAME_SIGNATURE(GetVerticeForHeadAtIndex);
VELUNDA_SAME_SIGNATURE(GetFaceForHeadAtIndex);
VELUNDA_SAME_SIGNATURE(GetNumberOfCriticalPointsForHead);
VELUNDA_SAME_SIGNATURE(GetNumberOfCriticalPointsForArm);
VELUNDA_SAME_SIGNATURE(GetCriticalPointsForHeadAtIndex);
VELUNDA_SAME_SIGNATURE(GetCriticalPointsForArmAtIndex);
VELUNDA_SAME_SIGNATURE(OGLRenderHead);
#ifndef VELUNDA_CATALOGUE_WITHOUT_ARM
VELUNDA_SAME_SIGNATURE(OGLRenderArm);
#endif
