#pragma once

#include "components/views/multiviewwidget.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

#include <vector>

class QHBoxLayout;
class QSplitter;
class QStackedWidget;

namespace Mivo {
namespace Components {

class CustomPictureWidget;
class ScrollTextWidget;

// The custom layout: six cells in three columns of two, each showing what the study's
// custom layout record says: a 3D view of a model, a picture or the text of a note.
class CustomViewWidget : public MultiViewWidget
{
    Q_OBJECT

public:
    static constexpr int kCells = 6;
    // The pages of a cell's stack.
    static constexpr int kModelViewPage = 0;
    static constexpr int kPicturePage = 1;
    static constexpr int kNotePage = 2;

    explicit CustomViewWidget(QWidget* parent = nullptr);
    ~CustomViewWidget() override;

    // By cell number (0 to 5); null outside.
    GLWidget* GetCellView(int cell) const;
    CustomPictureWidget* GetCellPicture(int cell) const;
    ScrollTextWidget* GetCellNote(int cell) const;
    QStackedWidget* GetCellStack(int cell) const;
    QSplitter* GetOuterSplitter() const { return outerSplitter; }
    QSplitter* GetInnerSplitter() const { return innerSplitter; }
    QSplitter* GetColumn(int column) const;
    // The views in the order of the all-views and by-index operations: cells 0, 1, 2, 5, 4, 3.
    std::vector<GLWidget*> Views() const override;

    // Called when the window leaves this layout: the cells show their empty picture pages,
    // so the six 3D views stop drawing.
    void Deactivate();

    bool IsViewLocked(GLWidget* view) override;
    void SetStudy(Studies::Study* value) override;
    void RepaintModelViews() override;
    void RepaintVolumeViews() override;
    void RepaintViews() override;
    QImage* ScreenShot(int width, int height) override;
    int GetScreenShotWidth() override;
    int GetScreenShotHeight() override;
    void UpdateLayoutContents() override;
    void UpdateLayoutCell(int cell) override;

public slots:
    void ViewDoubleClickSlot(Mivo::Components::GLWidget* view) override;

private:
    QSplitter* outerSplitter;
    QSplitter* innerSplitter;
    QSplitter* columnA;
    QSplitter* columnB;
    QSplitter* columnC;
    // Indexed by cell number.
    GLWidget* cellViews[kCells];
    CustomPictureWidget* cellPictures[kCells];
    ScrollTextWidget* cellNotes[kCells];
    QHBoxLayout* boxLayout;
    QStackedWidget* cellStacks[kCells];
};

} // namespace Components
} // namespace Mivo
