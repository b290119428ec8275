// Importing mesh files into the scene: free objects and teeth (ImportGeometryObject) and
// the jaw scans that become the upper or lower jaw model (ImportJawModel).
#include "geometry/geometry.h"

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/windingconsistency.h"
#include "geometry/scenefiles.h"
#include "geometry/scenepart.h"
#include "geometry/texturecoordinate.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/boundbox.h"
#include "utils/colorcycle.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

using HistoryCommandGeometryObject = History::Geometry::HistoryCommandGeometryObject;

constexpr int32_t kUpperJawModel = 0x0000;
constexpr int32_t kLowerJawModel = 0x10000;

// Deletes objects that never reached the scene.
void DestroyAll(std::vector<GeometryObject*>& list)
{
    for (GeometryObject* object : list) {
        if (object && object->Release())
            delete object;
    }
    list.clear();
}

bool IsUsable(const GeometryObject* object)
{
    return object && object->GetVertexCount() > 0 && object->GetFaceCount() > 0 && object->GetVertices() &&
           object->GetFaces();
}

// Reads the file; an empty list when there is no importer, nothing was read or some object
// has no vertices or no faces (the list is then destroyed). With readerMerged the caller
// merges the vertices afterwards; it learns whether the importer already shared the
// corners that are equal to the bit.
std::vector<GeometryObject*> ReadMeshFile(Geometry* scene, const std::wstring& file,
                                          const Importers::MeshImportSettings& options,
                                          Utils::Progress* progress, bool* readerMerged = nullptr)
{
    Importers::MeshImportSettings settings = options;
    std::unique_ptr<Importers::GeometryObjectImporter> importer =
        Importers::CreateGeometryObjectImporter(file, progress, scene, &settings);
    if (!importer)
        return {};
    importer->SetCallerMergesVertices(readerMerged != nullptr);
    std::vector<GeometryObject*> list = importer->Import();
    if (readerMerged)
        *readerMerged = importer->LeftTopologyToCaller();
    importer.reset();
    if (list.empty() || !std::all_of(list.begin(), list.end(), IsUsable)) {
        DestroyAll(list);
        return {};
    }
    return list;
}

// The centre of the common bound box of the objects' vertices.
Math::Point CommonCentre(const std::vector<GeometryObject*>& list)
{
    float low[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
    float high[3] = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                     -std::numeric_limits<float>::max()};
    for (const GeometryObject* object : list) {
        const Vertex* vertices = object->GetVertices();
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
            const Math::Point& p = vertices[i].position;
            const float c[3] = {p.x, p.y, p.z};
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], c[k]);
                high[k] = std::max(high[k], c[k]);
            }
        }
    }
    return Math::Point((low[0] + high[0]) * 0.5f, (low[1] + high[1]) * 0.5f, (low[2] + high[2]) * 0.5f);
}

void Shift(const std::vector<GeometryObject*>& list, const Math::Point& by)
{
    for (GeometryObject* object : list) {
        Vertex* vertices = object->GetVertices();
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
            vertices[i].position.x += by.x;
            vertices[i].position.y += by.y;
            vertices[i].position.z += by.z;
        }
        object->MarkMeshChanged();
    }
}

// One object holding the meshes of all objects of the list (a jaw scan is one model even
// when its file is split into parts); null when the arrays cannot be allocated. The list
// itself is left as it is.
GeometryObject* JoinMeshes(Geometry* scene, const std::vector<GeometryObject*>& list)
{
    uint64_t vertexTotal = 0;
    uint64_t faceTotal = 0;
    for (const GeometryObject* object : list) {
        vertexTotal += object->GetVertexCount();
        faceTotal += object->GetFaceCount();
    }
    if (vertexTotal > std::numeric_limits<uint32_t>::max() ||
        faceTotal > std::numeric_limits<uint32_t>::max())
        return nullptr;
    std::unique_ptr<GeometryObject> joined(new (std::nothrow) GeometryObject(scene, false));
    if (!joined || !joined->CreateVertices(static_cast<uint32_t>(vertexTotal)) ||
        !joined->CreateFaces(static_cast<uint32_t>(faceTotal)))
        return nullptr;
    Vertex* vertices = joined->GetVertices();
    Face* faces = joined->GetFaces();
    uint32_t vertexBase = 0;
    uint32_t faceBase = 0;
    for (const GeometryObject* object : list) {
        std::copy(object->GetVertices(), object->GetVertices() + object->GetVertexCount(),
                  vertices + vertexBase);
        for (uint32_t i = 0; i < object->GetFaceCount(); ++i) {
            Face face = object->GetFaces()[i];
            face.a += vertexBase;
            face.b += vertexBase;
            face.c += vertexBase;
            faces[faceBase + i] = face;
        }
        vertexBase += object->GetVertexCount();
        faceBase += object->GetFaceCount();
    }
    return joined.release();
}

// The cell of a position for the search of vertices the merge would join. Two coordinates
// within the float epsilon of each other (the merge's test) are equal or both below 2 in
// magnitude: from 2 up, neighbouring floats lie at least the epsilon apart. Below 2 a
// coordinate falls in a slot of the epsilon's width, and close ones in the same or the next
// slot; from 2 up the cell is the float's bits, matched only by the same value.
struct MergeCell
{
    int64_t key[3];
    bool fine[3];
};

MergeCell MergeCellOf(const Math::Point& p)
{
    MergeCell cell{};
    const float c[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) {
        cell.fine[k] = std::fabs(c[k]) < 2.0f;
        if (cell.fine[k]) {
            cell.key[k] = int64_t(std::floor(double(c[k]) / double(Math::kFloatEqualityTolerance)));
        } else {
            uint32_t bits;
            std::memcpy(&bits, &c[k], sizeof bits);
            cell.key[k] = int64_t(bits) + (int64_t(1) << 40);
        }
    }
    return cell;
}

size_t MergeCellHash(const int64_t key[3])
{
    uint64_t h = uint64_t(key[0]) * 0x9E3779B97F4A7C15ull;
    h ^= (uint64_t(key[1]) + (h >> 29)) * 0xC2B2AE3D27D4EB4Full;
    h ^= (uint64_t(key[2]) + (h >> 31)) * 0x165667B19E3779F9ull;
    return size_t(h ^ (h >> 32));
}

bool WithinMergeEpsilon(const Math::Point& p, const Math::Point& q)
{
    return std::fabs(p.x - q.x) < Math::kFloatEqualityTolerance &&
           std::fabs(p.y - q.y) < Math::kFloatEqualityTolerance &&
           std::fabs(p.z - q.z) < Math::kFloatEqualityTolerance;
}

// True when two of the vertices are within the float epsilon of each other in every
// coordinate (equal ones included): only then does the merge change the mesh. A reader that
// shared the bit-equal corners leaves such pairs only where positions lie closer than a
// step of the float, or where the centring shift rounded two of them onto one. One pass
// through a hash table of cells, against the merge's sort of every vertex.
bool HasVerticesToMerge(const GeometryObject& object)
{
    const Vertex* vertices = object.GetVertices();
    const uint32_t n = object.GetVertexCount();
    size_t capacity = 1024;
    while (capacity < size_t(n) * 2)
        capacity *= 2;
    const uint32_t empty = 0xFFFFFFFFu;
    std::vector<uint32_t> cells(capacity, empty);
    const size_t mask = capacity - 1;
    for (uint32_t i = 0; i < n; ++i) {
        const Math::Point& p = vertices[i].position;
        const MergeCell cell = MergeCellOf(p);
        // The same cell and, along the fine coordinates, the slots on either side.
        int64_t step[3];
        for (int k = 0; k < 3; ++k)
            step[k] = cell.fine[k] ? -1 : 0;
        for (int64_t dx = step[0]; dx <= -step[0]; ++dx) {
            for (int64_t dy = step[1]; dy <= -step[1]; ++dy) {
                for (int64_t dz = step[2]; dz <= -step[2]; ++dz) {
                    const int64_t key[3] = {cell.key[0] + dx, cell.key[1] + dy, cell.key[2] + dz};
                    for (size_t slot = MergeCellHash(key) & mask; cells[slot] != empty; slot = (slot + 1) & mask) {
                        const Math::Point& q = vertices[cells[slot]].position;
                        if (WithinMergeEpsilon(p, q))
                            return true;
                    }
                }
            }
        }
        size_t slot = MergeCellHash(cell.key) & mask;
        while (cells[slot] != empty)
            slot = (slot + 1) & mask;
        cells[slot] = i;
    }
    return false;
}

std::mutex importNoticeMutex;
std::wstring importNotice;

void AddImportNotice(const std::wstring& text)
{
    std::lock_guard<std::mutex> lock(importNoticeMutex);
    if (!importNotice.empty())
        importNotice += L"\n";
    importNotice += text;
}

// Faces whose winding disagrees with their neighbours' make every later cut, fill and
// boolean keep the wrong side of those edges: the windings are made to agree where the
// mesh allows it, which the log records; what stays wrong is told to the user. Runs after
// the vertex merge, which joins the corners the check pairs edges by.
void AgreeWindings(GeometryObject& object, const std::wstring& file)
{
    const uint32_t faceCount = object.GetFaceCount();
    TextureCoordinate* textures =
        object.GetTextureCoordinateCount() == faceCount ? object.GetTextureCoordinates() : nullptr;
    // The readers mirror x and keep the files' corner order, so a closed surface wound
    // outwards in its file has a negative signed volume here.
    constexpr int kOutwardVolumeSign = -1;
    const Importers::WindingReport report =
        Importers::MakeWindingConsistent(object.GetFaces(), faceCount, textures, object.GetVertices(),
                                         object.GetVertexCount(), kOutwardVolumeSign);
    if (report.conflictingEdgesBefore == 0)
        return;
    const QByteArray name = QString::fromStdWString(file).toUtf8();
    Utils::Log("Import: %u edges of %s had two faces running the same way; %u faces turned, %u such edges left",
               unsigned(report.conflictingEdgesBefore), name.constData(), unsigned(report.flippedFaces),
               unsigned(report.conflictingEdgesAfter));
    if (report.turnedOutwardPieces > 0)
        Utils::Log(
            "Import: %u closed pieces of %s wound outwards by their volume, against most of their faces",
            unsigned(report.turnedOutwardPieces), name.constData());
    if (report.conflictingEdgesAfter > 0)
        AddImportNotice(QCoreApplication::translate("Geometry",
                                                     "The faces of \"%1\" disagree in their winding at %2 edges "
                                                     "that cannot be made to agree (a one-sided surface). Cuts, "
                                                     "hole filling and booleans may fail there.")
                            .arg(QString::fromStdWString(Utils::ExtractFileName(file)))
                            .arg(report.conflictingEdgesAfter)
                            .toStdWString());
}

// The file's name without its folder and extension.
std::wstring BaseName(const std::wstring& file)
{
    const std::wstring name = Utils::ExtractFileName(file);
    const std::wstring extension = Utils::ExtractFileExtension(name);
    return name.substr(0, name.size() - extension.size());
}

} // namespace

std::wstring SceneFiles::TakeImportNotice()
{
    std::lock_guard<std::mutex> lock(importNoticeMutex);
    std::wstring text;
    text.swap(importNotice);
    return text;
}

bool SceneFiles::ImportGeometryObject(const std::wstring& file, const Importers::MeshImportSettings& options,
                                      Utils::Progress* sink, int32_t tooth, const std::wstring& name,
                                      History::HistorySet* set, bool phantom, bool centre)
{
    std::vector<GeometryObject*> list = ReadMeshFile(&Self(), file, options, sink);
    if (list.empty())
        return false;
    if (centre) {
        const Math::Point c = CommonCentre(list);
        Shift(list, Math::Point(-c.x, -c.y, -c.z));
    }

    // Every object asks for its code before any of them joins the list, so the codes of
    // one file are taken one after the other above the highest code in use.
    int32_t nextFreeType = Self().GetNewGeometryObjectType();
    Math::Matrix placement = Self().parameters.sceneMatrix;
    if (!placement.Invert())
        placement = Math::Matrix();
    for (GeometryObject* object : list) {
        if (tooth == -1) {
            object->SetTypeCode(nextFreeType++);
            if (!name.empty())
                object->GetParameters().name = name;
            else if (object->GetParameters().name.empty())
                object->GetParameters().name = BaseName(file);
        } else {
            const int32_t code = tooth << 8;
            object->SetTypeCode(code);
            const int32_t number = tooth > 256 ? tooth - 256 : tooth;
            std::wstring label =
                QCoreApplication::translate("Geometry", "Tooth: ").toStdWString() + std::to_wstring(number);
            if (phantom) {
                label += L" " + QCoreApplication::translate("Geometry", "(Phantom)").toStdWString();
                object->GetParameters().phantom = true;
            }
            object->GetParameters().name = label;
        }
        std::wstring colourName;
        object->GetParameters().color.SetColorFromRGB(Utils::GetNextColor(colourName));
        object->UpdateBoundBox();
        object->SetMatrix(placement);
        object->ClearGroupId();
        object->AddObserver(&Self());
        object->MergeDuplicateVertices();
        AgreeWindings(*object, file);
        object->CalculateNormals();
        object->CalculateAxes();
        if (set)
            set->Add(new HistoryCommandGeometryObject(set, 2, &Self(), object, nullptr));
    }
    for (GeometryObject* object : list)
        Self().AppendGeometryObject(object);
    // A phantom tooth arrives with the parts' records for it (the measurements' points);
    // they fit the phantom meshes only.
    if (tooth != -1 && phantom)
        for (GeometryObject* object : list)
            for (const auto& part : Self().sceneParts)
                part->AddPhantomToothRecords(object->GetType(), set);
    Self().CreateInitialMatrices(set);
    return true;
}

bool SceneFiles::ImportJawModel(const std::wstring& file, const Importers::MeshImportSettings& options,
                                Utils::Progress* sink, bool upper, bool centre)
{
    // The merge below gives the same mesh whether or not the reader shared the corners that
    // are equal to the bit, so the reader may do so while reading.
    bool readerMerged = false;
    std::vector<GeometryObject*> list = ReadMeshFile(&Self(), file, options, sink, &readerMerged);
    if (list.empty())
        return false;
    GeometryObject* model = list.front();
    if (list.size() > 1) {
        model = JoinMeshes(&Self(), list);
        DestroyAll(list);
        if (!model) {
            Utils::Log("Geometry::ImportJawModel memory error");
            return false;
        }
        // The parts were merged each on its own: their shared edges still have two copies.
        readerMerged = false;
    }
    list.clear();

    const int32_t code = upper ? kUpperJawModel : kLowerJawModel;
    const int32_t otherCode = upper ? kLowerJawModel : kUpperJawModel;
    if (centre) {
        // A pair of scans shares one frame: the second jaw follows the first one's shift
        // instead of being centred on its own, which would pull the jaws apart or into each
        // other.
        Math::Point shift = jawCentringShift;
        if (!jawCentringShiftSet || !Self().GetGeometryObjectOfType(otherCode)) {
            const Math::Point c = CommonCentre({model});
            shift = Math::Point(-c.x, -c.y, -c.z);
        }
        Shift({model}, shift);
        jawCentringShift = shift;
        jawCentringShiftSet = 1;
    }

    model->SetTypeCode(code);
    model->GetParameters().name = (upper ? QCoreApplication::translate("Geometry", "Maxilla")
                                         : QCoreApplication::translate("Geometry", "Mandible"))
                                      .toStdWString();
    std::wstring colourName;
    model->GetParameters().color.SetColorFromRGB(Utils::GetNextColor(colourName));
    model->UpdateBoundBox();
    Math::Matrix placement = Self().parameters.sceneMatrix;
    if (!placement.Invert())
        placement = Math::Matrix();
    model->SetMatrix(placement);
    model->ClearGroupId();
    // As a lower jaw read from a study file: it follows the scene's base matrix.
    if (!upper)
        model->GetParameters().followsBaseMatrix = true;
    // After the reader's merge the full merge only has work where positions lie within the
    // epsilon without being equal to the bit, which a scan seldom has.
    if (!readerMerged || HasVerticesToMerge(*model))
        model->MergeDuplicateVertices();
    AgreeWindings(*model, file);
    // The import runs on a worker: the pick tree is built here rather than at the first
    // mouse move over the new jaw, on the GUI thread. The topology is left to the first
    // edit that needs it.
    model->PreparePickTree();
    model->CalculateNormals();
    model->CalculateAxes();
    // The normals left positions and corners as they were: this only confirms the tree.
    model->PreparePickTree();

    // One undo step: the previous model of this jaw leaves the scene (its command holds it
    // from then on) and the new one enters it.
    History::HistorySet* set = new History::HistorySet();
    const auto previous =
        std::find_if(Self().objects.begin(), Self().objects.end(),
                     [code](const GeometryObject* object) { return object && object->GetType() == code; });
    if (previous != Self().objects.end()) {
        GeometryObject* old = *previous;
        Self().objects.erase(previous);
        set->Add(new HistoryCommandGeometryObject(set, 1, &Self(), old, nullptr));
    }
    model->AddObserver(&Self());
    set->Add(new HistoryCommandGeometryObject(set, 2, &Self(), model, nullptr));
    Self().AppendGeometryObject(model);
    Self().CreateInitialMatrices(set);
    History::HistoryManager::Instance().AddSet(set);
    return true;
}

} // namespace Geometry
} // namespace Mivo
