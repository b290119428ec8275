// The arches panel driven through its controls and slots against a real study whose
// arches load their forms from the stand-in wire library.
#include "arches/arch_fakecatalog.h"
#include "arches/architems.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archshape.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "components/tabwidgets/archestabwidget.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBox>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Mivo::Components::ArchesTabWidget;
using Mivo::Components::DoubleSpinBox;
using Mivo::Math::Point;

namespace {

// The history is one process-wide instance, so steps recorded in one test stay visible to the next
// unless someone clears them. The fixture clears it at both ends, which lets the tests compare
// absolute undo counts.
Mivo::History::HistoryManager& ArchesTabWidgetTestHistory()
{
    return Mivo::History::HistoryManager::Instance();
}

class ArchesPanelTest : public ::testing::Test
{
protected:
    // The list of accepted wires is filled before the panel is created and updated, because the
    // form combo takes its "(*)" mark for id 103 from it. If the scene is missing, the fatal
    // assertion ends the setup and gtest skips the test body but still runs TearDown.
    void SetUp() override
    {
        ArchesTabWidgetTestHistory().Clear();
        ArchTest::AcceptedWires() = {103};
        study.reset(new Mivo::Studies::Study(false));
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
        scene = study->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        scene->SetUpperLowerVisible(true, true);
        panel.reset(new ArchesTabWidget(nullptr));
        panel->Update(study.get());
    }
    // The order matters: the panel goes first because it was handed a bare pointer to the study,
    // and the history is emptied while the study still exists, so no recorded step outlives the
    // scene it belongs to. The accepted wires are shared between tests and must be emptied as
    // well.
    void TearDown() override
    {
        panel.reset();
        ArchesTabWidgetTestHistory().Clear();
        study.reset();
        ArchTest::AcceptedWires().clear();
    }
    // Types the value into the box and finishes the edit as the user would.
    static void Type(DoubleSpinBox* box, const QString& text)
    {
        // The focus event is sent straight to the box, so the edit starts properly even when the
        // test window never receives real keyboard focus.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &focus);
        // Selecting the old text makes the typed characters replace it instead of being inserted
        // into it.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The type code derived from the index is what makes the new object count as that tooth. It
    // has to be set before a test refreshes the panel, and the returned pointer is for use within
    // the test, which does not delete it.
    Mivo::Geometry::GeometryObject* AddTooth(int index)
    {
        auto* tooth = new Mivo::Geometry::GeometryObject(scene, false);
        tooth->SetTypeCode(Mivo::Geometry::Geometry::GetToothTypeCode(index));
        scene->AppendGeometryObject(tooth);
        return tooth;
    }

    // Declared first so that it is constructed before the study and destroyed after it; the arches
    // load their forms from it while the study's geometry is created.
    ArchTest::FakeWireCatalog catalog;
    std::unique_ptr<Mivo::Studies::Study> study;
    // Borrowed from the study; it dangles once the study is reset.
    Mivo::Geometry::Geometry* scene = nullptr;
    std::unique_ptr<ArchesTabWidget> panel;
};

TEST_F(ArchesPanelTest, PanelAxesMapOntoTheArchFieldsWithUndo)
{
    const ArchesTabWidget::JawPage& upper = panel->GetMaxillaPage();
    Mivo::Arches::ArchMaxilla* arch = scene->GetArchMaxilla();
    panel->show();
    // Panel x is the arch's x with the sign turned, so 5.0 typed here arrives as -5.0.
    Type(upper.positionSpinBoxes[0], QStringLiteral("5.0"));
    EXPECT_FLOAT_EQ(arch->GetPosition().x, -5.0f);
    panel->Update(study.get());
    // Panel y is the arch's z with the sign kept. The x set before must survive, since the slot
    // writes back a whole point with one component replaced.
    Type(upper.positionSpinBoxes[1], QStringLiteral("3.0"));
    EXPECT_FLOAT_EQ(arch->GetPosition().z, 3.0f);
    EXPECT_FLOAT_EQ(arch->GetPosition().x, -5.0f);

    // The other axes through the slots: component and sign of each.
    const struct
    {
        // A pointer to the slot and a pointer to the point's component let one loop check every
        // row. A new axis needs a row with its slot, its target component, the kind of value and
        // the sign.
        void (ArchesTabWidget::*slot)(double, bool);
        float Point::*component;
        bool rotation;
        bool scale;
        float sign;
    } rows[] = {
        {&ArchesTabWidget::MaxillaPositionZChangedSlot, &Point::y, false, false, -1.0f},
        {&ArchesTabWidget::MaxillaRotationXChangedSlot, &Point::x, true, false, 1.0f},
        {&ArchesTabWidget::MaxillaRotationYChangedSlot, &Point::z, true, false, -1.0f},
        {&ArchesTabWidget::MaxillaRotationZChangedSlot, &Point::y, true, false, 1.0f},
        {&ArchesTabWidget::MaxillaScaleXChangedSlot, &Point::x, false, true, 1.0f},
        {&ArchesTabWidget::MaxillaScaleZChangedSlot, &Point::y, false, true, 1.0f},
    };
    for (const auto& row : rows) {
        (panel.get()->*row.slot)(1.5, true);
        // Scale is tested before rotation, and a row with neither flag reads the position. For the
        // first row 1.5 goes into position y as -1.5.
        const Point& p = row.scale      ? arch->GetScale()
                         : row.rotation ? arch->GetRotation()
                                        : arch->GetPosition();
        EXPECT_FLOAT_EQ(p.*row.component, 1.5f * row.sign);
    }
    EXPECT_FLOAT_EQ(arch->GetPosition().x, -5.0f); // whole point, one component replaced

    // The lower page edits the lower arch only.
    panel->MandiblePositionXChangedSlot(2.0, true);
    EXPECT_FLOAT_EQ(scene->GetArchMandible()->GetPosition().x, -2.0f);
    EXPECT_FLOAT_EQ(arch->GetPosition().x, -5.0f);
    // Undo takes back the latest step, which is the lower arch's move from 0 to -2. The upper
    // arch's earlier steps stay in the history.
    ArchesTabWidgetTestHistory().Undo();
    EXPECT_FLOAT_EQ(scene->GetArchMandible()->GetPosition().x, 0.0f);
}

TEST_F(ArchesPanelTest, FormsAreListedWithTheAcceptedMarkAndAnUndefinedCurrentForm)
{
    QComboBox* combo = panel->GetMaxillaPage().formComboBox;
    // The three entries come from the wire catalog in its own order, without an extra entry,
    // because the current form 101 is among them.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Straight"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("Br\u00e9sil (*)"));
    // The item data carries the wire id, not the row, so code that picks a form must read the
    // data: row 2 stands for id 103.
    EXPECT_EQ(combo->itemData(2).toInt(), 103);
    EXPECT_EQ(combo->currentIndex(), 0);

    // Choosing a form through the combo changes the arch's form, one undo step.
    combo->setCurrentIndex(2);
    EXPECT_EQ(scene->GetArchMaxilla()->GetCurrentWireID(), 103);
    ArchesTabWidgetTestHistory().Undo();
    EXPECT_EQ(scene->GetArchMaxilla()->GetCurrentWireID(), 101);

    // A current form that is no longer among the forms: one more entry, selected.
    Mivo::Arches::ArchMaxilla* arch = scene->GetArchMaxilla();
    // The vector holds plain pointers, so erasing the entry leaves the shape itself alive and
    // still current. This produces an arch whose current form is not in its list.
    Mivo::Arches::ArchShape* current = arch->m_vShapes.front();
    arch->m_vShapes.erase(arch->m_vShapes.begin());
    panel->Update(study.get());
    // Two forms are left, and the appended undefined entry brings the count back to three. It
    // keeps id 101, so the selection still names the real current form.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("Straight(UNDEFINED)"));
    EXPECT_EQ(combo->itemData(2).toInt(), 101);
    EXPECT_EQ(combo->currentIndex(), 2);
    // The shape goes back to its old place so that the arch's list is complete again before the
    // fixture destroys the study.
    arch->m_vShapes.insert(arch->m_vShapes.begin(), current);
}

TEST_F(ArchesPanelTest, ARefreshChangesNothingInTheScene)
{
    // Passing false changes the arch without recording a step. Clearing the history afterwards
    // gives the refresh a known zero to be measured against.
    scene->GetArchMaxilla()->SetPosition(Point(-4, -20, 2), false);
    scene->GetArchMandible()->SetRotation(Point(3, 5, 7), false);
    ArchesTabWidgetTestHistory().Clear();
    QSignalSpy spy(panel->GetMaxillaPage().positionSpinBoxes[0],
                   qOverload<double, bool>(&DoubleSpinBox::valueChanged));
    // Refreshing twice also catches a panel that writes its displayed values back, since a turned
    // sign would then show up in the second pass.
    panel->Update(study.get());
    panel->Update(study.get());
    EXPECT_EQ(ArchesTabWidgetTestHistory().GetUndoCount(), 0);
    EXPECT_EQ(spy.count(), 0);
    // The box moved to 4.0, from arch x -4, and still sent no edit signal. The lower rotation box
    // 1 shows arch z with the sign turned, so 7 reads as -7.
    EXPECT_DOUBLE_EQ(panel->GetMaxillaPage().positionSpinBoxes[0]->value(), 4.0);
    EXPECT_DOUBLE_EQ(panel->GetMandiblePage().rotationSpinBoxes[1]->value(), -7.0);
    EXPECT_FLOAT_EQ(scene->GetArchMaxilla()->GetPosition().x, -4.0f);
}

TEST_F(ArchesPanelTest, BoltonButtonsFollowTheBoxAndTheGroupUncheckKeepsTheMode)
{
    const ArchesTabWidget::JawPage& lower = panel->GetMandiblePage();
    Mivo::Arches::ArchMandible* arch = scene->GetArchMandible();
    lower.showBoltonCheckBox->setChecked(true);
    EXPECT_TRUE(arch->IsShowBolton());
    // The radio buttons' enabled state is checked after a refresh from the arch, not straight
    // after the box was ticked.
    panel->Update(study.get());
    for (QRadioButton* button : lower.boltonButtons)
        EXPECT_TRUE(button->isEnabled());
    // The button's position in the list matches the mode it sets: button 1 gives mode 1.
    lower.boltonButtons[1]->click();
    EXPECT_EQ(arch->GetBoltonMode(), 1);
    // The group unchecks the previous button with false: that changes nothing.
    panel->MandibleBoltonMeasurementsClickedSlot(false);
    panel->MandibleBoltonNothingClickedSlot(false);
    EXPECT_EQ(arch->GetBoltonMode(), 1);
    // A slot called with true does set its mode, here 2, which shows that the two calls with false
    // were ignored because of their argument.
    panel->MandibleBoltonNothingClickedSlot(true);
    EXPECT_EQ(arch->GetBoltonMode(), 2);

    lower.showBoltonCheckBox->setChecked(false);
    EXPECT_FALSE(arch->IsShowBolton());
    panel->Update(study.get());
    for (QRadioButton* button : lower.boltonButtons)
        EXPECT_FALSE(button->isEnabled());
    // The box itself must stay usable while its buttons are off, otherwise the display could not
    // be switched on again.
    EXPECT_TRUE(lower.showBoltonCheckBox->isEnabled());
}

TEST_F(ArchesPanelTest, SceneSwitchesAndTheHiddenJaw)
{
    // The global arches switch inverts whatever it is given.
    EXPECT_EQ(Mivo::Arches::ItemsOf(scene).showArchesGlobal, 0);
    // The argument has no influence: 0 turns the switch on, the first 2 turns it off and the next
    // 2 turns it on again. Calling the slot twice therefore restores the old state.
    panel->SetShowArchesGlobal(0);
    EXPECT_EQ(Mivo::Arches::ItemsOf(scene).showArchesGlobal, 1);
    panel->SetShowArchesGlobal(2);
    EXPECT_EQ(Mivo::Arches::ItemsOf(scene).showArchesGlobal, 0);
    panel->SetShowArchesGlobal(2);
    panel->Update(study.get());
    EXPECT_TRUE(panel->GetShowArchesCheckBox()->isChecked());

    // The width boxes store their own checked state.
    panel->GetMandiblePage().width66CheckBox->setChecked(false);
    EXPECT_FALSE(Mivo::Arches::ItemsOf(scene).lowerWidth66Shown);
    EXPECT_TRUE(Mivo::Arches::ItemsOf(scene).upperWidth66Shown);
    // The slot is told "checked" (2), but the box is unchecked and the stored flag follows the
    // box.
    panel->MandibleArch66WidthCB_Changed(2);
    EXPECT_FALSE(Mivo::Arches::ItemsOf(scene).lowerWidth66Shown);

    // With the lower jaw hidden every control of the lower page is off.
    scene->SetUpperLowerVisible(true, false);
    panel->Update(study.get());
    // The search is recursive, so it also reaches widgets nested inside the boxes. The check for a
    // non-empty list keeps the loop from passing without testing anything.
    const QList<QWidget*> lowerControls = panel->GetMandiblePage().page->findChildren<QWidget*>();
    ASSERT_FALSE(lowerControls.isEmpty());
    for (QWidget* control : lowerControls)
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    EXPECT_TRUE(panel->GetMaxillaPage().formComboBox->isEnabled());

    // The page shown follows the current arch; changing the page makes the other arch current.
    EXPECT_EQ(panel->GetJawPages()->currentIndex(),
              Mivo::Arches::ItemsOf(scene).IsMaxillaArchCurrent() ? 0 : 1);
    // Page 0 belongs to the upper arch and page 1 to the lower. Page 1 can be chosen here even
    // though the lower jaw is still hidden and its controls are off.
    panel->GetJawPages()->setCurrentIndex(0);
    EXPECT_TRUE(Mivo::Arches::ItemsOf(scene).IsMaxillaArchCurrent());
    panel->GetJawPages()->setCurrentIndex(1);
    EXPECT_FALSE(Mivo::Arches::ItemsOf(scene).IsMaxillaArchCurrent());

    // The panel's visibility reaches every scene; brackets on the arch follow the setting.
    panel->SetTabActive(true);
    EXPECT_EQ(scene->archesTabVisible, 1);
    panel->SetTabActive(false);
    EXPECT_EQ(scene->archesTabVisible, 0);
    EXPECT_EQ(Mivo::Arches::ItemsOf(scene).bracketsOnArchShown, 0);

    // Clipping the wires to the bracketed teeth is offered.
    EXPECT_TRUE(panel->GetCalculateBeginEndShapeButton()->isVisibleTo(panel.get()));
}

TEST_F(ArchesPanelTest, CanineDistanceIsMeasuredBetweenThePlacedBracketPoints)
{
    Mivo::Geometry::GeometryObject* right = AddTooth(2);
    Mivo::Geometry::GeometryObject* left = AddTooth(10);
    // Just the left tooth is moved and turned, so a distance taken from the raw bracket points
    // would differ from the placed one.
    Mivo::Math::Matrix moved;
    moved.Translate(3.0f, -1.0f, 2.0f);
    moved.RotateZ(30.0f);
    left->SetMatrix(moved);
    auto* a = new Mivo::Brackets::Bracket(scene, 2, 0);
    auto* b = new Mivo::Brackets::Bracket(scene, 10, 0);
    a->GetSettings().RestorePlanePoint(1, Point(-17, 4, 1), true);
    b->GetSettings().RestorePlanePoint(1, Point(16, 5, -1), true);
    Mivo::Brackets::ItemsOf(scene).brackets[2] = a;
    Mivo::Brackets::ItemsOf(scene).brackets[10] = b;
    panel->Update(study.get());

    // The test's own placement of both points: object matrix x scene matrix x current.
    const Mivo::Geometry::GeometryObjectIndirectMatrix indirect(scene, 255);
    Point placed[2];
    Mivo::Geometry::GeometryObject* teeth[2] = {right, left};
    const Point plane[2] = {Point(-17, 4, 1), Point(16, 5, -1)};
    for (int i = 0; i < 2; ++i) {
        // The factors must be multiplied in this order, because matrix multiplication does not
        // commute and the left tooth carries both a rotation and a shift.
        Mivo::Math::Matrix m = indirect.GetObjectMatrix(teeth[i]);
        m.Multiply(scene->GetSceneMatrix());
        m.Multiply(teeth[i]->GetCurrentMatrix());
        placed[i] = plane[i].Transform(m);
    }
    const double expected =
        std::sqrt(std::pow(placed[0].x - placed[1].x, 2) + std::pow(placed[0].y - placed[1].y, 2) +
                  std::pow(placed[0].z - placed[1].z, 2));
    // The expected text goes through the default locale like the panel's, so the check holds with
    // a decimal comma as well as with a point.
    EXPECT_EQ(panel->GetMaxillaPage().width33Edit->text(), QLocale().toString(expected, 'f', 2) + QStringLiteral(" mm"));
    EXPECT_NE(expected, 33.0); // the rotation moved the left point
    // Without the lower canines' brackets the lower field stays at 0.
    EXPECT_EQ(panel->GetMandiblePage().width33Edit->text(), QLocale().toString(0.0, 'f', 2) + QStringLiteral(" mm"));
}

} // namespace

TEST_F(ArchesPanelTest, ArchLengthsLessTheirClippingsGoIntoTheCard)
{
    Mivo::Arches::ArchMaxilla* upper = scene->GetArchMaxilla();
    Mivo::Arches::ArchMandible* lower = scene->GetArchMandible();
    ASSERT_NE(upper->GetCurrentShape(), nullptr);
    ASSERT_NE(lower->GetCurrentShape(), nullptr);
    // The upper wire loses 2 + 3 = 5 at its ends and the lower one 1.5 at its end alone, so mixing
    // up the jaws or the ends gives a wrong card value.
    panel->MaxillaBeginClipingChangedSlot(2.0, true);
    panel->MaxillaEndClipingChangedSlot(3.0, true);
    panel->MandibleEndClipingChangedSlot(1.5, true);
    ASSERT_GT(upper->GetLength(), 5.0f);
    ASSERT_EQ(scene->rusianCardData, nullptr);
    // The clipping edits came before this, so the flag is reset to let the final check prove that
    // copying to the card marks the study by itself.
    study->modified = 0;
    panel->CopyToRusianMeasureClicked();
    ASSERT_NE(scene->rusianCardData, nullptr);
    // The upper length goes into the first row and the lower into the last. With a wire of length
    // 40 the rows would read 35 and 38.5, and the ten rows between them stay at 0.
    EXPECT_FLOAT_EQ(scene->rusianCardData->archSizes[0], upper->GetLength() - 5.0f);
    EXPECT_FLOAT_EQ(scene->rusianCardData->archSizes[11], lower->GetLength() - 1.5f);
    for (int row = 1; row < 11; ++row)
        EXPECT_EQ(scene->rusianCardData->archSizes[row], 0.0f) << row;
    EXPECT_TRUE(study->IsModified());
}
