// The PDF reports printed through a temporary file (the anthropometric protocol and the
// aligner diagram) end up with the user's normal file mode, as every other report does,
// not with the temporary file's private one.
#include "reports/anthropometricprotocol.h"
#include "reports/alignerspdfgenerator.h"
#include "geometry/geometry.h"
#include "support/scenewithparts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The permission bits of a file as the system has them, or -1.
int ReportMode(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 0777);
}

// Sets the process's umask for one case and restores it afterwards.
class UmaskScope
{
public:
    explicit UmaskScope(mode_t mask) : previous(::umask(mask)) {}
    ~UmaskScope() { ::umask(previous); }

private:
    mode_t previous;
};

} // namespace

TEST(ReportFileMode, PdfReportsTakeTheUsersFileMode)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TestUtil::SceneWithParts scene{nullptr};
    // No file manager opens during the test.
    const auto opener = Mivo::Geometry::AlignersPdfGenerator::folderOpener;
    Mivo::Geometry::AlignersPdfGenerator::folderOpener = nullptr;
    for (const mode_t mask : {mode_t(022), mode_t(027), mode_t(002), mode_t(077)}) {
        UmaskScope umask(mask);
        const int expected = static_cast<int>(0666 & ~mask);
        // A new report, and one replacing a private file left by an earlier version.
        for (const bool replacing : {false, true}) {
            const QString name = QStringLiteral("%1-%2").arg(mask, 3, 8, QLatin1Char('0')).arg(replacing);
            const QString protocol = folder.filePath(name + QStringLiteral("-protocol.pdf"));
            const QString diagram = folder.filePath(name + QStringLiteral("-diagram.pdf"));
            if (replacing) {
                for (const QString& path : {protocol, diagram}) {
                    QFile old(path);
                    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                    old.write("old");
                    old.close();
                    ASSERT_TRUE(
                        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
                }
            }

            ASSERT_TRUE(Mivo::Components::WriteProtocolPdf(protocol, Mivo::Components::ProtocolContent()));
            EXPECT_EQ(ReportMode(protocol), expected)
                << "protocol, umask " << std::oct << mask << " " << replacing;

            Mivo::Geometry::AlignersPdfGenerator generator(&scene, nullptr);
            QSignalSpy finished(&generator, &Mivo::Geometry::AlignersPdfGenerator::finished);
            generator.SetOutputFile(diagram.toStdWString());
            generator.GeneratePDF();
            ASSERT_EQ(finished.count(), 1) << "diagram, umask " << std::oct << mask;
            EXPECT_EQ(ReportMode(diagram), expected)
                << "diagram, umask " << std::oct << mask << " " << replacing;
            EXPECT_GT(QFileInfo(diagram).size(), 100);
        }
    }
    // Only the reports are left: no temporary file beside them.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 16);
    Mivo::Geometry::AlignersPdfGenerator::folderOpener = opener;
}
