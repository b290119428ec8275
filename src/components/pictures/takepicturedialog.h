#pragma once
// Asks where a screenshot of the views goes (into the study or as a file of the global
// picture folder), its name and description, its size in pixels or in inches at a
// resolution, and the JPEG quality. The hosts read the pixel size.
#include <QDialog>
#include <QString>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTextEdit;

namespace Mivo {
namespace Components {

class TakePictureDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TakePictureDialog(QWidget* parent);

    // The size of the view to render; without insideAllowed only the global folder is offered.
    void SetImageSize(unsigned width, unsigned height, bool insideAllowed);
    // Derives the pair that is not chosen from the chosen one and the resolution.
    void UpdateSizes();

    QString GetName() const;
    QString GetDescription() const;
    int GetPixelsWidth() const;
    int GetPixelsHeight() const;
    int GetQuality() const;
    bool IsInsideModelFile() const;

    QRadioButton* GetInsideButton() const { return insideModelFile; }
    QRadioButton* GetGlobalButton() const { return inGlobalFolder; }
    QLineEdit* GetNameEdit() const { return nameEdit; }
    QTextEdit* GetDescriptionEdit() const { return descriptionEdit; }
    QCheckBox* GetKeepProportionBox() const { return keepProportion; }
    QDoubleSpinBox* GetResolutionBox() const { return resolution; }
    QRadioButton* GetInchesButton() const { return inchesChoice; }
    QRadioButton* GetPixelsButton() const { return pixelsChoice; }
    QSpinBox* GetPixelWidthBox() const { return pixelWidth; }
    QSpinBox* GetPixelHeightBox() const { return pixelHeight; }
    QDoubleSpinBox* GetInchWidthBox() const { return inchWidth; }
    QDoubleSpinBox* GetInchHeightBox() const { return inchHeight; }
    QSlider* GetQualitySlider() const { return quality; }
    QPushButton* GetOkButton() const { return okButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

public slots:
    void sizeToggledSlot(bool checked);
    void DPIValueChangedSlot(double value);
    void PixelsWidthValueChangedSlot(int value);
    void PixelsHeightValueChangedSlot(int value);
    void InchesWidthValueChangedSlot(double value);
    void InchesHeightValueChangedSlot(double value);
    void KeepProportionStateChangedSlot(int state);
    void OkClickSlot();
    void CancelClickSlot();
    void NameTextEditedSlot(const QString& text);

private:
    QRadioButton* insideModelFile;
    QRadioButton* inGlobalFolder;
    QLineEdit* nameEdit;
    QTextEdit* descriptionEdit;
    QCheckBox* keepProportion;
    QDoubleSpinBox* resolution;
    QRadioButton* inchesChoice;
    QRadioButton* pixelsChoice;
    QSpinBox* pixelWidth;
    QSpinBox* pixelHeight;
    QDoubleSpinBox* inchWidth;
    QDoubleSpinBox* inchHeight;
    QSlider* quality;
    QPushButton* okButton;
    QPushButton* cancelButton;
    unsigned sourceWidth = 0;
    unsigned sourceHeight = 0;
    float aspectRatio = 1.0f;
    // Set while the dialog writes the size boxes itself, so that their slots stay quiet.
    bool busy = false;
};

} // namespace Components
} // namespace Mivo
