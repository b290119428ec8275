// The drill-guide panel: the question before creating (nerves missing or hidden, implants
// hidden), the safety-zone warning, the region inversion and the refresh that record
// nothing, picking and cancelling as undo steps, and the guide made on a generated jaw.
#include "components/tabwidgets/drillguidetabwidget.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/widgets/doublespinbox.h"
#include "contours/contourfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "studies/study.h"
#include "support/testutil.h"

using Mivo::Components::DrillGuideTabWidget;
using Mivo::Components::ModalRunner;
using Mivo::History::HistoryManager;

namespace {

// Holds a runner in ModalRunner for as long as it lives, so dialogs opened by the panel are
// answered by the test's lambda instead of waiting for a user. The destructor sets no runner
// rather than the one before, so two of these must not be nested. Declare it after the variables
// its lambda captures by reference: locals die in reverse order, so the runner is then gone before
// they are.
struct DrillGuideTabWidgetTestAnswering
{
    explicit DrillGuideTabWidgetTestAnswering(ModalRunner::Runner runner) { ModalRunner::SetRunner(std::move(runner)); }
    ~DrillGuideTabWidgetTestAnswering() { ModalRunner::SetRunner(nullptr); }
};

// Builds a study whose active scene holds one implant and no nerve, the starting point of the
// question and warning tests. A test that wants Create to run without a question has to add a
// nerve itself.
std::unique_ptr<Mivo::Studies::Study> OneImplant()
{
    auto study = std::make_unique<Mivo::Studies::Study>(true);
    Mivo::Implants::ImplantSettings type;
    type.name = L"A";
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
    // function returns the study. After a failure here the caller still runs on.
    EXPECT_TRUE(
        Mivo::Implants::ItemsOf(study->GetActiveGeometry()).CreateImplant(&type, Mivo::Math::Matrix()));
    return study;
}

// Returns null when the scene gives no object, so callers assert the result before they rely on
// it.
Mivo::Geometry::GeometryObject* AddNerve(Mivo::Geometry::Geometry& scene)
{
    Mivo::Geometry::GeometryObject* nerve = scene.AddGeometryObject(0x700, L"Nerve");
    if (nerve)
        nerve->SetCurveObject(true);
    return nerve;
}

} // namespace

// Takes one scene through three states: no nerve, a visible nerve, then nerve and implant both
// hidden. The question is built from the scene alone, without a panel.
TEST(DrillGuideTabWidget, QuestionNamesWhatIsMissing)
{
    auto study = OneImplant();
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    QString question = DrillGuideTabWidget::GetCreateQuestion(scene);
    EXPECT_TRUE(question.contains(QStringLiteral("- Nerves are not created\n")));
    // The implant is visible from its creation, so the missing nerve is the sole complaint in this
    // state.
    EXPECT_FALSE(question.contains(QStringLiteral("hidden")));
    EXPECT_TRUE(question.startsWith(QStringLiteral("We have noticed that:\n")));
    EXPECT_TRUE(question.endsWith(QStringLiteral("\n\nDo you still want to create drill guide ?")));

    Mivo::Geometry::GeometryObject* nerve = AddNerve(scene);
    ASSERT_TRUE(nerve);
    // An empty string is how the function says that there is nothing to ask.
    EXPECT_TRUE(DrillGuideTabWidget::GetCreateQuestion(scene).isEmpty());

    nerve->SetVisible(false, nullptr);
    scene.implants[0]->SetVisible(false, nullptr);
    question = DrillGuideTabWidget::GetCreateQuestion(scene);
    // Both lines are matched as one string, which also fixes their order and that nothing stands
    // between them.
    EXPECT_TRUE(question.contains(QStringLiteral("- Nerves are hidden\n- Implants are hidden\n")));
    EXPECT_FALSE(question.contains(QStringLiteral("not created")));
}

// Runs creation once at the limit and once below it. The study has no nerve, so each run begins
// with the nerve question, and the warning can only come second.
TEST(DrillGuideTabWidget, SafetyZoneWarningBelowOneMillimetre)
{
    auto study = OneImplant();
    DrillGuideTabWidget panel(nullptr);
    panel.SetStudy(study.get());
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // The settings are one instance shared by the whole test program, so the size is kept here and
    // put back at the end.
    const float kept = settings.safetyZoneSize;
    struct Case
    {
        float size;
        bool warns;
    };
    // 1.0 is the limit itself and must not warn, which pins the comparison as strictly less than;
    // 0.5 must warn.
    for (const Case& c : {Case{1.0f, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.size);
        settings.safetyZoneSize = c.size;
        QStringList asked;
        DrillGuideTabWidgetTestAnswering answers([&](QDialog& modal) {
            // A dialog that is no message box is rejected at once, so an unexpected one cannot
            // hang the test.
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (!box)
                return int(QDialog::Rejected);
            // Title and text are joined with a bar so that one string checks both; a search for
            // "Warning|" at the start then matches the whole title, not just its beginning.
            asked << box->windowTitle() + QLatin1Char('|') + box->text();
            // Yes to the nerve question, No to the warning, OK to anything else.
            if (box->windowTitle() == QStringLiteral("Create drill guide"))
                return int(QMessageBox::Yes);
            return int(box->windowTitle() == QStringLiteral("Warning") ? QMessageBox::No : QMessageBox::Ok);
        });
        const size_t objects = study->GetActiveGeometry()->objects.size();
        // The slot is called directly because the Create button is disabled while no region is
        // picked, and click() on a disabled button does nothing.
        panel.CreateDrillGuidesClickSlot();
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_TRUE(asked[0].contains(QStringLiteral("Nerves are not created")));
        // The size is tested first, so asked[1] is not read when the nerve question was the only
        // box. Without a warning another box may still follow, as long as its title is different.
        const bool warned = asked.size() > 1 && asked[1].startsWith(QStringLiteral("Warning|"));
        EXPECT_EQ(warned, c.warns);
        if (c.warns) {
            EXPECT_TRUE(asked[1].contains(QStringLiteral("(1.00 mm)")));
            // Answering No ends the run: the nerve question and the warning are the only two
            // boxes.
            EXPECT_EQ(asked.size(), 2);
        }
        // No region was picked: nothing is created.
        EXPECT_EQ(study->GetActiveGeometry()->objects.size(), objects);
    }
    settings.safetyZoneSize = kept;
}

TEST(DrillGuideTabWidget, PickInverseCancelAndRefreshRecording)
{
    auto study = OneImplant();
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    HistoryManager& history = HistoryManager::Instance();
    DrillGuideTabWidget panel(nullptr);
    // The history is shared by the whole program, so the counts below are relative to this start
    // and not to zero.
    const int start = history.GetUndoCount();
    panel.SetStudy(study.get());
    EXPECT_EQ(history.GetUndoCount(), start);
    EXPECT_TRUE(panel.GetPickButton()->isEnabled());
    EXPECT_FALSE(panel.GetCancelButton()->isEnabled());
    EXPECT_FALSE(panel.GetHeightBox()->isEnabled());
    EXPECT_FALSE(panel.GetCreateButton()->isEnabled());

    panel.GetPickButton()->click();
    EXPECT_EQ(scene.GetToolMode(), 26);
    EXPECT_EQ(history.GetUndoCount(), start + 1);
    // Setting the same study again serves as the refresh: the controls take their state from the
    // scene, now in picking mode, and the undo count must not move.
    panel.SetStudy(study.get());
    EXPECT_EQ(history.GetUndoCount(), start + 1);
    EXPECT_FALSE(panel.GetPickButton()->isEnabled());
    EXPECT_TRUE(panel.GetCancelButton()->isEnabled());
    EXPECT_TRUE(panel.GetHeightBox()->isEnabled());
    EXPECT_DOUBLE_EQ(panel.GetHeightBox()->value(), 10.0);

    // Two points: inverse changes and records nothing.
    auto& points = scene.GetParameters().drillGuideSettings.points;
    // points refers to the scene's own list, so what the slot does to it can be read here
    // directly. Filling it this way bypasses the history, and the counts below change only through
    // the slots.
    points = {Mivo::Math::Point(0, 0, 0), Mivo::Math::Point(1, 0, 0)};
    panel.InverseDrillGuidesClickSlot();
    EXPECT_EQ(history.GetUndoCount(), start + 1);
    EXPECT_EQ(points[0].x, 0.0f);
    points.push_back(Mivo::Math::Point(2, 0, 0));
    // With three points the inversion takes effect: x runs 0, 1, 2 before, and the point with x =
    // 2 comes first afterwards, recorded as one step.
    panel.InverseDrillGuidesClickSlot();
    EXPECT_EQ(history.GetUndoCount(), start + 2);
    EXPECT_EQ(points[0].x, 2.0f);

    // The height goes to the region the guide job reads.
    panel.HeightValueChangedSlot(12.5, true);
    EXPECT_FLOAT_EQ(scene.GetParameters().drillGuideSettings.height, 12.5f);

    panel.GetCancelButton()->click();
    EXPECT_EQ(scene.GetToolMode(), 0);
    EXPECT_TRUE(scene.GetParameters().drillGuideSettings.points.empty());
    const int afterCancel = history.GetUndoCount();
    // The slot is called without the button to show that a second cancel, with no picking left to
    // end, records no empty step.
    panel.CancelCreateDrillGuidesClickSlot();
    EXPECT_EQ(history.GetUndoCount(), afterCancel);
    // A single undo restores both the tool mode and the three points, so the cancel had put them
    // into one step.
    history.Undo();
    EXPECT_EQ(scene.GetToolMode(), 26);
    EXPECT_EQ(scene.GetParameters().drillGuideSettings.points.size(), 3u);
}

// A guide job that delivers nothing (no jaw under the region) is reported and leaves the
// scene as it was.
TEST(DrillGuideTabWidget, FailedCreationIsReported)
{
    auto study = OneImplant();
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    // The nerve keeps the question away and the size of 1.0 below keeps the warning away, which
    // leaves the failure message as the only box that may appear.
    ASSERT_TRUE(AddNerve(scene));
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    const float kept = settings.safetyZoneSize;
    settings.safetyZoneSize = 1.0f;
    // The region is set before SetStudy because the refresh decides from it whether Create is
    // enabled.
    scene.GetParameters().drillGuideSettings.points = {
        Mivo::Math::Point(20, -5, 0), Mivo::Math::Point(0, -25, 0),   Mivo::Math::Point(-20, -5, 0),
        Mivo::Math::Point(-27, 2, 0), Mivo::Math::Point(-24, -17, 0), Mivo::Math::Point(-9, -31, 0),
        Mivo::Math::Point(9, -31, 0), Mivo::Math::Point(24, -17, 0),  Mivo::Math::Point(27, 2, 0)};
    DrillGuideTabWidget panel(nullptr);
    panel.SetStudy(study.get());
    ASSERT_TRUE(panel.GetCreateButton()->isEnabled());
    QStringList asked;
    DrillGuideTabWidgetTestAnswering answers([&](QDialog& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal))
            asked << box->windowTitle() + QLatin1Char('|') + box->text();
        return int(QMessageBox::Ok);
    });
    const size_t objects = scene.objects.size();
    const int steps = HistoryManager::Instance().GetUndoCount();
    panel.GetCreateButton()->click();
    // Comparing the whole list checks the title, the text and that exactly one box was shown.
    EXPECT_EQ(asked, QStringList{QStringLiteral("Create drill guide|Error during creation of drill guide")});
    EXPECT_EQ(scene.objects.size(), objects);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    settings.safetyZoneSize = kept;
}

namespace {

// A closed prism round the z axis from z0 to z1 in the scene's winding: the sleeve and the
// drill hole of a test implant.
void StoreCylinder(Mivo::Geometry::Renderable& target, double radius, double z0, double z1, int segments)
{
    // Vertices 0 and 1 are the centres of the top and bottom caps. The ring follows in pairs, top
    // then bottom, so segment s has its top corner at 2 + 2s and its bottom corner at 3 + 2s. With
    // 24 segments that makes 50 vertices and 96 faces.
    std::vector<Mivo::Math::Point> points = {Mivo::Math::Point(0, 0, float(z1)),
                                             Mivo::Math::Point(0, 0, float(z0))};
    std::vector<std::array<uint32_t, 3>> triangles;
    for (int s = 0; s < segments; ++s) {
        const double phi = 2.0 * M_PI * s / segments;
        points.emplace_back(float(radius * std::cos(phi)), float(radius * std::sin(phi)), float(z1));
        points.emplace_back(float(radius * std::cos(phi)), float(radius * std::sin(phi)), float(z0));
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t t0 = uint32_t(2 + 2 * s), b0 = t0 + 1;
        // The modulo closes the ring: with 24 segments, s = 23 has t0 = 48 and b0 = 49, and its
        // neighbours are t1 = 2 and b1 = 3, the first pair again.
        const uint32_t t1 = uint32_t(2 + 2 * ((s + 1) % segments)), b1 = t1 + 1;
        // One top cap triangle, one bottom cap triangle and two for the side wall, each clockwise
        // seen from outside. Changing the order of one would make its edges run the same way as
        // its neighbours'.
        triangles.push_back({t1, t0, 0});
        triangles.push_back({b0, b1, 1});
        triangles.push_back({b1, b0, t0});
        triangles.push_back({t1, b1, t0});
    }
    // Both arrays must have their size before positions and indices are written into them.
    ASSERT_TRUE(target.CreateVertices(uint32_t(points.size())));
    ASSERT_TRUE(target.CreateFaces(uint32_t(triangles.size())));
    for (size_t i = 0; i < points.size(); ++i)
        target.GetVertices()[i].position = points[i];
    for (size_t i = 0; i < triangles.size(); ++i) {
        Mivo::Geometry::Face& f = target.GetFaces()[i];
        f.a = triangles[i][0];
        f.b = triangles[i][1];
        f.c = triangles[i][2];
    }
}

// Edges of the object not shared by exactly two of its faces.
int DrillGuideTabWidgetTestOpenEdges(const Mivo::Geometry::GeometryObject& object)
{
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& f = object.GetFaces()[i];
        const uint32_t corners[3] = {f.a, f.b, f.c};
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = corners[k], b = corners[(k + 1) % 3];
            // The smaller index goes first, so the two faces that run along an edge in opposite
            // directions count under one key. Edges are matched by vertex index, not position: two
            // vertices at the same place with different indices leave their edges open.
            ++edges[{std::min(a, b), std::max(a, b)}];
        }
    }
    int open = 0;
    // Edges used once and edges used three or more times both count. A lone triangle gives 3, a
    // closed tetrahedron 0, and an object without faces also 0.
    for (const auto& edge : edges)
        open += edge.second != 2 ? 1 : 0;
    return open;
}

// What admesh reports on the object written as binary STL: "facets added" and "edges
// fixed" stay -1 when it did not run.
std::pair<int, int> AdmeshRepairs(const Mivo::Geometry::GeometryObject& object, const QString& path)
{
    // Binary STL is an 80-byte header, a 4-byte face count and 50 bytes per face, so 1000 faces
    // make 50084 bytes.
    QByteArray bytes(80, '\0');
    const uint32_t count = object.GetFaceCount();
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    const Mivo::Geometry::Vertex* v = object.GetVertices();
    for (uint32_t i = 0; i < count; ++i) {
        const Mivo::Geometry::Face& f = object.GetFaces()[i];
        // Twelve floats: the normal, left at zero, then three corners of three coordinates. Corner
        // k starts at 3 + 3k, so the last one fills 9 to 11.
        float record[12] = {0.0f, 0.0f, 0.0f};
        // Files wind counter-clockwise seen from outside, the scene the other way.
        const uint32_t corners[3] = {f.c, f.b, f.a};
        for (int k = 0; k < 3; ++k) {
            record[3 + 3 * k] = v[corners[k]].position.x;
            record[4 + 3 * k] = v[corners[k]].position.y;
            record[5 + 3 * k] = v[corners[k]].position.z;
        }
        bytes.append(reinterpret_cast<const char*>(record), 48);
        // The two attribute bytes that complete the 50-byte record; without them every following
        // face would be read shifted.
        bytes.append(2, '\0');
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {-1, -1};
    // Closing flushes the file, which has to be complete on disk before admesh opens it.
    file.close();
    QProcess admesh;
    admesh.start(QStringLiteral("admesh"), {path});
    // False both when the program cannot be started and when it takes longer than 60 seconds.
    if (!admesh.waitForFinished(60000))
        return {-1, -1};
    const QString text = QString::fromLocal8Bit(admesh.readAllStandardOutput());
    // Reads the number after a label in the report, or gives -1 when the label is not found, so a
    // report in another wording counts like a run that did not happen.
    auto number = [&text](const char* pattern) {
        const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(pattern)).match(text);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    return {number("Facets added\\s*:\\s*(\\d+)"), number("Edges fixed\\s*:\\s*(\\d+)")};
}

} // namespace

// The whole road of the Create button on a generated upper jaw with two implants: a nerve
// and visible implants ask nothing, the guide over a six-corner region is added as one
// closed object in one undo step, picking ends, and undo gives back the region.
TEST(DrillGuideTabWidget, CreateAddsAClosedGuideInOneUndoStep)
{
    // The directory is deleted with this object, so it has to outlive the use of both the jaw and
    // the guide file written into it.
    QTemporaryDir dir;
    const QString jawPath = ContourTest::MakeSampleJaw(dir, QStringLiteral("upper"), 100000);
    std::vector<Mivo::Math::Point> points;
    std::vector<ContourTest::Triangle> faces;
    if (jawPath.isEmpty() || !ContourTest::ReadStl(jawPath, points, faces)) {
        SKIP_OR_FAIL("the sample jaw generator did not run");
    }
    // Files wind counter-clockwise from outside; the scene keeps the opposite order.
    for (ContourTest::Triangle& t : faces)
        std::swap(t[0], t[2]);
    Mivo::Studies::Study study(true);
    Mivo::Geometry::Geometry& scene = *study.GetActiveGeometry();
    ASSERT_TRUE(ContourTest::AddMesh(scene, 0, points, faces));
    ASSERT_TRUE(AddNerve(scene));
    // Two implants upright through the crowns of 14 and 24, each with its sleeve and hole.
    for (const Mivo::Math::Point& axis :
         {Mivo::Math::Point(-19.4f, -6.5f, 0.0f), Mivo::Math::Point(19.2f, -6.9f, 0.0f)}) {
        auto* implant = new Mivo::Implants::Implant(&scene);
        Mivo::Math::Matrix m;
        // The cylinders are stored round the implant's own z axis; a pure translation moves them
        // to the tooth and keeps them upright.
        m.Translate(axis.x, axis.y, axis.z);
        implant->GetParameters().transform = m;
        implant->GetParameters().visible = true;
        StoreCylinder(*implant->GetSettings()->GetLayer(4), 2.5, -10.0, 14.0, 24);
        // This narrower cylinder runs past the one in layer 4 at both ends, by 20 below and 26
        // above, so it passes right through it.
        StoreCylinder(*implant->GetSettings()->GetLayer(5), 1.5, -30.0, 40.0, 24);
        scene.implants.push_back(implant);
    }
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    const float kept = settings.safetyZoneSize;
    settings.safetyZoneSize = 1.0f;

    DrillGuideTabWidget panel(nullptr);
    panel.SetStudy(&study);
    // Picking is started through the button, so that the scene is in mode 26 when the guide is
    // made and the undo at the end has that mode to return to.
    panel.GetPickButton()->click();
    ASSERT_EQ(scene.GetToolMode(), 26);
    // The three plane points near the cusp tips, then the outline round the teeth 15 to 25.
    scene.GetParameters().drillGuideSettings.points = {
        Mivo::Math::Point(20, -5, 0), Mivo::Math::Point(0, -25, 0),   Mivo::Math::Point(-20, -5, 0),
        Mivo::Math::Point(-27, 2, 0), Mivo::Math::Point(-24, -17, 0), Mivo::Math::Point(-9, -31, 0),
        Mivo::Math::Point(9, -31, 0), Mivo::Math::Point(24, -17, 0),  Mivo::Math::Point(27, 2, 0)};
    // The points were written straight into the scene, so the panel needs this refresh before
    // Create becomes enabled.
    panel.SetStudy(&study);
    ASSERT_TRUE(panel.GetCreateButton()->isEnabled());
    panel.GetSleevesOption()->setChecked(true);

    QStringList asked;
    DrillGuideTabWidgetTestAnswering answers([&](QDialog& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal))
            asked << box->windowTitle() + QLatin1Char('|') + box->text();
        return int(QMessageBox::Ok);
    });
    // A copy of the object list, by which the new object is later found as the one not in it,
    // wherever the scene inserts it.
    const std::vector<Mivo::Geometry::GeometryObject*> before = scene.objects;
    const size_t objects = before.size();
    const int steps = HistoryManager::Instance().GetUndoCount();
    panel.GetCreateButton()->click();
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(scene.objects.size(), objects + 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    EXPECT_EQ(scene.GetToolMode(), 0);
    EXPECT_TRUE(scene.GetParameters().drillGuideSettings.points.empty());
    const Mivo::Geometry::GeometryObject* guide = nullptr;
    for (const Mivo::Geometry::GeometryObject* object : scene.objects)
        if (object && std::find(before.begin(), before.end(), object) == before.end())
            guide = object;
    ASSERT_NE(guide, nullptr);
    // Guards the next check as well: an object without faces would have no open edges either.
    EXPECT_GT(guide->GetFaceCount(), 1000u);
    EXPECT_EQ(DrillGuideTabWidgetTestOpenEdges(*guide), 0);
    // STL stores no shared indices, so admesh joins corners by their coordinates. This tests
    // closedness independently of the index count above.
    const std::pair<int, int> repairs = AdmeshRepairs(*guide, dir.filePath(QStringLiteral("guide.stl")));
    if (repairs.first < 0) {
        SKIP_OR_FAIL("admesh is not installed");
    }
    EXPECT_EQ(repairs.first, 0);
    EXPECT_EQ(repairs.second, 0);

    // The refreshed panel is out of picking; undo takes the guide away and gives the
    // region and the picking back.
    panel.SetStudy(&study);
    EXPECT_TRUE(panel.GetPickButton()->isEnabled());
    EXPECT_FALSE(panel.GetCreateButton()->isEnabled());
    // One undo brings back the object count, the mode and all nine points, which shows that they
    // belong to the same step.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.objects.size(), objects);
    EXPECT_EQ(scene.GetToolMode(), 26);
    EXPECT_EQ(scene.GetParameters().drillGuideSettings.points.size(), 9u);
    settings.safetyZoneSize = kept;
}
