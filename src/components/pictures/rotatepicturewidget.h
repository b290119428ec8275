#pragma once
// Chooses a rotation angle and mirroring for a picture while a preview over a grid shows the
// result; the host applies the angle and the mirror flags to the stored picture afterwards.
#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

namespace Mivo {
namespace Components {

class ScaledViewPictureWidget;

class RotatePictureWidget : public QWidget
{
    Q_OBJECT

public:
    // The host's size at this moment sets the widget's size and the places of its children.
    explicit RotatePictureWidget(QWidget* host);

    void SetImage(const QImage& image);
    int GetAngle() const;
    bool IsMirroredVertically() const { return verticalMirror; }
    bool IsMirroredHorizontally() const { return horizontalMirror; }

    const QImage& GetResultImage() const { return resultImage; }
    ScaledViewPictureWidget* GetPreview() const { return preview; }
    QSlider* GetSlider() const { return slider; }
    QPushButton* GetMirrorVerticalButton() const { return mirrorVerticalButton; }
    QPushButton* GetMirrorHorizontalButton() const { return mirrorHorizontalButton; }
    QPushButton* GetRotateLeftButton() const { return rotateLeftButton; }
    QPushButton* GetRotateRightButton() const { return rotateRightButton; }

public slots:
    void ValueSliderChanged(int value);
    void MirrorVerticalClicked();
    void MirrorHorizontalClicked();
    void RotateLeft();
    void RotateRight();

private:
    void UpdatePreview();

    QImage sourceImage;
    QImage resultImage;
    QWidget* host = nullptr; // not owned
    bool verticalMirror = false;
    bool horizontalMirror = false;
    QLabel* title = nullptr;
    QSlider* slider = nullptr;
    QPushButton* mirrorVerticalButton = nullptr;
    QPushButton* mirrorHorizontalButton = nullptr;
    QPushButton* rotateLeftButton = nullptr;
    QPushButton* rotateRightButton = nullptr;
    ScaledViewPictureWidget* preview = nullptr;
};

} // namespace Components
} // namespace Mivo
