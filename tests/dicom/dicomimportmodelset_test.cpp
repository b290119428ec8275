// A DICOM series read into a study as its volume brings the model set the implant tools
// work in: one new scene, active at once, the study marked changed and not saved, and the
// planning directions laid in the plane of the stored slices so that a curve can be drawn
// and implants placed straight away. A refused series leaves the model sets alone, and a
// study without a scene makes no object from its volume.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

#include "dicomseriestestsupport.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "layers/layercontainer.h"
#include "math/point.h"
#include "math/vector.h"
#include "studies/study.h"

namespace {

using DicomSeriesTest::SliceSpec;

SliceSpec ModelSetSlice(const char* name, int id, double z)
{
    SliceSpec spec;
    spec.name = QString::fromLatin1(name);
    spec.id = id;
    spec.instance = id;
    spec.z = z;
    spec.rows = 6;
    spec.columns = 5;
    return spec;
}

bool LoadSeries(Mivo::Studies::Study& study, const QString& file)
{
    study.GetDICOMLoader().SetSeriesFile(file.toStdWString(), nullptr);
    study.SetDICOMImport(nullptr);
    return study.Load(nullptr, false, false);
}

} // namespace

TEST(DicomImportModelSet, SeriesBringsAnActiveSceneAndPlanningDirections)
{
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(DicomSeriesTest::WriteSlices(
        dir.path(), {ModelSetSlice("a.dcm", 1, 0.0), ModelSetSlice("b.dcm", 2, 1.0), ModelSetSlice("c.dcm", 3, 2.0)}));

    Mivo::Studies::Study study(false);
    ASSERT_EQ(study.GetGeometryCount(), 0);
    ASSERT_EQ(study.GetActiveGeometry(), nullptr);
    // Nothing to put an object into: no object, no undo step, and no success reported.
    EXPECT_FALSE(study.CreateObjectFromVolume(L"Bone", 1, nullptr));
    EXPECT_FALSE(Mivo::History::HistoryManager::Instance().CanUndo());

    // A file that is no series changes nothing.
    EXPECT_FALSE(LoadSeries(study, dir.filePath(QStringLiteral("missing.dcm"))));
    EXPECT_EQ(study.GetGeometryCount(), 0);
    EXPECT_EQ(study.GetActiveGeometry(), nullptr);

    ASSERT_TRUE(LoadSeries(study, dir.filePath(QStringLiteral("a.dcm")))) << study.GetDICOMLoader().GetLastError();
    ASSERT_EQ(study.GetLayers().GetLayers().size(), 3u);
    ASSERT_EQ(study.GetGeometryCount(), 1);
    EXPECT_EQ(study.GetActiveGeometryIndex(), 0);
    ASSERT_NE(study.GetActiveGeometry(), nullptr);
    EXPECT_EQ(study.GetActiveGeometry(), study.GetGeometry(0));
    EXPECT_TRUE(study.IsModified());
    EXPECT_FALSE(study.IsSaved());
    EXPECT_TRUE(study.GetActiveGeometry()->implants.empty());

    // Both jaws' curve planes lie in the plane of the stored slices: their normal runs
    // along the stacking direction (z of the volume), and the two directions are unit and
    // at right angles, so the teeth laid out along a curve get a direction across the arch.
    const Mivo::Layers::LayerContainerParameters& parameters = study.GetLayers().parameters;
    for (int jaw = 0; jaw < 2; ++jaw) {
        SCOPED_TRACE(jaw);
        const Mivo::Math::Vector a(parameters.toothPositions.referencePoints[jaw][0]);
        const Mivo::Math::Vector b(parameters.toothPositions.referencePoints[jaw][1]);
        EXPECT_NEAR(a.Length(), 1.0, 1e-6);
        EXPECT_NEAR(b.Length(), 1.0, 1e-6);
        EXPECT_NEAR(a.DotProduct(b), 0.0, 1e-6);
        const Mivo::Math::Vector n = a.CrossProduct(b);
        EXPECT_NEAR(std::fabs(n.z), 1.0, 1e-6);
    }
    // Every view frame stands unturned at the volume's centre.
    for (const Mivo::Layers::VolumeAxis& axis : parameters.axes) {
        EXPECT_EQ(axis.position, Mivo::Math::Point(0.0f, 0.0f, 0.0f));
        EXPECT_EQ(axis.angles, Mivo::Math::Point(0.0f, 0.0f, 0.0f));
    }

    // A refused series after it leaves the model set and its volume as they are.
    QTemporaryDir bad;
    ASSERT_TRUE(bad.isValid());
    SliceSpec broken = ModelSetSlice("a.dcm", 1, 0.0);
    broken.padding = -40;
    ASSERT_TRUE(DicomSeriesTest::WriteSlices(bad.path(), {broken}));
    Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
    EXPECT_FALSE(LoadSeries(study, bad.filePath(QStringLiteral("a.dcm"))));
    EXPECT_EQ(study.GetGeometryCount(), 1);
    EXPECT_EQ(study.GetActiveGeometry(), scene);
    EXPECT_EQ(study.GetLayers().GetLayers().size(), 3u);
    Mivo::History::HistoryManager::Instance().Clear();
}
