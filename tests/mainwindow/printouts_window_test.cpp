// The view printouts of the real main window, painted into A4 PDF printers as the print
// preview would ask for them and rasterised at 300 dpi: life-size pictures keep their
// millimetres on paper and stay centred, the occlusion sheet's jaws sit either side of the
// middle line in occlusion colours, the screenshots fill the page width; and the print
// commands open their previews with the right document names.
// VELUNDA_SCREENSHOT_DIR, when set, receives the rasters.
#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glframebufferobject.h"
#include "components/views/glwidget.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenefiles.h"
#include "geometry/scenejobs.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "opengl/printrenderflags.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Studies::Study;

namespace {

const ColorRGBA kPlaster = {0.9254f, 0.749f, 0.5254f, 1.0f};
constexpr double kDotsPerMm = 300.0 / 25.4;

// A closed box from lo to hi, every side cut into n x n squares so that the occlusion
// finds partners across a gap; all of one colour.
GeometryObject* AddBox(Mivo::Geometry::Geometry* scene, Point lo, Point hi, int code, ColorRGBA colour,
                       int n = 1)
{
    std::vector<Point> points;
    std::vector<std::array<uint32_t, 3>> faces;
    std::map<std::array<int, 3>, uint32_t> index;
    auto vertex = [&](int i, int j, int k) {
        const std::array<int, 3> key{i, j, k};
        auto found = index.find(key);
        if (found != index.end())
            return found->second;
        const uint32_t id = static_cast<uint32_t>(points.size());
        points.emplace_back(lo.x + (hi.x - lo.x) * i / n, lo.y + (hi.y - lo.y) * j / n,
                            lo.z + (hi.z - lo.z) * k / n);
        index[key] = id;
        return id;
    };
    // For each side: the fixed axis, its value, and the two running axes ordered so that
    // the faces turn counter-clockwise seen from outside.
    const int sides[6][4] = {{0, 0, 2, 1}, {0, n, 1, 2}, {1, 0, 0, 2},
                             {1, n, 2, 0}, {2, 0, 1, 0}, {2, n, 0, 1}};
    for (const auto& side : sides)
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                auto at = [&](int du, int dv) {
                    int c[3] = {0, 0, 0};
                    c[side[0]] = side[1];
                    c[side[2]] = a + du;
                    c[side[3]] = b + dv;
                    return vertex(c[0], c[1], c[2]);
                };
                faces.push_back({at(0, 0), at(1, 0), at(1, 1)});
                faces.push_back({at(0, 0), at(1, 1), at(0, 1)});
            }
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(code);
    object->CreateVertices(static_cast<uint32_t>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        object->GetVertices()[i].position = points[i];
        object->GetVertices()[i].color = colour;
    }
    object->CreateFaces(static_cast<uint32_t>(faces.size()));
    for (size_t i = 0; i < faces.size(); ++i) {
        object->GetFaces()[i].a = faces[i][0];
        object->GetFaces()[i].b = faces[i][1];
        object->GetFaces()[i].c = faces[i][2];
    }
    object->GetParameters().color = colour;
    object->UpdateBoundBox();
    object->CalculateNormals();
    scene->AppendGeometryObject(object);
    return object;
}

bool FlagsAreOff()
{
    const Mivo::OpenGL::PrintRenderFlags& flags = Mivo::OpenGL::GetPrintRenderFlags();
    return !flags.opaqueGrab && !flags.whiteBackground && !flags.forceOrthographic && !flags.transparentClear;
}

bool IsPaper(QRgb p)
{
    return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245;
}

// Bounds of everything that is not white paper; empty when the page is blank.
QRect InkBounds(const QImage& image, const QRect& within = QRect())
{
    const QRect area = within.isNull() ? image.rect() : within.intersected(image.rect());
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (IsPaper(line[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

class PrintoutsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings& settings = ApplicationSettings::Instance();
        settings.disableUpdate = true;
        savedTilt = settings.initialSagitalViewRotation;
        savedRuler = settings.showRuler;
        savedShining = settings.showShiningModel;
        // Side views square to the model, no scale bar in the pictures, and no highlight
        // whitening the faces turned straight to the light.
        settings.initialSagitalViewRotation = 0;
        settings.showRuler = false;
        settings.showShiningModel = false;
        HistoryManager::Instance().Clear();
        window.reset(new MainWindow());
        window->resize(1200, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        HistoryManager::Instance().Clear();
        ApplicationSettings& settings = ApplicationSettings::Instance();
        settings.initialSagitalViewRotation = savedTilt;
        settings.showRuler = savedRuler;
        settings.showShiningModel = savedShining;
    }

    Mivo::Geometry::Geometry* OpenEmptyStudy()
    {
        auto* study = new Study(false);
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
        window->SetStudy(study, true);
        QApplication::processEvents();
        return window->GetStudy() ? window->GetStudy()->GetActiveGeometry() : nullptr;
    }

    // Paints one page through slot into an A4 PDF (as the preview's printer is set up) and
    // returns it rasterised at 300 dpi; null when the tools are missing.
    QImage Print(void (MainWindow::*slot)(QPrinter*), QPageLayout::Orientation orientation,
                 const QString& name, int* deviceWidth = nullptr, int* deviceHeight = nullptr,
                 int* resolution = nullptr)
    {
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        {
            QPrinter printer(QPrinter::ScreenResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(orientation);
            printer.setFullPage(true);
            (window.get()->*slot)(&printer);
            if (deviceWidth)
                *deviceWidth = printer.pageRect(QPrinter::DevicePixel).toRect().width();
            if (deviceHeight)
                *deviceHeight = printer.pageRect(QPrinter::DevicePixel).toRect().height();
            if (resolution)
                *resolution = printer.resolution();
            // A slot that painted nothing leaves no file: an empty page is written here.
            if (!QFileInfo::exists(pdf)) {
                QPainter blank(&printer);
            }
        }
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            return QImage();
        QProcess process;
        process.start("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, dir.filePath(name)});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return QImage();
        QImage raster(dir.filePath(name + QStringLiteral(".png")));
        const QString out = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            raster.save(QDir(out).filePath(QStringLiteral("printout_") + name + QStringLiteral(".png")));
        }
        return raster.convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<MainWindow> window;
    QTemporaryDir dir;
    int32_t savedTilt = 0;
    bool savedRuler = false;
    bool savedShining = false;
};

} // namespace

TEST_F(PrintoutsTest, LifeSizePicturesOfATenMillimetreCubeAreTenMillimetresAndCentred)
{
    struct Case
    {
        const char* name;
        void (MainWindow::*slot)(QPrinter*);
        int code;
        QPageLayout::Orientation orientation;
    };
    // The top view draws only the upper jaw and the bottom view only the lower one.
    const Case cases[] = {
        {"front", &MainWindow::paintRequestedPrint1To1Front, 0x100, QPageLayout::Portrait},
        {"front_landscape", &MainWindow::paintRequestedPrint1To1Front, 0x100, QPageLayout::Landscape},
        {"left", &MainWindow::paintRequestedPrint1To1Left, 0x100, QPageLayout::Portrait},
        {"right", &MainWindow::paintRequestedPrint1To1Right, 0x100, QPageLayout::Portrait},
        {"top", &MainWindow::paintRequestedPrint1To1Top, 0x100, QPageLayout::Portrait},
        {"bottom", &MainWindow::paintRequestedPrint1To1Bottom, 0x10100, QPageLayout::Portrait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mivo::Geometry::Geometry* scene = OpenEmptyStudy();
        ASSERT_NE(scene, nullptr);
        AddBox(scene, Point(-5, -5, -5), Point(5, 5, 5), c.code, kPlaster);
        const QImage page = Print(c.slot, c.orientation, QString::fromLatin1(c.name));
        EXPECT_TRUE(FlagsAreOff());
        if (page.isNull()) {
            SKIP_OR_FAIL("pdftoppm (poppler-utils) is needed");
        }
        const bool landscape = c.orientation == QPageLayout::Landscape;
        EXPECT_NEAR(page.width(), landscape ? 3508 : 2480, 2);
        const QRect cube = InkBounds(page);
        ASSERT_FALSE(cube.isNull());
        // 10 mm at 300 dpi.
        EXPECT_NEAR(cube.width(), 10 * kDotsPerMm, 3);
        EXPECT_NEAR(cube.height(), 10 * kDotsPerMm, 3);
        // Centred to within a device pixel of the printer (3.1 raster pixels at 96 dpi).
        EXPECT_NEAR((cube.left() + cube.right() + 1) / 2.0, page.width() / 2.0, 4);
        EXPECT_NEAR((cube.top() + cube.bottom() + 1) / 2.0, page.height() / 2.0, 4);
        // Drawn in its own plaster colour, lit: red over green over blue.
        const QRgb middle = page.pixel(cube.center());
        EXPECT_GT(qRed(middle), qGreen(middle) + 15);
        EXPECT_GT(qGreen(middle), qBlue(middle) + 15);
    }
}

TEST_F(PrintoutsTest, WithoutAStudyTheModelPrintoutsStayEmpty)
{
    ASSERT_EQ(window->GetStudy(), nullptr);
    const std::pair<const char*, void (MainWindow::*)(QPrinter*)> printSlots[] = {
        {"empty_front", &MainWindow::paintRequestedPrint1To1Front},
        {"empty_occlusion", &MainWindow::paintRequestedPrintOcclusion}};
    for (const auto& s : printSlots) {
        const QImage page = Print(s.second, QPageLayout::Portrait, QString::fromLatin1(s.first));
        EXPECT_TRUE(FlagsAreOff());
        if (page.isNull()) {
            SKIP_OR_FAIL("pdftoppm (poppler-utils) is needed");
        }
        EXPECT_TRUE(InkBounds(page).isNull()) << s.first;
    }
    // No printer: nothing happens.
    window->paintRequestedPrint1To1Front(nullptr);
    window->paintRequestedPrintView(nullptr);
}

TEST_F(PrintoutsTest, OcclusionSheetMeetsOnTheMiddleLineInOcclusionColours)
{
    Mivo::Geometry::Geometry* scene = OpenEmptyStudy();
    ASSERT_NE(scene, nullptr);
    // Two jaws 0.2 mm apart, the upper green and the lower blue in their own colours.
    const ColorRGBA green = {0.0f, 1.0f, 0.0f, 1.0f};
    const ColorRGBA blue = {0.0f, 0.0f, 1.0f, 1.0f};
    // The top view looks down the z axis at the upper jaw's biting side, the bottom view up
    // it at the lower jaw's.
    GeometryObject* upper = AddBox(scene, Point(-10, -8, -6), Point(10, 8, -0.2f), 0, green, 10);
    GeometryObject* lower = AddBox(scene, Point(-10, -8, 0), Point(10, 8, 6), 0x10000, blue, 10);
    ASSERT_FALSE(scene->GetParameters().colourMapOn);

    // The printed height of one picture: 900 image pixels at the renderer's scale.
    Mivo::Components::GLWidget::GetShareWidget()->makeCurrent();
    float pixelsPerMm = 0.0f;
    {
        Mivo::Components::GLFramebufferObject renderer(900, 900, 5, 1.0f);
        renderer.SetStudy(window->GetStudy());
        renderer.SetView(5);
        std::unique_ptr<QImage> shot(renderer.ScreenShot(900, 900, &pixelsPerMm));
        ASSERT_TRUE(shot);
    }
    Mivo::OpenGL::GetPrintRenderFlags() = Mivo::OpenGL::PrintRenderFlags();
    ASSERT_GT(pixelsPerMm, 0.0f);
    const double pictureHeight = 900.0 / pixelsPerMm * kDotsPerMm;

    const QImage page = Print(&MainWindow::paintRequestedPrintOcclusion, QPageLayout::Portrait, "occlusion");
    EXPECT_TRUE(FlagsAreOff());
    // The switch is given back; the contacts stay in the vertex colours.
    EXPECT_FALSE(scene->GetParameters().colourMapOn);
    EXPECT_EQ(scene->GetParameters().colourMapMode, 0);
    if (page.isNull()) {
        SKIP_OR_FAIL("pdftoppm (poppler-utils) is needed");
    }
    const int middle = page.height() / 2;
    const QRect top = InkBounds(page, QRect(0, 0, page.width(), middle));
    const QRect bottom = InkBounds(page, QRect(0, middle, page.width(), page.height() - middle));
    ASSERT_FALSE(top.isNull());
    ASSERT_FALSE(bottom.isNull());
    // Each jaw in the middle of its picture: the upper one's picture ends on the middle
    // line, the lower one's starts there.
    EXPECT_NEAR(top.center().y(), middle - pictureHeight / 2, 4);
    EXPECT_NEAR(bottom.center().y(), middle + pictureHeight / 2, 4);
    EXPECT_NEAR(top.center().x(), page.width() / 2.0, 3);
    EXPECT_NEAR(bottom.center().x(), page.width() / 2.0, 3);
    // Life-size: 20 mm across.
    EXPECT_NEAR(top.width(), 20 * kDotsPerMm, 4);
    EXPECT_NEAR(bottom.width(), 20 * kDotsPerMm, 4);

    // Painted in the occlusion map's colours, not in the jaws' own green and blue.
    auto ownColourShare = [&](const QRect& area, bool wantGreen) {
        int own = 0, all = 0;
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2) {
                const QRgb p = page.pixel(x, y);
                if (IsPaper(p))
                    continue;
                ++all;
                const int main = wantGreen ? qGreen(p) : qBlue(p);
                const int other = wantGreen ? std::max(qRed(p), qBlue(p)) : std::max(qRed(p), qGreen(p));
                own += main > other + 60;
            }
        return all ? double(own) / all : 1.0;
    };
    EXPECT_LT(ownColourShare(top, true), 0.05);
    EXPECT_LT(ownColourShare(bottom, false), 0.05);
    (void)upper;
    (void)lower;
}

TEST_F(PrintoutsTest, OcclusionPrintoutGivesTheCollisionMapBack)
{
    Mivo::Geometry::Geometry* scene = OpenEmptyStudy();
    ASSERT_NE(scene, nullptr);
    const ColorRGBA grey = {0.7f, 0.7f, 0.7f, 1.0f};
    // Overlapping by 0.5 mm: collisions on both.
    GeometryObject* upper = AddBox(scene, Point(-10, -8, -0.5f), Point(10, 8, 6), 0, grey, 10);
    AddBox(scene, Point(-10, -8, -6), Point(10, 8, 0), 0x10000, grey, 10);
    scene->Jobs().CalculateCollisions(true);
    ASSERT_TRUE(scene->IsCollisionShown());
    auto colours = [&] {
        std::vector<float> out;
        for (uint32_t i = 0; i < upper->GetVertexCount(); ++i) {
            const ColorRGBA& c = upper->GetVertices()[i].color;
            out.insert(out.end(), {c.red, c.green, c.blue});
        }
        return out;
    };
    const std::vector<float> collision = colours();

    // Printed straight to a PDF: no raster needed.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("collision.pdf"));
    printer.setFullPage(true);
    window->paintRequestedPrintOcclusion(&printer);
    EXPECT_TRUE(FlagsAreOff());
    EXPECT_TRUE(scene->IsCollisionShown());
    EXPECT_EQ(colours(), collision);
}

TEST_F(PrintoutsTest, ViewScreenshotFillsThePageWidthCentredVertically)
{
    Mivo::Geometry::Geometry* scene = OpenEmptyStudy();
    ASSERT_NE(scene, nullptr);
    AddBox(scene, Point(-10, -10, -10), Point(10, 10, 10), 0x100, kPlaster);
    QApplication::processEvents();
    auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window->GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    const double V = layout->GetScreenShotWidth();
    const double U = layout->GetScreenShotHeight();
    ASSERT_GT(V, 0);

    const Mivo::Geometry::ColorRGBA background = ApplicationSettings::Instance().GetColor(0);
    const bool paperBackground =
        background.red > 0.96f && background.green > 0.96f && background.blue > 0.96f;
    int P = 0, H = 0, dpi = 0;
    const QImage page =
        Print(&MainWindow::paintRequestedPrintView, QPageLayout::Portrait, "view", &P, &H, &dpi);
    EXPECT_TRUE(FlagsAreOff());
    const QImage white =
        Print(&MainWindow::paintRequestedPrintViewWhite, QPageLayout::Portrait, "view_white");
    EXPECT_TRUE(FlagsAreOff());
    if (page.isNull() || white.isNull()) {
        SKIP_OR_FAIL("pdftoppm (poppler-utils) is needed");
    }
    ASSERT_GT(dpi, 0);
    const double toRaster = 300.0 / dpi;
    const double h = std::floor(U * (double(P) / V));
    const QRect shot = InkBounds(page);
    ASSERT_FALSE(shot.isNull());
    if (!paperBackground) {
        // The view's background covers the whole picture: full width, centred.
        EXPECT_NEAR(shot.width(), P * toRaster, 4);
        EXPECT_NEAR(shot.height(), h * toRaster, 4);
        EXPECT_NEAR(shot.top(), (H - h) / 2 * toRaster, 4);
    }
    // On white only the model shows, where it showed on the view's background.
    const QRect model = InkBounds(white);
    ASSERT_FALSE(model.isNull());
    EXPECT_TRUE(shot.contains(model));
    EXPECT_LT(model.width(), shot.width());
    EXPECT_TRUE(IsPaper(white.pixel(shot.left() + 2, shot.top() + 2)));
}

TEST_F(PrintoutsTest, PrintCommandsOpenTheirPreviews)
{
    // Without a study the occlusion and measurement commands open nothing.
    for (void (MainWindow::*command)() :
         {&MainWindow::PrintOcclusionActionTriggered, &MainWindow::PrintMeasurementsActionTriggered}) {
        ModalWatcher watcher([](QWidget* modal) { modal->close(); });
        (window.get()->*command)();
        QTest::qWait(100);
        EXPECT_FALSE(watcher.Seen());
    }

    Mivo::Geometry::Geometry* scene = OpenEmptyStudy();
    ASSERT_NE(scene, nullptr);
    AddBox(scene, Point(-5, -5, -5), Point(5, 5, 5), 0x100, kPlaster);
    const QString view = QString::fromStdWString(ApplicationSettings::Instance().GetApplicationName()) +
                         QStringLiteral(" view");
    struct Case
    {
        void (MainWindow::*command)();
        QString documentName;
        bool contextHelpCleared;
        int pages;
    };
    const Case cases[] = {
        {&MainWindow::PrintViewActionTriggered, view, false, 1},
        {&MainWindow::PrintViewWhiteActionTriggered, view, false, 1},
        {&MainWindow::Print1To1FrontActionTriggered, QStringLiteral("Model 1:1"), false, 1},
        {&MainWindow::Print1To1LeftActionTriggered, QStringLiteral("Model 1:1"), false, 1},
        {&MainWindow::Print1To1RightActionTriggered, QStringLiteral("Model 1:1"), false, 1},
        {&MainWindow::Print1To1TopActionTriggered, QStringLiteral("Model 1:1"), false, 1},
        {&MainWindow::Print1To1BottomActionTriggered, QStringLiteral("Model 1:1"), false, 1},
        {&MainWindow::PrintOcclusionActionTriggered, QStringLiteral("Model occlusion"), false, 1},
        {&MainWindow::PrintMeasurementsActionTriggered, QStringLiteral("Model measurements"), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.documentName.toStdString());
        QString documentName;
        bool fullPage = false;
        int pages = -1;
        QSize size;
        Qt::WindowFlags flags;
        ModalWatcher watcher([&](QWidget* modal) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
            if (preview) {
                documentName = preview->printer()->docName();
                fullPage = preview->printer()->fullPage();
                size = preview->size();
                flags = preview->windowFlags();
                if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
                    pages = widget->pageCount();
            }
            modal->close();
        });
        (window.get()->*c.command)();
        ASSERT_TRUE(watcher.Seen());
        EXPECT_EQ(documentName, c.documentName);
        EXPECT_TRUE(fullPage);
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(size, QSize(900, 600));
        if (c.contextHelpCleared) {
            EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
        }
        EXPECT_TRUE(FlagsAreOff());
    }
    // The occlusion preview left the scene's colour map as it was.
    EXPECT_FALSE(scene->GetParameters().colourMapOn);

    // The window's own actions reach the commands (they are shown once taken off the
    // pending list).
    window->ReleasePendingActionsForTest();
    const std::pair<const char*, QString> actions[] = {
        {"PrintViewAction", view},
        {"PrintViewWhiteAction", view},
        {"Print1To1FrontAction", QStringLiteral("Model 1:1")},
        {"Print1To1LeftAction", QStringLiteral("Model 1:1")},
        {"Print1To1RightAction", QStringLiteral("Model 1:1")},
        {"Print1To1TopAction", QStringLiteral("Model 1:1")},
        {"Print1To1BottomAction", QStringLiteral("Model 1:1")},
        {"PrintOcclusionAction", QStringLiteral("Model occlusion")}};
    window->UpdateActions();
    for (const auto& a : actions) {
        SCOPED_TRACE(a.first);
        QAction* action = window->GetAction(QString::fromLatin1(a.first));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        QString documentName;
        ModalWatcher watcher([&](QWidget* modal) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                documentName = preview->printer()->docName();
                const QString out = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
                if (!out.isEmpty())
                    preview->grab().save(QDir(out).filePath(QStringLiteral("preview_") +
                                                            QString::fromLatin1(a.first) + ".png"));
            }
            modal->close();
        });
        action->trigger();
        ASSERT_TRUE(watcher.Seen());
        EXPECT_EQ(documentName, a.second);
    }
}

TEST_F(PrintoutsTest, OcclusionSwitchedOffAfterAMoveIsComputedAgainForThePrint)
{
    Mivo::Geometry::Geometry* scene = OpenEmptyStudy();
    ASSERT_NE(scene, nullptr);
    const ColorRGBA grey = {0.7f, 0.7f, 0.7f, 1.0f};
    GeometryObject* upper = AddBox(scene, Point(-10, -8, -6), Point(10, 8, -0.2f), 0, grey, 10);
    GeometryObject* lower = AddBox(scene, Point(-10, -8, 0), Point(10, 8, 6), 0x10000, grey, 10);
    scene->Jobs().CalculateOcclusion(true, nullptr);
    ASSERT_TRUE(scene->IsOcclusionShown());
    auto colours = [&] {
        std::vector<float> out;
        for (uint32_t i = 0; i < upper->GetVertexCount(); ++i) {
            const ColorRGBA& c = upper->GetVertices()[i].color;
            out.insert(out.end(), {c.red, c.green, c.blue});
        }
        return out;
    };
    const std::vector<float> touching = colours();
    // The lower jaw moved 5 mm away: the map is switched off as a drag leaves it, its mode
    // still occlusion, its colours those of the old contacts.
    Mivo::Math::Matrix away;
    away.Translate(0.0f, 0.0f, 5.0f);
    lower->SetMatrix(away);
    scene->GetParameters().colourMapOn = false;

    scene->Files().BeforePrintOcclusion();
    EXPECT_TRUE(scene->GetParameters().colourMapOn);
    EXPECT_NE(colours(), touching);
    scene->Files().AfterPrintOcclusion();
    EXPECT_FALSE(scene->GetParameters().colourMapOn);
    EXPECT_EQ(scene->GetParameters().colourMapMode, 1);

    // Shown and current: printed as it is, nothing computed.
    lower->SetMatrix(Mivo::Math::Matrix());
    scene->Jobs().CalculateOcclusion(true, nullptr);
    for (uint32_t i = 0; i < upper->GetVertexCount(); ++i)
        upper->GetVertices()[i].color.red = 0.25f;
    scene->Files().BeforePrintOcclusion();
    EXPECT_EQ(upper->GetVertices()[0].color.red, 0.25f);
    scene->Files().AfterPrintOcclusion();
    EXPECT_TRUE(scene->IsOcclusionShown());
}
