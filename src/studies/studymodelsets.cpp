// The study's model sets beyond reading them: the original and set-up arrangement after a
// model file is opened, the set-up copy of the first model set, attachments linked to
// their teeth, and the scenes of a comparison study and of a superimposition.
#include "arches/architems.h"
#include "brackets/bracketitems.h"
#include "studies/study.h"

#include "arches/alignersdata.h"
#include "arches/alignerstoothdistancesobject.h"
#include "arches/fiorelliarch.h"
#include "brackets/bracket.h"
#include "brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenenamedmatrixsets.h"
#include "math/md5.h"
#include "math/meshtopology.h"
#include "measurements/analyse.h"
#include "measurements/anglemeasurement.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "measurements/segmentareameasurement.h"
#include "measurements/segmentmeasurement.h"
#include "utils/log.h"

#include <QCoreApplication>

#include <cstring>

#include <memory>
#include <new>
#include <typeinfo>
#include <utility>

namespace Mivo {
namespace Studies {

namespace {

using Geometry::GeometryObject;
using Geometry::GeometryObjectTypes;

int CountObjects(const Geometry::Geometry& scene)
{
    int count = 0;
    for (const GeometryObject* object : scene.objects)
        count += object ? 1 : 0;
    return count;
}

// A copy of a measurement of any kind, or null for a kind it does not know.
template <class Kind> Measurements::Measurement* CopyAs(const Measurements::Measurement* source)
{
    const Kind* kind = dynamic_cast<const Kind*>(source);
    return kind ? new (std::nothrow) Kind(*kind) : nullptr;
}

Measurements::Measurement* CloneMeasurement(const Measurements::Measurement* source)
{
    if (!source)
        return nullptr;
    // The most derived kinds first.
    if (Measurements::Measurement* copy = CopyAs<Measurements::OverbiteMeasurement>(source))
        return copy;
    if (Measurements::Measurement* copy = CopyAs<Measurements::OverjetMeasurement>(source))
        return copy;
    if (Measurements::Measurement* copy = CopyAs<Measurements::SegmentAreaMeasurement>(source))
        return copy;
    if (Measurements::Measurement* copy = CopyAs<Measurements::AngleMeasurement>(source))
        return copy;
    if (Measurements::Measurement* copy = CopyAs<Measurements::SegmentMeasurement>(source))
        return copy;
    if (Measurements::Measurement* copy = CopyAs<Measurements::PlaneToPlaneMeasurement>(source))
        return copy;
    if (Measurements::Measurement* copy = CopyAs<Measurements::PointToPlaneMeasurement>(source))
        return copy;
    if (Measurements::Measurement* copy = CopyAs<Measurements::PointToPTPMeasurement>(source))
        return copy;
    if (Measurements::Measurement* copy = CopyAs<Measurements::ReferencePointMeasurement>(source))
        return copy;
    if (Measurements::Measurement* copy = CopyAs<Measurements::PointToPointMeasurement>(source))
        return copy;
    if (typeid(*source) == typeid(Measurements::Measurement))
        return new (std::nothrow) Measurements::Measurement(*source);
    return nullptr;
}

// One jaw of a compared study: the upper or lower jaw objects of source merged into one
// object of scene. False when the object cannot be made.
bool BuildComparedJaw(Geometry::Geometry& scene, const Geometry::Geometry* source, int32_t typeCode,
                      const std::wstring& name, bool upper, uint32_t colour)
{
    GeometryObject* jaw = scene.AddGeometryObject(typeCode, name);
    if (!jaw)
        return false;
    std::vector<GeometryObject*> parts;
    if (source) {
        for (GeometryObject* object : source->objects) {
            if (!object)
                continue;
            const int32_t code = object->GetType();
            if (upper ? GeometryObjectTypes::IsUpperJawObject(code)
                      : GeometryObjectTypes::IsLowerJawObject(code))
                parts.push_back(object);
        }
    }
    if (!jaw->CreateFromObjects(parts))
        return false;
    jaw->GetParameters().color.SetColorFromRGBA(colour);
    Math::Matrix inverse = scene.GetParameters().sceneMatrix;
    inverse.Invert();
    jaw->SetMatrix(inverse);
    return true;
}

// The four compared jaws (first maxilla and mandible, second maxilla and mandible).
bool BuildComparedJaws(Geometry::Geometry& scene, const Geometry::Geometry* first,
                       const Geometry::Geometry* second)
{
    // Colours packed as alpha, blue, green, red from the high byte down.
    constexpr uint32_t kFirstColour = 0xFFFF81FFu;  // (255, 129, 255, 255)
    constexpr uint32_t kSecondColour = 0xFF67FFFFu; // (255, 255, 103, 255)
    return BuildComparedJaw(scene, first, GeometryObjectTypes::GetFirstMaxillaType(),
                            QCoreApplication::translate("Study", "First maxilla").toStdWString(), true,
                            kFirstColour) &&
           BuildComparedJaw(scene, first, GeometryObjectTypes::GetFirstMandibleType(),
                            QCoreApplication::translate("Study", "First mandible").toStdWString(), false,
                            kFirstColour) &&
           BuildComparedJaw(scene, second, GeometryObjectTypes::GetSecondMaxillaType(),
                            QCoreApplication::translate("Study", "Second maxilla").toStdWString(), true,
                            kSecondColour) &&
           BuildComparedJaw(scene, second, GeometryObjectTypes::GetSecondMandibleType(),
                            QCoreApplication::translate("Study", "Second mandible").toStdWString(), false,
                            kSecondColour);
}

void FinishComparedScene(Geometry::Geometry& scene)
{
    scene.GetParameters().selectedObjectType = GeometryObjectTypes::GetFirstMaxillaType();
    scene.SetComparisonSceneFlag();
    scene.OrderObjectsByTypeCode();
}

} // namespace

// ---------------------------------------------------------------------------------------
// The arrangement after opening a model file.

void Study::ArrangeModelSets()
{
    bool append = false;
    bool makeSetup = false;
    if (geometries.size() == 1 && geometries[0]) {
        Geometry::Geometry& scene = *geometries[0];
        const int count = CountObjects(scene);
        const bool valid = scene.IsModelSignatureValid();
        const bool large = count > 10;
        // A model as taken (valid signature, few objects) becomes the original with a
        // set-up copy; anything else goes behind a new, empty original.
        append = !valid || large;
        makeSetup = !large;
        if (count == 0)
            return;
        if (append)
            CreateGeometry();
        if (makeSetup && !comparison && !zeroModel) {
            bool hasSetup = GetActiveGeometry() && GetActiveGeometry()->setupScene;
            for (const auto& geometry : geometries)
                hasSetup = hasSetup || (geometry && geometry->setupScene);
            if (!hasSetup) {
                CreateSetupGeometry();
                NotifyActionsChanged();
            }
        }
    }
    if (geometries.size() > 1) {
        if (append)
            std::swap(geometries[0], geometries[1]);
        activeGeometryIndex = 1;
        for (size_t i = 0; i < geometries.size(); ++i) {
            if (geometries[i])
                geometries[i]->setupScene = i == 0 ? 0 : 1;
        }
    }
}

Geometry::Geometry* Study::GetSetupGeometry()
{
    if (comparison || geometries.empty() || zeroModel)
        return nullptr;
    Geometry::Geometry* active = GetActiveGeometry();
    if (active && active->setupScene)
        return active;
    for (const auto& geometry : geometries) {
        if (geometry && geometry->setupScene)
            return geometry.get();
    }
    std::shared_ptr<Geometry::Geometry> created = CreateSetupGeometry();
    NotifyActionsChanged();
    return created.get();
}

bool Study::LinkAttachments()
{
    for (const auto& geometry : geometries) {
        if (!geometry)
            continue;
        Geometry::Geometry& scene = *geometry;
        // The pivot records read from the file already say which pivot each object turns
        // about; switching (and recomputing) them belongs to the set-up panel.
        scene.useSecondPivotPoint = 1;
        // The object record keeps no pair of named-matrix indices that could disagree, so
        // the teeth's named matrices need no rebuild here.
        for (GeometryObject* object : scene.objects) {
            if (!object || object->GetType() >= 0)
                continue;
            const int32_t code = object->GetType();
            const int32_t toothCode = code / -10;
            GeometryObject* tooth = scene.GetGeometryObjectOfType(toothCode);
            if (!tooth || tooth == object)
                continue;
            if (!object->attachmentVectorsLoaded) {
                for (Math::Point& point : object->furtherPoints)
                    point = Math::Point(0.0f, 0.0f, 0.0f);
                object->GetParameters().scaleMatrix.SetIdentity();
                // The placement is computed from the tooth's frame, so the tooth is known
                // first (the attachment joins its list only once, below).
                object->MakeAttachment(code, tooth);
                if (!tooth->GetMeshTopology())
                    tooth->CreateMeshTopology();
                object->RebuildAttachmentVectors();
                // The seat: the tooth's vertex nearest the middle of its bracket's first
                // two reference points, kept as the index's 32 bits.
                int32_t seat = 1;
                if (Brackets::Bracket* bracket = scene.GetBracketOfType(toothCode)) {
                    if (const Math::MeshTopology* topology = tooth->GetMeshTopology()) {
                        const Math::Point middle =
                            (bracket->GetPlanePoint(0) + bracket->GetPlanePoint(1)) * 0.5f;
                        seat = topology->MeshTopologyFindNearestVertex(middle.x, middle.y, middle.z);
                    }
                }
                std::memcpy(&object->furtherPoints[4].x, &seat, sizeof(seat));
            }
            object->MakeAttachment(code, tooth);
            object->CalculateAxes();
        }
    }
    return true;
}

void Study::RemoveModelSet(int index)
{
    if (static_cast<uint32_t>(index) >= geometries.size())
        return;
    if (index == activeGeometryIndex)
        activeGeometryIndex = 0;
    else if (index < activeGeometryIndex)
        --activeGeometryIndex; // the sets behind the removed one move down by one
    std::shared_ptr<Geometry::Geometry> removed = geometries[static_cast<size_t>(index)];
    geometries.erase(geometries.begin() + index);
    if (currentGeometry == removed)
        currentGeometry = geometries.empty() ? nullptr : geometries.back();
    // Cells that showed the removed set go back to their reset view; later sets move down.
    customViewLayout.RemoveModelFromCustomViewLayout(index);
    if (geometries.size() != 1 || !geometries[0])
        return;
    // The one remaining set becomes the original of a treatment study, with a fresh
    // set-up copy behind it.
    Geometry::Geometry& remaining = *geometries[0];
    // Cut pieces go back to their whole objects: the original holds the models as scanned.
    remaining.ReplaceModifiedGeometryObjects(nullptr, false);
    remaining.setupScene = 0;
    remaining.GetParameters().name = QCoreApplication::translate("Study", "ORIGINAL").toStdWString();
    Math::MD5 md5;
    remaining.CalculateMD5(md5);
    md5.Final(remaining.modelSignature);
    activeGeometryIndex = 1;
    std::shared_ptr<Geometry::Geometry> setup = CreateSetupGeometry();
    setup->GetParameters().displayFlags[0] = remaining.GetParameters().displayFlags[0];
    setup->RemoveAllNamedMatrices();
    setup->CreateInitialMatrices(nullptr);
}

// ---------------------------------------------------------------------------------------
// The set-up copy.

std::shared_ptr<Geometry::Geometry> Study::CreateSetupGeometry()
{
    std::shared_ptr<Geometry::Geometry> scene = MakeScene();
    scene->SetProgress(progress);
    scene->AddObserver(this);
    Geometry::Geometry* first = geometries.empty() ? nullptr : geometries[0].get();
    if (first) {
        for (const GeometryObject* object : first->objects) {
            if (!object)
                continue;
            GeometryObject* copy = scene->AddGeometryObject(object->GetType(), object->GetName());
            if (!copy)
                continue;
            copy->CopyMesh(object, 0);
            copy->GetParameters().color = object->GetParameters().color;
            if (!GeometryObjectTypes::IsUpperJawObject(object->GetType()))
                copy->GetParameters().followsBaseMatrix = true;
            copy->UpdateBoundBox();
            copy->CalculateNormals();
        }
        // Brackets and motion appliances are copied without their meshes; they are glued
        // again on the set-up teeth.
        for (const auto& entry : Brackets::ItemsOf(first).brackets) {
            if (!entry.second || Brackets::ItemsOf(scene).brackets.count(entry.first))
                continue;
            std::unique_ptr<Brackets::Bracket> copy(new (std::nothrow) Brackets::Bracket(*entry.second));
            if (!copy)
                continue;
            copy->SetGeometry(scene.get());
            Brackets::ItemsOf(scene).brackets[entry.first] = copy.release();
        }
        for (const auto& entry : Brackets::ItemsOf(first).motions) {
            if (!entry.second || Brackets::ItemsOf(scene).motions.count(entry.first))
                continue;
            std::unique_ptr<Brackets::Motion> copy(new (std::nothrow) Brackets::Motion(*entry.second));
            if (!copy)
                continue;
            copy->SetGeometry(scene.get());
            Brackets::ItemsOf(scene).motions[entry.first] = copy.release();
        }
        // A bracketed tooth takes its frame from its bracket, which the copies have only now.
        for (GeometryObject* copy : scene->objects) {
            if (copy)
                copy->CalculateAxes();
        }
        // The new scene made the standard analyses itself. An analysis of the first scene
        // that it lacks cannot be shared (each scene owns and deletes its analyses), so
        // it is left out rather than owned twice.
        for (const Measurements::Analyse* analyse : Measurements::ItemsOf(first).analyses) {
            bool present = false;
            for (const Measurements::Analyse* own : Measurements::ItemsOf(scene).analyses)
                present = present || (own && analyse && own->GetName() == analyse->GetName());
            if (!present && analyse)
                Utils::Log("Study::CreateSetupGeometry analysis not copied: %ls", analyse->GetName().c_str());
        }
        for (const Measurements::Measurement* measurement : Measurements::ItemsOf(first).measurements) {
            if (Measurements::Measurement* copy = CloneMeasurement(measurement)) {
                copy->SetGeometry(scene.get());
                Measurements::ItemsOf(scene).measurements.push_back(copy);
            }
        }
        for (const auto& entry : Measurements::ItemsOf(first).toothMeasurements) {
            if (Measurements::ItemsOf(scene).toothMeasurements.count(entry.first))
                continue;
            if (Measurements::Measurement* copy = CloneMeasurement(entry.second)) {
                copy->SetGeometry(scene.get());
                Measurements::ItemsOf(scene).toothMeasurements[entry.first] = copy;
            }
        }
        Arches::ItemsOf(scene).fiorelliArch = Arches::ItemsOf(first).fiorelliArch;
        scene->comment = first->comment;
    }
    scene->setupScene = 1;
    scene->GetParameters().name = L"SETUP";
    geometries.push_back(scene);
    return scene;
}

// ---------------------------------------------------------------------------------------
// Comparison and superimposition.

bool Study::CreateComparisonStudy(Study& first, Study& second)
{
    std::shared_ptr<Geometry::Geometry> scene = MakeScene();
    if (!BuildComparedJaws(*scene, first.GetActiveGeometry(), second.GetActiveGeometry()))
        return false; // the partly built scene goes with its holder
    FinishComparedScene(*scene);
    comparison = 1;
    scene->GetParameters().name = QCoreApplication::translate("Study", "Comparison study").toStdWString();
    scene->AddObserver(this);
    geometries.push_back(scene);
    return true;
}

bool Study::CreateSuperimposition(Geometry::Geometry* first, Geometry::Geometry* second)
{
    currentGeometry = MakeScene();
    Geometry::Geometry& scene = *currentGeometry;
    scene.AddObserver(this);
    scene.SetProgress(progress);
    scene.GetParameters().name = QCoreApplication::translate("Study", "Superimposition").toStdWString();
    if (!BuildComparedJaws(scene, first, second)) {
        currentGeometry.reset();
        return false;
    }
    FinishComparedScene(scene);
    comparison = 1;
    geometries.clear();
    geometries.push_back(currentGeometry);
    activeGeometryIndex = 0;
    superimposition = 1;
    return true;
}

void Study::UpdateSetupDistances(QProgressDialog* dialog)
{
    for (const auto& geometry : geometries) {
        if (!geometry || !geometry->setupScene)
            continue;
        geometry->NamedMatrixSets().StoreNamedMatrices();
        // Only a scene whose stored rows fall short of its set-ups is measured again.
        std::vector<Arches::ToothDistanceRow>& rows = Arches::ItemsOf(geometry).alignersData.setupDistances;
        if (!geometry->HasMovedObjects() || rows.size() + 1 >= geometry->GetNames().size())
            continue;
        rows.clear();
        auto* worker = new Components::AlignersToothDistancesObject(geometry.get());
        worker->ConnectProgress(dialog);
        worker->calculateSetupDistances();
        worker->deleteLater();
    }
}

} // namespace Studies
} // namespace Mivo
