// The patient-record dialogs in the real main window with the sample open: Ctrl+U edits
// the patient's name, "Lock study" locks object movements, and after File > Save as and
// File > Open study the name is back and a drag of the jaw moves nothing until the lock is
// lifted; "Manage models" renames a model, "Model information" shows its counter and the
// custom layout's note cell edits a note that Edit > Undo restores. VELUNDA_SCREENSHOT_DIR,
// when set, receives a picture of each dialog and of the window.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/noteinfodialog.h"
#include "components/interview/personalinformationdialog.h"
#include "components/lab/lockstudydialog.h"
#include "components/lab/passworddialog.h"
#include "components/setup/menagemodelwidget.h"
#include "components/setup/modelinfodialog.h"
#include "components/views/customviewwidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/checkbox.h"
#include "components/widgets/scrolltextwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalsequence.h"
#include "studies/personalinformation.h"
#include "studies/regionnote.h"
#include "studies/study.h"
#include "support/contextmenudriver.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "testenvironment.h"
#include "utils/log.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Studies::Study;

using namespace MainWindowTest;

namespace {

// Everything the program logs or prints while a test runs.
QStringList& LoggedTexts()
{
    static QStringList texts;
    return texts;
}

void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    LoggedTexts() << text;
}

const char* const kRecordActions[] = {"PersonalInformationAction", "LockStudyAction", "MenageModelsAction",
                                      "ModelPropertiesAction"};

void Shoot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !widget)
        return;
    QApplication::processEvents();
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// A pixel of the view over the selection's sagittal arrow; (-1, -1) when none answers.
QPoint ArrowPixel(GLWidget* view, Geometry* scene)
{
    // A closed lock hides the manipulator from the pointer: the pixel is looked for with the
    // lock lifted for the search alone, so that the drag below tries the same place.
    const std::string lock = scene->lockTexts[Mivo::Geometry::SceneLocks::kObjectMovementsLock];
    scene->lockTexts[Mivo::Geometry::SceneLocks::kObjectMovementsLock].clear();
    struct Restore
    {
        Geometry* scene;
        std::string lock;
        ~Restore() { scene->lockTexts[Mivo::Geometry::SceneLocks::kObjectMovementsLock] = lock; }
    } restore{scene, lock};
    return ViewDriver::ManipulatorPixel(view, scene, 1);
}

class PatientRecordDialogsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings& settings = ApplicationSettings::Instance();
        settings.disableUpdate = true;
        settings.allowModCustomWidget = true;
        settings.ResetShortcutsToDefaults();
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        HistoryManager::Instance().Clear();
        window.reset(new MainWindow());
        window->resize(1400, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        window->OpenStartupFile(
            TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString());
        ASSERT_NE(window->GetStudy(), nullptr);
        // The four dialogs are reached from the menu bar.
        for (const char* name : kRecordActions) {
            QAction* action = window->GetAction(QLatin1String(name));
            ASSERT_NE(action, nullptr) << name;
            EXPECT_TRUE(action->isVisible()) << name;
        }
        window->UpdateActions();
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        for (QFileDialog* dialog : window->findChildren<QFileDialog*>())
            dialog->hide();
        if (window->GetStudy()) {
            window->GetStudy()->modified = 0;
            window->SetStudy(nullptr, true);
        }
        window.reset();
        HistoryManager::Instance().Clear();
    }

    QAction* Action(const char* name) { return window->GetAction(QLatin1String(name)); }
    Geometry* Scene() { return window->GetStudy()->GetActiveGeometry(); }

    // The largest 3D view shown.
    GLWidget* View() { return ViewDriver::LargestView(window.get()); }

    // Drags the selected lower jaw by its arrow; true when it moved. The view's picture after
    // the drag goes to the screenshot folder as shot.
    bool DragLowerJaw(const QString& shot)
    {
        Geometry* scene = Scene();
        GLWidget* view = View();
        EXPECT_NE(view, nullptr);
        if (!view)
            return false;
        QApplication::setActiveWindow(window.get());
        view->SetViewDirection(4, true);
        if (scene->GetParameters().selectedObjectType != 0x10000)
            scene->Picking().SelectObject(0x10000);
        scene->GetParameters().moveEnabled = true;
        scene->Placement().objectsMoveEnabled = 1;
        // Choosing the mode it already has would switch it off.
        if (view->GetViewState().objectMouseMode != 2)
            view->SetObjectMouseMode(2, false);
        GeometryObject* lower = scene->GetGeometryObjectOfType(0x10000);
        EXPECT_NE(lower, nullptr);
        if (!lower)
            return false;
        view->updateGL();
        QCoreApplication::processEvents();
        // The arrow is found whether or not the lock lets it be dragged.
        const QPoint arrow = ArrowPixel(view, scene);
        EXPECT_GE(arrow.x(), 0) << "no pixel over the lower jaw's arrow";
        const Matrix start = lower->GetMatrix();
        ViewDriver::Drag(view, arrow, QPoint(6, 0), 6);
        const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            view->updateGL();
            view->grabFrameBuffer().save(QDir(dir).filePath(shot + QStringLiteral(".png")));
        }
        return !(lower->GetMatrix() == start);
    }

    // Answers "Lock study": presses the object-movements button, types the password into the
    // dialog it opens, then notes the row and closes with Ok.
    void RunLockStudy(const QString& password, QString* buttonBefore, QString* buttonAfter, bool* lockedBox,
                      bool* inForceBox, const QString& shot)
    {
        ModalSequence answers({[&](QWidget* modal) {
                                   auto* dialog = qobject_cast<Mivo::Components::LockStudyDialog*>(modal);
                                   ASSERT_NE(dialog, nullptr);
                                   *buttonBefore = dialog->GetButton(1)->text();
                                   Shoot(dialog, shot + QStringLiteral("-before"));
                                   // Not from inside this step: the password dialog is the next one.
                                   QTimer::singleShot(0, dialog->GetButton(1), &QPushButton::click);
                               },
                               [&](QWidget* modal) {
                                   auto* dialog = qobject_cast<Mivo::Components::PasswordDialog*>(modal);
                                   ASSERT_NE(dialog, nullptr);
                                   QTest::keyClicks(dialog->GetPasswordEdit(), password);
                                   if (dialog->GetRepeatEdit())
                                       QTest::keyClicks(dialog->GetRepeatEdit(), password);
                                   Shoot(dialog, shot + QStringLiteral("-password"));
                                   dialog->GetOkButton()->click();
                               },
                               [&](QWidget* modal) {
                                   auto* dialog = qobject_cast<Mivo::Components::LockStudyDialog*>(modal);
                                   ASSERT_NE(dialog, nullptr);
                                   *buttonAfter = dialog->GetButton(1)->text();
                                   *lockedBox = dialog->GetLockedBox(1)->isChecked();
                                   *inForceBox = dialog->GetInForceBox(1)->isChecked();
                                   Shoot(dialog, shot + QStringLiteral("-after"));
                                   dialog->GetOkButton()->click();
                               }});
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, Action("LockStudyAction")));
        ASSERT_TRUE(answers.WaitDone());
    }

    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(PatientRecordDialogsWindowTest, NameAndLockSurviveSaveAndOpenAndTheLockStopsTheJawUntilLifted)
{
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("patient.qel"));
    const QString password = QStringLiteral("Ortho2026");
    LoggedTexts().clear();
    const Mivo::Utils::LogHandler previousLog = Mivo::Utils::SetLogHandler(
        [](const std::string& text) { LoggedTexts() << QString::fromStdString(text); });
    const QtMessageHandler previousMessages = qInstallMessageHandler(CollectMessage);

    // Ctrl+U: the name typed and saved.
    QAction* personal = Action("PersonalInformationAction");
    EXPECT_EQ(personal->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
    ASSERT_TRUE(personal->isEnabled());
    QString title;
    ModalSequence personalAnswers({[&](QWidget* modal) {
        auto* dialog = qobject_cast<Mivo::Components::PersonalInformationDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->GetNameEdit()->selectAll();
        QTest::keyClicks(dialog->GetNameEdit(), QStringLiteral("Weronika"));
        dialog->GetSurnameEdit()->selectAll();
        QTest::keyClicks(dialog->GetSurnameEdit(), QStringLiteral("Nowak"));
        EXPECT_TRUE(dialog->GetSaveButton()->isEnabled());
        dialog->GetSaveButton()->click();
        EXPECT_FALSE(dialog->GetSaveButton()->isEnabled());
        Shoot(dialog, QStringLiteral("record-personal"));
        dialog->GetQuitButton()->click();
    }});
    // The shortcut works only in the active window, and other test programs on the same
    // display can take the activation: the press is repeated until the dialog came.
    bool answered = false;
    for (int attempt = 0; attempt < 5 && !answered; ++attempt) {
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        // The press goes only to an active window; ASSERT_TRUE(answered) below fails the test
        // when the window never became active.
        if (!QTest::qWaitForWindowActive(window.get(), 1000 + 1000 * attempt))
            continue;
        QTest::keyClick(window.get(), Qt::Key_U, Qt::ControlModifier);
        answered = personalAnswers.WaitDone(10000);
    }
    ASSERT_TRUE(answered);
    EXPECT_FALSE(title.isEmpty());
    Study* study = window->GetStudy();
    EXPECT_EQ(study->GetPersonalInformation()->firstName, L"Weronika");
    EXPECT_EQ(study->GetPersonalInformation()->lastName, L"Nowak");
    EXPECT_TRUE(study->IsModified());

    // "Lock study" locks object movements; in this run the lock stays lifted.
    QString before, after;
    bool locked = false, inForce = true;
    RunLockStudy(password, &before, &after, &locked, &inForce, QStringLiteral("record-lock"));
    EXPECT_EQ(before, QStringLiteral("Lock"));
    EXPECT_TRUE(after.isEmpty());
    EXPECT_TRUE(locked);
    EXPECT_FALSE(inForce);
    EXPECT_TRUE(Scene()->Locks().IsObjectMovementsLocked());
    EXPECT_FALSE(Scene()->Locks().IsObjectMovementsLockOpen());
    const int lockedModel = study->GetActiveGeometryIndex();

    // File > Save as, then File > Open study of that file.
    Action("SaveModelFileAsAction")->trigger();
    ASSERT_TRUE(Choose(*window, saved));
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_FALSE(TestUtil::ReadAll(saved).contains(password.toUtf8()));
    Action("OpenStudyAction")->trigger();
    ASSERT_TRUE(Choose(*window, saved));
    study = window->GetStudy();
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(QString::fromStdWString(study->fileName), saved);
    EXPECT_EQ(study->GetPersonalInformation()->firstName, L"Weronika");
    // The model set that was locked, chosen as the user does.
    QComboBox* models = window->GetModelSetComboBox();
    models->setCurrentIndex(models->findData(lockedModel));
    ASSERT_EQ(study->GetActiveGeometryIndex(), lockedModel);
    QApplication::processEvents();
    EXPECT_TRUE(Scene()->Locks().IsObjectMovementsLockOpen());
    window->UpdateActions();

    // The jaw does not move while the lock is in force.
    EXPECT_FALSE(DragLowerJaw(QStringLiteral("record-drag-locked")));

    // Lifted with its password, the same drag moves the jaw.
    RunLockStudy(password, &before, &after, &locked, &inForce, QStringLiteral("record-unlock"));
    EXPECT_EQ(before, QStringLiteral("Unlock"));
    EXPECT_TRUE(after.isEmpty());
    EXPECT_FALSE(Scene()->Locks().IsObjectMovementsLockOpen());
    EXPECT_TRUE(DragLowerJaw(QStringLiteral("record-drag-unlocked")));

    // The password went neither to the log nor to the program's messages.
    qInstallMessageHandler(previousMessages);
    Mivo::Utils::SetLogHandler(previousLog);
    EXPECT_FALSE(LoggedTexts().join(QLatin1Char('\n')).contains(password));
}

TEST_F(PatientRecordDialogsWindowTest, ManageModelsRenamesAndModelInformationShowsTheCounter)
{
    Study* study = window->GetStudy();
    Geometry* first = study->GetGeometry(0);
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, Action("MenageModelsAction")));
    auto* manage = window->findChild<Mivo::Components::MenageModelWidget*>();
    ASSERT_NE(manage, nullptr);
    ASSERT_TRUE(MenuDriver::WaitVisible(manage));
    ASSERT_EQ(manage->GetList()->count(), study->GetGeometryCount());
    manage->GetList()->setCurrentRow(0);
    manage->GetNameEdit()->selectAll();
    QTest::keyClicks(manage->GetNameEdit(), QStringLiteral("Before treatment"));
    manage->GetRenameButton()->click();
    EXPECT_EQ(first->GetName(), L"Before treatment");
    EXPECT_EQ(manage->GetList()->item(0)->text(), QStringLiteral("Model A - Before treatment"));
    EXPECT_TRUE(study->IsModified());
    Shoot(manage, QStringLiteral("record-models"));
    manage->close();
    QApplication::processEvents();
    // Closing refreshes the window's model-set list.
    bool listed = false;
    for (int i = 0; i < window->GetModelSetComboBox()->count(); ++i)
        listed |= window->GetModelSetComboBox()->itemText(i).contains(QStringLiteral("Before treatment"));
    EXPECT_TRUE(listed);
    // The same dialog is opened again.
    Action("MenageModelsAction")->trigger();
    EXPECT_EQ(window->findChildren<Mivo::Components::MenageModelWidget*>().size(), 1);
    manage->close();

    QString counter, digest, status;
    ModalSequence answers({[&](QWidget* modal) {
        auto* dialog = qobject_cast<Mivo::Components::ModelInfoDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        counter = dialog->GetCounterLabel()->text();
        digest = dialog->GetDigestLabel()->text();
        status = dialog->GetStatusLabel()->text();
        Shoot(dialog, QStringLiteral("record-model-information"));
        dialog->close();
    }});
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, Action("ModelPropertiesAction")));
    ASSERT_TRUE(answers.WaitDone());
    // The first model is shown first.
    EXPECT_EQ(counter, QString::number(first->modificationCounter));
    EXPECT_EQ(digest.size(), 32);
    EXPECT_FALSE(status.isEmpty());
}

TEST_F(PatientRecordDialogsWindowTest, NoteCellEditIsUndoneFromTheEditMenu)
{
    Study* study = window->GetStudy();
    Geometry* scene = Scene();
    auto* note = new Mivo::Studies::RegionNote(scene);
    note->id = 6;
    note->year = 2026;
    note->month = 2;
    note->day = 3;
    note->header = L"Crossbite";
    note->text = L"Check 16 and 46";
    scene->GetRegionNotes()[6] = note;

    auto* custom = qobject_cast<Mivo::Components::CustomViewWidget*>(
        window->GetLayoutWidget(MainWindow::CustomViewIndex));
    ASSERT_NE(custom, nullptr);
    window->SetCurrentLayout(custom);
    study->customViewLayout.SetCustomViewCellNote(0, 6, 0);
    study->NotifyCustomLayoutChanged();
    QApplication::processEvents();
    Mivo::Components::ScrollTextWidget* page = custom->GetCellNote(0);
    ASSERT_TRUE(page->GetText().contains(QStringLiteral("Check 16 and 46")));

    ModalSequence answers({[&](QWidget* modal) {
        auto* editor = qobject_cast<Mivo::Components::NoteInfoDialog*>(modal);
        ASSERT_NE(editor, nullptr);
        editor->GetNoteEdit()->selectAll();
        QTest::keyClicks(editor->GetNoteEdit(), QStringLiteral("Crossbite corrected"));
        QTest::mouseClick(editor->GetOkButton(), Qt::LeftButton);
    }});
    bool seen = false;
    ContextMenuDriver::WhenMenuOpens(
        [](QMenu* menu) {
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("Edit note")) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            ADD_FAILURE() << "no Edit note";
            menu->close();
        },
        &seen, nullptr, true);
    QTest::mousePress(page->GetTextBox()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
    ASSERT_TRUE(seen);
    ASSERT_TRUE(answers.WaitDone());
    EXPECT_EQ(note->text, L"Crossbite corrected");
    EXPECT_TRUE(page->GetText().contains(QStringLiteral("Crossbite corrected")));
    Shoot(window.get(), QStringLiteral("record-note-cell"));

    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(*window, Action("UndoAction")));
    QApplication::processEvents();
    EXPECT_EQ(note->text, L"Check 16 and 46");
    EXPECT_TRUE(page->GetText().contains(QStringLiteral("Check 16 and 46")));
}
