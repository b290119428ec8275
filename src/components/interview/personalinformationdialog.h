#pragma once
// The form in which the user reads and edits the patient's personal data of the open study:
// names, PESEL, birth, address, contact, a note, the photo and the treatment period. It
// edits the study's record in place on Save; the study writes the record with the file.
#include <QDialog>
#include <QImage>

class QCheckBox;
class QCloseEvent;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

class PictureWidget;

class PersonalInformationDialog : public QDialog
{
    Q_OBJECT

public:
    // requireNames: Save refuses an empty name or surname. newPatient: Save closes the
    // dialog with Accepted, an empty phone is asked about and "Treatment completed" is hidden.
    PersonalInformationDialog(Studies::Study* study, bool requireNames, bool identifierReadOnly,
                              bool newPatient, QWidget* parent);
    ~PersonalInformationDialog() override;

    bool IsEdited() const { return edited; }
    const QImage& GetPhoto() const { return photo; }

    QLineEdit* GetNameEdit() const { return nameEdit; }
    QLineEdit* GetSurnameEdit() const { return surnameEdit; }
    QLineEdit* GetPeselEdit() const { return peselEdit; }
    QLineEdit* GetIdentifierEdit() const { return identifierEdit; }
    QDateEdit* GetBirthDateEdit() const { return birthDateEdit; }
    QLineEdit* GetBirthPlaceEdit() const { return birthPlaceEdit; }
    QLineEdit* GetStreetEdit() const { return streetEdit; }
    QLineEdit* GetHouseEdit() const { return houseEdit; }
    QLineEdit* GetCityEdit() const { return cityEdit; }
    QLineEdit* GetPostCodeEdit() const { return postCodeEdit; }
    QLineEdit* GetPhoneEdit() const { return phoneEdit; }
    QLineEdit* GetEmailEdit() const { return emailEdit; }
    QPlainTextEdit* GetNoteEdit() const { return noteEdit; }
    QDateEdit* GetTreatmentStartEdit() const { return treatmentStartEdit; }
    QDateEdit* GetTreatmentEndEdit() const { return treatmentEndEdit; }
    QCheckBox* GetTreatmentCompletedCheckBox() const { return treatmentCompletedCheckBox; }
    PictureWidget* GetPictureWidget() const { return pictureWidget; }
    QPushButton* GetPickPictureButton() const { return pickPictureButton; }
    QPushButton* GetPickPictureFromDiscButton() const { return pickPictureFromDiscButton; }
    QPushButton* GetSaveButton() const { return saveButton; }
    QPushButton* GetQuitButton() const { return quitButton; }
    // The row of the bottom buttons; further buttons of the record go beside Save and Quit.
    QHBoxLayout* GetButtonRow() const { return buttonRow; }
    // Opens the guardian list on the study's record; null without a study.
    QPushButton* GetGuardiansButton() const { return guardiansButton; }

public slots:
    void PickPicture();
    void PickPictureFromDisc();
    void OkClicked();
    void onCancelClicked();
    void onFormEdited();
    // The guardian list of the study's record; its Save writes the record at once.
    void OpenGuardians();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void FillFromRecord();
    void ShowPhoto();

    Studies::Study* study; // not owned; may be null
    bool requireNames;
    bool newPatient;
    QImage photo;
    bool edited = false;
    bool loading = true;
    bool quitConfirmed = false;

    QLineEdit* identifierEdit = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* surnameEdit = nullptr;
    QLineEdit* peselEdit = nullptr;
    QDateEdit* birthDateEdit = nullptr;
    QLineEdit* birthPlaceEdit = nullptr;
    QLineEdit* streetEdit = nullptr;
    QLineEdit* houseEdit = nullptr;
    QLineEdit* cityEdit = nullptr;
    QLineEdit* postCodeEdit = nullptr;
    QLineEdit* phoneEdit = nullptr;
    QLineEdit* emailEdit = nullptr;
    QPlainTextEdit* noteEdit = nullptr;
    QGroupBox* photoGroup = nullptr;
    PictureWidget* pictureWidget = nullptr;
    QPushButton* pickPictureButton = nullptr;
    QPushButton* pickPictureFromDiscButton = nullptr;
    QDateEdit* treatmentStartEdit = nullptr;
    QDateEdit* treatmentEndEdit = nullptr;
    QCheckBox* treatmentCompletedCheckBox = nullptr;
    QHBoxLayout* buttonRow = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* quitButton = nullptr;
    QPushButton* guardiansButton = nullptr;
};

} // namespace Components
} // namespace Mivo
