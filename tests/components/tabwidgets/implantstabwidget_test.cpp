// The implants panel on a study with two implants: the item text, the list that survives
// an unchanged refresh, the selection as one undo step, the double click by position, the
// display switches, the jaw change that is saved, the leading implant, and the implants
// lock under two installation owners.
#include "components/tabwidgets/implantstabwidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QtTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/implants/importscanbodiesdialog.h"
#include "components/lab/passworddialog.h"
#include "components/tabwidgets/implantstabwidgetscene.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/slider.h"
#include "geometry/geometry.h"
#include "geometry/scenedrillguide.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepanels.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "implants/scanbodieslibrary.h"
#include "layers/layercontainer.h"
#include "studies/study.h"
#include "support/testutil.h"
#include <QDoubleSpinBox>
#include <QGroupBox>

using Mivo::Components::ImplantsTabWidget;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;

namespace {

// Returns a reference to the process-wide settings, so an installationId written through it stays
// in force for later tests until it is cleared.
Mivo::ApplicationSettings::ApplicationSettings& ProgramSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// A 10 mm body narrowing from 4.00 to 3.00 mm.
Mivo::Implants::ImplantSettings TaperedType(const wchar_t* name)
{
    Mivo::Implants::ImplantSettings type;
    type.name = name;
    type.producer = L"Maker";
    type.line = L"Line";
    type.GetLayer(0)->SetHeightVector({10.0});
    // One height takes two radii, one for each end of the segment. The item text prints diameters,
    // so 2.0 and 1.5 appear as 4.00 and 3.00.
    type.GetLayer(0)->SetRadiusVector({2.0, 1.5});
    return type;
}

// A pose shifted along x and not rotated, which keeps the implants of one scene apart.
Matrix ImplantsTabWidgetTestAt(float x)
{
    Matrix m;
    m.Translate(x, 0.0f, 0.0f);
    return m;
}

// A study holding two implants "A" and "B", the second selected.
std::unique_ptr<Mivo::Studies::Study> TwoImplants()
{
    // Built with true, the study already has an active scene, so no CreateGeometry call is needed
    // before it is used.
    auto study = std::make_unique<Mivo::Studies::Study>(true);
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    const Mivo::Implants::ImplantSettings a = TaperedType(L"A");
    const Mivo::Implants::ImplantSettings b = TaperedType(L"B");
    EXPECT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&a, ImplantsTabWidgetTestAt(-10.0f)));
    // The implant created last ends up selected, which is why the tests below expect row 1 to be
    // current and act on implants[1].
    EXPECT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&b, ImplantsTabWidgetTestAt(10.0f)));
    return study;
}

using Mivo::Components::ModalRunner;

// Answers the dialogs the panel runs while it lives.
struct ImplantsTabWidgetTestAnswering
{
    // The runner is static and shared by all dialogs, so two of these objects must not overlap:
    // the end of one would remove the runner of the other.
    explicit ImplantsTabWidgetTestAnswering(ModalRunner::Runner runner) { ModalRunner::SetRunner(std::move(runner)); }
    // The lambdas capture locals of the test by reference. Declaring this object after those
    // locals means it is destroyed first, so the runner is gone before they are.
    ~ImplantsTabWidgetTestAnswering() { ModalRunner::SetRunner(nullptr); }
};

// Loads into a new study, so whatever a test reads from the result came from the file and not from
// objects still in memory. A failed load is recorded as a test failure, but the study is returned
// all the same.
std::unique_ptr<Mivo::Studies::Study> Reopen(const QString& path)
{
    auto study = std::make_unique<Mivo::Studies::Study>(false);
    study->SetStudyFile(path.toStdWString(), nullptr);
    EXPECT_TRUE(study->Load(nullptr, false, false));
    return study;
}

} // namespace

// The index passed in is zero-based and printed plus one: 0 gives "(1)" and 4 gives "(5)". A new
// implant has no tooth and prints a dash. The fields are changed directly between the two calls,
// since the text is built afresh from the implant on each call and needs no panel.
TEST(ImplantsTabWidget, ItemText)
{
    auto study = TwoImplants();
    Mivo::Implants::Implant& implant = *study->GetActiveGeometry()->implants[0];
    const QChar x(0x00D7);
    const QString plain = QStringLiteral("Tooth: -\nA (1)\n(4.00 %1 10.00 %1 3.00)").arg(x);
    EXPECT_EQ(ImplantsTabWidget::GetImplantItemText(implant, 0), plain);
    implant.parameters.leading = true;
    implant.parameters.tooth = 36;
    EXPECT_EQ(ImplantsTabWidget::GetImplantItemText(implant, 4),
              QStringLiteral("Tooth: 36\nA (5)\n(4.00 %1 10.00 %1 3.00) (Leading)").arg(x));
}

// One long walk through a single panel. Later steps build on the selection and the flags left by
// the earlier ones, so their order matters.
TEST(ImplantsTabWidget, ListRefreshSelectionAndSwitches)
{
    auto study = TwoImplants();
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    ImplantsTabWidget panel(nullptr);
    panel.SetStudy(study.get(), true);
    Mivo::Components::ListWidget* list = panel.GetList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->item(0)->foreground().color(), QColor(255, 0, 0));
    // 256 is Qt::UserRole, the first role free for application data; the panel stores the
    // implant's packed colour there.
    EXPECT_EQ(list->item(0)->data(256).toUInt(), scene.implants[0]->parameters.color.PackColorRGB());
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);

    // An unchanged scene keeps the very items; a changed one is rebuilt.
    QListWidgetItem* first = list->item(0);
    panel.SetStudy(study.get(), true);
    EXPECT_EQ(list->item(0), first);

    // A row change selects the implant and its tooth position as one undo step.
    Mivo::Layers::ToothPositions& positions = study->GetLayers().parameters.toothPositions;
    // The teeth go into list 1 and that jaw is made current, so GetSelectedToothPositions reads
    // this list. Tooth 37 starts out selected, which makes a move to 36 visible.
    positions.currentJaw = 1;
    for (int tooth : {35, 36, 37}) {
        Mivo::Layers::ToothPosition position;
        position.toothNumber = tooth;
        position.selected = tooth == 37;
        positions.teeth[1].push_back(position);
    }
    // Ties implant 0 to a tooth in the list, so selecting its row has a tooth position to select
    // too.
    scene.implants[0]->parameters.tooth = 36;
    // The history is not cleared in this test, so the check compares against the present count and
    // not against a fixed number.
    const int steps = HistoryManager::Instance().GetUndoCount();
    // Changing the row in code emits the same signal as a click, and that is how the panel learns
    // of it.
    list->setCurrentRow(0);
    EXPECT_EQ(scene.GetParameters().selectedImplant, 0);
    ASSERT_EQ(positions.GetSelectedToothPositions().size(), 1u);
    EXPECT_EQ(positions.GetSelectedToothPositions()[0].toothNumber, 36);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    // A single Undo has to bring back both the implant (0 to 1) and the tooth (36 to 37). Two
    // separate steps would leave one of them behind.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().selectedImplant, 1);
    ASSERT_EQ(positions.GetSelectedToothPositions().size(), 1u);
    EXPECT_EQ(positions.GetSelectedToothPositions()[0].toothNumber, 37);
    scene.implants[0]->parameters.tooth = -1;
    // Undo changed the scene behind the list; the refresh has to bring the current row back in
    // line with the selected implant.
    panel.SetStudy(study.get(), true);
    EXPECT_EQ(list->currentRow(), 1);

    // Unchecking an item hides its implant.
    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(scene.implants[0]->IsVisible());

    // The display switches write the scene's flags; the safety-zones box needs the flag.
    panel.GetAbutmentsCheckBox()->setChecked(true);
    EXPECT_TRUE(scene.GetParameters().showAbutments);
    panel.GetImplantsCheckBox()->setChecked(false);
    EXPECT_FALSE(scene.GetParameters().showImplants);
    // Reverts the latest switch, the hiding of the implants; the abutments flag was set by an
    // earlier step.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetParameters().showImplants);
    // The second argument governs the safety-zones box alone here: with false that box is disabled
    // while the inserts box stays usable.
    panel.SetStudy(study.get(), false);
    EXPECT_FALSE(panel.GetSafetyZonesCheckBox()->isEnabled());
    EXPECT_TRUE(panel.GetInsertsCheckBox()->isEnabled());

    // A null study is a valid input: the list is emptied and the controls are disabled.
    panel.SetStudy(nullptr, true);
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(panel.GetLockAction()->isEnabled());
    EXPECT_FALSE(panel.GetImplantsCheckBox()->isEnabled());
}

// A refresh of an unchanged scene leaves the list as the user left it: the same items, the
// current row and the scroll position; a changed implant rebuilds it.
TEST(ImplantsTabWidget, UnchangedRefreshKeepsRowAndScrollPosition)
{
    auto study = std::make_unique<Mivo::Studies::Study>(true);
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    const Mivo::Implants::ImplantSettings type = TaperedType(L"T");
    // Thirty items are more than a panel 500 pixels high can show, so the list gets a scroll
    // range. The implants stand 6 apart, from x = 0 to x = 174.
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(
            Mivo::Implants::ItemsOf(scene).CreateImplant(&type, ImplantsTabWidgetTestAt(6.0f * float(i))));
    // Selected before the panel sees the study, so the first fill of the list has to pick up row
    // 25 by itself.
    scene.DrillGuide().SelectImplant(25, nullptr);
    ImplantsTabWidget panel(nullptr);
    panel.resize(300, 500);
    panel.show();
    // The scroll range depends on the laid-out size of the list, so the window must be on screen
    // before the bar is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, TestUtil::kWindowWaitMs));
    panel.SetStudy(study.get(), true);
    Mivo::Components::ListWidget* list = panel.GetList();
    ASSERT_EQ(list->count(), 30);
    EXPECT_EQ(list->currentRow(), 25);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // A position away from the top, so a refresh that jumped back to the start would change the
    // value. It is read back afterwards because halving rounds down.
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    // A mark only the existing items carry: a rebuilt list has new items without it (their
    // addresses may be the freed ones again, so the pointers cannot tell).
    constexpr int kMarkRole = Qt::UserRole + 99;
    list->item(0)->setData(kMarkRole, true);

    panel.SetStudy(study.get(), true);
    EXPECT_TRUE(list->item(0)->data(kMarkRole).toBool());
    EXPECT_EQ(list->currentRow(), 25);
    EXPECT_EQ(bar->value(), scrolled);

    // The lock state is among the things a refresh compares. Implant 3 is changed but the mark
    // sits on item 0, so its loss shows that the whole list was rebuilt and not just the changed
    // row.
    scene.implants[3]->SetLocked(true);
    panel.SetStudy(study.get(), true);
    EXPECT_FALSE(list->item(0)->data(kMarkRole).toBool());
    // 257 is Qt::UserRole + 1, where the item carries the lock state of its implant.
    EXPECT_TRUE(list->item(3)->data(257).toBool());
    EXPECT_EQ(list->currentRow(), 25);
}

// What a double click does depends on where it lands: the right half of the check box toggles the
// lock, the left half picks a colour, and the rest of the row renames. The positions are taken
// from the list's own rectangles, so the test does not depend on the style's box size.
TEST(ImplantsTabWidget, DoubleClickByPosition)
{
    auto study = TwoImplants();
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    ImplantsTabWidget panel(nullptr);
    panel.resize(300, 600);
    panel.show();
    // The item rectangles are meaningful once the list has been laid out, so the test waits for
    // the window first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, TestUtil::kWindowWaitMs));
    panel.SetStudy(study.get(), true);
    Mivo::Components::ListWidget* list = panel.GetList();
    QListWidgetItem* item = list->item(1);
    const QRect box = list->GetItemCheckRect(item);
    ASSERT_TRUE(box.isValid());
    // Builds the event by hand and passes it to the panel's handler, so no real mouse or event
    // loop is involved. The position is in the coordinates of the list's item rectangles.
    auto click = [&](QPoint at) {
        QMouseEvent event(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        panel.ImplantsItemDoubleClicked(&event);
    };

    // The right half toggles the movement lock.
    EXPECT_FALSE(scene.implants[1]->IsLocked());
    // QRect::right() is the last column inside the rectangle, so one less is still within the box
    // and well into its right half.
    click(QPoint(box.right() - 1, box.center().y()));
    EXPECT_TRUE(scene.implants[1]->IsLocked());

    // The left half asks for a colour.
    bool colourAsked = false;
    QString title;
    // Installed after the lock click, which must work without a dialog. One runner answers both
    // the colour and the rename dialog, and title keeps the latest window title, so after the last
    // click it is that of the rename dialog.
    ImplantsTabWidgetTestAnswering answers([&](QDialog& modal) {
        title = modal.windowTitle();
        if (auto* dialog = qobject_cast<QColorDialog*>(&modal)) {
            colourAsked = true;
            dialog->setCurrentColor(QColor(0, 255, 0));
        }
        if (auto* dialog = qobject_cast<QInputDialog*>(&modal)) {
            EXPECT_EQ(dialog->textValue(), QStringLiteral("B"));
            dialog->setTextValue(QStringLiteral("Renamed"));
        }
        // Accepting the dialog matters besides returning Accepted: a QColorDialog takes over its
        // current colour as the selected one when it is accepted.
        modal.accept();
        return int(QDialog::Accepted);
    });
    click(QPoint(box.left() + 1, box.center().y()));
    EXPECT_TRUE(colourAsked);
    EXPECT_FLOAT_EQ(scene.implants[1]->parameters.color.green, 1.0f);
    EXPECT_FLOAT_EQ(scene.implants[1]->parameters.color.red, 0.0f);

    // Elsewhere renames, undoably.
    click(QPoint(list->visualItemRect(item).right() - 5, list->visualItemRect(item).center().y()));
    // The click landed 5 pixels from the right end of the row, clear of the check box, so the name
    // dialog came up and replaced the stored title.
    EXPECT_EQ(title, QStringLiteral("Change name"));
    EXPECT_EQ(scene.implants[1]->parameters.name, L"Renamed");
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.implants[1]->parameters.name, L"B");
}

// Works in two stages: an inner scope edits and saves the study, then a second study is loaded
// from the same file. The scope ends first, so panel and study are gone before the file is read.
TEST(ImplantsTabWidget, JawChangeIsSavedAndLeadingImplant)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jaw.qel"));
    {
        auto study = TwoImplants();
        Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
        study->SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study->Save());
        // Saving has to clear the modified flag; otherwise the check after the jaw change would
        // prove nothing.
        ASSERT_FALSE(study->IsModified());
        ImplantsTabWidget panel(nullptr);
        panel.SetStudy(study.get(), true);

        // The context menu offers the other jaw, and the leading choice until made.
        auto texts = [&]() {
            // Asks the panel for its actions on each call, so the texts follow the present
            // selection. The list can hold null entries, hence the test before use.
            QStringList out;
            for (QAction* a : panel.GetContextActions())
                if (a)
                    out << a->text();
            return out;
        };
        EXPECT_TRUE(texts().contains(QStringLiteral("Set as mandibular")));
        EXPECT_FALSE(texts().contains(QStringLiteral("Align to leading implant")));

        // Acts on the selected implant, which is index 1, the one created last. The menu then
        // offers the way back, maxillary.
        panel.SetAsMandibularActionTriggered();
        EXPECT_EQ(scene.implants[1]->parameters.mandibular, 1);
        EXPECT_TRUE(study->IsModified());
        EXPECT_TRUE(texts().contains(QStringLiteral("Set as maxillary")));

        // The leading implant: one undo step, then the other implant may align to it.
        panel.SetLeadingActionTriggered();
        EXPECT_TRUE(scene.implants[1]->parameters.leading);
        EXPECT_FALSE(texts().contains(QStringLiteral("Set as leading implant")));
        // Implant 1 is now the leading one and cannot align to itself, so the other implant is
        // selected before the align entry is looked for.
        scene.DrillGuide().SelectImplant(0, nullptr);
        EXPECT_TRUE(texts().contains(QStringLiteral("Align to leading implant")));

        // Without a selected implant the list's own entries stay; those of an implant wait.
        const int selected = scene.GetParameters().selectedImplant;
        scene.GetParameters().selectedImplant = -1;
        QStringList enabled;
        for (QAction* a : panel.GetContextActions())
            if (a && a->isEnabled())
                enabled << a->text();
        EXPECT_TRUE(enabled.contains(QStringLiteral("Export inserts and sleeves")));
        EXPECT_FALSE(enabled.contains(QStringLiteral("Change name")));
        EXPECT_FALSE(enabled.contains(QStringLiteral("Remove implant")));
        // Checked against all texts and not just the enabled ones: without an implant the jaw
        // entries must be absent, not merely greyed out.
        EXPECT_FALSE(texts().contains(QStringLiteral("Set as maxillary")));
        EXPECT_FALSE(texts().contains(QStringLiteral("Set as mandibular")));
        scene.GetParameters().selectedImplant = selected;
        for (QAction* a : panel.GetContextActions())
            if (a && a->text() == QStringLiteral("Change name")) {
                EXPECT_TRUE(a->isEnabled());
            }
        // This second save writes both the jaw and the leading flag; the first one was made before
        // either was set.
        ASSERT_TRUE(study->Save());
    }
    auto reopened = Reopen(path);
    Mivo::Geometry::Geometry& scene = *reopened->GetActiveGeometry();
    ASSERT_EQ(scene.implants.size(), 2u);
    EXPECT_EQ(scene.implants[1]->parameters.mandibular, 1);
    EXPECT_TRUE(scene.implants[1]->parameters.leading);
}

// Alignment turns the implant about the middle of its body, not about its origin. The middle of
// implant 1 is at (10, 0, -5); after a turn of 30 degrees about x the arm of 5 reaches 2.5 along y
// and 4.33 along z, so the origin has to shift by 2.5 and 0.67 to keep the middle in place.
TEST(ImplantsTabWidget, AlignToLeadingKeepsTheBodyMiddle)
{
    auto study = TwoImplants();
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    // Implant 0 tilted about x is the leading one; implant 1 takes its orientation.
    Matrix tilted = ImplantsTabWidgetTestAt(-10.0f);
    // The shift is along x and the turn about x, so the two commute and the pose is the same
    // whichever is applied first.
    tilted.RotateX(30.0f);
    scene.implants[0]->SetMatrix(tilted, false);
    scene.DrillGuide().SelectImplant(0, nullptr);
    // Marks the implant that is selected at this moment, so implant 0 has to be selected before
    // the call and implant 1 after it, ahead of the alignment.
    Mivo::Components::ImplantsPanelScene::SetLeadingImplant(scene);
    scene.DrillGuide().SelectImplant(1, nullptr);
    // The body is 10 high and runs from the origin towards negative z, so its middle is at z = -5
    // in the implant's own coordinates.
    const Mivo::Math::Point middle =
        Mivo::Math::Point(0.0f, 0.0f, -5.0f)
            .Transform(Mivo::Implants::ItemsOf(scene).GetViewMatrix(scene.implants[1]));
    Mivo::Components::ImplantsPanelScene::AlignToLeadingImplant(scene);
    // The matrix is read again after the alignment, and the same local point goes through it, so
    // both middles can be compared in scene coordinates.
    const Matrix after = Mivo::Implants::ItemsOf(scene).GetViewMatrix(scene.implants[1]);
    const Mivo::Math::Point kept = Mivo::Math::Point(0.0f, 0.0f, -5.0f).Transform(after);
    EXPECT_NEAR(kept.x, middle.x, 1e-3);
    EXPECT_NEAR(kept.y, middle.y, 1e-3);
    EXPECT_NEAR(kept.z, middle.z, 1e-3);
    Mivo::Math::Point angles;
    after.GetRotationAngles(angles);
    EXPECT_NEAR(angles.x, 30.0f, 1e-2);
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(Mivo::Implants::ItemsOf(scene).GetViewMatrix(scene.implants[1]).GetTranslation().x, 10.0f,
                1e-4);
}

// A lock remembers the installation that made it. The same file is opened under owner A, where the
// lock does not bind, and under owner B, where it does. The dialog counters run on through all
// three stages, so the expected numbers add up: 1 after locking, still 1 under A, then 2 and 3
// under B.
TEST(ImplantsTabWidget, LockUnderTwoOwners)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked.qel"));
    // What counts is that the two ids differ; they stand for two installations opening the same
    // file.
    const QString ownerA = QStringLiteral("11111111-1111-4111-8111-111111111111");
    const QString ownerB = QStringLiteral("22222222-2222-4222-8222-222222222222");
    // The password typed into each password dialog; message boxes are counted.
    QString typed;
    QStringList messages;
    int passwordDialogs = 0;
    bool setMode = false;
    // Message boxes are recorded and confirmed, password dialogs are filled in with the current
    // value of typed, and a dialog of another kind is rejected.
    ImplantsTabWidgetTestAnswering answers([&](QDialog& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            messages << box->windowTitle() + QLatin1Char('|') + box->text();
            return int(QMessageBox::Ok);
        }
        auto* dialog = qobject_cast<Mivo::Components::PasswordDialog*>(&modal);
        if (!dialog)
            return int(QDialog::Rejected);
        ++passwordDialogs;
        // Tells whether the dialog asked for a new password or for the existing one, which is what
        // separates locking from unlocking.
        setMode = dialog->IsNewPasswordMode();
        dialog->GetPasswordEdit()->setText(typed);
        // The repeat field is not there in every mode, so it is checked before it is filled in.
        if (dialog->GetRepeatEdit())
            dialog->GetRepeatEdit()->setText(typed);
        // Pressing the real button lets the dialog's own checks decide the result, which is then
        // passed on instead of a fixed Accepted.
        dialog->GetOkButton()->click();
        return dialog->result();
    });

    // Set before the lock is made, because the saved lock has to carry this owner.
    ProgramSettings().installationId = ownerA;
    {
        auto study = TwoImplants();
        ImplantsTabWidget panel(nullptr);
        panel.SetStudy(study.get(), true);
        typed = QStringLiteral("secret");
        panel.GetLockAction()->trigger();
        EXPECT_EQ(passwordDialogs, 1);
        EXPECT_TRUE(setMode);
        EXPECT_TRUE(study->GetActiveGeometry()->Locks().IsImplantsLocked());
        // The lock exists but does not bind the installation that made it, so the list stays
        // usable.
        EXPECT_TRUE(panel.GetList()->isEnabled());
        EXPECT_TRUE(study->IsModified());
        study->SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study->Save());
    }

    // Reopened under the same owner the lock is not in force: the action only reports.
    {
        auto study = Reopen(path);
        ImplantsTabWidget panel(nullptr);
        panel.SetStudy(study.get(), true);
        EXPECT_TRUE(panel.GetList()->isEnabled());
        panel.LockImplantsActionTriggered();
        // The count is unchanged: the owner gets a message and is not asked for a password.
        EXPECT_EQ(passwordDialogs, 1);
        EXPECT_EQ(messages, QStringList{QStringLiteral("Implants lock|Implants are already locked!")});
    }

    // Under another owner it is in force: a wrong password keeps it, the right one opens it.
    ProgramSettings().installationId = ownerB;
    auto study = Reopen(path);
    ImplantsTabWidget panel(nullptr);
    panel.SetStudy(study.get(), true);
    EXPECT_FALSE(panel.GetList()->isEnabled());
    EXPECT_FALSE(panel.GetAddAction()->isEnabled());
    // Read by the runner through its reference capture, so assigning here changes what the next
    // password dialog receives.
    typed = QStringLiteral("wrong");
    panel.LockImplantsActionTriggered();
    EXPECT_EQ(passwordDialogs, 2);
    EXPECT_FALSE(setMode);
    // IsImplantsLockClosed tells whether the lock binds now, whereas IsImplantsLocked above told
    // that one has been set.
    EXPECT_TRUE(study->GetActiveGeometry()->Locks().IsImplantsLockClosed());
    EXPECT_FALSE(panel.GetList()->isEnabled());
    EXPECT_FALSE(panel.GetAddAction()->isEnabled());
    typed = QStringLiteral("secret");
    panel.LockImplantsActionTriggered();
    EXPECT_EQ(passwordDialogs, 3);
    EXPECT_FALSE(study->GetActiveGeometry()->Locks().IsImplantsLockClosed());
    EXPECT_TRUE(panel.GetList()->isEnabled());
    EXPECT_TRUE(panel.GetAddAction()->isEnabled());
    // The settings outlive the test, so the id is cleared to keep later tests from running as
    // owner B.
    ProgramSettings().installationId.clear();
}

namespace {

// A "Maker"/"Line" implant of the given body radius and height.
Mivo::Implants::ImplantSettings Sized(const wchar_t* name, double radius, double height)
{
    Mivo::Implants::ImplantSettings type;
    type.name = name;
    type.producer = L"Maker";
    type.line = L"Line";
    type.GetLayer(0)->SetHeightVector({height});
    // Equal radii at both ends make a cylinder, so a type is described by one width and one
    // height.
    type.GetLayer(0)->SetRadiusVector({radius, radius});
    return type;
}

double BodyHeight(const Mivo::Implants::Implant& implant)
{
    return implant.GetBodyHeight(false);
}

} // namespace

// Steps through a small library of two widths and two heights, checking after each step that the
// four step actions are enabled just where the library has a neighbour. The library is a
// singleton, so the test empties it both before and after.
TEST(ImplantsTabWidget, LibraryStepsFollowTheLibrary)
{
    Mivo::Implants::ImplantsLibrary& library = Mivo::Implants::ImplantsLibrary::Instance();
    // Each removal moves the rest up, so index 0 is removed until nothing is left.
    while (library.GetImplantsCount())
        library.RemoveImplant(0);
    // The names give the length and the diameter: S5 is 10 high with radius 2.5, L4 is 12 high
    // with radius 2.0. Each type therefore has one neighbour in width and one in height, and no
    // step is ambiguous.
    for (const auto& type :
         {Sized(L"S4", 2.0, 10.0), Sized(L"S5", 2.5, 10.0), Sized(L"L4", 2.0, 12.0), Sized(L"L5", 2.5, 12.0)})
        ASSERT_TRUE(library.AddImplant(type));

    auto study = std::make_unique<Mivo::Studies::Study>(true);
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    const Mivo::Implants::ImplantSettings start = Sized(L"S4", 2.0, 10.0);
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&start, ImplantsTabWidgetTestAt(0.0f)));
    ImplantsTabWidget panel(nullptr);
    panel.SetStudy(study.get(), true);
    // The reference is kept through all the steps, so a step has to resize this implant in place
    // and not replace it by a new one.
    Mivo::Implants::Implant& implant = *scene.implants[0];
    // Step actions 0 to 3 are narrower, wider, shorter and longer. The settings are fetched on
    // each call, because a step changes them, and the expected state comes from the library's own
    // search.
    auto expectEnabledAsLibrary = [&](const char* when) {
        SCOPED_TRACE(when);
        const Mivo::Implants::ImplantSettings& s = *implant.GetSettings();
        EXPECT_EQ(panel.GetStepAction(0)->isEnabled(), library.FindNextNarrower(s) != nullptr);
        EXPECT_EQ(panel.GetStepAction(1)->isEnabled(), library.FindNextWider(s) != nullptr);
        EXPECT_EQ(panel.GetStepAction(2)->isEnabled(), library.FindNextShorter(s) != nullptr);
        EXPECT_EQ(panel.GetStepAction(3)->isEnabled(), library.FindNextLonger(s) != nullptr);
    };
    expectEnabledAsLibrary("short and narrow");
    EXPECT_FALSE(panel.GetStepAction(0)->isEnabled());
    EXPECT_TRUE(panel.GetStepAction(1)->isEnabled());

    // From S4 to S5: the radius goes from 2.0 to 2.5 and the height stays 10. The refresh that
    // follows lets the panel work out anew which steps remain.
    panel.GetStepAction(1)->trigger();
    EXPECT_NEAR(implant.GetBodyFirstRadius(), 2.5, 1e-9);
    panel.SetStudy(study.get(), true);
    expectEnabledAsLibrary("short and wide");
    // From S5 to L5: the height goes from 10 to 12 at the same radius, which leaves nothing longer
    // or wider.
    panel.GetStepAction(3)->trigger();
    EXPECT_NEAR(BodyHeight(implant), 12.0, 1e-9);
    panel.SetStudy(study.get(), true);
    expectEnabledAsLibrary("long and wide");
    EXPECT_FALSE(panel.GetStepAction(3)->isEnabled());

    // Lengthening the longest changes nothing; each step undoes on its own.
    const int steps = HistoryManager::Instance().GetUndoCount();
    // Called directly, since trigger() does nothing on a disabled QAction. With no longer type in
    // the library the slot must also leave the history alone.
    panel.LengthenImplantActionTriggered();
    EXPECT_NEAR(BodyHeight(implant), 12.0, 1e-9);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    // Takes back the lengthening alone, so the height is 10 again.
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(BodyHeight(implant), 10.0, 1e-9);

    // Importing the placed implant again: "No" keeps the library as it was.
    int asked = 0;
    ImplantsTabWidgetTestAnswering answers([&](QDialog& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        EXPECT_TRUE(box);
        if (box) {
            EXPECT_EQ(box->text(), QStringLiteral("Implant with that name already exists. Overwrite ?"));
            ++asked;
        }
        return int(QMessageBox::No);
    });
    // The library has no entry of this name and the question is still asked, so the match does not
    // rest on parameters.name.
    implant.parameters.name = L"Renamed";
    panel.ImportImplantToLibraryActionTriggered();
    EXPECT_EQ(asked, 1);
    // Still the four types added above: the answer No neither adds an entry nor replaces one.
    EXPECT_EQ(library.GetImplantsCount(), 4u);
    EXPECT_FALSE(library.Contains(L"Maker", L"Line", L"Renamed"));
    while (library.GetImplantsCount())
        library.RemoveImplant(0);
}

TEST(ImplantsTabWidget, AbutmentChangesOneUndoStepAndGingivalSegment)
{
    auto study = TwoImplants();
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    // Set before the study is given to the panel, because the abutment controls are enabled
    // according to this flag.
    scene.GetParameters().showAbutments = true;
    ImplantsTabWidget panel(nullptr);
    panel.SetStudy(study.get(), true);
    EXPECT_TRUE(panel.GetAbutmentGroup()->isEnabled());
    EXPECT_TRUE(panel.GetAbutmentSlider(0)->isEnabled());
    EXPECT_FALSE(panel.GetScanBodyGroup()->isEnabled());
    Mivo::Implants::Implant& implant = *scene.implants[1];
    // Layer 1 is the abutment. It is fetched again after each change or undo below, as these may
    // put other layers in place of the ones held here.
    Mivo::Implants::ImplantLayer* abutment = implant.GetSettings()->GetLayer(1);
    ASSERT_TRUE(abutment);
    ASSERT_TRUE(abutment->heightVector.empty());

    // A drag: only the first change records; the abutment gets the default profile.
    const int steps = HistoryManager::Instance().GetUndoCount();
    // The second argument marks the start of a drag, the moment at which the undo step is
    // recorded. The values are in tenths: 150 becomes an angle of 15.0 and 200 a crown length of
    // 20.0.
    panel.AbutmentAngleChanged(100, true);
    panel.AbutmentAngleChanged(150, false);
    panel.CrownLengthChanged(200, false);
    abutment = implant.GetSettings()->GetLayer(1);
    EXPECT_NEAR(abutment->topSegmentAngle, 15.0, 1e-9);
    ASSERT_EQ(abutment->heightVector.size(), 2u);
    EXPECT_NEAR(abutment->heightVector[0], 20.0, 1e-9);
    EXPECT_NEAR(abutment->offset, -20.1, 1e-9);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    // One Undo takes back the whole drag, including the default profile that the first change
    // created, so the heights are empty again.
    HistoryManager::Instance().Undo();
    abutment = implant.GetSettings()->GetLayer(1);
    EXPECT_TRUE(abutment->heightVector.empty());
    EXPECT_NEAR(abutment->topSegmentAngle, 0.0, 1e-9);

    // One height: the gingival change adds the second segment.
    abutment->SetNumberOfSegments(1);
    // One segment needs one height and two radii. The offset is the height with a minus sign, 5.0
    // and -5.0.
    abutment->SetHeightVector({5.0});
    abutment->SetRadiusVector({1.0, 1.0});
    abutment->offset = -5.0;
    // True starts a new drag. The value 25 becomes a second height of 2.5, and the existing first
    // height of 5.0 has to stay as it is.
    panel.GingivalLengthChanged(25, true);
    abutment = implant.GetSettings()->GetLayer(1);
    ASSERT_EQ(abutment->heightVector.size(), 2u);
    EXPECT_NEAR(abutment->heightVector[1], 2.5, 1e-6);
    // The panel shows the profile after the refresh.
    panel.SetStudy(study.get(), true);
    // Slider 2 shows the gingival length in tenths again, 25 for 2.5, while spin box 3 shows the
    // crown height of 5.0 without scaling.
    EXPECT_EQ(panel.GetAbutmentSlider(2)->value(), 25);
    EXPECT_NEAR(panel.GetAbutmentSpinBox(3)->value(), 5.0, 1e-9);
}

// Three files wait in the data folder and the middle one cannot be read. The failure must neither
// stop the import of the third file nor cost the user the file that failed.
TEST(ImplantsTabWidget, WaitingScanBodyFilesImportedAndTheFailedOneKept)
{
    const QString folder = QString::fromStdWString(ProgramSettings().GetApplicationDataFolder());
    ASSERT_TRUE(QDir().mkpath(folder));
    // Files left by an earlier run would be counted as waiting too, so they are removed first.
    // Names are appended straight to the folder, which therefore has to end with a separator.
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.sbl")}, QDir::Files))
        QFile::remove(folder + name);
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("empty.xml"), "<ScanBodies/>");
    // The library is a singleton; importing an empty one first makes the final count of 2 stand
    // for the two good files alone.
    ASSERT_TRUE(Mivo::Implants::ScanBodiesLibrary::Instance().ImportLibrary(
        (folder + "empty.xml").toStdWString(), 0, false));
    auto plain = [](const char* name) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ScanBodies><ScanBody Supplier=\"S\" "
                          "Type=\"T\" Name=\"") +
               name + "\" Description=\"d\" FileName=\"\"/></ScanBodies>\n";
    };
    write(QStringLiteral("a.sbl"), plain("A"));
    // The length 7 is given explicitly because the data contains a zero byte, at which a plain
    // string constructor would stop.
    write(QStringLiteral("b.sbl"), QByteArray("EIL\0\x01\xff\xff", 7));
    write(QStringLiteral("c.sbl"), plain("C"));

    auto study = TwoImplants();
    ImplantsTabWidget panel(nullptr);
    panel.SetStudy(study.get(), true);
    QStringList boxes;
    // Message boxes are collected in the order they appear. The options dialog is confirmed
    // through its own button, so its default choices apply.
    ImplantsTabWidgetTestAnswering answers([&](QDialog& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
            return int(QMessageBox::Ok);
        }
        if (auto* options = qobject_cast<Mivo::Components::ImportScanBodiesDialog*>(&modal)) {
            options->GetOkButton()->click();
            return options->result();
        }
        return int(QDialog::Rejected);
    });
    panel.GetImportScanBodiesAction()->trigger();
    // Asserted, because the checks below index into the list; on a failure the collected texts are
    // printed. Expected are the count, a warning and an error for the bad file, and one summary at
    // the end.
    ASSERT_EQ(boxes.size(), 4) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxes[0], QStringLiteral("Scan bodies import: Found 3 scan bodies ready to import"));
    EXPECT_TRUE(boxes[1].startsWith(QStringLiteral("Warning: ")));
    EXPECT_EQ(boxes[2], QStringLiteral("Import error: Error during importing scan bodies"));
    EXPECT_EQ(boxes[3], QStringLiteral("Import finished succesfully: Imported 2 scan bodies.\nSkipped 0 scan "
                                       "bodies.\nOverwritten 0 scan bodies."));
    // Imported files are removed from the folder, while the failed one stays for another attempt.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.sbl")}, QDir::Files),
              QStringList{QStringLiteral("b.sbl")});
    EXPECT_EQ(Mivo::Implants::ScanBodiesLibrary::Instance().GetScanBodiesCount(), 2u);

    // Nothing waiting: the count says so and nothing else is asked.
    QFile::remove(folder + "b.sbl");
    boxes.clear();
    // With no file waiting the import ends after the count: no options dialog, no summary.
    panel.ImportScanBodies();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Scan bodies import: Found 0 scan bodies ready to import")});
}

// Exports the inserts and then the sleeves, each with its own file dialog. The first run saves the
// former and cancels the latter; the second run does the reverse with a path that cannot be
// written.
TEST(ImplantsTabWidget, InsertAndSleeveExport)
{
    auto study = std::make_unique<Mivo::Studies::Study>(true);
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    // Implants with a guiding sleeve above the body derive their inserts.
    Mivo::Implants::ImplantSettings type = TaperedType(L"G");
    Mivo::Implants::ImplantLayer* sleeve = type.GetLayer(Mivo::Implants::ImplantSettings::kGuidingLayer);
    ASSERT_TRUE(sleeve);
    sleeve->SetHeightVector({4.0});
    sleeve->SetRadiusVector({1.5, 1.5});
    sleeve->offset = -16.0;
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, ImplantsTabWidgetTestAt(-10.0f)));
    ASSERT_TRUE(Mivo::Implants::ItemsOf(scene).CreateImplant(&type, ImplantsTabWidgetTestAt(10.0f)));
    scene.DrillGuide().SetDrillGuideInsertHeightToStopper(15.0f, false);
    scene.DrillGuide().SetDrillGuideInsertDiameter(5.0f, false);
    ImplantsTabWidget panel(nullptr);
    panel.SetStudy(study.get(), true);
    QTemporaryDir dir;
    QStringList titles;
    // One answer for each dialog in order; an empty string stands for a cancelled dialog.
    QStringList answers = {dir.filePath(QStringLiteral("inserts.stlx")), QString()};
    // Stands in for the file dialog. The title is stored first, so titles.size() is the number of
    // the present call and picks both the expected file name and the answer.
    panel.askSaveFileName = [&](const QString& title, const QString& start, const QString& filter) {
        titles << title;
        EXPECT_EQ(filter, QStringLiteral("STLX files (*.stlx)"));
        EXPECT_TRUE(start.endsWith(titles.size() == 1 ? QStringLiteral("insert.stlx")
                                                      : QStringLiteral("sleeve.stlx")));
        return answers.value(titles.size() - 1);
    };
    panel.ExportVisibleInsertToSTLActionTriggered();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Save insert as"), QStringLiteral("Save sleeve as")}));
    // The cancelled sleeve dialog wrote nothing; the inserts of both implants are one file.
    QDir folder(dir.path());
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{QStringLiteral("inserts.stlx")});
    QFile file(dir.filePath(QStringLiteral("inserts.stlx")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A binary STL file starts with an 80-byte header and a 4-byte triangle count, so a valid file
    // has at least 84 bytes.
    ASSERT_GE(bytes.size(), 84);
    uint32_t count = 0;
    // Copied out with memcpy, since the address within the byte array need not be aligned for a
    // 32-bit read.
    std::memcpy(&count, bytes.constData() + 80, 4);
    const Mivo::Implants::ImplantLayer* insert = scene.implants[0]->GetSettings()->GetLayer(8);
    ASSERT_TRUE(insert);
    EXPECT_GT(insert->GetFaceCount(), 0u);
    // Both implants are of the same type, so their inserts have equal face counts. With 100 faces
    // each, the file would hold 200 triangles and 84 + 50 * 200 = 10084 bytes.
    EXPECT_EQ(count, 2 * insert->GetFaceCount());
    EXPECT_EQ(bytes.size(), 84 + 50 * int(count));

    // A file that cannot be written is reported, never passed over as written.
    QStringList reported;
    ImplantsTabWidgetTestAnswering boxes([&](QDialog& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal))
            reported << box->windowTitle() + QLatin1Char('|') + box->text();
        return int(QMessageBox::Ok);
    });
    // The hook counts its calls by the length of this list, so it has to be emptied before a
    // second export.
    titles.clear();
    // The folders in this path do not exist, so the file cannot be opened for writing.
    const QString unwritable = dir.filePath(QStringLiteral("missing/folder/sleeves.stlx"));
    // The hook captures the list by reference, so the new answers apply at once: cancel the
    // inserts, then send the sleeves to the bad path.
    answers = QStringList{QString(), unwritable};
    panel.ExportVisibleInsertToSTLActionTriggered();
    EXPECT_EQ(reported, QStringList{QStringLiteral("Error|Can not write file %1").arg(unwritable)});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("inserts.stlx")});
}

// Showing the panel tells every model set of the study (the implants are drawn from then
// on), except in a superimposition study, where only the active set learns it; the active
// set enters the implants work mode.
TEST(ImplantsTabWidget, ShowingThePanelReachesEveryModelSet)
{
    // Each round builds its own study and panel, so the shown state of the first round cannot leak
    // into the second.
    for (const bool superimposition : {false, true}) {
        Mivo::Studies::Study study(true);
        // Adds a second model set, found at index 1. The assertions below make sure that it exists
        // and is not the active one.
        study.CreateGeometry();
        study.superimposition = superimposition ? 1 : 0;
        ImplantsTabWidget panel(nullptr);
        panel.SetStudy(&study, true);
        Mivo::Geometry::Geometry* active = study.GetActiveGeometry();
        Mivo::Geometry::Geometry* other = study.GetGeometry(1);
        ASSERT_NE(other, nullptr);
        ASSERT_NE(other, active);
        // Giving the panel a study is not enough to mark the set as shown; that comes with the
        // visibility change.
        EXPECT_FALSE(other->Panels().IsImplantsPanelShown());
        // The slot is called directly, so no window has to appear.
        panel.visibilityChangedSlot(true);
        EXPECT_TRUE(active->Panels().IsImplantsPanelShown()) << superimposition;
        EXPECT_EQ(active->GetMode(), 5) << superimposition;
        // Expected true in the ordinary study and false under superimposition, where the set that
        // is not active must stay untouched.
        EXPECT_EQ(other->Panels().IsImplantsPanelShown(), !superimposition);
    }
}
