#pragma once
// A vertically scrolling column of picture tiles, one per picture index the owner appends:
// the study's internal pictures first, then those of an external picture list. The view
// keeps the selection and reports double-clicks.
#include <QString>
#include <QWidget>

#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace Mivo {
namespace Images {
class ExternalImageList;
}
namespace Studies {
class Study;
}
namespace Components {

class SinglePictureDelegate;

class PictureListView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTileHeight = 200;

    explicit PictureListView(QWidget* parent = nullptr);
    ~PictureListView() override;

    void SetStudy(Studies::Study* value) { study = value; }
    Studies::Study* GetStudy() const { return study; }
    void SetExternalImageList(Images::ExternalImageList* value) { externalImageList = value; }
    Images::ExternalImageList* GetExternalImageList() const { return externalImageList; }
    void SetFlag(bool value) { currentModelOnly = value; }
    bool GetFlag() const { return currentModelOnly; }
    void SetFilter(const QString& value) { filter = value; }
    const QString& GetFilter() const { return filter; }
    int GetSelectedIndex() const { return selectedIndex; }

    void AppendPicture(int pictureIndex);
    void UpdateLayout();
    void Clear();
    void RepaintPictures();
    void Select(unsigned position, bool doubleClick);
    bool HasSelection() const;
    int GetSelectedPicture() const;

    const std::vector<SinglePictureDelegate*>& GetTiles() const { return tiles; }
    QWidget* GetInnerWidget() const { return inner; }
    QScrollArea* GetScrollArea() const { return scrollArea; }

signals:
    void mouseDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Studies::Study* study = nullptr; // not owned
    Images::ExternalImageList* externalImageList = nullptr; // not owned
    QScrollArea* scrollArea = nullptr;
    QWidget* inner = nullptr;
    QVBoxLayout* innerLayout = nullptr;
    int selectedIndex = -1;
    bool currentModelOnly = false;
    std::vector<SinglePictureDelegate*> tiles;
    QString filter;
};

} // namespace Components
} // namespace Mivo
