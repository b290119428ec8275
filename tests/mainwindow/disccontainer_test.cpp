// The disc container: the worker's folder tree, reports and image, and the whole command in
// the real main window with the sample study and three DICOM files.
#include "applicationsettings/applicationsettings.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowthreadcreatecdcontainer.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "utils/progress.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace MainWindowTest;

namespace {

// Keeps the calls the worker makes to its progress object, so that a test can compare the whole
// sequence afterwards. The setters run on the worker's thread and take the mutex. The tests read
// the two vectors without it, which holds as long as they do so after wait() has returned true and
// the thread has ended.
class RecordingProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        QMutexLocker lock(&mutex);
        ranges.push_back({minimum, maximum});
    }
    void SetValue(int32_t value) override
    {
        QMutexLocker lock(&mutex);
        values.push_back(value);
    }
    QMutex mutex;
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> values;
};

// The thread test borrows just the file names from this list and writes its own small files under
// them. The window test needs the real files and asks HaveDicomFiles() first.
QStringList ThreeDicomFiles()
{
    const QString folder = TestUtil::DataPath(QStringLiteral("dicom-lossless/pylibjpeg-data/"));
    return {folder + QStringLiteral("RG2_JPLL.dcm"),
            folder + QStringLiteral("JPEGLossless_1s_1f_u_16_12.dcm"),
            folder + QStringLiteral("JPEGLosslessP14SV1_1s_1f_u_08_08.dcm")};
}

bool HaveDicomFiles()
{
    for (const QString& file : ThreeDicomFiles())
        if (!QFileInfo(file).isFile())
            return false;
    return true;
}

bool HaveXorriso()
{
    // findExecutable() searches PATH and returns an empty string when nothing is found.
    return !QStandardPaths::findExecutable(QStringLiteral("xorriso")).isEmpty();
}

// The image's file list ("/software/velunda" and so on).
QStringList ImageListing(const QString& image)
{
    QProcess process;
    // The search is limited to regular files, so folders do not show up in the listing, not even
    // empty ones.
    process.start(QStringLiteral("xorriso"),
                  {QStringLiteral("-indev"), image, QStringLiteral("-find"), QStringLiteral("/"),
                   QStringLiteral("-type"), QStringLiteral("f")});
    process.waitForFinished(30000);
    QStringList files;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            files << QString::fromUtf8(line.trimmed()).remove(QLatin1Char('\''));
    // xorriso prints each path in single quotes, which the loop strips. Sorting then makes the
    // result independent of the order in the image, so it can be compared with a fixed list.
    files.sort();
    return files;
}

bool Extract(const QString& image, const QString& inside, const QString& target)
{
    // xorriso refuses to copy out of an image to disk until -osirrox is on. QProcess::execute()
    // returns a negative value when the program cannot start or crashes, so 0 stands for a
    // finished, successful run.
    return QProcess::execute(QStringLiteral("xorriso"),
                             {QStringLiteral("-osirrox"), QStringLiteral("on"), QStringLiteral("-indev"),
                              image, QStringLiteral("-extract"), inside, target}) == 0;
}

// Creates the missing parent folders too, so callers can name a nested path directly. A failed
// open is a fatal assertion, but that returns from this helper alone and the calling test goes on.
// Such an assertion also needs a function that returns void.
void Touch(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Scoped PATH without the image builder.
class PathWithout
{
public:
    explicit PathWithout(const QString& emptyFolder) : saved(qgetenv("PATH"))
    {
        // The environment belongs to the whole process, so the change also reaches the lookup of
        // programs started by the code under test. The old value was stored in the initialiser
        // list, before this line overwrites it.
        qputenv("PATH", emptyFolder.toUtf8());
    }
    ~PathWithout() { qputenv("PATH", saved); }

private:
    QByteArray saved;
};

TEST(DiscContainerThread, CopiesProgramAndDicomsReportsAndBuildsTheImage)
{
    if (!HaveXorriso()) {
        SKIP_OR_FAIL("xorriso is not installed");
    }
    QTemporaryDir dir;
    // The worker copies DICOM files as they are: three small stand-ins under the names of
    // the shared files.
    QStringList dicoms;
    for (const QString& shared : ThreeDicomFiles()) {
        dicoms << dir.filePath(QStringLiteral("series/") + QFileInfo(shared).fileName());
        Touch(dicoms.back(), "DICM");
    }
    // The space in the name is deliberate input: the start entry, the image listing and the
    // extraction below all have to cope with it.
    const QString program = dir.filePath(QStringLiteral("bin/velunda app"));
    Touch(program, "program");
    // The execute bit is set here because the end of the image check looks for it on the extracted
    // copy.
    QFile(program).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Touch(dir.filePath(QStringLiteral("bin/velunda app-helper")));
    Touch(dir.filePath(QStringLiteral("bin/libvelunda.so.1")));
    Touch(dir.filePath(QStringLiteral("bin/notes.txt")));
    // The one file beside the program that the expected listing leaves out. The helper, the
    // library, the text file and the two plugin folders are all expected on the disc.
    Touch(dir.filePath(QStringLiteral("bin/unrelated.bin")));
    Touch(dir.filePath(QStringLiteral("bin/imageformats/libqjpeg.so")));
    Touch(dir.filePath(QStringLiteral("bin/platforms/libqxcb.so")));

    const QString root = dir.filePath(QStringLiteral("ISO/"));
    // The empty entry stands for the root itself. The test lays out this tree and puts the study
    // file in it, because the worker is handed folders and DICOM paths but no study.
    for (const char* folder : {"", "software", "study", "dicoms"})
        QDir().mkpath(root + QLatin1String(folder));
    Touch(root + QStringLiteral("study/study.mvs"), "study");
    const QString image = dir.filePath(QStringLiteral("out.iso"));

    RecordingProgress progress;
    MainWindowThreadCreateCDContainer thread(nullptr, dicoms, image, root, root + QStringLiteral("software/"),
                                             root + QStringLiteral("dicoms/"));
    // Progress object and program file are both set before start(), so the thread never runs
    // without them or sees them change.
    thread.SetProgress(&progress);
    thread.SetProgramFile(program);
    thread.start();
    ASSERT_TRUE(thread.wait(60000));
    EXPECT_TRUE(thread.IsImageBuilt());
    // One range for the whole run, 1 to 14.
    EXPECT_EQ(progress.ranges, (std::vector<std::pair<int, int>>{{1, 14}}));
    // The values jump from 7 to 11. The run without the builder further down stops at 11, so 12 to
    // 14 belong to the part that needs xorriso.
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14}));

    // The start entry: three lines ended by CR LF, the program's name unquoted.
    EXPECT_EQ(TestUtil::ReadAll(root + QStringLiteral("autorun.inf")),
              QByteArray("[AutoRun]\r\nopen=software\\velunda app\r\nicon=software\\velunda app\r\n"));
    // The order is that of QString comparison: "JPEGLosslessP14..." comes before
    // "JPEGLossless_1s..." because 'P' has a lower code than '_'.
    EXPECT_EQ(ImageListing(image),
              (QStringList{"/autorun.inf", "/dicoms/JPEGLosslessP14SV1_1s_1f_u_08_08.dcm",
                           "/dicoms/JPEGLossless_1s_1f_u_16_12.dcm", "/dicoms/RG2_JPLL.dcm",
                           "/software/imageformats/libqjpeg.so", "/software/libvelunda.so.1",
                           "/software/notes.txt", "/software/platforms/libqxcb.so", "/software/velunda app",
                           "/software/velunda app-helper", "/study/study.mvs"}));
    // Rock Ridge keeps the program's execute bit.
    const QString extracted = dir.filePath(QStringLiteral("extracted"));
    ASSERT_TRUE(Extract(image, QStringLiteral("/software/velunda app"), extracted));
    EXPECT_TRUE(QFileInfo(extracted).isExecutable());

    // Without the builder: no image, and the worker says so.
    QTemporaryDir empty;
    {
        // PATH is replaced for this block alone. The destructor restores it at the closing brace,
        // after `again` and `quiet`, declared later, are gone.
        PathWithout path(empty.path());
        MainWindowThreadCreateCDContainer again(nullptr, {}, image, root, root + QStringLiteral("software/"),
                                                root + QStringLiteral("dicoms/"));
        RecordingProgress quiet;
        again.SetProgress(&quiet);
        again.SetProgramFile(program);
        again.start();
        ASSERT_TRUE(again.wait(60000));
        EXPECT_FALSE(again.IsImageBuilt());
        EXPECT_EQ(quiet.values.back(), 11);
    }
    // The first run left an image at this same path, so the check covers more than "nothing was
    // written": the older file must be gone as well.
    EXPECT_FALSE(QFile::exists(image));
}

// A number that depends on vertex positions and on their order. The coordinates are weighted 3, 5
// and 7, and each vertex is multiplied by a factor that runs 2, 3, ... 13, 1 and starts again. A
// first vertex at (1, 2, 3) adds (3 + 10 + 21) * 2 = 68. The counter carries on across objects and
// scenes, so moving a vertex to another place in the sequence usually changes the sum. Null
// objects are passed over.
double ModelChecksum(const Mivo::Studies::Study* study)
{
    double sum = 0.0;
    int i = 0;
    for (const auto& scene : study->geometries)
        for (const Mivo::Geometry::GeometryObject* object : scene->GetGeometryObjects())
            for (uint32_t v = 0; object && v < object->GetVertexCount(); ++v) {
                const Mivo::Math::Point& p = object->GetVertices()[v].position;
                sum += (p.x * 3.0 + p.y * 5.0 + p.z * 7.0) * (1 + (++i % 13));
            }
    return sum;
}

TEST(DiscContainerWindow, FileMenuWritesTheImageAndLeavesTheStudyAsItWas)
{
    if (!HaveXorriso()) {
        SKIP_OR_FAIL("xorriso is not installed");
    }
    if (!HaveDicomFiles()) {
        SKIP_OR_FAIL("the shared DICOM files are missing");
    }
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    // With native dialogs off, the file dialog is a Qt widget that VisibleFileDialog() and
    // Choose() can find and fill in.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    QTemporaryDir dir;
    const QString sample = dir.filePath(QStringLiteral("sample.qel"));
    // Works on a copy, so the sample in the source tree is not the file the window has open.
    ASSERT_TRUE(QFile::copy(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")), sample));
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* create = window.CreateCDContainerAction;
    ASSERT_NE(create, nullptr);
    EXPECT_FALSE(create->isEnabled()); // no study yet
    ASSERT_TRUE(window.LoadModelFile(sample.toStdWString(), false, false));
    Mivo::Studies::Study* study = window.GetStudy();
    EXPECT_TRUE(create->isEnabled());
    EXPECT_TRUE(create->isVisible());
    // The paths go in through the layers' source files. The three names expected under /dicoms
    // further down come from here.
    for (const QString& file : ThreeDicomFiles())
        study->GetLayers().sourceFiles.push_back(file.toStdWString());
    // The command stores a study file for the disc along the way. Marking the study modified
    // beforehand lets the test see that this neither clears the flag nor changes the study's own
    // file name.
    study->SetModified();
    const std::wstring ownFile = study->fileName;
    const double checksum = ModelChecksum(study);

    const QString image = dir.filePath(QStringLiteral("out.iso"));
    create->trigger();
    ASSERT_NE(VisibleFileDialog(window), nullptr);
    EXPECT_EQ(VisibleFileDialog(window)->windowTitle(), QStringLiteral("Pick CD container directory"));
    ASSERT_TRUE(Choose(window, image));
    ASSERT_TRUE(QFileInfo(image).isFile());
    EXPECT_EQ(study->fileName, ownFile);
    EXPECT_TRUE(study->IsModified());

    const QStringList files = ImageListing(image);
    for (const char* expected :
         {"/autorun.inf", "/study/study.mvs", "/dicoms/RG2_JPLL.dcm",
          "/dicoms/JPEGLossless_1s_1f_u_16_12.dcm", "/dicoms/JPEGLosslessP14SV1_1s_1f_u_08_08.dcm"})
        EXPECT_TRUE(files.contains(QLatin1String(expected))) << expected;
    // The program on the disc is the running executable, which here is the test binary, so its
    // name is asked for and not written out.
    const QString programInImage =
        QStringLiteral("/software/") + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(files.contains(programInImage)) << programInImage.toStdString();

    // The disc's study opens with the same models.
    const QString extracted = dir.filePath(QStringLiteral("study.mvs"));
    ASSERT_TRUE(Extract(image, QStringLiteral("/study/study.mvs"), extracted));
    ASSERT_TRUE(window.LoadModelFile(extracted.toStdWString(), true, false));
    // Both sums add the same terms in the same order if the file kept the vertices and their
    // sequence, so they may differ by rounding of a few units in the last place at most.
    EXPECT_DOUBLE_EQ(ModelChecksum(window.GetStudy()), checksum);

    // Without the builder the user is told, and no image is left.
    QFile::remove(image);
    QTemporaryDir empty;
    PathWithout path(empty.path());
    // Set up before the command starts, because the message box is modal and has to be accepted
    // while Choose() is still at work.
    ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
    create->trigger();
    ASSERT_TRUE(Choose(window, image));
    EXPECT_TRUE(watcher.Seen());
    EXPECT_EQ(watcher.Title(), QStringLiteral("Error"));
    EXPECT_FALSE(QFile::exists(image));
}

} // namespace
