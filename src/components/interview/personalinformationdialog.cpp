/*
 * Shows a patient's record from a study for editing and writes it back on Save. The constructor
 * builds the widgets and fills them while loading is set; after that, changes reach onFormEdited,
 * which enables Save and makes Quit ask first. OkClicked checks the names if required and copies
 * the fields into the record. The photo is held as a separate copy that the pickers replace and
 * Save stores. Two actions do not wait for Save: the guardian dialog works on the record itself,
 * and a picture taken from disc joins the study's first model at once.
 */
#include "components/interview/personalinformationdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDesktopWidget>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/interview/guardiallistdialog.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/picturewidget.h"
#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "studies/personalinformation.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"

namespace Mivo {
namespace Components {

namespace {

QString FromW(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

std::wstring ToW(const QString& text)
{
    return text.toStdWString();
}

// The label is not returned, since it never changes; owner deletes it. The field spans columns 1
// to 4, which lines it up with fields placed in the same way by hand.
QLineEdit* PersonalInformationDialogAddRow(QGridLayout* grid, int row, const QString& label, QWidget* owner)
{
    auto* edit = new QLineEdit(owner);
    grid->addWidget(new QLabel(label, owner), row, 0);
    grid->addWidget(edit, row, 1, 1, 4);
    return edit;
}

// The date the birth-date edit holds while no birth date is known.
QDate NoBirthDate()
{
    // A real birth on this very day cannot be told from an unknown one, as FillFromRecord and
    // OkClicked translate between this date and a null one.
    return QDate(1800, 1, 1);
}

QDateEdit* NewDateEdit(QWidget* owner)
{
    auto* edit = new QDateEdit(owner);
    edit->setCalendarPopup(false);
    return edit;
}

// The critical box of a picture file that cannot be read.
void ShowFileLoadError()
{
    QMessageBox box(QMessageBox::Critical,
                    QCoreApplication::translate("PersonalInformationDialog", "Add picture to the model"),
                    QCoreApplication::translate("PersonalInformationDialog",
                                                "File load error. Format is not recognizable."),
                    QMessageBox::Ok);
    ModalRunner::Run(box);
}

} // namespace

// A null study is allowed: the form then stays blank and saving writes to no record. BuildForm
// must come before FillFromRecord, which sets the widgets it creates.
PersonalInformationDialog::PersonalInformationDialog(Studies::Study* study_, bool requireNames_,
                                                     bool identifierReadOnly, bool newPatient_,
                                                     QWidget* parent)
    : QDialog(parent), study(study_), requireNames(requireNames_), newPatient(newPatient_)
{
    // Filling the fields emits the same change signals as typing does. While loading is set,
    // onFormEdited ignores them; otherwise the form would open as already edited, with Save
    // enabled.
    loading = true;
    edited = false;
    quitConfirmed = false;
    BuildForm();
    saveButton->setEnabled(false);

    identifierEdit->hide();
    identifierEdit->setReadOnly(identifierReadOnly);
    // Only the box is hidden. It still takes its value from the record, and OkClicked still writes
    // that value back.
    if (newPatient)
        treatmentCompletedCheckBox->hide();

    setWindowTitle(tr("Personal information"));
    FillFromRecord();

    if (identifierReadOnly)
        nameEdit->setFocus();
    else
        identifierEdit->setFocus();
    // From here on a change counts as the user's own.
    loading = false;
}

PersonalInformationDialog::~PersonalInformationDialog() = default;

// Creates the widgets, lays them out and connects them, but reads no values from the record. The
// study is consulted only to decide whether there is a Guardians button.
void PersonalInformationDialog::BuildForm()
{
    auto* general = new QGroupBox(tr("General"), this);
    auto* generalGrid = new QGridLayout(general);
    nameEdit = PersonalInformationDialogAddRow(generalGrid, 0, tr("Name:"), general);
    surnameEdit = PersonalInformationDialogAddRow(generalGrid, 1, tr("Surname:"), general);
    peselEdit = PersonalInformationDialogAddRow(generalGrid, 2, tr("PESEL:"), general);
    // Never shown: it only decides where the focus starts.
    identifierEdit = new QLineEdit(general);
    identifierEdit->setInputMask(QStringLiteral("99999999999"));
    generalGrid->addWidget(identifierEdit, 3, 1, 1, 4);

    auto* born = new QGroupBox(tr("Born"), this);
    auto* bornGrid = new QGridLayout(born);
    birthDateEdit = NewDateEdit(born);
    // An unknown birth date shows empty: the lowest date stands for it and is shown as a
    // blank, so that no made-up date is shown or saved.
    birthDateEdit->setMinimumDate(NoBirthDate());
    // A single blank and not an empty text, because Qt takes an empty special value text to mean
    // that there is none and would show the date itself.
    birthDateEdit->setSpecialValueText(QStringLiteral(" "));
    // A new QDateEdit starts at a date of its own, so the lowest one must be set for a form
    // without a record to show a blank.
    birthDateEdit->setDate(NoBirthDate());
    bornGrid->addWidget(new QLabel(tr("Date:"), born), 0, 0);
    bornGrid->addWidget(birthDateEdit, 0, 1, 1, 4);
    birthPlaceEdit = PersonalInformationDialogAddRow(bornGrid, 1, tr("Place:"), born);

    auto* contact = new QGroupBox(tr("Contact"), this);
    auto* contactGrid = new QGridLayout(contact);
    phoneEdit = PersonalInformationDialogAddRow(contactGrid, 0, tr("Phone:"), contact);
    emailEdit = PersonalInformationDialogAddRow(contactGrid, 1, tr("Email:"), contact);

    auto* noteGroup = new QGroupBox(tr("Note"), this);
    auto* noteLayout = new QVBoxLayout(noteGroup);
    noteEdit = new QPlainTextEdit(noteGroup);
    noteLayout->addWidget(noteEdit);

    auto* address = new QGroupBox(tr("Adress"), this);
    auto* addressGrid = new QGridLayout(address);
    streetEdit = new QLineEdit(address);
    houseEdit = new QLineEdit(address);
    cityEdit = new QLineEdit(address);
    postCodeEdit = new QLineEdit(address);
    const QString addressLabels[] = {tr("Street"), tr("House"), tr("City"), tr("Post code")};
    QLineEdit* addressEdits[] = {streetEdit, houseEdit, cityEdit, postCodeEdit};
    // The labels and fields are paired by position, so both arrays must keep the same order: row 1
    // puts "House" beside houseEdit.
    for (int row = 0; row < 4; ++row) {
        addressGrid->addWidget(new QLabel(addressLabels[row], address), row, 0);
        addressGrid->addWidget(addressEdits[row], row, 1);
    }

    auto* treatment = new QGroupBox(tr("Treatment"), this);
    auto* treatmentGrid = new QGridLayout(treatment);
    treatmentStartEdit = NewDateEdit(treatment);
    treatmentEndEdit = NewDateEdit(treatment);
    treatmentCompletedCheckBox = new QCheckBox(tr("Treatment completed"), treatment);
    treatmentGrid->addWidget(new QLabel(tr("Treatment start"), treatment), 0, 0);
    treatmentGrid->addWidget(treatmentStartEdit, 0, 1);
    treatmentGrid->addWidget(new QLabel(tr("Treatment end"), treatment), 1, 0);
    treatmentGrid->addWidget(treatmentEndEdit, 1, 1);
    treatmentGrid->addWidget(treatmentCompletedCheckBox, 2, 0, 1, 2);

    photoGroup = new QGroupBox(tr("Photo"), this);
    photoGroup->setMinimumSize(200, 200);
    auto* photoLayout = new QVBoxLayout(photoGroup);
    auto* photoArea = new QWidget(photoGroup);
    photoArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pictureWidget = new PictureWidget(photoArea);
    pictureWidget->SetFitToParent(true);
    pickPictureButton = new QPushButton(tr("Pick photo from model pictures"), photoGroup);
    pickPictureFromDiscButton = new QPushButton(tr("Pick photo from disc"), photoGroup);
    // The stretch of 1 gives spare height to the photo, while the two buttons keep their own.
    photoLayout->addWidget(photoArea, 1);
    photoLayout->addWidget(pickPictureButton);
    photoLayout->addWidget(pickPictureFromDiscButton);

    auto* left = new QVBoxLayout;
    left->addWidget(general);
    left->addWidget(born);
    left->addWidget(contact);
    left->addWidget(noteGroup);
    auto* middle = new QVBoxLayout;
    middle->addWidget(address);
    middle->addWidget(treatment);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(photoGroup);

    // The three columns each span rows 0 and 1; the buttons take row 2 across all three.
    auto* grid = new QGridLayout(this);
    grid->addLayout(left, 0, 0, 2, 1);
    grid->addLayout(middle, 0, 1, 2, 1);
    grid->addLayout(right, 0, 2, 2, 1);

    saveButton = new QPushButton(tr("Save"), this);
    quitButton = new QPushButton(tr("Quit"), this);
    buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(saveButton);
    buttonRow->addWidget(quitButton);
    grid->addLayout(buttonRow, 2, 0, 1, 3);
    // The guardian dialog works on a record, so the button exists only when there is one.
    // Elsewhere guardiansButton must not be assumed to have been created here.
    if (study && study->GetPersonalInformation()) {
        guardiansButton = new QPushButton(tr("Guardians…"), this);
        guardiansButton->setAutoDefault(false);
        // Position 0 is in front of the stretch, which puts this button at the left edge, away
        // from Save and Quit.
        buttonRow->insertWidget(0, guardiansButton);
        connect(guardiansButton, &QPushButton::clicked, this, &PersonalInformationDialog::OpenGuardians);
    }
    // Enter in a field must not press a button: only Save and Quit themselves act.
    for (QPushButton* button : {saveButton, quitButton, pickPictureButton, pickPictureFromDiscButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    connect(saveButton, &QPushButton::clicked, this, &PersonalInformationDialog::OkClicked);
    connect(quitButton, &QPushButton::clicked, this, &PersonalInformationDialog::onCancelClicked);
    connect(pickPictureButton, &QPushButton::clicked, this, &PersonalInformationDialog::PickPicture);
    connect(pickPictureFromDiscButton, &QPushButton::clicked, this,
            &PersonalInformationDialog::PickPictureFromDisc);

    for (QLineEdit* edit : {nameEdit, surnameEdit, peselEdit, identifierEdit, birthPlaceEdit, streetEdit,
                            houseEdit, cityEdit, postCodeEdit, phoneEdit, emailEdit})
        connect(edit, &QLineEdit::textChanged, this, &PersonalInformationDialog::onFormEdited);
    connect(noteEdit, &QPlainTextEdit::textChanged, this, &PersonalInformationDialog::onFormEdited);
    for (QDateEdit* edit : {birthDateEdit, treatmentStartEdit, treatmentEndEdit})
        connect(edit, &QDateEdit::dateChanged, this, &PersonalInformationDialog::onFormEdited);
    connect(treatmentCompletedCheckBox, &QCheckBox::stateChanged, this,
            &PersonalInformationDialog::onFormEdited);
    // Connected after the pickers themselves, and Qt calls slots in connection order: the form is
    // marked as edited once the picker has returned, whichever way it ended.
    connect(pickPictureButton, &QPushButton::clicked, this, &PersonalInformationDialog::onFormEdited);
    connect(pickPictureFromDiscButton, &QPushButton::clicked, this, &PersonalInformationDialog::onFormEdited);

    setWindowModality(Qt::WindowModal);
    setModal(true);
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Without a primary screen the size counts as 0 by 0, which leads to the layout for small
    // screens.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->geometry().size() : QSize(0, 0);
    // Both sides must be larger: 1920 by 1080 gets the minimum size and 10pt, while 1366 by 768
    // gets 7pt.
    if (desktop.width() > 1366 && desktop.height() > 768) {
        setMinimumSize(1000, 750);
        setStyleSheet(QStringLiteral("font-family: Arial;font-style: normal;font-size: 10pt;"));
    } else {
        setStyleSheet(QStringLiteral("font-family: Arial;font-style: normal;font-size: 7pt;"));
    }
    // Height is tested on its own here: 1280 by 1024 uses the small font but keeps its photo and
    // buttons uncapped, while 1366 by 768 has them limited.
    if (desktop.height() <= 768) {
        photoGroup->setMaximumHeight(300);
        saveButton->setMaximumHeight(25);
        quitButton->setMaximumHeight(25);
    }
}

// Guardians are saved by their own dialog, straight into the record. This form is therefore not
// marked as edited by it, and quitting without saving does not take those changes back.
void PersonalInformationDialog::OpenGuardians()
{
    Studies::PersonalInformation* record = study ? study->GetPersonalInformation() : nullptr;
    if (!record)
        return;
    GuardialListDialog list(this, record);
    list.setWindowModality(Qt::WindowModal);
    ModalRunner::Run(list);
}

// Every setter here may emit a change signal, so this relies on the caller having set loading.
// Without a record the fields keep what BuildForm gave them.
void PersonalInformationDialog::FillFromRecord()
{
    const Studies::PersonalInformation* record = study ? study->GetPersonalInformation() : nullptr;
    if (!record)
        return;
    identifierEdit->setText(FromW(record->hiddenIdentificationNumber));
    nameEdit->setText(FromW(record->firstName));
    surnameEdit->setText(FromW(record->lastName));
    peselEdit->setText(FromW(record->identificationNumber));
    // An invalid date is replaced by the lowest one, which the field shows as a blank; OkClicked
    // turns it back into a null date.
    birthDateEdit->setDate(record->birthDate.isValid() ? record->birthDate : NoBirthDate());
    birthPlaceEdit->setText(FromW(record->birthPlace));
    streetEdit->setText(FromW(record->street));
    houseEdit->setText(FromW(record->house));
    cityEdit->setText(FromW(record->city));
    postCodeEdit->setText(FromW(record->postCode));
    noteEdit->setPlainText(FromW(record->note));
    phoneEdit->setText(FromW(record->phone));
    emailEdit->setText(FromW(record->email));
    treatmentStartEdit->setDate(record->treatmentStart);
    treatmentEndEdit->setDate(record->treatmentEnd);
    treatmentCompletedCheckBox->setChecked(record->treatmentCompleted);
    // A deep copy, so that picking another photo leaves the record's own untouched until Save.
    // With no stored photo, photo stays null and OkClicked stores none.
    if (record->GetPhoto())
        photo = record->GetPhoto()->copy();

    // A record without a birth date is titled as a new patient. This affects the title only; what
    // Save does depends on newPatient.
    if (record->birthDate.isNull()) {
        setWindowTitle(tr("Nowy pacjent"));
    } else {
        // Years only, as the patient's age is counted on the card.
        const int age = ModalRunner::Today().year() - record->birthDate.year();
        // The names come from the fields, so these must be filled first. With birth year 2010 the
        // title says 15 throughout 2025, whatever the month. Later edits do not change the title.
        setWindowTitle(
            tr("Patient: %1 %2, %3 lat").arg(nameEdit->text(), surnameEdit->text(), QString::number(age)));
    }
}

void PersonalInformationDialog::ShowPhoto()
{
    pictureWidget->SetImage(photo);
}

// The constructor only stores the photo; it reaches the picture widget here, each time the dialog
// is shown.
void PersonalInformationDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowPhoto();
}

// The common slot for every change to the form. OkClicked undoes all three effects after saving an
// existing patient.
void PersonalInformationDialog::onFormEdited()
{
    if (loading)
        return;
    edited = true;
    saveButton->setEnabled(true);
    quitButton->setText(tr("Quit without saving"));
}

// Writes the form to the record. A new patient's dialog then closes as accepted, while an existing
// patient's stays open and goes back to its unedited state. A failed check or a declined question
// returns before anything is written.
void PersonalInformationDialog::OkClicked()
{
    // The question about the phone number sits inside this condition as well, so neither check is
    // made when names are not required.
    if (study && requireNames) {
        if (nameEdit->text().isEmpty() || surnameEdit->text().isEmpty()) {
            QMessageBox box(QMessageBox::Information, tr("Personal information"),
                            tr("Please fill at least name and surname fields!"), QMessageBox::Ok, this);
            ModalRunner::Run(box);
            return;
        }
        if (newPatient && phoneEdit->text().isEmpty()) {
            QMessageBox box(QMessageBox::Question, tr("Warning!"),
                            tr("Do you really want to add this patient without telephone number?"),
                            QMessageBox::Yes | QMessageBox::No, this);
            // Any answer but Yes goes back to the form, where the number can still be entered.
            if (ModalRunner::Run(box) != QMessageBox::Yes)
                return;
        }
    }
    if (Studies::PersonalInformation* record = study ? study->GetPersonalInformation() : nullptr) {
        // Both identification numbers are taken from the visible PESEL field; the text of
        // identifierEdit is not written back.
        record->hiddenIdentificationNumber = ToW(peselEdit->text());
        record->firstName = ToW(nameEdit->text());
        record->lastName = ToW(surnameEdit->text());
        // The reverse of the replacement in FillFromRecord: a birth date left blank is stored as a
        // null date and not as the year 1800.
        record->birthDate = birthDateEdit->date() == NoBirthDate() ? QDate() : birthDateEdit->date();
        record->birthPlace = ToW(birthPlaceEdit->text());
        record->street = ToW(streetEdit->text());
        record->city = ToW(cityEdit->text());
        record->postCode = ToW(postCodeEdit->text());
        record->house = ToW(houseEdit->text());
        record->note = ToW(noteEdit->toPlainText());
        record->phone = ToW(phoneEdit->text());
        record->email = ToW(emailEdit->text());
        record->identificationNumber = ToW(peselEdit->text());
        // An unchanged photo keeps the bytes it was read from, so that saving the form
        // does not encode it again and lose quality each time.
        if (!photo.isNull() && !(record->GetPhoto() && *record->GetPhoto() == photo))
            record->SetPhoto(new QImage(photo.copy()));
        record->treatmentStart = treatmentStartEdit->date();
        record->treatmentEnd = treatmentEndEdit->date();
        record->treatmentCompleted = treatmentCompletedCheckBox->isChecked();
    }
    if (newPatient) {
        // Set before closing, so that a close event arriving later is accepted and not turned into
        // another Quit.
        quitConfirmed = true;
        accept();
        return;
    }
    // The record now matches the form, so Quit needs no question until the next change.
    saveButton->setEnabled(false);
    quitButton->setText(tr("Quit"));
    edited = false;
}

// Reached from the Quit button, from Escape and, through closeEvent, from the window's close
// button, so unsaved edits are asked about in one place. An unedited form closes at once.
void PersonalInformationDialog::onCancelClicked()
{
    if (edited) {
        QMessageBox box(this);
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(tr("Confirm quiting"));
        box.setInformativeText(tr("Are you sure you want to quit without saving?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        if (ModalRunner::Run(box) != QMessageBox::Yes) {
            // With the flag cleared, closeEvent goes on refusing to close the window directly.
            quitConfirmed = false;
            return;
        }
    }
    // Must be set before reject, so that a close event that follows finds the decision already
    // made.
    quitConfirmed = true;
    reject();
}

// Taking Escape here keeps QDialog from rejecting at once, so unsaved edits are asked about first.
void PersonalInformationDialog::keyPressEvent(QKeyEvent* event)
{
    // Only Escape acts; Enter or Return must not press Save, and no key goes on to the
    // dialog's own handling.
    if (event->key() == Qt::Key_Escape)
        onCancelClicked();
    event->accept();
}

// Accepts the event only after leaving has been confirmed. Any earlier attempt is handed to the
// Quit button.
void PersonalInformationDialog::closeEvent(QCloseEvent* event)
{
    if (quitConfirmed) {
        hide();
        event->accept();
        return;
    }
    // The event is refused first, because the user may still answer No. If quitting goes ahead,
    // the reject in onCancelClicked closes the dialog.
    event->ignore();
    quitButton->click();
}

// Lets the user choose the photo from the pictures already in the study. Only this form's photo
// changes; the record receives it on Save.
void PersonalInformationDialog::PickPicture()
{
    QDialog dialog(nullptr);
    dialog.setWindowTitle(tr("Pick picture"));
    dialog.setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.setMinimumSize(300, 500);
    auto* grid = new QGridLayout(&dialog);
    auto* view = new PictureListView(&dialog);
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    // The buttons only end the dialog with a result; the choice itself is read from the view
    // afterwards.
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
    // The view lists no pictures beside the study here; the empty list lives as long as it.
    Images::ExternalImageList noExternalPictures(nullptr);
    view->Clear();
    view->SetExternalImageList(&noExternalPictures);
    view->SetStudy(study);
    // Null entries are left out, but the others keep their position in pictures: if entry 1 is
    // null, 0 and 2 are appended. The selected index is used below as such a position.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i])
            view->AppendPicture(static_cast<int>(i));
    grid->addWidget(view, 0, 0, 1, 2);
    grid->addWidget(apply, 1, 0);
    grid->addWidget(cancel, 1, 1);
    view->UpdateLayout();

    const int result = ModalRunner::Run(dialog);
    // The view can still be read after the dialog has ended, since it is a child of the local
    // dialog object and lives until this method returns.
    const int selected = view->GetSelectedIndex();
    // With five pictures, only 0 to 4 pass. Cancelling or selecting nothing keeps the present
    // photo.
    if (result != QDialog::Accepted || selected < 0 || selected >= static_cast<int>(pictures.size()) ||
        !pictures[static_cast<size_t>(selected)])
        return;
    const QImage* image = pictures[static_cast<size_t>(selected)]->GetImage();
    if (!image)
        return;
    // A deep copy, so the photo no longer depends on the study's picture.
    photo = image->copy();
    ShowPhoto();
}

// Loads an image file, lets the user adjust it in the info dialog, wraps the result in a picture
// and uses that as the photo. If the study has a model, the picture is also added there with a
// history entry. Each early return comes before photo and the study are touched.
void PersonalInformationDialog::PickPictureFromDisc()
{
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    // Qt separates the patterns of a filter with blanks.
    QFileDialog fileDialog(nullptr, tr("Select picture"), settings.GetImagePath(),
                           tr("Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)"));
    fileDialog.setFileMode(QFileDialog::ExistingFile);
    fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (ModalRunner::Run(fileDialog) != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return;
    const QString path = fileDialog.selectedFiles().first();
    if (path.isEmpty())
        return;

    // Held by a unique_ptr so that the early returns below free it; only the branch that adds the
    // picture to a model gives it away.
    std::unique_ptr<History::HistorySet> set(new History::HistorySet);
    QImage loaded(path);
    if (loaded.isNull()) {
        ShowFileLoadError();
        return;
    }

    PictureInfoDialog info(nullptr, loaded, true);
    info.SetPrefix(QString());
    QString name = FromW(Utils::ExtractFileName(path.toStdWString()));
    // Only the last extension is cut: "smile.front.png" becomes "smile.front", and a name without
    // a dot stays whole.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    info.SetName(name);
    if (ModalRunner::Run(info) != QDialog::Accepted)
        return;

    std::unique_ptr<Images::InternalImage> picture(new Images::InternalImage(-1));
    // This picture is obtained from info and is not deleted here. It is read again below for the
    // calibration and secondPicture, so info must stay alive until then.
    Images::InternalImage* working = info.GetWorkingPicture();
    // This local name hides the member flag edited for the rest of the method; here it means the
    // image as the info dialog left it.
    const QImage* edited = working ? working->GetImage() : nullptr;
    if (!edited)
        return;
    auto* copy = new QImage(edited->copy());
    // The picture takes the copy over only when it could encode it.
    if (!picture->LoadFromFile(copy, ToW(info.GetFullName()), ToW(info.GetDescription()), true, false)) {
        delete copy;
        ShowFileLoadError();
        return;
    }
    if (QImage(path).isNull()) {
        ShowFileLoadError();
        return;
    }
    // LoadFromFile is given only the image and its texts, so these two properties are carried over
    // separately. secondPicture decides below whether the X-ray index is set.
    picture->SetCalibrated(working->calibrated);
    picture->secondPicture = working->secondPicture;
    const QImage* stored = picture->GetImage();
    if (!stored) {
        ShowFileLoadError();
        return;
    }
    // Taken from the image the picture holds after loading, so the form shows the same image that
    // goes into the model.
    photo = stored->copy();

    // The model is changed right away and not on Save, so leaving the form without saving keeps
    // the picture in the study. Without a model the photo is still replaced, and the unique_ptr
    // frees the picture and the history set on return.
    if (Geometry::Geometry* first = study ? study->GetGeometry(0) : nullptr) {
        // A file picked here always goes to the first model, the reference of the study.
        Images::InternalImage* added = picture.release();
        // The picture now belongs to the model's side, but the history set is still owned here, as
        // a second change may be recorded in it.
        first->AddInternalImage(added, set.get(), false);
        study->RenumberPictures();
        // The new picture is taken to be the last in the list: with four pictures after the
        // addition its index is 3. This must therefore follow AddInternalImage.
        if (added->secondPicture)
            first->XRay().SetXRayIndex(static_cast<int>(first->internalImages.size()) - 1, true, true,
                                       set.get());
        // Handed over only after both changes were given the same set, so that they form one
        // history entry. The set must not be used through this pointer afterwards.
        History::HistoryManager::Instance().AddSet(set.release());
        settings.SetImagePath(FromW(Utils::ExtractFileDirectory(path.toStdWString())));
        // Called last, when the picture, its numbering and the history are all in place.
        study->OnContentsChanged();
    }
    // Needed because showEvent does not run again while the form stays open.
    ShowPhoto();
}

} // namespace Components
} // namespace Mivo
