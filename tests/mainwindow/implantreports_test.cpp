// The two implant plan reports painted by the real main window into PDF printers, as the
// print preview asks for them: the drilling protocol's pages, counts, sizes and footers,
// the surgical-guide report's twelve pages and its reference point tables, the paper's
// orientation, a long name kept inside its column, and the scene and its undo history left
// as they were. VELUNDA_SCREENSHOT_DIR, when set, receives the rasters.
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryparameters.h"
#include "geometry/scenedrillguide.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "measurements/measurementitems.h"
#include "measurements/referencepointmeasurement.h"
#include "opengl/printrenderflags.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "utils/stringconversions.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Studies::Study;

namespace {

// The models' colour.
const ColorRGBA kPlaster = {0.25f, 0.35f, 0.75f, 1.0f};

// A closed box of two triangles a side.
GeometryObject* AddBox(Mivo::Geometry::Geometry* scene, Point lo, Point hi, int code)
{
    const Point corners[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                              {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    const uint32_t faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                   {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(code);
    object->CreateVertices(8);
    for (uint32_t i = 0; i < 8; ++i) {
        object->GetVertices()[i].position = corners[i];
        object->GetVertices()[i].color = kPlaster;
    }
    object->CreateFaces(12);
    for (uint32_t i = 0; i < 12; ++i) {
        object->GetFaces()[i].a = faces[i][0];
        object->GetFaces()[i].b = faces[i][1];
        object->GetFaces()[i].c = faces[i][2];
    }
    object->GetParameters().color = kPlaster;
    object->UpdateBoundBox();
    object->CalculateNormals();
    scene->AppendGeometryObject(object);
    return object;
}

// A library entry: a body of the given radius and height, and optionally a drilling tool.
struct ImplantSpec
{
    const wchar_t* name;
    double bodyRadius, bodyHeight;
    int toolSegments; // 0: the tool layer has no segments
    double toolRadius, toolOffset;
    bool shown;
};

Mivo::Implants::ImplantSettings Type(const ImplantSpec& spec)
{
    Mivo::Implants::ImplantSettings type;
    type.name = spec.name;
    type.producer = L"Maker";
    type.line = L"Straight";
    type.GetLayer(0)->offset = 0.0;
    type.GetLayer(0)->SetHeightVector({spec.bodyHeight});
    type.GetLayer(0)->SetRadiusVector({spec.bodyRadius, spec.bodyRadius});
    Mivo::Implants::ImplantLayer* tool = type.GetLayer(2);
    tool->SetNumberOfSegments(spec.toolSegments);
    if (spec.toolSegments > 0) {
        tool->SetHeightVector(std::vector<double>(size_t(spec.toolSegments), 1.0));
        tool->SetRadiusVector(std::vector<double>(size_t(spec.toolSegments) + 1, spec.toolRadius));
    }
    tool->offset = spec.toolOffset;
    return type;
}

bool FlagsAreOff()
{
    const Mivo::OpenGL::PrintRenderFlags& flags = Mivo::OpenGL::GetPrintRenderFlags();
    return !flags.opaqueGrab && !flags.whiteBackground && !flags.forceOrthographic && !flags.transparentClear;
}

QString PdfToolText(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QString();
    // Empty output is still success: an empty text, never a null one.
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return out.isNull() ? QString(QLatin1String("")) : out;
}

bool HaveTools()
{
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm", "pdfimages"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

int PageCount(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(PdfToolText("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of one page, lines as pdftotext lays them out, blanks squeezed.
QString PageText(const QString& pdf, int page)
{
    QString text = PdfToolText(
        "pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
    return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

class ImplantReportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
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
    }

    Mivo::Geometry::Geometry* OpenStudy()
    {
        auto* study = new Study(false);
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
        window->SetStudy(study, true);
        QApplication::processEvents();
        Mivo::Geometry::Geometry* scene =
            window->GetStudy() ? window->GetStudy()->GetActiveGeometry() : nullptr;
        if (scene) {
            scene->upperVisible = 1;
            scene->lowerVisible = 1;
        }
        return scene;
    }

    Mivo::Implants::Implant* AddImplant(Mivo::Geometry::Geometry* scene, const ImplantSpec& spec, float x)
    {
        const Mivo::Implants::ImplantSettings type = Type(spec);
        Mivo::Math::Matrix at;
        at.Translate(x, 0.0f, 0.0f);
        EXPECT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, at));
        Mivo::Implants::Implant* implant = scene->implants.back();
        implant->GetParameters().visible = spec.shown;
        return implant;
    }

    // Paints the report through slot into a PDF of the given orientation; the printer's
    // device size and resolution are handed back.
    QString Print(void (MainWindow::*slot)(QPrinter*), const QString& name,
                  QPageLayout::Orientation orientation = QPageLayout::Portrait, QSize* device = nullptr,
                  int* resolution = nullptr)
    {
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        printer.setFullPage(true);
        (window.get()->*slot)(&printer);
        if (device)
            *device = printer.paperRect(QPrinter::DevicePixel).toRect().size();
        if (resolution)
            *resolution = printer.resolution();
        return pdf;
    }

    // One page rasterised at 300 dpi.
    QImage Raster(const QString& pdf, int page, const QString& name)
    {
        const QString base = dir.filePath(name);
        if (PdfToolText("pdftoppm", {"-r", "300", "-f", QString::number(page), "-l", QString::number(page),
                                     "-png", "-singlefile", pdf, base})
                .isNull())
            return QImage();
        QImage raster(base + QStringLiteral(".png"));
        const QString out = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            raster.save(QDir(out).filePath(QStringLiteral("implantreport_") + name + QStringLiteral(".png")));
        }
        return raster.convertToFormat(QImage::Format_RGB32);
    }

    // A page kept as a picture for the screenshot folder alone: nothing checks it, so it is
    // rasterised only when pictures are wanted.
    void Shoot(const QString& pdf, int page, const QString& name)
    {
        if (!qEnvironmentVariableIsEmpty("VELUNDA_SCREENSHOT_DIR"))
            Raster(pdf, page, name);
    }

    std::unique_ptr<MainWindow> window;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ImplantReportsTest, DrillGuideWithoutImplantsOrPicturesHasCoverAndOverview)
{
    Mivo::Geometry::Geometry* scene = OpenStudy();
    ASSERT_NE(scene, nullptr);
    AddBox(scene, Point(-20, -15, -5), Point(20, 15, 5), 0x100);
    AddBox(scene, Point(-20, -15, -15), Point(20, 15, -6), 0x10100);
    window->reportPatientName = QStringLiteral("Jan Kowalski");
    window->drillGuidePatientInformation = QStringLiteral("Case 17");

    const QString pdf = Print(&MainWindow::paintRequestedPrintDrillGuide, QStringLiteral("drill_empty"));
    EXPECT_TRUE(FlagsAreOff());
    if (!HaveTools()) {
        SKIP_OR_FAIL("poppler-utils are needed");
    }
    ASSERT_EQ(PageCount(pdf), 2);
    const QString cover = PageText(pdf, 1);
    for (const char* text : {"DRILLING PROTOCOL", "creators of", "Client name : Jan Kowalski",
                             "Client reference : Case 17", "Page 1 / 2", "solely responsible"})
        EXPECT_TRUE(cover.contains(QLatin1String(text))) << text << "\n" << cover.toStdString();
    const QString overview = PageText(pdf, 2);
    for (const char* text : {"General overview of case", "Client name : Jan Kowalski", "Page 2 / 2"})
        EXPECT_TRUE(overview.contains(QLatin1String(text))) << text << "\n" << overview.toStdString();

    // The four renders of 900 x 900 are on the overview, beside the logo, the icon and the
    // sketch.
    const QString images = PdfToolText("pdfimages", {"-list", "-f", "2", "-l", "2", pdf});
    EXPECT_EQ(images.count(QRegularExpression(QStringLiteral("\\n\\s*2\\s+\\d+\\s+image\\s+900\\s+900\\s"))),
              4)
        << images.toStdString();
    Shoot(pdf, 2, QStringLiteral("drill_overview"));
}

TEST_F(ImplantReportsTest, DrillGuidePagesPerShownImplantAndPictureWithTheirSizes)
{
    Mivo::Geometry::Geometry* scene = OpenStudy();
    ASSERT_NE(scene, nullptr);
    AddBox(scene, Point(-20, -15, -5), Point(20, 15, 5), 0x100);
    GeometryObject* guide = AddBox(scene, Point(-20, -15, 6), Point(20, 15, 8), 0x1F500);
    scene->GetParameters().insertDiameter = 2.8f;
    scene->GetParameters().insertHeightToStopper = 12.5f;
    struct Case
    {
        ImplantSpec spec;
        std::vector<const char*> lines; // empty: no page
    };
    const Case cases[] = {
        // The tool from its own layer: stopper at body end 10 minus the tool's offset 2.
        {{L"Regular 4.0", 2.0, 10.0, 2, 1.1, 2.0, true},
         {"Producer : Maker", "Line : Straight", "Implant : Regular 4.0", "Implant diameter : 4.00 mm",
          "Implant height : 10.00 mm", "Tool diameter : 2.20 mm", "Height to stopper : 8.00 mm"}},
        // Hidden: neither a page nor a count.
        {{L"Hidden", 2.0, 10.0, 2, 1.1, 2.0, false}, {}},
        // A tool that starts beyond the body's end: no height left.
        {{L"Short 3.5", 1.75, 8.0, 1, 1.0, 9.5, true},
         {"Implant : Short 3.5", "Implant diameter : 3.50 mm", "Implant height : 8.00 mm", "Tool diameter : 2.00 mm",
          "Height to stopper : 0.00 mm"}},
        // No tool segments: the scene's insert.
        {{L"No tool", 2.5, 11.5, 0, 0.0, 0.0, true},
         {"Implant : No tool", "Implant diameter : 5.00 mm", "Implant height : 11.50 mm", "Tool diameter : 2.80 mm",
          "Height to stopper : 12.50 mm"}},
    };
    float x = -12.0f;
    for (const Case& c : cases)
        AddImplant(scene, c.spec, x += 6.0f);
    auto* picture = new Mivo::Images::InternalImage(1);
    QImage photo(320, 200, QImage::Format_RGB32);
    photo.fill(QColor(30, 140, 60));
    ASSERT_TRUE(picture->LoadFromFile(photo, L"Smile photo", L"Front"));
    scene->internalImages.push_back(picture);

    // The command shows the panoramic layout before the preview asks for the pages.
    window->PanoramicViewActionTriggered();
    QApplication::processEvents();
    // What the run may change and must give back.
    scene->DrillGuide().SelectImplant(1, nullptr);
    HistoryManager::Instance().Clear();
    const bool zones = scene->DrillGuide().AreImplantsSafetyZonesShown();
    const int selected = scene->GetParameters().selectedImplant;
    const float guideAlpha = guide->GetParameters().color.alpha;
    const float modelAlpha = scene->GetGeometryObjects()[0]->GetParameters().color.alpha;
    window->reportPatientName = QStringLiteral("Jan");

    const QString pdf = Print(&MainWindow::paintRequestedPrintDrillGuide, QStringLiteral("drill_implants"));
    EXPECT_TRUE(FlagsAreOff());
    EXPECT_EQ(scene->DrillGuide().AreImplantsSafetyZonesShown(), zones);
    EXPECT_EQ(scene->GetParameters().selectedImplant, selected);
    EXPECT_EQ(guide->GetParameters().color.alpha, guideAlpha);
    EXPECT_EQ(scene->GetGeometryObjects()[0]->GetParameters().color.alpha, modelAlpha);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(!HistoryManager::Instance().GetCurrentSet() ||
                HistoryManager::Instance().GetCurrentSet()->IsEmpty());
    if (!HaveTools()) {
        SKIP_OR_FAIL("poppler-utils are needed");
    }
    // Cover, overview, three shown implants, one picture.
    ASSERT_EQ(PageCount(pdf), 6);
    int page = 3;
    for (const Case& c : cases) {
        if (c.lines.empty())
            continue;
        const QString text = PageText(pdf, page);
        SCOPED_TRACE(text.toStdString());
        for (const char* line : c.lines)
            EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 / 6").arg(page)));
        EXPECT_FALSE(text.contains(QLatin1String("Hidden")));
        ++page;
    }
    const QString last = PageText(pdf, 6);
    EXPECT_TRUE(last.contains(QLatin1String("Smile photo"))) << last.toStdString();
    EXPECT_TRUE(last.contains(QLatin1String("Page 6 / 6"))) << last.toStdString();
    // The picture itself: its green fills the middle of the page.
    const QImage raster = Raster(pdf, 6, QStringLiteral("drill_picture"));
    ASSERT_FALSE(raster.isNull());
    const QRgb middle = raster.pixel(raster.width() / 2, raster.height() * 2 / 5);
    EXPECT_GT(qGreen(middle), qRed(middle) + 60);
    Shoot(pdf, 3, QStringLiteral("drill_implant"));
}

TEST_F(ImplantReportsTest, LongImplantNameStaysInItsColumn)
{
    Mivo::Geometry::Geometry* scene = OpenStudy();
    ASSERT_NE(scene, nullptr);
    AddBox(scene, Point(-20, -15, -5), Point(20, 15, 5), 0x100);
    Mivo::Implants::Implant* implant = AddImplant(scene, {L"Short", 2.0, 10.0, 2, 1.1, 2.0, true}, 0.0f);
    window->PanoramicViewActionTriggered();
    QApplication::processEvents();
    QSize device;
    int dpi = 0;
    const QString shortPdf = Print(&MainWindow::paintRequestedPrintDrillGuide, QStringLiteral("name_short"),
                                   QPageLayout::Portrait, &device, &dpi);
    // An exchanged library file can carry any name: 200 characters, markup included.
    implant->GetParameters().name =
        (QStringLiteral("<b>W</b>") + QString(192, QLatin1Char('W'))).toStdWString();
    const QString longPdf = Print(&MainWindow::paintRequestedPrintDrillGuide, QStringLiteral("name_long"));
    if (!HaveTools()) {
        SKIP_OR_FAIL("poppler-utils are needed");
    }
    ASSERT_EQ(PageCount(longPdf), 3);
    // Drawn as text, not as markup.
    EXPECT_TRUE(PageText(longPdf, 3).contains(QLatin1String("<b>W</b>WWW")));
    const QImage before = Raster(shortPdf, 3, QStringLiteral("name_short"));
    const QImage after = Raster(longPdf, 3, QStringLiteral("name_long"));
    ASSERT_FALSE(before.isNull());
    ASSERT_EQ(before.size(), after.size());
    // Everything that changed lies between the logo block and the right margin.
    QRect changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(changed.isNull());
    const double toRaster = 300.0 / dpi;
    const int W = device.width();
    EXPECT_GE(changed.left(), (W / 20 + W / 8) * toRaster - 2);
    EXPECT_LE(changed.right(), (W - W / 20) * toRaster + 4);
    // One text line high.
    EXPECT_LT(changed.height(), 30 * toRaster);
}

namespace {

// A reference point on the object of the given type code.
Mivo::Measurements::ReferencePointMeasurement* AddReferencePoint(Mivo::Geometry::Geometry* scene,
                                                                 const wchar_t* name, int code, Point at)
{
    Mivo::Math::GeometryObjectPoint point;
    point.point = at;
    point.typeCode = code;
    auto* measurement = new Mivo::Measurements::ReferencePointMeasurement(scene, name, point, 2);
    measurement->data.pointSet = true;
    Mivo::Measurements::ItemsOf(scene).measurements.push_back(measurement);
    return measurement;
}

std::string Offset(const Mivo::Measurements::ReferencePointMeasurement* point, int which)
{
    float v[6];
    point->GetCoordinates(v[0], v[1], v[2], v[3], v[4], v[5]);
    return Mivo::Utils::FloatToString(v[which], 2);
}

} // namespace

TEST_F(ImplantReportsTest, SurgicalGuideHasTwelvePagesAndReferencePointTables)
{
    Mivo::Geometry::Geometry* scene = OpenStudy();
    ASSERT_NE(scene, nullptr);
    // Upper models before and after, the lower jaw after, one item in neither list.
    GeometryObject* upperBefore = AddBox(scene, Point(-20, -15, 1), Point(20, 15, 8), 0x100);
    GeometryObject* upperAfter = AddBox(scene, Point(-20, -15, 1), Point(20, 15, 8), 0x200);
    GeometryObject* lowerAfter = AddBox(scene, Point(-20, -15, -8), Point(20, 15, -1), 0x10100);
    GeometryObject* neither = AddBox(scene, Point(-5, -5, 10), Point(5, 5, 12), 0x300);
    upperBefore->GetParameters().beforeTreatment = true;
    upperAfter->GetParameters().afterTreatment = true;
    lowerAfter->GetParameters().afterTreatment = true;
    lowerAfter->GetParameters().beforeTreatment = true;
    lowerAfter->GetParameters().followsBaseMatrix = true;
    // The after-treatment model moved up by 1.25 mm, the lower jaw down by 2.
    Mivo::Math::Matrix up;
    up.Translate(0.0f, 0.0f, 1.25f);
    upperAfter->GetParameters().transform = up;
    Mivo::Math::Matrix down;
    down.Translate(0.0f, 0.0f, -2.0f);
    lowerAfter->GetParameters().transform = down;
    Mivo::Math::Matrix far;
    far.Translate(0.0f, 0.0f, 7.75f);
    neither->GetParameters().transform = far;
    // The articulator opened about the left condyle.
    scene->GetParameters().virtualArticulatorMode = 1;
    scene->GetParameters().rotationAroundLeftCondyle = 10.0f;
    scene->GetParameters().leftCondylePoint = Point(50.0f, 40.0f, 0.0f);

    // Of two points "11" the first counts; "a" is not "A".
    AddReferencePoint(scene, L"11", 0x200, Point(0, 10, 5));
    AddReferencePoint(scene, L"11", 0x300, Point(0, 0, 11));
    AddReferencePoint(scene, L"a", 0x300, Point(1, 0, 11));
    auto* lower = AddReferencePoint(scene, L"41", 0x10100, Point(0, 10, -5));
    // Without the rotation the lower point moved by the jaw's own 2 mm only.
    const std::string withRotation = Offset(lower, 4);
    scene->GetParameters().virtualArticulatorMode = 100;
    const std::string withoutRotation = Offset(lower, 4);
    scene->GetParameters().virtualArticulatorMode = 1;
    ASSERT_EQ(withoutRotation, "-2.00");
    ASSERT_NE(withRotation, withoutRotation);

    window->reportPatientName = QStringLiteral("Jan Kowalski");
    window->surgicalGuideSecondText = QStringLiteral("J-42");
    HistoryManager::Instance().Clear();
    std::vector<bool> visible, follows;
    for (GeometryObject* object : scene->GetGeometryObjects()) {
        visible.push_back(object->GetParameters().visible);
        follows.push_back(object->GetParameters().followsBaseMatrix);
    }

    const QString pdf = Print(&MainWindow::paintRequestedPrintSurgicalGuide, QStringLiteral("surgical"));
    EXPECT_TRUE(FlagsAreOff());
    for (size_t i = 0; i < visible.size(); ++i) {
        EXPECT_EQ(scene->GetGeometryObjects()[i]->GetParameters().visible, visible[i]) << i;
        EXPECT_EQ(scene->GetGeometryObjects()[i]->GetParameters().followsBaseMatrix, follows[i]) << i;
    }
    EXPECT_EQ(scene->GetParameters().virtualArticulatorMode, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    if (!HaveTools()) {
        SKIP_OR_FAIL("poppler-utils are needed");
    }
    ASSERT_EQ(PageCount(pdf), 12);
    // The journal number and the name run up the right edge of every view page.
    EXPECT_TRUE(PageText(pdf, 1).contains(QLatin1String("J-42 - Jan Kowalski")))
        << PageText(pdf, 1).toStdString();

    const QString changes = PageText(pdf, 11);
    SCOPED_TRACE(changes.toStdString());
    for (const char* text :
         {"Patient name: Jan Kowalski", "Journal number: J-42",
          "Vertical (y) changes relative to the Frankfort Horizontal Plane",
          "(positive values towards coronal)", "Sagittal (z) changes relative to the Frontal Plane",
          "Transverse (x) changes relative to the Mid-Sagittal Plane", "16 13 11 A 21 23 26",
          "46 43 41 B 31 33 36"})
        EXPECT_TRUE(changes.contains(QLatin1String(text))) << text;
    // The first "11" moved up 1.25 mm; the second (7.75) and "a" are not used.
    EXPECT_TRUE(changes.contains(QLatin1String("1.25 mm")));
    EXPECT_FALSE(changes.contains(QLatin1String("7.75")));
    // Rows 3 and 4 of the vertical table: the lower point without and with the rotation.
    EXPECT_TRUE(changes.contains(QString::fromStdString(withoutRotation)));
    EXPECT_TRUE(changes.contains(QString::fromStdString(withRotation)));
    const QString distances = PageText(pdf, 12);
    EXPECT_TRUE(distances.contains(
        QLatin1String("Vertical (y) distances relative to the Frankfort Horizontal Plane")));
    EXPECT_TRUE(
        distances.contains(QLatin1String("Transverse (x) distances relative to the Mid-Sagittal Plane")));
    EXPECT_FALSE(distances.contains(QLatin1String("positive values")));

    // The views: pictures on the first page, the table grid on page 11.
    for (int p : {1, 2, 3, 5, 9, 10, 11})
        Shoot(pdf, p, QStringLiteral("surgical_%1").arg(p));
}

TEST_F(ImplantReportsTest, SurgicalGuideWithoutModelsAfterTreatmentHasNoEmptyPage)
{
    // Both jaws before treatment, nothing after it: only the pages that show models before
    // treatment (1, 4 and 5 for the lower jaw, 6 and 7 for the upper) and the two tables.
    Mivo::Geometry::Geometry* scene = OpenStudy();
    ASSERT_NE(scene, nullptr);
    AddBox(scene, Point(-20, -15, 1), Point(20, 15, 8), 0x100)->GetParameters().beforeTreatment = true;
    GeometryObject* lower = AddBox(scene, Point(-20, -15, -8), Point(20, 15, -1), 0x10100);
    lower->GetParameters().beforeTreatment = true;
    lower->GetParameters().followsBaseMatrix = true;
    window->reportPatientName = QStringLiteral("Jan Kowalski");
    const QString pdf = Print(&MainWindow::paintRequestedPrintSurgicalGuide, QStringLiteral("before"));
    EXPECT_TRUE(FlagsAreOff());
    if (!HaveTools()) {
        SKIP_OR_FAIL("poppler-utils are needed");
    }
    ASSERT_EQ(PageCount(pdf), 7);
    for (int p = 1; p <= 5; ++p)
        Shoot(pdf, p, QStringLiteral("before_%1").arg(p));
    EXPECT_TRUE(PageText(pdf, 6).contains(QLatin1String("changes relative to")));
    EXPECT_TRUE(PageText(pdf, 7).contains(QLatin1String("distances relative to")));
}

TEST_F(ImplantReportsTest, SurgicalGuideTablesFollowThePaper)
{
    Mivo::Geometry::Geometry* scene = OpenStudy();
    ASSERT_NE(scene, nullptr);
    GeometryObject* after = AddBox(scene, Point(-20, -15, 1), Point(20, 15, 8), 0x100);
    after->GetParameters().afterTreatment = true;
    after->GetParameters().beforeTreatment = false;
    if (!HaveTools()) {
        SKIP_OR_FAIL("poppler-utils are needed");
    }
    for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation);
        QSize device;
        int dpi = 0;
        const QString pdf = Print(&MainWindow::paintRequestedPrintSurgicalGuide,
                                  QStringLiteral("tables_%1").arg(orientation), orientation, &device, &dpi);
        // Only an upper model after treatment: the pages of the models before treatment and of
        // the lower jaw are left out (1, 4 and 5), the tables follow on pages 8 and 9.
        ASSERT_EQ(PageCount(pdf), 9);
        // Where the first table's title lies: its band is the second of eight in a box a fifth
        // of the usable height high, one fifth below the margin.
        const QString box = PdfToolText("pdftotext", {"-f", "8", "-l", "8", "-bbox", pdf, "-"});
        const QRegularExpressionMatch word =
            QRegularExpression(
                QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Vertical<"))
                .match(box);
        ASSERT_TRUE(word.hasMatch()) << box.toStdString();
        const double toPoints = 72.0 / dpi;
        const int H = device.height();
        const int M = H / 20;
        const int U = H - 2 * M;
        const int band = (U / 5) / 8;
        const double expected = (M + U / 5 + band + band / 2) * toPoints;
        const double centre = (word.captured(1).toDouble() + word.captured(2).toDouble()) / 2;
        EXPECT_NEAR(centre, expected, 3.0);
    }
}
