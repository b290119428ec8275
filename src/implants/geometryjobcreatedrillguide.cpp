/*
 * Turns the visible meshes of a scene into a drill guide solid in three stages: height fields,
 * meshing, mesh booleans. SetParams must come first, because DoThreadJob stops at once without
 * three plane points; TakeResult then hands the guide over. The run moves the meshes into a frame
 * whose z axis is the guide plane's normal and draws them into two height fields masked by the
 * outline. A third field serves in turn as outline mask, floor of the sleeve cut and lower surface
 * of the guide. The meshed guide is held in result before the first boolean starts, so a failed
 * boolean costs its own change and not the guide.
 */
#include "implants/geometryjobcreatedrillguide.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "geometry/drillguidesettings.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "implants/drillguideoutline.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "implants/geometryjobcutobjectbyimplants.h"
#include "geometry/geometryjob/zbuffer.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/vertex.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/vector.h"
#include "utils/log.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

namespace Mivo {
namespace Implants {

using Geometry::GeometryObject;
using Geometry::Face;
using Geometry::Vertex;
using Geometry::GeometryJobBoolean;
using Geometry::GeometryGroup;
using Geometry::GeometryObjectIndirectMatrix;
using Geometry::ZBuffer;
using Geometry::DrillGuideSettings;

namespace {

// Cell size of the height fields is 1 / kGuideScale.
constexpr float kGuideScale = 10.0f;
// Must stay the reciprocal of kGuideScale: drawing turns coordinates into cells with the scale,
// while meshing and the sphere offsets turn cells back into lengths with this.
constexpr float kGuideCell = 0.1f;
// Added on all four sides in x and y, which makes 50 extra cells per side at the scale above.
constexpr float kGuideBoxMargin = 5.0f;

// A visible object whose group, when it has one that still exists, is visible too.
bool TakesPartInGuide(Geometry::Geometry& scene, const GeometryObject& object)
{
    if (!object.IsVisible())
        return false;
    if (!object.IsInGroup())
        return true;
    const GeometryGroup* group = scene.FindGeometryGroup(object.GetGroupId());
    return !group || group->IsVisible();
}

// A scene object with its vertices in the guide frame, before the shift to the grid's corner. The
// points keep the order of the vertices, so the object's face indices apply to them directly. The
// object itself is borrowed from the scene.
struct GuidePlacedObject
{
    const GeometryObject* object;
    std::vector<Math::Point> points;
};

} // namespace

GeometryJobCreateDrillGuide::GeometryJobCreateDrillGuide(Geometry::Geometry* owner) : GeometryJob(owner) {}

GeometryJobCreateDrillGuide::~GeometryJobCreateDrillGuide()
{
    // Null after TakeResult, so a guide the caller has taken is not deleted a second time.
    delete result;
    delete sleeveCut;
}

// Must be called before the run. The values are copied, so the settings need not outlive the call.
void GeometryJobCreateDrillGuide::SetParams(const DrillGuideSettings& settings, bool withSleeves,
                                            bool withSolidBase)
{
    regionPoints = settings.points;
    height = settings.height;
    baseOffset = settings.offset;
    wallThickness = settings.thirdValue;
    createSleeves = withSleeves;
    solidBase = withSolidBase;
}

// Clearing the member passes ownership on: neither the destructor nor a later run will delete the
// guide, and a second call returns null.
GeometryObject* GeometryJobCreateDrillGuide::TakeResult()
{
    GeometryObject* taken = result;
    result = nullptr;
    return taken;
}

// Both operands stay with the caller, who deletes them after the call. The result is a separate
// object that the caller owns as well.
GeometryObject* GeometryJobCreateDrillGuide::RunBoolean(GeometryObject* a, GeometryObject* b, int32_t operation,
                                                        double epsilon)
{
    if (booleanOperandsForTesting)
        booleanOperandsForTesting(*a, *b, operation);
    GeometryJobBoolean boolean(owner, epsilon);
    boolean.SetOperands(a, b, operation);
    boolean.Run(nullptr, std::wstring());
    return boolean.TakeResult();
}

// Folds the bodies together one at a time, so n bodies cost n - 1 unions. Null can mean that there
// was nothing to unite or that a union failed; the problem flag tells the two apart.
GeometryObject* GeometryJobCreateDrillGuide::GetAllImplantLayersObject(uint32_t kind, double epsilon)
{
    if (!owner || owner->implants.empty())
        return nullptr;
    Math::Matrix inverseScene = owner->GetSceneMatrix();
    inverseScene.Invert();
    GeometryObject* accumulated = nullptr;
    const std::vector<Implants::Implant*> implants = owner->implants;
    for (const Implants::Implant* implant : implants) {
        const Implants::ImplantLayer* layer = GeometryJobCutObjectByImplants::GetImplantLayer(implant, kind, true);
        if (!layer)
            continue;
        // The scene matrix goes into the body's vertices here, and the inverse set as the body's
        // own matrix below cancels it when the two are multiplied. The guide and the cut box
        // follow the same convention, which gives the operands of a boolean one common frame.
        Math::Matrix placement = owner->GetSceneMatrix();
        placement.Multiply(GeometryJobCutObjectByImplants::GetImplantMatrix(*implant));
        GeometryObject* body = GeometryJobCutObjectByImplants::CreateLayerBody(nullptr, *layer, placement);
        if (!body)
            continue;
        body->SetMatrix(inverseScene);
        // The first body found becomes the accumulator without a boolean, so a single implant's
        // layer is returned as created.
        if (!accumulated) {
            accumulated = body;
            continue;
        }
        GeometryObject* united = RunBoolean(accumulated, body, GeometryJobBoolean::Union, epsilon);
        // Both operands are freed before the outcome is tested, so the failure return leaks
        // neither.
        delete body;
        delete accumulated;
        accumulated = nullptr;
        if (!united) {
            Utils::Log("GeometryJobCreateDrillGuide::GetAllImplantLayersObject boolean operation problem");
            problem = true;
            return nullptr;
        }
        accumulated = united;
    }
    return accumulated;
}

// Every return before the first guide is stored leaves result and sleeveCut null. From then on the
// run goes through to the end, and failing booleans merely skip their step.
void GeometryJobCreateDrillGuide::DoThreadJob()
{
    problem = false;
    delete result;
    result = nullptr;
    delete sleeveCut;
    sleeveCut = nullptr;
    if (!owner)
        return;
    Geometry::Geometry& scene = *owner;
    const std::vector<GeometryObject*> objects = scene.GetGeometryObjects();
    // The sleeves add 33 steps: 23 for the second solid (1 for meshing, 22 for optimising) and 10
    // for their booleans.
    const int32_t total = int32_t(objects.size()) + (createSleeves ? 71 : 38);
    if (progress) {
        progress->SetRange(0, total);
        progress->SetValue(0);
    }
    Utils::ProgressGuard guard(progress, total);
    auto step = [this](int count) {
        for (int i = 0; i < count && progress; ++i)
            progress->Step();
    };

    // The guide frame: z = 0 is the base plane, z grows along the normal of points 0-2.
    if (regionPoints.size() < 3) {
        Utils::Log("Triangulation error");
        return;
    }
    const Math::Point p0 = regionPoints[0], p1 = regionPoints[1], p2 = regionPoints[2];
    Math::Plane guidePlane;
    guidePlane.SetPlaneFromPoints(p0, p1, p2);
    const Math::Point n = guidePlane.normal;
    Math::Point u = p0 - p1;
    u.Normalize();
    // Written as negated comparisons so that NaN fails too: a comparison with NaN is false, and
    // its negation sends the run to the return.
    if (!(std::fabs(n.Length() - 1.0f) < 1e-3f) || !(std::fabs(u.Length() - 1.0f) < 1e-3f)) {
        // Coinciding or collinear plane points give no frame.
        Utils::Log("Triangulation error");
        return;
    }
    Math::Matrix frame;
    frame.SetFromAxes(Math::Vector(u), Math::Vector(n));
    // The picked points end up at z = baseOffset, since the origin lies that far below them along
    // the normal. With an offset of 1, p1 maps to z = 1.
    const Math::Point origin = p1 - n * baseOffset;
    frame.Translate(-origin.x, -origin.y, -origin.z);
    Math::Matrix inverseFrame = frame;
    inverseFrame.Invert();
    // Lifts the picked points from z = baseOffset to z = height - 0.5. With height 10 and offset 1
    // the lift is 8.5 and the plane lies at 9.5, half a unit under the guide's top, so sleeves cut
    // off there still overlap the guide they are united with.
    const Math::Point lift = n * (height - baseOffset - 0.5f);
    Math::Plane topPlane;
    topPlane.SetPlaneFromPoints(p0 + lift, p1 + lift, p2 + lift);
    Math::Matrix inverseScene = scene.GetSceneMatrix();
    inverseScene.Invert();

    // The visible objects placed in the frame, and their box grown by the margin.
    std::vector<GuidePlacedObject> placed;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    {
        const GeometryObjectIndirectMatrix indirect(&scene, 255);
        for (GeometryObject* object : objects) {
            if (!object || !TakesPartInGuide(scene, *object))
                continue;
            // Built outermost first: a vertex passes through the object's own matrix, then the
            // scene matrix, the indirect matrix and last the frame. Changing the order of these
            // calls would place the objects elsewhere.
            Math::Matrix m = frame;
            m.Multiply(indirect.GetObjectMatrix(object));
            m.Multiply(scene.GetSceneMatrix());
            m.Multiply(object->GetCurrentMatrix());
            GuidePlacedObject entry{object, {}};
            entry.points.reserve(object->GetVertexCount());
            const Vertex* vertices = object->GetVertices();
            for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
                const Math::Point p = vertices[i].position.Transform(m);
                entry.points.push_back(p);
                // The first vertex seeds both ends of the box. Starting from the zeros would
                // stretch the box to the frame's origin even when the objects lie far from it.
                if (!any) {
                    minX = maxX = p.x;
                    minY = maxY = p.y;
                    any = true;
                }
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
            placed.push_back(std::move(entry));
        }
    }
    minX -= kGuideBoxMargin;
    minY -= kGuideBoxMargin;
    maxX += kGuideBoxMargin;
    maxY += kGuideBoxMargin;
    // Sizes in 64 bits from a finite box: one far-off vertex or a mesh in the wrong units
    // must fail the buffers, not wrap their size.
    auto gridSize = [](float low, float high) -> int32_t {
        // Tested while still a double, because converting a non-finite or too large double to
        // int32_t is undefined. A box from -5 to 35 gives 40 * 10 = 400 cells.
        const double cells = std::trunc((double(high) - double(low)) * double(kGuideScale));
        if (!std::isfinite(cells) || cells >= double(ZBuffer::kMaximumEntries))
            return int32_t(ZBuffer::kMaximumEntries);
        return int32_t(std::max(0.0, cells));
    };
    const int32_t width = any ? gridSize(minX, maxX) : 0, rows = any ? gridSize(minY, maxY) : 0;
    // Moves the box's lowest corner to x = y = 0, where the grid begins. Heights are unchanged.
    // What is meshed from the grid has to have this subtracted again, which bringBack does.
    const Math::Point shift(-minX, -minY, 0.0f);

    std::unique_ptr<ZBuffer> tooth(new (std::nothrow) ZBuffer), cut(new (std::nothrow) ZBuffer),
        outline(new (std::nothrow) ZBuffer);
    if (!tooth || !tooth->Create(width, rows, true) || !any) {
        Utils::Log("Memory error during creation of ZBuffer");
        return;
    }
    if (!cut || !cut->Create(width, rows, true)) {
        Utils::Log("Memory error during creation of sleeve cut ZBuffer");
        return;
    }
    if (!outline || !outline->Create(width, rows, true)) {
        Utils::Log("Memory error during creation of filter ZBuffer");
        return;
    }
    // With offset 1 and wall thickness 2 this is -3, the lowest height the guide's wall can reach
    // under a surface at z = -1.
    const float low = -baseOffset - wallThickness;
    tooth->Clear(height + 5.0f, low - 5.0f);
    tooth->SetLimits(height, low);
    cut->Clear(height + 6.0f, low - 5.0f);
    cut->SetLimits(height + 1.0f, low);

    // The outline region, flat at z = 0.5 in the outline field.
    std::vector<Math::Point> corners;
    // The corners lose their own height: the outline counts as seen along the frame's z axis, so
    // corners picked at different heights still make one flat region.
    for (size_t i = 3; i < regionPoints.size(); ++i) {
        const Math::Point q = regionPoints[i].Transform(frame);
        corners.emplace_back(q.x + shift.x, q.y + shift.y, 0.5f);
    }
    auto cycle = [&corners]() {
        std::vector<int32_t> list;
        for (size_t i = 0; i < corners.size(); ++i)
            list.push_back(int32_t(i));
        return list;
    };
    std::vector<int32_t> list = cycle();
    std::vector<Face> outlineFaces;
    if (!TriangulateOutline(corners, list, outlineFaces, Math::Point(0.0f, 0.0f, 1.0f))) {
        // The outline may have been drawn either way round, so a failure with the normal up is
        // tried again with it down. The index list and faces are made afresh, as the failed
        // attempt may have left them half used.
        list = cycle();
        outlineFaces.clear();
        if (!TriangulateOutline(corners, list, outlineFaces, Math::Point(0.0f, 0.0f, -1.0f))) {
            Utils::Log("Triangulation error");
            return;
        }
    }
    // The cleared values 0 and 1 lie outside the band of 0.4 to 0.6 that the mask accepts, and the
    // outline drawn at 0.5 lies inside it. The masks have to be made before this field is cleared
    // for its next use.
    outline->Clear(0.0f, 1.0f);
    for (const Face& f : outlineFaces)
        outline->DrawTriangle(corners[f.a], corners[f.b], corners[f.c], false, kGuideScale);
    if (!tooth->CreateMask(*outline, 0.4f, 0.6f) || !cut->CreateMask(*outline, 0.4f, 0.6f)) {
        Utils::Log("Create filter error");
        return;
    }

    // The scene's faces that look down the frame's z axis.
    for (const GuidePlacedObject& entry : placed) {
        const Face* faces = entry.object->GetFaces();
        const uint32_t count = uint32_t(entry.points.size());
        for (uint32_t j = 0; j < entry.object->GetFaceCount(); ++j) {
            const Face& f = faces[j];
            // The points are indexed without a further check, so a face that refers past the
            // vertices is left out here.
            if (f.a >= count || f.b >= count || f.c >= count)
                continue;
            const Math::Point a = entry.points[f.a] + shift, b = entry.points[f.b] + shift,
                              c = entry.points[f.c] + shift;
            const Math::Point e1 = a - b, e2 = c - b;
            // Passes triangles that run anticlockwise in x and y: a (0,0), b (1,0), c (1,1) give
            // -1 and are drawn, the reverse order gives 1 and is not. Triangles seen edge-on give
            // 0 and are skipped as well.
            if (e1.x * e2.y - e1.y * e2.x < 0.0f) {
                tooth->DrawTriangleMasked(a, b, c, true, kGuideScale);
                cut->DrawTriangleMasked(a, b, c, true, kGuideScale);
            }
        }
        step(1);
    }
    // The limits are among the values the meshing reads, so they are widened after the drawing and
    // before either solid is made.
    tooth->SetLimits(height + 5.0f, low - 5.0f);
    cut->SetLimits(height + 6.0f, low - 5.0f);
    outline->Clear(low - 5.0f, height + 5.0f);

    const size_t cells = size_t(tooth->CellCount());
    // Undoes the placement in reverse order, first the shift and then the frame, which leaves the
    // vertices with the scene matrix already applied; the object's own matrix cancels it. The pick
    // tree and normals are renewed last because they depend on the moved vertices.
    auto bringBack = [&](GeometryObject& object) {
        Vertex* vertices = object.GetVertices();
        for (uint32_t i = 0; i < object.GetVertexCount(); ++i)
            vertices[i].position = (vertices[i].position - shift).Transform(inverseFrame);
        object.SetMatrix(inverseScene);
        object.InvalidatePickTree();
        object.CalculateNormals();
    };
    // The depths and limits of a height field, all the meshing reads of it.
    auto keepHeights = [&](const ZBuffer& from, ZBuffer& to) {
        if (!to.Create(from.width, from.rows, false))
            return false;
        std::copy(from.depth.get(), from.depth.get() + cells, to.depth.get());
        to.SetLimits(from.limitA, from.limitB);
        return true;
    };
    // The solid between two height fields, brought back into the scene's frame.
    auto meshBetween = [&](ZBuffer& top, ZBuffer& bottom) -> GeometryObject* {
        GeometryObject* object =
            GeometryObject::CreateObjectFromZTopAndBottomZBuffers(top, bottom, kGuideCell, kGuideCell, kGuideCell, owner);
        if (object)
            bringBack(*object);
        return object;
    };
    // The solid between two height fields, optimised. The edge collapse may leave a closed
    // mesh open in places (edges no longer shared by exactly two faces); the booleans need
    // closed operands, so such a result is dropped and the solid is meshed again, as
    // meshed, from copies of the height fields (far smaller than a copy of the mesh, and
    // seldom needed). Without room for those copies the mesh stays as meshed. Null when
    // there is no room to mesh.
    auto makeSolid = [&](ZBuffer& top, ZBuffer& bottom, float minimumEdge, float minimumAngle) -> GeometryObject* {
        ZBuffer keptTop, keptBottom;
        // Taken before the first meshing, which receives the fields by non-const reference, so
        // that a second meshing starts from the same heights.
        const bool kept = keepHeights(top, keptTop) && keepHeights(bottom, keptBottom);
        GeometryObject* object = meshBetween(top, bottom);
        if (!object)
            return nullptr;
        step(1);
        if (!kept) {
            // Stands in for the progress the skipped optimisation would have reported.
            step(22);
            return object;
        }
        object->OptimizeTriangles(minimumEdge, minimumAngle, progress);
        if (!object->CheckMeshEdges(false) || openOptimisedSolidsForTesting) {
            Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob optimised mesh not closed, kept as meshed");
            // Freed before the second meshing, so the two large meshes do not exist at the same
            // time.
            delete object;
            return meshBetween(keptTop, keptBottom);
        }
        object->CalculateNormals();
        return object;
    };

    if (createSleeves) {
        // Everything above the tooth surface inside the outline, up past the top.
        outline->Clear(low - 5.0f, height + 6.0f);
        // The floor has to be read from the cut field before that field is raised to the ceiling.
        // With height 10, a tooth surface at 4 gives a cut from 4.05 to 11. Cells where no surface
        // was drawn get no floor.
        for (size_t i = 0; i < cells; ++i) {
            if (cut->mask[i] && cut->written[i]) {
                outline->depth[i] = cut->depth[i] + 0.05f;
                outline->written[i] = 1;
                cut->depth[i] = height + 1.0f;
            }
        }
        // The cut must be meshed now, because the outline field is its floor and is cleared next
        // for the guide's lower surface. It is optimised with twice the minimum edge used for the
        // guide.
        sleeveCut = makeSolid(*cut, *outline, 0.3f, 5.0f);
        if (!sleeveCut)
            return;
        Face* faces = sleeveCut->GetFaces();
        for (uint32_t j = 0; j < sleeveCut->GetFaceCount(); ++j)
            faces[j].flags = 0;
    }

    // The guide's lower surface in the outline field.
    outline->Clear(low - 5.0f, height + 5.0f);
    // A solid base has a flat underside on the base plane z = 0 across the masked cells, instead
    // of one that follows the teeth.
    if (solidBase) {
        for (size_t i = 0; i < cells; ++i) {
            if (tooth->mask[i] && !outline->written[i]) {
                outline->depth[i] = 0.0f;
                outline->written[i] = 1;
            }
        }
    } else {
        // The tooth surface offset by a sphere of the wall thickness.
        const float r = wallThickness;
        // A thickness of 2 gives 20 cells and so offsets from -20 to 19. A negative thickness
        // gives a negative count, which is raised to 0 below so that the tables come out empty
        // instead of huge.
        const int32_t rc = int32_t(std::trunc(double(wallThickness) * double(kGuideScale)));
        // The sphere's height over each offset of the square [-rc, rc), and per row offset
        // the run of column offsets inside the sphere: worked out once instead of per cell.
        const int32_t side = 2 * std::max(rc, 0);
        std::vector<float> rise(size_t(side) * size_t(side), 0.0f);
        std::vector<int32_t> runStart(size_t(side), 0), runEnd(size_t(side), 0);
        for (int32_t oy = -rc; oy < rc; ++oy) {
            const float dy = kGuideCell * float(oy);
            int32_t& first = runStart[size_t(oy + rc)];
            int32_t& last = runEnd[size_t(oy + rc)];
            // Starts as a reversed, empty run. A row with no offset inside the sphere keeps it,
            // and the loop over its columns then does not execute.
            first = rc;
            last = -rc;
            for (int32_t ox = -rc; ox < rc; ++ox) {
                const float dx = kGuideCell * float(ox);
                const float s = r * r - dx * dx - dy * dy;
                if (s < 0.0f)
                    continue;
                // For a radius of 2 this is 2 at the centre and, 12 cells (1.2 units) to the side,
                // sqrt(4 - 1.44) = 1.6.
                rise[size_t(oy + rc) * size_t(side) + size_t(ox + rc)] = std::sqrt(s);
                first = std::min(first, ox);
                // One past the last offset inside, so the run is half-open like the loops that use
                // it.
                last = std::max(last, ox + 1);
            }
        }
        for (int32_t cy = 0; cy < rows; ++cy) {
            for (int32_t cx = 0; cx < width; ++cx) {
                const size_t c = tooth->Index(cx, cy);
                if (!tooth->mask[c])
                    continue;
                // Clipping to the grid also keeps the row offset within [-rc, rc), the range the
                // tables cover.
                const int32_t y0 = std::max(cy - rc, 0), y1 = std::min(cy + rc, rows);
                bool found = false;
                float lowest = 0.0f;
                for (int32_t my = y0; my < y1; ++my) {
                    const int32_t oy = my - cy;
                    // Offsets outside the run have s < 0 and were skipped one by one.
                    const int32_t x0 = std::max(cx + runStart[size_t(oy + rc)], 0);
                    const int32_t x1 = std::min(cx + runEnd[size_t(oy + rc)], width);
                    const float* heights = &rise[size_t(oy + rc) * size_t(side)];
                    for (int32_t mx = x0; mx < x1; ++mx) {
                        const size_t m = tooth->Index(mx, my);
                        // Neighbours need a drawn surface but are not tested against the mask
                        // again; the mask decides which centre cells get a lower surface.
                        if (!tooth->written[m])
                            continue;
                        // The lowest sphere wins, which keeps the wall thick beside steep parts as
                        // well as under flat ones. With radius 2, a surface at 5 over the cell
                        // itself gives 3, but one at 1 that is 12 columns away gives 1 - 1.6 =
                        // -0.6, and that is kept.
                        const float candidate = tooth->depth[m] - heights[mx - cx + rc];
                        if (!found || candidate < lowest)
                            lowest = candidate;
                        found = true;
                    }
                }
                // A masked cell with no surface within reach stays unwritten, and the loop below
                // then leaves its upper height alone too.
                if (found) {
                    outline->depth[c] = lowest;
                    outline->written[c] = 1;
                }
            }
        }
    }
    // The upper surface: the tooth surface, or the guide's top where no tooth was drawn.
    for (size_t i = 0; i < cells; ++i)
        if (tooth->mask[i] && outline->written[i] && !tooth->written[i])
            tooth->depth[i] = height;
    GeometryObject* guide = makeSolid(*tooth, *outline, 0.15f, 3.0f);
    // Without a guide there is nothing to cut, so the sleeve cut is dropped and the run ends with
    // no result.
    if (!guide) {
        delete sleeveCut;
        sleeveCut = nullptr;
        return;
    }
    result = guide;
    // The height fields have served their purpose, and their memory is given back before the
    // booleans.
    tooth.reset();
    cut.reset();
    outline.reset();

    // The booleans. Each newer guide replaces the one before; a failed one keeps it.
    auto replaceGuide = [&](GeometryObject* made) {
        // The first guide still belongs to result and is freed at the end of the run; later
        // intermediate guides are freed here.
        if (guide != result)
            delete guide;
        guide = made;
    };
    // The tolerance shrinks from one boolean to the next. With sleeves and holes present it is
    // 1e-4 for uniting the sleeves, 1e-5 for the box, 1e-6 for joining them to the guide, 1e-7 for
    // uniting the holes, 1e-8 for drilling and 1e-10 for the final trim.
    double epsilon = 0.0001;
    if (createSleeves) {
        Utils::Log("Creating sleeves");
        GeometryObject* sleeves = GetAllImplantLayersObject(kSleeveLayer, 0.0001);
        if (sleeves) {
            epsilon = 0.00001;
            // The sleeves keep only what stands beyond the top plane.
            const Math::Point centre = topPlane.ProjectPointOnPlane((p0 + p1 + p2) / 3.0f);
            const Math::Point t = topPlane.normal;
            // The edge u lies in the plane and t is its normal, so their cross product is the
            // second direction within the plane. The sleeves' extent is measured along these two.
            Math::Point bNormal = u.CrossProduct(t);
            bNormal.Normalize();
            float aMin = 0, aMax = 0, bMin = 0, bMax = 0;
            const Vertex* vertices = sleeves->GetVertices();
            for (uint32_t i = 0; i < sleeves->GetVertexCount(); ++i) {
                const Math::Point d = vertices[i].position - centre;
                const float a = float(d.DotProduct(u)), b = float(d.DotProduct(bNormal));
                if (i == 0) {
                    aMin = aMax = a;
                    bMin = bMax = b;
                }
                aMin = std::min(aMin, a);
                aMax = std::max(aMax, a);
                bMin = std::min(bMin, b);
                bMax = std::max(bMax, b);
            }
            Utils::Log("Creating cut box values %.2f %.2f and %.2f %.2f", double(aMin), double(aMax), double(bMin),
                       double(bMax));
            // The box starts 1 unit before the sleeves and is 2 units longer than they are, so its
            // walls do not coincide with theirs. An extent from -3 to 7 gives a start of -4 and a
            // length of 12, ending at 8. From the top plane it reaches 40 units down, against the
            // normal.
            const Math::Point corner = centre + bNormal * (bMin - 1.0f) + u * (aMin - 1.0f);
            Math::Vector e1(bNormal * (std::fabs(bMax - bMin) + 2.0f)), e2(u * (std::fabs(aMax - aMin) + 2.0f)),
                e3(t * -40.0f);
            // These three edges turn the wrong way round for the box's faces: taken in
            // this order the box would be built inside out and every boolean with it
            // would keep the wrong side.
            if (e1.DotProduct(e2.CrossProduct(e3)) < 0.0)
                std::swap(e1, e2);
            GeometryObject* box = new (std::nothrow) GeometryObject(owner, false);
            if (box && box->CreateBox(corner, e1, e2, e3)) {
                box->SetMatrix(inverseScene);
                Utils::Log("Creating cut box");
                // Takes away the part of the sleeves below the top plane. If this makes nothing,
                // the sleeves go into the union uncut.
                GeometryObject* cutSleeves = RunBoolean(sleeves, box, GeometryJobBoolean::Subtraction, epsilon);
                epsilon = 0.000001;
                if (!cutSleeves) {
                    Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob sleve cut problem");
                } else {
                    delete sleeves;
                    sleeves = cutSleeves;
                }
                Utils::Log("Creating cut box finished %s", cutSleeves ? "true" : " false");
            } else {
                epsilon = 0.000001;
                Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob sleve cut problem");
            }
            delete box;
            GeometryObject* united = RunBoolean(guide, sleeves, GeometryJobBoolean::Union, epsilon);
            epsilon *= 0.1;
            if (!united) {
                Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob sleve plus drill guide problem");
                problem = true;
            } else {
                replaceGuide(united);
            }
        }
        Utils::Log("Creating sleeves finished %s", sleeves ? "true" : " false");
        delete sleeves;
        step(10);
    }

    Utils::Log("Creating holes");
    // The holes come after the union with the sleeves, so they are drilled through the sleeves as
    // well. In the opposite order the sleeve material could fill them again.
    GeometryObject* holes = GetAllImplantLayersObject(kHoleLayer, epsilon);
    if (holes) {
        epsilon *= 0.1;
        GeometryObject* drilled = RunBoolean(guide, holes, GeometryJobBoolean::Subtraction, epsilon);
        if (failHoleBooleanForTesting) {
            delete drilled;
            drilled = nullptr;
        }
        epsilon *= 0.1;
        if (!drilled) {
            Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob drill guide minus insert problem");
            problem = true;
        } else {
            replaceGuide(drilled);
        }
        Utils::Log("Creating holes finished %s", "true");
        delete holes;
    }

    // Comes last because the sleeves joined to the guide may reach into the space over the tooth
    // surface, and this subtraction clears that space again.
    if (createSleeves && sleeveCut) {
        epsilon *= 0.1;
        Utils::Log("Cutting holes");
        // A plain subtraction: the cut starts just above the guide's upper surface, so the
        // guide's body usually never meets it; dropping the faces the cut never reached
        // would drop the whole guide and keep only stray sleeve pieces.
        GeometryObject* trimmed = RunBoolean(guide, sleeveCut, GeometryJobBoolean::Subtraction, epsilon);
        if (!trimmed) {
            Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob cut inserts problem");
            problem = true;
        } else {
            replaceGuide(trimmed);
        }
        Utils::Log("Cutting holes finished %s (%d %d)", trimmed ? "true" : "false", int(guide->GetFaceCount()),
                   int(sleeveCut->GetFaceCount()));
        delete sleeveCut;
        sleeveCut = nullptr;
    }
    // Publishes the latest guide and frees the first one. If no boolean succeeded the two are the
    // same object, and deleting it would destroy the output.
    if (guide != result) {
        delete result;
        result = guide;
    }
}

} // namespace Implants
} // namespace Mivo
