// Macro programs: the macro file written and read in both layouts, the refusals of unsafe
// or broken files, and running a program step by step with its undo steps.
#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobserver.h"
#include "geometry/latticebox.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "measurements/anglemeasurement.h"
#include "measurements/macro.h"
#include "measurements/macroprogram.h"
#include "measurements/measurementscenepart.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

// Stands in for the study and its current 3D view: answers the camera and records what a
// macro step applies.
class ViewStandIn : public Mivo::Geometry::GeometryObserver
{
public:
    void OnModelViewsChanged() override {}
    void OnViewsChanged() override {}
    void OnActionsChanged() override {}
    void OnObjectsChanged() override {}
    void OnContentsChanged() override {}
    void OnSetCamera(Point* c, Point* a, float zoom, Mivo::History::HistorySet* set) override
    {
        centre = *c;
        angles = *a;
        scale = zoom;
        cameraSet = set;
        zyx = false;
        ++cameraCalls;
    }
    void OnSetCameraZYX(Point* c, Point* a, float zoom, Mivo::History::HistorySet* set) override
    {
        OnSetCamera(c, a, zoom, set);
        zyx = true;
    }
    void OnSetViewCamera(Point*, Point*, float, int, Mivo::History::HistorySet*) override {}
    void OnSetViewJaws(bool, bool, int, Mivo::History::HistorySet*) override {}
    void OnSetJaws(bool u, bool l, Mivo::History::HistorySet* set) override
    {
        upper = u;
        lower = l;
        jawSet = set;
    }
    void OnGetCamera(Point* c, Point* a, float* zoom) override
    {
        *c = centre;
        *a = angles;
        *zoom = scale;
    }
    void OnTwoPointLabel(double, double, double, double, const std::vector<std::wstring>&, int, int,
                         int) override
    {
    }
    void OnLabelAtDevice(float, float, const std::wstring&, int, float) override {}
    void OnLabelAtPixel(int, int, const std::wstring&, int, float) override {}
    int32_t OnGetTextWidth(const std::wstring&) override { return 0; }
    void OnModified() override {}
    void OnSidePanelsChanged() override {}
    void OnLandmarkPreview(int32_t) override {}
    void OnLiveTable(int32_t) override {}
    void OnSpare(int32_t) override {}

    Point centre{1.0f, 2.0f, 3.0f};
    Point angles{10.0f, 20.0f, 30.0f};
    float scale = 0.75f;
    bool upper = true, lower = true;
    Mivo::History::HistorySet* cameraSet = nullptr;
    Mivo::History::HistorySet* jawSet = nullptr;
    int cameraCalls = 0;
    // The camera came in Z, Y, X order, the order in which it is reported.
    bool zyx = false;
};

GeometryObjectPoint Pick(float x)
{
    GeometryObjectPoint p;
    p.point = Point(x, 0.0f, 0.0f);
    p.typeCode = 0;
    return p;
}

class MacroFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        ASSERT_TRUE(dir.isValid());
        scene.AddObserver(&view);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    M::Macro& Macro() { return *Mivo::Measurements::PartOf(scene).GetMacroRecord(); }
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    std::wstring WPath(const char* name) const { return Path(name).toStdWString(); }
    void Write(const char* name, const QByteArray& text) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A program of three steps of three kinds, each with its own view and jaws.
    void MakeThreeStepProgram()
    {
        Macro().NewProgram(L"Protokoll \u00e4");
        const struct
        {
            const wchar_t* name;
            int type;
            Point centre, angles;
            float scale;
            bool upper, lower;
        } steps[] = {
            {L"Breite 1", 0, {1.25f, -2.5f, 3.0f}, {90.0f, 180.0f, -12.345f}, 0.6f, true, false},
            {L"Winkel <&>", 1, {0, 0, 0}, {0, 0, 0}, 1.0f, false, true},
            {L"Overbite", 3, {-100.5f, 0.001f, 7.0f}, {45.5f, 0, 359.999f}, 1.5f, true, true},
        };
        for (const auto& s : steps) {
            view.centre = s.centre;
            view.angles = s.angles;
            view.scale = s.scale;
            scene.SetUpperLowerVisible(s.upper, s.lower);
            Macro().AddItem({s.name, s.type});
        }
    }

    QTemporaryDir dir;
    TestUtil::SceneWithParts scene{nullptr};
    ViewStandIn view;
};

TEST_F(MacroFileTest, ExportUnderGermanLocaleIsWellFormedWithPointDecimals)
{
    MakeThreeStepProgram();
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    std::wstring error;
    const bool written = Macro().ExportCurrentProgram(WPath("out.xml"), &error);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(before);
    ASSERT_TRUE(written) << QString::fromStdWString(error).toStdString();

    QFile file(Path("out.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << text.left(60).constData();
    EXPECT_TRUE(text.contains("<Macro ")) << "root Macro";
    EXPECT_TRUE(text.contains("Application=\"Mivo\""));
    EXPECT_TRUE(text.contains("Scale=\"0.600\""));
    EXPECT_TRUE(text.contains("RotateZ=\"-12.345\""));
    EXPECT_TRUE(text.contains("TranslationX=\"-100.500\""));
    EXPECT_TRUE(text.contains("Name=\"Winkel &lt;&amp;>\"") ||
                text.contains("Name=\"Winkel &lt;&amp;&gt;\""));
    EXPECT_FALSE(text.contains("0,600")) << "no comma decimals";
    // Every number attribute has exactly three decimals after a point.
    const QRegularExpression number(QStringLiteral("(Scale|Rotate[XYZ]|Translation[XYZ])=\"([^\"]*)\""));
    int numbers = 0;
    for (auto it = number.globalMatch(QString::fromUtf8(text)); it.hasNext(); ++numbers)
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^-?\\d+\\.\\d{3}$")).match(it.next().captured(2)).hasMatch());
    EXPECT_EQ(numbers, 3 * 7);
    EXPECT_EQ(text.count("<MacroProgramItem "), 3);

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        if (qEnvironmentVariableIsSet("VELUNDA_CI"))
            FAIL() << "xmllint missing";
        return;
    }
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), Path("out.xml")});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().constData();
}

TEST_F(MacroFileTest, ExportThenImportAddsAnEqualProgram)
{
    MakeThreeStepProgram();
    // Measured points are not part of the file.
    Macro().SetCurrentItem(0);
    ASSERT_TRUE(Macro().AppendPoint(Pick(1.0f)));
    ASSERT_TRUE(Macro().ExportCurrentProgram(WPath("round.xml")));
    ASSERT_TRUE(Macro().Import(WPath("round.xml")));
    ASSERT_EQ(Macro().programs.size(), 2u);
    const M::MacroProgram& a = *Macro().programs[0];
    const M::MacroProgram& b = *Macro().programs[1];
    EXPECT_EQ(a.name, b.name);
    ASSERT_EQ(b.steps.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const M::MacroStep& x = *a.steps[i];
        const M::MacroStep& y = *b.steps[i];
        EXPECT_EQ(x.measurement->GetName(), y.measurement->GetName());
        EXPECT_EQ(M::Macro::GetMeasurementType(x.measurement), M::Macro::GetMeasurementType(y.measurement));
        EXPECT_EQ(x.maxilla, y.maxilla);
        EXPECT_EQ(x.mandible, y.mandible);
        EXPECT_NEAR(x.data.scale, y.data.scale, 5e-4);
        const Point p[2][2] = {{x.data.translation, x.data.rotation}, {y.data.translation, y.data.rotation}};
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(p[0][k].x, p[1][k].x, 5e-4);
            EXPECT_NEAR(p[0][k].y, p[1][k].y, 5e-4);
            EXPECT_NEAR(p[0][k].z, p[1][k].z, 5e-4);
        }
        EXPECT_EQ(y.measurement->GetGeometry(), &scene);
    }
    auto* first = dynamic_cast<M::PointToPointMeasurement*>(b.steps[0]->measurement);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->HasNoPoints());
    EXPECT_NE(dynamic_cast<M::AngleMeasurement*>(b.steps[1]->measurement), nullptr);
    EXPECT_NE(dynamic_cast<M::OverbiteMeasurement*>(b.steps[2]->measurement), nullptr);

    // A program without steps: an element without children, read back without a current step.
    Macro().NewProgram(L"Leer");
    ASSERT_TRUE(Macro().ExportCurrentProgram(WPath("empty.xml")));
    ASSERT_TRUE(Macro().Import(WPath("empty.xml")));
    EXPECT_TRUE(Macro().programs.back()->steps.empty());
    EXPECT_EQ(Macro().GetCurrentItem(), nullptr);
    EXPECT_EQ(Macro().GetCurrentProgram(), Macro().programs.back());
}

TEST_F(MacroFileTest, WrittenLayoutValuesAndTwoProgramsWithOneUndo)
{
    Write("two.xml", R"(<?xml version="1.0"?>
<Macro Time="x" Date="y" Application="Other">
 <MacroProgram Name="First">
  <MacroProgramItem Name="t0" Type="0" Scale="1" RotateX="1e1" RotateY="-2" RotateZ="3.5" TranslationX="4" TranslationY="5" TranslationZ="6" Maxilla="Y" Mandible="N"/>
  <MacroProgramItem Name="t4" Type="4" Scale="2" RotateX="0" RotateY="0" RotateZ="0" TranslationX="0" TranslationY="0" TranslationZ="0" Maxilla="y" Mandible="Y"/>
  <MacroProgramItem Name="no type" Scale="2" RotateX="0" RotateY="0" RotateZ="0" TranslationX="0" TranslationY="0" TranslationZ="0" Maxilla="Y" Mandible="Y"/>
  <MacroProgramItem Name="t-1" Type="-1" Scale="abc" RotateX="0" RotateY="0" RotateZ="0" TranslationX="0" TranslationY="0" TranslationZ="0" Maxilla="Yes" Mandible="Y"/>
  <MacroProgramItem Name="tx" Type="x" Scale="3" RotateX="0" RotateY="0" RotateZ="0" TranslationX="0" TranslationY="0" TranslationZ="0" Maxilla="N" Mandible="N"/>
  <MacroProgramItem Name="t2" Type="2" Scale="3" RotateX="0" RotateY="0" RotateZ="0" TranslationX="0" TranslationY="0" TranslationZ="0" Maxilla="N" Mandible="N"/>
 </MacroProgram>
 <MacroProgram><MacroProgramItem Name="nameless program"/></MacroProgram>
 <MacroProgram Name="Second">
  <MacroProgramItem Name="a" Type="1" Scale="1" RotateX="0" RotateY="0" RotateZ="0" TranslationX="0" TranslationY="0" TranslationZ="0" Maxilla="Y" Mandible="Y"/>
  <MacroProgramItem Name="b" Type="3" Scale="1" RotateX="0" RotateY="0" RotateZ="0" TranslationX="0" TranslationY="0" TranslationZ="0" Maxilla="Y" Mandible="Y"/>
 </MacroProgram>
</Macro>
)");
    Macro().NewProgram(L"Before");
    Macro().currentItem = 0;
    const int undo = HistoryManager::Instance().GetUndoCount();
    ASSERT_TRUE(Macro().Import(WPath("two.xml")));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1) << "one undo step";
    ASSERT_EQ(Macro().programs.size(), 3u);
    const M::MacroProgram& first = *Macro().programs[1];
    EXPECT_EQ(first.name, L"First");
    const struct
    {
        const wchar_t* name;
        int type;
        bool maxilla, mandible;
        float scale;
    } expected[] = {
        {L"t0", 0, true, false, 1.0f},  {L"t4", 0, false, true, 2.0f},  {L"t-1", 0, false, true, 0.0f},
        {L"tx", 0, false, false, 3.0f}, {L"t2", 2, false, false, 3.0f},
    };
    ASSERT_EQ(first.steps.size(), 5u) << "the step without Type is skipped";
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const M::MacroStep& step = *first.steps[i];
        EXPECT_EQ(step.measurement->GetName(), expected[i].name);
        EXPECT_EQ(M::Macro::GetMeasurementType(step.measurement), expected[i].type);
        EXPECT_EQ(step.maxilla, expected[i].maxilla);
        EXPECT_EQ(step.mandible, expected[i].mandible);
        EXPECT_FLOAT_EQ(step.data.scale, expected[i].scale);
    }
    EXPECT_FLOAT_EQ(first.steps[0]->data.rotation.x, 10.0f);
    EXPECT_FLOAT_EQ(first.steps[0]->data.rotation.z, 3.5f);
    EXPECT_FLOAT_EQ(first.steps[0]->data.translation.y, 5.0f);
    // The second program is current with its last step.
    EXPECT_EQ(Macro().programs[2]->name, L"Second");
    EXPECT_EQ(Macro().currentProgram, 2);
    EXPECT_EQ(Macro().currentItem, 1);

    HistoryManager::Instance().Undo();
    ASSERT_EQ(Macro().programs.size(), 1u);
    EXPECT_EQ(Macro().programs[0]->name, L"Before");
    EXPECT_EQ(Macro().currentProgram, 0);
    EXPECT_EQ(Macro().currentItem, 0);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Macro().programs.size(), 3u);
    EXPECT_EQ(Macro().currentProgram, 2);
}

TEST_F(MacroFileTest, OlderLayoutMatricesScalesAndFlags)
{
    QByteArray identity;
    for (int i = 0; i < 16; ++i)
        identity += QStringLiteral(" m%1=\"%2\"")
                        .arg(i, 2, 10, QLatin1Char('0'))
                        .arg(i % 5 == 0 ? 1000 : 0)
                        .toLatin1();
    QByteArray lacking = identity;
    lacking.replace(" m07=\"0\"", "");
    Write("old.xml", "<MeasurementsPrograms>\n"
                     " <Program Name=\"Alt\">\n"
                     "  <Item Name=\"identity\" Maxilla=\"true\" Mandible=\"True\"><RMatrix" +
                         identity +
                         "/><Scale X=\"1500\"/><Translate X=\"1000\" Y=\"-2500\" Z=\"1\"/></Item>\n"
                         "  <Item Maxilla=\"false\" Mandible=\"true\"><RMatrix" +
                         lacking +
                         "/><Translate X=\"5\"/></Item>\n"
                         " </Program>\n"
                         " <Program><Item Name=\"skipped\"/></Program>\n"
                         "</MeasurementsPrograms>\n");
    ASSERT_TRUE(Macro().Import(WPath("old.xml")));
    ASSERT_EQ(Macro().programs.size(), 1u);
    const M::MacroProgram& program = *Macro().programs[0];
    EXPECT_EQ(program.name, L"Alt");
    ASSERT_EQ(program.steps.size(), 2u);
    const M::MacroStep& a = *program.steps[0];
    EXPECT_EQ(a.measurement->GetName(), L"identity");
    EXPECT_EQ(M::Macro::GetMeasurementType(a.measurement), 0);
    EXPECT_NEAR(a.data.rotation.x, 0.0f, 1e-4);
    EXPECT_NEAR(a.data.rotation.y, 0.0f, 1e-4);
    EXPECT_NEAR(a.data.rotation.z, -90.0f, 1e-4);
    EXPECT_FLOAT_EQ(a.data.scale, 1.5f);
    EXPECT_NEAR(a.data.translation.x, 1.0f, 1e-6);
    EXPECT_NEAR(a.data.translation.y, -2.5f, 1e-6);
    EXPECT_NEAR(a.data.translation.z, 0.001f, 1e-6);
    EXPECT_TRUE(a.maxilla);
    EXPECT_FALSE(a.mandible) << "only the text true";
    const M::MacroStep& b = *program.steps[1];
    EXPECT_EQ(b.measurement->GetName(), L"");
    EXPECT_FLOAT_EQ(b.data.rotation.x, 0.0f);
    EXPECT_FLOAT_EQ(b.data.rotation.y, 0.0f);
    EXPECT_FLOAT_EQ(b.data.rotation.z, 0.0f);
    EXPECT_FLOAT_EQ(b.data.translation.x, 0.0f) << "a Translate lacking Y and Z is ignored";
    EXPECT_FLOAT_EQ(b.data.scale, 1.0f);
    EXPECT_FALSE(b.maxilla);
    EXPECT_TRUE(b.mandible);
}

// Files that are refused add nothing and record nothing, with the reason given.
TEST_F(MacroFileTest, RefusedFilesAddNothing)
{
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE Macro [\n <!ENTITY l0 \"lol\">\n";
    for (int i = 1; i < 10; ++i) {
        laughs += QStringLiteral(" <!ENTITY l%1 \"").arg(i).toLatin1();
        for (int k = 0; k < 10; ++k)
            laughs += QStringLiteral("&l%1;").arg(i - 1).toLatin1();
        laughs += "\">\n";
    }
    laughs += "]>\n<Macro><MacroProgram Name=\"&l9;\"/></Macro>\n";
    Write("laughs.xml", laughs);
    // A local file that an external entity would pull in.
    Write("secret.txt", "SECRET");
    const QByteArray external =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE Macro [ <!ENTITY s SYSTEM \"" +
        QUrl::fromLocalFile(Path("secret.txt")).toEncoded() +
        "\"> ]>\n<Macro><MacroProgram Name=\"&s;\"/><MacroProgram Name=\"p\">&s;</MacroProgram></Macro>\n";
    Write("external.xml", external);
    Write("broken.xml", "<Macro><MacroProgram Name=\"a\"></Macro>");
    Write("other.xml", "<Something><MacroProgram Name=\"a\"/></Something>");
    Write("empty.xml", "");
    {
        QFile big(Path("big.xml"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(17 * 1024 * 1024));
    }
    const struct
    {
        const char* file;
        const char* message;
    } rows[] = {
        {"laughs.xml", "Not a macro file"}, {"external.xml", "Not a macro file"},
        {"broken.xml", "Not a macro file"}, {"other.xml", "Not a macro file"},
        {"empty.xml", "Not a macro file"},  {"big.xml", "17825792"},
        {"missing.xml", "missing.xml"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        std::wstring error;
        EXPECT_FALSE(Macro().Import(WPath(row.file), &error));
        EXPECT_NE(QString::fromStdWString(error).indexOf(QLatin1String(row.message)), -1)
            << QString::fromStdWString(error).toStdString();
        EXPECT_TRUE(Macro().programs.empty());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}

TEST_F(MacroFileTest, FailedExportKeepsTheOldFile)
{
    MakeThreeStepProgram();
    Write("kept.xml", "old contents");
    Write("target.xml", "old contents");
    // The disk refuses more than a few bytes (a limit that holds for every user).
    std::wstring error;
    bool written = true;
    {
        struct rlimit before;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tight = before;
        tight.rlim_cur = 16;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        written = Macro().ExportCurrentProgram(WPath("target.xml"), &error);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(QString::fromStdWString(error).indexOf(QLatin1String("target.xml")), -1);
    QProcess cmp;
    cmp.start(QStringLiteral("cmp"), {Path("kept.xml"), Path("target.xml")});
    ASSERT_TRUE(cmp.waitForFinished(10000));
    EXPECT_EQ(cmp.exitCode(), 0) << "the old file is unchanged";

    // Without a current program nothing is written.
    Macro().currentProgram = 7;
    EXPECT_TRUE(Macro().ExportCurrentProgram(WPath("none.xml")));
    EXPECT_FALSE(QFile::exists(Path("none.xml")));
}

// Selecting a program applies its first step's view, jaws and the macro measuring as one
// undo step; picks reach the current step; the step's kind and view can be changed.
TEST_F(MacroFileTest, RunningAProgram)
{
    // No program: adding a step records nothing.
    Macro().AddItem({L"lost", 0});
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    MakeThreeStepProgram();
    Macro().NewProgram(L"Other");
    ASSERT_EQ(scene.GetToolMode(), 24);
    scene.ClearToolMode();
    const int undo = HistoryManager::Instance().GetUndoCount();
    const int calls = view.cameraCalls;

    // A program without steps changes only the indices.
    Macro().SetCurrentProgram(1);
    EXPECT_EQ(view.cameraCalls, calls);
    EXPECT_EQ(scene.GetToolMode(), 0);

    Macro().SetCurrentProgram(0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 2);
    EXPECT_EQ(view.cameraCalls, calls + 1);
    EXPECT_NE(view.cameraSet, nullptr) << "the view records into the program's set";
    EXPECT_EQ(view.cameraSet, view.jawSet);
    EXPECT_TRUE(view.zyx);
    EXPECT_FLOAT_EQ(view.angles.z, -12.345f);
    EXPECT_FLOAT_EQ(view.scale, 0.6f);
    EXPECT_TRUE(view.upper);
    EXPECT_FALSE(view.lower);
    EXPECT_EQ(scene.GetToolMode(), 24);
    EXPECT_EQ(Macro().currentProgram, 0);
    EXPECT_EQ(Macro().currentItem, 0);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetToolMode(), 0) << "mode and selection in one step";
    EXPECT_EQ(Macro().currentProgram, 1);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Macro().currentProgram, 0);

    // The scene hands picks of the macro mode to the current step while the macro page
    // is shown.
    EXPECT_FALSE(scene.Picking().AddGeometryObjectPoint(Pick(1.0f)));
    scene.Panels().ShowMeasurementsTab(false, true);
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(Pick(1.0f)));
    ASSERT_TRUE(scene.Picking().AddGeometryObjectPoint(Pick(4.0f)));
    auto* distance = dynamic_cast<M::PointToPointMeasurement*>(Macro().GetCurrentMeasurement());
    ASSERT_NE(distance, nullptr);
    EXPECT_TRUE(distance->HasBothPoints());
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).measurements.empty())
        << "a step's measurement stays outside the scene's list";

    // The same kind renames and keeps the points.
    Macro().UpdateCurrentItemMeasurement({L"Renamed", 0});
    EXPECT_EQ(Macro().GetCurrentMeasurement(), distance);
    EXPECT_EQ(distance->GetName(), L"Renamed");
    EXPECT_TRUE(distance->HasBothPoints());
    // Another kind starts empty; undo brings the old measurement with its points back.
    const int beforeKind = HistoryManager::Instance().GetUndoCount();
    Macro().UpdateCurrentItemMeasurement({L"Now an angle", 1});
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), beforeKind + 1);
    auto* angle = dynamic_cast<M::AngleMeasurement*>(Macro().GetCurrentMeasurement());
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->GetName(), L"Now an angle");
    EXPECT_FALSE(angle->AreAllPointsSet());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Macro().GetCurrentMeasurement(), distance);
    EXPECT_TRUE(distance->HasBothPoints());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Macro().GetCurrentMeasurement(), angle);

    // The step takes the present view and jaws; undo gives the old ones back.
    view.angles = Point(1, 2, 3);
    scene.SetUpperLowerVisible(false, true);
    Macro().UpdateCurrentItemView();
    M::MacroStep* step = Macro().GetCurrentItem();
    EXPECT_FLOAT_EQ(step->data.rotation.z, 3.0f);
    EXPECT_FALSE(step->maxilla);
    EXPECT_TRUE(step->mandible);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(step->data.rotation.z, -12.345f);
    EXPECT_TRUE(step->maxilla);

    // Steps: select, remove with undo, clear points.
    Macro().SetCurrentItem(2);
    EXPECT_FLOAT_EQ(view.scale, 1.5f);
    EXPECT_EQ(Macro().currentItem, 2);
    Macro().SetCurrentItem(3); // beyond the steps: nothing
    EXPECT_EQ(Macro().currentItem, 2);
    M::MacroStep* third = Macro().GetCurrentItem();
    Macro().RemoveCurrentItem();
    EXPECT_EQ(Macro().programs[0]->steps.size(), 2u);
    EXPECT_EQ(Macro().currentItem, 0);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(Macro().programs[0]->steps.size(), 3u);
    EXPECT_EQ(Macro().programs[0]->steps[2], third);
    EXPECT_EQ(Macro().currentItem, 2);

    // Rename and remove the program.
    Macro().RenameCurrentProgram(L"");
    EXPECT_EQ(Macro().programs[0]->name, L"");
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Macro().programs[0]->name, L"Protokoll \u00e4");
    M::MacroProgram* program = Macro().programs[0];
    Macro().RemoveCurrentProgram();
    ASSERT_EQ(Macro().programs.size(), 1u);
    EXPECT_EQ(Macro().currentProgram, 0);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(Macro().programs.size(), 2u);
    EXPECT_EQ(Macro().programs[0], program);
    EXPECT_EQ(Macro().currentItem, 2);
}

// While the macro page is shown the scene offers the current step's points for grabbing
// and drags a grabbed one over the meshes.
TEST_F(MacroFileTest, SceneGrabsAndDragsTheCurrentStepsPoint)
{
    auto* jaw = new Mivo::Geometry::GeometryObject(&scene, false);
    jaw->SetTypeCode(0);
    MakeLatticeBox(jaw, -15, 15, -10, 10, 0.5f, 6.5f);
    scene.AppendGeometryObject(jaw);
    scene.SetUpperLowerVisible(true, true);
    Mivo::Math::Matrix view;
    view.Scale(0.02f, 0.02f, 0.02f);

    Macro().NewProgram(L"Drag");
    Macro().AddItem({L"Width", 0});
    GeometryObjectPoint start;
    ASSERT_TRUE(scene.Picking().PickGeometryObjectPoint(0.0f, 0.0f, view, &start, 0, -2));
    ASSERT_TRUE(Macro().AppendPoint(start));

    // Not offered while the macro page is hidden.
    scene.Panels().ShowMeasurementsTab(true, false);
    scene.Picking().PickEditPoint(0.0f, 0.0f, view, true);
    EXPECT_NE(scene.Picking().pointDragCode, 12);
    scene.Panels().ShowMeasurementsTab(false, true);
    ASSERT_TRUE(scene.Picking().PickEditPoint(0.0f, 0.0f, view, true));
    EXPECT_EQ(scene.Picking().pointDragCode, 12);
    scene.Picking().MoveGeometryObjectPoint(0.1f, 0.0f, view, 0, -2);
    Point moved;
    ASSERT_TRUE(Macro().GetCurrentMeasurement()->GetPoint(0, moved));
    EXPECT_NEAR(moved.x, 5.0f, 0.5f);
    EXPECT_NEAR(moved.y, start.point.y, 0.5f);
}

} // namespace
