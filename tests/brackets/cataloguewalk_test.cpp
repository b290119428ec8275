// The motion-appliance and attachment libraries walked from outside the program through
// Python's ctypes, their meshes checked by admesh and their pictures by ImageMagick.
#include <gtest/gtest.h>

#include "support/testutil.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace {

#if defined(VELUNDA_MOTION_CATALOG_DIR) && defined(VELUNDA_ATTACHMENT_CATALOG_DIR) &&                        \
    defined(VELUNDA_BRACKET_CATALOG_DIR) && defined(VELUNDA_WIRE_CATALOG_DIR)
// Null unless the build defines all four catalogue folders, so one pointer tells both tests
// whether the libraries exist. When set it holds the motion folder, which the Python walk receives
// as its argument.
const char* const kFolder = VELUNDA_MOTION_CATALOG_DIR;
#else
const char* const kFolder = nullptr;
#endif

// The dynamic symbols a library defines, as `nm -D --defined-only` lists them.
QStringList DefinedSymbols(const QString& path)
{
    // A run that fails, or is not over within 30 seconds, comes back as the single entry "nm
    // failed"; the comparison in the caller then fails with that text in its message, not with an
    // empty list.
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), path});
    if (!nm.waitForFinished(30000) || nm.exitCode() != 0)
        return {QStringLiteral("nm failed")};
    QStringList names;
    // The name is the last space-separated field, whatever stands before it: a line ending in " T
    // GetBP" gives "GetBP".
    for (const QString& line : QString::fromLatin1(nm.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << line.section(QLatin1Char(' '), -1);
    // Sorted here and again on the expected list, so the comparison does not depend on the order
    // nm prints or the order of the table.
    names.sort();
    return names;
}

TEST(CatalogueWalk, LibrariesExportTheirEntryPointsAndNothingElse)
{
    if (!kFolder) {
        SKIP_OR_FAIL("the catalogue libraries are not part of this build");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("nm")).isEmpty()) {
        SKIP_OR_FAIL("nm is not installed");
    }
    // Each exports string is split at single spaces with empty parts kept, so a doubled space
    // would become an expected symbol with an empty name. Adjacent literals join without a
    // separator, which is why each piece that is followed by another ends in a space. The names
    // must match the exported spelling letter for letter, "Avalible" included.
    const struct
    {
        const char* dir;
        const char* name;
        const char* exports;
    } libraries[] = {
        {VELUNDA_BRACKET_CATALOG_DIR, VELUNDA_BRACKET_CATALOG_NAME,
         "GetBF GetBP GetCP GetCatalogNr GetCatalogNrAdditonalInfo GetDistansToEdge GetLibraryID "
         "GetLibraryName "
         "GetLibraryVersion GetNOBF GetNOBP GetNOCP GetNameOfTork GetNumberOfAvalibleTorks "
         "GetNumberOfLibrary "
         "GetTorkValue IsBracketAvalible IsLingual OGLR"},
        {VELUNDA_WIRE_CATALOG_DIR, VELUNDA_WIRE_CATALOG_NAME,
         "GetAcceptWireByWireLibrary GetMandibleWireID GetMandibleWireName GetMandibleWirePoints "
         "GetMandibleWirePointsSize GetMandibleWiresSize GetMaxillaWireID GetMaxillaWireName "
         "GetMaxillaWirePoints "
         "GetMaxillaWirePointsSize GetMaxillaWiresSize GetNumberOfWiresLibrary GetWireLibraryID"},
        {VELUNDA_MOTION_CATALOG_DIR, VELUNDA_MOTION_CATALOG_NAME,
         "GetAvalibleMotion GetCriticalPointsForArmAtIndex GetCriticalPointsForHeadAtIndex "
         "GetFaceForHeadAtIndex "
         "GetMotionCatalogNr GetMotionCatalogNrAdditonalInfo GetMotionLengthName "
         "GetNumberOfCriticalPointsForArm "
         "GetNumberOfCriticalPointsForHead GetNumberOfFaceForHead GetNumberOfMotionLibrary "
         "GetNumberOfVerticesForHead GetVerticeForHeadAtIndex OGLRenderArm OGLRenderHead"},
        {VELUNDA_ATTACHMENT_CATALOG_DIR, VELUNDA_ATTACHMENT_CATALOG_NAME,
         "A_GetBF A_GetBP A_GetCP A_GetImage A_GetLibraryID A_GetNOBF A_GetNOBP A_GetNOCP A_GetNames "
         "A_GetNumberOfAttachments A_GetNumberOfLibrary A_GetSizes A_GetType"},
    };
    for (const auto& library : libraries) {
        const QString path = QStringLiteral("%1/lib%2.so")
                                 .arg(QString::fromUtf8(library.dir), QString::fromUtf8(library.name));
        QStringList expected = QString::fromLatin1(library.exports).split(QLatin1Char(' '));
        expected.sort();
        // Equality works both ways: a missing entry point fails, and so does a helper symbol that
        // became visible by accident.
        EXPECT_EQ(DefinedSymbols(path), expected) << path.toStdString();
    }
}

TEST(CatalogueWalk, MeshesAreClosedPointsOnTheBasePicturesArePng)
{
    if (!kFolder) {
        SKIP_OR_FAIL("the catalogue libraries are not part of this build");
    }
    for (const char* tool : {"python3", "admesh", "identify", "base64"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            SKIP_OR_FAIL(std::string(tool) + " is not installed");
        }
    // The geometry and picture checks run in the script; this test judges it by its exit code and
    // its closing count.
    QProcess python;
    // Error output is merged into the same stream, so a Python traceback shows up in the failure
    // messages below.
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(
        QStringLiteral("python3"),
        {TestUtil::DataPath(QStringLiteral("../brackets/catalogue_walk.py")), QString::fromUtf8(kFolder)});
    // Fatal, because the output and exit code read next mean nothing unless the script has ended.
    ASSERT_TRUE(python.waitForFinished(60000));
    const QByteArray output = python.readAll();
    EXPECT_EQ(python.exitCode(), 0) << output.toStdString();
    // Asked for besides the exit code: a script that ended with code 0 before printing its count
    // would otherwise pass.
    EXPECT_TRUE(output.contains("failures: 0")) << output.toStdString();
}

} // namespace
