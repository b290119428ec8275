// The PAR index pop-ups offscreen: their radio groups, the scores of the listed overjet and
// overbite measurements, choosing a measurement, the buttons, and the section a pop-up shows
// and puts back.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "components/measurements/parindexbuccalocclusionwidget.h"
#include "components/measurements/parindexcenterlinewidget.h"
#include "components/measurements/parindexoverbitewidget.h"
#include "components/measurements/parindexoverjetwidget.h"
#include "components/measurements/parindexsegmentsumwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurementscenepart.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "studies/study.h"

// The directive stays inside this file's namespace: in a unity batch a file-scope one would
// reach the files compiled beside this one.
namespace ParIndexTests {

using namespace Mivo::Components;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

// Counts the checked buttons one by one instead of asking the group for its checked button, which
// would name one and hide a second. A result of 0 means an empty group; 2 or more means the
// buttons do not exclude each other.
int ParIndexTestCheckedCount(const QButtonGroup* group)
{
    int n = 0;
    for (QAbstractButton* button : group->buttons())
        n += button->isChecked() ? 1 : 0;
    return n;
}

GeometryObjectPoint ParIndexTestAt(float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.typeCode = 0;
    return p;
}

// An overlap measurement whose value is the given distance: the overjet along y, the
// overbite along z, from the second point to the third.
template <class Kind>
Kind* AddOverlap(Mivo::Geometry::Geometry* scene, const wchar_t* name, float value, bool alongY)
{
    // The scene's list takes the raw pointer and the caller gets the same one, so a returned
    // pointer dangles once a test deletes the listed measurements.
    auto* m = new Kind(scene, name);
    // The first two points coincide, so only the third sets the value: for 2.0 along z the points
    // are (0.5, 0, 0) twice and then (0.5, 0, 2), a distance of 2.
    m->AppendPointWithoutUndo(ParIndexTestAt(0.5f, 0.0f, 0.0f));
    m->AppendPointWithoutUndo(ParIndexTestAt(0.5f, 0.0f, 0.0f));
    m->AppendPointWithoutUndo(alongY ? ParIndexTestAt(0.5f, value, 0.0f) : ParIndexTestAt(0.5f, 0.0f, value));
    Mivo::Measurements::PartOf(scene).measurements.push_back(m);
    return m;
}

// The history is one instance shared by the tests of a process, so it is cleared on both sides of
// a test and undo counts start from zero. The scene pointer comes from the study and must not be
// used after the study is reset.
class PARIndexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        study.reset(new Mivo::Studies::Study(true));
        scene = study->GetActiveGeometry();
        // A fatal failure in SetUp makes the test framework skip the test body, which uses the
        // scene without checking it.
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override
    {
        // The study goes before the history is cleared, so a step recorded up to the end of its
        // destruction is dropped as well.
        study.reset();
        HistoryManager::Instance().Clear();
    }
    std::unique_ptr<Mivo::Studies::Study> study;
    Mivo::Geometry::Geometry* scene = nullptr;
};

} // namespace

TEST(PARIndexWidgets, GroupSettersCheckOneButtonOrNone)
{
    PARIndexBuccalOcclusionWidget buccal;
    // Each input takes its own range; a value without a button leaves the group empty.
    struct Case
    {
        // Member function pointers let one loop drive three setter and getter pairs, each tied to
        // the group it should act on. A setter that checked a button in another group would leave
        // the count for its own group wrong.
        void (PARIndexBuccalOcclusionWidget::*set)(int);
        int (PARIndexBuccalOcclusionWidget::*get)() const;
        QButtonGroup* group;
        int buttons;
    };
    const Case cases[] = {
        {&PARIndexBuccalOcclusionWidget::SetAnteroPosterior,
         &PARIndexBuccalOcclusionWidget::GetAnteroPosterior, buccal.GetAnteroPosteriorGroup(), 3},
        {&PARIndexBuccalOcclusionWidget::SetVertical, &PARIndexBuccalOcclusionWidget::GetVertical,
         buccal.GetVerticalGroup(), 2},
        {&PARIndexBuccalOcclusionWidget::SetTransverse, &PARIndexBuccalOcclusionWidget::GetTransverse,
         buccal.GetTransverseGroup(), 5},
    };
    for (const Case& c : cases) {
        // The loop takes its range from this number, so a mismatch ends the test. With 3 buttons
        // the values 0 to 2 each check one, and 3 is the first value past the end.
        ASSERT_EQ(c.group->buttons().size(), c.buttons);
        for (int value = 0; value < c.buttons; ++value) {
            (buccal.*c.set)(value);
            EXPECT_EQ((buccal.*c.get)(), value);
            EXPECT_EQ(ParIndexTestCheckedCount(c.group), 1);
            EXPECT_TRUE(c.group->exclusive());
        }
        (buccal.*c.set)(-1);
        // -1 is both the request for no button and the answer when none is checked, so an empty
        // group survives being read and set again.
        EXPECT_EQ((buccal.*c.get)(), -1);
        EXPECT_EQ(ParIndexTestCheckedCount(c.group), 0);
        (buccal.*c.set)(c.buttons);
        EXPECT_EQ((buccal.*c.get)(), -1);
    }

    PARIndexCenterlineWidget centreline;
    centreline.SetValue(2);
    EXPECT_EQ(centreline.GetValue(), 2);
    centreline.SetValue(-1);
    EXPECT_EQ(centreline.GetValue(), -1);
    EXPECT_EQ(ParIndexTestCheckedCount(centreline.GetGroup()), 0);

    PARIndexOverjetWidget overjet;
    overjet.SetMeasuredChoice(0);
    // Unlike the overbite pop-up, this one holds a choice and a class at the same time: setting
    // class 4 must leave choice 0 checked.
    overjet.SetClass(4);
    EXPECT_EQ(overjet.GetMeasuredChoice(), 0);
    EXPECT_EQ(overjet.GetClass(), 4);
    overjet.SetMeasuredChoice(-1);
    overjet.SetClass(-1);
    EXPECT_EQ(overjet.GetMeasuredChoice(), -1);
    EXPECT_EQ(overjet.GetClass(), -1);
    // A score of -1 means there is none, and the label shows a dash for it instead of a number.
    overjet.SetMeasuredScore(-1);
    EXPECT_EQ(overjet.GetScoreLabel()->text(), QStringLiteral("-"));
    overjet.SetMeasuredScore(3);
    EXPECT_EQ(overjet.GetScoreLabel()->text(), QStringLiteral("3"));
}

// Choice and class sit in one exclusive group, so one call sets both and at most one of the two
// getters returns something other than -1.
TEST(PARIndexWidgets, OverbiteChoiceAndClassShareOneGroup)
{
    PARIndexOverbiteWidget overbite;
    struct Case
    {
        int choice, classValue;
        int expectedChoice, expectedClass;
    };
    // The class wins when both are given; an unknown choice checks no choice button.
    const Case cases[] = {{0, -1, 0, -1},   {1, -1, 1, -1},  {-1, 2, -1, 2}, {1, 3, -1, 3},
                          {-1, -1, -1, -1}, {2, -1, -1, -1}, {2, 1, -1, 1}};
    for (const Case& c : cases) {
        // The class wins here too, so class 0 is checked before each case. A setter that did
        // nothing for the pair (-1, -1) would then show up as class 0 instead of -1.
        overbite.SetChoiceAndClass(1, 0); // something checked before
        overbite.SetChoiceAndClass(c.choice, c.classValue);
        EXPECT_EQ(overbite.GetChoice(), c.expectedChoice) << c.choice << " " << c.classValue;
        EXPECT_EQ(overbite.GetClass(), c.expectedClass) << c.choice << " " << c.classValue;
        EXPECT_LE(ParIndexTestCheckedCount(overbite.GetGroup()), 1);
        // Qt does not let the checked button of an exclusive group be unchecked directly, so
        // emptying the group means lifting exclusivity for a moment. This makes sure it is back
        // on, also after the cases that check nothing.
        EXPECT_TRUE(overbite.GetGroup()->exclusive());
    }
}

// Adds one overjet and one overbite per value, lets each pop-up list its own kind, and compares
// scores and entries by position. The order of the scene's list must therefore carry over to the
// selectors.
TEST_F(PARIndexTest, ListedMeasurementsAreScoredWithInclusiveThresholds)
{
    struct Case
    {
        float value;
        int overjet;
        int overbite;
    };
    // A limit belongs to the lower score. For the overjet 3.0 still gives 0 while 3.01 gives 1,
    // and 5, 7 and 9 are the last values for 1, 2 and 3. For the overbite 1, 2 and 3 are the last
    // values for those same scores, and anything larger here gives 4.
    const Case cases[] = {{0.5f, 0, 1}, {1.0f, 0, 1}, {2.0f, 0, 2}, {3.0f, 0, 3}, {3.01f, 1, 4},
                          {3.5f, 1, 4}, {5.0f, 1, 4}, {7.0f, 2, 4}, {9.0f, 3, 4}, {9.5f, 4, 4}};
    for (const Case& c : cases) {
        const std::wstring name = L"m" + std::to_wstring(c.value);
        AddOverlap<M::OverjetMeasurement>(scene, name.c_str(), c.value, true);
        AddOverlap<M::OverbiteMeasurement>(scene, name.c_str(), c.value, false);
    }
    PARIndexOverjetWidget overjet;
    PARIndexOverbiteWidget overbite;
    overjet.SetGeometry(scene);
    overbite.SetGeometry(scene);
    // The entry counts are fatal checks because the loop below indexes the scores by case number.
    ASSERT_EQ(overjet.GetSelector()->count(), int(std::size(cases)));
    ASSERT_EQ(overbite.GetSelector()->count(), int(std::size(cases)));
    ASSERT_EQ(overjet.GetScores().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString name = QString::fromStdWString(L"m" + std::to_wstring(cases[i].value));
        // Overjets and overbites were added in turn, so the overjet of case i stands at 2 * i.
        // Checking its value first separates a wrong distance from a wrong score.
        EXPECT_NEAR(Mivo::Measurements::PartOf(scene).measurements[2 * i]->GetValue(), cases[i].value, 1e-5);
        EXPECT_EQ(overjet.GetScores()[i], cases[i].overjet) << cases[i].value;
        EXPECT_EQ(overbite.GetScores()[i], cases[i].overbite) << cases[i].value;
        // An entry reads score, dash, name: the value 3.5 is listed as "1 - m3.500000" for the
        // overjet and "4 - m3.500000" for the overbite.
        EXPECT_EQ(overjet.GetSelector()->itemText(int(i)),
                  QStringLiteral("%1 - %2").arg(cases[i].overjet).arg(name));
        EXPECT_EQ(overbite.GetSelector()->itemText(int(i)),
                  QStringLiteral("%1 - %2").arg(cases[i].overbite).arg(name));
    }
}

TEST_F(PARIndexTest, ChoosingAMeasurementSetsItsScoreAndChoice)
{
    AddOverlap<M::OverbiteMeasurement>(scene, L"first", 0.5f, false);
    AddOverlap<M::OverbiteMeasurement>(scene, L"second", 3.5f, false);
    AddOverlap<M::OverjetMeasurement>(scene, L"jet", 6.0f, true);

    PARIndexOverbiteWidget overbite;
    // Class 2 is checked beforehand, so the checks below prove that picking a measurement moves
    // the shared group from the class to the choice.
    overbite.SetChoiceAndClass(-1, 2);
    overbite.SetGeometry(scene);
    // Index 1 is the overbite of 3.5, which is above 3 and so scores 4. The overjet in the same
    // scene takes up no entry in this selector.
    overbite.GetSelector()->setCurrentIndex(1);
    EXPECT_EQ(overbite.GetChoice(), 1);
    EXPECT_EQ(overbite.GetClass(), -1);
    EXPECT_EQ(overbite.GetMeasuredScore(), 4);
    EXPECT_EQ(overbite.GetScoreLabel()->text(), QStringLiteral("4"));
    EXPECT_TRUE(overbite.GetShowButton()->isEnabled());

    // A refill keeps the chosen entry while it exists; an emptied list disables Show.
    overbite.SetGeometry(scene);
    EXPECT_EQ(overbite.GetSelector()->currentIndex(), 1);
    EXPECT_TRUE(overbite.GetShowButton()->isEnabled());
    // The list holds raw pointers, so the measurements are deleted and the list emptied before
    // SetGeometry walks it again.
    for (M::Measurement* m : Mivo::Measurements::PartOf(scene).measurements)
        delete m;
    Mivo::Measurements::PartOf(scene).measurements.clear();
    overbite.SetGeometry(scene);
    EXPECT_EQ(overbite.GetSelector()->count(), 0);
    EXPECT_FALSE(overbite.GetShowButton()->isEnabled());
    // Only the user's choice sets a score: the refill left it.
    EXPECT_EQ(overbite.GetMeasuredScore(), 4);

    // The first overjet was deleted along with the overbites above, so this part needs a new one.
    AddOverlap<M::OverjetMeasurement>(scene, L"jet", 6.0f, true);
    PARIndexOverjetWidget overjet;
    overjet.SetMeasuredChoice(-1);
    overjet.SetGeometry(scene);
    // A combo box signals only a change of index. Going through -1 makes the step to 0 a real
    // change, whatever the fill had selected.
    overjet.GetSelector()->setCurrentIndex(-1);
    overjet.GetSelector()->setCurrentIndex(0);
    EXPECT_EQ(overjet.GetMeasuredChoice(), 0);
    // 6.0 lies above 5 and not above 7, which is score 2. The measured choice is 0 in this pop-up,
    // where the overbite pop-up has 1.
    EXPECT_EQ(overjet.GetMeasuredScore(), 2);
    overjet.SetGeometry(nullptr);
    EXPECT_EQ(overjet.GetSelector()->count(), 0);
}

TEST_F(PARIndexTest, ApplyEmitsAndHidesCancelOnlyHides)
{
    PARIndexBuccalOcclusionWidget buccal;
    PARIndexCenterlineWidget centreline;
    PARIndexOverjetWidget overjet;
    PARIndexOverbiteWidget overbite;
    overjet.SetGeometry(scene);
    overbite.SetGeometry(scene);
    QWidget* popups[] = {&buccal, &centreline, &overjet, &overbite};
    // The spy looks up the signal by its text through the meta-object, which works on a plain
    // QWidget pointer. The four classes can then share one loop.
    const char* applySignal[] = {SIGNAL(applyChanges()), SIGNAL(applyChanges()), SIGNAL(applyChanges()),
                                 SIGNAL(applyChanges())};
    for (size_t i = 0; i < std::size(popups); ++i) {
        QWidget* popup = popups[i];
        QSignalSpy spy(popup, applySignal[i]);
        popup->show();
        // The buttons are found by object name, so renaming one in a pop-up breaks this lookup,
        // which is used without a null check.
        QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
        EXPECT_FALSE(popup->isVisible());
        // Cancel is tried first while the count is still 0. The same spy then has to read exactly
        // 1 after Apply.
        EXPECT_EQ(spy.count(), 0);
        popup->show();
        QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("ApplyButton")), Qt::LeftButton);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(spy.count(), 1);
    }
    // Without a scene Apply still reports.
    PARIndexOverbiteWidget lone;
    QSignalSpy spy(&lone, SIGNAL(applyChanges()));
    lone.ApplyButtonClicked();
    lone.ShowOverbiteButtonClicked();
    lone.MakeOverbiteButtonClicked();
    // Three slots were called and one signal arrived: Show and Make do nothing visible here
    // without a scene, and only Apply emits.
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(PARIndexTest, SegmentTableRowsCarryTheirColours)
{
    PARIndexSegmentSumWidget table;
    table.AddRow(QStringLiteral("Segment (15-16)"), QStringLiteral("2"));
    table.AddRow(QStringLiteral("Sum"), QStringLiteral("-"));
    QTableWidget* t = table.GetTable();
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(t->rowHeight(0), 24);
    EXPECT_EQ(t->item(1, 1)->text(), QStringLiteral("-"));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            // Each cell is checked on its own, because the colours are carried by the items and
            // not only by the table.
            EXPECT_EQ(t->item(row, column)->background().color(), QColor(106, 115, 145));
            EXPECT_EQ(t->item(row, column)->foreground().color(), QColor(0, 0, 0, 255));
        }
    table.Clear();
    EXPECT_EQ(t->rowCount(), 0);
}

namespace {

// A block from x0 to x1 that a side section inside it cuts in two.
void AddBlock(Mivo::Geometry::Geometry* scene, int code, float x0, float x1)
{
    Mivo::Geometry::GeometryObject* block = scene->AddGeometryObject(code, std::to_wstring(code));
    ASSERT_NE(block, nullptr);
    block->CreateVertices(8);
    block->CreateFaces(12);
    // The bits of k pick the corner: bit 0 the x end, bit 1 y 0 or 7, bit 2 z 0 or 8. Corner 5 is
    // binary 101 and so lies at (x1, 0, 8).
    for (int k = 0; k < 8; ++k)
        block->GetVertices()[k].position =
            Point((k & 1) ? x1 : x0, (k & 2) ? 7.0f : 0.0f, (k & 4) ? 8.0f : 0.0f);
    // Two triangles per side, wound so that their normals point out of the block when x0 is less
    // than x1. Keep the corner order when changing a row, or that side turns inward.
    static const int faces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                     {2, 6, 7}, {2, 7, 3}, {1, 3, 7}, {1, 7, 5}, {0, 4, 6}, {0, 6, 2}};
    for (int f = 0; f < 12; ++f) {
        block->GetFaces()[f].a = uint32_t(faces[f][0]);
        block->GetFaces()[f].b = uint32_t(faces[f][1]);
        block->GetFaces()[f].c = uint32_t(faces[f][2]);
        block->GetFaces()[f].flags = 1;
    }
    // Normals and bounding box are derived from the vertices and faces, so both calls come after
    // those are filled in.
    block->CalculateNormals();
    block->UpdateBoundBox();
}

} // namespace

TEST_F(PARIndexTest, CancelKeepsTheSectionApplyPutsTheModelsBackUnrecorded)
{
    AddBlock(scene, 11 << 8, -4.0f, 4.0f);
    // The test compares addresses: putting the model back must return this very object to the
    // scene, not an equal copy.
    Mivo::Geometry::GeometryObject* const uncut = scene->objects[0];
    auto* bite = AddOverlap<M::OverbiteMeasurement>(scene, L"bite", 2.0f, false);
    auto* jet = AddOverlap<M::OverjetMeasurement>(scene, L"jet", 4.0f, true);
    (void)bite;
    (void)jet;

    PARIndexOverbiteWidget overbite;
    PARIndexOverjetWidget overjet;
    overbite.SetGeometry(scene);
    overjet.SetGeometry(scene);
    overbite.GetSelector()->setCurrentIndex(0);
    overjet.GetSelector()->setCurrentIndex(0);

    for (int pass = 0; pass < 2; ++pass) {
        // Each pass starts with an empty history, so showing the section must account for the
        // single undo step counted below.
        HistoryManager::Instance().Clear();
        if (pass == 0)
            QTest::mouseClick(overbite.GetShowButton(), Qt::LeftButton);
        else
            QTest::mouseClick(overjet.GetShowButton(), Qt::LeftButton);
        Mivo::Geometry::GeometryObject* const cut = scene->objects[0];
        EXPECT_NE(cut, uncut) << pass;
        // The cut object keeps a link to the one it replaced, and through it the original can be
        // found again.
        EXPECT_EQ(cut->GetUncutObject(), uncut) << pass;
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << pass;

        QWidget* popup = pass == 0 ? static_cast<QWidget*>(&overbite) : static_cast<QWidget*>(&overjet);
        popup->show();
        QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
        // Cancel hides the pop-up but leaves the cut object in the scene, which gives Apply
        // something to put back.
        EXPECT_EQ(scene->objects[0], cut) << pass;

        // The measurements were shown: hiding each is its own step; putting the models back
        // is none.
        for (M::Measurement* m : Mivo::Measurements::PartOf(scene).measurements)
            m->SetVisibleFlag(false);
        // The count is taken after the measurements are hidden. Otherwise Apply would record steps
        // for hiding them, and the unrecorded return of the model could not be told apart.
        const int before = HistoryManager::Instance().GetUndoCount();
        popup->show();
        QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("ApplyButton")), Qt::LeftButton);
        EXPECT_EQ(scene->objects[0], uncut) << pass;
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before) << pass;
    }

    // An index naming no measurement of the kind, or one without its first point, cuts
    // nothing and records nothing.
    HistoryManager::Instance().Clear();
    auto* open = new M::OverbiteMeasurement(scene, L"open");
    Mivo::Measurements::PartOf(scene).measurements.push_back(open);
    // The index counts within a kind, not in the scene's list. Overbite 1 is the one without
    // points and 2 is past the end; overjet 1 does not exist, although the only overjet stands at
    // position 1 of the list.
    for (int index : {-1, 1, 2})
        Mivo::Measurements::PartOf(scene).ShowOverbiteSection(index);
    Mivo::Measurements::PartOf(scene).ShowOverjetSection(1);
    EXPECT_EQ(scene->objects[0], uncut);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Apply hides the measurements of its own kind, each an undo step of its own.
    for (M::Measurement* m : Mivo::Measurements::PartOf(scene).measurements)
        m->SetVisibleFlag(true);
    // Making the measurements visible may leave steps of its own, so the history is emptied after
    // it and before Apply.
    HistoryManager::Instance().Clear();
    overbite.ApplyButtonClicked();
    EXPECT_FALSE(bite->IsVisible());
    EXPECT_FALSE(open->IsVisible());
    EXPECT_TRUE(jet->IsVisible());
    // Two overbites give two steps, including the one without points, while the overjet stays
    // visible. No section is shown at this moment, so nothing else is put back.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
}

TEST_F(PARIndexTest, MakeButtonsToggleTheTools)
{
    PARIndexOverbiteWidget overbite;
    PARIndexOverjetWidget overjet;
    overbite.SetGeometry(scene);
    overjet.SetGeometry(scene);
    QTest::mouseClick(overbite.findChild<QPushButton*>(QStringLiteral("MakeOverbiteButton")), Qt::LeftButton);
    EXPECT_EQ(scene->GetToolMode(), 17);
    // The overbite tool is still on here, so this click has to replace mode 17 with 18. Only a
    // second click on the same button returns the mode to 0.
    QTest::mouseClick(overjet.findChild<QPushButton*>(QStringLiteral("MakeOverjetButton")), Qt::LeftButton);
    EXPECT_EQ(scene->GetToolMode(), 18);
    QTest::mouseClick(overjet.findChild<QPushButton*>(QStringLiteral("MakeOverjetButton")), Qt::LeftButton);
    EXPECT_EQ(scene->GetToolMode(), 0);
}

} // namespace ParIndexTests
