// The live result table of a tracing: units, values by the X-ray's calibration, star
// grades against the norm, the locale's decimal separator, the diagnosis box and the
// highlighting a click passes on.
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometrypoint.h"
#include "components/cephalometry/cephalometrylivetable.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Mivo::Cephalometry::Cephalometry;
using Mivo::Cephalometry::CephalometryFunction;
using Mivo::Cephalometry::CephalometryPoint;
using Mivo::Components::CephalometryLiveTable;
using Mivo::Math::Point;

namespace {

// Checks the live table against a small tracing built by hand. Grade is static and is tested
// without a table; the other tests construct a table on the tracing that SetUp prepares. The
// constructor lays out rows and headings, and UpdateTable computes and writes the values, so a
// test calls it before reading cells and again after changing the calibration. Row numbers follow
// the order of the Add calls in SetUp. Highlighting and diagnosis are kept in the tracing, so the
// click and typing tests read their results there.
TEST(CephalometryLiveTableGrade, StarsPerWholeDeviation)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The distance from the norm is divided by the deviation and cut to whole stars: 12.5 is 2.5
    // deviations off and gets two, 14.99 gets four, 10.9 none. From five on the grade stays at
    // "****(*)", and 5.0 shows that the side does not matter. A deviation of 0 would divide by
    // zero, and NaN or infinity has no distance, so these give an empty grade.
    struct Row
    {
        float value, norm, deviation;
        const char* grade;
    } rows[] = {{12.5f, 10, 1, "**"},  {17.3f, 10, 1, "****(*)"}, {14.99f, 10, 1, "****"},
                {10.9f, 10, 1, ""},    {12.5f, 10, 0, ""},        {5.0f, 10, 1, "****(*)"},
                {7.5f, 10, 2.5f, "*"}, {nan, 10, 1, ""},          {inf, 10, 1, ""}};
    for (const Row& r : rows)
        EXPECT_EQ(CephalometryLiveTable::Grade(r.value, r.norm, r.deviation), QString::fromLatin1(r.grade))
            << r.value << " " << r.deviation;
}

// Landmarks 0 (0,0,0), 1 (0,12.5,0), 2 (0,0,10) on the scene's X-ray picture, and one
// function of each kind the table treats apart.
class LiveTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scene = study.GetGeometry(0);
        picture = new Mivo::Images::InternalImage(-1);
        scene->internalImages.push_back(picture);
        // The table finds the calibration through this index into internalImages, so it has to
        // name the picture pushed above.
        scene->GetParameters().xRayIndex = 0;
        tracing = new Cephalometry(scene);
        picture->SetCephalometry(tracing);
        // Landmark 1 lies 12.5 from landmark 0 along y and landmark 2 lies along z, which gives
        // the length of 12.5 and the right angle used below.
        const Point at[3] = {Point(0, 0, 0), Point(0, 12.5f, 0), Point(0, 0, 10)};
        for (int i = 0; i < 3; ++i) {
            auto* p = new CephalometryPoint;
            // The id equals the place in the list, so a landmark number in a function means the
            // same landmark either way.
            p->id = i;
            p->position = at[i];
            p->placed = true;
            tracing->AppendPoint(p);
        }
        // One past the last index, so none of the three landmarks is the current one.
        tracing->SetCurrentPointIndex(3);
        // 12.5 against a norm of 10 with deviation 1 is 2.5 deviations off, hence two stars.
        Add(L"Length", L"L", 1, 0, 1, -1, -1, 10.0f, 1.0f);       // 0: 12.50, "**"
        // The middle argument is the vertex: from landmark 0 to 1 and to 2 makes 90 degrees, and
        // (90 - 80) / 5 gives two stars.
        Add(L"Angle", L"A", 4, 1, 0, 2, -1, 80.0f, 5.0f, true);   // 1: 90.00, "**"
        Add(L"Heading", L"H", 7, 0, 0, 0, 0, 0.0f, 0.0f);         // 2
        // For this task the first argument is the number of another function, not a landmark. The
        // value and the unit come from that row, although the angle flag is left false here.
        Add(L"Sum", L"S", 13, 1, -1, -1, -1, 0.0f, 1.0f);         // 3: unit of row 1
        Add(L"Missing", L"M", 1, 0, -1, -1, -1, 10.0f, 1.0f);     // 4: a removed landmark
        Add(L"Orphan sum", L"O", 13, 40, -1, -1, -1, 0.0f, 1.0f); // 5: no such function
    }
    // The default locale belongs to the whole process; left on German, it would change the decimal
    // separator in later tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    void Add(const wchar_t* name, const wchar_t* sign, int task, int a1, int a2, int a3, int a4, float norm,
             float dev, bool angle = false)
    {
        auto* f = new CephalometryFunction;
        // Read before the function is appended, so ids run from 0 and match the table rows.
        f->id = int(tracing->functions.size());
        f->name = name;
        f->sign = sign;
        f->task = task;
        f->arg1 = a1;
        f->arg2 = a2;
        f->arg3 = a3;
        f->arg4 = a4;
        f->exp = norm;
        f->dev = dev;
        f->angle = angle;
        tracing->AppendFunction(f);
    }
    // A cell outside the model also reads as an empty string, so an empty result says something
    // only once the row and column counts have been checked.
    QString Cell(const CephalometryLiveTable& table, int row, int column) const
    {
        return table.GetModel()->index(row, column).data().toString();
    }

    // Tables are locals of the test bodies and are gone before the study, so the tracing pointer
    // they hold stays valid for their whole life.
    Mivo::Studies::Study study{true};
    Mivo::Geometry::Geometry* scene = nullptr;
    Mivo::Images::InternalImage* picture = nullptr;
    Cephalometry* tracing = nullptr;
};

TEST_F(LiveTable, BuiltForTheAnalysisAndFilledOnRequest)
{
    CephalometryLiveTable table(tracing, nullptr);
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Cephalometry results"));
    EXPECT_TRUE(table.windowFlags() & Qt::WindowStaysOnTopHint);
    QWidget owner;
    // Declared after its parent, so it is destroyed first; in the other order the parent would
    // delete an object that lives on the stack.
    CephalometryLiveTable floating(tracing, &owner);
    EXPECT_TRUE(floating.isWindow()) << "a window of its own also with a parent";
    EXPECT_GE(table.minimumWidth(), 550);
    EXPECT_GE(table.minimumHeight(), 700);
    QStandardItemModel* model = table.GetModel();
    ASSERT_EQ(model->columnCount(), 7);
    ASSERT_EQ(model->rowCount(), 6);
    EXPECT_EQ(model->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Difference"));
    EXPECT_EQ(model->headerData(3, Qt::Vertical).toString(), QStringLiteral("3"));
    EXPECT_EQ(Cell(table, 0, 3), QString()) << "the constructor does not fill";

    picture->calibrated = true;
    table.UpdateTable();
    // Row 3 is 90 deviations off and gets the top grade. Rows 4 and 5 have no value, so value and
    // difference show a dash while norm and deviation still appear; row 5 finds no function to
    // take a unit from.
    struct Row
    {
        int row;
        const char *unit, *value, *expected, *deviation, *difference;
    } rows[] = {{0, "mm", "12.50", "10.00", "1.00", "**"},
                {1, "deg", "90.00", "80.00", "5.00", "**"},
                {3, "deg", "90.00", "0.00", "1.00", "****(*)"},
                {4, "mm", "-", "10.00", "1.00", "-"},
                {5, "", "-", "0.00", "1.00", "-"}};
    for (const Row& r : rows) {
        EXPECT_EQ(Cell(table, r.row, 2), QString::fromLatin1(r.unit)) << r.row;
        EXPECT_EQ(Cell(table, r.row, 3), QString::fromLatin1(r.value)) << r.row;
        EXPECT_EQ(Cell(table, r.row, 4), QString::fromLatin1(r.expected)) << r.row;
        EXPECT_EQ(Cell(table, r.row, 5), QString::fromLatin1(r.deviation)) << r.row;
        EXPECT_EQ(Cell(table, r.row, 6), QString::fromLatin1(r.difference)) << r.row;
    }
    // A heading shows its name only.
    EXPECT_EQ(Cell(table, 2, 0), QStringLiteral("Heading"));
    for (int column = 1; column < 7; ++column)
        EXPECT_EQ(Cell(table, 2, column), QString()) << column;
    // The second landmark is marked red.
    EXPECT_EQ(tracing->GetPoint(1)->colorR, 255);
    EXPECT_EQ(tracing->GetPoint(1)->colorG, 0);
    // A missing value carries no value role.
    EXPECT_FALSE(model->index(4, 1).data(Qt::UserRole + 5).isValid());
    // The unrounded number is stored under this role in column 1, apart from the two-decimal text
    // shown in column 3.
    EXPECT_FLOAT_EQ(model->index(0, 1).data(Qt::UserRole + 5).toFloat(), 12.5f);
}

TEST_F(LiveTable, UncalibratedPictureGradesAnglesOnly)
{
    CephalometryLiveTable table(tracing, nullptr);
    picture->calibrated = false;
    table.UpdateTable();
    // A length needs the picture's scale, so its value and grade turn into dashes; the norm and
    // the deviation do not depend on it.
    EXPECT_EQ(Cell(table, 0, 3), QStringLiteral("-"));
    EXPECT_EQ(Cell(table, 0, 4), QStringLiteral("10.00"));
    EXPECT_EQ(Cell(table, 0, 5), QStringLiteral("1.00"));
    EXPECT_EQ(Cell(table, 0, 6), QStringLiteral("-"));
    // An angle is the same at any scale and keeps its value and grade.
    EXPECT_EQ(Cell(table, 1, 3), QStringLiteral("90.00"));
    EXPECT_EQ(Cell(table, 1, 6), QStringLiteral("**"));
    // An X-ray index that names no picture counts as uncalibrated.
    picture->calibrated = true;
    // The picture itself is calibrated again here, so the dash below comes from the index alone.
    scene->GetParameters().xRayIndex = 5;
    table.UpdateTable();
    EXPECT_EQ(Cell(table, 0, 3), QStringLiteral("-"));
}

TEST_F(LiveTable, ValuesFollowTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    picture->calibrated = true;
    CephalometryLiveTable table(tracing, nullptr);
    table.UpdateTable();
    EXPECT_EQ(Cell(table, 0, 3), QStringLiteral("12,50"));
    EXPECT_EQ(Cell(table, 0, 4), QStringLiteral("10,00"));
}

TEST_F(LiveTable, ClickPassesTheRowToTheHighlighting)
{
    picture->calibrated = true;
    CephalometryLiveTable table(tracing, nullptr);
    table.UpdateTable();
    // The column clicked makes no difference to the highlighting; the row picks the function.
    table.OnResultTableClicked(table.GetModel()->index(1, 4));
    // The kind is the function's task, 4 for the angle, and the arguments arrive in the order
    // given to Add: 1, 0, 2.
    EXPECT_EQ(tracing->highlightedKind, 4);
    EXPECT_EQ(tracing->highlightedRow, 1);
    EXPECT_EQ(tracing->highlightedArgs[0], 1);
    EXPECT_EQ(tracing->highlightedArgs[2], 2);
    EXPECT_FLOAT_EQ(tracing->highlightedValue, 90.0f);
    EXPECT_TRUE(tracing->highlightedAngle);
    // A heading passes kind 0 and no arguments.
    table.OnResultTableClicked(table.GetModel()->index(2, 0));
    // The heading's own task is 7, yet it is passed on as 0.
    EXPECT_EQ(tracing->highlightedKind, 0);
    EXPECT_EQ(tracing->highlightedRow, 2);
    EXPECT_EQ(tracing->highlightedArgs[0], 0);
    EXPECT_FALSE(tracing->GetPoint(0)->showIt);
    // The same row again ends it.
    table.OnResultTableClicked(table.GetModel()->index(2, 3));
    // The second click was in column 3 and the first in column 0, so the row alone decides. With
    // -1 nothing is highlighted and the hidden landmark shows again.
    EXPECT_EQ(tracing->highlightedKind, -1);
    EXPECT_TRUE(tracing->GetPoint(0)->showIt);
}

TEST_F(LiveTable, DiagnosisIsTypedThroughButNotWrittenBackByARefill)
{
    tracing->diagnosis = L"Class II";
    CephalometryLiveTable table(tracing, nullptr);
    // Connected before the refill, so a textChanged sent while the box is filled would be counted.
    // The refill has to keep it silent, or it would look like typing and write the text back.
    QSignalSpy edits(table.GetDiagnosisEdit(), &QTextEdit::textChanged);
    table.UpdateTable();
    EXPECT_EQ(table.GetDiagnosisEdit()->toPlainText(), QStringLiteral("Class II"));
    EXPECT_EQ(edits.count(), 0);
    // Unlike the refill, this change sends textChanged, which carries the text into the tracing.
    table.GetDiagnosisEdit()->setPlainText(QStringLiteral("Class III, open bite"));
    EXPECT_EQ(tracing->diagnosis, L"Class III, open bite");
    table.SetCephalometry(nullptr);
    // With the tracing detached the box still accepts text, but nothing is written to the tracing
    // it showed before.
    table.GetDiagnosisEdit()->setPlainText(QStringLiteral("detached"));
    EXPECT_EQ(tracing->diagnosis, L"Class III, open bite");
}

TEST_F(LiveTable, HalfTransparentWhileTheMouseIsAway)
{
    CephalometryLiveTable table(tracing, nullptr);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&table, &leave);
    // Qt keeps the opacity as a whole number up to 255, so 0.5 comes back as 127 / 255, about
    // 0.498; hence the tolerance.
    EXPECT_NEAR(table.windowOpacity(), 0.5, 0.01);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&table, &enter);
    EXPECT_NEAR(table.windowOpacity(), 0.9, 0.01);
}

} // namespace
