// The personal-information form: its title from the birth date, the edit, save and quit
// rules, the record it writes, and the photo picked from the study or from disc.
#include "components/interview/personalinformationdialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/picturelistview.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "opengl/scenefixture.h"
#include "studies/personalinformation.h"
#include "support/testutil.h"

using Mivo::Components::ModalRunner;
using Mivo::Components::PersonalInformationDialog;
using Mivo::History::HistoryManager;
using Mivo::Studies::PersonalInformation;
using Mivo::Studies::Study;

namespace {

// Answers the windows the dialog opens, in order, and notes what each one said.
class PersonalInformationDialogTestAnswers
{
public:
    using Step = std::function<int(QDialog&)>;

    // Installs a runner that keeps a pointer to this object, so the object must stay alive and in
    // place while windows may open. The runner is shared by the whole program: a second object
    // replaces the first one's runner, and the destructor of either clears whichever is installed.
    PersonalInformationDialogTestAnswers()
    {
        ModalRunner::SetRunner([this](QDialog& dialog) {
            titles << dialog.windowTitle();
            // Takes the box's main text, or the informative text when the main one is empty. A
            // window that is no message box adds an empty string, so titles and texts keep
            // matching indices.
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                texts << (box->text().isEmpty() ? box->informativeText() : box->text());
            else
                texts << QString();
            // A window without a queued step fails the test but is answered with Rejected, so the
            // dialog under test goes on instead of waiting for a user.
            if (steps.empty()) {
                ADD_FAILURE() << "unexpected window " << dialog.windowTitle().toStdString();
                return static_cast<int>(QDialog::Rejected);
            }
            // The step is copied and taken off the queue before it runs, so a window opened from
            // inside a step would get the next one and not the same one again.
            Step step = steps.front();
            steps.pop_front();
            return step(dialog);
        });
    }
    // Without this the runner would keep a dangling pointer to this object.
    ~PersonalInformationDialogTestAnswers() { ModalRunner::SetRunner(nullptr); }

    // Steps are used first in, first out, one for each window, so they must be queued before the
    // click that opens the windows and in the order in which those appear.
    void Then(Step step) { steps.push_back(std::move(step)); }
    void ThenButton(QMessageBox::StandardButton button)
    {
        // Returns the button's number as the window's result, which is what QMessageBox::exec()
        // gives for a standard button; no button is really clicked.
        Then([button](QDialog&) { return static_cast<int>(button); });
    }
    // Tells that no expected window was left out. Too many windows are reported by the runner, so
    // the two together pin the exact number.
    bool AllUsed() const { return steps.empty(); }

    // One entry for each window opened so far, unexpected ones included; later steps add to the
    // same lists.
    QStringList titles;
    QStringList texts;

private:
    std::deque<Step> steps;
};

// Gives each test a study with a filled-in record, a fixed date for today and an empty undo
// history. Tests change the record through Record() before calling Open(), then compare it again
// after Save.
class PersonalInformationDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one object for the whole program, so steps left by another test would
        // spoil the undo counts checked here.
        HistoryManager::Instance().Clear();
        // A fixed today keeps the ages in the titles the same on whatever day the tests run.
        ModalRunner::SetClock([]() { return QDate(2020, 1, 1); });
        study = SceneFixture::MakeStudy();
        PersonalInformation& record = *study->GetPersonalInformation();
        record.firstName = L"Anna";
        record.lastName = L"Test";
        record.identificationNumber = L"10323112345";
        record.birthDate = QDate(2010, 12, 31);
        record.phone = L"600100200";
    }
    void TearDown() override
    {
        // The clock and the runner are global too and would reach into the next test. The study is
        // a member and goes only after this, so the history is cleared while the study still
        // exists.
        ModalRunner::SetClock(nullptr);
        ModalRunner::SetRunner(nullptr);
        HistoryManager::Instance().Clear();
    }

    // The dialog gets a plain pointer to the study, which the fixture keeps; a test's dialogs are
    // local and so are destroyed first. The two fixed true values are passed as false where a test
    // wants an empty surname accepted.
    std::unique_ptr<PersonalInformationDialog> Open(bool newPatient = false)
    {
        return std::unique_ptr<PersonalInformationDialog>(
            new PersonalInformationDialog(study.get(), true, true, newPatient, nullptr));
    }

    // Refers to the record inside the study, not to a copy, so it shows at once what a dialog has
    // or has not written.
    PersonalInformation& Record() { return *study->GetPersonalInformation(); }

    // A small picture file of one colour; returns its path.
    QString WritePicture(const QString& name, QColor colour)
    {
        // The 40 by 30 size serves as a mark by which a test recognises this picture later.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(name);
        // The ASSERT macros return without a value and so cannot be used in a function that
        // returns a string.
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Deletes the folder with its pictures when the fixture goes.
    QTemporaryDir folder;
    std::unique_ptr<Study> study;
};

} // namespace

TEST_F(PersonalInformationDialogTest, TitleShowsTheAgeInYearsOrANewPatient)
{
    struct Case
    {
        // A null date stands for an unknown birth date.
        QDate birth;
        QDate today;
        const char* title;
    };
    const Case cases[] = {
        // Only the years count: a day before the birthday still gives 10.
        {QDate(2010, 12, 31), QDate(2020, 1, 1), "Patient: Anna Test, 10 lat"},
        {QDate(2010, 1, 1), QDate(2020, 12, 31), "Patient: Anna Test, 10 lat"},
        {QDate(), QDate(2020, 1, 1), "Nowy pacjent"},
    };
    for (const Case& c : cases) {
        // The case is captured by value because the clock stays installed after the loop, when the
        // reference c no longer exists.
        ModalRunner::SetClock([c]() { return c.today; });
        Record().birthDate = c.birth;
        // The clock and the record are set first, since each case opens a new dialog and reads the
        // title it starts with.
        EXPECT_EQ(Open()->windowTitle(), QString::fromLatin1(c.title));
    }
    // The dialog can also be made without a study; it then has a general title and neither a name
    // nor an age.
    PersonalInformationDialog empty(nullptr, true, true, false, nullptr);
    EXPECT_EQ(empty.windowTitle(), QStringLiteral("Personal information"));

    // An unknown birth date shows empty, and saving other fields keeps it unknown: no
    // made-up date turns up in the record or in the age of the title.
    ModalRunner::SetClock([]() { return QDate(2020, 1, 1); });
    Record().birthDate = QDate();
    auto dialog = Open();
    EXPECT_EQ(dialog->GetBirthDateEdit()->text().trimmed(), QString());
    // The typing is what enables Save; on an unedited form the button is disabled and the click
    // would do nothing.
    QTest::keyClicks(dialog->GetBirthPlaceEdit(), QStringLiteral("Gdansk"));
    dialog->GetSaveButton()->click();
    EXPECT_TRUE(Record().birthDate.isNull());
    EXPECT_EQ(Open()->windowTitle(), QStringLiteral("Nowy pacjent"));

    // A date entered into the empty field is saved and gives the age.
    dialog = Open();
    dialog->GetBirthDateEdit()->setDate(QDate(2012, 5, 6));
    EXPECT_TRUE(dialog->GetBirthDateEdit()->text().contains(QStringLiteral("2012")));
    dialog->GetSaveButton()->click();
    EXPECT_EQ(Record().birthDate, QDate(2012, 5, 6));
    // 2020 - 2012 gives 8, although on 1 January the birthday in May is still to come.
    EXPECT_EQ(Open()->windowTitle(), QStringLiteral("Patient: Anna Test, 8 lat"));
}

TEST_F(PersonalInformationDialogTest, EveryKindOfEditEnablesSaveButFillingDoesNot)
{
    // Note and photo are set before the dialog opens, so that filling these fields too is shown
    // not to count as an edit.
    Record().note = L"Allergic to latex";
    Record().SetPhoto(new QImage(8, 8, QImage::Format_RGB32));
    struct Case
    {
        const char* what;
        // Makes one edit through the form's own widgets; the text beside it names the case in a
        // failure message.
        std::function<void(PersonalInformationDialog&)> edit;
    };
    const Case cases[] = {
        {"typing a name", [](PersonalInformationDialog& d) { QTest::keyClick(d.GetNameEdit(), Qt::Key_X); }},
        {"typing in the note", [](PersonalInformationDialog& d) { QTest::keyClicks(d.GetNoteEdit(), "x"); }},
        {"a birth date",
         [](PersonalInformationDialog& d) { d.GetBirthDateEdit()->setDate(QDate(2011, 2, 3)); }},
        {"a treatment end",
         [](PersonalInformationDialog& d) { d.GetTreatmentEndEdit()->setDate(QDate(2030, 2, 3)); }},
        {"the check box", [](PersonalInformationDialog& d) { d.GetTreatmentCompletedCheckBox()->click(); }},
        {"a photo button", [](PersonalInformationDialog& d) { d.GetPickPictureButton()->click(); }},
    };
    for (const Case& c : cases) {
        // Only the photo case opens a window. The other cases leave the step unused, so AllUsed()
        // is not checked here.
        PersonalInformationDialogTestAnswers answers;
        // The photo button's picture list, cancelled.
        answers.Then([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
        // Each case starts from a new form, and none of them saves, so the record stays the same
        // for the next case.
        auto dialog = Open();
        EXPECT_FALSE(dialog->GetSaveButton()->isEnabled()) << c.what;
        EXPECT_EQ(dialog->GetQuitButton()->text(), QStringLiteral("Quit")) << c.what;
        EXPECT_FALSE(dialog->IsEdited()) << c.what;
        EXPECT_EQ(dialog->GetNoteEdit()->toPlainText(), QStringLiteral("Allergic to latex"));
        c.edit(*dialog);
        // For the photo button this holds although the picture list was cancelled: the click
        // itself counts as the edit.
        EXPECT_TRUE(dialog->GetSaveButton()->isEnabled()) << c.what;
        EXPECT_EQ(dialog->GetQuitButton()->text(), QStringLiteral("Quit without saving")) << c.what;
        EXPECT_TRUE(dialog->IsEdited()) << c.what;
    }
}

TEST_F(PersonalInformationDialogTest, SaveWritesTheRecordAndCopiesPeselIntoTheIdentifier)
{
    auto dialog = Open();
    EXPECT_TRUE(dialog->GetIdentifierEdit()->isHidden());
    EXPECT_TRUE(dialog->GetIdentifierEdit()->isReadOnly());
    // Differs from the number in the fixture, so the identifier checked below can only have come
    // from this field.
    dialog->GetPeselEdit()->setText(QStringLiteral("12345678901"));
    dialog->GetNameEdit()->setText(QStringLiteral("Zofia"));
    dialog->GetStreetEdit()->setText(QStringLiteral("Długa"));
    dialog->GetHouseEdit()->setText(QStringLiteral("7a"));
    dialog->GetCityEdit()->setText(QStringLiteral("Kraków"));
    dialog->GetPostCodeEdit()->setText(QStringLiteral("30-001"));
    dialog->GetEmailEdit()->setText(QStringLiteral("z@example.org"));
    dialog->GetNoteEdit()->setPlainText(QStringLiteral("line 1\nline 2"));
    dialog->GetTreatmentStartEdit()->setDate(QDate(2021, 3, 4));
    dialog->GetTreatmentCompletedCheckBox()->setChecked(true);
    // Nothing is written before Save.
    EXPECT_EQ(Record().firstName, L"Anna");
    dialog->GetSaveButton()->click();

    EXPECT_EQ(Record().identificationNumber, L"12345678901");
    EXPECT_EQ(Record().hiddenIdentificationNumber, L"12345678901");
    EXPECT_EQ(Record().firstName, L"Zofia");
    // The surname was not touched in the form and must come back unchanged.
    EXPECT_EQ(Record().lastName, L"Test");
    // The letter ł lies outside Latin-1, so a conversion through an 8-bit Latin-1 string would
    // lose it.
    EXPECT_EQ(Record().street, L"Długa");
    EXPECT_EQ(Record().house, L"7a");
    EXPECT_EQ(Record().city, L"Kraków");
    EXPECT_EQ(Record().postCode, L"30-001");
    EXPECT_EQ(Record().email, L"z@example.org");
    EXPECT_EQ(Record().note, L"line 1\nline 2");
    EXPECT_EQ(Record().treatmentStart, QDate(2021, 3, 4));
    EXPECT_TRUE(Record().treatmentCompleted);
    EXPECT_FALSE(Record().HasPhoto());

    // Outside new-patient mode the form stays open and clean; Quit then closes unasked.
    EXPECT_FALSE(dialog->GetSaveButton()->isEnabled());
    EXPECT_EQ(dialog->GetQuitButton()->text(), QStringLiteral("Quit"));
    // No step is queued, so a question from the dialog would be noted in the titles and would fail
    // the test.
    PersonalInformationDialogTestAnswers answers;
    // The form must be shown first, otherwise the final isVisible() check would hold even if Quit
    // did nothing.
    dialog->show();
    dialog->GetQuitButton()->click();
    EXPECT_TRUE(answers.titles.isEmpty());
    EXPECT_EQ(dialog->result(), static_cast<int>(QDialog::Rejected));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PersonalInformationDialogTest, MissingNamesAreRefusedAndNothingIsWritten)
{
    // Runs the same steps with the name cleared and then with the surname cleared, choosing the
    // field through a pointer to its getter.
    for (QLineEdit* (PersonalInformationDialog::*field)() const :
         {&PersonalInformationDialog::GetNameEdit, &PersonalInformationDialog::GetSurnameEdit}) {
        PersonalInformationDialogTestAnswers answers;
        answers.ThenButton(QMessageBox::Ok);
        auto dialog = Open();
        // A valid change beside the missing name: if Save wrote some fields before refusing, the
        // city would show it.
        dialog->GetCityEdit()->setText(QStringLiteral("Poznań"));
        ((*dialog).*field)()->clear();
        dialog->GetSaveButton()->click();
        EXPECT_EQ(answers.titles, QStringList{QStringLiteral("Personal information")});
        EXPECT_EQ(answers.texts,
                  QStringList{QStringLiteral("Please fill at least name and surname fields!")});
        // The form stays edited after the refusal, so the user can fill in the name and save
        // again.
        EXPECT_TRUE(dialog->GetSaveButton()->isEnabled());
        EXPECT_TRUE(dialog->IsEdited());
        EXPECT_TRUE(Record().city.empty());
        EXPECT_EQ(Record().firstName, L"Anna");
    }
    // Without required names an empty surname is saved.
    PersonalInformationDialog relaxed(study.get(), false, false, false, nullptr);
    // The record still holds "Test" because the refused saves wrote nothing, so an empty surname
    // afterwards must come from this save.
    relaxed.GetSurnameEdit()->clear();
    relaxed.GetSaveButton()->click();
    EXPECT_TRUE(Record().lastName.empty());
}

TEST_F(PersonalInformationDialogTest, EscapeAndCloseAskOnAnEditedFormAndReturnDoesNothing)
{
    auto dialog = Open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), TestUtil::kWindowWaitMs));
    // Unedited, Escape closes at once.
    {
        // Lives only in this block. If it were still there when the later answers object is made,
        // its destructor would clear that object's runner.
        PersonalInformationDialogTestAnswers none;
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_TRUE(none.titles.isEmpty());
        EXPECT_FALSE(dialog->isVisible());
    }

    dialog = Open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), TestUtil::kWindowWaitMs));
    QTest::keyClicks(dialog->GetCityEdit(), QStringLiteral("Lodz"));
    // Return in a field presses nothing: the record stays as it was.
    QTest::keyClick(dialog->GetCityEdit(), Qt::Key_Return);
    // QDialog normally lets Return press a default button, which could save or close the form by
    // accident while someone is typing.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Record().city.empty());
    EXPECT_TRUE(dialog->GetSaveButton()->isEnabled());

    PersonalInformationDialogTestAnswers answers;
    answers.ThenButton(QMessageBox::No);
    // The key goes to the field, not to the dialog, so this also shows that Escape gets through to
    // the form from the place where the user is typing.
    QTest::keyClick(dialog->GetCityEdit(), Qt::Key_Escape);
    EXPECT_EQ(answers.titles, QStringList{QStringLiteral("Confirm quiting")});
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Are you sure you want to quit without saving?")});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetCityEdit()->text(), QStringLiteral("Lodz"));

    // The window's close button asks the same; No keeps it, Yes closes it unsaved.
    answers.ThenButton(QMessageBox::No);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    answers.ThenButton(QMessageBox::Yes);
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), static_cast<int>(QDialog::Rejected));
    // Three questions in all: Escape answered No, close answered No and close answered Yes.
    EXPECT_EQ(answers.titles.size(), 3);
    EXPECT_TRUE(Record().city.empty());
}

TEST_F(PersonalInformationDialogTest, NewPatientModeAsksForThePhoneAndAccepts)
{
    // The fixture fills in a phone number, so it is cleared before the dialog reads the record.
    Record().phone.clear();
    auto dialog = Open(true);
    EXPECT_TRUE(dialog->GetTreatmentCompletedCheckBox()->isHidden());
    dialog->show();
    dialog->GetCityEdit()->setText(QStringLiteral("Opole"));
    PersonalInformationDialogTestAnswers answers;
    answers.ThenButton(QMessageBox::No);
    dialog->GetSaveButton()->click();
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral(
                                 "Do you really want to add this patient without telephone number?")});
    EXPECT_TRUE(dialog->isVisible());
    // Answering No leaves the record as it was, although both names are present.
    EXPECT_TRUE(Record().city.empty());
    answers.ThenButton(QMessageBox::Yes);
    // The first answer is not remembered: the question comes again and takes the queued Yes.
    dialog->GetSaveButton()->click();
    EXPECT_EQ(Record().city, L"Opole");
    // In this mode a successful save also closes the form, and Accepted tells the caller that the
    // patient was saved.
    EXPECT_EQ(dialog->result(), static_cast<int>(QDialog::Accepted));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PersonalInformationDialogTest, PhotoFromTheStudyPicturesIsKeptOnlyOnSave)
{
    auto* picture = new Mivo::Images::InternalImage(-1);
    // The 20 by 10 size identifies this picture when it comes back as the photo.
    QImage green(20, 10, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(picture->LoadFromFile(green, L"Front", L""));
    study->GetGeometry(0)->AddInternalImage(picture, nullptr, false);

    auto dialog = Open();
    // Starts at -1 so that a step that never ran differs from a list with no tiles.
    int tiles = -1;
    PersonalInformationDialogTestAnswers answers;
    // Apply without a selection changes nothing.
    answers.Then([&](QDialog& list) {
        // Counted inside the step, while the list window is certain to exist. The captured locals
        // are still alive, because the step runs during the click.
        tiles = static_cast<int>(list.findChild<Mivo::Components::PictureListView*>()->GetTiles().size());
        return static_cast<int>(QDialog::Accepted);
    });
    dialog->GetPickPictureButton()->click();
    EXPECT_EQ(answers.titles, QStringList{QStringLiteral("Pick picture")});
    EXPECT_EQ(tiles, 1);
    EXPECT_TRUE(dialog->GetPhoto().isNull());

    answers.Then([](QDialog& list) {
        list.findChild<Mivo::Components::PictureListView*>()->Select(0, false);
        return static_cast<int>(QDialog::Accepted);
    });
    dialog->GetPickPictureButton()->click();
    ASSERT_FALSE(dialog->GetPhoto().isNull());
    EXPECT_EQ(dialog->GetPhoto().size(), QSize(20, 10));
    // The form already shows the new photo, but the record gets it only from the save that
    // follows.
    EXPECT_FALSE(Record().HasPhoto());
    dialog->GetSaveButton()->click();
    ASSERT_TRUE(Record().HasPhoto());
    EXPECT_EQ(Record().GetPhoto()->size(), QSize(20, 10));
    EXPECT_TRUE(answers.AllUsed());
}

TEST_F(PersonalInformationDialogTest, DiscPhotoGoesToTheFirstModelAsOneUndoStep)
{
    // A second model is added and made active, so that the first model and the active one differ
    // and the test can tell which of them receives the picture.
    study->CreateGeometry();
    study->activeGeometryIndex = 1;
    const QString path = WritePicture(QStringLiteral("smile.front.png"), Qt::blue);
    Mivo::Geometry::Geometry* first = study->GetGeometry(0);
    Mivo::Geometry::Geometry* second = study->GetGeometry(1);
    auto dialog = Open();

    QString offeredName;
    PersonalInformationDialogTestAnswers answers;
    // Queues the answer to the file window. The path is captured by value, since the step runs
    // after this function has returned. The cast holds only if the file window is the next to
    // open, so the steps must follow the order of the windows.
    const auto chooseFile = [&answers](const QString& file) {
        answers.Then([file](QDialog& d) {
            auto& files = static_cast<QFileDialog&>(d);
            files.selectFile(file);
            return static_cast<int>(QDialog::Accepted);
        });
    };

    // The picture information dialog cancelled: nothing is added, the photo stays.
    chooseFile(path);
    answers.Then([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    dialog->GetPickPictureFromDiscButton()->click();
    // value(0) gives an empty string when no window was opened, where an index would be out of
    // range.
    EXPECT_EQ(answers.titles.value(0), QStringLiteral("Select picture"));
    EXPECT_TRUE(first->internalImages.empty());
    EXPECT_TRUE(dialog->GetPhoto().isNull());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // A file that is no picture: the error box, nothing added.
    QFile junk(folder.filePath(QStringLiteral("junk.png")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The name ends in .png but the content is plain text, so the refusal must come from reading
    // the file and not from its name.
    junk.write("not a picture");
    // Closing writes the buffered bytes to disc before the dialog reads the file.
    junk.close();
    chooseFile(junk.fileName());
    answers.ThenButton(QMessageBox::Ok);
    dialog->GetPickPictureFromDiscButton()->click();
    EXPECT_EQ(answers.titles.last(), QStringLiteral("Add picture to the model"));
    EXPECT_EQ(answers.texts.last(), QStringLiteral("File load error. Format is not recognizable."));
    EXPECT_TRUE(first->internalImages.empty());

    // Accepted: the picture goes to the first model, not the active one, in one step.
    chooseFile(path);
    // Reads the offered name first, then clicks the real OK button and passes on the result the
    // window itself arrived at, so a refused OK would not count as accepted.
    answers.Then([&offeredName](QDialog& d) {
        auto& info = static_cast<Mivo::Components::PictureInfoDialog&>(d);
        offeredName = info.GetFullName();
        info.GetOkButton()->click();
        return info.result();
    });
    dialog->GetPickPictureFromDiscButton()->click();
    EXPECT_TRUE(answers.AllUsed());
    // Only the last suffix is cut off: "smile.front.png" becomes "smile.front".
    EXPECT_EQ(offeredName, QStringLiteral("smile.front"));
    // Stops the test here if the list is empty, because the next lines read its first element.
    ASSERT_EQ(first->internalImages.size(), 1u);
    EXPECT_TRUE(second->internalImages.empty());
    EXPECT_EQ(first->internalImages[0]->GetName(), L"smile.front");
    EXPECT_GE(first->internalImages[0]->number, 0);
    EXPECT_EQ(dialog->GetPhoto().size(), QSize(40, 30));
    // Stored as JPEG: blue within the encoder's rounding.
    const QColor shown = dialog->GetPhoto().pixelColor(5, 5);
    // Pure blue is 0, 0, 255; the limits allow blue from 241 up and red and green up to 15.
    EXPECT_TRUE(shown.blue() > 240 && shown.red() < 16 && shown.green() < 16) << shown.name().toStdString();
    // The two failed attempts left no step, so the single one belongs to the accepted picture.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The folder of the chosen file is kept as the image path. Comparing QDir objects instead of
    // strings ignores differences in spelling such as a trailing slash.
    EXPECT_EQ(QDir(Mivo::ApplicationSettings::ApplicationSettings::Instance().GetImagePath()),
              QDir(folder.path()));
    // The record's photo changes only on Save.
    EXPECT_FALSE(Record().HasPhoto());

    // One undo must take the picture out of the model completely.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(first->internalImages.empty());
}
