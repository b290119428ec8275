// The generated jaw pair imported through File > Import maxilla / mandible STL file and cut
// into its 28 teeth from the contour panel as a user does it: the Setup tab, manual
// segmentation, each tooth's edit clicked and six points right-clicked in the view on the
// outline round its crown (the crown first dragged to the middle of the view with the middle
// button, where the view looks straight onto it), Next through the steps to the cut. Every
// tooth must come out
// closed and hold the crown it was cut from, the rest of each jaw closed, and the panel
// must claim success only then. Before the first click the user visits the Measurements
// panel, comes back and turns the view with Ctrl+Alt+T; a click across a narrow gap next to
// a neighbour's point must still go to the chosen tooth. Next once more opens the set-up; the
// upper teeth are moved into a set-up, "Create aligners" on the panel makes the aligner steps
// for it, Tools > Merge upper objects joins the teeth with the rest of the jaw into one closed
// mesh per set-up step, the Aligners panel saves the steps' PDF, the study is saved, undone
// back to the uncut jaws and opened again. VELUNDA_SCREENSHOT_DIR, when set, receives the
// window after the cut, the merge, the undo and the reopening.
#include "applicationsettings/applicationsettings.h"
#include "arches/alignersdata.h"
#include "arches/architems.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/dialogs/modalrunner.h"
#include "components/dialogs/progressdialog.h"
#include "components/measurements/analysesemiprodialog.h"
#include "components/measurements/measurementedit.h"
#include "components/tabwidgets/alignerstabwidget.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "components/tabwidgets/objects3dtabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "contours/importedjawsfixture.h"
#include "contours/toothcontour.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobmerger.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/meshboolean/meshbooleanrun.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "menudriver.h"
#include "meshimportdriver.h"
#include "reports/alignerspdfgenerator.h"
#include "segmentwindowdriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QContextMenuEvent>
#include <QTemporaryDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SegmentImportedTest {

using namespace SegmentWindow;

using ImportedJawsTest::Crown;
using ImportedJawsTest::GeneratedJaws;
using ImportedJawsTest::PickPattern;
using Mivo::Components::AnalyseSemiProDialog;
using Mivo::Components::ContourTabWidget;
using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

// The patterns that cut every tooth at once: six clicks on the crown's outline, or half a
// millimetre outside it.
const PickPattern kWindowPattern{6, 0.0};
const PickPattern kOutsidePattern{6, 0.5};
// The crown's volume beyond its foot plane against the generator's, and how far the cut
// tooth's middle may lie from the crown's in the occlusal plane (mm).
constexpr double kCrownVolumeTolerance = 0.2;
constexpr double kCrownCentreTolerance = 2.0;
// How far the set-up moves each upper tooth outwards (mm), and an aligner's largest move.
constexpr float kSetupExpansion = 0.5f;
constexpr double kAlignerStepMove = 0.2;

// What is wrong with the cut tooth of the crown, empty when nothing: closed and clean,
// wound as its jaw, holding the crown's volume beyond its foot plane.
std::string SegToothProblems(const Geometry& g, const Crown& crown, double jawVolume)
{
    using namespace ImportedJawsTest;
    const GeometryObject* tooth = g.GetGeometryObjectOfType(Geometry::GetToothTypeCode(crown.tooth));
    if (!tooth)
        return "no tooth object";
    const Mesh mesh = MeshOf(*tooth);
    const MeshReport report = Inspect(mesh);
    std::string problems;
    if (!report.Clean())
        problems += report.Describe() + "; ";
    if ((report.volume > 0.0) != (jawVolume > 0.0))
        problems += "wound against its jaw; ";
    const double beyond = VolumeBeyondPlane(mesh, crown.footZ, crown.occlusal) * (report.volume < 0.0 ? -1.0 : 1.0);
    if (!(std::fabs(beyond / crown.volume - 1.0) <= kCrownVolumeTolerance))
        problems += "crown volume " + std::to_string(beyond) + " mm3 against the generator's " +
                    std::to_string(crown.volume) + "; ";
    // The middle of the tooth's volume, from the tetrahedra its faces span with the origin.
    double volume = 0.0, cx = 0.0, cy = 0.0;
    for (size_t f = 0; f < mesh.FaceCount(); ++f) {
        const Point& a = mesh.points[mesh.corners[3 * f]];
        const Point& b = mesh.points[mesh.corners[3 * f + 1]];
        const Point& c = mesh.points[mesh.corners[3 * f + 2]];
        const double v = (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
                          double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
                          double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
                         6.0;
        volume += v;
        cx += v * (double(a.x) + b.x + c.x) / 4.0;
        cy += v * (double(a.y) + b.y + c.y) / 4.0;
    }
    const double off = volume != 0.0 ? std::hypot(cx / volume - crown.centre.x, cy / volume - crown.centre.y) : 1e9;
    if (!(off <= kCrownCentreTolerance))
        problems += "middle " + std::to_string(off) + " mm from the crown's";
    return problems;
}

// The object's faces placed by the matrix, wound as a file winds them (anticlockwise seen
// from outside): the importer stores them the other way round.
MeshBooleanRun::Mesh SegFileMesh(const GeometryObject& object, const Mivo::Math::Matrix& placement)
{
    MeshBooleanRun::Mesh mesh;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Point p = object.GetVertices()[i].position.Transform(placement);
        mesh.points.emplace_back(p.x, p.y, p.z);
    }
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& f = object.GetFaces()[i];
        mesh.triangles.push_back({f.c, f.b, f.a});
    }
    return mesh;
}

// Where the step puts the object: its matrix of the step, or where it stands.
Mivo::Math::Matrix SegStepPlacement(const GeometryObject& object, uint32_t step)
{
    if (object.HasNamedMatrix(step))
        return object.GetNamedMatrix(step);
    Mivo::Math::Matrix live;
    object.GetCurrentMatrix(live);
    return live;
}

// The exact union of the pieces, one by one, by the CGAL check program: its volume, or a
// negative number with the reason in what when a piece or a union is not sound.
double SegExactUnionVolume(const std::vector<MeshBooleanRun::Mesh>& pieces, const QTemporaryDir& dir,
                           std::string* what)
{
    QString reference;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const QString file = dir.filePath(QStringLiteral("piece%1.stl").arg(k));
        if (!MeshBooleanRun::WriteStl(pieces[k], file)) {
            *what = "piece " + std::to_string(k) + " not written";
            return -1.0;
        }
        const MeshBooleanRun::Reference alone = MeshBooleanRun::CgalRun("info", file, QString(), QString());
        if (!alone.ran || !alone.closed || alone.selfIntersecting) {
            *what = "piece " + std::to_string(k) + (alone.ran ? " is open or cuts into itself" : ": no reference");
            return -1.0;
        }
        if (reference.isEmpty()) {
            reference = file;
            continue;
        }
        const QString next = dir.filePath(QStringLiteral("union%1.off").arg(k));
        const MeshBooleanRun::Reference united = MeshBooleanRun::CgalRun("union", reference, file, next);
        if (!united.ran || !united.closed) {
            *what = "the exact union failed at piece " + std::to_string(k);
            return -1.0;
        }
        reference = next;
    }
    const MeshBooleanRun::Reference exact = MeshBooleanRun::CgalRun("info", reference, QString(), QString());
    if (!exact.ran || !exact.closed) {
        *what = "the exact union is not closed";
        return -1.0;
    }
    return exact.volume;
}

// A bracket on the tooth, so that the aligner steps can measure its movement.
void SegPlaceBracket(Geometry& scene, int index)
{
    auto* bracket = new Mivo::Brackets::Bracket(&scene, index, 0);
    const Point plane[4] = {Point(1, 0, 0), Point(0, 1.5f, 0), Point(-1, 0, 1), Point(2, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = plane[i];
        bracket->GetSettings().SetPlanePoint(p, i);
    }
    bracket->GetSettings().SetMidPoint(0, Point(0, 0, 1));
    bracket->GetSettings().SetMidPoint(1, Point(0, 0, 5));
    bracket->GetSettings().SetMidPointsBuilt(true);
    Mivo::Brackets::ItemsOf(scene).brackets[index] = bracket;
}

} // namespace SegmentImportedTest

using namespace SegmentImportedTest;

// The whole road through the window with the given clicks round every crown; with
// throughMerge false it ends once the aligner steps are made.
void SegRunWindowRoad(const GeneratedJaws& jaws, const PickPattern& pattern, bool throughMerge = true)
{
    if (!jaws.ok) {
        SKIP_OR_FAIL(jaws.error.toStdString());
    }
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();
    // The contour projection's fallback draws the same way in every run.
    Mivo::Contours::ToothContour::SetDefaultRandomSeed(7);
    QElapsedTimer total;
    total.start();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    // File > Import maxilla STL file, then mandible, with the import options as they stand.
    MainWindowTest::Import(window, MainWindow::MaxillaImport, jaws.upperStl);
    MainWindowTest::Import(window, MainWindow::MandibleImport, jaws.lowerStl);
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    ASSERT_NE(study->GetActiveGeometry(), nullptr);

    // The Setup tab button: the panel offers the segmentation; manual mode.
    SegmentationAnswers answers;
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    auto* panel = qobject_cast<ContourTabWidget*>(window.GetSidePanel(MainWindow::ContoursPanel));
    ASSERT_NE(panel, nullptr);
    QAction* tab = window.GetSidePanelButton(MainWindow::ContoursPanel);
    ASSERT_NE(tab, nullptr);
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_EQ(answers.modeDialogs, 1);
    Geometry* g = study->GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(study->GetActiveGeometry(), g);
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 1);

    // The user looks at the measurements and comes back, then turns the view from the
    // keyboard (Ctrl+Alt+T, the top view) before the first click.
    QWidget* measurementsButton =
        window.GetTabBar()->widgetForAction(window.GetSidePanelButton(MainWindow::MeasurementsPanel));
    ASSERT_NE(measurementsButton, nullptr);
    QTest::mouseClick(measurementsButton, Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(tabButton, Qt::LeftButton);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();

    GeometryObject* jawObjects[2] = {g->GetGeometryObjectOfType(0), g->GetGeometryObjectOfType(0x10000)};
    ASSERT_NE(jawObjects[0], nullptr);
    ASSERT_NE(jawObjects[1], nullptr);
    const double jawVolume[2] = {ImportedJawsTest::Inspect(ImportedJawsTest::MeshOf(*jawObjects[0])).volume,
                                 ImportedJawsTest::Inspect(ImportedJawsTest::MeshOf(*jawObjects[1])).volume};
    // Where the scans are open (a scan without base): the rests stay open there, as they were.
    const std::vector<ImportedJawsTest::EdgeAt> scanOpen[2] = {
        ImportedJawsTest::OpenEdges(ImportedJawsTest::MeshOf(*jawObjects[0])),
        ImportedJawsTest::OpenEdges(ImportedJawsTest::MeshOf(*jawObjects[1]))};

    // Six points right-clicked on each crown's outline: its edit clicked, the jaw seen from
    // its occlusal side, each point found under the pixel it projects to.
    QApplication::setActiveWindow(&window);
    QPushButton* next = panel->GetNextButton();
    ASSERT_NE(next, nullptr);
    QElapsedTimer clock;
    clock.start();
    double worstMiss = 0.0;
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j == 0 ? "upper" : "lower");
        if (j == 1) {
            // On to the lower jaw's step.
            QTest::mouseClick(next, Qt::LeftButton);
            ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 2);
        }
        ASSERT_TRUE(SegWaitForSteadyView(window)) << "the view never kept its size";
        bool viewChosen = false;
        for (const Crown* crown : jaws.Jaw(j == 1)) {
            SCOPED_TRACE(crown->fdi);
            Mivo::Components::MeasurementEdit* edit = SegEditOfTooth(panel, crown->tooth);
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isEnabled());
            // Without a window manager the window is made active by hand, so the click
            // focuses the field; the focus reaches the panel through the event loop.
            QApplication::setActiveWindow(&window);
            QTest::mouseClick(edit, Qt::LeftButton);
            QElapsedTimer focus;
            focus.start();
            while (g->GetParameters().activeTooth != crown->tooth && focus.elapsed() < TestUtil::kWindowWaitMs)
                QTest::qWait(10);
            ASSERT_EQ(g->GetParameters().activeTooth, crown->tooth);
            GLWidget* view = SegLargestView(window);
            ASSERT_NE(view, nullptr);
            // Each click's target: the surface straight over the pattern's point, as the
            // occlusal view shows it (the scene picks it along the occlusal direction).
            std::vector<Point> targets = ImportedJawsTest::PickTargets(*crown, pattern);
            for (Point& target : targets) {
                double m[16] = {0};
                m[0] = 1.0;
                m[5] = 1.0;
                m[10] = -double(crown->occlusal);
                m[15] = 1.0;
                Mivo::Math::GeometryObjectPoint over;
                ASSERT_TRUE(g->Picking().PickGeometryObjectPoint(target.x, target.y, Mivo::Math::Matrix(m),
                                                                 &over, jawObjects[j]->GetType(),
                                                                 jawObjects[j]->GetType()));
                target = over.point;
            }
            if (!viewChosen) {
                // The view that looks onto this jaw's crowns: the one whose picks find them.
                for (const char* direction : {"TopViewAction", "BottomViewAction"}) {
                    window.GetAction(QLatin1String(direction))->trigger();
                    window.GetAction(QLatin1String(j == 0 ? "UpperJawAction" : "LowerJawAction"))->trigger();
                    QApplication::processEvents();
                    QPoint pixel;
                    double miss = 0.0;
                    ASSERT_TRUE(SegWaitForCurrentFrame(view));
                    viewChosen = SegPixelOnPoint(view, g, jawObjects[j], targets[0], &pixel, &miss);
                    if (viewChosen)
                        break;
                }
                ASSERT_TRUE(viewChosen) << "no view shows the crowns of this jaw";
            }
            // The crown dragged to the middle of the view, as a user brings the tooth being
            // outlined before the eye; again where the first drag falls short (it moves the
            // scene at the depth of its origin, the crown lies nearer the eye).
            Point middle(0.0f, 0.0f, 0.0f);
            for (const Point& target : targets)
                middle = middle + target * (1.0f / float(targets.size()));
            const QPoint viewMiddle = view->rect().center();
            const auto offMiddle = [&] {
                const QPointF at = SegToViewPixel(view, g, jawObjects[j], middle);
                return std::hypot(at.x() - viewMiddle.x(), at.y() - viewMiddle.y());
            };
            for (int pass = 0; pass < 4 && offMiddle() > 2.0; ++pass)
                SegMiddleDrag(view, SegToViewPixel(view, g, jawObjects[j], middle).toPoint(), viewMiddle);
            ASSERT_LE(offMiddle(), 2.0) << "the middle-button drag did not bring the crown to the middle of the view";
            ASSERT_TRUE(SegWaitForCurrentFrame(view)) << "the view never drew its camera";
            for (size_t k = 0; k < targets.size(); ++k) {
                QPoint pixel;
                double miss = 0.0;
                Point picked;
                ASSERT_TRUE(SegPixelOnPoint(view, g, jawObjects[j], targets[k], &pixel, &miss, &picked))
                    << "click " << k << " is not under any pixel near its projection (" << miss << " mm)";
                worstMiss = std::max(worstMiss, miss);
                const Mivo::Contours::ToothContour* was = g->GetToothContour(crown->tooth);
                const size_t count = was ? was->points.size() : 0;
                SegRightClick(view, pixel);
                const Mivo::Contours::ToothContour* now = g->GetToothContour(crown->tooth);
                // A click beside a neighbour's point across a narrow gap adds to the chosen
                // tooth; it never takes up the neighbour's point nor makes the neighbour active.
                ASSERT_TRUE(now && now->points.size() == count + 1)
                    << "click " << k << " added no point; the active tooth is " << g->GetParameters().activeTooth;
                EXPECT_EQ(g->GetParameters().activeTooth, crown->tooth) << "click " << k;
                // The view put the point where its picture shows the jaw under the pointer.
                const Point added = now->points.back().point;
                EXPECT_LT(std::hypot(std::hypot(double(added.x) - picked.x, double(added.y) - picked.y),
                                     double(added.z) - picked.z),
                          0.05)
                    << "click " << k;
            }
            const Mivo::Contours::ToothContour* contour = g->GetToothContour(crown->tooth);
            ASSERT_NE(contour, nullptr);
            EXPECT_EQ(contour->points.size(), targets.size());
        }
    }
    const qint64 pickingMs = clock.restart();
    // The neighbours' points taken up and let go again stayed as they were.
    for (const Crown& crown : jaws.crowns) {
        const Mivo::Contours::ToothContour* contour = g->GetToothContour(crown.tooth);
        ASSERT_NE(contour, nullptr) << crown.fdi;
        EXPECT_EQ(contour->points.size(), size_t(pattern.picks)) << crown.fdi;
    }
    std::printf("clicks at most %.2f mm from their targets\n", worstMiss);

    // Next: the contours made from the picks (step 3), the lower ones shown (4), accepted
    // (5), the lower ones (6), the cut (7).
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 3);
    for (const Crown& crown : jaws.crowns) {
        const Mivo::Contours::ToothContour* contour = g->GetToothContour(crown.tooth);
        ASSERT_NE(contour, nullptr) << crown.fdi;
        EXPECT_TRUE(contour->IsFinished()) << crown.fdi;
    }
    for (int step = 4; step <= 6; ++step) {
        QTest::mouseClick(next, Qt::LeftButton);
        ASSERT_EQ(g->Segmentation().GetSegmentationStep(), step);
    }
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    answers.boxes.clear();
    clock.restart();
    QTest::mouseClick(next, Qt::LeftButton);
    QApplication::processEvents();
    const qint64 cutMs = clock.restart();
    std::printf("picking %lld ms, cut %lld ms\n", static_cast<long long>(pickingMs), static_cast<long long>(cutMs));

    // Done only when it is: step 7, no message, and every tooth whole.
    ASSERT_EQ(g->Segmentation().GetSegmentationStep(), 7)
        << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(g->Segmentation().GetSegmentationStage(), 5);
    EXPECT_EQ(g->GetGeometryObjectOfType(0), nullptr) << "the upper jaw model stayed beside its teeth";
    EXPECT_EQ(g->GetGeometryObjectOfType(0x10000), nullptr) << "the lower jaw model stayed beside its teeth";
    EXPECT_EQ(ImportedJawsTest::ToothObjects(*g).size(), 28u);
    for (const Crown& crown : jaws.crowns)
        EXPECT_EQ(SegToothProblems(*g, crown, jawVolume[crown.lower]), "") << "tooth " << crown.fdi;
    for (int j = 0; j < 2; ++j) {
        const GeometryObject* rest = g->GetGeometryObjectOfType(j == 0 ? 0x0700 : 0x10700);
        ASSERT_NE(rest, nullptr) << "the rest of jaw " << j << " is missing";
        const ImportedJawsTest::MeshReport r = ImportedJawsTest::Inspect(ImportedJawsTest::MeshOf(*rest));
        EXPECT_TRUE(r.overused == 0 && r.misoriented == 0 && r.pinched == 0) << r.Describe();
        EXPECT_EQ(ImportedJawsTest::OpenEdgesAwayFromTheScansEdge(ImportedJawsTest::MeshOf(*rest), scanOpen[j]), 0u)
            << r.Describe();
        EXPECT_EQ(r.volume > 0.0, jawVolume[j] > 0.0) << "rest wound against its jaw";
    }
    // Where the scan is sound the rest is too: the panel tells apart no fold of its gum.
    if (throughMerge) {
        ASSERT_NE(panel->GetCutNoteLabel(), nullptr);
        EXPECT_FALSE(panel->GetCutNoteLabel()->isVisible()) << panel->GetCutNoteLabel()->text().toStdString();
    }
    SegShot(window, "segmentimported_cut.png");

    // Next once more: the set-up is prepared (step 8) and the panel turns to it.
    QTest::mouseClick(next, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(g->Segmentation().GetSegmentationStep(), 8);
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    answers.boxes.clear();

    // The set-up: the upper teeth moved outwards from the middle of the arch, each with a
    // bracket whose movement the aligner steps measure.
    std::vector<GeometryObject*> upperTeeth;
    for (GeometryObject* tooth : ImportedJawsTest::ToothObjects(*g))
        if (Mivo::Geometry::GeometryObjectTypes::IsUpperJawObject(tooth->GetType()))
            upperTeeth.push_back(tooth);
    ASSERT_EQ(upperTeeth.size(), 14u);
    double middle[2] = {0.0, 0.0};
    for (const Crown* crown : jaws.Jaw(false)) {
        middle[0] += double(crown->centre.x) / 14.0;
        middle[1] += double(crown->centre.y) / 14.0;
    }
    if (g->GetNames().size() < 2)
        g->CreateInitialMatrices(nullptr);
    for (GeometryObject* tooth : upperTeeth) {
        const Crown* crown = jaws.ByTooth(Mivo::Geometry::ScenePlacement::GetToothMapKey(tooth->GetType()));
        ASSERT_NE(crown, nullptr);
        const double dx = crown->centre.x - middle[0], dy = crown->centre.y - middle[1];
        const double length = std::hypot(dx, dy);
        Mivo::Math::Matrix setup;
        setup.Translate(float(kSetupExpansion * dx / length), float(kSetupExpansion * dy / length), 0.0f);
        tooth->SetMatrix(setup);
        SegPlaceBracket(*g, Mivo::Geometry::ScenePlacement::GetToothMapKey(tooth->GetType()));
    }
    g->NamedMatrixSets().StoreNamedMatrices();
    study->NotifyActionsChanged();
    QApplication::processEvents();

    // Aligner steps from the panel: the set-up chosen as the final position, the upper jaw,
    // the largest move per step, Create aligners.
    QListWidget* finalList = panel->GetFinalMatrixList();
    ASSERT_NE(finalList, nullptr);
    ASSERT_GE(finalList->count(), 2);
    QTest::mouseClick(finalList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      finalList->visualItemRect(finalList->item(finalList->count() - 1)).center());
    QApplication::processEvents();
    panel->GetSetupTabs()->setCurrentIndex(1);
    QApplication::processEvents();
    panel->GetAlignerMaxDistanceSpinBox()->setValue(kAlignerStepMove);
    QTest::mouseClick(panel->GetAlignersUpperJawButton(), Qt::LeftButton);
    ASSERT_TRUE(panel->GetCreateAlignersButton()->isVisible());
    QTest::mouseClick(panel->GetCreateAlignersButton(), Qt::LeftButton);
    QApplication::processEvents();
    // 0.5 mm in steps of at most 0.2 mm: three steps after the start.
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.upperPositions.size(), 4u);
    for (GeometryObject* tooth : upperTeeth)
        EXPECT_EQ(tooth->GetParameters().stepMatrices.size(), 4u) << tooth->GetType();

    if (!throughMerge) {
        window.SetStudy(nullptr, true);
        Mivo::Contours::ToothContour::SetDefaultRandomSeed(0);
        Mivo::History::HistoryManager::Instance().Clear();
        return;
    }

    // Tools > Merge upper objects: one merged upper jaw per set-up step, in the background.
    size_t steps = 0;
    for (const auto& entry : g->GetNames())
        steps += entry.first != g->GetInitialId() ? 1 : 0;
    ASSERT_GE(steps, 1u);
    QAction* merge = window.GetAction(QStringLiteral("MergeUpperObjectsAction"));
    ASSERT_NE(merge, nullptr);
    window.UpdateActions();
    QApplication::processEvents();
    ASSERT_TRUE(merge->isVisible()) << "the Tools menu does not offer it";
    const size_t before = g->GetGeometryObjects().size();
    GeometryObject* upperRest = g->GetGeometryObjectOfType(0x0700);
    ASSERT_NE(upperRest, nullptr);
    // An open scan's rest takes part in the merge closed over the scan's open edge; the
    // exact reference unites the same closed rest.
    std::unique_ptr<GeometryObject> closedRest;
    if (!upperRest->CheckMeshEdges(false)) {
        std::wstring why;
        closedRest.reset(Mivo::Geometry::GeometryJobMerger::CloseOpenJaw(g, upperRest, &why));
        ASSERT_TRUE(closedRest != nullptr) << QString::fromStdWString(why).toStdString();
    }
    const GeometryObject& restOperand = closedRest ? *closedRest : *upperRest;
    const double restVolume = std::fabs(ImportedJawsTest::Inspect(ImportedJawsTest::MeshOf(restOperand)).volume);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, merge));
    clock.restart();
    while (g->GetGeometryObjects().size() < before + steps && answers.boxes.isEmpty() && clock.elapsed() < 600000)
        QTest::qWait(100);
    QTest::qWait(200);
    std::printf("merge %lld ms\n", static_cast<long long>(clock.elapsed()));
    EXPECT_FALSE(window.GetProgressDialog()->isVisible());
    // Every tooth and the rest close without cutting into themselves, so every step merges.
    ASSERT_TRUE(answers.boxes.isEmpty()) << "the merge was refused: "
                                         << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(g->GetGeometryObjects().size(), before + steps);
    double upperCrowns = 0.0;
    for (const Crown* crown : jaws.Jaw(false))
        upperCrowns += crown->volume;
    // The set-up steps in the merge's order, the merged objects coded 0x1D00 on.
    std::vector<uint32_t> stepIds;
    for (const auto& entry : g->GetNames())
        if (entry.first != g->GetInitialId())
            stepIds.push_back(entry.first);
    int mergedCount = 0;
    for (GeometryObject* object : g->GetGeometryObjects()) {
        if (object->GetType() < 0x1D00 || object->GetType() >= 0x1D00 + int32_t(steps))
            continue;
        ++mergedCount;
        SCOPED_TRACE(QString::fromStdWString(object->GetName()).toStdString());
        const ImportedJawsTest::MeshReport r = ImportedJawsTest::Inspect(ImportedJawsTest::MeshOf(*object));
        EXPECT_TRUE(r.Clean()) << r.Describe();
        EXPECT_TRUE(object->CheckMeshEdges(false));
        // The rest and the crowns standing out of it: where the gum rises between the
        // teeth, part of a crown beyond its foot plane lies in the gum.
        EXPECT_GT(std::fabs(r.volume), restVolume + 0.5 * upperCrowns);
        // The first and the last step hold exactly the union of the teeth where the step
        // puts them and the rest, as the exact check program unites the same pieces.
        const size_t index = size_t(object->GetType() - 0x1D00);
        if (index != 0 && index + 1 != stepIds.size())
            continue;
        if (MeshBooleanRun::CgalCheckProgram().isEmpty()) {
            SKIP_OR_FAIL("the CGAL check program was not built");
        }
        QTemporaryDir pieces;
        ASSERT_TRUE(pieces.isValid());
        std::vector<MeshBooleanRun::Mesh> operands;
        for (GeometryObject* tooth : upperTeeth)
            operands.push_back(SegFileMesh(*tooth, SegStepPlacement(*tooth, stepIds[index])));
        operands.push_back(SegFileMesh(restOperand, SegStepPlacement(*upperRest, stepIds[index])));
        std::string what;
        const double exact = SegExactUnionVolume(operands, pieces, &what);
        ASSERT_GT(exact, 0.0) << what;
        Mivo::Math::Matrix live;
        object->GetCurrentMatrix(live);
        const MeshBooleanRun::Mesh ours = SegFileMesh(*object, live);
        const QString oursPath = pieces.filePath(QStringLiteral("ours.stl"));
        ASSERT_TRUE(MeshBooleanRun::WriteStl(ours, oursPath));
        const MeshBooleanRun::Reference check = MeshBooleanRun::CgalRun("info", oursPath, QString(), QString());
        ASSERT_TRUE(check.ran);
        EXPECT_TRUE(check.closed);
        EXPECT_FALSE(check.selfIntersecting);
        EXPECT_NEAR(MeshBooleanRun::Volume(ours), exact, 1e-5 * exact);
    }
    EXPECT_EQ(mergedCount, int(steps));
    SegShot(window, "segmentimported_merged.png");

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());

    // Each merged step written as STL from the Objects panel: its row clicked, "Export
    // object" from the row's menu, a file name. The file holds the step's faces.
    {
        QTest::mouseClick(window.GetTabBar()->widgetForAction(window.GetSidePanelButton(MainWindow::Objects3DPanel)),
                          Qt::LeftButton);
        QApplication::processEvents();
        auto* objects =
            qobject_cast<Mivo::Components::Objects3DTabWidget*>(window.GetSidePanel(MainWindow::Objects3DPanel));
        ASSERT_NE(objects, nullptr);
        Mivo::Components::ListWidget* list = objects->GetUpperList();
        ASSERT_NE(list, nullptr);
        int exported = 0;
        for (GeometryObject* object : g->GetGeometryObjects()) {
            if (object->GetType() < 0x1D00 || object->GetType() >= 0x1D00 + int32_t(steps))
                continue;
            const QString name = QString::fromStdWString(object->GetName());
            int row = -1;
            for (int i = 0; i < list->count() && row < 0; ++i)
                if (list->item(i)->text().startsWith(name))
                    row = i;
            ASSERT_GE(row, 0) << "the Objects panel does not list " << name.toStdString();
            const QRect rect = list->visualItemRect(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center() + QPoint(20, 0));
            QApplication::processEvents();
            ASSERT_EQ(g->GetSelectedGeometryObject(), object) << name.toStdString();
            const QString file = out.filePath(QStringLiteral("step%1.stl").arg(exported));
            Mivo::Components::ModalRunner::SetRunner([&file](QDialog& dialog) {
                auto* files = qobject_cast<QFileDialog*>(&dialog);
                if (!files)
                    return int(QDialog::Rejected);
                MainWindowTest::SelectFile(files, file);
                return int(QDialog::Accepted);
            });
            bool found = false;
            QTimer::singleShot(0, [&]() {
                QMenu* menu = objects->GetOpenContextMenu();
                if (!menu)
                    return;
                for (QAction* action : menu->actions())
                    if (action->text() == QStringLiteral("Export object")) {
                        found = true;
                        menu->setActiveAction(action);
                        QTest::keyClick(menu, Qt::Key_Return);
                        return;
                    }
                menu->close();
            });
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, rect.center(),
                                        list->viewport()->mapToGlobal(rect.center()));
            QApplication::sendEvent(list->viewport(), &menuEvent);
            QApplication::processEvents();
            Mivo::Components::ModalRunner::SetRunner(nullptr);
            ASSERT_TRUE(found) << "the row's menu has no Export object";
            const QByteArray bytes = TestUtil::ReadAll(file);
            ASSERT_GE(bytes.size(), 84) << "no STL written for " << name.toStdString();
            uint32_t count = 0;
            std::memcpy(&count, bytes.constData() + 80, 4);
            EXPECT_EQ(qint64(bytes.size()), 84 + 50 * qint64(count));
            EXPECT_EQ(count, object->GetFaceCount()) << name.toStdString();
            ++exported;
        }
        EXPECT_EQ(exported, int(steps));
        EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    }

    // The aligner steps' chart from the Aligners panel: Save PDF, a file name, the case's
    // name and date; one page or more written.
    QStringList opened;
    Mivo::Geometry::AlignersPdfGenerator::folderOpener = [&opened](const QString& folder) { opened << folder; };
    Mivo::Components::ModalRunner::SetRunner([](QDialog& dialog) {
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("caseNameEdit")))
            name->setText(QStringLiteral("Generated jaws"));
        return int(QDialog::Accepted);
    });
    QAction* alignersTab = window.GetSidePanelButton(MainWindow::AlignersPanel);
    ASSERT_NE(alignersTab, nullptr);
    ASSERT_TRUE(alignersTab->isEnabled());
    QTest::mouseClick(window.GetTabBar()->widgetForAction(alignersTab), Qt::LeftButton);
    QApplication::processEvents();
    auto* aligners =
        qobject_cast<Mivo::Components::AlignersTabWidget*>(window.GetSidePanel(MainWindow::AlignersPanel));
    ASSERT_NE(aligners, nullptr);
    ASSERT_TRUE(aligners->GetSavePdfButton()->isVisible());
    QTest::mouseClick(aligners->GetSavePdfButton(), Qt::LeftButton);
    QFileDialog* pdfDialog = aligners->GetSavePdfDialog();
    ASSERT_NE(pdfDialog, nullptr);
    const QString pdf = out.filePath(QStringLiteral("steps.pdf"));
    MainWindowTest::SelectFile(pdfDialog, pdf);
    QMetaObject::invokeMethod(pdfDialog, "accept");
    QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), 60000);
    Mivo::Components::ModalRunner::SetRunner(nullptr);
    Mivo::Geometry::AlignersPdfGenerator::folderOpener = nullptr;
    const QByteArray pdfBytes = TestUtil::ReadAll(pdf);
    EXPECT_TRUE(pdfBytes.startsWith("%PDF")) << "no aligner-steps PDF written";
    EXPECT_GE(pdfBytes.count("/Type /Page\n") + pdfBytes.count("/Type /Page "), 1);

    // File > Save as, then Edit > Undo back to the uncut jaws, then the saved study opened
    // again: the cut, the set-up and its merged steps all come back.
    const QString saved = out.filePath(QStringLiteral("cut.qel"));
    QAction* saveAs = window.GetFileAction("saveStudyAsAction");
    ASSERT_NE(saveAs, nullptr);
    saveAs->trigger();
    ASSERT_TRUE(MainWindowTest::Choose(window, saved));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(saved).size() > 0, 120000);
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    ASSERT_NE(undo, nullptr);
    int undone = 0;
    for (; undone < 400 && !(g->GetGeometryObjectOfType(0) && g->GetGeometryObjectOfType(0x10000) &&
                             ImportedJawsTest::ToothObjects(*g).empty());
         ++undone) {
        window.UpdateActions();
        if (!undo->isEnabled())
            break;
        undo->trigger();
        QApplication::processEvents();
    }
    std::printf("undone %d steps\n", undone);
    ASSERT_NE(g->GetGeometryObjectOfType(0), nullptr) << "undo did not bring the upper jaw back";
    ASSERT_NE(g->GetGeometryObjectOfType(0x10000), nullptr) << "undo did not bring the lower jaw back";
    EXPECT_TRUE(ImportedJawsTest::ToothObjects(*g).empty());
    for (int j = 0; j < 2; ++j) {
        const ImportedJawsTest::MeshReport r =
            ImportedJawsTest::Inspect(ImportedJawsTest::MeshOf(*g->GetGeometryObjectOfType(j == 0 ? 0 : 0x10000)));
        EXPECT_NEAR(r.volume, jawVolume[j], 1e-6 * std::fabs(jawVolume[j])) << "jaw " << j;
    }
    SegShot(window, "segmentimported_undone.png");
    window.UpdateActions();
    answers.discard = true;
    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(MainWindowTest::Choose(window, saved));
    answers.discard = false;
    study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Geometry* reopened = study->GetSetupGeometry();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(ImportedJawsTest::ToothObjects(*reopened).size(), 28u);
    int reopenedSteps = 0;
    for (GeometryObject* object : reopened->GetGeometryObjects())
        reopenedSteps += object->GetType() >= 0x1D00 && object->GetType() < 0x1D00 + int32_t(steps) ? 1 : 0;
    EXPECT_EQ(reopenedSteps, int(steps));
    for (const Crown& crown : jaws.crowns)
        EXPECT_EQ(SegToothProblems(*reopened, crown, jawVolume[crown.lower]), "") << "reopened tooth " << crown.fdi;
    SegShot(window, "segmentimported_reopened.png");
    std::printf("whole run %lld ms\n", static_cast<long long>(total.elapsed()));
    window.SetStudy(nullptr, true);
    Mivo::Contours::ToothContour::SetDefaultRandomSeed(0);
    Mivo::History::HistoryManager::Instance().Clear();
}

TEST(SegmentImportedMainWindow, TwentyEightTeethCutFromThePanelThenSetupAlignersAndMerge)
{
    SegRunWindowRoad(GeneratedJaws::Instance(), kWindowPattern);
}

TEST(SegmentImportedMainWindow, TwentyEightTeethCutWithClicksHalfAMillimetreOutsideTheirCrowns)
{
    SegRunWindowRoad(GeneratedJaws::Instance(), kOutsidePattern);
}

// The second generator's jaws: another arch, crowded and turned incisors, other crowns, an
// open scan ending just behind the last molars, 200,000 faces a jaw, whose last molars cut up
// to the scan's edge. The cut, set-up and aligner steps go through the window as on the
// first pair. This pair's lingual wall folds over itself at the scan's ends, where no sound
// closed model can be made of it: the merge road runs on the same pair with smooth ends.
TEST(SegmentImportedMainWindow, CrowdedJawsTwentyEightTeethCutFromThePanelThenSetupAndAligners)
{
    SegRunWindowRoad(GeneratedJaws::Crowded(), kWindowPattern, false);
}

TEST(SegmentImportedMainWindow, CrowdedJawsCutWithClicksHalfAMillimetreOutsideTheirCrowns)
{
    SegRunWindowRoad(GeneratedJaws::Crowded(), kOutsidePattern, false);
}

// The whole road on the open scan: the per-step merge closes the rest over the scan's edge,
// and each step is one closed model holding the exact union of the closed rest and the teeth.
// Where the crowded teeth stand close (13 to 16, 23 to 25) the holes of neighbouring teeth
// lie so near that the wall between the crowns is all that parts them: the rest the cut
// leaves there must still be closed and cut into itself nowhere, or the merge's boolean gives
// no closed model. The window's clicks differ from the library's road on the same pair by a
// few hundredths of a millimetre, and the rest must not depend on them.
TEST(SegmentImportedMainWindow, OpenScanTwentyEightTeethCutThenSetupAlignersMergeExportReportsUndoReopen)
{
    SegRunWindowRoad(GeneratedJaws::CrowdedSmoothEnds(), kWindowPattern);
}

// The same road with the clicks half a millimetre outside the crown foot: the holes of the
// crowded neighbours run together and reach the scan's open end, and the rest the cut leaves
// must still be the scan with its one open outline, so the merge can close it.
TEST(SegmentImportedMainWindow, OpenScanCutWithClicksHalfAMillimetreOutsideThenSetupAlignersAndMerge)
{
    SegRunWindowRoad(GeneratedJaws::CrowdedSmoothEnds(), kOutsidePattern);
}
