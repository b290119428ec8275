// File -> Print -> "Drill guide report" and "Surgical guide report" in the real main window:
// each dialog answered as a user would, the preview opened on the report's first page and
// printed to a PDF file from there. VELUNDA_SCREENSHOT_DIR, when set, receives the previews.
#include "applicationsettings/applicationsettings.h"
#include "components/implants/drillguidedialog.h"
#include "components/implants/surgicalguidedialog.h"
#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenedrillguide.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurementitems.h"
#include "measurements/referencepointmeasurement.h"
#include "menudriver.h"
#include "modalsequence.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Studies::Study;

namespace {

// Builds a closed box from eight shared vertices and twelve triangles, two per side, and appends
// it to the scene. The tests later index the scene's objects in the order of these calls, so the
// order of the boxes matters to them.
GeometryObject* AddPlasterBox(Mivo::Geometry::Geometry* scene, Point lo, Point hi, int code)
{
    // Corners 0 to 3 go round the box at lo.z and 4 to 7 repeat that ring at hi.z, so corner i + 4
    // lies straight above corner i. The face table depends on this numbering.
    const Point corners[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                              {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    // Each triangle runs counter-clockwise as seen from outside, which makes the normals point
    // outwards. For example {0, 2, 1} on the lo.z side gives a normal along -z, and {4, 5, 6} on
    // the hi.z side one along +z.
    const uint32_t faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                   {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    const Mivo::Geometry::ColorRGBA plaster = {0.9254f, 0.749f, 0.5254f, 1.0f};
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(code);
    object->CreateVertices(8);
    for (uint32_t i = 0; i < 8; ++i) {
        object->GetVertices()[i].position = corners[i];
        object->GetVertices()[i].color = plaster;
    }
    object->CreateFaces(12);
    for (uint32_t i = 0; i < 12; ++i) {
        object->GetFaces()[i].a = faces[i][0];
        object->GetFaces()[i].b = faces[i][1];
        object->GetFaces()[i].c = faces[i][2];
    }
    object->GetParameters().color = plaster;
    // Bounds and normals follow from the vertices and faces, so both calls must stay below the
    // loops that fill them.
    object->UpdateBoundBox();
    object->CalculateNormals();
    scene->AppendGeometryObject(object);
    return object;
}

// Counts the pages with the external pdfinfo tool by reading the number after "Pages:" in its
// output. The result is -1 when the tool does not start, does not finish within 60 seconds or
// prints no such line, so a failure can't pass for a real count.
int PdfPageCount(const QString& pdf)
{
    QProcess process;
    process.start("pdfinfo", {pdf});
    if (!process.waitForFinished(60000))
        return -1;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

void SaveShot(QWidget* widget, const QString& name)
{
    const QString out = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (out.isEmpty())
        return;
    // Saving an image does not create missing folders, so the target folder is made first.
    QDir().mkpath(out);
    widget->grab().save(QDir(out).filePath(name + QStringLiteral(".png")));
}

// The preview as it opened (its page count and a picture of it), then printed to pdf from
// its own printer.
std::function<void(QWidget*)> PrintPreviewTo(const QString& pdf, const QString& shot, int* pages,
                                             QString* documentName)
{
    // The handler runs after this function has returned, so the strings are captured by copy. The
    // two result pointers are copied as well, and what they point to must outlive the handler; the
    // tests pass locals that live until the sequence is done.
    return [=](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        // Another kind of dialog is only closed. The caller's page count and document name then
        // keep their starting values, and its expectations fail instead of the test hanging.
        if (preview) {
            // Runs the event loop for a moment so that the preview can lay out its pages before
            // they are counted and pictured.
            QTest::qWait(300);
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            *pages = widget ? widget->pageCount() : -1;
            *documentName = preview->printer()->docName();
            SaveShot(preview, shot);
            // The printer is redirected to the file only after the name and picture are taken.
            // Printing through the preview widget then paints the report again, this time into the
            // PDF.
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(pdf);
            if (widget)
                widget->print();
        }
        modal->close();
    };
}

// Gives each test a fresh main window, an empty history and its own temporary folder. The window
// starts without a study; a test that needs one calls OpenPlannedStudy.
class ImplantReportsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        // The history is one instance shared by the whole process, so entries left by another test
        // would spoil the undo count.
        HistoryManager::Instance().Clear();
        window.reset(new MainWindow());
        window->resize(1280, 900);
        window->show();
        // A fatal failure in SetUp skips the test body, while TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), TestUtil::kWindowWaitMs));
    }
    void TearDown() override
    {
        window.reset();
        HistoryManager::Instance().Clear();
    }

    // Two jaws, two implants and the reference points "11" and "41".
    Mivo::Geometry::Geometry* OpenPlannedStudy()
    {
        // The study is put together by hand: it gets a geometry and that geometry is made the
        // active one before the window receives the study, because the scene is then fetched back
        // through the window.
        auto* study = new Study(false);
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
        window->SetStudy(study, true);
        QApplication::processEvents();
        Mivo::Geometry::Geometry* scene = window->GetStudy()->GetActiveGeometry();
        scene->upperVisible = 1;
        scene->lowerVisible = 1;
        // The upper box spans z from 1 to 10 and the lower one from -10 to -1, leaving a gap of 2
        // around z = 0. The upper is appended first, so it is object 0 and the lower is object 1.
        AddPlasterBox(scene, Point(-25, -20, 1), Point(25, 20, 10), 0x100);
        AddPlasterBox(scene, Point(-25, -20, -10), Point(25, 20, -1), 0x10100);
        for (float x : {-8.0f, 8.0f}) {
            Mivo::Implants::ImplantSettings type;
            type.name = x < 0 ? L"Right 4.0" : L"Left 3.5";
            type.producer = L"Maker";
            type.line = L"Straight";
            type.GetLayer(0)->SetHeightVector({10.0});
            type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
            Mivo::Math::Matrix at;
            at.Translate(x, 0.0f, 12.0f);
            // The ASSERT macros can only be used in functions returning void, so a failure here is
            // recorded and the loop goes on. The drill guide test checks the number of implants
            // itself.
            EXPECT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, at));
        }
        for (auto point : {std::make_pair(L"11", 0x100), std::make_pair(L"41", 0x10100)}) {
            Mivo::Math::GeometryObjectPoint at;
            // Each point lies inside the box that has the same type code: z = 5 is within 1 to 10,
            // z = -5 within -10 to -1, and y = 18 is short of the side at 20.
            at.point = Point(0, 18, point.second == 0x100 ? 5.0f : -5.0f);
            at.typeCode = point.second;
            auto* measurement = new Mivo::Measurements::ReferencePointMeasurement(scene, point.first, at, 2);
            measurement->data.pointSet = true;
            Mivo::Measurements::ItemsOf(scene).measurements.push_back(measurement);
        }
        // Cleared once the scene is complete, so that undo steps counted later come from the
        // report alone.
        HistoryManager::Instance().Clear();
        return scene;
    }

    std::unique_ptr<MainWindow> window;
    // Removes itself and the printed PDFs when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace

TEST_F(ImplantReportsWindowTest, DrillGuideReportThroughFilePrint)
{
    // Without a study there is nothing to report on.
    ASSERT_NE(window->PrintDrillGuideAction, nullptr);
    QMenu* print = window->menuBar()->findChild<QMenu*>(QStringLiteral("PrintMenu"));
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->actions().contains(window->PrintDrillGuideAction));
    EXPECT_TRUE(print->actions().contains(window->PrintSurgicalGuideAction));
    EXPECT_EQ(window->PrintDrillGuideAction->text(), QStringLiteral("Drill guide report"));
    // The menu is not opened here, so the signal it would send is emitted by hand before the
    // action's enabled state is read.
    emit print->aboutToShow();
    EXPECT_FALSE(window->PrintDrillGuideAction->isEnabled());

    Mivo::Geometry::Geometry* scene = OpenPlannedStudy();
    ASSERT_EQ(scene->implants.size(), 2u);
    const QString pdf = dir.filePath(QStringLiteral("drill.pdf"));
    int pages = -1;
    QString documentName;
    bool listed = false;
    // The answers must be in place before the action is triggered, since a modal dialog holds up
    // the caller until it is closed. They are given in order: the report's dialog first, then the
    // preview.
    ModalSequence answers(
        {[&](QWidget* modal) {
             auto* dialog = qobject_cast<Mivo::Components::DrillGuideDialog*>(modal);
             if (!dialog) {
                 modal->close();
                 return;
             }
             listed = dialog->GetImplantList()->count() == 2;
             QTest::keyClicks(dialog->GetPatientNameEdit(), QStringLiteral("Anna Nowak"));
             QTest::keyClicks(dialog->GetPatientInfoEdit(), QStringLiteral("Upper right"));
             dialog->GetPanoramicCurveBox()->setChecked(true);
             // Only the first of the two rows is ticked, which is why the window is expected to
             // remember the single id 0 further down.
             dialog->GetImplantList()->item(0)->setCheckState(Qt::Checked);
             SaveShot(dialog, QStringLiteral("implantreports_drill_dialog"));
             QTest::mouseClick(dialog->GetPrintButton(), Qt::LeftButton);
         },
         PrintPreviewTo(pdf, QStringLiteral("implantreports_drill_preview"), &pages, &documentName)});
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, window->PrintDrillGuideAction));
    ASSERT_TRUE(answers.WaitDone());
    EXPECT_EQ(answers.titles.value(0), QStringLiteral("Drill Guide"));
    EXPECT_TRUE(listed);
    EXPECT_EQ(documentName, QStringLiteral("Drill guide report"));
    // Cover, overview and one page per implant.
    EXPECT_EQ(pages, 4);
    EXPECT_EQ(window->reportPatientName, QStringLiteral("Anna Nowak"));
    EXPECT_EQ(window->drillGuidePatientInformation, QStringLiteral("Upper right"));
    EXPECT_EQ(window->drillGuideImplantIds, QList<uint32_t>({0u}));
    // The report is made from the panoramic layout, which stays shown.
    EXPECT_EQ(window->GetCurrentLayout(), window->GetLayoutWidget(MainWindow::PanoramicViewIndex));
    EXPECT_FALSE(scene->DrillGuide().AreImplantsSafetyZonesShown());
    // Looked up last, so that all the checks on the dialog, the preview and the window have run
    // even where the tool is not installed.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
        SKIP_OR_FAIL("pdfinfo (poppler-utils) is needed");
    }
    EXPECT_EQ(PdfPageCount(pdf), 4);
}

TEST_F(ImplantReportsWindowTest, SurgicalGuideReportThroughFilePrint)
{
    Mivo::Geometry::Geometry* scene = OpenPlannedStudy();
    const QString pdf = dir.filePath(QStringLiteral("surgical.pdf"));
    int pages = -1;
    QString documentName;
    ModalSequence answers(
        {[&](QWidget* modal) {
             auto* dialog = qobject_cast<Mivo::Components::SurgicalGuideDialog*>(modal);
             if (!dialog) {
                 modal->close();
                 return;
             }
             QTest::keyClicks(dialog->GetPatientNameEdit(), QStringLiteral("Anna Nowak"));
             QTest::keyClicks(dialog->GetClientReferenceEdit(), QStringLiteral("J-7"));
             // The second model is the lower jaw; both are after treatment, the upper before too.
             // The lists start ticked after the items' own flags; every box is set here.
             auto tick = [](Mivo::Components::ListWidget* list, std::vector<bool> rows) {
                 // Sets the boxes row by row and stops at the shorter of the list and the given
                 // values. A null list is passed over, and rows without a value keep their state.
                 for (int row = 0; list && row < list->count() && row < int(rows.size()); ++row)
                     list->item(row)->setCheckState(rows[size_t(row)] ? Qt::Checked : Qt::Unchecked);
             };
             // Row 0 is the upper box and row 1 the lower, the order in which they were added.
             tick(dialog->GetLowerJawList(), {false, true});
             tick(dialog->GetBeforeTreatmentList(), {true, false});
             tick(dialog->GetAfterTreatmentList(), {true, true});
             SaveShot(dialog, QStringLiteral("implantreports_surgical_dialog"));
             QTest::mouseClick(dialog->GetPrintButton(), Qt::LeftButton);
         },
         PrintPreviewTo(pdf, QStringLiteral("implantreports_surgical_preview"), &pages, &documentName)});
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, window->PrintSurgicalGuideAction));
    ASSERT_TRUE(answers.WaitDone());
    EXPECT_EQ(answers.titles.value(0), QStringLiteral("Surgical Guide"));
    EXPECT_EQ(documentName, QStringLiteral("Surgical guide report"));
    EXPECT_EQ(pages, 12);
    EXPECT_EQ(window->reportPatientName, QStringLiteral("Anna Nowak"));
    EXPECT_EQ(window->surgicalGuideSecondText, QStringLiteral("J-7"));
    // The answers became the items' flags, as one undo step; the report left no entry.
    const auto& objects = scene->GetGeometryObjects();
    // Fatal, because the lines below index both objects.
    ASSERT_EQ(objects.size(), 2u);
    // The lower jaw list ends up in followsBaseMatrix: row 0 was unticked and row 1 ticked, so
    // only the second object has it set.
    EXPECT_FALSE(objects[0]->GetParameters().followsBaseMatrix);
    EXPECT_TRUE(objects[1]->GetParameters().followsBaseMatrix);
    EXPECT_TRUE(objects[0]->GetParameters().beforeTreatment);
    EXPECT_FALSE(objects[1]->GetParameters().beforeTreatment);
    EXPECT_TRUE(objects[0]->GetParameters().afterTreatment && objects[1]->GetParameters().afterTreatment);
    EXPECT_TRUE(objects[0]->IsVisible() && objects[1]->IsVisible());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // A single undo must take back the answers from different lists together: the lower jaw tick
    // of object 1 and the after-treatment tick of object 0 are both gone, as they were before the
    // dialog.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(objects[1]->GetParameters().followsBaseMatrix);
    EXPECT_FALSE(objects[0]->GetParameters().afterTreatment);
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
        SKIP_OR_FAIL("pdfinfo (poppler-utils) is needed");
    }
    // The printed file must have as many pages as the preview showed; a failed count of -1 fails
    // here too.
    EXPECT_EQ(PdfPageCount(pdf), 12);
}
