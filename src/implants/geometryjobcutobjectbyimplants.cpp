#include "implants/geometryjobcutobjectbyimplants.h"

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/vertex.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "math/doublepoint.h"
#include "utils/log.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

#include <memory>
#include <new>

namespace Mivo {
namespace Implants {

using Geometry::GeometryObject;
using Geometry::Face;
using Geometry::Vertex;
using Geometry::GeometryJobBoolean;
using Geometry::GeometryObjectIndirectMatrix;

namespace {

// Puts the copy's vertices where the boolean would place it as an operand (the object's
// indirect placement, the scene matrix and its own matrix; offsets folded in), so that a
// copy no body was applied to sits in the same frame as a boolean's result.
void PlaceLikeBooleanOperand(Geometry::Geometry& scene, GeometryObject& copy)
{
    const GeometryObjectIndirectMatrix indirect(&scene, 255);
    Math::Matrix placement = indirect.GetObjectMatrix(&copy);
    placement.Multiply(scene.GetSceneMatrix());
    placement.Multiply(copy.GetCurrentMatrix());
    Vertex* vertices = copy.GetVertices();
    for (uint32_t i = 0; i < copy.GetVertexCount(); ++i) {
        const Math::Point& p = vertices[i].position;
        const Math::Vector& o = vertices[i].offset;
        const Math::DoublePoint placed =
            Math::DoublePoint(double(p.x + o.x), double(p.y + o.y), double(p.z + o.z))
                .TransformDoublePoint(placement);
        vertices[i].position = Math::Point(float(placed.x), float(placed.y), float(placed.z));
        vertices[i].offset = Math::Vector(0.0f, 0.0f, 0.0f);
    }
    copy.InvalidatePickTree();
    copy.CalculateNormals();
    copy.UpdateBoundBox();
}

} // namespace

GeometryJobCutObjectByImplants::GeometryJobCutObjectByImplants(Geometry::Geometry* owner) : GeometryJob(owner) {}

GeometryJobCutObjectByImplants::~GeometryJobCutObjectByImplants()
{
    delete result;
}

void GeometryJobCutObjectByImplants::SetParams(GeometryObject* objectToCut)
{
    object = objectToCut;
}

GeometryObject* GeometryJobCutObjectByImplants::TakeResult()
{
    GeometryObject* taken = result;
    result = nullptr;
    return taken;
}

void GeometryJobCutObjectByImplants::DoThreadJob()
{
    delete result;
    result = nullptr;
    result = CutByImplantLayer(owner, progress, object, kBodyLayer, GeometryJobBoolean::Subtraction,
                               "GeometryJobCutObjectByImplants::DoThreadJob memory error");
}

Math::Matrix GeometryJobCutObjectByImplants::GetImplantMatrix(const Implants::Implant& implant)
{
    Math::Matrix m = implant.GetParameters().transform;
    m.Multiply(implant.GetParameters().scaleMatrix);
    return m;
}

Implants::ImplantLayer* GeometryJobCutObjectByImplants::GetImplantLayer(const Implants::Implant* implant,
                                                                        uint32_t kind, bool visibleOnly)
{
    if (!implant || (visibleOnly && !implant->IsVisible()) || !implant->GetSettings())
        return nullptr;
    return implant->GetSettings()->GetLayer(kind);
}

bool GeometryJobCutObjectByImplants::HasUsableMesh(const Implants::ImplantLayer& layer)
{
    const uint32_t vertexCount = layer.GetVertexCount();
    const uint32_t faceCount = layer.GetFaceCount();
    const Face* faces = layer.GetFaces();
    if (faceCount == 0 || vertexCount == 0 || !faces || !layer.GetVertices())
        return false;
    // A stored mesh naming a vertex it does not have would make every user of the copy
    // read outside its arrays.
    for (uint32_t i = 0; i < faceCount; ++i)
        if (faces[i].a >= vertexCount || faces[i].b >= vertexCount || faces[i].c >= vertexCount)
            return false;
    return true;
}

GeometryObject* GeometryJobCutObjectByImplants::CreateLayerBody(Geometry::Geometry* scene,
                                                                const Implants::ImplantLayer& layer,
                                                                const Math::Matrix& matrix)
{
    if (!HasUsableMesh(layer))
        return nullptr;
    std::unique_ptr<GeometryObject> body(new (std::nothrow) GeometryObject(scene, false));
    if (!body || !body->CreateFaces(layer.GetFaceCount()) || !body->CreateVertices(layer.GetVertexCount()))
        return nullptr;
    const Vertex* sourceVertices = layer.GetVertices();
    Vertex* vertices = body->GetVertices();
    for (uint32_t i = 0; i < layer.GetVertexCount(); ++i)
        vertices[i].position = sourceVertices[i].position.Transform(matrix);
    const Face* sourceFaces = layer.GetFaces();
    Face* faces = body->GetFaces();
    for (uint32_t i = 0; i < layer.GetFaceCount(); ++i)
        faces[i] = sourceFaces[i];
    body->InvalidatePickTree();
    return body.release();
}

GeometryObject* GeometryJobCutObjectByImplants::CutByImplantLayer(Geometry::Geometry* scene, Utils::Progress* progress,
                                                                  GeometryObject* object, uint32_t layerKind,
                                                                  int32_t operation, const char* memoryText)
{
    if (!scene || !object)
        return nullptr;
    int32_t visible = 0;
    for (const Implants::Implant* implant : scene->implants)
        if (implant && implant->IsVisible())
            ++visible;
    if (progress) {
        progress->SetRange(0, visible);
        progress->SetValue(0);
    }
    Utils::ProgressGuard guard(progress, visible);
    int32_t stepsDone = 0;

    GeometryObject* cut = new (std::nothrow) GeometryObject(scene, false);
    if (!cut || !cut->CopyMesh(object, 0)) {
        delete cut;
        Utils::Log("%s", memoryText);
        return nullptr;
    }
    cut->SetMatrix(object->GetCurrentMatrix());

    bool applied = false;
    // A copy of the list: the run may be on a worker thread while the list is only read.
    const std::vector<Implants::Implant*> implants = scene->implants;
    for (const Implants::Implant* implant : implants) {
        const Implants::ImplantLayer* layer = GetImplantLayer(implant, layerKind, true);
        if (!layer)
            continue;
        std::unique_ptr<GeometryObject> body(CreateLayerBody(nullptr, *layer, GetImplantMatrix(*implant)));
        if (!body)
            continue;
        {
            GeometryJobBoolean boolean(scene, kBooleanTolerance);
            boolean.SetOperands(cut, body.get(), operation);
            boolean.Run(nullptr, std::wstring());
            // A boolean that made nothing (the body swallowed the object, or the run
            // failed) leaves the copy as it was.
            if (GeometryObject* made = boolean.TakeResult()) {
                delete cut;
                cut = made;
                applied = true;
            }
        }
        ++stepsDone;
        if (progress)
            progress->SetValue(stepsDone);
    }

    // Without any boolean result the copy still stands in its object's frame: placed as
    // a result would be, the inverse scene matrix below keeps it where the object stood.
    if (!applied)
        PlaceLikeBooleanOperand(*scene, *cut);
    cut->GetParameters() = object->GetParameters();
    Math::Matrix inverse = scene->GetSceneMatrix();
    inverse.Invert();
    cut->SetMatrix(inverse);
    cut->SetTypeCode(object->GetType());
    return cut;
}

} // namespace Implants
} // namespace Mivo
