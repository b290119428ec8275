// The six-view case report from the File menu of the real window: the case-data dialog
// and the file dialog answered as a user does, then the PDF, its pictures and the scene
// checked with the PDF and image tools.
#include "applicationsettings/applicationsettings.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalsequence.h"
#include "opengl/printrenderflags.h"
#include "reports/sixviewreport.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "utils/colorrgba.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;

namespace {

// Imports one mesh file and adds it to the scene. Null comes back when no importer is found for
// the file or when the import gives anything but exactly one object, and nothing is appended then.
// On success the object is already in the scene, so callers use the pointer only to look at or
// colour the jaw.
GeometryObject* SixviewreportWindowImportJaw(Geometry& scene, const QString& file, int jaw)
{
    Mivo::Geometry::Importers::MeshImportSettings options;
    auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(file.toStdWString(), nullptr,
                                                                            &scene, &options);
    if (!importer)
        return nullptr;
    std::vector<GeometryObject*> objects = importer->Import();
    if (objects.size() != 1)
        return nullptr;
    // The jaw number goes into the bits from 16 upwards: 0 for the upper jaw leaves the code 0, 1
    // for the lower jaw gives 65536.
    objects[0]->SetTypeCode(jaw << 16);
    // Lit faces need their normals, as a loaded study has them.
    objects[0]->CalculateNormals();
    scene.AppendGeometryObject(objects[0]);
    return objects[0];
}

// Looks up the external programs that the first test starts. One missing program is enough for
// false, since that test would then compare against empty output.
bool HaveTools()
{
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm", "identify"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

// Runs a tool to its end and hands back its standard output. The result is empty when the program
// does not start, crashes or needs longer than 60 seconds. The exit code is not looked at and
// error output is not returned, so callers judge a run by the text or the file it produced.
QString SixviewreportWindowRunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The field texts typed into the case-data dialog, in its order.
const char* const kPatient[7] = {"P-0042", "85010112345", "Anna Nowak", "Lipowa 3",
                                 "Gdynia", "Poland",      "CL-7"};
// Both arrays are input and expectation at once: FillCaseData types them, and the first test
// searches for the same strings in the text taken from the PDF.
const char* const kCase[5] = {"C-0815", "Dr Kowalski", "Class II", "2026-12-01", "2026-11-20"};

// Makes the step that answers the case-data dialog. Fields are found by object name, patientField0
// to patientField6 and caseField0 to caseField4. A field that is not found is passed over here and
// shows up later as a value missing from the PDF. The fields are filled for Cancel too, so a
// cancelled dialog has data to throw away.
std::function<void(QWidget*)> FillCaseData(bool accept)
{
    // The flag is copied into the lambda because the step runs long after this function has
    // returned.
    return [accept](QWidget* modal) {
        for (int i = 0; i < 7; ++i)
            if (auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("patientField%1").arg(i)))
                edit->setText(QLatin1String(kPatient[i]));
        for (int i = 0; i < 5; ++i)
            if (auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("caseField%1").arg(i)))
                edit->setText(QLatin1String(kCase[i]));
        for (QPushButton* button : modal->findChildren<QPushButton*>())
            if (button->text() == (accept ? QStringLiteral("OK") : QStringLiteral("Cancel"))) {
                // The click can close the dialog, so the search ends here and does not touch its
                // other buttons.
                button->click();
                return;
            }
        // Reached when the window has no button with the wanted text. Closing it keeps a modal
        // window from holding up the test.
        modal->close();
    };
}

// A shown main window with a two-jaw study, plus the way to start the report command. Build must
// succeed before Trigger is used. Members are destroyed in reverse order, so the window goes
// before the temporary folder is removed.
struct Fixture
{
    QTemporaryDir dir;
    MainWindow window;
    // These three stay null until Build fills them. The fixture does not delete them: the study is
    // passed to the window, and the jaws belong to the study's scene.
    Mivo::Studies::Study* study = nullptr;
    GeometryObject* upper = nullptr;
    GeometryObject* lower = nullptr;

    // Returns false if either jaw cannot be imported, before the window is given the study. Tests
    // read their starting colours and undo count after this call, so the changes made here are
    // part of the baseline.
    bool Build()
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        window.resize(1200, 900);
        window.show();
        study = new Mivo::Studies::Study(false);
        std::shared_ptr<Geometry> scene = study->CreateGeometry();
        upper = SixviewreportWindowImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")), 0);
        lower = SixviewreportWindowImportJaw(*scene, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")), 1);
        if (!upper || !lower)
            return false;
        // Blue, and a half-transparent green. Red is the strongest part in neither, which
        // IsPlaster demands, so pictures that kept the jaws' own colours would miss the pixel
        // counts.
        upper->SetColorWithoutHistory(Mivo::Geometry::ColorRGBA(0.2f, 0.4f, 0.9f, 1.0f));
        lower->SetColorWithoutHistory(Mivo::Geometry::ColorRGBA(0.1f, 0.8f, 0.3f, 0.5f));
        // Only the base name matters to the report: the save dialog is expected to offer case.pdf,
        // in the working directory and not in this cases folder.
        study->fileName = dir.filePath(QStringLiteral("cases/case.mvs")).toStdWString();
        window.SetStudy(study, true);
        window.ReleasePendingActionsForTest();
        // Runs the event loop, so that events still queued for the new window and study are
        // handled before a menu command starts.
        QTest::qWait(200);
        return true;
    }

    // Starts the command from the File menu; the steps answer its windows.
    bool Trigger(ModalSequence& sequence, size_t steps)
    {
        // Needs a sequence that already exists, because its steps answer the windows which this
        // command opens. True means that exactly the given number of steps ran; a missing action,
        // a menu that cannot be used, or one window too few or too many gives false.
        QAction* action = window.GetFileAction("GeneratePDFWithSixViewsAction");
        if (!action || !MenuDriver::TriggerThroughMenu(window, action))
            return false;
        // Polls for at most 500 x 20 ms, about ten seconds, and stops as soon as the expected
        // steps are done.
        for (int i = 0; i < 500 && sequence.Done() < steps; ++i)
            QTest::qWait(20);
        // Gives a further window the time to appear. If the sequence answers it, Done() goes past
        // the expected count and the comparison below fails.
        QTest::qWait(100);
        return sequence.Done() == steps;
    }
};

bool SameColour(const Mivo::Geometry::ColorRGBA& a, const Mivo::Geometry::ColorRGBA& b)
{
    return !a.ColorDiffers(b);
}

// The margins of 10 keep out grey, white and faint tints, and the floor of 60 keeps out
// near-black. For example (200, 170, 140) counts, (200, 200, 200) does not, and (80, 70, 50) just
// fails because 80 is not greater than 70 + 10.
bool IsPlaster(QRgb p)
{
    // The plaster colour lit from any side: clearly red over green over blue, not grey.
    return qRed(p) > 60 && qRed(p) > qGreen(p) + 10 && qGreen(p) > qBlue(p) + 10;
}

// Both bounds are inclusive, as QRect::bottom() and right() name the last row and column inside
// the area. Points outside the image are skipped, so an area that reaches over the edge is counted
// only where it overlaps.
int PlasterPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && IsPlaster(image.pixel(x, y)))
                ++count;
    return count;
}

} // namespace

// Runs the command once with both dialogs accepted, then checks the results from outside: the PDF
// with the poppler tools, the pictures with identify and QImage, and the scene against values
// noted beforehand.
TEST(SixViewReportWindow, MenuCommandWritesOnePageAndEightPicturesAndLeavesTheSceneAlone)
{
    if (!HaveTools()) {
        SKIP_OR_FAIL("poppler-utils or imagemagick is missing");
    }
    Fixture f;
    ASSERT_TRUE(f.Build());
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.openPathFlag = false;
    settings.workingDirectory = f.dir.filePath(QStringLiteral("start"));
    QDir().mkpath(settings.workingDirectory);
    // Noted before the command runs, for the comparison at the end. The report draws the jaws in
    // plaster colour, so their own colours have to be back afterwards.
    const Mivo::Geometry::ColorRGBA upperColour = f.upper->GetParameters().color;
    const Mivo::Geometry::ColorRGBA lowerColour = f.lower->GetParameters().color;
    const int undoCount = Mivo::History::HistoryManager::Instance().GetUndoCount();

    // Typed without its extension: the report still becomes report.pdf.
    const QString typed = f.dir.filePath(QStringLiteral("out/report"));
    // The target folder is made here; the command is left to add the PDF and, beside it, the
    // picture folder.
    QDir().mkpath(f.dir.filePath(QStringLiteral("out")));
    // Declared before the sequence whose step fills them by reference, so they outlive it. They
    // stay empty if the second window is not a file dialog, and the checks on them then fail.
    QString offeredFolder, offeredName;
    ModalSequence sequence({FillCaseData(true), [&](QWidget* modal) {
                                auto* dialog = qobject_cast<QFileDialog*>(modal);
                                if (!dialog) {
                                    modal->close();
                                    return;
                                }
                                // The offered folder and name are read first, because selecting a
                                // file replaces them.
                                offeredFolder = dialog->directory().absolutePath();
                                // This is the object name of the name field in Qt's own file
                                // dialog; a native dialog has no such child.
                                if (auto* edit =
                                        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                                    offeredName = edit->text();
                                MainWindowTest::SelectFile(dialog, typed);
                                // QFileDialog makes accept() protected, so it is called through
                                // QDialog, where it is public. The call is virtual and still runs
                                // the file dialog's own handling.
                                static_cast<QDialog*>(dialog)->accept();
                            }});
    ASSERT_TRUE(f.Trigger(sequence, 2));
    EXPECT_EQ(sequence.titles.value(1), QStringLiteral("Save PDF as"));
    // The start folder and the study's name with ".pdf".
    EXPECT_EQ(offeredFolder, f.dir.filePath(QStringLiteral("start")));
    EXPECT_EQ(offeredName, QStringLiteral("case.pdf"));

    const QString pdf = typed + QStringLiteral(".pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    // Later file dialogs start where the report went.
    EXPECT_EQ(settings.workingDirectory, f.dir.filePath(QStringLiteral("out/")));

    const QString info = SixviewreportWindowRunTool(QStringLiteral("pdfinfo"), {pdf});
    // The line break in the pattern makes this exactly one page; without it, 10 or 12 pages would
    // match as well.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << qPrintable(info);
    // A4 in points: 595.28 x 841.89, rounded or not.
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
        << qPrintable(info);
    // The dash sends the text to standard output, which is what the helper returns.
    const QString text = SixviewreportWindowRunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* word : {"PATIENT", "CASE", "Clinic ID:", "Scan date:"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word;
    for (const char* value : kPatient)
        EXPECT_TRUE(text.contains(QLatin1String(value))) << value;
    for (const char* value : kCase)
        EXPECT_TRUE(text.contains(QLatin1String(value))) << value;

    // Eight pictures beside the PDF; the side view drawn on the page has none.
    const QDir pictures(typed);
    // Kept in alphabetical order, because the folder listing is sorted by name and compared as a
    // whole. An extra file fails the test just as a missing one does.
    const QStringList expected = {"FrontView.jpg", "LeftBuccalView.jpg",  "LeftView.jpg",  "LowerJaw.jpg",
                                  "RearView.jpg",  "RightBuccalView.jpg", "RightView.jpg", "UpperJaw.jpg"};
    EXPECT_EQ(pictures.entryList(QDir::Files, QDir::Name), expected);
    // identify reads the file's content, so this catches a picture of another format that merely
    // carries the .jpg ending.
    for (const QString& name : expected)
        EXPECT_EQ(SixviewreportWindowRunTool(QStringLiteral("identify"),
                          {QStringLiteral("-format"), QStringLiteral("%m %wx%h"), pictures.filePath(name)}),
                  QStringLiteral("JPEG 900x900"))
            << qPrintable(name);
    // The models in plaster colour on white.
    const QImage front(pictures.filePath(QStringLiteral("FrontView.jpg")));
    ASSERT_FALSE(front.isNull());
    // A picture has 900 x 900 = 810000 pixels, so 20000 is about 2.5 percent of it, and the 50000
    // asked of the upper jaw about 6 percent.
    EXPECT_GT(PlasterPixels(front, front.rect()), 20000);
    // A corner that the models leave free. The limit is below 255 because JPEG is lossy and may
    // not give back pure white.
    EXPECT_GT(qGray(front.pixel(3, 3)), 245);
    const QImage upperJaw(pictures.filePath(QStringLiteral("UpperJaw.jpg")));
    EXPECT_GT(PlasterPixels(upperJaw, upperJaw.rect()), 50000);

    // The page rasterised: each of the five cells holds plaster-coloured models.
    const QString raster = f.dir.filePath(QStringLiteral("page"));
    // With -singlefile the tool adds only .png to the given name and no page number. At 50 dots
    // per inch an A4 page comes to about 413 x 585 pixels.
    SixviewreportWindowRunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, raster});
    const QImage page(raster + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // The page is measured on a grid of 32 columns and 70 rows, which makes the cell checks
    // independent of the exact raster size.
    const double u = page.width() / 32.0, v = page.height() / 70.0;
    // Turns grid corners into pixels and moves each side in by 3, to stay off the cell's border
    // and its neighbours. On a 413 x 585 page the front cell (0, 12, 16, 29) starts at x 3, y 103
    // and is 200 wide and 136 high.
    auto cell = [&](double x0, double y0, double x1, double y1) {
        return QRect(int(x0 * u) + 3, int(y0 * v) + 3, int((x1 - x0) * u) - 6, int((y1 - y0) * v) - 6);
    };
    // Fifty of roughly 27000 pixels only shows that a model was drawn in the cell, not how large
    // or how well placed it is.
    EXPECT_GT(PlasterPixels(page, cell(0, 12, 16, 29)), 50) << "front";
    EXPECT_GT(PlasterPixels(page, cell(16, 12, 32, 29)), 50) << "rear";
    EXPECT_GT(PlasterPixels(page, cell(0, 29, 16, 48)), 50) << "left";
    EXPECT_GT(PlasterPixels(page, cell(16, 29, 32, 48)), 50) << "right";
    EXPECT_GT(PlasterPixels(page, cell(0, 48, 16, 70)), 50) << "lower jaw";
    EXPECT_GT(PlasterPixels(page, cell(16, 48, 32, 70)), 50) << "upper jaw";
    // The header band holds no picture.
    EXPECT_EQ(PlasterPixels(page, cell(0, 0, 32, 11)), 0);

    // The scene as it was: colours, undo list and the render switches.
    EXPECT_TRUE(SameColour(f.upper->GetParameters().color, upperColour));
    EXPECT_TRUE(SameColour(f.lower->GetParameters().color, lowerColour));
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), undoCount);
    // The test does not set these switches itself, so they are compared with fixed resting values
    // instead of a saved copy.
    const Mivo::OpenGL::PrintRenderFlags& flags = Mivo::OpenGL::GetPrintRenderFlags();
    EXPECT_FALSE(flags.transparentClear);
    EXPECT_FALSE(flags.whiteBackground);
    EXPECT_FALSE(flags.forceOrthographic);
    EXPECT_FALSE(flags.opaqueGrab);
    EXPECT_TRUE(flags.overlaysOnTiles);

    f.window.grab().save(f.dir.filePath(QStringLiteral("window.png")));
    // The temporary folder disappears with the fixture. This variable names a folder that receives
    // copies to look at; use a new one, as QFile::copy does not replace existing files.
    if (qEnvironmentVariableIsSet("VELUNDA_KEEP_SIXVIEW")) {
        const QString keep = qEnvironmentVariable("VELUNDA_KEEP_SIXVIEW");
        QDir().mkpath(keep);
        QFile::copy(raster + QStringLiteral(".png"), keep + QStringLiteral("/page.png"));
        QFile::copy(pdf, keep + QStringLiteral("/report.pdf"));
        QFile::copy(f.dir.filePath(QStringLiteral("window.png")), keep + QStringLiteral("/window.png"));
        for (const QString& name : expected)
            QFile::copy(pictures.filePath(name), keep + QLatin1Char('/') + name);
    }
    // The history is one shared instance that outlives the fixture, so it is emptied while the
    // window still exists and the next test starts without these entries.
    Mivo::History::HistoryManager::Instance().Clear();
}

// Stops the command at three stages in turn, in the same window: at the case data, at the file
// dialog and while writing the PDF. Colours and undo count are noted once and compared after the
// last attempt, so they cover the three together.
TEST(SixViewReportWindow, CancelledOrUnwritableReportChangesNothing)
{
    Fixture f;
    ASSERT_TRUE(f.Build());
    const Mivo::Geometry::ColorRGBA upperColour = f.upper->GetParameters().color;
    const int undoCount = Mivo::History::HistoryManager::Instance().GetUndoCount();
    ApplicationSettings::Instance().workingDirectory = f.dir.filePath(QStringLiteral("start/"));

    // Cancelled case data: no file dialog follows.
    {
        // The second step is a trap: if a file dialog did open after Cancel, it would be closed
        // and counted, and Done() would be 2.
        ModalSequence sequence({FillCaseData(false), [](QWidget* modal) { modal->close(); }});
        ASSERT_TRUE(f.Trigger(sequence, 1));
        QTest::qWait(300);
        EXPECT_EQ(sequence.Done(), 1u);
    }
    // A cancelled file dialog writes nothing and keeps the working folder.
    {
        ModalSequence sequence(
            {FillCaseData(true), [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); }});
        ASSERT_TRUE(f.Trigger(sequence, 2));
        EXPECT_EQ(ApplicationSettings::Instance().workingDirectory, f.dir.filePath(QStringLiteral("start/")));
    }
    // A PDF that cannot be written (its folder is a file) is reported; no picture folder.
    QFile blocker(f.dir.filePath(QStringLiteral("blocker")));
    // A plain file in the folder's place blocks the write whoever runs the test, while a read-only
    // folder would not stop root.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = f.dir.filePath(QStringLiteral("blocker/report.pdf"));
    QString boxTitle;
    ModalSequence sequence({FillCaseData(true),
                            [&](QWidget* modal) {
                                auto* dialog = qobject_cast<QFileDialog*>(modal);
                                // A failed ASSERT leaves only this lambda, not the test around it.
                                ASSERT_TRUE(dialog);
                                MainWindowTest::SelectFile(dialog, unwritable);
                                static_cast<QDialog*>(dialog)->accept();
                            },
                            [&](QWidget* modal) {
                                // Filled only by the third window, the error message, so an empty
                                // title below means that the box did not come.
                                boxTitle = modal->windowTitle();
                                modal->close();
                            }});
    ASSERT_TRUE(f.Trigger(sequence, 3));
    EXPECT_EQ(boxTitle, QStringLiteral("Saving error"));
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_TRUE(SameColour(f.upper->GetParameters().color, upperColour));
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), undoCount);
    EXPECT_FALSE(Mivo::OpenGL::GetPrintRenderFlags().transparentClear);
    Mivo::History::HistoryManager::Instance().Clear();
}

// Checks the naming rules and the column arithmetic directly, without a window or a study.
TEST(SixViewReport, NamesAndHeaderColumn)
{
    struct NameCase
    {
        const char* startFolder;
        const char* studyFile;
        const char* offered;
    };
    // Only the study's base name is used, joined to the start folder. In /studies/v1.2/case the
    // dot belongs to a folder and must not be cut at, and in the Windows path the backslashes
    // count as separators too.
    const NameCase names[] = {
        {"/data/start/", "/studies/case.mvs", "/data/start/case.pdf"},
        // The folder gets its separator when the setting has none.
        {"/data/start", "/studies/case.mvs", "/data/start/case.pdf"},
        {"/data/", "/studies/v1.2/case", "/data/case.pdf"},
        {"/data/", "C:\\studies\\case.qel", "/data/case.pdf"},
        // A study never saved offers ".pdf" alone.
        {"", "", ".pdf"},
    };
    for (const NameCase& c : names)
        EXPECT_EQ(SixViewReport::DefaultPdfName(QLatin1String(c.startFolder), QLatin1String(c.studyFile)),
                  QLatin1String(c.offered))
            << c.studyFile;

    EXPECT_EQ(SixViewReport::WithPdfExtension(QStringLiteral("/out/report")),
              QStringLiteral("/out/report.pdf"));
    // An ending in capitals already counts as PDF and is kept as typed.
    EXPECT_EQ(SixViewReport::WithPdfExtension(QStringLiteral("/out/report.PDF")),
              QStringLiteral("/out/report.PDF"));
    // A different ending is not replaced; .pdf is added after it.
    EXPECT_EQ(SixViewReport::WithPdfExtension(QStringLiteral("/out/report.txt")),
              QStringLiteral("/out/report.txt.pdf"));
    EXPECT_EQ(SixViewReport::PictureFolder(QStringLiteral("/out/report.pdf")),
              QStringLiteral("/out/report/"));
    // Only the last ending is dropped, so a dot inside the name survives.
    EXPECT_EQ(SixViewReport::PictureFolder(QStringLiteral("/out/a.b.pdf")), QStringLiteral("/out/a.b/"));

    // 3.5 grid units, truncated.
    EXPECT_EQ(SixViewReport::ValueColumn(155), 542);
    // 154 x 3.5 is exactly 539, while 155 x 3.5 is 542.5 and loses its half.
    EXPECT_EQ(SixViewReport::ValueColumn(154), 539);
}
