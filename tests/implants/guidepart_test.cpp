// The guiding layer's guide-part file, read back by an independent Python decoder, and
// the safe replacement of an existing target.
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

#include "applicationsettings/applicationsettings.h"
#include "implants/guidinglayer.h"
#include "support/testutil.h"

using Mivo::Implants::GuidingLayer;

namespace {

QString Decoder()
{
    return TestUtil::DataPath(QStringLiteral("../implants/guidepart_decode.py"));
}

// The decoded file, or an empty object (with the reason in the test's log).
QJsonObject Decode(const QString& path)
{
    QProcess python;
    python.start("python3", {Decoder(), path});
    // The start is awaited apart from the end, and the end for at most 60 seconds, so a script
    // that hangs fails the test instead of blocking the run.
    if (!python.waitForStarted() || !python.waitForFinished(60000)) {
        ADD_FAILURE() << "python3 did not run";
        return {};
    }
    if (python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    // Output that is not a JSON object also ends as an empty object, which is why callers test
    // isEmpty() before they read fields.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// One height between two equal radii makes a plain cylinder, 3.7 high with radius 2. Its closed
// mesh has 202 vertices and 400 faces, the counts that the tests below rely on. The function
// returns void because ASSERT_TRUE can only be used in such a function.
void Cylinder(GuidingLayer& layer)
{
    layer.SetHeightVector({3.7});
    layer.SetRadiusVector({2, 2});
    ASSERT_TRUE(layer.Build());
}

QByteArray Sha256(const QString& path)
{
    return QCryptographicHash::hash(TestUtil::ReadAll(path), QCryptographicHash::Sha256);
}

// Makes a file or folder unchangeable for the test's user: immutable for root (who
// passes permission bits), read-only otherwise. False when that cannot be done here.
bool Freeze(const QString& path, bool on)
{
    // A chattr that is missing, or that the file system refuses, gives a result other than 0 and
    // so false.
    if (geteuid() == 0)
        return QProcess::execute("chattr", {on ? "+i" : "-i", path}) == 0;
    // The execute bit stays on in both states, because without it the files inside a folder could
    // not be reached. Taking away the write bit is what stops new names in the folder.
    return QFile::setPermissions(path, on ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                          : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner);
}

} // namespace

TEST(GuidePart, SingleCylinderBlock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GuidingLayer layer;
    Cylinder(layer);
    // Three different distances, so that swapped axes or a skipped translation show up in the
    // vertex check below.
    layer.layerMatrix.Translate(1, 2, 3);
    const QString path = dir.filePath("guide.stx");
    ASSERT_TRUE(layer.ExportToFile(path.toStdWString()));
    // The temporary name takes the place of the extension: guide.stx is first written as
    // guide.tmpsave, which must be gone after a successful export.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("guide.tmpsave")));
    const QJsonObject decoded = Decode(path);
    ASSERT_FALSE(decoded.isEmpty());
    EXPECT_EQ(decoded["V"].toInt(), 202);
    EXPECT_EQ(decoded["F"].toInt(), 400);
    const QString a = decoded["A"].toString(), b = decoded["B"].toString(), c = decoded["C"].toString();
    const QString name = decoded["name"].toString(), version = decoded["version"].toString();
    // The mesh part follows from the counts: 202 vertices of 12 bytes are 2424, and 400 faces of
    // 20 bytes are 8000. The other 32 bytes are fixed, and the five texts add their own lengths.
    EXPECT_EQ(decoded["length"].toInt(), 32 + 2424 + 8000 + a.size() + b.size() + c.size() + name.size() +
                                             version.size());
    EXPECT_EQ(name, QString::fromStdWString(
                        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetApplicationName()));
    const int32_t* v = Mivo::ApplicationSettings::ApplicationSettings::Instance().programVersion;
    EXPECT_EQ(version, QString("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[3]).arg(v[2]));
    EXPECT_EQ(decoded["guideKind"].toInt(), 0);
    // Vertices placed by the layer matrix, faces as built with type 0 and the smooth bit.
    const QJsonArray vertices = decoded["vertices"].toArray();
    // The layer still holds its own untransformed position after the export, so the file must
    // differ from it by exactly the translation.
    const auto& first = layer.GetVertices()[0].position;
    EXPECT_FLOAT_EQ(vertices[0].toArray()[0].toDouble(), first.x + 1);
    EXPECT_FLOAT_EQ(vertices[0].toArray()[1].toDouble(), first.y + 2);
    EXPECT_FLOAT_EQ(vertices[0].toArray()[2].toDouble(), first.z + 3);
    const QJsonArray faces = decoded["faces"].toArray();
    for (int i = 0; i < faces.size(); ++i) {
        const QJsonArray f = faces[i].toArray();
        ASSERT_EQ(uint32_t(f[0].toInt()), layer.GetFaces()[i].a) << i;
        ASSERT_EQ(uint32_t(f[2].toInt()), layer.GetFaces()[i].c) << i;
        ASSERT_EQ(f[3].toInt(), 0) << i;
        ASSERT_EQ(f[4].toInt(), 0) << i;
    }
}

TEST(GuidePart, TwoCylindersSideBySide)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        // In degrees: a quarter turn carries the offset between the copies from the x axis to the
        // y axis, so (-14.5, 0) becomes (0, -14.5).
        double rotation;
        double dx, dy; // second copy minus first, at vertex 0
    } cases[] = {{0, -14.5, 0}, {90, 0, -14.5}};
    for (const Case& c : cases) {
        GuidingLayer layer;
        Cylinder(layer);
        // With this set, the export writes the mesh twice into one block, which doubles both
        // counts.
        layer.guidingType = true;
        layer.rotation = c.rotation;
        const QString path = dir.filePath(QString("double%1.stx").arg(c.rotation));
        ASSERT_TRUE(layer.ExportToFile(path.toStdWString()));
        const QJsonObject decoded = Decode(path);
        ASSERT_FALSE(decoded.isEmpty());
        EXPECT_EQ(decoded["V"].toInt(), 404);
        EXPECT_EQ(decoded["F"].toInt(), 800);
        const QJsonArray vertices = decoded["vertices"].toArray();
        // The first vertex, one in between and the last. The copies follow one another in the
        // file, so vertex i of the first has its partner at i + 202.
        for (int i : {0, 57, 201}) {
            const QJsonArray p = vertices[i].toArray(), q = vertices[i + 202].toArray();
            EXPECT_NEAR(q[0].toDouble() - p[0].toDouble(), c.dx, 1e-4) << c.rotation << " " << i;
            EXPECT_NEAR(q[1].toDouble() - p[1].toDouble(), c.dy, 1e-4) << c.rotation << " " << i;
            EXPECT_NEAR(q[2].toDouble(), p[2].toDouble(), 1e-6);
        }
        // The pair is centred on the axis: the first copy's axis at +7.25 along the turned x.
        const QJsonArray centre = vertices[40].toArray(); // the top cap's centre
        // Half of the 14.5 between the axes is 7.25. Unturned, the first copy stands at x = 7.25
        // and the second at 7.25 - 14.5 = -7.25; after a quarter turn the same holds along y.
        EXPECT_NEAR(centre[0].toDouble(), c.rotation == 0 ? 7.25 : 0.0, 1e-4);
        EXPECT_NEAR(centre[1].toDouble(), c.rotation == 0 ? 0.0 : 7.25, 1e-4);
        const QJsonArray faces = decoded["faces"].toArray();
        // Faces of the second copy must point at its own vertices, so each index is raised by the
        // 202 vertices before it: a corner 5 becomes 207. Without the shift they would draw the
        // first copy again.
        for (int i = 400; i < 800; ++i) {
            const QJsonArray f = faces[i].toArray();
            ASSERT_EQ(uint32_t(f[0].toInt()), layer.GetFaces()[i - 400].a + 202) << i;
            ASSERT_EQ(uint32_t(f[1].toInt()), layer.GetFaces()[i - 400].b + 202) << i;
            ASSERT_EQ(uint32_t(f[2].toInt()), layer.GetFaces()[i - 400].c + 202) << i;
        }
    }
}

TEST(GuidePart, TemporaryNameAndReplacement)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GuidingLayer layer;
    Cylinder(layer);
    // Without an extension the temporary name is appended.
    const QString bare = dir.filePath("guide");
    ASSERT_TRUE(layer.ExportToFile(bare.toStdWString()));
    EXPECT_FALSE(Decode(bare).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(bare + ".tmpsave"));
    // An existing target is replaced whole.
    const QString target = dir.filePath("old.stx");
    ASSERT_TRUE(TestUtil::WriteAll(target, "old contents"));
    ASSERT_TRUE(layer.ExportToFile(target.toStdWString()));
    // The old text has no vertex count to decode, and a missing field would read as 0, so 202 can
    // only come from the new block.
    EXPECT_EQ(Decode(target)["V"].toInt(), 202);
}

TEST(GuidePart, FailedWriteOrRenameKeepsTheOldTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GuidingLayer layer;
    Cylinder(layer);

    // A folder that takes no new file: the temporary file cannot be made.
    const QString folder = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString inFolder = folder + "/guide.stx";
    ASSERT_TRUE(TestUtil::WriteAll(inFolder, "keep me"));
    // Taken before the folder is locked, as the reference for the bytes that must survive the
    // failed export.
    const QByteArray folderHash = Sha256(inFolder);
    if (!Freeze(folder, true)) {
        SKIP_OR_FAIL("cannot make a folder read-only here");
    }
    // The result is kept and the folder unlocked before anything is checked, because QTemporaryDir
    // could not remove a locked folder at the end.
    const bool folderResult = layer.ExportToFile(inFolder.toStdWString());
    Freeze(folder, false);
    EXPECT_FALSE(folderResult);
    EXPECT_EQ(Sha256(inFolder), folderHash);
    EXPECT_FALSE(QFileInfo::exists(folder + "/guide.tmpsave"));

    // A target that cannot be replaced: the file is written, then the rename fails.
    const QString target = dir.filePath("fixed.stx");
    ASSERT_TRUE(TestUtil::WriteAll(target, "keep me too"));
    const QByteArray targetHash = Sha256(target);
    // Replacing a file by a rename needs write permission on its folder, not on the file. For an
    // ordinary user a read-only target would therefore still be replaced, and only the immutable
    // flag, which root alone can set, makes the rename fail.
    if (geteuid() != 0) {
        SKIP_OR_FAIL("only root can make a file that refuses its replacement");
    }
    if (!Freeze(target, true)) {
        SKIP_OR_FAIL("chattr cannot make the target immutable here");
    }
    const bool renameResult = layer.ExportToFile(target.toStdWString());
    Freeze(target, false);
    EXPECT_FALSE(renameResult);
    EXPECT_EQ(Sha256(target), targetHash);
    // Unlike in the locked folder, the temporary file did exist here, so the failed rename has to
    // be followed by its removal.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("fixed.tmpsave")));
}
