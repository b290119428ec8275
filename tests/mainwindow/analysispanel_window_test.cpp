// The analysis panel in the real main window: a generated study with measured tooth widths,
// the panel's tab button, the Bolton page, Tonn chosen in the panel's selector with its
// values against a python3 computation, a field that starts picking its measurement in the
// 3D view, and the report written through the panel's button. VELUNDA_SCREENSHOT_DIR, when set, receives the
// window at each step.
#include "applicationsettings/applicationsettings.h"
#include "components/measurements/analysisreportdialog.h"
#include "components/measurements/measurementedit.h"
#include "components/measurements/parindexbuccalocclusionwidget.h"
#include "components/tabwidgets/analisystabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/tonnanalyse.h"
#include "modalsequence.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

#include "support/testutil.h"
#include "support/viewdriver.h"
#include <vector>

using Mivo::Components::AnalisysTabWidget;
using Mivo::Components::GLWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

int ToothObjectCode(int fdi)
{
    return fdi >= 31 ? (0x10000 | (fdi << 8)) : (fdi << 8);
}

// Tooth index (0-31) of an FDI number.
int ToothIndex(int fdi)
{
    return (fdi / 10 - 1) * 8 + fdi % 10 - 1;
}

// A block of the given width (x) standing for the tooth, upper teeth above z = 0.
void AddArchToothBlock(Mivo::Geometry::Geometry& scene, int fdi, float x, float width)
{
    const bool upper = fdi < 30;
    GeometryObject* tooth = scene.AddGeometryObject(ToothObjectCode(fdi), std::to_wstring(fdi));
    ASSERT_NE(tooth, nullptr);
    tooth->CreateVertices(8);
    tooth->CreateFaces(12);
    const float z0 = upper ? 1.0f : -9.0f;
    const float y0 = fdi % 10 >= 4 ? -8.0f : 0.0f;
    for (int k = 0; k < 8; ++k)
        tooth->GetVertices()[k].position =
            Point(x + ((k & 1) ? width : 0.0f), y0 + ((k & 2) ? 7.0f : 0.0f), z0 + ((k & 4) ? 8.0f : 0.0f));
    static const int faces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                     {2, 6, 7}, {2, 7, 3}, {1, 3, 7}, {1, 7, 5}, {0, 4, 6}, {0, 6, 2}};
    for (int f = 0; f < 12; ++f) {
        tooth->GetFaces()[f].a = uint32_t(faces[f][0]);
        tooth->GetFaces()[f].b = uint32_t(faces[f][1]);
        tooth->GetFaces()[f].c = uint32_t(faces[f][2]);
        tooth->GetFaces()[f].flags = 1;
    }
    tooth->CalculateNormals();
    tooth->UpdateBoundBox();
    tooth->FillVertexBuffer(false, false);
}

// The tooth's mesio-distal width picked on its two side faces, half-way up.
void MeasureWidth(Mivo::Geometry::Geometry& scene, int fdi, float x, float width)
{
    const float z = fdi < 30 ? 5.0f : -5.0f;
    const float y = fdi % 10 >= 4 ? -4.5f : 3.5f;
    GeometryObjectPoint a;
    a.point = Point(x, y, z);
    a.typeCode = ToothObjectCode(fdi);
    GeometryObjectPoint b = a;
    b.point.x = x + width;
    M::Measurement* measurement = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(ToothIndex(fdi));
    ASSERT_NE(measurement, nullptr);
    measurement->SetPoint(0, a);
    measurement->SetPoint(1, b);
}

void ShotWindowAndView(MainWindow& window, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    window.grab().save(QDir(shots).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    // The window's grab leaves the view's OpenGL drawing out: the view's own frame beside it.
    GLWidget* view = ViewDriver::LargestView(&window);
    if (view) {
        view->updateGL();
        view->grabFrameBuffer().save(
            QDir(shots).filePath(QString::fromLatin1(name) + QStringLiteral("_view.png")));
    }
}

struct Tooth
{
    int fdi;
    float width;
};

// Tonn's values as python3 works them out from the incisor widths: the measured and the
// norm index, each jaw's sum, expected sum and deviation, one decimal each.
QStringList TonnByPython(const std::vector<Tooth>& teeth)
{
    QString upper, lower;
    for (const Tooth& t : teeth) {
        const int unit = t.fdi % 10;
        if (unit > 2)
            continue;
        (t.fdi < 30 ? upper : lower) += QString::number(double(t.width)) + QStringLiteral(",");
    }
    const QString script =
        QStringLiteral("U=sum([%1]); L=sum([%2]); n=74.0\n"
                       "ue=L*100/n; le=n*U/100\n"
                       "print(' '.join('%.1f'%v for v in [L*100/U, n, U, ue, U-ue, L, le, L-le]))\n")
            .arg(upper, lower);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    if (!python.waitForFinished(20000) || python.exitCode() != 0)
        return {};
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
}

} // namespace

TEST(AnalysisPanelMainWindow, TabButtonBoltonAndTonnPagesAndPickingFromAField)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);

    // Teeth 11-16, 21-26 and 31-36, 41-46, each measured.
    const std::vector<Tooth> teeth = {
        {11, 8.5f}, {12, 6.5f},  {13, 7.5f}, {14, 7.0f},  {15, 6.5f}, {16, 10.0f}, {21, 8.6f}, {22, 6.8f},
        {23, 7.6f}, {24, 7.1f},  {25, 6.6f}, {26, 10.2f}, {31, 5.4f}, {32, 5.9f},  {33, 6.8f}, {34, 7.0f},
        {35, 7.1f}, {36, 11.0f}, {41, 5.3f}, {42, 6.0f},  {43, 6.9f}, {44, 7.2f},  {45, 7.0f}, {46, 11.2f}};
    float x = -60.0f;
    for (const Tooth& t : teeth) {
        AddArchToothBlock(*scene, t.fdi, x, t.width);
        MeasureWidth(*scene, t.fdi, x, t.width);
        x += t.width + 1.0f;
    }
    Mivo::History::HistoryManager::Instance().Clear();
    // While the panel is hidden the window's refreshes make no tooth measurement (each made
    // one would be saved with the study).
    window.UpdateActions();
    QApplication::processEvents();
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).toothMeasurements.size(), teeth.size());

    // The Analysis tab button shows the panel; the scenes learn it.
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    auto* panel = qobject_cast<AnalisysTabWidget*>(window.GetSidePanel(MainWindow::AnalysisPanel));
    ASSERT_NE(panel, nullptr);
    QAction* tab = window.GetSidePanelButton(MainWindow::AnalysisPanel);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isEnabled());
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Analysis"));
    EXPECT_TRUE(panel->IsTabActive());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(scene->analysisTabVisible, 1);

    // Bolton, the scene's first analysis, with the widths above.
    ASSERT_EQ(panel->GetPages()->currentIndex(), AnalisysTabWidget::BoltonPage);
    EXPECT_EQ(panel->GetValueDisplay(QStringLiteral("BoltonPartialMaxillaSum"))->text(),
              QStringLiteral("45.5"));
    EXPECT_EQ(panel->GetValueDisplay(QStringLiteral("BoltonPartialMandibleSum"))->text(),
              QStringLiteral("36.3"));
    EXPECT_TRUE(panel->GetBoltonVerdictView()->toPlainText().startsWith(QStringLiteral("Partial analysis:")));
    ShotWindowAndView(window, "analysispanel_bolton");
    auto* scroll = panel->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    scroll->ensureWidgetVisible(panel->GetBoltonVerdictView());
    QApplication::processEvents();
    ShotWindowAndView(window, "analysispanel_bolton_verdicts");

    scroll->ensureVisible(0, 0);

    // Tonn chosen in the panel's selector with the keyboard.
    QApplication::setActiveWindow(&window);
    QComboBox* selector = panel->GetAnalysisSelector();
    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_NE(dynamic_cast<M::TonnAnalyse*>(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse()), nullptr);
    ASSERT_EQ(panel->GetPages()->currentIndex(), AnalisysTabWidget::TonnPage);
    const QStringList expected = TonnByPython(teeth);
    ASSERT_EQ(expected.size(), 8);
    const char* names[8] = {"TonnMeasuredIndex",    "TonnExpectedIndex",    "TonnMaxillaMeasured",
                            "TonnMaxillaExpected",  "TonnMaxillaDeviation", "TonnMandibleMeasured",
                            "TonnMandibleExpected", "TonnMandibleDeviation"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(panel->GetValueDisplay(QString::fromLatin1(names[i]))->text(), expected[i]) << names[i];
    // Choosing started picking Tonn's first measurement: its field is framed and named.
    EXPECT_EQ(scene->GetToolMode(), 15);
    Mivo::Components::MeasurementEdit* picked =
        panel->FindMeasurementEdit(scene->GetParameters().currentToothMeasurement);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(panel->GetPickingLabel()->text(), picked->GetCaption());
    QApplication::processEvents();
    ShotWindowAndView(window, "analysispanel_tonn");

    // Clicking the field of tooth 31 starts picking its width in the 3D view.
    Mivo::Components::MeasurementEdit* field = panel->FindMeasurementEdit(ToothIndex(31));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isVisible());
    QTest::mouseClick(field, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(scene->GetToolMode(), 15);
    EXPECT_EQ(scene->GetParameters().currentToothMeasurement, ToothIndex(31));
    EXPECT_TRUE(scene->IsLowerVisible());
    EXPECT_EQ(panel->GetPickingLabel()->text(), field->GetCaption());
    EXPECT_NE(field->styleSheet().indexOf(QStringLiteral("rgb(64, 64, 255)")), -1);
    ShotWindowAndView(window, "analysispanel_tonn_picking");

    // The report button writes the comparison PDF through its file dialog and opens it.
    QPushButton* report = panel->GetReportButton();
    ASSERT_TRUE(report->isVisible());
    ASSERT_TRUE(report->isEnabled());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("analysis.pdf"));
    std::vector<QUrl> opened;
    const auto previous = Mivo::Components::SetAnalysisReportUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    {
        ModalSequence sequence({[&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            MainWindowTest::SelectFile(dialog, target);
            static_cast<QDialog*>(dialog)->accept();
        }});
        QTest::mouseClick(report, Qt::LeftButton);
        EXPECT_EQ(sequence.Done(), 1u);
    }
    Mivo::Components::SetAnalysisReportUrlOpener(previous);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(4).startsWith("%PDF"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(target));

    // The PAR index page and the buccal occlusion pop-up of its button 7.
    selector->setFocus();
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(selector, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(panel->GetPages()->currentIndex(), AnalisysTabWidget::PARIndexPage);
    QTest::mouseClick(panel->GetPARIndexButton(7), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(panel->GetBuccalOcclusionWidget()->isVisible());
    EXPECT_TRUE(panel->rect().contains(panel->GetBuccalOcclusionWidget()->geometry().topLeft()));
    ShotWindowAndView(window, "analysispanel_par");
    panel->GetBuccalOcclusionWidget()->CancelButtonClicked();

    // Hiding the panel reaches the scene too.
    window.ShowTabMeasurementActionTriggered();
    EXPECT_FALSE(panel->IsTabActive());
    EXPECT_EQ(scene->analysisTabVisible, 0);

    window.SetStudy(nullptr, true);
    Mivo::History::HistoryManager::Instance().Clear();
}
