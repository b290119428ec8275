// The program opened with a file on its command line: a model file becomes the open
// study (its name in the title); a damaged one is reported and the program keeps running.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "x11windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Title of the main window with no study open. With a study, the tests expect a space and the
// file's base name after it, so jaws.qel gives this text plus " jaws". Windows are found by this
// text, so it has to change together with the program's title.
const QString baseTitle = QStringLiteral("Velunda ZUNT version 1.0.0_0");

// Built from the folder of the test's own executable, not the working directory; cleanPath folds
// the "..", so a test in /build/tests gives /build/src/velunda.
QString ProgramFile()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/velunda"));
}

// The program with its own home folder, started with one argument.
class StartedProgram
{
public:
    StartedProgram(const QString& home, const QString& file)
    {
        // Starts from the test's own environment, so that the X display setting reaches the
        // program; only the entries below differ.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        // An inherited value such as "offscreen" would leave the program without X windows for the
        // test to find.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // The XDG rules want the runtime folder to exist and to be open to its owner alone, hence
        // the permissions set next.
        QDir().mkpath(home + QStringLiteral("/runtime"));
        QFile::setPermissions(home + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        process.setProcessEnvironment(environment);
        // Puts the error output into the same stream, so that the readAll() in the failure
        // messages shows both.
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Returns before the program is up; a failed start shows only in the caller's
        // waitForStarted(). The file goes as one list entry, so spaces in its path need no
        // quoting.
        process.start(ProgramFile(), {file});
    }
    ~StartedProgram()
    {
        // A failed ASSERT leaves the test early with the program still running. It is killed and
        // waited for here, before the temporary home folder, declared earlier in the test, is
        // removed.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // Closes the main window (whose title is given) and waits for a normal end.
    bool CloseAndWait(const QString& title)
    {
        // The close request is sent again in each round, in case an earlier one had no effect. The
        // waits alone add up to about 10 seconds (100 rounds of 100 ms), and waitForFinished()
        // also lets QProcess notice the end, as no event loop runs here.
        for (int i = 0; i < 100 && process.state() == QProcess::Running; ++i) {
            X11Windows::CloseWindowNamed(title, process.processId());
            process.waitForFinished(100);
        }
        // False after a timeout too; the program is then left to the destructor.
        return process.state() == QProcess::NotRunning && process.exitCode() == 0;
    }
    QProcess process;
};

// Writes a model file of the two generated jaws with the program's own writer.
bool WriteJawModel(const QString& path)
{
    Mivo::Studies::Study study(false);
    std::shared_ptr<Mivo::Geometry::Geometry> scene = study.CreateGeometry();
    int jaw = 0;
    for (const char* name : {"sample_upper_10k.stl", "sample_lower_10k.stl"}) {
        Mivo::Geometry::Importers::MeshImportSettings options;
        auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(
            TestUtil::DataPath(QLatin1String(name)).toStdWString(), nullptr, scene.get(), &options);
        if (!importer)
            return false;
        std::vector<Mivo::Geometry::GeometryObject*> objects = importer->Import();
        if (objects.size() != 1)
            return false;
        // The jaw number goes into the bits from 16 up: the upper jaw gets 0, the lower 1 << 16 =
        // 0x10000. The order of the file names above therefore decides the codes.
        objects[0]->SetTypeCode(jaw++ << 16);
        scene->AppendGeometryObject(objects[0]);
    }
    study.SetSaveFile(path.toStdWString(), nullptr, true);
    return study.Save();
}

} // namespace

TEST(ProgramStartFile, ModelFileOpensAndADamagedOneIsReportedWhileTheProgramRuns)
{
    if (!X11Windows::Available()) {
        SKIP_OR_FAIL("needs an X display (run under xvfb-run)");
    }
    ASSERT_TRUE(QFileInfo(ProgramFile()).isExecutable());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString model = home.filePath(QStringLiteral("jaws.qel"));
    ASSERT_TRUE(WriteJawModel(model));

    {
        // The inner scope ends this program before the second one starts with the same home
        // folder.
        StartedProgram program(home.path(), model);
        ASSERT_TRUE(program.process.waitForStarted(10000));
        const qint64 pid = program.process.processId();
        EXPECT_TRUE(X11Windows::WaitForWindowNamed(baseTitle + QStringLiteral(" jaws"), pid, 30000))
            << program.process.readAll().constData();
        EXPECT_TRUE(program.CloseAndWait(baseTitle + QStringLiteral(" jaws")));
    }

    const QString damaged = home.filePath(QStringLiteral("damaged.qel"));
    const QByteArray bytes = TestUtil::ReadAll(model);
    // Keeps the first third only: of 900 bytes, 300 stay. The beginning is intact and the rest is
    // missing.
    ASSERT_TRUE(TestUtil::WriteAll(damaged, bytes.left(bytes.size() / 3)));
    {
        StartedProgram program(home.path(), damaged);
        ASSERT_TRUE(program.process.waitForStarted(10000));
        const qint64 pid = program.process.processId();
        ASSERT_TRUE(X11Windows::WaitForWindowNamed(QStringLiteral("Loading error"), pid, 30000))
            << program.process.readAll().constData();
        EXPECT_TRUE(X11Windows::CloseWindowNamed(QStringLiteral("Loading error"), pid));
        // The program goes on with no study: its window shows the base title only.
        EXPECT_TRUE(X11Windows::WaitForWindowNamed(baseTitle, pid, 30000));
        QThread::msleep(300);
        EXPECT_EQ(program.process.state(), QProcess::Running);
        EXPECT_TRUE(program.CloseAndWait(baseTitle));
    }
}
