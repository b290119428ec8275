// A tracing started from the cephalometry panel in the real main window, on the bundled
// sample's cephalogram (profile facing right on the film): after calibration the view turns
// by itself to the side from which the film reads as it was taken, with the tracing's lines
// drawn over the film. A film said at calibration to have the nose to the left is turned
// round so that its profile faces right. The traced study, saved and opened again, prints
// its results file with the analysis's table.
#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "cephalometry/cephalometryscene.h"
#include "components/cephalometry/cephalometrylivetable.h"
#include "components/pictures/picturewidget.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/tabwidgets/cephalometrytabwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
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
#include "utils/htmltable.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBox>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace MainWindowTest;

namespace {

QString FilmData(const char* name)
{
    return TestUtil::DataPath(QStringLiteral("ceph/") + QLatin1String(name));
}

Mivo::Components::GLWidget* FilmView(MainWindow& window)
{
    for (Mivo::Components::GLWidget* view : window.findChildren<Mivo::Components::GLWidget*>())
        if (view->isVisible())
            return view;
    return nullptr;
}

// The view pixel whose pick on the X-ray lands nearest to target (Newton steps on the
// pick's local linear map).
bool FilmPixelFor(Mivo::Components::GLWidget* view, Mivo::Geometry::Geometry* scene, const Mivo::Math::Point& target,
                  QPoint* out)
{
    Mivo::Math::Matrix m;
    view->GetViewMatrix(&m, true, true, true);
    const auto hit = [&](int px, int py, Mivo::Math::Point* p) {
        float x = 0.0f;
        float y = 0.0f;
        view->ToDeviceXY(px, py, &x, &y);
        Mivo::Math::GeometryObjectPoint h;
        if (!scene->PickXRayPicturePoint(x, y, m, &h, false))
            return false;
        *p = h.point;
        return true;
    };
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
        px = ix + (d * (target.y - p0.y) - b * (target.z - p0.z)) / det;
        py = iy + (-c * (target.y - p0.y) + a * (target.z - p0.z)) / det;
    }
    *out = QPoint(int(std::lround(px)), int(std::lround(py)));
    return out->x() >= 0 && out->y() >= 0 && out->x() < view->width() && out->y() < view->height();
}

// Where a pixel of the film (2000 x 2400 at 0.1 mm) lies in the tracing plane once the
// picture is calibrated to 800 x 960: a quarter of a millimetre per calibrated pixel,
// centred on the origin, its left column at the smaller y.
Mivo::Math::Point OnFilm(double filmX, double filmY)
{
    const double width = 800.0, height = 960.0;
    return Mivo::Math::Point(0.0f, float(width / 8.0 - width / 4.0 + filmX * 0.4 / 4.0),
                             float(height / 8.0 - filmY * 0.4 / 4.0));
}

void FilmShot(const QImage& image, const QString& name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    image.save(QDir(shots).filePath(name));
}

class FilmAsTakenWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
        settings.disableUpdate = true;
        settings.showHelpCephalometryPicture = false;
        const QString folder = QString::fromStdWString(settings.GetCephalometryFolder());
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        ASSERT_TRUE(QFile::copy(FilmData("lateral.xml"), QDir(folder).filePath(QStringLiteral("lateral.xml"))));
        ASSERT_TRUE(dir.isValid());
        window.reset(new MainWindow);
        window->resize(1400, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
    }
    void TearDown() override
    {
        if (panel)
            panel->HideWindows();
        window.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }

    // The sample opened, the panel's tab clicked, Start with calibration on the ruler, the
    // nose direction chosen as given.
    void StartCalibrated(bool noseRight)
    {
        window->GetFileAction("openStudyAction")->trigger();
        ASSERT_TRUE(Choose(*window, TestUtil::DataPath(QStringLiteral("../../samples/sample.qel"))));
        ASSERT_NE(window->GetStudy(), nullptr);
        scene = window->GetStudy()->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        picture = Mivo::Geometry::GetXRayPicture(*scene);
        ASSERT_NE(picture, nullptr);
        window->GetSidePanelDock()->show();
        QApplication::processEvents();
        QWidget* tab = window->GetTabBar()->widgetForAction(window->GetSidePanelButton(MainWindow::CephalometryPanel));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton);
        panel = window->GetCephalometryPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        {
            ModalSequence answers(
                {[](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); }});
            QTest::mouseClick(panel->GetStartButton(), Qt::LeftButton);
            ASSERT_TRUE(answers.WaitDone());
        }
        Mivo::Components::ViewPictureWidget* viewer = panel->GetPictureViewer();
        ASSERT_NE(viewer, nullptr);
        if (!noseRight)
            QTest::mouseClick(viewer->GetNoseLeftButton(), Qt::LeftButton);
        QTest::mouseClick(viewer->GetPictureWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 2250));
        QTest::mouseClick(viewer->GetPictureWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(1100, 2250));
        viewer->GetLengthSpinBox()->setValue(100);
        QTest::mouseClick(viewer->GetCalibrateButton(), Qt::LeftButton);
        QTest::mouseClick(viewer->GetOkButton(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(picture->calibrated);
        ASSERT_EQ(picture->GetImage()->width(), 800);
        EXPECT_EQ(picture->noseDirectionRight, noseRight);
        tracing = scene->GetCephalometry();
        ASSERT_NE(tracing, nullptr);
        view = FilmView(*window);
        ASSERT_NE(view, nullptr);
        // The whole picture in sight, as the user zooms out a little; the turn is the panel's.
        const float out = -1.0f;
        view->ZoomBy(&out);
        QApplication::processEvents();
    }

    void CheckShownFilm(bool noseRight);

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    Mivo::Components::CephalometryTabWidget* panel = nullptr;
    Mivo::Geometry::Geometry* scene = nullptr;
    Mivo::Images::InternalImage* picture = nullptr;
    Mivo::Cephalometry::Cephalometry* tracing = nullptr;
    Mivo::Components::GLWidget* view = nullptr;
};

// The brightest grey around a view pixel (the film's bright incisors against its dark
// background).
int BrightestAround(const QImage& image, const QPoint& at)
{
    int best = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (image.rect().contains(at + QPoint(dx, dy)))
                best = std::max(best, qGray(image.pixel(at + QPoint(dx, dy))));
    return best;
}

} // namespace

// The view as the panel turns it after calibration.
void FilmAsTakenWindowTest::CheckShownFilm(bool noseRight)
{
    StartCalibrated(noseRight);
    if (HasFatalFailure())
        return;
    const QImage shown = Frame(view);
    FilmShot(shown, QStringLiteral("filmastaken_%1.png").arg(noseRight ? "right" : "left"));
    // The incisors (film pixels about (1565, 1565)) and the sella (900, 900). A film with the
    // nose to the left is shown turned round: its incisors where the film's other side lies.
    const auto shownAt = [&](double x, double y) { return noseRight ? OnFilm(x, y) : OnFilm(2000.0 - x, y); };
    QPoint incisor, mirrored, sella;
    ASSERT_TRUE(FilmPixelFor(view, scene, shownAt(1565, 1565), &incisor));
    ASSERT_TRUE(FilmPixelFor(view, scene, shownAt(2000.0 - 1565, 1565), &mirrored));
    ASSERT_TRUE(FilmPixelFor(view, scene, shownAt(900, 900), &sella));
    EXPECT_GT(BrightestAround(shown, incisor), 150) << "the incisors where the film has them";
    EXPECT_LT(BrightestAround(shown, mirrored), 60) << "dark film on the other side";
    // The film's own profile faces right: shown as taken the face lies right of the sella on
    // the screen, turned round it lies left of it; the head is up either way.
    EXPECT_EQ(incisor.x() > sella.x() + 30, noseRight) << incisor.x() << " " << sella.x();
    EXPECT_EQ(incisor.x() < sella.x() - 30, !noseRight) << incisor.x() << " " << sella.x();
    EXPECT_GT(incisor.y(), sella.y() + 30);
}

TEST_F(FilmAsTakenWindowTest, NoseToTheRightShowsTheFilmAsTaken)
{
    CheckShownFilm(true);
}

TEST_F(FilmAsTakenWindowTest, NoseToTheLeftTurnsTheFilmRound)
{
    CheckShownFilm(false);
}

TEST_F(FilmAsTakenWindowTest, TracingLinesOverTheFilmAndTheReopenedStudyPrintsItsTable)
{
    StartCalibrated(true);
    ASSERT_FALSE(HasFatalFailure());
    const QJsonObject pixels = QJsonDocument::fromJson(TestUtil::ReadAll(FilmData("cephalogram.json")))
                                   .object()
                                   .value(QStringLiteral("landmarks"))
                                   .toObject();
    int clicks = 0;
    while (tracing->GetCurrentPointIndex() >= 0 &&
           tracing->GetCurrentPointIndex() < int(tracing->landmarks.size()) && clicks < 100) {
        const int index = tracing->GetCurrentPointIndex();
        const QJsonArray at = pixels.value(QString::number(tracing->landmarks[size_t(index)]->id)).toArray();
        ASSERT_EQ(at.size(), 2);
        QPoint pixel;
        ASSERT_TRUE(FilmPixelFor(view, scene, OnFilm(at.at(0).toDouble(), at.at(1).toDouble()), &pixel));
        ViewDriver::Click(view, pixel, Qt::RightButton);
        ++clicks;
        ASSERT_NE(tracing->GetCurrentPointIndex(), index);
    }
    ASSERT_TRUE(tracing->IsComplete());
    {
        ModalSequence answers(
            {[](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click(); }});
        QTest::mouseClick(panel->GetFinishButton(), Qt::LeftButton);
        ASSERT_TRUE(answers.WaitDone());
    }

    // The sella-nasion line in its own blue over the dark film, not dimmed behind it.
    const QImage shown = Frame(view);
    FilmShot(shown, QStringLiteral("filmastaken_traced.png"));
    const Mivo::Cephalometry::CephalometryLine* sn = tracing->lines.front();
    ASSERT_EQ(sn->colorB, 255);
    const Mivo::Math::Point s = tracing->GetPointPosition(sn->p1);
    const Mivo::Math::Point n = tracing->GetPointPosition(sn->p2);
    int blueSeen = 0;
    for (double t : {0.35, 0.5, 0.65}) {
        QPoint at;
        ASSERT_TRUE(FilmPixelFor(view, scene, s + (n - s) * float(t), &at));
        bool blue = false;
        for (int dy = -3; dy <= 3 && !blue; ++dy)
            for (int dx = -3; dx <= 3 && !blue; ++dx) {
                const QColor colour = shown.pixelColor(at + QPoint(dx, dy));
                blue = colour.blue() > 200 && colour.red() < 60 && colour.green() < 60;
            }
        blueSeen += blue ? 1 : 0;
    }
    EXPECT_EQ(blueSeen, 3) << "the line is drawn over the film";

    // The live table's values, then the study saved and opened again.
    QStandardItemModel* model = panel->GetLiveTable()->GetModel();
    QStringList values;
    for (size_t row = 0; row < tracing->functions.size(); ++row)
        if (tracing->functions[row]->task != 7 && model->item(int(row), 3))
            values << model->item(int(row), 3)->text();
    ASSERT_GT(values.size(), 5);
    const QString saved = dir.filePath(QStringLiteral("traced.qel"));
    window->GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(*window, saved));
    // The results table is written by Finish and kept for the session; a program started
    // afresh has none until the study's tracing is finished again.
    Mivo::Utils::HtmlTableBegin();
    Mivo::Utils::HtmlTableEnd();
    window->GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(*window, saved));
    scene = window->GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    tracing = scene->GetCephalometry();
    ASSERT_NE(tracing, nullptr);
    ASSERT_TRUE(tracing->IsComplete());
    panel = window->GetCephalometryPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetResultsFileButton()->isEnabled());
    // The reopened study's film faces the view as the tracing was made on it.
    view = FilmView(*window);
    ASSERT_NE(view, nullptr);
    const float outAgain = -2.0f;
    view->ZoomBy(&outAgain);
    QApplication::processEvents();
    const QImage reopened = Frame(view);
    FilmShot(reopened, QStringLiteral("filmastaken_reopened.png"));
    QPoint incisor, sella;
    ASSERT_TRUE(FilmPixelFor(view, scene, OnFilm(1565, 1565), &incisor));
    ASSERT_TRUE(FilmPixelFor(view, scene, OnFilm(900, 900), &sella));
    EXPECT_GT(BrightestAround(reopened, incisor), 150);
    EXPECT_GT(incisor.x(), sella.x() + 30);

    // Results to file straight away, no Finish in between.
    const QString pdf = dir.filePath(QStringLiteral("reopened.pdf"));
    Mivo::Components::CephalometryReportDialogs& dialogs = Mivo::Components::GetCephalometryReportDialogs();
    dialogs.savePath = [&](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
    dialogs.text = [](QWidget*, const QString&, const QString&, Qt::WindowFlags, bool* ok) {
        *ok = true;
        return QStringLiteral("Anna Example");
    };
    dialogs.question = [](QWidget*, const QString&, const QString&) { return false; };
    QTest::mouseClick(panel->GetResultsFileButton(), Qt::LeftButton);
    dialogs = Mivo::Components::CephalometryReportDialogs();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("filmastaken_results.pdf")));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    // The words as read, with the typeface's ligatures spelt out and a name wrapped in its
    // cell joined again.
    QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    words.replace(QChar(0xFB00), QStringLiteral("ff")).replace(QChar(0xFB01), QStringLiteral("fi"));
    words.replace(QChar(0xFB02), QStringLiteral("fl"));
    EXPECT_TRUE(words.contains(QStringLiteral("Anna Example"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QString::fromStdWString(tracing->GetName()))) << words.toStdString();
    for (const char* header : {"Name", "Sign", "Value", "Normal", "Difference"})
        EXPECT_TRUE(words.contains(QLatin1String(header))) << header << "\n" << words.toStdString();
    for (const Mivo::Cephalometry::CephalometryFunction* f : tracing->functions)
        EXPECT_TRUE(words.contains(QString::fromStdWString(f->name))) << QString::fromStdWString(f->name).toStdString();
    for (const QString& value : values)
        EXPECT_TRUE(words.contains(value)) << value.toStdString() << "\n" << words.toStdString();
}
