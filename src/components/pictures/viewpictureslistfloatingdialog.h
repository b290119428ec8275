#pragma once
// A modal browser over a list of the study's pictures: "<" and ">" (and the arrow keys) step
// through them, wrapping around, the wheel zooms and dragging pans.
#include <QDialog>
#include <QPixmap>

#include <vector>

class QLabel;
class QPushButton;

namespace Mivo {
namespace Images {
class InternalImage;
}
namespace Components {

class MyScrollArea;

class ViewPicturesListFloatingDialog : public QDialog
{
    Q_OBJECT

public:
    // The pictures stay their owners'; the arrow-key shortcuts belong to shortcutOwner.
    ViewPicturesListFloatingDialog(const std::vector<Images::InternalImage*>& pictures, int startIndex,
                                   QWidget* shortcutOwner);

    int GetCurrentIndex() const { return currentIndex; }
    float GetZoom() const { return zoom; }
    const QPixmap& GetPage() const { return page; }
    QPushButton* GetPreviousButton() const { return previousButton; }
    QPushButton* GetNextButton() const { return nextButton; }

public slots:
    void NextPictureActionTriggered();
    void PreviousPictureActionTriggered();
    void UpdateCurrentPicture(bool recentre);
    void UpdateCurrentPicture();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    std::vector<Images::InternalImage*> pictures; // not owned
    int currentIndex = 0;
    float zoom = 1.0f;
    QPixmap page;
    QLabel* label = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
    MyScrollArea* scrollArea = nullptr;
};

} // namespace Components
} // namespace Mivo
