// A tracing started from the cephalometry panel in the real main window, on the bundled
// sample's cephalogram (profile facing right on the film): after calibration the view turns
// by itself to the side from which the film reads as it was taken, with the tracing's lines
// drawn over the film. A film said at calibration to have the nose to the left is turned
// round so that its profile faces right. The traced study, saved and opened again, prints
// its results file with the analysis's table.
#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryitems.h"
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
#include "utils/htmltable.h"
#include "viewframes.h"

#include <QAbstractButton>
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
bool FilmPixelFor(Mivo::Components::GLWidget* view, Mivo::Geometry::Geometry* scene,
                  const Mivo::Math::Point& target, QPoint* out)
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
        ASSERT_TRUE(
            QFile::copy(FilmData("lateral.xml"), QDir(folder).filePath(QStringLiteral("lateral.xml"))));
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
        QWidget* tab =
            window->GetTabBar()->widgetForAction(window->GetSidePanelButton(MainWindow::CephalometryPanel));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton);
        panel = window->GetCephalometryPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        {
            ModalSequence answers({[](QWidget* modal) {
                static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
            }});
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
        tracing = Mivo::Cephalometry::ItemsOf(scene).GetCephalometry();
        ASSERT_NE(tracing, nullptr);
        view = FilmView(*window);
        ASSERT_NE(view, nullptr);
        // The whole picture in sight, as the user zooms out a little; the turn is the panel's.
        const float out = -1.0f;
        view->ZoomBy(&out);
        QApplication::processEvents();
    }

    void CheckShownFilm(bool noseRight);
    // Every landmark right-clicked where the film has it, then Finish without a results
    // picture.
    void TraceAndFinish();
    // The live table's values of the finished tracing (headings left out).
    QStringList LiveValues();
    // Results to file into the test folder, the patient named and the PDF not opened.
    QString PrintResults(const QString& name);
    // The traced study opened by a program started afresh: its own window, the panel's tab
    // clicked and the tracing finished again, as a results file needs; the window at the
    // given size.
    void OpenInFreshWindow(const QString& path, const QSize& size);
    // The saved model file opened as the user opens it, File > Open model file, and the
    // model set that holds the film chosen in the toolbar's model-set box (the opening adds
    // a set-up copy of the models without pictures and shows that).
    void OpenModelFileWithItsFilm(const QString& path);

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

// The words of a PDF as pdftotext reads them, with the typeface's ligatures spelt out and a
// name wrapped in its cell joined again.
QString PdfWords(const QString& pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!text.waitForFinished(30000) || text.exitCode() != 0)
        return QString();
    QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    words.replace(QChar(0xFB00), QStringLiteral("ff")).replace(QChar(0xFB01), QStringLiteral("fi"));
    words.replace(QChar(0xFB02), QStringLiteral("fl"));
    return words;
}

void ExpectResultsTable(const QString& words, const Mivo::Cephalometry::Cephalometry* tracing,
                        const QStringList& values)
{
    EXPECT_TRUE(words.contains(QStringLiteral("Anna Example"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QString::fromStdWString(tracing->GetName()))) << words.toStdString();
    for (const char* header : {"Name", "Sign", "Value", "Normal", "Difference"})
        EXPECT_TRUE(words.contains(QLatin1String(header))) << header << "\n" << words.toStdString();
    for (const Mivo::Cephalometry::CephalometryFunction* f : tracing->functions)
        EXPECT_TRUE(words.contains(QString::fromStdWString(f->name)))
            << QString::fromStdWString(f->name).toStdString();
    for (const QString& value : values)
        EXPECT_TRUE(words.contains(value)) << value.toStdString() << "\n" << words.toStdString();
}

// The film as a results PDF prints it, read from the pages pdftoppm renders at 72 dpi: on
// the page's white the film is the one solid dark area (text strokes are thinner than the
// 5 x 5 block asked for), with the bright incisors where the film has them.
struct PrintedFilm
{
    QRect film;          // page pixels
    int picturePixels;   // the printed picture's width in its own pixels
    double pictureShare; // film width over the printed picture's width
    int incisorGrey;     // brightest grey about the film's incisors
    int otherSideGrey;   // ... about the same place on the film's other side
    int tracingBlue;     // pixels of the tracing's blue lines inside the film
};

bool ReadPrintedFilm(const QString& pdf, const QString& folder, PrintedFilm* out)
{
    const QString prefix = QDir(folder).filePath(QFileInfo(pdf).completeBaseName());
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), pdf, prefix});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm did not render " << pdf.toStdString();
        return false;
    }
    // The printed picture's width on its page, from the picture's own pixels and the
    // resolution it is placed at.
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!list.waitForFinished(30000) || list.exitCode() != 0) {
        ADD_FAILURE() << "pdfimages did not list " << pdf.toStdString();
        return false;
    }
    const QStringList rows = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'));
    int picturePage = 0;
    int pictureColumns = 0;
    double pictureWidth = 0.0;
    for (const QString& row : rows) {
        const QStringList cells = row.simplified().split(QLatin1Char(' '));
        bool pageOk = false, widthOk = false, ppiOk = false;
        const int page = cells.value(0).toInt(&pageOk);
        const double width = cells.value(3).toDouble(&widthOk);
        const double ppi = cells.value(12).toDouble(&ppiOk);
        if (cells.size() > 12 && pageOk && widthOk && ppiOk && ppi > 0.0 &&
            cells.value(2) == QLatin1String("image")) {
            picturePage = page;
            pictureColumns = int(width);
            pictureWidth = width / ppi * 72.0;
        }
    }
    if (picturePage == 0) {
        ADD_FAILURE() << "no picture in " << pdf.toStdString();
        return false;
    }
    QImage page;
    for (const QString& name : QDir(folder).entryList(
             {QFileInfo(prefix).fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name)) {
        const QString number =
            name.mid(QFileInfo(prefix).fileName().size() + 1).section(QLatin1Char('.'), 0, 0);
        if (number.toInt() == picturePage)
            page.load(QDir(folder).filePath(name));
    }
    if (page.isNull()) {
        ADD_FAILURE() << "page " << picturePage << " of " << pdf.toStdString() << " not rendered";
        return false;
    }
    page = page.convertToFormat(QImage::Format_RGB32);
    const int w = page.width(), h = page.height();
    // Prefix sums of the dark pixels, for the 5 x 5 blocks.
    std::vector<int> sums(size_t((w + 1) * (h + 1)), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = page.pixel(x, y);
            const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
            const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
            const int dark = hi < 60 && hi - lo < 20 ? 1 : 0;
            sums[size_t((y + 1) * (w + 1) + x + 1)] = dark + sums[size_t(y * (w + 1) + x + 1)] +
                                                      sums[size_t((y + 1) * (w + 1) + x)] -
                                                      sums[size_t(y * (w + 1) + x)];
        }
    const auto block = [&](int x0, int y0, int x1, int y1) {
        return sums[size_t(y1 * (w + 1) + x1)] - sums[size_t(y0 * (w + 1) + x1)] -
               sums[size_t(y1 * (w + 1) + x0)] + sums[size_t(y0 * (w + 1) + x0)];
    };
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 2; y + 3 <= h; ++y)
        for (int x = 2; x + 3 <= w; ++x)
            if (block(x - 2, y - 2, x + 3, y + 3) == 25) {
                left = std::min(left, x - 2);
                right = std::max(right, x + 2);
                top = std::min(top, y - 2);
                bottom = std::max(bottom, y + 2);
            }
    out->film = right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    out->picturePixels = pictureColumns;
    out->pictureShare = pictureWidth > 0.0 ? out->film.width() / pictureWidth : 0.0;
    out->incisorGrey = 0;
    out->otherSideGrey = 0;
    out->tracingBlue = 0;
    if (out->film.width() < 20 || out->film.height() < 20)
        return true;
    const auto at = [&](double fx, double fy) {
        return QPoint(out->film.left() + int(std::lround(fx * out->film.width())),
                      out->film.top() + int(std::lround(fy * out->film.height())));
    };
    // The incisors at film pixel (1565, 1565) of 2000 x 2400.
    out->incisorGrey = BrightestAround(page, at(1565.0 / 2000.0, 1565.0 / 2400.0));
    out->otherSideGrey = BrightestAround(page, at(1.0 - 1565.0 / 2000.0, 1565.0 / 2400.0));
    for (int y = out->film.top(); y <= out->film.bottom(); ++y)
        for (int x = out->film.left(); x <= out->film.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            out->tracingBlue += c.blue() > 150 && c.red() < 90 && c.green() < 90 ? 1 : 0;
        }
    return true;
}

} // namespace

void FilmAsTakenWindowTest::TraceAndFinish()
{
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
    ModalSequence answers(
        {[](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click(); }});
    QTest::mouseClick(panel->GetFinishButton(), Qt::LeftButton);
    ASSERT_TRUE(answers.WaitDone());
}

QStringList FilmAsTakenWindowTest::LiveValues()
{
    QStandardItemModel* model = panel->GetLiveTable()->GetModel();
    QStringList values;
    for (size_t row = 0; row < tracing->functions.size(); ++row)
        if (tracing->functions[row]->task != 7 && model->item(int(row), 3))
            values << model->item(int(row), 3)->text();
    return values;
}

QString FilmAsTakenWindowTest::PrintResults(const QString& name)
{
    const QString pdf = dir.filePath(name);
    Mivo::Components::CephalometryReportDialogs& dialogs = Mivo::Components::GetCephalometryReportDialogs();
    dialogs.savePath = [&](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
    dialogs.text = [](QWidget*, const QString&, const QString&, Qt::WindowFlags, bool* ok) {
        *ok = true;
        return QStringLiteral("Anna Example");
    };
    dialogs.question = [](QWidget*, const QString&, const QString&) { return false; };
    QTest::mouseClick(panel->GetResultsFileButton(), Qt::LeftButton);
    dialogs = Mivo::Components::CephalometryReportDialogs();
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty() && QFileInfo::exists(pdf)) {
        QDir().mkpath(shots);
        QFile::remove(QDir(shots).filePath(QStringLiteral("filmastaken_") + name));
        QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("filmastaken_") + name));
    }
    return pdf;
}

void FilmAsTakenWindowTest::OpenModelFileWithItsFilm(const QString& path)
{
    window->GetFileAction("loadModelFileAction")->trigger();
    ASSERT_TRUE(Choose(*window, path));
    Mivo::Studies::Study* study = window->GetStudy();
    ASSERT_NE(study, nullptr);
    int withFilm = -1;
    for (int i = 0; i < study->GetGeometryCount(); ++i)
        if (study->GetGeometry(i) && Mivo::Cephalometry::ItemsOf(study->GetGeometry(i)).GetCephalometry())
            withFilm = i;
    ASSERT_GE(withFilm, 0) << "the traced model set came back";
    QComboBox* sets = window->GetModelSetComboBox();
    ASSERT_NE(sets, nullptr);
    sets->setCurrentIndex(sets->findData(withFilm));
    QApplication::processEvents();
    ASSERT_EQ(study->GetActiveGeometryIndex(), withFilm);
    scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    tracing = Mivo::Cephalometry::ItemsOf(scene).GetCephalometry();
    ASSERT_NE(tracing, nullptr);
    ASSERT_TRUE(tracing->IsComplete());
}

void FilmAsTakenWindowTest::OpenInFreshWindow(const QString& path, const QSize& size)
{
    panel->HideWindows();
    panel = nullptr;
    window.reset();
    Mivo::History::HistoryManager::Instance().Clear();
    // The results table of the session before goes with it.
    Mivo::Utils::HtmlTableBegin();
    Mivo::Utils::HtmlTableEnd();
    window.reset(new MainWindow);
    window->resize(size);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
    OpenModelFileWithItsFilm(path);
    ASSERT_FALSE(HasFatalFailure());
    window->GetSidePanelDock()->show();
    QApplication::processEvents();
    QWidget* tab =
        window->GetTabBar()->widgetForAction(window->GetSidePanelButton(MainWindow::CephalometryPanel));
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab, Qt::LeftButton);
    panel = window->GetCephalometryPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->GetResultsFileButton()->isEnabled()) << "no results before the tracing is finished";
    // The panel's tracing page opened by its title, then Finish.
    QAbstractButton* tracingPage = nullptr;
    for (QAbstractButton* button : panel->GetToolBox()->findChildren<QAbstractButton*>())
        if (button->text() == QLatin1String("Tracing"))
            tracingPage = button;
    ASSERT_NE(tracingPage, nullptr);
    QTest::mouseClick(tracingPage, Qt::LeftButton);
    ASSERT_TRUE(TestUtil::WaitUntil([&]() { return panel->GetFinishButton()->isVisible(); }, 5000));
    ModalSequence answers(
        {[](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click(); }});
    QTest::mouseClick(panel->GetFinishButton(), Qt::LeftButton);
    ASSERT_TRUE(answers.WaitDone());
    ASSERT_TRUE(panel->GetResultsFileButton()->isEnabled());
    view = FilmView(*window);
    ASSERT_NE(view, nullptr);
}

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
    TraceAndFinish();
    ASSERT_FALSE(HasFatalFailure());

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
    const QStringList values = LiveValues();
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
    tracing = Mivo::Cephalometry::ItemsOf(scene).GetCephalometry();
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
    const QString pdf = PrintResults(QStringLiteral("results.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    ExpectResultsTable(PdfWords(pdf), tracing, values);
}

// The results PDF's picture is the tracing view as shown: the film face on, profile right,
// the tracing's lines over it, at the share of the picture the film takes in the view. The
// same before the model file is saved, after File > Open model file in the same window, and
// in a program started afresh on the saved file, each with the traced model set chosen.
TEST_F(FilmAsTakenWindowTest, ResultsPicturePrintsTheViewBeforeSavingAndAfterReopening)
{
    StartCalibrated(true);
    ASSERT_FALSE(HasFatalFailure());
    TraceAndFinish();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList values = LiveValues();
    ASSERT_GT(values.size(), 5);
    QTemporaryDir pages;
    ASSERT_TRUE(pages.isValid());

    ASSERT_GT(view->width(), 600);
    // The film's width over the view's, from where the view maps two points of the film's
    // middle row.
    const auto shownShare = [&]() {
        QPoint a, b;
        if (!FilmPixelFor(view, scene, OnFilm(100, 1200), &a) ||
            !FilmPixelFor(view, scene, OnFilm(1900, 1200), &b))
            return 0.0;
        return (b.x() - a.x()) / 0.9 / double(view->width());
    };
    const auto print = [&](const QString& name, PrintedFilm* printed) {
        Frame(view);
        const double share = shownShare();
        EXPECT_GT(share, 0.2) << name.toStdString() << ": the film face on in the view";
        const QString pdf = PrintResults(name);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << name.toStdString();
        ASSERT_TRUE(ReadPrintedFilm(pdf, pages.path(), printed));
        SCOPED_TRACE(name.toStdString());
        ASSERT_GT(printed->film.width(), 100) << "the film printed face on";
        EXPECT_NEAR(double(printed->film.width()) / printed->film.height(), 2000.0 / 2400.0, 0.05);
        EXPECT_NEAR(printed->pictureShare, share, 0.03) << "as much of the picture as of the view";
        EXPECT_GT(printed->incisorGrey, 150) << "the incisors where the film has them";
        EXPECT_LT(printed->otherSideGrey, 60) << "dark film on the other side";
        EXPECT_GT(printed->tracingBlue, 30) << "the tracing's lines over the film";
    };

    PrintedFilm before;
    print(QStringLiteral("before.pdf"), &before);
    ASSERT_FALSE(HasFatalFailure());

    const QString saved = dir.filePath(QStringLiteral("traced.qel"));
    window->GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(*window, saved));
    OpenModelFileWithItsFilm(saved);
    ASSERT_FALSE(HasFatalFailure());
    panel = window->GetCephalometryPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetResultsFileButton()->isEnabled());
    view = FilmView(*window);
    ASSERT_NE(view, nullptr);
    // Zoomed out as before saving, so that both pictures frame the film alike.
    const float out = -1.0f;
    view->ZoomBy(&out);
    PrintedFilm reopened;
    print(QStringLiteral("reopened.pdf"), &reopened);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(reopened.picturePixels, before.picturePixels);
    EXPECT_NEAR(reopened.film.width(), before.film.width(), before.film.width() * 0.03);
    EXPECT_NEAR(reopened.film.height(), before.film.height(), before.film.height() * 0.03);

    // A smaller window: the view is narrower than the page, and the picture is drawn from
    // several tiles of it.
    OpenInFreshWindow(saved, QSize(900, 700));
    ASSERT_FALSE(HasFatalFailure());
    view->ZoomBy(&out);
    PrintedFilm fresh;
    print(QStringLiteral("fresh.pdf"), &fresh);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(fresh.picturePixels, view->width() + 100);
    FilmShot(Frame(view), QStringLiteral("filmastaken_fresh.png"));
    ExpectResultsTable(PdfWords(dir.filePath(QStringLiteral("fresh.pdf"))), tracing, values);
}
