#pragma once
// One tile of a picture list view: the picture at its index, scaled to fit, under its label.
#include <QWidget>

class QPainter;

namespace Mivo {
namespace Images {
class ExternalImageList;
}
namespace Studies {
class Study;
}
namespace Components {

class PictureListView;

class SinglePictureDelegate : public QWidget
{
    Q_OBJECT

public:
    SinglePictureDelegate(int pictureIndex, PictureListView* listView, int position);

    int GetPictureIndex() const { return pictureIndex; }
    int GetPosition() const { return position; }
    bool IsSelected() const { return selected; }
    void SetSelected(bool value) { selected = value; }

    // The tile's label: for an internal picture "Model X - name", " (CA)" when calibrated,
    // " (*)" when it is its model's X-ray, then " [yyyy-MM-dd]" or " [no date]"; for an
    // external one its name. Empty without an external picture list.
    QString Label() const;
    void Draw(QPainter& painter, int index, bool isSelected);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int pictureIndex;
    int position;
    bool selected = false;
    PictureListView* listView; // not owned
    Studies::Study* study = nullptr;
    Images::ExternalImageList* externalImageList = nullptr;
};

} // namespace Components
} // namespace Mivo
