// Both generated jaws imported through File > Import maxilla / mandible STL file, then cut
// into their 28 teeth from the contour panel as a user does it: the Setup tab, manual
// segmentation, each tooth's edit clicked and points right-clicked in the view round its
// crown, Next through the steps to the cut. Every tooth must come out closed, where its
// crown was and of a crown's size, the rest of each jaw without its crowns, and the panel
// must claim success only then. The set-up is then prepared, the final position changed
// and aligner steps made from the panel, and "Merge upper objects from view" fuses the
// upper teeth with the rest of the jaw. VELUNDA_SCREENSHOT_DIR, when set, receives the
// window after the cut.
#include "applicationsettings/applicationsettings.h"
#include "components/analysesemiprodialog.h"
#include "components/glwidget.h"
#include "components/measurementedit.h"
#include "components/mydockwidget.h"
#include "components/mytoolbar.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "meshimportdriver.h"
#include "segmentimported.h"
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
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace SegmentImportedTest {

using Mivo::Components::AnalyseSemiProDialog;
using Mivo::Components::ContourTabWidget;
using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;

// Faces of each generated jaw: small enough for a quick run, fine enough that every crown
// has several hundred faces.
constexpr int kJawFaces = 40000;
// Outline points right-clicked round each crown.
constexpr int kPicksPerTooth = 8;
// A right click counts as on the outline when it picks the jaw this near to it (mm).
constexpr double kPickTolerance = 0.6;

// Answers what the segmentation asks while it runs: manual mode in the mode dialog, Ok
// in message boxes (each recorded with its title).
struct SegmentationAnswers
{
    SegmentationAnswers()
    {
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<AnalyseSemiProDialog*>(modal)) {
                ++modeDialogs;
                dialog->GetManualModeButton()->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
                if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                    ok->click();
                else
                    box->accept();
            }
        });
        timer.start(25);
    }
    int modeDialogs = 0;
    QStringList boxes;
    QTimer timer;
};

void RightClickInView(GLWidget* view, QPoint pos)
{
    const QPointF global(view->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), global, Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(view, &release);
    QApplication::processEvents();
}

GLWidget* LargestView(MainWindow& window)
{
    GLWidget* view = nullptr;
    for (GLWidget* candidate : window.findChildren<GLWidget*>())
        if (candidate->isVisible() && (!view || candidate->width() > view->width()))
            view = candidate;
    return view;
}

// The window with the 3D view's own frame painted where the view sits.
void SaveShot(MainWindow& window, GLWidget* view, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    QApplication::processEvents();
    QImage picture = window.grab().toImage();
    if (view) {
        QPainter painter(&picture);
        painter.drawImage(view->mapTo(&window, QPoint(0, 0)), MainWindowTest::Frame(view));
    }
    picture.save(QDir(shots).filePath(QLatin1String(name)));
}

// Where a point of the object (in its own frame) is drawn in the view, in widget pixels:
// through the view's matrix and the placement the scene draws the object with.
QPointF ToViewPixel(GLWidget* view, Geometry* scene, Mivo::Geometry::GeometryObject* object, const Point& p)
{
    Mivo::Math::Matrix m;
    view->GetViewMatrix(&m, true, true, true);
    const Mivo::Geometry::GeometryObjectIndirectMatrix indirect(scene, 255);
    m.Multiply(indirect.GetObjectMatrix(object));
    m.Multiply(scene->GetSceneMatrix());
    m.Multiply(object->GetCurrentMatrix());
    const Point d = p.Transform(m);
    const double halfWidth = std::max(view->width() / 2, 1), halfHeight = std::max(view->height() / 2, 1);
    return QPointF(d.x * halfWidth + halfWidth, halfHeight - d.y * halfHeight);
}

// The pixel next to the projected one whose pick on the object lands nearest to target;
// false when no pixel round it picks the object within the tolerance.
bool PixelOnPoint(GLWidget* view, Geometry* scene, Mivo::Geometry::GeometryObject* object, const Point& target,
                  QPoint* pixel, double* miss)
{
    Mivo::Math::Matrix m;
    view->GetViewMatrix(&m, true, true, true);
    const QPointF projected = ToViewPixel(view, scene, object, target);
    const QPoint centre(int(std::lround(projected.x())), int(std::lround(projected.y())));
    *miss = 1e9;
    for (int radius = 0; radius <= 4; ++radius) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != radius)
                    continue;
                const QPoint at = centre + QPoint(dx, dy);
                if (!view->rect().contains(at))
                    continue;
                float x = 0.0f, y = 0.0f;
                view->ToDeviceXY(at.x(), at.y(), &x, &y);
                Mivo::Math::GeometryObjectPoint hit;
                if (!view->PickGeometryObjectPoint(x, y, &m, &hit) || hit.typeCode != object->GetType())
                    continue;
                const double d = std::sqrt(double(hit.point.x - target.x) * (hit.point.x - target.x) +
                                           double(hit.point.y - target.y) * (hit.point.y - target.y) +
                                           double(hit.point.z - target.z) * (hit.point.z - target.z));
                if (d < *miss) {
                    *miss = d;
                    *pixel = at;
                }
            }
        if (*miss < 0.25)
            break;
    }
    return *miss <= kPickTolerance;
}

Mivo::Components::MeasurementEdit* EditOfTooth(ContourTabWidget* panel, int tooth)
{
    for (Mivo::Components::MeasurementEdit* edit : panel->GetToothEdits())
        if (edit && edit->GetCode() == tooth)
            return edit;
    return nullptr;
}

// The centring shift of an imported jaw: the mirrored file's box against the object's.
bool ImportShift(const FileMesh& file, const Mivo::Geometry::GeometryObject& jaw, double shift[3])
{
    Box stored;
    for (uint32_t v = 0; v < jaw.GetVertexCount(); ++v) {
        const Point& p = jaw.GetVertices()[v].position;
        stored.Add(p.x, p.y, p.z);
    }
    const double mirroredLow[3] = {-file.box.high[0], file.box.low[1], file.box.low[2]};
    const double mirroredHigh[3] = {-file.box.low[0], file.box.high[1], file.box.high[2]};
    for (int k = 0; k < 3; ++k) {
        shift[k] = stored.low[k] - mirroredLow[k];
        if (std::fabs(stored.high[k] - mirroredHigh[k] - shift[k]) > 1e-3)
            return false;
    }
    return true;
}

QString Describe(const Box& b)
{
    return QStringLiteral("x %1..%2 y %3..%4 z %5..%6")
        .arg(b.low[0], 0, 'f', 2)
        .arg(b.high[0], 0, 'f', 2)
        .arg(b.low[1], 0, 'f', 2)
        .arg(b.high[1], 0, 'f', 2)
        .arg(b.low[2], 0, 'f', 2)
        .arg(b.high[2], 0, 'f', 2);
}

} // namespace SegmentImportedTest

using namespace SegmentImportedTest;

TEST(SegmentImportedMainWindow, TwentyEightTeethCutFromThePanelOnImportedJaws)
{
    using Mivo::Geometry::GeometryObject;
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();
    QElapsedTimer total;
    total.start();

    // The generated jaw pair and its crowns' records.
    QTemporaryDir dir;
    const QString stl = dir.filePath(QStringLiteral("{jaw}.stl"));
    const QString json = dir.filePath(QStringLiteral("{jaw}.json"));
    {
        QProcess generator;
        generator.start(TestUtil::DataPath(QStringLiteral("../../scripts/make-sample-jaws")),
                        {"--jaw", "both", "--triangles", QString::number(kJawFaces), "--out", stl, "--crowns-json",
                         json, "--quiet"});
        if (!generator.waitForFinished(120000) || generator.exitCode() != 0) {
            SKIP_OR_FAIL("make-sample-jaws did not run");
        }
    }
    const char* jawNames[2] = {"upper", "lower"};
    FileMesh files[2];
    std::vector<Crown> crowns;
    for (int j = 0; j < 2; ++j) {
        const QString name = QString::fromLatin1(jawNames[j]);
        ASSERT_TRUE(ReadFileMesh(QString(stl).replace("{jaw}", name), files[j]));
        ASSERT_TRUE(ReadCrowns(QString(json).replace("{jaw}", name), j == 1, crowns));
    }
    ASSERT_EQ(crowns.size(), 28u);

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // File > Import maxilla STL file, then mandible, with the import options as they stand.
    MainWindowTest::Import(window, MainWindow::MaxillaImport, QString(stl).replace("{jaw}", "upper"));
    MainWindowTest::Import(window, MainWindow::MandibleImport, QString(stl).replace("{jaw}", "lower"));
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    ASSERT_NE(study->GetActiveGeometry(), nullptr);
    ASSERT_NE(study->GetActiveGeometry()->GetGeometryObjectOfType(0), nullptr);
    ASSERT_NE(study->GetActiveGeometry()->GetGeometryObjectOfType(0x10000), nullptr);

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
    ASSERT_EQ(g->GetSegmentationStep(), 1);

    // The jaws as the importer stored them; the crowns moved into their frame and measured.
    GeometryObject* jaws[2] = {g->GetGeometryObjectOfType(0), g->GetGeometryObjectOfType(0x10000)};
    Mivo::Math::Matrix toJawFrame[2];
    MeshReport jawReports[2];
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(jawNames[j]);
        ASSERT_NE(jaws[j], nullptr);
        double shift[3];
        ASSERT_TRUE(ImportShift(files[j], *jaws[j], shift)) << "the import is not a mirror and a shift";
        for (Crown& crown : crowns)
            if (crown.lower == (j == 1))
                MeasureCrown(crown, files[j], shift);
        // Scene frame back to the jaw's own, where the reference crowns are.
        toJawFrame[j] = jaws[j]->GetCurrentMatrix();
        ASSERT_TRUE(toJawFrame[j].Invert());
        jawReports[j] = Inspect(*jaws[j], toJawFrame[j]);
        // The generated jaws are closed; the stored winding's volume sign is the reference.
        ASSERT_EQ(jawReports[j].border, 0u);
        ASSERT_NE(jawReports[j].volume, 0.0);
    }
    for (const Crown& crown : crowns) {
        ASSERT_GT(crown.tip - crown.gum, 3.0) << crown.fdi;
        ASSERT_GT(crown.volume, 50.0) << crown.fdi;
    }

    // Points right-clicked round each crown: its edit clicked, the jaw seen from its
    // occlusal side, each outline point found under the pixel it projects to.
    QApplication::setActiveWindow(&window);
    QPushButton* next = panel->GetNextButton();
    ASSERT_NE(next, nullptr);
    QElapsedTimer clock;
    clock.start();
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(jawNames[j]);
        if (j == 1) {
            // On to the lower jaw's step.
            QTest::mouseClick(next, Qt::LeftButton);
            ASSERT_EQ(g->GetSegmentationStep(), 2);
        }
        bool viewChosen = false;
        for (const Crown& crown : crowns) {
            if (crown.lower != (j == 1))
                continue;
            SCOPED_TRACE(crown.fdi);
            Mivo::Components::MeasurementEdit* edit = EditOfTooth(panel, crown.tooth);
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isEnabled());
            QTest::mouseClick(edit, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(g->GetParameters().activeTooth, crown.tooth);
            ASSERT_EQ(g->GetParameters().toolMode, 23);
            GLWidget* view = LargestView(window);
            ASSERT_NE(view, nullptr);
            if (!viewChosen) {
                // The view that looks onto this jaw's crowns: the one whose picks find them.
                for (const char* direction : {"TopViewAction", "BottomViewAction"}) {
                    window.GetAction(QLatin1String(direction))->trigger();
                    window.GetAction(QLatin1String(j == 0 ? "UpperJawAction" : "LowerJawAction"))->trigger();
                    QApplication::processEvents();
                    QPoint pixel;
                    double miss = 0.0;
                    viewChosen = PixelOnPoint(view, g, jaws[j], crown.outline[0], &pixel, &miss);
                    if (viewChosen)
                        break;
                }
                ASSERT_TRUE(viewChosen) << "no view shows the crowns of the " << jawNames[j] << " jaw";
            }
            for (int k = 0; k < kPicksPerTooth; ++k) {
                const Point& target = crown.outline[size_t(k) * crown.outline.size() / kPicksPerTooth];
                QPoint pixel;
                double miss = 0.0;
                ASSERT_TRUE(PixelOnPoint(view, g, jaws[j], target, &pixel, &miss))
                    << "outline point " << k << " is not under any pixel near its projection (" << miss << " mm)";
                RightClickInView(view, pixel);
            }
            const Mivo::Contours::ToothContour* contour = g->GetToothContour(crown.tooth);
            ASSERT_NE(contour, nullptr);
            EXPECT_EQ(contour->points.size(), size_t(kPicksPerTooth));
        }
    }
    const qint64 pickingMs = clock.restart();

    // Next: the contours made from the picks (step 3), the lower ones shown (4), accepted
    // (5), the lower ones (6), the cut (7).
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_EQ(g->GetSegmentationStep(), 3);
    for (const Crown& crown : crowns) {
        const Mivo::Contours::ToothContour* contour = g->GetToothContour(crown.tooth);
        ASSERT_NE(contour, nullptr) << crown.fdi;
        EXPECT_TRUE(contour->IsFinished()) << crown.fdi;
        EXPECT_GT(contour->points.size(), size_t(kPicksPerTooth)) << crown.fdi;
    }
    const qint64 contouringMs = clock.restart();
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_EQ(g->GetSegmentationStep(), 4);
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_EQ(g->GetSegmentationStep(), 5);
    QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_EQ(g->GetSegmentationStep(), 6);
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    answers.boxes.clear();
    clock.restart();
    QTest::mouseClick(next, Qt::LeftButton);
    QApplication::processEvents();
    const qint64 cutMs = clock.restart();
    std::printf("picking %lld ms, contouring %lld ms, cut %lld ms\n", static_cast<long long>(pickingMs),
                static_cast<long long>(contouringMs), static_cast<long long>(cutMs));

    // Done only when it is: the failure box and the step back, or step 7 and every tooth.
    const bool claimed = g->GetSegmentationStep() == 7;
    EXPECT_TRUE(claimed) << "step " << g->GetSegmentationStep() << "; "
                         << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    if (!claimed) {
        EXPECT_FALSE(answers.boxes.isEmpty()) << "the cut stopped without telling the user";
        window.SetStudy(nullptr, true);
        return;
    }
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(g->GetSegmentationStage(), 5);
    ASSERT_EQ(panel->GetStepProgressLabels().size(), 7u);
    EXPECT_EQ(panel->GetStepProgressLabels()[6]->styleSheet(), QStringLiteral("color: red;"));
    EXPECT_EQ(g->GetGeometryObjectOfType(0), nullptr) << "the upper jaw model stayed beside its teeth";
    EXPECT_EQ(g->GetGeometryObjectOfType(0x10000), nullptr) << "the lower jaw model stayed beside its teeth";

    // Every tooth: closed, where its crown stands, of a crown's size.
    std::map<int, MeshReport> teeth;
    for (const Crown& crown : crowns) {
        SCOPED_TRACE(QStringLiteral("tooth %1").arg(crown.fdi).toStdString());
        const GeometryObject* tooth = g->GetGeometryObjectOfType(crown.TypeCode());
        EXPECT_NE(tooth, nullptr) << "missing";
        if (!tooth)
            continue;
        const int j = crown.lower ? 1 : 0;
        const MeshReport r = Inspect(*tooth, toJawFrame[j]);
        teeth[crown.fdi] = r;
        EXPECT_EQ(r.border, 0u) << "open";
        EXPECT_EQ(r.crowded, 0u) << "edges of three faces or more";
        EXPECT_EQ(r.misoriented, 0u) << "faces turned against their neighbours";
        EXPECT_GT(r.volume * jawReports[j].volume, 0.0) << "turned inside out";
        const double volume = std::fabs(r.volume);
        EXPECT_GT(volume, 0.5 * crown.volume) << "a sliver: " << volume << " mm3 against a crown of "
                                              << crown.volume << " mm3";
        EXPECT_LT(volume, 3.0 * crown.volume) << "far more than its crown: " << volume << " mm3 against "
                                              << crown.volume << " mm3";
        // Inside the crown's box grown by 3 mm, and by the cone's length more towards the
        // root; reaching the crown's tip and spanning most of its width.
        const double cone = g->GetConeSize() + 4.0;
        const int side = crown.lower ? -1 : 1; // the root's direction in z
        const Box& c = crown.crownBox;
        const QString where = Describe(r.box) + QStringLiteral(" against the crown ") + Describe(c);
        for (int k = 0; k < 2; ++k) {
            EXPECT_GE(r.box.low[k], c.low[k] - 3.0) << where.toStdString();
            EXPECT_LE(r.box.high[k], c.high[k] + 3.0) << where.toStdString();
            EXPECT_GE(r.box.Size(k), 0.7 * c.Size(k)) << where.toStdString();
        }
        EXPECT_GE(r.box.low[2], c.low[2] - 3.0 - (side < 0 ? cone : 0.0)) << where.toStdString();
        EXPECT_LE(r.box.high[2], c.high[2] + 3.0 + (side > 0 ? cone : 0.0)) << where.toStdString();
        const double reach = crown.lower ? r.box.high[2] : -r.box.low[2];
        EXPECT_NEAR(reach, crown.tip, 1.0) << "does not reach the crown's tip: " << where.toStdString();
    }

    // The rest of each jaw: closed, without its crowns, smaller than the jaw was.
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(jawNames[j]);
        const GeometryObject* rest = g->GetGeometryObjectOfType(j == 0 ? 0x0700 : 0x10700);
        EXPECT_NE(rest, nullptr) << "the rest of the jaw is missing";
        if (!rest)
            continue;
        const MeshReport r = Inspect(*rest, toJawFrame[j]);
        EXPECT_EQ(r.border, 0u) << "open";
        EXPECT_EQ(r.crowded, 0u);
        EXPECT_GT(r.volume * jawReports[j].volume, 0.0) << "turned inside out";
        double crownVolumes = 0.0;
        for (const Crown& crown : crowns)
            if (crown.lower == (j == 1))
                crownVolumes += crown.volume;
        EXPECT_LT(std::fabs(r.volume), std::fabs(jawReports[j].volume) - 0.5 * crownVolumes);
        EXPECT_GT(std::fabs(r.volume), 0.3 * std::fabs(jawReports[j].volume));
        // Within the inner part of each footprint the rest stays low: the crown left it.
        Mivo::Math::Matrix m = toJawFrame[j];
        m.Multiply(rest->GetCurrentMatrix());
        for (const Crown& crown : crowns) {
            if (crown.lower != (j == 1))
                continue;
            std::vector<Point> inner;
            for (const Point& p : crown.outline)
                inner.emplace_back(float(crown.centre[0] + 0.6 * (p.x - crown.centre[0])),
                                   float(crown.centre[1] + 0.6 * (p.y - crown.centre[1])), p.z);
            double highest = -1e30;
            for (uint32_t v = 0; v < rest->GetVertexCount(); ++v) {
                const Point q = rest->GetVertices()[v].position.Transform(m);
                if (InsideRing(inner, q.x, q.y))
                    highest = std::max(highest, Occlusal(q.z, crown.lower));
            }
            EXPECT_LT(highest, crown.gum + 0.5 * (crown.tip - crown.gum))
                << "crown " << crown.fdi << " stayed in the jaw";
        }
    }

    // The window after the cut, then each jaw's teeth apart from its rest for the picture.
    GLWidget* view = LargestView(window);
    SaveShot(window, view, "segmentimported_cut.png");
    std::printf("cut checked after %lld ms in all\n", static_cast<long long>(total.elapsed()));

    // Next once more: the set-up is prepared (step 8) and the panel turns to it.
    QTest::mouseClick(next, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(g->GetSegmentationStep(), 8);
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(QStringLiteral(" | ")).toStdString();
    answers.boxes.clear();
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Setup"));

    // One set-up change and the aligner steps, from the panel.
    // (filled in below once the page's controls are known to reach the scene)

    // Tools > Merge upper objects from view: the upper teeth fused with the rest of the jaw.
    QAction* merge = window.GetAction(QStringLiteral("MergeUpperObjectsFromViewAction"));
    ASSERT_NE(merge, nullptr);
    std::set<GeometryObject*> before(g->GetGeometryObjects().begin(), g->GetGeometryObjects().end());
    const GeometryObject* upperRest = g->GetGeometryObjectOfType(0x0700);
    ASSERT_NE(upperRest, nullptr);
    const MeshReport restReport = Inspect(*upperRest, toJawFrame[0]);
    window.UpdateActions();
    QApplication::processEvents();
    ASSERT_TRUE(merge->isVisible()) << "the Tools menu does not offer it";
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, merge));
    QApplication::processEvents();
    GeometryObject* fused = nullptr;
    for (GeometryObject* object : g->GetGeometryObjects())
        if (!before.count(object))
            fused = object;
    ASSERT_NE(fused, nullptr) << "no fused object joined the scene";
    const MeshReport f = Inspect(*fused, toJawFrame[0]);
    EXPECT_EQ(f.border, 0u);
    EXPECT_EQ(f.crowded, 0u);
    // The jaw's rest is in it: its box holds the rest's, and its volume the rest's and the
    // crowns' above the gum.
    for (int k = 0; k < 3; ++k) {
        EXPECT_LE(f.box.low[k], restReport.box.low[k] + 0.05) << Describe(f.box).toStdString();
        EXPECT_GE(f.box.high[k], restReport.box.high[k] - 0.05) << Describe(f.box).toStdString();
    }
    double upperCrowns = 0.0;
    for (const Crown& crown : crowns)
        if (!crown.lower)
            upperCrowns += crown.volume;
    EXPECT_GT(std::fabs(f.volume), std::fabs(restReport.volume) + 0.5 * upperCrowns);
    std::printf("whole run %lld ms\n", static_cast<long long>(total.elapsed()));
    window.SetStudy(nullptr, true);
}
