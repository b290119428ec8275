// The cephalometry panel in the real main window: the bundled sample with the synthetic
// cephalogram opened from File, the panel's tab button clicked, a tracing started (calibrating the
// picture on its ruler on the way), every landmark clicked in the view at its known place
// with the help picture following, and Finish showing the live table whose values match
// the independent computation of the same clicks.
#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryitems.h"
#include "cephalometry/cephalometrypoint.h"
#include "cephalometry/cephalometryscene.h"
#include "components/cephalometry/cephalometrylivetable.h"
#include "components/pictures/custompicturewidget.h"
#include "components/pictures/picturewidget.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/tabwidgets/cephalometrytabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "modalsequence.h"
#include "reports/cephalometryreports.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBox>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

using namespace MainWindowTest;

namespace {

QString CephSampleFile(const char* name)
{
    return TestUtil::DataPath(QStringLiteral("ceph/") + QLatin1String(name));
}

Mivo::Components::GLWidget* FirstShownView(MainWindow& window)
{
    for (Mivo::Components::GLWidget* view : window.findChildren<Mivo::Components::GLWidget*>())
        if (view->isVisible())
            return view;
    return nullptr;
}

// The view pixel whose pick on the X-ray lands nearest to target (Newton steps on the
// pick's local linear map).
bool PixelFor(Mivo::Components::GLWidget* view, Mivo::Geometry::Geometry* scene,
              const Mivo::Math::Point& target, QPoint* out, double* millimetresPerPixel)
{
    Mivo::Math::Matrix m;
    view->GetViewMatrix(&m, true, true, true);
    const auto hit = [&](int px, int py, Mivo::Math::Point* p) {
        float x = 0.0f;
        float y = 0.0f;
        view->ToDeviceXY(px, py, &x, &y);
        Mivo::Math::GeometryObjectPoint h;
        if (!scene->Picking().PickXRayPicturePoint(x, y, m, &h, false))
            return false;
        *p = h.point;
        return true;
    };
    // Start from the first pixel of a coarse grid that lies on the picture.
    double px = -1.0;
    double py = -1.0;
    for (int gy = 16; gy < view->height() && px < 0.0; gy += 32)
        for (int gx = 16; gx < view->width() - 40 && px < 0.0; gx += 32) {
            Mivo::Math::Point p;
            if (hit(gx, gy, &p) && gy + 40 < view->height()) {
                px = gx;
                py = gy;
            }
        }
    if (px < 0.0)
        return false;
    for (int step = 0; step < 8; ++step) {
        Mivo::Math::Point p0, p1, p2;
        const int ix = int(std::lround(px));
        const int iy = int(std::lround(py));
        if (!hit(ix, iy, &p0) || !hit(ix + 40, iy, &p1) || !hit(ix, iy + 40, &p2))
            return false;
        const double a = (p1.y - p0.y) / 40.0, b = (p2.y - p0.y) / 40.0;
        const double c = (p1.z - p0.z) / 40.0, d = (p2.z - p0.z) / 40.0;
        const double det = a * d - b * c;
        if (std::fabs(det) < 1e-12)
            return false;
        const double ry = target.y - p0.y;
        const double rz = target.z - p0.z;
        *millimetresPerPixel = std::sqrt(std::fabs(det));
        px = ix + (d * ry - b * rz) / det;
        py = iy + (-c * ry + a * rz) / det;
    }
    *out = QPoint(int(std::lround(px)), int(std::lround(py)));
    return out->x() >= 0 && out->y() >= 0 && out->x() < view->width() && out->y() < view->height();
}

void Save(const QImage& image, const QString& name)
{
    QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        shots = QDir::temp().filePath(QStringLiteral("velunda-shots"));
    QDir().mkpath(shots);
    image.save(QDir(shots).filePath(name));
}

} // namespace

TEST(CephalometryPanelWindow, TracingFromStartToFinishThroughTheView)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showHelpCephalometryPicture = true;
    // Our lateral analysis is the only definition of the working folder.
    const QString folder = QString::fromStdWString(settings.GetCephalometryFolder());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    ASSERT_TRUE(
        QFile::copy(CephSampleFile("lateral.xml"), QDir(folder).filePath(QStringLiteral("lateral.xml"))));
    QTemporaryDir dir;
    // The bundled sample: the jaw pair with the synthetic cephalogram (10 pixels per mm,
    // uncalibrated) as its X-ray picture.
    const QString path = TestUtil::DataPath(QStringLiteral("../../samples/sample.qel"));

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, path));
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    Mivo::Images::InternalImage* picture = Mivo::Geometry::GetXRayPicture(*scene);
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->calibrated);

    // The tab button shows the panel.
    QAction* panelButton = window.GetSidePanelButton(MainWindow::CephalometryPanel);
    ASSERT_NE(panelButton, nullptr);
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    QWidget* tab = window.GetTabBar()->widgetForAction(panelButton);
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab, Qt::LeftButton);
    Mivo::Components::CephalometryTabWidget* panel = window.GetCephalometryPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(panel->IsPanelVisible());
    ASSERT_EQ(panel->GetDefinitionComboBox()->currentText(), QStringLiteral("lateral.xml"));
    ASSERT_TRUE(panel->GetStartButton()->isEnabled());

    // The picture faces the view from the side.
    window.GetAction(QStringLiteral("LeftViewAction"))->trigger();
    QApplication::processEvents();
    Mivo::Components::GLWidget* view = FirstShownView(window);
    ASSERT_NE(view, nullptr);
    // The whole picture in sight.
    const float out = -4.0f;
    view->ZoomBy(&out);
    QApplication::processEvents();

    // Start: calibrate first. The two ruler marks 100 mm apart give 4 pixels per mm.
    {
        ModalSequence answers(
            {[](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); }});
        QTest::mouseClick(panel->GetStartButton(), Qt::LeftButton);
        ASSERT_TRUE(answers.WaitDone());
        EXPECT_EQ(answers.titles, QStringList{"Calibration"});
    }
    Mivo::Components::ViewPictureWidget* viewer = panel->GetPictureViewer();
    ASSERT_NE(viewer, nullptr);
    QWidget* pictureWindow = panel->GetPictureWindow();
    ASSERT_TRUE(pictureWindow->isVisible());
    // The ruler lies at the picture's foot: every vertical scroll bar of the window pulled to
    // its end, as the user scrolls down to it. The marks come into sight and the calibration controls
    // stay where they were, in sight.
    QApplication::processEvents();
    const auto inWindow = [pictureWindow](QWidget* w) { return QRect(w->mapTo(pictureWindow, QPoint(0, 0)), w->size()); };
    const QRect calibrateBefore = inWindow(viewer->GetCalibrateButton());
    EXPECT_TRUE(pictureWindow->rect().contains(calibrateBefore));
    for (QScrollBar* bar : pictureWindow->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Vertical)
            bar->setValue(bar->maximum());
    QApplication::processEvents();
    for (QWidget* control : std::initializer_list<QWidget*>{viewer->GetCalibrateButton(), viewer->GetOkButton(),
                                                            viewer->GetLengthSpinBox()})
        EXPECT_TRUE(pictureWindow->rect().contains(inWindow(control))) << control->metaObject()->className();
    EXPECT_EQ(inWindow(viewer->GetCalibrateButton()), calibrateBefore);
    for (const QPoint& mark : {QPoint(100, 2250), QPoint(1100, 2250)})
        EXPECT_TRUE(pictureWindow->rect().contains(viewer->GetPictureWidget()->mapTo(pictureWindow, mark)))
            << mark.x();
    QTest::mouseClick(viewer->GetPictureWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 2250));
    QTest::mouseClick(viewer->GetPictureWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(1100, 2250));
    viewer->GetLengthSpinBox()->setValue(100);
    QTest::mouseClick(viewer->GetCalibrateButton(), Qt::LeftButton);
    QTest::mouseClick(viewer->GetOkButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(picture->calibrated);
    ASSERT_NE(picture->GetImage(), nullptr);
    EXPECT_EQ(picture->GetImage()->width(), 800);
    EXPECT_EQ(picture->GetImage()->height(), 960);
    Mivo::Cephalometry::Cephalometry* tracing = Mivo::Cephalometry::ItemsOf(scene).GetCephalometry();
    ASSERT_NE(tracing, nullptr);
    EXPECT_EQ(tracing->GetName(), L"Lateral analysis");
    EXPECT_EQ(panel->GetToolBox()->currentIndex(), 1);
    EXPECT_EQ(panel->GetAnalysisNameLabel()->text(), QStringLiteral("Lateral analysis"));
    // The calibration step, then the start.
    EXPECT_GE(Mivo::History::HistoryManager::Instance().GetUndoCount(), 2);
    // The tracing is shown alone: the jaws left the view.
    EXPECT_FALSE(view->GetViewState().showUpperJaw);
    EXPECT_FALSE(view->GetViewState().showLowerJaw);
    // Every landmark clicked at its place: a quarter of a millimetre per calibrated pixel,
    // centred on the origin, the left column at the smaller y (seen from this side, with z
    // up, the picture reads as the film does).
    const QJsonObject positions =
        QJsonDocument::fromJson(TestUtil::ReadAll(CephSampleFile("cephalogram.json"))).object();
    const QJsonObject pixels = positions.value(QStringLiteral("landmarks")).toObject();
    const double width = 800.0;
    const double height = 960.0;
    const auto onPicture = [&](const QJsonArray& at) {
        return Mivo::Math::Point(0.0f, float(width / 8.0 - width / 4.0 + at.at(0).toDouble() * 0.4 / 4.0),
                                 float(height / 8.0 - at.at(1).toDouble() * 0.4 / 4.0));
    };
    // The view as shown before the first click: the picture's bright incisors lie where the
    // picture has them, so the targets below are the picture's own pixels.
    const QImage shownPicture = Frame(view);
    for (const auto& incisor : {std::make_pair("10", "11"), std::make_pair("12", "13")}) {
        // The middle of the incisor, between its tip and its apex.
        const QJsonArray tip = pixels.value(QLatin1String(incisor.first)).toArray();
        const QJsonArray apex = pixels.value(QLatin1String(incisor.second)).toArray();
        const QJsonArray middle{(tip.at(0).toDouble() + apex.at(0).toDouble()) / 2.0,
                                (tip.at(1).toDouble() + apex.at(1).toDouble()) / 2.0};
        QPoint pixel;
        double pixelSize = 0.0;
        ASSERT_TRUE(PixelFor(view, scene, onPicture(middle), &pixel, &pixelSize));
        EXPECT_GT(qGray(shownPicture.pixel(pixel)), 120) << "incisor " << incisor.first << " shown at its pixels";
    }
    int clicks = 0;
    while (tracing->GetCurrentPointIndex() >= 0 &&
           tracing->GetCurrentPointIndex() < int(tracing->landmarks.size()) && clicks < 100) {
        const int index = tracing->GetCurrentPointIndex();
        const Mivo::Cephalometry::CephalometryPoint* landmark = tracing->landmarks[size_t(index)];
        // The help picture shows the landmark being placed.
        Mivo::Components::CustomPictureWidget* help = panel->GetHelpPictureWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible()) << index;
        EXPECT_EQ(help->marker.x, float(landmark->pictureX)) << index;
        EXPECT_EQ(help->marker.y, float(landmark->pictureY)) << index;
        const QJsonArray at = pixels.value(QString::number(landmark->id)).toArray();
        ASSERT_EQ(at.size(), 2) << landmark->id;
        const Mivo::Math::Point target = onPicture(at);
        QPoint pixel;
        double pixelSize = 0.0;
        ASSERT_TRUE(PixelFor(view, scene, target, &pixel, &pixelSize)) << landmark->id;
        ViewDriver::Click(view, pixel, Qt::RightButton);
        ++clicks;
        ASSERT_NE(tracing->GetCurrentPointIndex(), index) << "the click placed landmark " << landmark->id;
        const Mivo::Math::Point placed = tracing->landmarks[size_t(index)]->position;
        // Within the view's pixel.
        EXPECT_NEAR(placed.y, target.y, pixelSize) << landmark->id;
        EXPECT_NEAR(placed.z, target.z, pixelSize) << landmark->id;
    }
    ASSERT_TRUE(tracing->IsComplete());

    // Finish: no results picture; the live table shows every value.
    {
        ModalSequence answers(
            {[](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click(); }});
        QTest::mouseClick(panel->GetFinishButton(), Qt::LeftButton);
        ASSERT_TRUE(answers.WaitDone());
        EXPECT_EQ(answers.titles, QStringList{"Results"});
    }
    Mivo::Components::CephalometryLiveTable* live = panel->GetLiveTable();
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->isVisible());
    EXPECT_TRUE(panel->GetResultsFileButton()->isEnabled());

    // The values computed independently (numpy) on the picture's pixels, in the clinical
    // sense (profile facing right, y up): once at the pixels the clicks landed on (a click
    // at (y, z) lies on calibrated pixel ((y + W/8) * 4, (H/8 - z) * 4), that is ten times
    // as many of the film's pixels at 0.1 mm each), and once at the landmarks' true pixels,
    // from which the clicks stray by less than a view pixel.
    const auto reference = [&](const QJsonObject& landmarks, const QString& name, QJsonObject* out) {
        const QString file = dir.filePath(name);
        if (!TestUtil::WriteAll(file,
                                QJsonDocument(QJsonObject{{"mm_per_pixel", 0.1}, {"landmarks", landmarks}}).toJson()))
            return false;
        QProcess checker;
        checker.start(QStringLiteral("/usr/bin/python3"),
                      {TestUtil::DataPath(QStringLiteral("../cephalometry/ceph_check.py")),
                       CephSampleFile("lateral.xml"), file});
        if (!checker.waitForFinished(60000) || checker.exitCode() != 0) {
            ADD_FAILURE() << checker.readAllStandardError().toStdString();
            return false;
        }
        *out = QJsonDocument::fromJson(checker.readAllStandardOutput()).object().value(QStringLiteral("functions")).toObject();
        return !out->isEmpty();
    };
    QJsonObject clicked;
    for (const Mivo::Cephalometry::CephalometryPoint* landmark : tracing->landmarks)
        if (landmark->function < 1)
            clicked.insert(QString::number(landmark->id),
                           QJsonArray{(double(landmark->position.y) + width / 8.0) * 10.0,
                                      (height / 8.0 - double(landmark->position.z)) * 10.0});
    QJsonObject expected, onFilm;
    ASSERT_TRUE(reference(clicked, QStringLiteral("placed.json"), &expected));
    ASSERT_TRUE(reference(pixels, QStringLiteral("film.json"), &onFilm));
    QStandardItemModel* model = live->GetModel();
    int compared = 0;
    for (size_t row = 0; row < tracing->functions.size(); ++row) {
        const Mivo::Cephalometry::CephalometryFunction* f = tracing->functions[row];
        const QJsonValue value = expected.value(QString::number(f->id));
        if (f->task == 7 || value.isNull())
            continue;
        const QStandardItem* cell = model->item(int(row), 3);
        ASSERT_NE(cell, nullptr) << row;
        bool ok = false;
        const double shown = QLocale().toDouble(cell->text(), &ok);
        ASSERT_TRUE(ok) << row << " " << cell->text().toStdString();
        EXPECT_NEAR(shown, value.toDouble(), 0.05) << "function " << f->id << " kind " << f->task;
        // Within what the clicks' stray of up to a view pixel (about a third of a millimetre)
        // moves a value: up to 2 degrees on the short incisor axes, more for a sum of three
        // angles. A mirrored tracing is off by twice each signed value (3.7 for ANB, 4.7 mm
        // for the incisor to A-Pog, 10 degrees and more for the constructed lines).
        EXPECT_NEAR(shown, onFilm.value(QString::number(f->id)).toDouble(), f->task == 13 ? 4.0 : 2.5)
            << "function " << f->id << " kind " << f->task;
        ++compared;
    }
    EXPECT_GT(compared, 5);

    // The results file from the panel's button: the patient asked for (the sample has no
    // name), the model file, the analysis and the rows, and the views' picture.
    {
        const QString pdf = dir.filePath(QStringLiteral("result.pdf"));
        Mivo::Components::CephalometryReportDialogs& dialogs =
            Mivo::Components::GetCephalometryReportDialogs();
        bool opened = false;
        dialogs.savePath = [&](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
        dialogs.text = [](QWidget*, const QString&, const QString&, Qt::WindowFlags, bool* ok) {
            *ok = true;
            return QStringLiteral("Anna Example");
        };
        dialogs.question = [](QWidget*, const QString&, const QString&) { return true; };
        dialogs.open = [&](const QUrl& url) { opened = url == QUrl::fromLocalFile(pdf); };
        QTest::mouseClick(panel->GetResultsFileButton(), Qt::LeftButton);
        dialogs = Mivo::Components::CephalometryReportDialogs();
        EXPECT_TRUE(opened);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(words.contains(QStringLiteral("Anna Example"))) << words.toStdString();
        EXPECT_TRUE(words.contains(QStringLiteral("sample.qel"))) << words.toStdString();
        EXPECT_TRUE(words.contains(QString::fromStdWString(tracing->name))) << words.toStdString();
        EXPECT_TRUE(words.contains(QString::fromStdWString(tracing->functions.front()->name)))
            << words.toStdString();
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        ASSERT_TRUE(images.waitForFinished(30000));
        // Two heading lines, then one line per picture: the views' screenshot alone.
        const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).trimmed().split('\n');
        EXPECT_EQ(lines.size(), 3);
        // Printed pixel for pixel at the printer's resolution (x-ppi and y-ppi columns).
        const QStringList columns = lines.last().simplified().split(' ');
        ASSERT_GE(columns.size(), 14);
        const int resolution = QPrinter(QPrinter::ScreenResolution).resolution();
        EXPECT_NEAR(columns[12].toDouble(), resolution, 1.0) << lines.last().toStdString();
        EXPECT_NEAR(columns[13].toDouble(), resolution, 1.0) << lines.last().toStdString();
    }
    // A view taller than a page gives a picture taller than a page: shrunk to one page,
    // whole, not cut at the page break.
    {
        const QSize before = window.size();
        window.resize(900, 1150);
        QApplication::processEvents();
        const QString pdf = dir.filePath(QStringLiteral("tall.pdf"));
        Mivo::Components::CephalometryReportDialogs& dialogs =
            Mivo::Components::GetCephalometryReportDialogs();
        dialogs.savePath = [&](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
        dialogs.text = [](QWidget*, const QString&, const QString&, Qt::WindowFlags, bool* ok) {
            *ok = true;
            return QStringLiteral("Anna Example");
        };
        dialogs.question = [](QWidget*, const QString&, const QString&) { return false; };
        QTest::mouseClick(panel->GetResultsFileButton(), Qt::LeftButton);
        dialogs = Mivo::Components::CephalometryReportDialogs();
        window.resize(before);
        QApplication::processEvents();
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        ASSERT_TRUE(images.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).trimmed().split('\n');
        ASSERT_EQ(lines.size(), 3) << "one picture, on one page";
        const QStringList columns = lines.last().simplified().split(' ');
        ASSERT_GE(columns.size(), 14);
        const int resolution = QPrinter(QPrinter::ScreenResolution).resolution();
        EXPECT_GT(columns[12].toDouble(), resolution + 5.0) << "shrunk: " << lines.last().toStdString();
        EXPECT_NEAR(columns[12].toDouble(), columns[13].toDouble(), 1.0) << "in its proportions";
    }

    // The move-along box toggled and undone from the Edit menu: the window's refresh that
    // follows refills the box without recording, so redo stays offered.
    QCheckBox* along = panel->GetMoveAlongCheckBox();
    ASSERT_TRUE(along->isEnabled());
    along->click();
    EXPECT_TRUE(tracing->moveAlongHelpLine);
    window.GetAction(QStringLiteral("UndoAction"))->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(tracing->moveAlongHelpLine);
    EXPECT_FALSE(along->isChecked());
    EXPECT_TRUE(window.GetAction(QStringLiteral("RedoAction"))->isEnabled());
    EXPECT_TRUE(Mivo::History::HistoryManager::Instance().CanRedo());

    view->updateGL();
    QApplication::processEvents();
    Save(view->grabFrameBuffer(), QStringLiteral("cephalometrypanel_view.png"));
    Save(window.grab().toImage(), QStringLiteral("cephalometrypanel_window.png"));
    Save(live->grab().toImage(), QStringLiteral("cephalometrypanel_livetable.png"));
    panel->HideWindows();
}
