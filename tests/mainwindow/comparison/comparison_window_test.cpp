// The real main window: comparing two model files, adding model sets, superimposing two
// model sets by point pairs clicked in the superimposition layout, undo and cancel.
// VELUNDA_SCREENSHOT_DIR, when set, receives screenshots of the superimposition layout.
#include "applicationsettings/applicationsettings.h"
#include "comparisonfixture.h"
#include "components/setup/choosemodelforsuperimpositiondialog.h"
#include "components/views/glwidget.h"
#include "components/setup/howaddnewmodeldialog.h"
#include "components/views/superimpositionviewwidget.h"
#include "../filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "../testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>
#include "support/testutil.h"

using Mivo::Components::ChooseModelForSuperimpositionDialog;
using Mivo::Components::GLWidget;
using Mivo::Components::HowAddNewModelDialog;
using Mivo::Components::SuperimpositionViewWidget;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;
using namespace ComparisonTest;

namespace {

// Tests that drive a real main window through its own actions and check the resulting study, its
// model sets and their checksums. Each test gets a fresh window, a temporary directory and a moved
// copy of the sample model written there. Modal questions are answered by a ModalAnswerer that
// must exist before the action is triggered, because its timer works while the window is open;
// file dialogs of "Open next model" are filled in afterwards through MainWindowTest::Choose. Undo
// history is shared by the whole process, so it is emptied before and after each test.
class ComparisonWindowTest : public ::testing::Test
{
protected:
    // A failed ASSERT in here makes gtest skip the test body, so the tests can rely on the moved
    // file existing and the window being exposed.
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        // The answerer finds dialogs as Qt widgets and casts them to QFileDialog; a native dialog
        // of the platform could not be driven that way.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        HistoryManager::Instance().Clear();
        ASSERT_TRUE(dir.isValid());
        moved = dir.filePath(QStringLiteral("moved.qel"));
        ASSERT_TRUE(WriteMovedModel(moved, KnownMove()));
        window.resize(1400, 1000);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    }
    // Runs before the fixture's members are destroyed, so the history is emptied while the window
    // still exists.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Does nothing unless the variable is set. Two pictures are saved: the widget rendered by
    // itself, and the whole primary screen, which also shows anything lying over the widget.
    static void Shoot(QWidget& widget, const QString& name)
    {
        const QString folder = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QApplication::processEvents();
        widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
        if (QScreen* screen = QApplication::primaryScreen())
            screen->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral("-screen.png")));
    }

    // "Open next model" with the answer "Add only 3D model" and the file.
    void AppendModel(const QString& file)
    {
        // Stays alive until the function returns, so a failure box that opens while the chosen
        // file loads is still closed by the fallback.
        ModalAnswerer answer;
        answer.Then([](QWidget* widget) {
            auto* question = qobject_cast<HowAddNewModelDialog*>(widget);
            ASSERT_NE(question, nullptr);
            QTest::mouseClick(question->GetOnlySTLButton(), Qt::LeftButton);
        });
        answer.SetFallback(ModalAnswerer::Accept()); // failure boxes
        window.GetAction(QStringLiteral("OpenNextModelAction"))->trigger();
        // A failed ASSERT returns from this helper only and the calling test runs on, which is why
        // callers check the number of model sets themselves.
        ASSERT_TRUE(MainWindowTest::Choose(window, file));
        QApplication::processEvents();
    }

    // A null study gives an empty list, since the loop condition tests the pointer first.
    static QStringList Names(Study* study)
    {
        QStringList names;
        for (int i = 0; study && i < study->GetGeometryCount(); ++i)
            names << QString::fromStdWString(study->GetGeometry(i)->GetName());
        return names;
    }

    QTemporaryDir dir;
    QString moved;
    // Declared last, so it is destroyed first, while the temporary directory is still there.
    MainWindow window;
};

// Right clicks over a grid of the view until the list grows by one; false when nothing hit.
bool PickByClick(GLWidget* view, const std::function<size_t()>& count, int start)
{
    // A click reports nothing itself, so a hit is recognised by the count rising above this value.
    const size_t before = count();
    const QSize size = view->size();
    // Sixty steps cover all 49 cells of the 7 by 7 grid from any start, with the first eleven
    // tried twice.
    for (int k = start; k < start + 60; ++k) {
        const int gx = k % 7;
        const int gy = (k / 7) % 7;
        // Keeps the clicks between 20% and 80% of the view in both directions. For k = 10, gx is 3
        // and gy is 1, which gives 50% of the width and 30% of the height.
        const QPoint at(size.width() * (2 + gx) / 10, size.height() * (2 + gy) / 10);
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
        QApplication::processEvents();
        if (count() > before)
            return true;
    }
    return false;
}

// With no study open the command asks for two files, and the queued handlers answer them in that
// order.
TEST_F(ComparisonWindowTest, ComparedModelFilesGiveTheFourComparedJaws)
{
    ModalAnswerer answer;
    answer.Then(ModalAnswerer::File(SampleModel()));
    answer.Then(ModalAnswerer::File(moved));
    window.GetAction(QStringLiteral("LoadMIVOFileForComparisonAction"))->trigger();
    Study* study = window.GetStudy();
    // On failure the message lists the windows that were answered, with titles and texts, so an
    // unexpected error box shows up in the test output.
    ASSERT_NE(study, nullptr) << answer.Answered() << " windows: " << answer.Titles().join(QLatin1Char('|')).toStdString()
                              << " / " << answer.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(answer.Answered(), 2);
    EXPECT_TRUE(study->comparison);
    ASSERT_EQ(study->GetGeometryCount(), 1);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->objects.size(), 4u);
    const struct
    {
        int code;
        const char* name;
    } expected[] = {{0x20001, "First maxilla"},
                    {0x20101, "First mandible"},
                    {0x20201, "Second maxilla"},
                    {0x20301, "Second mandible"}};
    // The table is matched by index, so the order of the objects is checked along with their types
    // and names.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(scene->objects[i]->GetType(), expected[i].code);
        EXPECT_EQ(QString::fromStdWString(scene->objects[i]->GetName()),
                  QString::fromLatin1(expected[i].name));
        EXPECT_GT(scene->objects[i]->GetVertexCount(), 0u);
    }
    // The superimposition view is offered for the compared study.
    QAction* view = window.GetAction(QStringLiteral("SuperimpositionViewAction"));
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isEnabled());

    // Cancelling the first question of a new comparison changes nothing.
    ModalAnswerer cancel;
    // An empty path makes the handler reject the dialog. The earlier answerer is still polling
    // with an empty queue and no fallback, so it would close the dialog; whichever comes first, no
    // file is chosen.
    cancel.Then(ModalAnswerer::File(QString()));
    window.GetAction(QStringLiteral("LoadMIVOFileForComparisonAction"))->trigger();
    EXPECT_EQ(window.GetStudy(), study);
}

TEST_F(ComparisonWindowTest, ComparingWithTheOpenStudyAsksForOneFile)
{
    window.LoadModelFile(SampleModel().toStdWString(), false, false);
    ASSERT_NE(window.GetStudy(), nullptr);
    ModalAnswerer answer;
    answer.Then(ModalAnswerer::File(moved));
    window.GetAction(QStringLiteral("LoadMIVOFileForComparisonAction"))->trigger();
    // Exactly one window was answered: the open study supplies the other side of the comparison.
    EXPECT_EQ(answer.Answered(), 1);
    ASSERT_NE(window.GetStudy(), nullptr);
    EXPECT_TRUE(window.GetStudy()->comparison);
    EXPECT_EQ(window.GetStudy()->GetActiveGeometry()->objects.size(), 4u);
}

TEST_F(ComparisonWindowTest, OpenNextModelStopsAtTenAndAFailedAppendChangesNothing)
{
    window.LoadModelFile(SampleModel().toStdWString(), false, false);
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    // Cheap empty sets bring the study to nine, so that the one real append makes the tenth.
    while (study->GetGeometryCount() < 9)
        study->CreateGeometry()->GetParameters().name = L"Padding";
    AppendModel(moved);
    ASSERT_EQ(window.GetStudy(), study);
    ASSERT_EQ(study->GetGeometryCount(), 10);
    EXPECT_EQ(Names(study).last(), QStringLiteral("moved.qel"));

    // The eleventh is refused.
    {
        // Has no handlers, so it simply closes the box and records its title and text. The
        // enclosing block ends its polling before the next answerer is created; otherwise it could
        // take that one's windows.
        ModalAnswerer answer;
        window.GetAction(QStringLiteral("OpenNextModelAction"))->trigger();
        ASSERT_EQ(answer.Answered(), 1);
        EXPECT_EQ(answer.Titles().first(), QStringLiteral("Error!"));
        EXPECT_EQ(answer.Texts().first(), QStringLiteral("You can not add more models to this case"));
        EXPECT_EQ(MainWindowTest::VisibleFileDialog(window), nullptr);
        EXPECT_EQ(study->GetGeometryCount(), 10);
    }

    // A truncated file appended to a study of nine sets leaves sets and names as they were.
    study->RemoveModelSet(9);
    const QStringList names = Names(study);
    const QList<QByteArray> sums = Checksums(study);
    const QByteArray bytes = TestUtil::ReadAll(SampleModel());
    const QString truncated = dir.filePath(QStringLiteral("truncated.qel"));
    ASSERT_TRUE(TestUtil::WriteAll(truncated, bytes.left(bytes.size() / 2)));
    // AppendModel is not used here because its answerer is local, and this test needs the recorded
    // title and text of the error box.
    ModalAnswerer failure;
    failure.Then([](QWidget* widget) {
        QTest::mouseClick(qobject_cast<HowAddNewModelDialog*>(widget)->GetOnlySTLButton(), Qt::LeftButton);
    });
    failure.Then(ModalAnswerer::Accept());
    window.GetAction(QStringLiteral("OpenNextModelAction"))->trigger();
    ASSERT_TRUE(MainWindowTest::Choose(window, truncated));
    ASSERT_EQ(failure.Answered(), 2);
    EXPECT_EQ(failure.Titles().last(), QStringLiteral("Loading error"));
    EXPECT_EQ(failure.Texts().last(), QStringLiteral("Error during loading study file"));
    EXPECT_EQ(window.GetStudy(), study);
    EXPECT_EQ(Names(study), names);
    // Names alone would miss changed geometry, so the checksum of each set is compared too.
    EXPECT_EQ(Checksums(study), sums);
}

TEST_F(ComparisonWindowTest, ClosingTheHowQuestionEndsWithoutAFileDialog)
{
    window.LoadModelFile(SampleModel().toStdWString(), false, false);
    ModalAnswerer answer;
    answer.Then([](QWidget* widget) { static_cast<QDialog*>(widget)->reject(); });
    window.GetAction(QStringLiteral("OpenNextModelAction"))->trigger();
    EXPECT_EQ(answer.Answered(), 1);
    // Rejecting the question must end the command, so no file dialog may be waiting.
    EXPECT_EQ(MainWindowTest::VisibleFileDialog(window), nullptr);
}

TEST_F(ComparisonWindowTest, SuperimposeTwoModelSetsPickUndoAndCancel)
{
    window.LoadModelFile(SampleModel().toStdWString(), false, false);
    Study* user = window.GetStudy();
    ASSERT_NE(user, nullptr);
    AppendModel(moved);
    while (user->GetGeometryCount() < 3)
        AppendModel(moved);
    ASSERT_GE(user->GetGeometryCount(), 3);
    // The number of sets depends on how many the sample holds, so the last index is computed
    // rather than assumed to be 2.
    const int last = user->GetGeometryCount() - 1;
    const QList<QByteArray> userSums = Checksums(user);

    // Tools > Superimpose models: B first gives A, C ... in the second list.
    window.GetAction(QStringLiteral("SuperImposeModelsAction"))->trigger();
    // The dialog is looked up after trigger() has returned, so it is open without blocking and
    // needs no answerer.
    auto* choose = window.findChild<ChooseModelForSuperimpositionDialog*>();
    ASSERT_NE(choose, nullptr);
    ASSERT_TRUE(choose->isVisible());
    ASSERT_EQ(choose->GetFirstList()->count(), user->GetGeometryCount());
    choose->GetFirstList()->setCurrentRow(1);
    // The second list leaves out the set picked in the first, so its rows shift. With B (index 1)
    // picked, row 0 is A and row 1 is C, hence second index 2 below.
    ASSERT_EQ(choose->GetSecondList()->count(), user->GetGeometryCount() - 1);
    EXPECT_TRUE(choose->GetSecondList()->item(0)->text().startsWith(QStringLiteral("Model A - ")));
    EXPECT_TRUE(choose->GetSecondList()->item(1)->text().startsWith(QStringLiteral("Model C - ")));
    EXPECT_FALSE(choose->GetCompareButton()->isEnabled());
    choose->GetSecondList()->setCurrentRow(1);
    EXPECT_EQ(choose->GetSecondIndex(), 2);
    // Then A and the last set.
    choose->GetFirstList()->setCurrentRow(0);
    // A new choice in the first list must disable the button again until a second set is picked.
    EXPECT_FALSE(choose->GetCompareButton()->isEnabled());
    // With A left out, row r stands for set r + 1, so row last - 1 selects the last set. With
    // three sets that is row 1 for index 2.
    choose->GetSecondList()->setCurrentRow(last - 1);
    EXPECT_EQ(choose->GetFirstIndex(), 0);
    EXPECT_EQ(choose->GetSecondIndex(), last);
    QTest::mouseClick(choose->GetCompareButton(), Qt::LeftButton);
    QApplication::processEvents();

    Study* superimposed = window.GetStudy();
    ASSERT_NE(superimposed, nullptr);
    ASSERT_NE(superimposed, user);
    // The user's study is kept aside while the superimposition study is shown, and cancelling
    // brings back this same object.
    EXPECT_EQ(window.GetSetAsideStudy(), user);
    ASSERT_EQ(superimposed->GetGeometryCount(), 1);
    Mivo::Geometry::Geometry* scene = superimposed->GetActiveGeometry();
    EXPECT_EQ(QString::fromStdWString(scene->GetName()), QStringLiteral("Superimposition"));
    ASSERT_EQ(scene->objects.size(), 4u);
    EXPECT_TRUE(window.GetAction(QStringLiteral("CancelSuperImposeModelsAction"))->isEnabled());

    // View > Superimposition view.
    QAction* viewAction = window.GetAction(QStringLiteral("SuperimpositionViewAction"));
    ASSERT_TRUE(viewAction->isVisible());
    ASSERT_TRUE(viewAction->isEnabled());
    viewAction->trigger();
    auto* layout = qobject_cast<SuperimpositionViewWidget*>(window.GetCurrentLayout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(window.GetCentralStack()->currentIndex(), MainWindow::SuperimpositionViewIndex);
    // Lets the event loop run so the newly shown layout can settle before PickByClick reads the
    // view sizes.
    QTest::qWait(100);

    // Three pairs by right clicks; warnings about the pairs are answered.
    ModalAnswerer warnings;
    warnings.SetFallback(ModalAnswerer::Accept());
    QAction* superimpose = layout->GetSuperimposeAction();
    // Each round picks a model point in the upper view, then its partner in the lower one. The
    // starts are 0 and 1, 5 and 6, then 10 and 11, so each search begins at a different cell.
    for (int pair = 0; pair < 3; ++pair) {
        ASSERT_TRUE(PickByClick(
            layout->GetUpperView(), [&] { return scene->GetSuperimpositionModelPointCount(); }, pair * 5));
        // The model side is one point ahead here, for example 3 against 2 in the last round, and
        // an incomplete pair must keep the action disabled.
        EXPECT_FALSE(superimpose->isEnabled());
        ASSERT_TRUE(PickByClick(
            layout->GetLowerView(), [&] { return scene->GetSuperimpositionVolumePointCount(); },
            pair * 5 + 1));
    }
    EXPECT_TRUE(superimpose->isEnabled());
    const QByteArray before = Checksum(scene);
    const std::vector<Mivo::Math::Point> firstBefore = [&] {
        std::vector<Mivo::Math::Point> p;
        for (uint32_t i = 0; i < scene->objects[0]->GetVertexCount(); ++i)
            p.push_back(scene->objects[0]->GetVertices()[i].position);
        return p;
    }();
    // Clicks the tool button itself, so the toolbar's connection to the action is tested as well.
    QTest::mouseClick(layout->GetToolBar()->widgetForAction(superimpose), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_NE(Checksum(scene), before);
    // Superimposing uses up the picked points, which is why undo has to restore them as well as
    // the models.
    EXPECT_EQ(scene->GetSuperimpositionModelPointCount(), 0u);
    Shoot(window, QStringLiteral("superimposition-layout"));

    // Edit > Undo brings the models and the pairs back.
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    // Goes through the window's action when it can be used, and otherwise undoes the shared
    // history directly.
    if (undo && undo->isVisible() && undo->isEnabled())
        undo->trigger();
    else
        HistoryManager::Instance().Undo();
    QApplication::processEvents();
    EXPECT_EQ(Checksum(scene), before);
    // ASSERT stops at the first differing vertex and prints its index, instead of reporting a
    // failure for every vertex.
    for (uint32_t i = 0; i < scene->objects[0]->GetVertexCount(); ++i)
        ASSERT_EQ(scene->objects[0]->GetVertices()[i].position, firstBefore[i]) << i;
    EXPECT_EQ(scene->GetSuperimpositionModelPointCount(), 3u);
    EXPECT_EQ(scene->GetSuperimpositionVolumePointCount(), 3u);

    // Tools > Cancel superimposition: the user's study is back as it was.
    window.GetAction(QStringLiteral("CancelSuperImposeModelsAction"))->trigger();
    EXPECT_EQ(window.GetStudy(), user);
    EXPECT_EQ(window.GetSetAsideStudy(), nullptr);
    // Compares with the sums taken before the superimposition, showing that moving the models
    // there left the user's own sets unchanged.
    EXPECT_EQ(Checksums(user), userSums);
    EXPECT_FALSE(user->comparison);
}

} // namespace
