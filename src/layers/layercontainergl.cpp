// The volume in the 3D view: the one-time OpenGL set-up and the frame planes drawn as
// outlines clipped to the volume box.
#include "layers/layercontainer.h"

#include "layers/layer.h"
#include "layers/layercontainerglfunctions.h"
#include "math/edgevertexmap.h"
#include "math/triangleclip.h"
#include "utils/log.h"

#include <GL/gl.h>
#include <QOpenGLContext>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#ifndef GL_MAX_3D_TEXTURE_SIZE
#define GL_MAX_3D_TEXTURE_SIZE 0x8073
#endif

namespace Mivo {
namespace Layers {

namespace {

std::atomic<bool> oglInitDone{false};
std::atomic<bool> goodVolumeQuality{true};
std::atomic<bool> mipVolumeQuality{false};

// Volume coordinates have x and z the other way round from the model.
Math::Point ToModel(const Math::Point& p)
{
    return Math::Point(-p.x, p.y, -p.z);
}

} // namespace

void LayerContainer::OGLInit()
{
    LayerContainerGLFunctions* functions = LayerContainerGLFunctions::Get();
    if (oglInitDone || !functions || !QOpenGLContext::currentContext())
        return;
    oglInitDone = true;

    functions->CheckError("LayerContainer::OGLInit After creation of instance");
    functions->ReloadFunctions();
    int major = 1, minor = 0;
    functions->GetVersion(&major, &minor);
    Utils::Log("OpenGL version %d.%d", major, minor);
    Utils::Log("OpenGL renderer %s", functions->GetRenderer().c_str());
    Utils::Log("OpenGL vendor %s", functions->GetVendor().c_str());
    functions->CheckError("LayerContainer::OGLInit After checking extensions");
    functions->LogGPUMemory();
    if (functions->Has3DTextures()) {
        GLint size3D = 0;
        glGetIntegerv(GL_MAX_3D_TEXTURE_SIZE, &size3D);
        Utils::Log("Texture 3D is available on this hardware");
        Utils::Log("Max texture 3D size: %dx%dx%d", size3D, size3D, size3D);
    } else {
        Utils::Log("Texture 3D is NOT available on this hardware");
    }
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    Utils::Log("Max texture size: %dx%d", size, size);
    Utils::Log(functions->HasMultitexture() ? "Multitexturing available" : "Multitexturing NOT available");
    functions->CheckError("LayerContainer::OGLInit After checking multitexturing");
    goodVolumeQuality = false;
}

bool LayerContainer::IsOGLInitDone()
{
    return oglInitDone;
}

void LayerContainer::ResetOGLInit()
{
    oglInitDone = false;
}

bool LayerContainer::IsGoodVolumeQuality()
{
    return goodVolumeQuality;
}

void LayerContainer::SetGoodVolumeQuality(bool value)
{
    goodVolumeQuality = value;
}

bool LayerContainer::IsMIPVolumeQuality()
{
    return mipVolumeQuality;
}

void LayerContainer::SetMIPVolumeQuality(bool value)
{
    mipVolumeQuality = value;
}

std::vector<Math::Triangle> LayerContainer::GetSectionOutlineTriangles()
{
    std::vector<Math::Point> corners = section;
    if (corners.empty()) {
        Math::Point square[4];
        if (!GetCurrentSliceOutline(square))
            return {};
        corners = {square[0], square[1], square[2], square[2], square[3], square[0]};
    }
    // The outline is made of the edges only one triangle uses: triangles that meet must
    // name their common corners alike, so equal corners share an id.
    std::vector<Math::Point> distinct;
    const auto id = [&distinct](const Math::Point& p) {
        for (size_t i = 0; i < distinct.size(); ++i) {
            if (distinct[i].x == p.x && distinct[i].y == p.y && distinct[i].z == p.z)
                return int32_t(i);
        }
        distinct.push_back(p);
        return int32_t(distinct.size() - 1);
    };
    std::vector<Math::Triangle> triangles;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Math::Point &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        const int32_t ia = id(a), ib = id(b), ic = id(c);
        triangles.emplace_back(a, b, c, ia, ib, ic);
    }
    return triangles;
}

std::vector<Math::Triangle> LayerContainer::GetAxisPlaneTriangles(int plane, bool current)
{
    if (layers.empty())
        return {};
    const Layer* first = layers.front();
    const float hx = float(first->GetWidth()) * voxelSize[0] * 0.5f * 10.0f;
    const float hy = float(first->GetHeight()) * voxelSize[1] * 0.5f * 10.0f;
    const float hz = float(layers.size()) * voxelSize[2] * 0.5f * 10.0f;
    const VolumeAxis& frame = GetAxis(current);
    Math::Matrix r;
    r.SetIdentity();
    r.RotateZ(frame.angles.z);
    r.RotateY(frame.angles.y);
    r.RotateX(frame.angles.x);
    Math::Point c[4];
    if (plane == 0) {
        c[0] = Math::Point(0.0f, -hy, -hz);
        c[1] = Math::Point(0.0f, hy, -hz);
        c[2] = Math::Point(0.0f, hy, hz);
        c[3] = Math::Point(0.0f, -hy, hz);
    } else if (plane == 1) {
        c[0] = Math::Point(-hx, -hy, 0.0f);
        c[1] = Math::Point(hx, -hy, 0.0f);
        c[2] = Math::Point(hx, hy, 0.0f);
        c[3] = Math::Point(-hx, hy, 0.0f);
    } else {
        c[0] = Math::Point(-hx, 0.0f, -hz);
        c[1] = Math::Point(hx, 0.0f, -hz);
        c[2] = Math::Point(hx, 0.0f, hz);
        c[3] = Math::Point(-hx, 0.0f, hz);
    }
    // Rotation only: the frame position is added after turning each corner.
    const Math::Point origin = Math::Point(0.0f, 0.0f, 0.0f).Transform(r);
    Math::Point q[4];
    for (int i = 0; i < 4; ++i) {
        const Math::Point turned = c[i].Transform(r);
        q[i] = Math::Point(frame.position.x + turned.x - origin.x, frame.position.y + turned.y - origin.y,
                           frame.position.z + turned.z - origin.z);
    }
    return {Math::Triangle(q[0], q[1], q[2], 0, 1, 2), Math::Triangle(q[2], q[3], q[0], 2, 3, 0)};
}

void LayerContainer::DrawAxisPlanes(bool current)
{
    if (layers.empty())
        return;
    const float colours[3][4] = {
        {1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    for (int plane = 0; plane < 3; ++plane) {
        glColor4fv(colours[plane]);
        DrawClippedOutline(GetAxisPlaneTriangles(plane, current));
    }
}

std::vector<Math::Triangle> LayerContainer::ClipTriangles(const std::vector<Math::Triangle>& triangles,
                                                          const Math::Plane& plane, Math::EdgeVertexMap& map)
{
    std::vector<Math::Triangle> result;
    for (const Math::Triangle& triangle : triangles) {
        const std::vector<Math::Triangle> pieces = Math::ClipTriangleByPlane(triangle, plane, map);
        result.insert(result.end(), pieces.begin(), pieces.end());
    }
    return result;
}

std::vector<Math::Triangle> LayerContainer::ClipToVolumeBox(std::vector<Math::Triangle> triangles) const
{
    if (layers.empty())
        return {};
    const Layer* first = layers.front();
    const float hx = float(first->GetWidth()) * voxelSize[0] / 2.0f;
    const float hy = float(first->GetHeight()) * voxelSize[1] / 2.0f;
    const float hz = float(layers.size()) * voxelSize[2] / 2.0f;
    // New corners are numbered after a quad's own 0 to 3 (or after the highest corner id
    // of a larger soup, so that a cut corner never takes an existing corner's id).
    int32_t firstFree = 4;
    for (const Math::Triangle& t : triangles)
        firstFree = std::max({firstFree, t.id0 + 1, t.id1 + 1, t.id2 + 1});
    Math::EdgeVertexMap map(firstFree);
    const std::pair<Math::Vector, Math::Point> faces[6] = {
        {Math::Vector(0.0f, 0.0f, -1.0f), Math::Point(0.0f, 0.0f, hz)},
        {Math::Vector(0.0f, 0.0f, 1.0f), Math::Point(0.0f, 0.0f, -hz)},
        {Math::Vector(0.0f, -1.0f, 0.0f), Math::Point(0.0f, hy, 0.0f)},
        {Math::Vector(0.0f, 1.0f, 0.0f), Math::Point(0.0f, -hy, 0.0f)},
        {Math::Vector(-1.0f, 0.0f, 0.0f), Math::Point(hx, 0.0f, 0.0f)},
        {Math::Vector(1.0f, 0.0f, 0.0f), Math::Point(-hx, 0.0f, 0.0f)},
    };
    for (const auto& face : faces) {
        Math::Plane plane;
        plane.SetPlaneFromPointAndNormal(face.second, face.first);
        triangles = ClipTriangles(triangles, plane, map);
    }
    return triangles;
}

std::vector<Math::Point> LayerContainer::GetOutlineEdges(const std::vector<Math::Triangle>& triangles)
{
    // The quad's diagonal runs through two corners of the box (its half extents are ten
    // times the box's), so clipping leaves slivers whose corners coincide under different
    // ids; counted by id, the diagonal would show as outline. Corners at one place (to a
    // tenth of a micrometre) are therefore taken as one before the edges are counted.
    std::map<std::tuple<long, long, long>, int32_t> byPlace;
    const auto weld = [&](const Math::Point& p, int32_t id) {
        const auto place = std::make_tuple(std::lround(double(p.x) * 1e4), std::lround(double(p.y) * 1e4),
                                           std::lround(double(p.z) * 1e4));
        const auto found = byPlace.emplace(place, id);
        return found.first->second;
    };
    // Edge (smaller id, larger id) -> how often it is used and its two corners.
    std::map<std::pair<int32_t, int32_t>, std::pair<int, std::pair<Math::Point, Math::Point>>> edges;
    for (const Math::Triangle& t : triangles) {
        int32_t ids[3];
        for (int i = 0; i < 3; ++i)
            ids[i] = weld(t.Corner(i), t.Id(i));
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            const int32_t a = ids[i], b = ids[j];
            if (a == b)
                continue; // a sliver's edge of no length
            auto& entry = edges[a < b ? std::make_pair(a, b) : std::make_pair(b, a)];
            ++entry.first;
            entry.second = std::make_pair(t.Corner(i), t.Corner(j));
        }
    }
    std::vector<Math::Point> lines;
    for (const auto& edge : edges) {
        if (edge.second.first != 1)
            continue;
        lines.push_back(ToModel(edge.second.second.first));
        lines.push_back(ToModel(edge.second.second.second));
    }
    return lines;
}

void LayerContainer::DrawClippedOutline(std::vector<Math::Triangle> triangles)
{
    const std::vector<Math::Triangle> inside = ClipToVolumeBox(std::move(triangles));
    if (inside.empty())
        return;
    const std::vector<Math::Point> lines = GetOutlineEdges(inside);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    // First visible through everything, then stronger where nothing hides it.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) {
            glDisable(GL_DEPTH_TEST);
            glLineWidth(1.0f);
        } else {
            glEnable(GL_DEPTH_TEST);
            glLineWidth(2.0f);
        }
        glBegin(GL_LINES);
        for (const Math::Point& p : lines)
            glVertex3f(p.x, p.y, p.z);
        glEnd();
    }
    glLineWidth(1.0f);
}

} // namespace Layers
} // namespace Mivo
