#pragma once
// Names, dates and describes a picture before it is stored, and calibrates, crops, rotates
// and adjusts the dialog's own working copy of it. The caller reads the result after exec.
#include <QDate>
#include <QDialog>
#include <QImage>

#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace Mivo {
namespace Images {
class InternalImage;
}
namespace Components {

class ScaledViewPictureWidget;
class ViewPictureWidget;

class PictureInfoDialog : public QDialog
{
    Q_OBJECT

public:
    // "Cancel all" ends the dialog with this result: the caller stops going through its pictures.
    static constexpr int kCancelAll = 9999;
    static constexpr int kViewCount = 14;
    static constexpr int kTagCount = 5;

    // last: the picture is the last of the caller's; OK reads "Finish" and "Cancel all" is hidden.
    PictureInfoDialog(QWidget* parent, const QImage& picture, bool last);
    ~PictureInfoDialog() override;

    QString GetFullName() const;
    QString GetPrefix() const;
    QString GetDescription() const;
    QDate GetDate() const;
    bool IsSetAsCephalometry() const;
    bool IsXRayView() const { return xRayView; }
    Images::InternalImage* GetWorkingPicture() const { return workingPicture.get(); }

    void SetName(const QString& text);
    void SetPrefix(const QString& text);
    void SetDescription(const QString& text);

    // Widgets for the callers' checks and the tests.
    QPushButton* GetOkButton() const { return okButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    QPushButton* GetCancelAllButton() const { return cancelAllButton; }
    QPushButton* GetCalibrateButton() const { return calibrateButton; }
    QPushButton* GetCropButton() const { return cropButton; }
    QPushButton* GetRotateButton() const { return rotateButton; }
    QPushButton* GetAdjustmentButton() const { return adjustmentButton; }
    QPushButton* GetViewButton(int slot) const { return viewButtons[slot]; }
    QPushButton* GetTagButton(int slot) const { return tagButtons[slot]; }
    QLineEdit* GetNameEdit() const { return nameEdit; }
    QLineEdit* GetPrefixEdit() const { return prefixEdit; }
    QLabel* GetFullNameLabel() const { return fullNameLabel; }
    QCheckBox* GetAppendCheckBox() const { return appendCheckBox; }
    ScaledViewPictureWidget* GetPreview() const { return preview; }
    ViewPictureWidget* GetCalibrationViewer() const { return calibrationViewer; }
    QScrollArea* GetCalibrationScrollArea() const { return calibrationScrollArea; }

public slots:
    void OkClickSlot();
    void CancelClickSlot();
    void NameTextEditedSlot(const QString& text);
    void Button1Clicked();
    void Button2Clicked();
    void Button3Clicked();
    void Button4Clicked();
    void Button5Clicked();
    void Button6Clicked();
    void Button7Clicked();
    void Button8Clicked();
    void Button9Clicked();
    void Button10Clicked();
    void Button11Clicked();
    void Button12Clicked();
    void Button13Clicked();
    void Button14Clicked();
    void UserButton1Clicked();
    void UserButton2Clicked();
    void UserButton3Clicked();
    void UserButton4Clicked();
    void UserButton5Clicked();
    void CalibrateButtonClick();
    void CropButtonClick();
    void RotateButtonClick();
    void AdjustmentButtonClick();
    void CalibrationDoneSlot();
    void CancelAllClickSlot();
    void AppendSlot(int state);
    void SetDate(const QDate& date);

private:
    void ApplyPredefinedName(const QString& text);
    void ApplyView(int slot);
    void ApplyTag(int slot);
    void RefreshLabel();
    void RefreshPreview();
    void DeleteCalibrationViewer();

    QString givenName;
    bool xRayView = false;
    std::unique_ptr<Images::InternalImage> workingPicture;
    QLineEdit* prefixEdit = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLabel* fullNameLabel = nullptr;
    QDateEdit* dateEdit = nullptr;
    QPlainTextEdit* descriptionEdit = nullptr;
    QCheckBox* appendCheckBox = nullptr;
    ScaledViewPictureWidget* preview = nullptr;
    QPushButton* viewButtons[kViewCount] = {};
    QPushButton* tagButtons[kTagCount] = {};
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* cancelAllButton = nullptr;
    QPushButton* calibrateButton = nullptr;
    QPushButton* cropButton = nullptr;
    QPushButton* rotateButton = nullptr;
    QPushButton* adjustmentButton = nullptr;
    QScrollArea* calibrationScrollArea = nullptr;  // owned; deleted with the dialog
    ViewPictureWidget* calibrationViewer = nullptr; // child of the scroll area
};

} // namespace Components
} // namespace Mivo
