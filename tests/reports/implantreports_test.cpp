// The implant plan reports painted from a study alone, off-screen: the pictures come from a
// stand-in for the window's renderer that notes what the scene looked like at each render,
// so the tests see which views each page asks for, with which items shown, and that the
// scene and its undo history are given back as they were.
#include "reports/implantreports.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenedrillguide.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "measurements/measurementitems.h"
#include "measurements/referencepointmeasurement.h"
#include "reports/pdfpages.h"
#include "reports/scenepictures.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Reports::ScenePictures;

namespace ImplantReportTests {

// What the scene looked like when one picture was asked for.
struct Shot
{
    // The expectations below list these values in the order the report asks for pictures, so the
    // order of the shots matters as much as their content.
    int preset;
    std::set<int> shown;     // indices of the visible objects
    std::set<int> following; // indices of the objects that follow the base matrix
    // Copied from the scene at the moment of the render, because the report changes the mode
    // between pages: 100 for page 1 of the surgical guide, the study's own 1 after it.
    int articulatorMode;
    // The scene does not hold the tilt. This is the value last handed to SetSideViewTilt, which
    // stays in force until the next call.
    float tilt;
    bool safetyZones;
    std::vector<float> alphas;
};

// One panoramic request, kept apart from the shots so that the two kinds of picture can be counted
// separately.
struct PanoramicShot
{
    bool maxilla;
    // An index into the scene's implants, hidden ones included, so it can skip numbers: 0 and then
    // 2 when implant 1 is hidden.
    int selectedImplant;
};

// The window's renders stood in for: a plain picture per preset, and a note of the scene.
class NotingPictures : public ScenePictures
{
public:
    // The scene is borrowed and must outlive this object; ready is the answer Begin will give.
    NotingPictures(Mivo::Geometry::Geometry* scene, bool ready) : scene(scene), ready(ready) {}

    // A refused start is counted too, so a test can tell "asked and refused" (begun 1, ended 0)
    // from "not asked at all" (begun 0).
    bool Begin() override
    {
        ++begun;
        return ready;
    }
    void End() override { ++ended; }
    // Reads the scene as it stands during the call. The report puts its changes back at the end,
    // so the flags cannot be looked at afterwards.
    QImage Render(int preset, float* pixelsPerMm) override
    {
        // The values go in by the order of Shot's members: a member added or moved there has to be
        // added or moved here as well. The two sets and the alphas start empty and are filled by
        // the loop.
        Shot shot{preset, {},
                  {},     scene->GetParameters().virtualArticulatorMode,
                  tilt,   scene->DrillGuide().AreImplantsSafetyZonesShown(),
                  {}};
        // The noted indices are positions in this list. The tests count on it being in the order
        // of their AddBlock calls.
        const std::vector<GeometryObject*> objects = scene->GetGeometryObjects();
        for (size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]->GetParameters().visible)
                shot.shown.insert(static_cast<int>(i));
            if (objects[i]->GetParameters().followsBaseMatrix)
                shot.following.insert(static_cast<int>(i));
            // Noted for hidden objects too, so that alphas[i] belongs to object i whatever is
            // shown.
            shot.alphas.push_back(objects[i]->GetParameters().color.alpha);
        }
        shots.push_back(shot);
        // The caller may pass null when it needs no scale. At 4 pixels per mm the 300 x 200
        // picture stands for 75 x 50 mm.
        if (pixelsPerMm)
            *pixelsPerMm = 4.0f;
        QImage picture(300, 200, QImage::Format_RGB32);
        // The green part tells the presets apart: preset 0 gives 60, preset 2 gives 120. QColor
        // takes parts up to 255, so this works for presets 0 to 6 (60 + 180 = 240).
        picture.fill(QColor(40, 60 + 30 * preset, 200));
        return picture;
    }
    // Only remembered here; each later Render copies it into its shot.
    void SetSideViewTilt(float degrees) override { tilt = degrees; }
    QImage PanoramicImplant(bool maxilla) override
    {
        // The implant is not an argument: the report has to select it in the scene before asking,
        // so the selection at this moment is what gets noted.
        panoramic.push_back({maxilla, scene->GetParameters().selectedImplant});
        QImage picture(400, 150, QImage::Format_RGB32);
        picture.fill(QColor(200, 200, 40));
        return picture;
    }

    Mivo::Geometry::Geometry* const scene;
    const bool ready;
    // Starts and ends are counted rather than flagged, so that a second Begin within one report
    // would show.
    int begun = 0;
    int ended = 0;
    float tilt = 0.0f;
    std::vector<Shot> shots;
    std::vector<PanoramicShot> panoramic;
};

// A closed box of two triangles a side, of type code.
GeometryObject* AddBlock(Mivo::Geometry::Geometry* scene, Point lo, Point hi, int code)
{
    // Corners 0 to 3 go round the lower z side and 4 to 7 round the upper one, with corner i + 4
    // straight above corner i. Each part of lo must be smaller than that of hi, or the faces below
    // turn inside out.
    const Point corners[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                              {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    // Each triangle runs counter-clockwise seen from outside, so its normal points out of the box.
    // For 0, 2, 1 on the lower side, (1,1,0) x (1,0,0) gives (0,0,-1), which is down.
    const uint32_t faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                   {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    // Nothing here deletes the object: it is appended to the scene below, and the returned pointer
    // is used only while the study lives.
    auto* object = new GeometryObject(scene, false);
    object->SetTypeCode(code);
    object->CreateVertices(8);
    for (uint32_t i = 0; i < 8; ++i)
        object->GetVertices()[i].position = corners[i];
    object->CreateFaces(12);
    for (uint32_t i = 0; i < 12; ++i) {
        object->GetFaces()[i].a = faces[i][0];
        object->GetFaces()[i].b = faces[i][1];
        object->GetFaces()[i].c = faces[i][2];
    }
    // The box and the normals come from the corners and faces, so both calls follow the filling
    // above.
    object->UpdateBoundBox();
    object->CalculateNormals();
    scene->AppendGeometryObject(object);
    return object;
}

// Gives each test a fresh study with one active geometry, an empty undo history and a folder of
// its own for the PDFs. The history is a single shared manager, which is why it is cleared on both
// sides of a test.
class ImplantReportPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Steps left by an earlier test would spoil the undo counts checked here.
        HistoryManager::Instance().Clear();
        ASSERT_TRUE(dir.isValid());
        study.reset(new Mivo::Studies::Study(false));
        study->CreateGeometry();
        // The geometry has to exist and its index be set before GetActiveGeometry is asked for it.
        study->activeGeometryIndex = 0;
        scene = study->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override
    {
        // The study goes before the history is cleared, so no step is left in the shared manager
        // for the next test. The scene pointer is dangling from here on.
        study.reset();
        HistoryManager::Instance().Clear();
    }

    // Builds a straight implant: one height with the same radius at both of its ends. The reports
    // print the diameter, so a radius of 2.5 is read back as 5.00 mm. x moves the implant along
    // the x axis.
    void AddImplant(const wchar_t* name, double radius, double height, float x, bool shown)
    {
        Mivo::Implants::ImplantSettings type;
        type.name = name;
        type.producer = L"Maker";
        type.line = L"Straight";
        type.GetLayer(0)->offset = 0.0;
        type.GetLayer(0)->SetHeightVector({height});
        type.GetLayer(0)->SetRadiusVector({radius, radius});
        type.GetLayer(2)->SetNumberOfSegments(0);
        Mivo::Math::Matrix at;
        at.Translate(x, 0.0f, 0.0f);
        // A failed ASSERT leaves only this helper, not the test that called it; here it keeps
        // back() below from taking an older implant or an empty list.
        ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, at));
        // The new implant is the last in the list, so implants are numbered in the order of the
        // AddImplant calls.
        scene->implants.back()->GetParameters().visible = shown;
    }

    // The folder is new for each test, so names need to differ only within one test.
    QString Pdf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pdf")); }

    // A printer of A4 paper writing the named PDF, as the print preview sets it up.
    static void SetUpPrinter(QPrinter& printer, const QString& pdf)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // With the full page on, painting starts at the paper's corner instead of inside the
        // margins.
        printer.setFullPage(true);
    }

    // Owns the scene below.
    std::unique_ptr<Mivo::Studies::Study> study;
    Mivo::Geometry::Geometry* scene = nullptr;
    QTemporaryDir dir;
};

// Three implants with the middle one hidden, and one photo: the report should have 1 cover + 1
// overview + 2 implants + 1 photo = 5 pages.
TEST_F(ImplantReportPages, DrillGuidePagesFollowTheShownImplantsAndPictures)
{
    // The order of the two blocks matters: the model is object 0 and the guide object 1, and the
    // alphas are checked by these indices.
    AddBlock(scene, Point(-20, -15, -5), Point(20, 15, 5), 0x100);
    AddBlock(scene, Point(-20, -15, 6), Point(20, 15, 8), 0x1F500); // a drill guide
    scene->GetParameters().insertDiameter = 2.8f;
    scene->GetParameters().insertHeightToStopper = 12.5f;
    AddImplant(L"Regular 4.0", 2.0, 10.0, -6.0f, true);
    // Hidden, but still in the list as number 1, so the shown implants are 0 and 2, not 0 and 1.
    AddImplant(L"Hidden one", 2.0, 10.0, 0.0f, false);
    AddImplant(L"Wide 5.0", 2.5, 11.5, 6.0f, true);
    auto* picture = new Mivo::Images::InternalImage(1);
    QImage photo(320, 200, QImage::Format_RGB32);
    // A clear green that the page raster is tested for at the end.
    photo.fill(QColor(30, 140, 60));
    ASSERT_TRUE(picture->LoadFromFile(photo, L"Smile photo", L"Front"));
    scene->internalImages.push_back(picture);

    // The hidden implant is selected on purpose: the report selects 0 and 2 for its pictures, so a
    // selection it forgot to give back would differ from this one.
    scene->DrillGuide().SelectImplant(1, nullptr);
    // Drops whatever the setup recorded, so that a count of 0 later speaks for the report alone.
    HistoryManager::Instance().Clear();
    const bool zones = scene->DrillGuide().AreImplantsSafetyZonesShown();
    const int selected = scene->GetParameters().selectedImplant;
    const std::vector<float> alphas = {scene->GetGeometryObjects()[0]->GetParameters().color.alpha,
                                       scene->GetGeometryObjects()[1]->GetParameters().color.alpha};

    Mivo::Reports::DrillGuideRequest request;
    request.patientName = QStringLiteral("Jan Kowalski");
    request.patientInformation = QStringLiteral("Case 17");
    // Holds implant indices. Implant 2 is listed and so is asked for on the upper jaw; implant 0
    // is not and goes to the lower.
    request.maxillaImplants = {2};
    NotingPictures pictures(scene, true);
    const QString pdf = Pdf(QStringLiteral("drill"));
    {
        // The printer lives only in this block, so the PDF is finished before it is read back.
        QPrinter printer(QPrinter::ScreenResolution);
        SetUpPrinter(printer, pdf);
        Mivo::Reports::PaintDrillGuideReport(&printer, study.get(), request, &pictures);
    }

    EXPECT_EQ(pictures.begun, 1);
    EXPECT_EQ(pictures.ended, 1);
    // The overview's four views, with the safety zones on, the models translucent and the
    // guide solid.
    ASSERT_EQ(pictures.shots.size(), 4u);
    // The order in which the overview must ask for its views.
    const int presets[4] = {Mivo::Reports::PresetLeft, Mivo::Reports::PresetRight, Mivo::Reports::PresetTop,
                            Mivo::Reports::PresetBottom};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(pictures.shots[i].preset, presets[i]) << i;
        EXPECT_TRUE(pictures.shots[i].safetyZones) << i;
        // An ASSERT, since the two lines below index the list.
        ASSERT_EQ(pictures.shots[i].alphas.size(), 2u);
        EXPECT_FLOAT_EQ(pictures.shots[i].alphas[0], 0.8f);
        EXPECT_FLOAT_EQ(pictures.shots[i].alphas[1], 1.0f);
    }
    // A panoramic picture per shown implant, that implant selected, on the jaw the user chose.
    ASSERT_EQ(pictures.panoramic.size(), 2u);
    EXPECT_FALSE(pictures.panoramic[0].maxilla);
    EXPECT_EQ(pictures.panoramic[0].selectedImplant, 0);
    // Entry 1 is implant 2: the hidden implant gets no entry, so the entries count shown implants
    // only.
    EXPECT_TRUE(pictures.panoramic[1].maxilla);
    EXPECT_EQ(pictures.panoramic[1].selectedImplant, 2);

    // Everything is given back, and nothing reached the undo history.
    EXPECT_EQ(scene->DrillGuide().AreImplantsSafetyZonesShown(), zones);
    EXPECT_EQ(scene->GetParameters().selectedImplant, selected);
    // Compared exactly, because the stored value should come back untouched rather than be worked
    // out again.
    EXPECT_EQ(scene->GetGeometryObjects()[0]->GetParameters().color.alpha, alphas[0]);
    EXPECT_EQ(scene->GetGeometryObjects()[1]->GetParameters().color.alpha, alphas[1]);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // The checks on the scene above need no tools; only reading the PDF back does.
    if (!ReportPdf::HaveTools()) {
        SKIP_OR_FAIL("poppler-utils are needed");
    }
    // Cover, overview, two shown implants, one picture.
    ASSERT_EQ(ReportPdf::PageCount(pdf), 5);
    const QString cover = ReportPdf::PageText(pdf, 1);
    for (const char* text :
         {"DRILLING PROTOCOL", "Client name : Jan Kowalski", "Client reference : Case 17", "Page 1 / 5"})
        EXPECT_TRUE(cover.contains(QLatin1String(text))) << text << "\n" << cover.toStdString();
    EXPECT_TRUE(ReportPdf::PageText(pdf, 2).contains(QLatin1String("General overview of case")));
    struct ImplantPage
    {
        int page;
        std::vector<const char*> lines;
    };
    // Sizes are printed with two decimals: radius 2.0 gives "4.00 mm" and the insert diameter of
    // 2.8 gives "2.80 mm". Implant 2 is on page 4, right after implant 0, as the hidden one takes
    // no page.
    const ImplantPage pages[] = {
        {3,
         {"Producer : Maker", "Implant : Regular 4.0", "Implant diameter : 4.00 mm", "Implant height : 10.00 mm",
          "Tool diameter : 2.80 mm", "Height to stopper : 12.50 mm", "Page 3 / 5"}},
        {4, {"Implant : Wide 5.0", "Implant diameter : 5.00 mm", "Implant height : 11.50 mm", "Page 4 / 5"}},
        {5, {"Smile photo", "Page 5 / 5"}},
    };
    for (const ImplantPage& page : pages) {
        const QString text = ReportPdf::PageText(pdf, page.page);
        SCOPED_TRACE(text.toStdString());
        for (const char* line : page.lines)
            EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
        EXPECT_FALSE(text.contains(QLatin1String("Hidden one")));
    }
    // The photo itself fills the middle of its page.
    const QImage raster = ReportPdf::PageRaster(pdf, 5, 50, QStringLiteral("drillguide_picture"));
    ASSERT_FALSE(raster.isNull());
    // At 50 dpi an A4 page is about 413 x 585 pixels, so this samples near (206, 234), a little
    // above the middle of the page.
    const QRgb middle = raster.pixel(raster.width() / 2, raster.height() * 2 / 5);
    // The photo has green 140 against red 30, a gap of 110; asking for 60 leaves room for changes
    // of colour in the PDF. White paper has no gap and would fail.
    EXPECT_GT(qGreen(middle), qRed(middle) + 60);
}

// A renderer that refuses to begin still leaves a PDF of one blank page, while a missing study
// leaves no file at all. In both cases no picture is asked for and the scene stays as it was.
TEST_F(ImplantReportPages, WithoutPicturesOrSceneNothingIsPainted)
{
    AddImplant(L"Regular 4.0", 2.0, 10.0, 0.0f, true);
    HistoryManager::Instance().Clear();
    Mivo::Reports::DrillGuideRequest drill;
    Mivo::Reports::SurgicalGuideRequest surgical;
    drill.patientName = surgical.patientName = QStringLiteral("Jan");
    enum Report
    {
        Drill,
        Surgical
    };
    struct Case
    {
        const char* name;
        Report report;
        bool withStudy;
        bool ready; // the renderer begins
        int pages;  // -1: no file
    };
    const Case cases[] = {
        {"drill_no_renderer", Drill, true, false, 1},
        {"surgical_no_renderer", Surgical, true, false, 1},
        {"drill_no_study", Drill, false, true, -1},
        {"surgical_no_study", Surgical, false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so the counts start from zero.
        NotingPictures pictures(scene, c.ready);
        const QString pdf = Pdf(QString::fromLatin1(c.name));
        {
            QPrinter printer(QPrinter::ScreenResolution);
            SetUpPrinter(printer, pdf);
            Mivo::Studies::Study* from = c.withStudy ? study.get() : nullptr;
            if (c.report == Drill)
                Mivo::Reports::PaintDrillGuideReport(&printer, from, drill, &pictures);
            else
                Mivo::Reports::PaintSurgicalGuideReport(&printer, from, surgical, &pictures);
        }
        EXPECT_TRUE(pictures.shots.empty());
        EXPECT_TRUE(pictures.panoramic.empty());
        // End belongs to a Begin that succeeded: it must not follow a refused one.
        EXPECT_EQ(pictures.ended, 0);
        // The study is checked before the renderer: without one, even a renderer that is ready is
        // not begun.
        EXPECT_EQ(pictures.begun, c.withStudy ? 1 : 0);
        EXPECT_FALSE(scene->DrillGuide().AreImplantsSafetyZonesShown());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        // Checked before the tools are asked for, as it needs only the file system.
        EXPECT_EQ(QFile::exists(pdf), c.pages > 0);
        if (c.pages < 0)
            continue;
        if (!ReportPdf::HaveTools()) {
            SKIP_OR_FAIL("poppler-utils are needed");
        }
        EXPECT_EQ(ReportPdf::PageCount(pdf), c.pages);
        // The single page carries no text, not even the patient's name given in the request.
        EXPECT_TRUE(ReportPdf::PageText(pdf, 1).trimmed().isEmpty());
    }
    // Without a printer nothing is asked for either.
    NotingPictures pictures(scene, true);
    Mivo::Reports::PaintDrillGuideReport(nullptr, study.get(), drill, &pictures);
    Mivo::Reports::PaintSurgicalGuideReport(nullptr, study.get(), surgical, &pictures);
    EXPECT_EQ(pictures.begun, 0);
}

// Four blocks cover the combinations of jaw and stage, and the noted shots show which of them each
// page turned on. Block 3 belongs to no stage and must stay out of every picture.
TEST_F(ImplantReportPages, SurgicalGuideShowsEachPageItsJawsAndTreatmentStages)
{
    // 0: upper jaw before treatment, 1: upper jaw after (1.25 mm up), 2: lower jaw before and
    // after, 3: in neither stage.
    GeometryObject* objects[4] = {AddBlock(scene, Point(-20, -15, 1), Point(20, 15, 8), 0x100),
                                  AddBlock(scene, Point(-20, -15, 1), Point(20, 15, 8), 0x200),
                                  AddBlock(scene, Point(-20, -15, -8), Point(20, 15, -1), 0x10100),
                                  AddBlock(scene, Point(-5, -5, 10), Point(5, 5, 12), 0x300)};
    // The three arrays go by block number. Block 2 is in both stages, so it shows the lower jaw
    // before and after alike.
    const bool before[4] = {true, false, true, false};
    const bool after[4] = {false, true, true, false};
    const bool lowerJaw[4] = {false, false, true, false};
    for (int i = 0; i < 4; ++i) {
        objects[i]->GetParameters().beforeTreatment = before[i];
        objects[i]->GetParameters().afterTreatment = after[i];
        // This flag is what marks a block as lower jaw for the report, so only block 2 has it.
        objects[i]->GetParameters().followsBaseMatrix = lowerJaw[i];
    }
    Mivo::Math::Matrix up;
    up.Translate(0.0f, 0.0f, 1.25f);
    // Only the transform moves the block; its corners stay where blocks 0 and 1 share them.
    objects[1]->GetParameters().transform = up;
    // Not 0, so that giving back this mode can be told from merely resetting it.
    scene->GetParameters().virtualArticulatorMode = 1;
    // A reference point on the moved model: its vertical change is printed in the first table.
    Mivo::Math::GeometryObjectPoint point;
    // Lies within block 1, which spans z 1 to 8, and is tied to it by the type code. The point
    // itself does not move: the 1.25 in the table has to come from the block's transform.
    point.point = Point(0, 10, 5);
    point.typeCode = 0x200;
    auto* reference = new Mivo::Measurements::ReferencePointMeasurement(scene, L"16", point, 2);
    reference->data.pointSet = true;
    Mivo::Measurements::ItemsOf(scene).measurements.push_back(reference);
    // The search goes by name and returns the scene's own object, or null when no reference point
    // has that name.
    EXPECT_EQ(Mivo::Reports::FindReferencePoint(scene, L"16"), reference);
    EXPECT_EQ(Mivo::Reports::FindReferencePoint(scene, L"13"), nullptr);
    HistoryManager::Instance().Clear();

    Mivo::Reports::SurgicalGuideRequest request;
    request.patientName = QStringLiteral("Jan Kowalski");
    request.journalNumber = QStringLiteral("J-42");
    NotingPictures pictures(scene, true);
    const QString pdf = Pdf(QStringLiteral("surgical"));
    {
        QPrinter printer(QPrinter::ScreenResolution);
        SetUpPrinter(printer, pdf);
        Mivo::Reports::PaintSurgicalGuideReport(&printer, study.get(), request, &pictures);
    }

    // The pages' pictures in order: preset, items shown, articulator mode, side-view tilt.
    // Shown: an item of a chosen jaw (the lower jaw's follow the base matrix) in a chosen
    // stage. Page 1 has no articulator rotation; page 5 draws the before-treatment items
    // without the base matrix; pages 9 and 10 turn the sides by 0 and 45 degrees.
    using Mivo::Reports::PresetBottom;
    using Mivo::Reports::PresetFront;
    using Mivo::Reports::PresetLeft;
    using Mivo::Reports::PresetRight;
    using Mivo::Reports::PresetTop;
    // The mode comes before the following set here, unlike in Shot, so the two lists cannot be
    // copied into each other.
    struct Expected
    {
        int preset;
        std::set<int> shown;
        int mode;
        std::set<int> following;
        float tilt;
    };
    const std::set<int> lower = {2};
    // The trailing numbers are page numbers. Pages 1 to 10 add up to 3 + 3 + 2 + 2 + 2 + 2 + 2 + 1
    // + 2 + 2 = 21 pictures. On page 5 the following set is empty because block 2, though also an
    // after-treatment item, counts as a before-treatment one.
    const Expected expected[] = {
        {PresetFront, {0, 2}, 100, lower, 0.0f}, {PresetLeft, {0, 2}, 100, lower, 0.0f},
        {PresetRight, {0, 2}, 100, lower, 0.0f}, // 1
        {PresetFront, {1, 2}, 1, lower, 0.0f},   {PresetLeft, {1, 2}, 1, lower, 0.0f},
        {PresetRight, {1, 2}, 1, lower, 0.0f},                                           // 2
        {PresetTop, {1}, 1, lower, 0.0f},        {PresetBottom, {2}, 1, lower, 0.0f},    // 3
        {PresetFront, {2}, 1, lower, 0.0f},      {PresetBottom, {2}, 1, lower, 0.0f},    // 4
        {PresetFront, {2}, 1, {}, 0.0f},         {PresetBottom, {2}, 1, {}, 0.0f},       // 5
        {PresetFront, {0, 1}, 1, lower, 0.0f},   {PresetTop, {0, 1}, 1, lower, 0.0f},    // 6
        {PresetLeft, {0, 1}, 1, lower, 0.0f},    {PresetRight, {0, 1}, 1, lower, 0.0f},  // 7
        {PresetFront, {1, 2}, 1, lower, 0.0f},                                           // 8
        {PresetLeft, {1, 2}, 1, lower, 0.0f},    {PresetRight, {1, 2}, 1, lower, 0.0f},  // 9
        {PresetLeft, {1, 2}, 1, lower, 45.0f},   {PresetRight, {1, 2}, 1, lower, 45.0f}, // 10
    };
    // An ASSERT, because the loop below indexes expected by the shot's number.
    ASSERT_EQ(pictures.shots.size(), sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < pictures.shots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pictures.shots[i].preset, expected[i].preset);
        EXPECT_EQ(pictures.shots[i].shown, expected[i].shown);
        EXPECT_EQ(pictures.shots[i].articulatorMode, expected[i].mode);
        EXPECT_EQ(pictures.shots[i].following, expected[i].following);
        EXPECT_EQ(pictures.shots[i].tilt, expected[i].tilt);
    }
    // Page 10 ends at 45 degrees, so a 0 here shows that the tilt was put back and cannot leak
    // into later pictures.
    EXPECT_EQ(pictures.tilt, 0.0f);
    EXPECT_EQ(pictures.begun, 1);
    EXPECT_EQ(pictures.ended, 1);

    // The scene as it was, and no undo step.
    for (int i = 0; i < 4; ++i) {
        // Block 3 was hidden in all the pictures, so its being visible again shows that the flags
        // were restored.
        EXPECT_TRUE(objects[i]->GetParameters().visible) << i;
        EXPECT_EQ(objects[i]->GetParameters().followsBaseMatrix, lowerJaw[i]) << i;
    }
    // Page 1 had set this to 100.
    EXPECT_EQ(scene->GetParameters().virtualArticulatorMode, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    if (!ReportPdf::HaveTools()) {
        SKIP_OR_FAIL("poppler-utils are needed");
    }
    // Ten pages of pictures and two of tables, which ask the renderer for nothing.
    ASSERT_EQ(ReportPdf::PageCount(pdf), 12);
    EXPECT_TRUE(ReportPdf::PageText(pdf, 1).contains(QLatin1String("J-42 - Jan Kowalski")));
    const QString changes = ReportPdf::PageText(pdf, 11);
    SCOPED_TRACE(changes.toStdString());
    // The move of 1.25 along the scene's z axis appears in the table of vertical changes, whose
    // heading calls that direction y. The two rows of numbers are the table's column headings for
    // the upper and lower jaw.
    for (const char* text : {"Patient name: Jan Kowalski", "Journal number: J-42",
                             "Vertical (y) changes relative to the Frankfort Horizontal Plane",
                             "16 13 11 A 21 23 26", "46 43 41 B 31 33 36", "1.25"})
        EXPECT_TRUE(changes.contains(QLatin1String(text))) << text;
    EXPECT_TRUE(ReportPdf::PageText(pdf, 12).contains(
        QLatin1String("Transverse (x) distances relative to the Mid-Sagittal Plane")));
}

} // namespace ImplantReportTests
