// The analysis editor in the real main window: the cephalometry panel's "Create" builds a
// short definition through the five pages, Finish writes it where the save dialog says and
// the panel lists it; "Edit" on it opens the editor filled with it.
#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometrypoint.h"
#include "components/cephalometry/cephalometryhelppicture.h"
#include "components/cephalometry/cephalometrywizard.h"
#include "components/tabwidgets/cephalometrytabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "mainwindow/mainwindow.h"
#include "modalsequence.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace MainWindowTest;
using Mivo::Components::CephalometryWizard;

namespace {

// Grabs the widget as it is now and writes it under name, in the folder from the environment
// variable or, without one, in velunda-shots in the temp directory. Pictures are therefore written
// on every run, and one that can't be saved fails the test without stopping it.
void Shot(QWidget* widget, const QString& name)
{
    QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        shots = QDir::temp().filePath(QStringLiteral("velunda-shots"));
    QDir().mkpath(shots);
    // Pending layout and paint events have to run first, or the grab could show the state before
    // the last click.
    QApplication::processEvents();
    EXPECT_TRUE(widget->grab().save(QDir(shots).filePath(name)));
}

// Looks a button up by the object name of its default action, not by its text. Tool buttons
// without a default action are skipped before the name is read. Gives null if nothing matches, so
// callers assert the result.
QToolButton* PanelButton(QWidget* panel, const char* actionName)
{
    for (QToolButton* button : panel->findChildren<QToolButton*>())
        if (button->defaultAction() && button->defaultAction()->objectName() == QLatin1String(actionName))
            return button;
    return nullptr;
}

// Goes through mouse events as a user's click does, so a disabled button does not react and the
// step after it fails.
void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The sign is the first two letters of the name: "Sella" gives "Se", "Middle" gives "Mi". The keys
// are typed into whatever the fields hold, so each call counts on both being empty.
void AddPoint(CephalometryWizard* w, const QString& name)
{
    QTest::keyClicks(w->pointNameEdit, name);
    QTest::keyClicks(w->pointSignEdit, name.left(2));
    Click(w->addPointButton);
}

// The user's way through the five pages: three landmarks (one a midpoint), a line, a
// function, the landmarks placed on the help picture, Finish.
void BuildDefinition(QWidget* modal, bool* ok)
{
    auto* w = qobject_cast<CephalometryWizard*>(modal);
    // A failed ASSERT returns from this function alone, not from the test. It leaves *ok
    // untouched, which is how the caller learns that the walk stopped early.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentId(), CephalometryWizard::NamePage);
    QTest::keyClicks(w->nameEdit, QStringLiteral("Scripted"));
    Shot(w, QStringLiteral("cephalometry-editor-window-0.png"));
    Click(w->button(QWizard::NextButton));
    ASSERT_EQ(w->currentId(), CephalometryWizard::PointsPage);
    AddPoint(w, QStringLiteral("Sella"));
    AddPoint(w, QStringLiteral("Nasion"));
    // Two landmarks are not enough to leave this page; the third one added below enables Next.
    EXPECT_FALSE(w->button(QWizard::NextButton)->isEnabled());
    // The box has to be on before the landmark is added, so that "Middle" is stored as the
    // midpoint of the two picked landmarks, Sella in row 1 and Nasion in row 2.
    Click(w->midPointBox);
    w->pointPicker->setCurrentIndex(1);
    w->secondPointPicker->setCurrentIndex(2);
    AddPoint(w, QStringLiteral("Middle"));
    EXPECT_TRUE(w->button(QWizard::NextButton)->isEnabled());
    // The click toggles, so this second one switches the midpoint mode off again.
    Click(w->midPointBox);
    Shot(w, QStringLiteral("cephalometry-editor-window-1.png"));
    Click(w->button(QWizard::NextButton));
    ASSERT_EQ(w->currentId(), CephalometryWizard::LinesPage);
    QTest::keyClicks(w->lineNameEdit, QStringLiteral("Sella Nasion"));
    QTest::keyClicks(w->lineSignEdit, QStringLiteral("SN"));
    w->firstPointPicker->setCurrentIndex(1);
    w->lastPointPicker->setCurrentIndex(2);
    Click(w->addLineButton);
    EXPECT_EQ(w->linesList->count(), 1);
    Shot(w, QStringLiteral("cephalometry-editor-window-2.png"));
    Click(w->button(QWizard::NextButton));
    ASSERT_EQ(w->currentId(), CephalometryWizard::FunctionsPage);
    // Next stays disabled until a function is in the list; the page change asserted further down
    // shows that adding one released it.
    EXPECT_FALSE(w->button(QWizard::NextButton)->isEnabled());
    w->kindPicker->setCurrentIndex(1);
    QTest::keyClicks(w->functionNameEdit, QStringLiteral("S-N length"));
    QTest::keyClicks(w->functionSignEdit, QStringLiteral("S-N"));
    w->argPickers[0]->setCurrentIndex(1);
    w->argPickers[1]->setCurrentIndex(2);
    w->expSpin->setValue(70.0);
    w->devSpin->setValue(3.0);
    Click(w->addFunctionButton);
    EXPECT_EQ(w->functionsList->count(), 1);
    Shot(w, QStringLiteral("cephalometry-editor-window-3.png"));
    Click(w->button(QWizard::NextButton));
    ASSERT_EQ(w->currentId(), CephalometryWizard::HelpPicturesPage);
    // Two rows for three landmarks: the midpoint follows from the other two and needs no place of
    // its own.
    ASSERT_EQ(w->finalList->count(), 2);
    // The author clicks each landmark's place on the picture.
    QTest::mouseClick(w->helpPicture, Qt::LeftButton, Qt::NoModifier, QPoint(220, 140));
    // A click on the picture belongs to the current row, so the row has to change before the
    // second click or Sella's place would be overwritten.
    w->finalList->setCurrentRow(1);
    QTest::mouseClick(w->helpPicture, Qt::LeftButton, Qt::NoModifier, QPoint(420, 160));
    Shot(w, QStringLiteral("cephalometry-editor-window-4.png"));
    Click(w->button(QWizard::FinishButton));
    *ok = true;
}

} // namespace

TEST(CephalometryEditorWindow, CreateThenEditFromThePanel)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    const QString folder = QString::fromStdWString(settings.GetCephalometryFolder());
    // Deletes everything in the definitions folder the settings name. The counts below, 0 before
    // Create and 1 after, hold only if the panel starts with an empty folder.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = TestUtil::DataPath(QStringLiteral("../../samples/sample.qel"));

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    // The trigger returns with the file dialog still open; Choose then picks the path in it.
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, path));
    ASSERT_NE(window.GetStudy(), nullptr);

    QAction* panelButton = window.GetSidePanelButton(MainWindow::CephalometryPanel);
    ASSERT_NE(panelButton, nullptr);
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    // The tool bar's own button for the action, so that the panel is opened by a mouse click and
    // not by triggering the action.
    QWidget* tab = window.GetTabBar()->widgetForAction(panelButton);
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab, Qt::LeftButton);
    Mivo::Components::CephalometryTabWidget* panel = window.GetCephalometryPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    QToolButton* create = PanelButton(panel, "CreateCephalometryAction");
    QToolButton* edit = PanelButton(panel, "EditCephalometryAction");
    ASSERT_NE(create, nullptr);
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(create->isVisible());
    ASSERT_TRUE(edit->isVisible());
    ASSERT_TRUE(create->isEnabled());
    EXPECT_EQ(panel->GetDefinitionComboBox()->count(), 0);
    Shot(&window, QStringLiteral("cephalometry-editor-window-panel.png"));

    const QString target = QDir(folder).filePath(QStringLiteral("Scripted.xml"));
    bool built = false;
    QString proposed;
    {
        // Both answers are in place before the click that opens the first dialog. They are used in
        // order: the first walks the editor to Finish, the second takes the save dialog that
        // follows. The locals they capture by reference are declared outside this block.
        ModalSequence answers({[&](QWidget* modal) { BuildDefinition(modal, &built); },
                               [&](QWidget* modal) {
                                   auto* dialog = qobject_cast<QFileDialog*>(modal);
                                   ASSERT_NE(dialog, nullptr);
                                   // Read before SelectFile replaces the proposal with the target.
                                   proposed = dialog->selectedFiles().value(0);
                                   SelectFile(dialog, target);
                                   static_cast<QDialog*>(dialog)->accept();
                               }});
        Click(create);
        ASSERT_TRUE(answers.WaitDone());
        EXPECT_EQ(answers.titles.value(1), QStringLiteral("Save cephalometry XML as"));
    }
    // Catches an ASSERT that failed inside the editor's answer, which ended only that function.
    ASSERT_TRUE(built);
    // The analysis's name, with the suffix the dialog gives a name typed without one.
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/Scripted.xml"))) << proposed.toStdString();
    ASSERT_TRUE(QFile::exists(target));
    QApplication::processEvents();
    ASSERT_EQ(panel->GetDefinitionComboBox()->count(), 1);
    EXPECT_EQ(panel->GetDefinitionComboBox()->itemText(0), QStringLiteral("Scripted.xml"));

    // Reads the file back into a separate object, so the checks see what was written and not what
    // the panel holds.
    Mivo::Cephalometry::Cephalometry written(nullptr);
    written.LoadDefinition(target.toStdWString());
    ASSERT_EQ(written.landmarks.size(), 3u);
    EXPECT_EQ(written.name, L"Scripted");
    EXPECT_EQ(written.landmarks[2]->function, 2);
    // The clicked pixels come back unchanged: (220, 140) on the widget is (220, 140) in the file.
    EXPECT_EQ(std::make_tuple(written.landmarks[0]->pictureX, written.landmarks[0]->pictureY),
              std::make_tuple(220, 140));
    EXPECT_EQ(std::make_tuple(written.landmarks[1]->pictureX, written.landmarks[1]->pictureY),
              std::make_tuple(420, 160));
    ASSERT_EQ(written.functions.size(), 1u);
    // 70 has an exact float value, so a plain comparison is enough.
    EXPECT_EQ(written.functions[0]->exp, 70.0f);

    // "Edit" opens the editor filled with the chosen definition; Cancel writes nothing.
    panel->GetDefinitionComboBox()->setCurrentIndex(0);
    const QByteArray before = TestUtil::ReadAll(target);
    // No list can have a count of -1, so an answer that never ran fails the comparison below.
    int points = -1, lines = -1, functions = -1;
    QString name;
    {
        ModalSequence answers({[&](QWidget* modal) {
            auto* w = qobject_cast<CephalometryWizard*>(modal);
            ASSERT_NE(w, nullptr);
            name = w->GetAnalysisName();
            points = w->pointsList->count();
            lines = w->linesList->count();
            functions = w->functionsList->count();
            // Moves on to the landmarks page for the screenshot; the counts were already read on
            // the first page, so the lists are filled when the editor opens.
            Click(w->button(QWizard::NextButton));
            Shot(w, QStringLiteral("cephalometry-editor-window-edit.png"));
            Click(w->button(QWizard::CancelButton));
        }});
        Click(edit);
        ASSERT_TRUE(answers.WaitDone());
    }
    EXPECT_EQ(name, QStringLiteral("Scripted"));
    // The midpoint counts as a landmark here, hence 3 points with 1 line and 1 function.
    EXPECT_EQ(std::make_tuple(points, lines, functions), std::make_tuple(3, 1, 1));
    // Compared byte for byte, so even a rewrite with the same content but another layout would
    // fail.
    EXPECT_EQ(TestUtil::ReadAll(target), before);
}
