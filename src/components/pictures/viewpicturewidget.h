#pragma once
// One picture at full size in a scroll area, with an optional "Calibrate" panel (two clicked
// points and a length in millimetres resample the picture to 4 pixels per millimetre) and an
// optional "Adjustments" panel that mirrors the picture while its directions are labelled.
#include <QImage>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace Mivo {
namespace Components {

class PictureWidget;

class ViewPictureWidget : public QWidget
{
    Q_OBJECT

public:
    // host: the hosting scroll area, also the Qt parent; hidden with the viewer; may be null.
    ViewPictureWidget(QWidget* host, bool hideOnClick, bool cephalometryOptions);

    void SetImage(const QImage& image);
    void SetCalibrationMode(bool value);
    void SetOrientationMode(bool value);
    // The picture as it now stands, after calibration and mirroring.
    QImage GetImage() const;
    bool IsNoseDirectionRight() const;
    bool IsSetAsCephalometry() const;
    bool IsCalibrated() const { return calibrated; }

    PictureWidget* GetPictureWidget() const { return pictureWidget; }
    QSpinBox* GetLengthSpinBox() const { return length; }
    QCheckBox* GetCephalometryCheckBox() const { return cephalometryCheckBox; }
    QGroupBox* GetNosePanel() const { return nosePanel; }
    QRadioButton* GetNoseLeftButton() const { return noseLeft; }
    QGroupBox* GetCalibrationPanel() const { return calibrationPanel; }
    QGroupBox* GetAdjustmentsPanel() const { return adjustmentsPanel; }
    QPushButton* GetCalibrateButton() const { return calibrateButton; }
    QPushButton* GetOkButton() const { return okButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    QPushButton* GetMirrorVerticallyButton() const { return mirrorVerticallyButton; }
    QPushButton* GetMirrorHorizontallyButton() const { return mirrorHorizontallyButton; }

signals:
    void CalibrationDone();

public slots:
    void CalibratePointsClearedSlot();
    void CalibratePointsReadySlot();
    void ClickedSlot();
    void CalibrateClickedSlot();
    void OkClickedSlot();
    void CancelClickedSlot();
    void MirrorVerticallyPushButtonClickedSlot();
    void MirrorHorizontallyPushButtonClickedSlot();
    void SetAsCephalometryChanged(int state);

private:
    void HideWithHost();
    void FitToPicture();

    QWidget* host = nullptr; // not owned
    bool hideOnClick = false;
    bool calibrationMode = false;
    bool orientationMode = false;
    bool calibrated = false;
    QGroupBox* calibrationPanel = nullptr;
    QSpinBox* length = nullptr;
    QCheckBox* cephalometryCheckBox = nullptr;
    QGroupBox* nosePanel = nullptr;
    QRadioButton* noseRight = nullptr;
    QRadioButton* noseLeft = nullptr;
    QPushButton* calibrateButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QGroupBox* adjustmentsPanel = nullptr;
    QPushButton* mirrorVerticallyButton = nullptr;
    QPushButton* mirrorHorizontallyButton = nullptr;
    QScrollArea* scrollArea = nullptr;
    PictureWidget* pictureWidget = nullptr;
};

} // namespace Components
} // namespace Mivo
