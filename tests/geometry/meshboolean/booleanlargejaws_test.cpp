// The mesh boolean on two generated jaws of a million triangles each, the upper one pushed
// 1.5 mm into the lower one, against the CGAL check program on the same operands (its union
// and difference stored for the generator's exact output; its check of our result run each time). A long
// test: it runs in a process of its own (tests/CMakeLists.txt, label "long").
#include "geometry/meshboolean/meshbooleanrun.h"

#include "support/testutil.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using Mivo::Geometry::GeometryJobBoolean;
using namespace MeshBooleanFixtures;
using namespace MeshBooleanRun;

namespace {

constexpr int kLargeJawTriangles = 1000000;

// Starts the generator for one jaw; the caller waits for it.
void StartLargeJaw(QProcess& process, const QTemporaryDir& dir, const QString& jaw)
{
    process.start(TestUtil::DataPath("../../scripts/make-sample-jaws"),
                  {"--jaw", jaw, "--triangles", QString::number(kLargeJawTriangles), "--out",
                   dir.filePath(jaw + ".stl")});
}

bool LargeJawMade(QProcess& process)
{
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// SHA-256 over the operand files as written, in order.
QString OperandsHash(const QStringList& paths)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
            return QString();
    }
    return QString::fromLatin1(hash.result().toHex());
}

// CGAL's result for these operands, from tests/data/meshboolean/large-jaws-cgal.txt when that
// file was written for exactly these inputs (the generator is deterministic, so it normally
// is): CGAL's exact boolean of two million-face jaws takes most of a minute per operation.
// Otherwise CGAL runs, and the line to store is printed.
Reference StoredOrCgal(const QString& command, const QString& hash, const QString& a, const QString& b,
                       const QString& out, int timeoutMs)
{
    const QString stored =
        QString::fromUtf8(TestUtil::ReadAll(TestUtil::DataPath("meshboolean/large-jaws-cgal.txt")));
    const QRegularExpression line(QStringLiteral("^%1 %2 closed (\\d) volume (\\S+) faces (\\d+)$")
                                      .arg(hash, command),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(stored);
    if (!hash.isEmpty() && match.hasMatch()) {
        Reference reference;
        reference.ran = true;
        reference.closed = match.captured(1) == QLatin1String("1");
        reference.volume = match.captured(2).toDouble();
        reference.faces = match.captured(3).toInt();
        return reference;
    }
    const Reference reference = CgalRun(command, a, b, out, timeoutMs);
    if (reference.ran)
        std::cout << "store in tests/data/meshboolean/large-jaws-cgal.txt: " << hash.toStdString() << ' '
                  << command.toStdString() << " closed " << int(reference.closed) << " volume "
                  << QString::number(reference.volume, 'g', 15).toStdString() << " faces " << reference.faces
                  << '\n';
    return reference;
}

} // namespace

// At this size most faces are smaller than a hundredth of a square millimetre; the union
// once came out open and was refused, and the difference came back as the whole upper jaw.
TEST(MeshBooleanLargeJaws, MillionFaceJawsUniteAndSubtractLikeTheReference)
{
    if (CgalCheckProgram().isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess upperMaker, lowerMaker;
    StartLargeJaw(upperMaker, dir, "upper");
    StartLargeJaw(lowerMaker, dir, "lower");
    const bool upperMade = LargeJawMade(upperMaker);
    const bool lowerMade = LargeJawMade(lowerMaker);
    if (!upperMade || !lowerMade) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    Mesh upper = ReadStl(dir.filePath("upper.stl"));
    const Mesh lower = ReadStl(dir.filePath("lower.stl"));
    ASSERT_GT(upper.triangles.size(), size_t(kLargeJawTriangles * 0.95));
    ASSERT_GT(lower.triangles.size(), size_t(kLargeJawTriangles * 0.95));
    upper.Translate(0, 0, -1.5);
    const QString pathUpper = dir.filePath("pushed-upper.stl");
    const QString pathLower = dir.filePath("lower.stl");
    ASSERT_TRUE(WriteStl(upper, pathUpper));
    const QString operands = OperandsHash({pathUpper, pathLower});
    const double upperVolume = Volume(upper);
    const double lowerVolume = Volume(lower);
    ASSERT_GT(upperVolume, 0.0);
    ASSERT_GT(lowerVolume, 0.0);

    struct Case
    {
        int32_t operation;
        const char* command;
    };
    for (const Case& c :
         {Case{GeometryJobBoolean::Union, "union"}, Case{GeometryJobBoolean::Subtraction, "difference"}}) {
        SCOPED_TRACE(c.command);
        Outcome ours = MeshBooleanRun::Run(upper, lower, c.operation);
        ASSERT_TRUE(ours.ok);
        ASSERT_TRUE(ours.hasResult);
        EXPECT_EQ(BadEdges(ours.mesh), 0);
        const double volume = Volume(ours.mesh);
        const QString pathOurs = dir.filePath(QString("ours-%1.stl").arg(c.command));
        ASSERT_TRUE(WriteStl(ours.mesh, pathOurs));
        const size_t triangles = ours.mesh.triangles.size();
        ours.mesh = Mesh();

        const int timeout = 1800000;
        const Reference theirs = StoredOrCgal(c.command, operands, pathUpper, pathLower,
                                              dir.filePath(QString("theirs-%1.off").arg(c.command)), timeout);
        ASSERT_TRUE(theirs.ran);
        ASSERT_TRUE(theirs.closed);
        const Reference check = CgalRun("info", pathOurs, QString(), QString(), timeout);
        ASSERT_TRUE(check.ran);
        EXPECT_TRUE(check.closed);
        EXPECT_FALSE(check.selfIntersecting);
        // The result's corners narrowed to floats move its volume by far less than this.
        EXPECT_NEAR(check.volume, theirs.volume, 1e-6 * theirs.volume);
        EXPECT_NEAR(volume, theirs.volume, 1e-6 * theirs.volume);
        ASSERT_GT(theirs.faces, 0);
        EXPECT_NEAR(double(triangles), double(theirs.faces), 0.005 * theirs.faces);
        // The crowns overlap by cubic millimetres: neither operand comes back whole.
        if (c.operation == GeometryJobBoolean::Union)
            EXPECT_LT(volume, upperVolume + lowerVolume - 1.0);
        else
            EXPECT_LT(volume, upperVolume - 1.0);
    }
}
