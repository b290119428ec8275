// The volume turned into a mesh: phantoms imported as DICOM series the way the import
// does it, their surfaces checked for closure, outward faces and the volume and size that
// the phantom's geometry gives; then the face limit, cancelling, and the study's two ways
// of adding the object with their undo step.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layercontainerdicomloader.h"
#include "layerstestsupport.h"
#include "math/boundbox.h"
#include "math/matrix.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "utils/progress.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

using Mivo::Layers::LayerContainer;
using Mivo::Layers::LayerContainerDICOMLoader;
using namespace LayersTest;

namespace {

#define REQUIRE_PHANTOM_TOOLS()                                                                              \
    do {                                                                                                     \
        if (!HavePydicom()) {                                                                                \
            SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");                                 \
        }                                                                                                    \
    } while (0)

// 0 outside and 1000 inside, stored with the loader's offset of 32768: the surface lies
// halfway.
constexpr double kPhantomThreshold = 32768.0 + 500.0;

bool ImportPhantom(const char* variant, QTemporaryDir& dir, LayerContainer& volume)
{
    const QString folder = dir.path() + QStringLiteral("/series");
    if (!dir.isValid() || !WriteSeries(QLatin1String(variant), folder))
        return false;
    LayerContainerDICOMLoader loader;
    loader.SetSeriesFile((folder + QStringLiteral("/slice_00.dcm")).toStdWString(), nullptr);
    return loader.Execute(&volume);
}

struct ObjectRelease
{
    void operator()(Mivo::Geometry::GeometryObject* object) const
    {
        if (object)
            object->Release();
    }
};
using ObjectHolder = std::unique_ptr<Mivo::Geometry::GeometryObject, ObjectRelease>;

Mivo::Math::Matrix Identity()
{
    Mivo::Math::Matrix m;
    m.SetIdentity();
    return m;
}

// Stops the job when it reports the given value.
class CancellingProgress : public Mivo::Utils::Progress
{
public:
    explicit CancellingProgress(LayerContainer* target, int32_t at) : volume(target), cancelAt(at) {}
    void SetRange(int32_t low, int32_t high) override { Progress::SetRange(low, high); }
    void SetValue(int32_t v) override
    {
        Progress::SetValue(v);
        ++reports;
        if (cancelAt >= 0 && v >= cancelAt)
            volume->CancelJob();
    }
    LayerContainer* volume;
    int32_t cancelAt;
    int reports = 0;
};

} // namespace

TEST(LayerContainerMesh, PhantomSurfacesAreClosedOutwardAndOfThePhantomsVolume)
{
    REQUIRE_PHANTOM_TOOLS();
    const double pi = std::acos(-1.0);
    const struct
    {
        const char* variant;
        int32_t quality;
        double volume;    // of the phantom, from its definition in the series script
        double tolerance; // relative
        double size[3];   // bound box of the surface; 0 where not checked
    } cases[] = {
        {"sphere", 4, 4.0 / 3.0 * pi * 216.0, 0.02, {12.0, 12.0, 12.0}},
        {"sphere", 2, 4.0 / 3.0 * pi * 216.0, 0.08, {0.0, 0.0, 0.0}},
        // Its faces lie halfway between voxel centres; only its edges and corners are cut off.
        {"box", 4, 5.0 * 4.0 * 6.0, 0.02, {5.0, 4.0, 6.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " quality " + std::to_string(c.quality));
        QTemporaryDir dir;
        LayerContainer volume;
        ASSERT_TRUE(ImportPhantom(c.variant, dir, volume));
        ASSERT_EQ(volume.GetLayers().size(), 30u);
        volume.SetMeshThreshold(kPhantomThreshold);
        Mivo::Math::Matrix placement = Identity();
        placement.Translate(1.0f, 2.0f, 3.0f);
        ObjectHolder object(volume.Create3DObject(0x40000, L"Volume range ", placement, c.quality));
        ASSERT_TRUE(object) << volume.GetJobError().toStdString();
        EXPECT_TRUE(volume.GetJobError().isEmpty());
        EXPECT_EQ(object->GetType(), 0x40000);
        EXPECT_EQ(object->GetParameters().name, L"Volume range ");
        EXPECT_EQ(object->GetMatrix().GetTranslation().x, 1.0f);
        EXPECT_EQ(object->GetMatrix().GetTranslation().z, 3.0f);
        EXPECT_TRUE(object->CheckMeshEdges(false)) << "the surface has open or shared edges";
        // Positive: the faces turn counter-clockwise seen from outside.
        EXPECT_GT(object->GetSignedVolume(), 0.0);
        EXPECT_NEAR(object->GetVolume(), c.volume, c.volume * c.tolerance);
        object->UpdateBoundBox();
        const Mivo::Math::BoundBox box = object->GetBoundBox();
        const double size[3] = {box.max.x - box.min.x, box.max.y - box.min.y, box.max.z - box.min.z};
        for (int axis = 0; axis < 3; ++axis) {
            if (c.size[axis] > 0.0) {
                EXPECT_NEAR(size[axis], c.size[axis], 0.02) << "axis " << axis;
            }
        }
    }
}

// A structure filling half the volume reaches its border on five sides: the surface closes
// there. A volume entirely above the threshold would give only the volume's own box, which
// is refused with its reason.
TEST(LayerContainerMesh, TheSurfaceClosesWhereTheStructureTouchesTheBorder)
{
    for (const int filledColumns : {3, 6}) {
        SCOPED_TRACE(filledColumns);
        LayerContainer volume;
        volume.SetVoxelSize(0.5f, 0.5f, 1.0f);
        for (int k = 0; k < 4; ++k) {
            Mivo::Layers::Layer* layer = volume.AddLayer(6, 5, 16);
            ASSERT_TRUE(layer);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 6; ++x)
                    layer->GetSamples()[size_t(y * 6 + x)] = x < filledColumns ? 2000 : 0;
        }
        volume.SetMeshThreshold(1000.0);
        ObjectHolder object(volume.Create3DObject(7, L"All", Identity(), 4));
        if (filledColumns == 6) {
            EXPECT_FALSE(object);
            EXPECT_TRUE(volume.GetJobError().contains("border of the volume"))
                << volume.GetJobError().toStdString();
            continue;
        }
        ASSERT_TRUE(object) << volume.GetJobError().toStdString();
        EXPECT_TRUE(object->CheckMeshEdges(false));
        EXPECT_GT(object->GetSignedVolume(), 0.0);
        // The filled voxel centres span 1 x 2 x 3 mm; the surface lies halfway to the empty
        // voxels beside them, and just short of halfway to the empty ring round the grid.
        object->UpdateBoundBox();
        const Mivo::Math::BoundBox box = object->GetBoundBox();
        EXPECT_NEAR(box.max.x - box.min.x, 1.0 + 0.5, 1e-3);
        EXPECT_NEAR(box.max.y - box.min.y, 2.0 + 0.5, 1e-3);
        EXPECT_NEAR(box.max.z - box.min.z, 3.0 + 1.0, 1e-3);
    }
}

// The threshold the volume suggests splits its histogram between background and structure
// (Otsu) and lies halfway between the two classes' means, whatever the window says: for a
// sphere of 28 mm in a 48 mm volume of noisy background the surface made there has the
// sphere's area within 5 %.
TEST(LayerContainerMesh, TheSuggestedThresholdGivesTheSpheresSurface)
{
    const double pi = std::acos(-1.0);
    const int n = 96;
    const float voxel = 0.5f;
    const double radius = 14.0;
    LayerContainer volume;
    volume.SetVoxelSize(voxel, voxel, voxel);
    uint32_t noise = 12345;
    for (int k = 0; k < n; ++k) {
        Mivo::Layers::Layer* layer = volume.AddLayer(n, n, 16);
        ASSERT_TRUE(layer);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // The share of the voxel inside the sphere, from 4 x 4 x 4 sub-samples, as a
                // scanner's partial volume gives it.
                int inside = 0;
                for (int s = 0; s < 64; ++s) {
                    const double px = (x + ((s & 3) + 0.5) / 4.0 - n / 2.0) * voxel;
                    const double py = (y + (((s >> 2) & 3) + 0.5) / 4.0 - n / 2.0) * voxel;
                    const double pz = (k + ((s >> 4) + 0.5) / 4.0 - n / 2.0) * voxel;
                    inside += px * px + py * py + pz * pz < radius * radius ? 1 : 0;
                }
                noise = noise * 1103515245u + 12345u;
                const int jitter = int((noise >> 16) % 61) - 30;
                layer->GetSamples()[size_t(y) * n + x] = uint16_t(1000 + jitter + inside * 1500 / 64);
            }
    }
    // A display window starting low in the background, as a viewer may leave it.
    const double suggested = volume.SuggestMeshThreshold();
    EXPECT_NEAR(suggested, 1000.0 + 750.0, 40.0);
    volume.SetMeshThreshold(suggested);
    for (const int32_t quality : {2, 4}) {
        SCOPED_TRACE(quality);
        ObjectHolder object(volume.Create3DObject(0x40000, L"Volume range ", Identity(), quality));
        ASSERT_TRUE(object) << volume.GetJobError().toStdString();
        EXPECT_TRUE(object->CheckMeshEdges(false));
        double area = 0.0;
        for (uint32_t i = 0; i < object->GetFaceCount(); ++i) {
            const auto& f = object->GetFaces()[i];
            const auto& a = object->GetVertices()[f.a].position;
            const auto& b = object->GetVertices()[f.b].position;
            const auto& c = object->GetVertices()[f.c].position;
            const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y,
                         vz = c.z - a.z;
            area += 0.5 * std::sqrt((uy * vz - uz * vy) * (uy * vz - uz * vy) +
                                    (uz * vx - ux * vz) * (uz * vx - ux * vz) +
                                    (ux * vy - uy * vx) * (ux * vy - uy * vx));
        }
        const double sphere = 4.0 * pi * radius * radius;
        std::printf("[ sphere ] quality %d area %.1f of %.1f mm2, volume %.1f of %.1f mm3\n", quality, area,
                    sphere, object->GetVolume(), 4.0 / 3.0 * pi * radius * radius * radius);
        EXPECT_NEAR(area, sphere, 0.05 * sphere);
        EXPECT_NEAR(object->GetVolume(), 4.0 / 3.0 * pi * radius * radius * radius,
                    0.02 * 4.0 / 3.0 * pi * radius * radius * radius);
    }
    // A threshold below the background gives the volume's own box: refused.
    volume.SetMeshThreshold(900.0);
    ObjectHolder box(volume.Create3DObject(0x40000, L"Volume range ", Identity(), 2));
    EXPECT_FALSE(box);
    EXPECT_TRUE(volume.GetJobError().contains("border of the volume"));
}

TEST(LayerContainerMesh, EmptyVolumeLimitAndCancelGiveNoObjectAndSayWhy)
{
    const auto fill = [](LayerContainer& volume) {
        volume.SetVoxelSize(1.0f, 1.0f, 1.0f);
        for (int k = 0; k < 8; ++k) {
            Mivo::Layers::Layer* layer = volume.AddLayer(8, 8, 16);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    layer->GetSamples()[size_t(y * 8 + x)] = uint16_t((x + y + k) % 3 == 0 ? 3000 : 0);
        }
    };
    {
        LayerContainer none;
        EXPECT_EQ(none.Create3DObject(1, L"x", Identity(), 4), nullptr);
        EXPECT_FALSE(none.GetJobError().isEmpty());
    }
    {
        LayerContainer volume;
        fill(volume);
        volume.SetMeshThreshold(5000.0);
        EXPECT_EQ(volume.Create3DObject(1, L"x", Identity(), 4), nullptr);
        EXPECT_TRUE(volume.GetJobError().contains(QStringLiteral("threshold")));
    }
    {
        LayerContainer volume;
        fill(volume);
        volume.SetMeshThreshold(1000.0);
        const uint32_t saved = LayerContainer::GetMeshFaceLimit();
        LayerContainer::SetMeshFaceLimit(50);
        Mivo::Geometry::GeometryObject* object = volume.Create3DObject(1, L"x", Identity(), 4);
        LayerContainer::SetMeshFaceLimit(saved);
        EXPECT_EQ(object, nullptr);
        EXPECT_TRUE(volume.GetJobError().contains(QStringLiteral("50 triangles")));
        // Within the limit the same volume gives its object, and the error is gone.
        ObjectHolder again(volume.Create3DObject(1, L"x", Identity(), 4));
        EXPECT_TRUE(again);
        EXPECT_TRUE(volume.GetJobError().isEmpty());
    }
    {
        LayerContainer volume;
        fill(volume);
        volume.SetMeshThreshold(1000.0);
        CancellingProgress progress(&volume, 2);
        volume.SetJobParameters(&progress, L"job");
        EXPECT_EQ(volume.Create3DObject(1, L"x", Identity(), 4), nullptr);
        EXPECT_TRUE(volume.GetJobError().contains(QStringLiteral("cancelled")));
        EXPECT_LT(progress.reports, 5);
        // A cancel belongs to its run: the next run completes.
        progress.cancelAt = -1;
        ObjectHolder object(volume.Create3DObject(1, L"x", Identity(), 4));
        EXPECT_TRUE(object);
        EXPECT_EQ(progress.GetValue(), progress.GetMaximum());
        volume.SetJobParameters(nullptr, L"job");
    }
}

TEST(LayerContainerMesh, StudyAddsTheObjectAsOneUndoStep)
{
    REQUIRE_PHANTOM_TOOLS();
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    for (bool superimposition : {false, true}) {
        SCOPED_TRACE(superimposition ? "superimposition" : "active scene");
        Mivo::Studies::Study study(false);
        QTemporaryDir dir;
        ASSERT_TRUE(ImportPhantom("sphere", dir, study.GetLayers()));
        Mivo::Geometry::Geometry* scene = nullptr;
        if (superimposition) {
            // Without a superimposition nothing happens, and that is no failure.
            EXPECT_TRUE(study.AddVolumeObjectToSuperimposition(L"Bone", float(kPhantomThreshold)));
            study.currentGeometry = study.MakeScene();
            scene = study.currentGeometry.get();
        } else {
            study.CreateGeometry();
            study.activeGeometryIndex = 0;
            scene = study.GetActiveGeometry();
            study.GetLayers().UpdateRanges(65535, 65535, uint16_t(kPhantomThreshold), 65535, false);
        }
        ASSERT_TRUE(scene);
        history.Clear();
        const size_t before = scene->GetGeometryObjects().size();
        const bool made = superimposition
                              ? study.AddVolumeObjectToSuperimposition(L"Bone", float(kPhantomThreshold))
                              : study.CreateObjectFromVolume(L"Volume range ", 4, nullptr);
        ASSERT_TRUE(made) << study.GetLayers().GetJobError().toStdString();
        ASSERT_EQ(scene->GetGeometryObjects().size(), before + 1);
        EXPECT_EQ(history.GetUndoCount(), 1);
        const Mivo::Geometry::GeometryObject* object = scene->GetGeometryObjects().back();
        EXPECT_NEAR(object->GetVolume(), 4.0 / 3.0 * std::acos(-1.0) * 216.0, 904.8 * 0.15);
        history.Undo();
        EXPECT_EQ(scene->GetGeometryObjects().size(), before);
        history.Redo();
        EXPECT_EQ(scene->GetGeometryObjects().size(), before + 1);
        // A threshold above every value gives no object and changes nothing.
        history.Clear();
        const bool none = superimposition
                              ? study.AddVolumeObjectToSuperimposition(L"Bone", 60000.0f)
                              : (study.GetLayers().UpdateRanges(65535, 65535, 60000, 65535, false),
                                 study.CreateObjectFromVolume(L"Volume range ", 4, nullptr));
        EXPECT_FALSE(none);
        EXPECT_EQ(scene->GetGeometryObjects().size(), before + 1);
        EXPECT_EQ(history.GetUndoCount(), 0);
        history.Clear();
    }
}
