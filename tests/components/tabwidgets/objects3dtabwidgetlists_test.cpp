// The objects panel's lists, context menu, placement controls and object and group
// operations on a generated two-jaw study: the rows by jaw and group, a rebuild only when
// the scene changed, the pivot and transparency controls, one undo step per spin-box edit,
// the mirrored copy, removing hidden objects, the properties dialog checked against an
// outside mesh library, the intraoral points, the nerve diameter and the STL export.
#include "components/tabwidgets/objects3dtabwidget.h"

#include "components/dialogs/modalrunner.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/slider.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/point.h"
#include "studies/study.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QVariant>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using Mivo::Components::ListWidget;
using Mivo::Components::ModalRunner;
using Mivo::Components::Objects3DTabWidget;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

// Shorthand for the process-wide undo history. The tests share that one instance, so steps left by
// one test would show in the counts of the next; SetUp and TearDown therefore clear it, and a test
// clears it again just before the action whose steps it counts.
Mivo::History::HistoryManager& Undos()
{
    return Mivo::History::HistoryManager::Instance();
}

// Installs a runner that answers the panel's dialogs for as long as this object lives. The
// destructor sets no runner at all instead of bringing back an earlier one, so two of these must
// not overlap. The lambdas passed in capture locals by reference, so those locals have to be
// declared before this object and thus outlive it.
struct Objects3DTabWidgetListsTestAnswering
{
    explicit Objects3DTabWidgetListsTestAnswering(ModalRunner::Runner runner) { ModalRunner::SetRunner(std::move(runner)); }
    ~Objects3DTabWidgetListsTestAnswering() { ModalRunner::SetRunner(nullptr); }
};

// The number of facets admesh reads from the file; -1 when admesh cannot run.
long AdmeshFacets(const QString& path)
{
    QProcess admesh;
    admesh.start(QStringLiteral("admesh"), {path});
    // Waits up to 30 seconds. The wait also fails when the program could not be started, which is
    // how a missing admesh ends as -1; since the callers compare the result with a real facet
    // count, they then fail instead of being skipped.
    if (!admesh.waitForFinished(30000))
        return -1;
    // From a line such as "Number of facets : 12 12" the part after the first colon is taken, its
    // runs of blanks are collapsed and the first word is read, which gives 12. The later columns
    // are ignored.
    for (const QString& line : QString::fromLocal8Bit(admesh.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Number of facets")))
            return line.section(':', 1).simplified().section(' ', 0, 0).toLong();
    return -1;
}

// Gives each test a fresh scene with an upper jaw, a lower jaw and one tooth for each, plus a
// panel showing that study. Tests change the scene directly and then call SetStudy or
// UpdateTransformControls again, which is how the panel is made to catch up.
class Objects3DListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Undos().Clear();
        study.reset(new Mivo::Studies::Study(false));
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
        scene = study->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        upper = AddBox(0x0, L"Upper jaw", 0.0f, 10.0f);
        lower = AddBox(0x10000, L"Lower jaw", 0.0f, 10.0f);
        // An upper tooth's code is its number times 256, and a lower tooth adds 256 to the number
        // first: tooth 11 gives 2816 (0xB00), tooth 41 gives 297 * 256 = 76032 (0x12900). The
        // order of these four calls fixes the row numbers the tests use: jaw in row 0, tooth in
        // row 1 of each list.
        upperTooth = AddBox(11 * 256, L"Tooth 11", 20.0f, 2.0f);
        lowerTooth = AddBox((256 + 41) * 256, L"Tooth 41", 30.0f, 2.0f);
        // The panel is made after the four boxes exist, so the first SetStudy already fills both
        // lists with them.
        panel.reset(new Objects3DTabWidget(nullptr));
        panel->SetStudy(study.get());
    }

    void TearDown() override
    {
        // The order matters: the runner goes first so that no answer outlives its test, then the
        // panel, which refers to the study, then the undo steps made on the study's objects, and
        // the study itself last.
        ModalRunner::SetRunner(nullptr);
        panel.reset();
        Undos().Clear();
        study.reset();
    }

    // A closed, outward-facing box of 12 faces, size mm along each axis from (x, 0, 0).
    GeometryObject* AddBox(int code, const wchar_t* name, float x, float size)
    {
        // The object is handed to the scene by AppendGeometryObject below, and nothing in the
        // fixture deletes it. The returned pointer is for access only and is of use as long as the
        // study lives.
        auto* object = new GeometryObject(scene, false);
        object->SetTypeCode(code);
        object->CreateVertices(8);
        // The three low bits of i choose the corner: bit 0 moves along x, bit 1 along y, bit 2
        // along z. With x = 20 and size = 2, corner 5 (binary 101) lies at (22, 0, 2).
        for (int i = 0; i < 8; ++i)
            object->GetVertices()[i].position =
                Point(x + ((i & 1) ? size : 0.0f), (i & 2) ? size : 0.0f, (i & 4) ? size : 0.0f);
        // Two triangles for each side, wound so that the normals point outwards. For face 0, 2, 1
        // on the side z = 0 the edges run along +y and +x, and their cross product points to -z,
        // out of the box. The signed volume checks rely on this winding.
        static const uint32_t faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6},
                                              {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7},
                                              {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        object->CreateFaces(12);
        for (int i = 0; i < 12; ++i) {
            object->GetFaces()[i].a = faces[i][0];
            object->GetFaces()[i].b = faces[i][1];
            object->GetFaces()[i].c = faces[i][2];
        }
        // The bounding box is computed from the corners, so this has to come after they are filled
        // in. The name is then set without history so that building the scene adds no undo step
        // for it.
        object->UpdateBoundBox();
        object->SetNameWithoutHistory(name);
        scene->AppendGeometryObject(object);
        return object;
    }

    // A group of the objects, as the scene's grouping leaves it.
    GeometryGroup* Group(const std::vector<GeometryObject*>& members, const wchar_t* name)
    {
        // The id is taken from the scene before the members are tied to it, because membership is
        // held in each object's groupId and not in a list passed to the group. The panel is not
        // told; a test calls SetStudy afterwards to see the group's row.
        GeometryGroup* group = scene->AddGeometryGroup();
        group->SetId(scene->GetNewGeometryGroupId());
        group->GetParameters().name = name;
        for (GeometryObject* object : members)
            object->AccessParameters().groupId = group->GetId();
        return group;
    }

    // Writes the selection straight into the scene's parameters, past the panel and its lists. The
    // object is named by its type code, so a test that adds boxes must give them codes of their
    // own to know which one is meant.
    void SelectObject(int code)
    {
        scene->GetParameters().selectionIsObject = true;
        scene->GetParameters().selectedObjectType = code;
    }

    // Resets the object code to -1 along with choosing the group, so that no object stays selected
    // beside it.
    void SelectGroup(int id)
    {
        scene->GetParameters().selectionIsObject = false;
        scene->GetParameters().selectedObjectType = -1;
        scene->GetParameters().selectedGroupId = id;
    }

    // Returns the row texts from top to bottom. With shownOnly set, hidden rows are left out,
    // which tells the rows a user sees from those kept for the members of a group.
    static QStringList Rows(ListWidget* list, bool shownOnly)
    {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            if (!shownOnly || !list->item(i)->isHidden())
                rows << list->item(i)->text();
        return rows;
    }

    // The entries of the context menu the list opens, closed again at once.
    QStringList MenuEntries(ListWidget* list)
    {
        QStringList entries;
        // The slot below runs the menu's own event loop and returns after the menu has closed. The
        // timer must therefore be queued first: it fires inside that loop, reads the entries and
        // closes the menu. The lambda uses this call's locals, so a caller has to set up a
        // selection for which a menu does open.
        QTimer::singleShot(0, [&]() {
            if (QMenu* menu = panel->GetOpenContextMenu()) {
                // Separators are the one thing skipped. A hidden action would still be listed, so
                // a text missing from the result means that the panel did not put that entry into
                // the menu.
                for (QAction* action : menu->actions())
                    if (!action->isSeparator())
                        entries << action->text();
                menu->close();
            }
        });
        panel->CustomListContextMenuRequestedSlot(QPoint(5, 5), list);
        return entries;
    }

    // Declared before the panel, so that member destruction, which runs backwards, also removes
    // the panel before the study it refers to. The raw pointers in between give access to things
    // the fixture does not delete.
    std::unique_ptr<Mivo::Studies::Study> study;
    Mivo::Geometry::Geometry* scene = nullptr;
    GeometryObject* upper = nullptr;
    GeometryObject* lower = nullptr;
    GeometryObject* upperTooth = nullptr;
    GeometryObject* lowerTooth = nullptr;
    std::unique_ptr<Objects3DTabWidget> panel;
};

} // namespace

TEST_F(Objects3DListsTest, RowsFollowTheJawsAndGroupsStandAfterTheirMembers)
{
    // The group is made after SetUp has filled the lists, hence the second SetStudy before the
    // rows are read.
    GeometryGroup* group = Group({lower, lowerTooth}, L"Lower set");
    panel->SetStudy(study.get());
    ListWidget* upperList = panel->GetUpperList();
    ListWidget* lowerList = panel->GetLowerList();
    EXPECT_EQ(Rows(upperList, false), (QStringList{"Upper jaw", "Tooth 11"}));
    // Both members keep a hidden row; the group's own row follows them.
    EXPECT_EQ(Rows(lowerList, false), (QStringList{"Lower jaw", "Tooth 41", "Lower set"}));
    EXPECT_EQ(Rows(lowerList, true), (QStringList{"Lower set"}));
    // A row's id role holds the group's id on a group row and the type code on an object row. The
    // ungrouped role tells the two apart: 0 on this group's row, 1 on the row of a free object.
    const QListWidgetItem* groupRow = lowerList->item(2);
    EXPECT_EQ(groupRow->data(Objects3DTabWidget::kIdRole).toInt(), group->GetId());
    EXPECT_EQ(groupRow->data(Objects3DTabWidget::kUngroupedRole).toUInt(), 0u);
    const QListWidgetItem* toothRow = upperList->item(1);
    EXPECT_EQ(toothRow->data(Objects3DTabWidget::kIdRole).toInt(), 11 * 256);
    EXPECT_EQ(toothRow->data(Objects3DTabWidget::kUngroupedRole).toUInt(), 1u);
    EXPECT_EQ(toothRow->data(Objects3DTabWidget::kTemporaryRole).toUInt(), 0u);
    EXPECT_EQ(toothRow->checkState(), Qt::Checked);

    // The current rows follow the scene's selection.
    SelectGroup(group->GetId());
    // The group's row lies in the lower list at index 2, behind its two hidden members. The upper
    // list holds nothing of the selection, so its current row is cleared to -1 and does not stay
    // on an old choice.
    panel->SetStudy(study.get());
    EXPECT_EQ(lowerList->currentRow(), 2);
    EXPECT_EQ(upperList->currentRow(), -1);
}

TEST_F(Objects3DListsTest, UnchangedSceneKeepsItsRowsAndARenameRebuilds)
{
    // Each row is marked: a row that was kept still carries its mark, a row made anew does not
    // (comparing addresses would not tell, since a new row may take a freed row's memory).
    const int mark = Qt::UserRole + 77;
    std::vector<QListWidgetItem*> before;
    for (ListWidget* list : {panel->GetUpperList(), panel->GetLowerList()})
        for (int i = 0; i < list->count(); ++i) {
            // The marks count on through both lists, 0 and 1 in the upper, 2 and 3 in the lower,
            // so a row that was kept but moved would show up as well as one made anew.
            list->item(i)->setData(mark, int(before.size()));
            before.push_back(list->item(i));
        }
    // Changing the selection is not a change of content: SetStudy may move the current row but has
    // to leave the row items themselves in place.
    SelectObject(upperTooth->GetType());
    panel->SetStudy(study.get());
    std::vector<QListWidgetItem*> after;
    for (ListWidget* list : {panel->GetUpperList(), panel->GetLowerList()})
        for (int i = 0; i < list->count(); ++i) {
            EXPECT_EQ(list->item(i)->data(mark), QVariant(int(after.size())));
            after.push_back(list->item(i));
        }
    EXPECT_EQ(before, after);
    EXPECT_EQ(panel->GetUpperList()->currentRow(), 1);

    upperTooth->SetName(L"Tooth 11 (new)", true);
    panel->SetStudy(study.get());
    EXPECT_EQ(Rows(panel->GetUpperList(), false), (QStringList{"Upper jaw", "Tooth 11 (new)"}));
    // A new item has no data under the mark's role, so an invalid QVariant proves that the row was
    // built again and not just given a new text.
    EXPECT_FALSE(panel->GetUpperList()->item(1)->data(mark).isValid()) << "the renamed row was not made anew";

    // A hidden object, too, is a change the rows show.
    lowerTooth->GetParameters().visible = false;
    // The flag was written directly into the object, so no signal told the panel; it has to notice
    // the difference when it compares the scene with its rows.
    panel->SetStudy(study.get());
    EXPECT_EQ(panel->GetLowerList()->item(1)->checkState(), Qt::Unchecked);
}

TEST_F(Objects3DListsTest, WithoutAStudyTheListsAreEmptyAndDisabled)
{
    panel->SetStudy(nullptr);
    EXPECT_EQ(panel->GetUpperList()->count(), 0);
    EXPECT_FALSE(panel->GetUpperList()->isEnabled());
    EXPECT_FALSE(panel->GetLowerList()->isEnabled());
    EXPECT_FALSE(panel->findChild<QPushButton*>(QStringLiteral("SplitObjectButton"))->isEnabled());
    // The slots find no scene and do nothing.
    panel->RemoveHiddenObjectsActionTriggered();
    panel->ShowAllActionTriggered();
    // No timer is set here to close a menu, so the test also depends on the slot returning at once
    // without opening one. The undo count below covers this call and the two before it.
    panel->CustomListContextMenuRequestedSlot(QPoint(1, 1), panel->GetUpperList());
    EXPECT_EQ(Undos().GetUndoCount(), 0);
}

// Showing the panel puts the scene in its object mode and tells the scene; hiding tells it too.
TEST_F(Objects3DListsTest, ShowingThePanelTellsTheScene)
{
    panel->SetStudy(study.get());
    panel->visibilityChangedSlot(true);
    EXPECT_TRUE(scene->Panels().IsObjectsPanelVisible());
    EXPECT_EQ(scene->GetMode(), 6);
    panel->visibilityChangedSlot(false);
    EXPECT_FALSE(scene->Panels().IsObjectsPanelVisible());
}

TEST_F(Objects3DListsTest, TickingARowShowsAndHidesItsObjectOrGroup)
{
    GeometryGroup* group = Group({lower, lowerTooth}, L"Lower set");
    panel->SetStudy(study.get());
    // Setting the check state from code emits the list's change signal just as a click on the box
    // does, so this runs the panel's own handling. The object is found through the row, and the
    // jaw in row 0 has to stay shown.
    panel->GetUpperList()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(upperTooth->GetVisibleFlag());
    EXPECT_TRUE(upper->GetVisibleFlag());
    panel->GetUpperList()->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(upperTooth->GetVisibleFlag());
    // Row 2 is the group's row, after the two hidden rows of its members.
    panel->GetLowerList()->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(group->IsVisible());
}

TEST_F(Objects3DListsTest, PivotBoxZeroesTheSpinBoxesAndTheSliderNeedsAShownSelection)
{
    Mivo::Math::Matrix moved;
    // Three different distances, so that a swapped axis or a wrong sign cannot go unseen: model
    // (3, 4, 5) must appear in the boxes as -3, 5 and -4.
    moved.Translate(3.0f, 4.0f, 5.0f);
    upperTooth->GetParameters().transform = moved;
    auto* slider = panel->findChild<Mivo::Components::Slider*>(QStringLiteral("TransparencySlider"));
    auto* pivot = panel->findChild<QCheckBox*>(QStringLiteral("UsePivotPointCheckBox"));
    std::vector<Mivo::Components::DoubleSpinBox*> boxes;
    for (const char* name : {"TranslationSpinBox1", "TranslationSpinBox2", "TranslationSpinBox3",
                             "RotationSpinBox1", "RotationSpinBox2", "RotationSpinBox3"})
        boxes.push_back(panel->findChild<Mivo::Components::DoubleSpinBox*>(QLatin1String(name)));

    // Before the test selects anything the slider is off and rests at 1000. With a selection it
    // follows the object's alpha, where 0.5 is shown as 50.
    panel->UpdateTransformControls();
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(slider->value(), 1000);

    SelectObject(upperTooth->GetType());
    upperTooth->GetParameters().color.alpha = 0.5f;
    panel->UpdateTransformControls();
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(slider->value(), 50);
    // Model x, y, z shown as -x, z, -y.
    EXPECT_NEAR(boxes[0]->value(), -3.0, 1e-4);
    EXPECT_NEAR(boxes[1]->value(), 5.0, 1e-4);
    EXPECT_NEAR(boxes[2]->value(), -4.0, 1e-4);

    // Toggling the box refreshes the spin boxes by itself; UpdateTransformControls is not called
    // here. The zeros are display values: after unticking, the second box shows 5 again, so the
    // object's own transform was not overwritten.
    pivot->setChecked(true);
    for (Mivo::Components::DoubleSpinBox* box : boxes)
        EXPECT_EQ(box->value(), 0.0) << box->objectName().toStdString();
    pivot->setChecked(false);
    EXPECT_NEAR(boxes[1]->value(), 5.0, 1e-4);

    // A hidden selection has no transparency to change.
    upperTooth->GetParameters().visible = false;
    panel->UpdateTransformControls();
    EXPECT_FALSE(slider->isEnabled());
}

TEST_F(Objects3DListsTest, ASpinBoxEditMovesTheSelectionAsOneUndoStep)
{
    // The first model set holds the models as taken: its objects do not move.
    SelectObject(lower->GetType());
    // The study's active index is 0 here, which makes this the first model set; its spin box is
    // disabled although an object is selected.
    panel->UpdateTransformControls();
    auto* box = panel->findChild<Mivo::Components::DoubleSpinBox*>(QStringLiteral("TranslationSpinBox2"));
    EXPECT_FALSE(box->isEnabled());

    // A further model set moves its lower jaw.
    study->CreateGeometry();
    study->activeGeometryIndex = 1;
    // The scene member is pointed at the new model set because AddBox and SelectObject work on it.
    // The new jaw may share the code 0x10000 with the first one, since codes are looked up within
    // one scene.
    scene = study->GetActiveGeometry();
    GeometryObject* jaw = AddBox(0x10000, L"Lower jaw B", 0.0f, 10.0f);
    SelectObject(jaw->GetType());
    panel->SetStudy(study.get());
    panel->UpdateTransformControls();
    // Cleared after the set-up so that the count further down covers the spin-box edit alone.
    Undos().Clear();
    ASSERT_TRUE(box->isEnabled());
    // Three steps of one edit: only the first asks for an undo step.
    for (int i = 1; i <= 3; ++i) {
        // The box is given its number and the slot is then called by hand with the flag that asks
        // for an undo step. It is true for i = 1 and false for 2 and 3, the way one continued edit
        // arrives.
        box->SetValue(double(i));
        panel->TranslationValueChangedSlot(double(i), i == 1);
    }
    // The second translation box stands for model z, so 3 in the box becomes z = 3. The undo step
    // holds the position from before the first of the three changes, which is why a single undo
    // goes back to 0 and not to 2.
    EXPECT_NEAR(jaw->GetMatrix().GetTranslation().z, 3.0f, 1e-3);
    EXPECT_EQ(Undos().GetUndoCount(), 1);
    Undos().Undo();
    EXPECT_NEAR(jaw->GetMatrix().GetTranslation().z, 0.0f, 1e-3);
    // What serves the further model sets is offered here.
    EXPECT_TRUE(panel->FindAction(QStringLiteral("Set current position as initial"))->isVisible());
}

TEST_F(Objects3DListsTest, ContextMenuOffersTheSelectionsActions)
{
    SelectObject(upperTooth->GetType());
    panel->SetStudy(study.get());
    // The selected tooth belongs to the upper jaw, so the menu offers the maxilla entry and leaves
    // out the mandible one.
    const QStringList objectMenu = MenuEntries(panel->GetUpperList());
    for (const char* text :
         {"Remove object", "Change object name", "Change object color", "Properties", "Reverse object",
          "Assign object as tooth", "Add phantom tooth", "Upload object", "Upload object with scan bodies",
          "Export object", "Optimization", "Remove small objects", "Objects movements lock",
          "Objects grouping lock", "Show maxilla with teeth only", "Remove all hidden objects"})
        EXPECT_TRUE(objectMenu.contains(QLatin1String(text))) << text;
    EXPECT_FALSE(objectMenu.contains(QStringLiteral("Show mandible with teeth only")));
    // What serves the further model sets is left out of the first one.
    EXPECT_FALSE(objectMenu.contains(QStringLiteral("Set current position as initial")));

    GeometryGroup* group = Group({lower, lowerTooth}, L"Lower set");
    SelectGroup(group->GetId());
    panel->SetStudy(study.get());
    const QStringList groupMenu = MenuEntries(panel->GetLowerList());
    for (const char* text : {"Remove group (ungroup objects)", "Change group name", "Change group color",
                             "Duplicate group", "Reverse group", "Show all"})
        EXPECT_TRUE(groupMenu.contains(QLatin1String(text))) << text;
    EXPECT_FALSE(groupMenu.contains(QStringLiteral("Remove object")));
    // The grouping lock disables ungrouping.
    scene->Locks().BlockObjectGrouping("secret", "");
    scene->Locks().UnblockObjectGrouping("wrong");
    // The entries are not needed here. The menu is opened once more so that the action is checked
    // in the state a user would meet after the lock came into force.
    MenuEntries(panel->GetLowerList());
    EXPECT_FALSE(panel->FindAction(QStringLiteral("Remove group (ungroup objects)"))->isEnabled());
}

TEST_F(Objects3DListsTest, ReverseObjectAddsAMirroredCopy)
{
    SelectObject(upperTooth->GetType());
    const size_t count = scene->GetGeometryObjects().size();
    panel->FindAction(QStringLiteral("Reverse object"))->trigger();
    ASSERT_EQ(scene->GetGeometryObjects().size(), count + 1);
    // The copy is read from the back of the scene's object list, so this relies on new objects
    // being added at the end.
    const GeometryObject* copy = scene->GetGeometryObjects().back();
    ASSERT_EQ(copy->GetVertexCount(), upperTooth->GetVertexCount());
    // In the world the copy's x runs the other way: its x values are the original's
    // reflected about one plane x = constant, its y values the same.
    std::vector<float> xa, xb, ya, yb;
    for (uint32_t i = 0; i < copy->GetVertexCount(); ++i) {
        // Both objects are taken into world coordinates with their own matrices, so the check
        // holds whether the mirroring was put into the corners or into the matrix of the copy.
        const Point a = upperTooth->GetVertices()[i].position.Transform(upperTooth->GetMatrix());
        const Point b = copy->GetVertices()[i].position.Transform(copy->GetMatrix());
        xa.push_back(a.x);
        xb.push_back(b.x);
        ya.push_back(a.y);
        yb.push_back(b.y);
    }
    // One list is sorted upwards and the other downwards so that each x meets its reflection
    // without relying on the corner order. About the plane x = 0, for example, 20 and 22 would
    // meet -20 and -22, and each sum would be 0; about another plane the sums are still all equal.
    std::sort(xa.begin(), xa.end());
    std::sort(xb.begin(), xb.end(), std::greater<float>());
    std::sort(ya.begin(), ya.end());
    std::sort(yb.begin(), yb.end());
    for (size_t i = 0; i < xa.size(); ++i) {
        EXPECT_NEAR(xa[i] + xb[i], xa[0] + xb[0], 1e-3);
        EXPECT_NEAR(ya[i], yb[i], 1e-3);
    }
    // Still closed and outward: the mirrored volume is the original's.
    EXPECT_NEAR(copy->GetVolume(), upperTooth->GetVolume(), 1e-3);
    // Mirroring alone turns a mesh inside out and would make this negative, so a positive value
    // shows that the winding of the faces was reversed too.
    EXPECT_GT(copy->GetSignedVolume(), 0.0);
}

TEST_F(Objects3DListsTest, ShowAndHideOperationsAndRemovingHiddenObjectsIsOneUndoStep)
{
    // This hides both upper objects and the next call swaps the picture, leaving the lower jaw and
    // its tooth hidden. Those two are what the removal below takes away: 4 objects become 2, and a
    // single undo brings back both.
    panel->ShowMandibleWithTeethOnlyActionTriggered();
    EXPECT_FALSE(upper->GetVisibleFlag());
    EXPECT_FALSE(upperTooth->GetVisibleFlag());
    EXPECT_TRUE(lower->GetVisibleFlag());
    EXPECT_TRUE(lowerTooth->GetVisibleFlag());
    panel->ShowMaxillaWithTeethOnlyActionTriggered();
    EXPECT_TRUE(upperTooth->GetVisibleFlag());
    EXPECT_FALSE(lowerTooth->GetVisibleFlag());

    Undos().Clear();
    bool asked = false;
    // The runner would note a question and answer No. The removal has to go through without
    // asking, so the flag stays false and the objects are gone all the same.
    Objects3DTabWidgetListsTestAnswering answers([&](QDialog&) {
        asked = true;
        return int(QMessageBox::No);
    });
    panel->FindAction(QStringLiteral("Remove all hidden objects"))->trigger();
    EXPECT_FALSE(asked);
    EXPECT_EQ(scene->GetGeometryObjects().size(), 2u);
    EXPECT_EQ(Undos().GetUndoCount(), 1);
    Undos().Undo();
    EXPECT_EQ(scene->GetGeometryObjects().size(), 4u);

    panel->FindAction(QStringLiteral("Hide all"))->trigger();
    EXPECT_FALSE(upper->GetVisibleFlag());
    panel->FindAction(QStringLiteral("Show all"))->trigger();
    EXPECT_TRUE(lowerTooth->GetVisibleFlag() && upper->GetVisibleFlag());
}

TEST_F(Objects3DListsTest, PropertiesOfATenMillimetreCubeMatchAnOutsideMeshLibrary)
{
    // A cube with an edge of 10 mm has a surface of 6 * 100 = 600 and a volume of 1000, which are
    // the numbers expected from the dialog and from the outside reading.
    GeometryObject* cube = AddBox(0x20000, L"Cube", 0.0f, 10.0f);
    SelectObject(cube->GetType());
    // The outside reading of the same mesh, written by the export.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cube.stl"));
    ASSERT_TRUE(cube->Export(file.toStdWString()));
    QProcess python;
    // The file is passed as the last argument and arrives as sys.argv[1]. The sign of the volume
    // is dropped, since the comparison is about size and not about winding.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, stl.mesh\n"
                                 "v, c, i = stl.mesh.Mesh.from_file(sys.argv[1])"
                                 ".get_mass_properties()\n"
                                 "print(abs(float(v)))"),
                  file});
    ASSERT_TRUE(python.waitForFinished(60000));
    const double outsideVolume = QString::fromLocal8Bit(python.readAllStandardOutput()).trimmed().toDouble();
    // If the script fails, its output is empty and converts to 0, so the test stops here and
    // prints Python's error text instead of blaming the dialog.
    ASSERT_NEAR(outsideVolume, 1000.0, 1e-3) << python.readAllStandardError().toStdString();

    std::vector<QStringList> shown;
    Objects3DTabWidgetListsTestAnswering answers([&](QDialog& dialog) {
        // Reads the three labels as they stand at that moment. It is called before and after the
        // click on the invert button, giving two sets of texts that must be equal: turning the
        // faces leaves surface, volume and face count alone.
        const auto read = [&]() {
            shown.push_back({dialog.findChild<QLabel*>(QStringLiteral("ObjectSurfaceLabel"))->text(),
                             dialog.findChild<QLabel*>(QStringLiteral("ObjectVolumeLabel"))->text(),
                             dialog.findChild<QLabel*>(QStringLiteral("ObjectFacesLabel"))->text()});
        };
        read();
        dialog.findChild<QPushButton*>(QStringLiteral("ObjectInvertButton"))->click();
        read();
        return int(QDialog::Accepted);
    });
    panel->FindAction(QStringLiteral("Properties"))->trigger();
    ASSERT_EQ(shown.size(), 2u);
    for (const QStringList& values : shown) {
        EXPECT_EQ(values[0], QStringLiteral("600"));
        EXPECT_NEAR(values[1].toDouble(), outsideVolume, 1e-3);
        EXPECT_EQ(values[2], QStringLiteral("12"));
    }
    // The faces turned inside out and back on undo.
    EXPECT_LT(cube->GetSignedVolume(), 0.0);
    // The label shows the volume without its sign, so the inversion can be seen only in the mesh's
    // signed volume: negative after the click and positive again after one undo.
    Undos().Undo();
    EXPECT_GT(cube->GetSignedVolume(), 0.0);
}

TEST_F(Objects3DListsTest, IntraoralInverseDirectionSwapsTwoPointsAndIgnoresOne)
{
    SelectObject(upperTooth->GetType());
    Mivo::Math::GeometryObjectPoint a, b;
    a.point = Point(1, 0, 0);
    a.typeCode = upperTooth->GetType();
    b.point = Point(2, 0, 0);
    b.typeCode = upperTooth->GetType();
    // One point has nothing to be swapped with, so the button must change nothing and leave no
    // undo step. With two points the order is reversed, and the first then has x = 2.
    upperTooth->GetParameters().specialPoints = {a};
    Undos().Clear();
    panel->IntraoralInversePointsButtonTriggered();
    EXPECT_EQ(Undos().GetUndoCount(), 0);

    upperTooth->GetParameters().specialPoints = {a, b};
    panel->IntraoralInversePointsButtonTriggered();
    EXPECT_EQ(Undos().GetUndoCount(), 1);
    EXPECT_FLOAT_EQ(upperTooth->GetParameters().specialPoints[0].point.x, 2.0f);
    panel->SetStudy(study.get());
    // With both points present the direction can be inverted, but there is no selected nerve or
    // further point here and the create button stays off.
    EXPECT_TRUE(panel->findChild<QPushButton*>(QStringLiteral("IntraoralInverseButton"))->isEnabled());
    EXPECT_FALSE(panel->findChild<QPushButton*>(QStringLiteral("IntraoralCreateButton"))->isEnabled());

    // Picks of the point tool reach the selected object only.
    panel->IntraoralSetPointsButtonTriggered();
    // The list is emptied directly, so the size checked at the end counts the picks alone. The
    // pick carrying the lower jaw's code is refused with false; the one carrying the selected
    // tooth's code is stored.
    upperTooth->GetParameters().specialPoints.clear();
    Mivo::Math::GeometryObjectPoint elsewhere = a;
    elsewhere.typeCode = lower->GetType();
    EXPECT_FALSE(scene->Picking().AddGeometryObjectPoint(elsewhere));
    EXPECT_TRUE(scene->Picking().AddGeometryObjectPoint(a));
    EXPECT_EQ(upperTooth->GetParameters().specialPoints.size(), 1u);
}

TEST_F(Objects3DListsTest, NerveDiameterShowsTwiceTheRadiusAndStoresHalf)
{
    GeometryObject* nerve = scene->AddSpline(L"Nerve");
    ASSERT_NE(nerve, nullptr);
    nerve->GetParameters().curveThickness = 1.25f;
    SelectObject(nerve->GetType());
    double offered = -1.0;
    Objects3DTabWidgetListsTestAnswering answers([&](QDialog& dialog) {
        // The cast is unchecked because the nerve's action is expected to run an input dialog and
        // no other window.
        auto& input = static_cast<QInputDialog&>(dialog);
        offered = input.doubleValue();
        // QInputDialog limits a value to its range, so 20 has to be an allowed diameter. The
        // stored thickness is a radius: 1.25 is offered as 2.5, and 20 is stored as 10.
        input.setDoubleValue(20.0);
        return int(QDialog::Accepted);
    });
    panel->SetNerveObjectDiameterActionTriggered();
    EXPECT_DOUBLE_EQ(offered, 2.5);
    EXPECT_FLOAT_EQ(nerve->GetParameters().curveThickness, 10.0f);
}

TEST_F(Objects3DListsTest, NameAndColourDialogsChangeOnlyWhenConfirmed)
{
    SelectObject(upperTooth->GetType());
    // The runner holds this by reference, so one runner serves both rounds. In the first round it
    // fills in the new name and colour and then cancels, which shows that edits in an unconfirmed
    // dialog are dropped; the old name offered again in the second round confirms it.
    bool accept = false;
    Objects3DTabWidgetListsTestAnswering answers([&](QDialog& dialog) {
        if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
            EXPECT_EQ(input->windowTitle(), QStringLiteral("Change object name"));
            EXPECT_EQ(input->textValue(), QStringLiteral("Tooth 11"));
            input->setTextValue(QStringLiteral("Renamed"));
        }
        if (auto* colours = qobject_cast<QColorDialog*>(&dialog))
            colours->setCurrentColor(QColor(255, 0, 0));
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    Undos().Clear();
    panel->ChangeObjectNameActionTriggered();
    panel->ChangeObjectColorActionTriggered();
    EXPECT_EQ(upperTooth->GetName(), L"Tooth 11");
    EXPECT_EQ(Undos().GetUndoCount(), 0);
    accept = true;
    panel->ChangeObjectNameActionTriggered();
    panel->ChangeObjectColorActionTriggered();
    EXPECT_EQ(upperTooth->GetName(), L"Renamed");
    EXPECT_EQ(upperTooth->GetParameters().color.ColorRedByte(), 255);
    EXPECT_EQ(upperTooth->GetParameters().color.ColorGreenByte(), 0);
    EXPECT_EQ(upperTooth->GetParameters().color.alpha, 1.0f);
}

TEST_F(Objects3DListsTest, ExportObjectWritesTheSelectionAsOneStlFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("export.stl"));
    Objects3DTabWidgetListsTestAnswering answers([&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files)
            return int(QDialog::Rejected);
        // The same path is chosen in both exports, so the group's file replaces the object's. The
        // facet counts tell them apart: 12 for the single box, then 12 + 12 = 24 for the two
        // members written as one mesh.
        files->selectFile(file);
        return int(QDialog::Accepted);
    });
    // Nothing selected: no dialog, no file.
    scene->GetParameters().selectedObjectType = -1;
    panel->ExportActionTriggered();
    EXPECT_FALSE(QFile::exists(file));

    SelectObject(upperTooth->GetType());
    panel->ExportActionTriggered();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(AdmeshFacets(file), long(upperTooth->GetFaceCount()));

    GeometryGroup* group = Group({lower, lowerTooth}, L"Lower set");
    SelectGroup(group->GetId());
    panel->ExportActionTriggered();
    EXPECT_EQ(AdmeshFacets(file), long(lower->GetFaceCount() + lowerTooth->GetFaceCount()));
}

TEST_F(Objects3DListsTest, CreateGroupFromVisibleGroupsTheShownObjects)
{
    // Hiding one tooth leaves three shown objects. The button puts those into a new group and
    // leaves the hidden one free, and a single undo ends the membership again.
    upperTooth->GetParameters().visible = false;
    Undos().Clear();
    panel->findChild<QPushButton*>(QStringLiteral("CreateGroupButton"))->click();
    ASSERT_EQ(scene->GetGeometryGroups().size(), 1u);
    EXPECT_TRUE(upper->IsInGroup());
    EXPECT_FALSE(upperTooth->IsInGroup());
    EXPECT_EQ(Undos().GetUndoCount(), 1);
    Undos().Undo();
    EXPECT_FALSE(upper->IsInGroup());
}

TEST_F(Objects3DListsTest, MoveUpToFirstContactStopsWhereTheToothTouches)
{
    // A lower tooth 5 mm below the upper jaw's underside (the jaw spans z 0 to 10).
    GeometryObject* tooth = AddBox((256 + 31) * 256, L"Tooth 31", 3.0f, 2.0f);
    Mivo::Math::Matrix below;
    // The tooth is 2 mm high, so at -7 it fills z from -7 to -5. It must rise 5 mm until its top
    // meets the jaw's underside at z = 0, which leaves its translation at -2. In x and y it lies
    // under the jaw, so contact is certain.
    below.Translate(0.0f, 0.0f, -7.0f);
    tooth->GetParameters().transform = below;
    // The lower jaw fills the same space as the upper one in this fixture. It is hidden together
    // with its tooth so that the upper jaw is the one shown object in the way.
    lower->GetParameters().visible = false;
    lowerTooth->GetParameters().visible = false;
    SelectObject(tooth->GetType());
    Undos().Clear();
    panel->MoveUpToFirstContact();
    EXPECT_NEAR(tooth->GetMatrix().GetTranslation().z, -2.0f, 0.02f);
    EXPECT_EQ(Undos().GetUndoCount(), 1);
    Undos().Undo();
    EXPECT_NEAR(tooth->GetMatrix().GetTranslation().z, -7.0f, 1e-4);
}

TEST_F(Objects3DListsTest, AnAssignedToothStaysSelectedUnderItsNewCode)
{
    SelectObject(lowerTooth->GetType());
    Objects3DTabWidgetListsTestAnswering answers([](QDialog& dialog) {
        if (auto* teeth = dialog.findChild<QComboBox*>(QStringLiteral("AssignToothComboBox")))
            teeth->setCurrentIndex(teeth->findText(QStringLiteral("Tooth 31")));
        return int(QDialog::Accepted);
    });
    panel->AsignObjectAsToothActionTriggered();
    // Tooth 31 gives (256 + 31) * 256 = 0x11F00. The selection is kept as a type code, so it has
    // to be changed along with the object's code; otherwise it would still name tooth 41 and find
    // nothing.
    EXPECT_EQ(lowerTooth->GetType(), 0x11F00);
    EXPECT_EQ(scene->GetSelectedGeometryObject(), lowerTooth);
    panel->SetStudy(study.get());
    EXPECT_EQ(panel->GetLowerList()->currentRow(), 1);
    EXPECT_EQ(panel->GetLowerList()->item(1)->text(), QStringLiteral("Tooth 31"));
}
