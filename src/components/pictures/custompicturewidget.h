#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "math/point.h"

class QAction;
class QMenu;
class QMouseEvent;
class QPaintEvent;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

// One picture scaled into the widget. In cell mode it is the picture page of a custom
// layout cell (a study picture chosen by number, with its name as caption, and the cell
// menu); in preview mode it shows an image given by its owner with a marker point.
class CustomPictureWidget : public QWidget
{
    Q_OBJECT

public:
    CustomPictureWidget(QWidget* parent, int cellNumber, bool cellMode);
    ~CustomPictureWidget() override;

    void SetPictureNumber(int number);
    void SetCaption(const QString& text);
    void SetImage(const QImage& image);
    void RetranslateUi();

    int GetPictureNumber() const { return pictureNumber; }
    int GetCellNumber() const { return cellNumber; }
    bool IsCellMode() const { return cellMode; }
    QString GetCaption() const { return caption; }
    const QImage& GetDisplayedImage() const { return displayedImage; }
    const QList<QAction*>& GetActions() const { return actions; }
    // The menu the last right press opened, while it runs; null otherwise.
    QMenu* GetOpenMenu() const { return openMenu; }

    // Written directly by the owners: the custom layout sets the study, a preview's owner
    // the marker (source pixels) before SetImage.
    Studies::Study* study;
    Math::Point marker;

public slots:
    void MouseDoubleClickedSlot();
    void SetModelActionTriggered(QAction* action);
    void SetNoteActionTriggered();
    void SetPictureActionTriggered();
    void SetNewestNoteActionTriggered();
    void SetOldestNoteActionTriggered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Rescale();

    QImage displayedImage;
    QImage sourceImage;
    QString caption;
    // Top, Bottom, Left, Right, Front, Back, Set picture, Set note, Set newest note,
    // Set oldest note.
    QList<QAction*> actions;
    int cellNumber;
    int pictureNumber;
    bool cellMode;
    Math::Point scaledMarker;
    QMenu* openMenu;
};

} // namespace Components
} // namespace Mivo
