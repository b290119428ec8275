#pragma once
// Shows one picture at its own size or scaled to fit a reference widget, can label the sides
// of a lateral X-ray with the anatomical directions, and collects two clicked points from
// which the picture is resampled to 4 pixels per millimetre.
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace Mivo {
namespace Components {

class PictureWidget : public QWidget
{
    Q_OBJECT

public:
    // The reference widget is also the Qt parent; it may be null.
    explicit PictureWidget(QWidget* referenceWidget = nullptr);

    void SetImage(const QImage& image);
    void SetFitToParent(bool value) { fitToReference = value; }
    void SetShowOrientationLabels(bool value);
    void SetCalibrationMode(bool value) { calibrationMode = value; }
    // Resamples the picture so that the picked segment is 4 x length pixels long. Needs two
    // picked points lying at least a pixel apart; otherwise nothing changes.
    void Calibrate(unsigned length);
    void MirrorHorizontally();
    void MirrorVertically();

    const QImage& GetShownImage() const { return shownImage; }
    const QImage& GetSourceImage() const { return sourceImage; }
    int GetPointCount() const { return pointCount; }
    QPoint GetFirstPoint() const { return firstPoint; }
    QPoint GetSecondPoint() const { return secondPoint; }
    bool IsCalibrationMode() const { return calibrationMode; }
    bool IsShowingOrientationLabels() const { return orientationLabels; }

signals:
    void CalibratePointsCleared();
    void CalibratePointsReady();
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitToReference();

    bool calibrationMode = false;
    bool orientationLabels = false;
    QImage sourceImage;
    QImage shownImage;
    bool fitToReference = false;
    QWidget* referenceWidget = nullptr; // not owned
    QPoint firstPoint;
    QPoint secondPoint;
    int pointCount = 0;
};

} // namespace Components
} // namespace Mivo
