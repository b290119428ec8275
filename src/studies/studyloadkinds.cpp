// Running the pending load request of a study (Study::Load) and the request setters of the
// mesh imports.
#include "studies/study.h"

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/gridsettings.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenefiles.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "studies/oldermodelfilereader.h"
#include "studies/regionnote.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"
#include "utils/progress.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QThread>

#include <list>
#include <memory>
#include <new>
#include <vector>

namespace Mivo {
namespace Studies {

namespace {

Geometry::Importers::MeshImportSettings ToMeshImportSettings(const Study::ImportSettings& request)
{
    Geometry::Importers::MeshImportSettings options;
    options.offset = request.translation;
    options.center = request.flag1 != 0;
    options.invert = request.flag2 != 0;
    options.scale = request.scale;
    return options;
}

// Tooth measurements 0-15 and 76-91 belong to the upper jaw, 16-31 and 92-107 to the lower.
bool IsUpperPointMeasurementId(int32_t id)
{
    return (id >= 0 && id <= 15) || (id >= 76 && id <= 91);
}

bool IsLowerPointMeasurementId(int32_t id)
{
    return (id >= 16 && id <= 31) || (id >= 92 && id <= 107);
}

void PointBothAt(Measurements::PointToPointMeasurement& measurement, int32_t code)
{
    measurement.data.points[0].typeCode = code;
    measurement.data.points[1].typeCode = code;
}

// The load runs on a worker: the pick trees of the meshes read are built here rather than
// at the first mouse move over each of them, on the GUI thread.
void PreparePickTrees(const std::vector<std::shared_ptr<Geometry::Geometry>>& geometries)
{
    for (const std::shared_ptr<Geometry::Geometry>& geometry : geometries) {
        if (!geometry)
            continue;
        for (Geometry::GeometryObject* object : geometry->objects)
            if (object)
                object->PreparePickTree();
    }
}

bool HasToothObjects(const Geometry::Geometry& geometry)
{
    for (const Geometry::GeometryObject* object : geometry.objects) {
        if (object && Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            return true;
    }
    return false;
}

// Which model the picked points of the tooth measurements refer to: the jaw without its
// teeth once the jaws are cut into teeth, else the jaw model itself.
void RepointToothMeasurements(Geometry::Geometry& geometry)
{
    const bool hasTeeth = HasToothObjects(geometry);
    for (auto& entry : Measurements::ItemsOf(geometry).toothMeasurements) {
        auto* measurement = dynamic_cast<Measurements::PointToPointMeasurement*>(entry.second);
        if (!measurement)
            continue;
        const int32_t id = entry.first;
        if (hasTeeth) {
            if (IsUpperPointMeasurementId(id))
                PointBothAt(*measurement, 0x700);
            else if (IsLowerPointMeasurementId(id))
                PointBothAt(*measurement, 0x10700);
        } else {
            if (id >= 0 && id <= 15)
                PointBothAt(*measurement, 0);
            else if (id >= 16 && id <= 31)
                PointBothAt(*measurement, 0x10000);
        }
    }
}

// A freshly read series has no planning yet: both jaws' curve planes are the plane of the
// stored slices (the occlusal plane of a scan taken upright), and every view frame stands
// at the volume's centre unturned. Implants placed from the slice views and panoramic
// curves drawn in them take their directions from these.
void PrepareImportedVolumeFrames(Layers::LayerContainerParameters& parameters)
{
    Layers::ToothPositions& planning = parameters.toothPositions;
    for (int jaw = 0; jaw < 2; ++jaw) {
        planning.referencePoints[jaw][0] = Math::Point(1.0f, 0.0f, 0.0f);
        planning.referencePoints[jaw][1] = Math::Point(0.0f, 1.0f, 0.0f);
    }
    for (Layers::VolumeAxis& axis : parameters.axes)
        axis = Layers::VolumeAxis();
}

} // namespace

void Study::SetMaxillaImport(const std::wstring& path, const ImportSettings& options, Utils::Progress* sink)
{
    progress = sink;
    requestKind = 4;
    importPath = path;
    importSettings = options;
    applyImportCentring = 1;
}

void Study::SetMandibleImport(const std::wstring& path, const ImportSettings& options, Utils::Progress* sink)
{
    progress = sink;
    requestKind = 5;
    importPath = path;
    importSettings = options;
    applyImportCentring = 1;
}

void Study::SetObjectImport(const std::wstring& path, const ImportSettings& options, const std::wstring& name,
                            Utils::Progress* sink)
{
    progress = sink;
    requestKind = 7;
    importPath = path;
    importSettings = options;
    importName = name;
    applyImportCentring = 1;
}

void Study::SetPendingImport(const std::wstring& path, const ImportSettings& options,
                             const std::wstring& name, int32_t kind)
{
    requestKind = kind;
    importPath = path;
    importSettings = options;
    importName = name;
    applyImportCentring = 0;
}

void Study::CheckMeasurements()
{
    // Loading is no user step: the marks' undo records are dropped with this set, and the
    // change they announce leaves the study as unmodified as it was read.
    History::HistorySet discarded;
    const auto wasModified = modified;
    for (const std::shared_ptr<Geometry::Geometry>& geometry : geometries) {
        if (!geometry)
            continue;
        for (auto& entry : Measurements::ItemsOf(geometry).toothMeasurements) {
            Measurements::Measurement* measurement = entry.second;
            if (measurement && !measurement->IsComplete()) {
                Utils::Log("Set unavaliable measureemnt for %d", static_cast<int>(entry.first));
                measurement->SetUnavailable(&discarded);
            }
        }
    }
    modified = wasModified;
}

bool Study::ImportJawScan(bool upper)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    if (!geometry)
        return false;
    const Geometry::Importers::MeshImportSettings options = ToMeshImportSettings(importSettings);
    return geometry->Files().ImportJawModel(importPath, options, progress, upper,
                                    applyImportCentring != 0 && options.center);
}

bool Study::LoadOlderModelFile(bool dropPicturesAndNotes)
{
    // A new model set, installed only when the whole file was read: a damaged file leaves
    // the study as it was.
    olderModelLoaded = 0;
    std::shared_ptr<Geometry::Geometry> scene(new (std::nothrow) Geometry::Geometry(this));
    if (!scene)
        return false;
    GiveSceneParts(*scene);
    scene->SetProgress(progress);
    OlderModelFileReader reader(*scene);
    if (!reader.Load(requestPath, progress, dropPicturesAndNotes))
        return false;
    scene->AddObserver(this);
    for (auto& note : scene->regionNotes)
        note.second->UpdateTextExtent();
    currentGeometry = scene;
    geometries.push_back(scene);
    activeGeometryIndex = static_cast<int32_t>(geometries.size()) - 1;
    SceneFileState& state = GetSceneFileState(scene);
    state.ipa = reader.ipa;
    scene->modificationCounter = reader.modificationCounter;
    // The older file's grid shows its XY plane only.
    if (reader.gridRead) {
        if (Geometry::GridSettings* grid = scene->Placement().GetGridSettings()) {
            grid->state.planeXY = true;
            grid->state.planeYZ = false;
            grid->state.planeZX = false;
            grid->state.position = reader.gridPosition;
            grid->state.rotation = reader.gridRotation;
        }
    }
    olderModelLoaded = 1;
    if (fileName.empty())
        fileName = requestPath;
    return true;
}

bool Study::Load(History::HistorySet* set, bool phantom, bool dropPicturesAndNotes)
{
    // Named matrix sets ("Initial position", "Manual setup") for models that have none yet.
    const auto createInitialMatrices = [this]() {
        for (const std::shared_ptr<Geometry::Geometry>& geometry : geometries) {
            if (geometry)
                geometry->CreateInitialMatrices(nullptr);
        }
    };
    const auto newCurrentGeometry = [this]() {
        std::shared_ptr<Geometry::Geometry> geometry = MakeScene();
        geometry->AddObserver(this);
        geometry->SetProgress(progress);
        currentGeometry = geometry;
    };
    const auto releaseModelSets = [this]() {
        if (firstGeometryPending)
            currentGeometry.reset();
        // Only through the shared holders: each scene goes when its last holder lets go.
        geometries.clear();
        currentGeometry.reset();
    };
    const auto addRecentFile = [this]() {
        if (skipRecentFiles || fileName.empty())
            return;
        // The settings belong to the GUI thread, which reads the recent list while a load
        // runs: a load on a worker hands the name back to be added there.
        const std::wstring name = fileName;
        const auto add = [name]() {
            ApplicationSettings::ApplicationSettings::Instance().AddLastOpenedModel(name);
        };
        QCoreApplication* application = QCoreApplication::instance();
        if (application && QThread::currentThread() != application->thread())
            QMetaObject::invokeMethod(application, add, Qt::QueuedConnection);
        else
            add();
    };

    switch (requestKind) {
    case 0: {
        // The series is read into a volume of its own and takes the study's place only
        // when complete: a refused or failed series leaves the study as it was.
        std::unique_ptr<Layers::LayerContainer> volume(new (std::nothrow) Layers::LayerContainer);
        if (!volume || !dicomLoader.Execute(volume.get())) {
            Utils::Log("Error durring loading DICOMs");
            return false;
        }
        layers.SwapVolume(*volume);
        layers.UpdateRanges(65535, 65535, 65535, 65535, false);
        imageRange[0] = static_cast<int16_t>(layers.GetImageWindowLow());
        imageRange[1] = static_cast<int16_t>(layers.GetImageWindowHigh());
        imageRange[2] = static_cast<int16_t>(layers.GetVolumeWindowLow());
        imageRange[3] = static_cast<int16_t>(layers.GetVolumeWindowHigh());
        // The volume comes with a model set of its own, active at once, so that implants,
        // nerves and objects made from the volume have a scene to go into.
        newCurrentGeometry();
        geometries.push_back(currentGeometry);
        activeGeometryIndex = static_cast<int32_t>(geometries.size()) - 1;
        Utils::Log("Study::Load dicom Set active geometry %d/%d", static_cast<int>(activeGeometryIndex),
                   static_cast<int>(geometries.size()));
        PrepareImportedVolumeFrames(layers.parameters);
        loaded = 1;
        modified = 1;
        savedToFile = 0;
        CreateGeneratedPicturesIfMissing();
        createInitialMatrices();
        return true;
    }

    case 1: {
        newCurrentGeometry();
        if (!LoadStudyFile(false)) {
            releaseModelSets();
            return false;
        }
        if (firstGeometryPending) {
            geometries.push_back(currentGeometry);
            activeGeometryIndex = static_cast<int32_t>(geometries.size()) - 1;
        }
        loaded = 1;
        modified = 0;
        savedToFile = 1;
        addRecentFile();
        CreateGeneratedPicturesIfMissing();
        RenumberPictures();
        createInitialMatrices();
        // The pick trees are left to the first pick on each mesh: building them here would
        // make the open take about twice as long for meshes that may never be picked.
        return true;
    }

    case 2: {
        // The older model file is read into a scene of its own; only a complete read gives
        // its models to the current model set.
        olderModelLoaded = 0;
        std::unique_ptr<Geometry::Geometry> temporary(new (std::nothrow) Geometry::Geometry(this));
        if (!temporary) {
            Utils::Log("Study::ReplaceMIVOFile memory error");
            return false;
        }
        GiveSceneParts(*temporary);
        OlderModelFileReader reader(*temporary);
        if (!reader.Load(requestPath, progress, false))
            return false;
        if (currentGeometry)
            currentGeometry->Files().ReplaceGeometryObjects(temporary.get());
        olderModelLoaded = 1;
        modified = 1;
        return true;
    }

    case 3: {
        uint32_t magic = 0;
        bool studyFormat = false;
        if (!requestPath.empty()) {
            QFile file(QString::fromStdWString(requestPath));
            if (file.open(QIODevice::ReadOnly)) {
                unsigned char bytes[4] = {0, 0, 0, 0};
                if (file.read(reinterpret_cast<char*>(bytes), 4) == 4)
                    magic = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                            uint32_t(bytes[3]) << 24;
                file.close();
            }
            for (int32_t tag : ApplicationSettings::ApplicationSettings::Instance().GetKnownFileTags()) {
                const uint32_t kind = static_cast<uint32_t>(tag) & 0xFFFFFFu;
                if (kind != 0 && kind == (magic & 0xFFFFFFu))
                    studyFormat = true;
            }
        }
        if (studyFormat) {
            firstGeometryPending = 1;
            newCurrentGeometry();
            const bool keepName = !fileName.empty();
            const std::wstring keptName = fileName;
            fileName = requestPath;
            const bool ok = LoadStudyFile(dropPicturesAndNotes);
            // A model file opened into a named study leaves the study's name alone.
            if (keepName)
                fileName = keptName;
            if (!ok) {
                releaseModelSets();
                return false;
            }
            if (firstGeometryPending) {
                geometries.push_back(currentGeometry);
                activeGeometryIndex = static_cast<int32_t>(geometries.size()) - 1;
            }
        } else if (!LoadOlderModelFile(dropPicturesAndNotes)) {
            return false;
        }
        loaded = 1;
        modified = 0;
        savedToFile = 1;
        addRecentFile();
        RenumberPictures();
        createInitialMatrices();
        CheckMeasurements();
        ArrangeModelSets();
        LinkAttachments();
        for (const std::shared_ptr<Geometry::Geometry>& geometry : geometries) {
            if (!geometry)
                continue;
            Measurements::ItemsOf(geometry).CreateBracketPointMeasurements();
            Measurements::ItemsOf(geometry).AddLundstromMeasurements();
            if (HasToothObjects(*geometry))
                geometry->SetDefaultColors();
            RepointToothMeasurements(*geometry);
        }
        PreparePickTrees(geometries);
        return true;
    }

    case 4:
    case 5:
        importSucceeded = 0;
        if (!currentGeometry)
            return false;
        if (!ImportJawScan(requestKind == 4))
            return false;
        importSucceeded = 1;
        modified = 1;
        return true;

    case 6: {
        motionImported = 0;
        Geometry::Geometry* scene = GetActiveGeometry();
        if (!scene || !scene->Articulator().ImportZebrisFile(motionPath, progress))
            return false;
        motionImported = 1;
        modified = 1;
        return true;
    }

    case 7: {
        importSucceeded = 0;
        Geometry::Geometry* geometry = GetGeometry(-1);
        if (!geometry)
            return false;
        const Geometry::Importers::MeshImportSettings options = ToMeshImportSettings(importSettings);
        const std::wstring name = importName;
        // A caller that records into a set of its own gets the insertions there; without one
        // (the main window's load thread) the import is one undo step by itself, as the jaw
        // imports are, so that undo takes back the new objects and nothing before them.
        std::unique_ptr<History::HistorySet> ownStep;
        if (!set)
            ownStep.reset(new (std::nothrow) History::HistorySet());
        History::HistorySet* record = set ? set : ownStep.get();
        if (geometry->Files().ImportGeometryObject(importPath, options, progress, importTypeCode, name,
                                                   record, phantom,
                                                   applyImportCentring != 0 && options.center)) {
            importSucceeded = 1;
            importTypeCode = -1;
            if (ownStep)
                History::HistoryManager::Instance().AddSet(ownStep.release());
        }
        return false;
    }

    case 8: {
        const std::wstring folder = Utils::ExtractFileDirectory(requestPath);
        std::list<std::wstring> names;
        Utils::ListDirectory(names, folder, L"*.qel", true, false);
        if (progress && !names.empty())
            progress->SetRange(0, static_cast<int32_t>(names.size()));
        int32_t count = 0;
        for (const std::wstring& name : names) {
            ++count;
            newCurrentGeometry();
            fileName = folder + name;
            LoadStudyFile(false);
            if (progress)
                progress->SetValue(count);
            currentGeometry.reset();
        }
        createInitialMatrices();
        return false;
    }

    default:
        return false;
    }
}

} // namespace Studies
} // namespace Mivo
