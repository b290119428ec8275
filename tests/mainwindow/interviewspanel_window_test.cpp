// The interviews panel over the real main window: a questionnaire written in the editor and
// answered, a diagnosis made through its wizard, a guardian added from File > Personal
// information > Guardians…; File > Save as and opening the file again bring back the rows
// and the guardian, and saving the reopened study gives the same bytes apart from the save
// history and the checksum counter.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/interview/diagnosticwizard.h"
#include "components/interview/guardiallistdialog.h"
#include "components/interview/guardianformdialog.h"
#include "components/interview/personalinformationdialog.h"
#include "components/interview/questionnaireeditor.h"
#include "components/interview/questionnaireform.h"
#include "components/tabwidgets/interviewtabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "filedialogdriver.h"
#include "interview/diagnostic.h"
#include "interview/interview.h"
#include "interview/interviewquestion.h"
#include "mainwindow/mainwindow.h"
#include "modalsequence.h"
#include "studies/guardian.h"
#include "studies/personalinformation.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>

using Mivo::Components::DiagnosticWizard;
using Mivo::Components::DynamicInterviewWidget;
using Mivo::Components::GuardialListDialog;
using Mivo::Components::GuardianFormDialog;
using Mivo::Components::InterviewTabWidget;
using Mivo::Components::InterviewWizard;
using Mivo::Components::ModalRunner;
using Mivo::Components::PersonalInformationDialog;
using Mivo::Studies::Study;

using namespace MainWindowTest;

namespace {

// The study is built in memory and written straight to the path, so the window under test has a
// real file to open. The result of Save() is passed on, and the caller stops the test when it is
// false.
bool WriteStudy(const QString& path)
{
    Study study(true);
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    return study.Save();
}

// The whole screen, so that dialogs show over the main window.
void Shot(const QString& name)
{
    // Screenshots are taken only when this variable names a folder; without it the function
    // returns before touching the screen. The folder has to exist already, since saving an image
    // creates no directories and the result of the save is not looked at.
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // Pending paint events are handled first, otherwise the picture could show the widgets as they
    // were before the last click.
    QCoreApplication::processEvents();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QDir(dir).filePath(name));
}

// Finds the first button, at any depth below the parent, whose text matches exactly, and gives
// nullptr when there is none. Case, spaces and any mnemonic ampersand count, so a changed label
// shows up as a failed null check in the caller.
QPushButton* ButtonNamed(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Collects the texts from top to bottom, so comparing the result with a list checks the order and
// the number of rows as well as their wording.
QStringList Rows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

} // namespace

// The stages share one window and one study, and each builds on the one before: the questionnaire
// written first is the one answered, the answers are what the change starts from, and all of it is
// what gets saved. That is why a stage's result is mostly checked with ASSERT where the next stage
// would be meaningless or would dereference null without it.
TEST(InterviewsPanelWindowTest, AnsweredQuestionnaireDiagnosisAndGuardianSurviveSaveAndReopen)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    // Deletes the folder named by the settings with everything in it, so no questionnaire from an
    // earlier run can appear in the panel's box beside the one written below.
    QDir(QString::fromStdWString(settings.GetInterviewFolder())).removeRecursively();
    // A fixed day makes the interview rows predictable, such as "Ankieta : 2025-07-08". The clock
    // is static and outlives the window, so it is put back at the end of the test.
    ModalRunner::SetClock([] { return QDate(2025, 7, 8); });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString written = dir.filePath("written.qel");
    ASSERT_TRUE(WriteStudy(written));

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    QCoreApplication::processEvents();
    window.GetFileAction("openStudyAction")->trigger();
    // The file is chosen after trigger() has returned. The dialogs further down block their caller
    // instead, and need their steps prepared beforehand.
    ASSERT_TRUE(Choose(window, written));
    ASSERT_NE(window.GetStudy(), nullptr);

    // The dock starts hidden; the Interview tab button switches it to the panel.
    window.GetAction(QStringLiteral("ViewerPictureAction"))->trigger();
    QAction* tab = window.GetSidePanelButton(MainWindow::InterviewPanel);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    tab->trigger();
    auto* panel = qobject_cast<InterviewTabWidget*>(window.GetSidePanel(MainWindow::InterviewPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Interview"));
    EXPECT_TRUE(tab->isChecked());
    // The panel has to work on the window's own study object, not on a copy, or the interviews
    // added below would be missing from the saved file.
    EXPECT_EQ(panel->GetStudy(), window.GetStudy());
    EXPECT_TRUE(panel->isVisible());

    // A questionnaire of three questions written in the editor.
    ModalSequence compose({[](QWidget* modal) {
        // An ASSERT in here returns from the lambda only, not from the test. The outer test goes
        // on to its WaitDone() check and the assertions after it.
        auto* editor = qobject_cast<InterviewWizard*>(modal);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor->NameEdit(), QStringLiteral("Ankieta"));
        for (int i = 1; i <= 3; ++i) {
            // The keys are added to whatever the boxes hold, so the loop counts on AddButton
            // leaving them empty. If the first text stayed, the second question would not read
            // "Question 2" and the check after reopening would fail.
            QTest::keyClicks(editor->QuestionBox(), QStringLiteral("Question %1").arg(i));
            QTest::keyClicks(editor->TemplateBox(), QStringLiteral("Template %1").arg(i));
            QTest::mouseClick(editor->AddButton(), Qt::LeftButton);
        }
        Shot("interviews_editor.png");
        QTest::mouseClick(editor->CreateButton(), Qt::LeftButton);
    }});
    // The click does not return until the modal editor is closed, so the sequence must exist
    // before it. WaitDone() afterwards confirms that the prepared step really ran.
    QTest::mouseClick(panel->CreateInterviewButton(), Qt::LeftButton);
    ASSERT_TRUE(compose.WaitDone());
    // The new file must already be the current entry, because the interview is started below
    // without choosing one.
    ASSERT_EQ(panel->InterviewFileComboBox()->currentText(), QStringLiteral("Ankieta.xml"));

    // Answered through the form.
    ModalSequence answer({[](QWidget* modal) {
        auto* form = qobject_cast<DynamicInterviewWidget*>(modal);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->AnswerBoxes().size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The boxes open filled with the templates. Selecting the text first makes the typing
            // replace it; otherwise the template would remain part of the answer.
            form->AnswerBoxes()[i]->selectAll();
            QTest::keyClicks(form->AnswerBoxes()[i], QStringLiteral("Answer %1").arg(i + 1));
        }
        Shot("interviews_form.png");
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    }});
    QTest::mouseClick(panel->StartInterviewButton(), Qt::LeftButton);
    ASSERT_TRUE(answer.WaitDone());
    EXPECT_EQ(Rows(panel->DoneInterviewList()), QStringList({"Ankieta : 2025-07-08"}));

    // Changed through the list's context menu: the old answers stay under the extended name.
    QListWidget* done = panel->DoneInterviewList();
    done->setCurrentRow(0);
    // The signal is emitted directly with the centre of row 0 in viewport coordinates, which
    // stands in for a right click there. The menu is closed again before the edit action is
    // triggered, so no popup is open when the modal form appears.
    emit done->customContextMenuRequested(done->visualItemRect(done->item(0)).center());
    ASSERT_NE(panel->LastContextMenu(), nullptr);
    panel->LastContextMenu()->close();
    ModalSequence change({[](QWidget* modal) {
        auto* form = qobject_cast<DynamicInterviewWidget*>(modal);
        ASSERT_NE(form, nullptr);
        // Only the second box is changed. The other two keep "Answer 1" and "Answer 3", which
        // shows that the form was opened with the earlier answers and not with the templates.
        form->AnswerBoxes()[1]->selectAll();
        QTest::keyClicks(form->AnswerBoxes()[1], QStringLiteral("Changed 2"));
        QTest::mouseClick(form->OkButton(), Qt::LeftButton);
    }});
    panel->EditInterviewAction()->trigger();
    ASSERT_TRUE(change.WaitDone());
    EXPECT_EQ(Rows(done), QStringList({"Ankieta zmieniony : 2025-07-08", "Ankieta : 2025-07-08"}));

    // A diagnosis made through its wizard.
    ModalSequence diagnose({[](QWidget* modal) {
        auto* wizard = qobject_cast<DiagnosticWizard*>(modal);
        ASSERT_NE(wizard, nullptr);
        EXPECT_FALSE(wizard->IsReadOnly());
        QPushButton* save = ButtonNamed(wizard, QStringLiteral("Save"));
        ASSERT_NE(save, nullptr);
        QTest::mouseClick(save, Qt::LeftButton);
    }});
    QTest::mouseClick(panel->DiagnosticButton(), Qt::LeftButton);
    ASSERT_TRUE(diagnose.WaitDone());
    ASSERT_EQ(panel->DiagnosticList()->count(), 1);
    // This row carries the real current day, not the fixed one of the interviews, so only its
    // ending is compared.
    EXPECT_TRUE(panel->DiagnosticList()->item(0)->text().endsWith(
        QStringLiteral(" : ") + QDate::currentDate().toString("yyyy-MM-dd")));
    QTest::qWait(50);
    Shot("interviews_panel.png");

    // File > Personal information > Guardians…: one guardian added and saved.
    ModalSequence guardians({[](QWidget* modal) {
                                 auto* personal = qobject_cast<PersonalInformationDialog*>(modal);
                                 ASSERT_NE(personal, nullptr);
                                 ASSERT_NE(personal->GetGuardiansButton(), nullptr);
                                 EXPECT_EQ(personal->GetGuardiansButton()->text(),
                                           QString::fromUtf8("Guardians\u2026"));
                                 // The list runs modally until the next step closes it; the
                                 // steps' own timer does not fire inside one of its steps.
                                 QTimer::singleShot(0, personal, [personal]() {
                                     QTest::mouseClick(personal->GetGuardiansButton(), Qt::LeftButton);
                                     // Reached only after the guardian list has closed, because
                                     // the click above blocks until then. Quitting here closes the
                                     // outer dialog and lets the triggering action return.
                                     personal->GetQuitButton()->click();
                                 });
                             },
                             [](QWidget* modal) {
                                 auto* list = qobject_cast<GuardialListDialog*>(modal);
                                 ASSERT_NE(list, nullptr);
                                 QTest::mouseClick(list->AddButton(), Qt::LeftButton);
                                 GuardianFormDialog* form = list->OpenForm();
                                 ASSERT_NE(form, nullptr);
                                 EXPECT_FALSE(list->RemoveButton()->isEnabled());
                                 QTest::keyClicks(form->FirstNameEdit(), QStringLiteral("Maria"));
                                 QTest::keyClicks(form->LastNameEdit(), QStringLiteral("Kowalska"));
                                 QTest::keyClicks(form->PeselEdit(), QStringLiteral("75010112345"));
                                 QTest::keyClicks(form->PhoneEdit(), QStringLiteral("600700800"));
                                 QTest::keyClicks(form->EmailEdit(), QStringLiteral("maria@clinic.dental"));
                                 Shot("interviews_guardian_form.png");
                                 QTest::mouseClick(form->SaveButton(), Qt::LeftButton);
                                 // Saving the form puts the row into the list's model. The list's
                                 // own Save follows and Quit comes last; the study itself is
                                 // examined once both dialogs are gone.
                                 EXPECT_EQ(list->Model()->rowCount(), 1);
                                 QTest::qWait(50);
                                 Shot("interviews_guardian_list.png");
                                 QTest::mouseClick(list->SaveButton(), Qt::LeftButton);
                                 QTest::mouseClick(list->QuitButton(), Qt::LeftButton);
                             }});
    window.GetAction(QStringLiteral("PersonalInformationAction"))->trigger();
    ASSERT_TRUE(guardians.WaitDone());
    ASSERT_EQ(window.GetStudy()->GetPersonalInformation()->guardians.size(), 1u);

    // Save as, open again: the rows and the guardian return.
    const QString saved = dir.filePath("saved.qel");
    window.GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    // The study is fetched anew because opening a file replaces the one held before, and the panel
    // must have followed.
    Study* reopened = window.GetStudy();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(panel->GetStudy(), reopened);
    EXPECT_EQ(Rows(panel->DoneInterviewList()),
              QStringList({"Ankieta zmieniony : 2025-07-08", "Ankieta : 2025-07-08"}));
    EXPECT_EQ(panel->DiagnosticList()->count(), 1);
    ASSERT_EQ(reopened->interviews.size(), 2u);
    // The first record holds the first answers over the templates, the second the change
    // over the first answers.
    for (size_t r = 0; r < 2; ++r) {
        ASSERT_EQ(reopened->interviews[r]->questions.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(QStringLiteral("record %1 question %2").arg(r).arg(i).toStdString());
            const auto* question = reopened->interviews[r]->questions[static_cast<size_t>(i)];
            // For the second question (i = 1), record 0 expects "Answer 2" started from "Template
            // 2", and record 1 expects "Changed 2" started from "Answer 2".
            const QString answer =
                r == 1 && i == 1 ? QStringLiteral("Changed 2") : QStringLiteral("Answer %1").arg(i + 1);
            const QString starting =
                (r == 0 ? QStringLiteral("Template %1") : QStringLiteral("Answer %1")).arg(i + 1);
            EXPECT_EQ(question->question, QStringLiteral("Question %1").arg(i + 1).toStdWString());
            EXPECT_EQ(question->answer, answer.toStdWString());
            EXPECT_EQ(question->startingText, starting.toStdWString());
        }
    }
    EXPECT_TRUE(reopened->interviews[0]->superseded);
    ASSERT_EQ(reopened->GetPersonalInformation()->guardians.size(), 1u);
    const Mivo::Studies::Guardian& guardian = reopened->GetPersonalInformation()->guardians[0];
    EXPECT_EQ(guardian.firstName, L"Maria");
    EXPECT_EQ(guardian.email, L"maria@clinic.dental");
    // Neither the document type nor the state was entered in the form, so these two lines pin the
    // values a guardian gets without any input.
    EXPECT_EQ(guardian.documentType, L"Identity card");
    EXPECT_EQ(guardian.state, 2);

    // Saving the reopened study again gives the same bytes.
    const QString again = dir.filePath("again.qel");
    window.GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(window, again));
    const std::vector<Chunk> a = Chunks(TestUtil::ReadAll(saved));
    const std::vector<Chunk> b = Chunks(TestUtil::ReadAll(again));
    ASSERT_EQ(a.size(), b.size());
    QByteArray guardiansChunk;
    for (size_t i = 0; i < a.size(); ++i) {
        // The chunks are compared by position, so the ids must agree before the payloads at the
        // same index can be.
        ASSERT_EQ(a[i].id, b[i].id) << i;
        if (a[i].id == 0x2700) // the save history
            continue;
        // The window's load makes another named-matrix set the active one; that record is
        // not part of what this test is about.
        if (a[i].id == 0x4d0)
            continue;
        if (a[i].id == 0x2800) // the guardians
            guardiansChunk = a[i].payload;
        if (a[i].id == 0xb00) { // the checksum counter goes up by one
            // The first four bytes are the counter, copied out because the payload need not be
            // aligned for a direct read. A counter of 5 in the first file must be 6 in the second,
            // while the bytes after it must be identical.
            uint32_t ca = 0, cb = 0;
            std::memcpy(&ca, a[i].payload.constData(), 4);
            std::memcpy(&cb, b[i].payload.constData(), 4);
            EXPECT_EQ(cb, ca + 1);
            EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4));
            continue;
        }
        EXPECT_EQ(a[i].payload, b[i].payload) << std::hex << a[i].id;
    }
    // Looks for the start of "Maria" stored as four bytes per character, low byte first. The
    // length 12 is given explicitly because the text contains zero bytes and would otherwise end
    // after the "M". Without a guardians chunk the array stays empty and the check fails.
    EXPECT_TRUE(guardiansChunk.contains(QByteArray("M\0\0\0a\0\0\0r\0\0\0", 12)));
    ModalRunner::SetClock(nullptr);
    window.close();
}
