/*
 * Builds a column of fixed-height picture tiles in a scroll area and tracks which one is selected.
 * Tiles are appended one at a time, and UpdateLayout then sizes the inner widget to their number,
 * so it belongs after a batch of AppendPicture calls. The tile vector, the layout order and the
 * selected index share the same positions, counted from 0.
 */
#include "components/pictures/picturelistview.h"

#include "components/pictures/singlepicturedelegate.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

PictureListView::PictureListView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    layout->addWidget(scrollArea);
    inner = new QWidget(scrollArea);
    innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(0);
    scrollArea->setWidget(inner);
    for (Qt::GestureType gesture : {Qt::CustomGesture, Qt::PanGesture, Qt::PinchGesture, Qt::SwipeGesture,
                                    Qt::TapAndHoldGesture, Qt::TapGesture})
        scrollArea->grabGesture(gesture, Qt::GestureFlags());
}

// The tiles themselves go with the inner widget.
PictureListView::~PictureListView() = default;

void PictureListView::AppendPicture(int pictureIndex)
{
    // The position is taken before the push, so the first tile gets 0 and tiles[position] finds it
    // again.
    auto* tile = new SinglePictureDelegate(pictureIndex, this, static_cast<int>(tiles.size()));
    tiles.push_back(tile);
    innerLayout->addWidget(tile);
}

void PictureListView::UpdateLayout()
{
    inner->unsetLayoutDirection();
    // The layout is already the inner widget's; setting it again is Qt's no-op with a warning,
    // so only the geometry is refreshed.
    innerLayout->invalidate();
    // Equal limits pin the height: three tiles give 600 pixels, and the area scrolls when its
    // viewport is lower.
    const int height = kTileHeight * static_cast<int>(tiles.size());
    inner->setMinimumHeight(height);
    inner->setMaximumHeight(height);
    RepaintPictures();
}

void PictureListView::Clear()
{
    for (SinglePictureDelegate* tile : tiles) {
        innerLayout->removeWidget(tile);
        delete tile;
    }
    tiles.clear();
}

void PictureListView::RepaintPictures()
{
    for (SinglePictureDelegate* tile : tiles)
        tile->repaint();
}

void PictureListView::Select(unsigned position, bool doubleClick)
{
    // A position past the end keeps the current selection, yet a double click is still reported
    // below.
    if (position < tiles.size()) {
        for (SinglePictureDelegate* tile : tiles) {
            if (tile->IsSelected()) {
                tile->SetSelected(false);
                tile->repaint();
            }
        }
        tiles[position]->SetSelected(true);
        tiles[position]->repaint();
        selectedIndex = static_cast<int>(position);
    }
    if (doubleClick)
        emit mouseDoubleClicked();
}

bool PictureListView::HasSelection() const
{
    // The index outlives Clear, so it is checked against the current tile count.
    return selectedIndex >= 0 && selectedIndex < static_cast<int>(tiles.size());
}

int PictureListView::GetSelectedPicture() const
{
    // 0 also stands for no selection; HasSelection tells it apart from a picture index of 0.
    return HasSelection() ? tiles[static_cast<size_t>(selectedIndex)]->GetPictureIndex() : 0;
}

void PictureListView::mouseDoubleClickEvent(QMouseEvent*)
{
    emit mouseDoubleClicked();
}

} // namespace Components
} // namespace Mivo
