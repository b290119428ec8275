// The bundled sample model file (samples/sample.qel) that the program opens on its first
// start: a synthetic upper and lower jaw, imported and saved by the program itself, with the
// synthetic lateral cephalogram as the X-ray picture the cephalometry panel traces on.
//
// With VELUNDA_WRITE_SAMPLE set to a path, the first test writes the sample there instead
// of checking it (scripts/make-sample-model does this).
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "math/md5.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace Mivo;
using Studies::Study;

namespace {

// Clears the undo history before the scenes its commands refer to go away.
struct HistoryGuard
{
    ~HistoryGuard() { History::HistoryManager::Instance().Clear(); }
};

QString SamplePath(const QString& name)
{
    return TestUtil::DataPath(QStringLiteral("../../samples/") + name);
}

QByteArray Digest(const Geometry::GeometryObject& object)
{
    Math::MD5 md5;
    object.AddToDigest(md5);
    unsigned char out[16];
    md5.Final(out);
    return QByteArray(reinterpret_cast<const char*>(out), 16).toHex();
}

bool ImportJaw(Study& study, bool upper, const QString& path)
{
    Study::ImportSettings options; // centred as a pair, unscaled
    if (upper)
        study.SetMaxillaImport(path.toStdWString(), options, nullptr);
    else
        study.SetMandibleImport(path.toStdWString(), options, nullptr);
    return study.Load(nullptr, false, false);
}

TEST(BundledSample, IsTheGeneratedJawPairSavedByTheProgram)
{
    const QByteArray target = qgetenv("VELUNDA_WRITE_SAMPLE");
    if (!target.isEmpty()) {
        Study study(true);
        const HistoryGuard historyGuard;
        ASSERT_TRUE(ImportJaw(study, true, SamplePath(QStringLiteral("sample_upper.stl"))));
        ASSERT_TRUE(ImportJaw(study, false, SamplePath(QStringLiteral("sample_lower.stl"))));
        study.GetGeometry(0)->GetParameters().name = L"Sample";
        auto* picture = new Images::InternalImage(1);
        picture->number = 1;
        ASSERT_TRUE(picture->LoadFromFile(QImage(TestUtil::DataPath(QStringLiteral("ceph/cephalogram.png"))),
                                          L"Cephalogram", L"Synthetic lateral cephalogram"));
        study.GetGeometry(0)->internalImages.push_back(picture);
        study.GetGeometry(0)->GetParameters().xRayIndex = 0;
        study.SetSaveFile(QString::fromLocal8Bit(target).toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
        History::HistoryManager::Instance().Clear();
        return;
    }

    const QString path = SamplePath(QStringLiteral("sample.qel"));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_LT(QFileInfo(path).size(), 10 * 1024 * 1024);
    Study study(false);
    study.SkipRecentFilesFlag() = 1;
    study.SetModelFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(study.Load(nullptr, false, false));
    // Opened as a model: the jaw pair is the active set, with its set-up copy last.
    ASSERT_GE(study.GetGeometryCount(), 2);
    EXPECT_EQ(study.GetGeometry(study.GetGeometryCount() - 1)->GetName(), L"SETUP");
    const Geometry::Geometry& scene = *study.GetGeometry(-1);
    ASSERT_EQ(scene.objects.size(), 2u);
    const Geometry::GeometryObject* upper = scene.GetGeometryObjectOfType(0);
    const Geometry::GeometryObject* lower = scene.GetGeometryObjectOfType(0x10000);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper->GetName(), L"Maxilla");
    EXPECT_EQ(lower->GetName(), L"Mandible");
    {
        // Opened as a study (File > Open study), the cephalogram is the X-ray picture,
        // uncalibrated: a newcomer calibrates it on its ruler. A model file drops pictures.
        Study asStudy(false);
        asStudy.SkipRecentFilesFlag() = 1;
        asStudy.SetStudyFile(path.toStdWString(), nullptr);
        ASSERT_TRUE(asStudy.Load(nullptr, false, false));
        Geometry::Geometry* traced = asStudy.GetGeometry(0);
        ASSERT_NE(traced, nullptr);
        ASSERT_EQ(traced->internalImages.size(), 1u);
        EXPECT_EQ(traced->GetParameters().xRayIndex, 0);
        EXPECT_FALSE(traced->internalImages[0]->calibrated);
        ASSERT_NE(traced->internalImages[0]->GetImage(), nullptr);
        EXPECT_EQ(traced->internalImages[0]->GetImage()->size(), QSize(2000, 2400));
        History::HistoryManager::Instance().Clear();
    }

    // The same meshes as a fresh import of the generated jaws.
    Study fresh(true);
    const HistoryGuard historyGuard;
    ASSERT_TRUE(ImportJaw(fresh, true, SamplePath(QStringLiteral("sample_upper.stl"))));
    ASSERT_TRUE(ImportJaw(fresh, false, SamplePath(QStringLiteral("sample_lower.stl"))));
    for (int code : {0, 0x10000}) {
        const Geometry::GeometryObject* a = scene.GetGeometryObjectOfType(code);
        const Geometry::GeometryObject* b = fresh.GetGeometry(0)->GetGeometryObjectOfType(code);
        ASSERT_EQ(a->GetFaceCount(), b->GetFaceCount()) << code;
        ASSERT_EQ(a->GetVertexCount(), b->GetVertexCount()) << code;
        EXPECT_EQ(Digest(*a), Digest(*b)) << code;
    }
    History::HistoryManager::Instance().Clear();
}

} // namespace
