/*
 * Shows a study in six cells, arranged as three columns of two, where every cell is a stack
 * holding a 3D view, a picture and a note text. The study's customViewLayout record decides which
 * page is in front: UpdateLayoutContents copies kinds, models, pictures and notes from it, and
 * UpdateLayoutCell copies a cell's direction. Cells are numbered by place on screen, but the
 * record's arrays are indexed by slot, so each access goes through SlotOfCell. SetStudy ties these
 * steps together and depends on their order. ScreenShot composes the same pages, scaled, into one
 * picture.
 */
#include "components/views/customviewwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSplitter>
#include <QStackedWidget>

#include <GL/gl.h>

#include <algorithm>
#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/pictures/custompicturewidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/scrolltextwidget.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "opengl/openglfunctions.h"
#include "opengl/printrenderflags.h"
#include "opengl/tilerendering.h"
#include "studies/customviewlayout.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// The default direction of each cell's 3D view.
constexpr int kCellDirection[CustomViewWidget::kCells] = {3, 0, 2, 4, 1, 5};
// The order in which the views are declared, registered and listed.
constexpr int kViewOrder[CustomViewWidget::kCells] = {0, 1, 2, 5, 4, 3};

} // namespace

// Builds from the outside in: splitters, stacks, pages, then the pages into the stacks and the
// stacks into the columns. The views are connected and registered last, when the layout is
// complete.
CustomViewWidget::CustomViewWidget(QWidget* parent)
    : MultiViewWidget(parent), outerSplitter(nullptr), innerSplitter(nullptr), columnA(nullptr),
      columnB(nullptr), columnC(nullptr), cellViews{}, cellPictures{}, cellNotes{},
      boxLayout(nullptr), cellStacks{}
{
    viewState.volumeShown = false;
    viewState.planesShown = false;
    viewState.objectsShown = true;

    outerSplitter = new QSplitter(this);
    innerSplitter = new QSplitter(outerSplitter);
    columnA = new QSplitter(outerSplitter);
    columnB = new QSplitter(innerSplitter);
    columnC = new QSplitter(innerSplitter);
    for (QSplitter* column : {columnA, columnB, columnC}) {
        column->setOrientation(Qt::Vertical);
        column->setHandleWidth(1);
    }

    // Stacks: C top (cell 2), C bottom (3), A top (0), A bottom (5), B top (1), B bottom (4).
    cellStacks[2] = new QStackedWidget(columnC);
    cellStacks[3] = new QStackedWidget(columnC);
    cellStacks[0] = new QStackedWidget(columnA);
    cellStacks[5] = new QStackedWidget(columnA);
    cellStacks[1] = new QStackedWidget(columnB);
    cellStacks[4] = new QStackedWidget(columnB);

    // Each page is created as a child of its stack, so Qt's parent ownership deletes it and the
    // defaulted destructor has nothing to do for it.
    for (int cell : kViewOrder)
        cellViews[cell] = new GLWidget(cellStacks[cell], this, kCellDirection[cell], 0.7f, cell);
    for (int cell : kViewOrder)
        cellPictures[cell] = new CustomPictureWidget(cellStacks[cell], cell, true);
    for (int cell : kViewOrder) {
        cellNotes[cell] = new ScrollTextWidget(cellStacks[cell], cell);
        cellNotes[cell]->cell = cell;
    }
    for (int cell = 0; cell < kCells; ++cell) {
        cellViews[cell]->setMinimumSize(250, 250);
        cellPictures[cell]->setMinimumSize(250, 250);
        cellNotes[cell]->setMinimumSize(250, 250);
        cellViews[cell]->SetCustomCell(true);
    }
    for (int cell = 0; cell < kCells; ++cell) {
        // A stacked widget numbers its pages in the order they are added: view 0, picture 1, note
        // 2. The page constants used with setCurrentIndex and in ScreenShot have to match this
        // order.
        cellStacks[cell]->addWidget(cellViews[cell]);
        cellStacks[cell]->addWidget(cellPictures[cell]);
        cellStacks[cell]->addWidget(cellNotes[cell]);
        cellStacks[cell]->setCurrentIndex(kModelViewPage);
    }

    // The stacks already entered their columns when constructed with them as parents. Adding a
    // widget again moves it to the end, so these calls fix the order from top to bottom: the first
    // one added is the upper cell.
    columnA->addWidget(cellStacks[0]);
    columnA->addWidget(cellStacks[5]);
    columnB->addWidget(cellStacks[1]);
    columnB->addWidget(cellStacks[4]);
    columnC->addWidget(cellStacks[2]);
    columnC->addWidget(cellStacks[3]);
    // innerSplitter was constructed as a child of outerSplitter before columnA and so stood first.
    // Adding columnA and then innerSplitter puts A on the left, with B and C to its right.
    outerSplitter->addWidget(columnA);
    outerSplitter->addWidget(innerSplitter);
    outerSplitter->setHandleWidth(1);
    innerSplitter->addWidget(columnB);
    innerSplitter->addWidget(columnC);
    innerSplitter->setHandleWidth(1);
    boxLayout = new QHBoxLayout;
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(outerSplitter);
    setLayout(boxLayout);

    for (GLWidget* view : Views()) {
        view->SetShowOrientationMarks(true);
        connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    }
    // Cell 1, the top of the middle column, is the focus the layout starts with.
    SetFocusedGLWidgetQuietly(cellViews[1]);
    for (GLWidget* view : Views()) {
        view->SetShowCondylePrompts(true);
        view->SetShowOrientationPoints(true);
    }
    // The transform text and scene overlays are switched on here for a single cell, the lower one
    // of column C, rather than for all six.
    cellViews[3]->SetShowTransformText(true);
    cellViews[3]->SetShowSceneOverlays(true);

    for (GLWidget* view : Views()) {
        connect(view, &GLWidget::ViewPointPicked, this, &CustomViewWidget::ViewPointPickedSlot);
        connect(view, &GLWidget::GeometryObjectPointPicked, this,
                &CustomViewWidget::GeometryObjectPointPickedSlot);
        connect(view, &GLWidget::VolumePointPicked, this, &CustomViewWidget::VolumePointPickedSlot);
        connect(view, &GLWidget::AdditionalPointPicked, this, &CustomViewWidget::AdditionalPointPickedSlot);
        connect(view, &GLWidget::DoubleClick, this, &CustomViewWidget::ViewDoubleClickSlot);
    }
    for (GLWidget* view : Views())
        OpenGL::GetOpenGLFunctions()->RegisterGLWidget(view);
}

CustomViewWidget::~CustomViewWidget() = default;

// This getter and the three after it return null for a number out of range, so callers may pass an
// unchecked cell but must test the result.
GLWidget* CustomViewWidget::GetCellView(int cell) const
{
    return cell >= 0 && cell < kCells ? cellViews[cell] : nullptr;
}

CustomPictureWidget* CustomViewWidget::GetCellPicture(int cell) const
{
    return cell >= 0 && cell < kCells ? cellPictures[cell] : nullptr;
}

ScrollTextWidget* CustomViewWidget::GetCellNote(int cell) const
{
    return cell >= 0 && cell < kCells ? cellNotes[cell] : nullptr;
}

QStackedWidget* CustomViewWidget::GetCellStack(int cell) const
{
    return cell >= 0 && cell < kCells ? cellStacks[cell] : nullptr;
}

QSplitter* CustomViewWidget::GetColumn(int column) const
{
    return column == 0 ? columnA : column == 1 ? columnB : column == 2 ? columnC : nullptr;
}

// While the active scene holds view line points, the view in which the first was picked is locked;
// the other views stay free. Without a study or an active scene nothing is locked.
bool CustomViewWidget::IsViewLocked(GLWidget* view)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    return scene && !scene->GetParameters().viewLinePoints.empty() && view == GetFirstViewLineWidget();
}

void CustomViewWidget::SetStudy(Studies::Study* value)
{
    // UpdateLayoutContents and UpdateLayoutCell read the inherited study field and not the
    // argument, so the base class has to take the study first.
    BaseViewWidget::SetStudy(value);
    // The pictures get the new study before UpdateLayoutContents gives them new numbers, so a new
    // number is not paired with the previous study.
    for (CustomPictureWidget* picture : cellPictures) {
        picture->study = value;
        picture->repaint();
    }
    const int w = width();
    // Gives each column a third: at a width of 900 the outer splitter gets 300 for A and 600 for
    // the inner one, which splits that into 300 and 300.
    outerSplitter->setSizes({w / 3, 2 * w / 3});
    innerSplitter->setSizes({w / 3, w / 3});
    UpdateLayoutContents();
    for (CustomPictureWidget* picture : cellPictures) {
        picture->study = value;
        picture->repaint();
    }
    for (ScrollTextWidget* note : cellNotes)
        note->study = value;
    for (int cell : kViewOrder) {
        const int slot = Studies::CustomViewLayout::SlotOfCell(cell);
        // Without a study there is no record to read a direction from, and -1 is passed instead.
        cellViews[cell]->SetStudy(value, value ? value->customViewLayout.viewDirections[slot] : -1);
    }
    const int h = height();
    // A splitter scales the given sizes to the space it has, so it is their ratio that counts: two
    // equal values halve the column.
    for (QSplitter* column : {columnA, columnB, columnC})
        column->setSizes({2 * h, 2 * h});
    for (int cell = 0; cell < kCells; ++cell)
        UpdateLayoutCell(cell);
}

// Without a study every cell goes back to an empty picture and the 3D page. With a study but no
// active scene the cells are left as they are, because the record is not applied until there is a
// scene.
void CustomViewWidget::UpdateLayoutContents()
{
    if (!study) {
        for (int cell = 0; cell < kCells; ++cell) {
            cellPictures[cell]->SetPictureNumber(-1);
            cellStacks[cell]->setCurrentIndex(kModelViewPage);
        }
        RepaintViews();
        return;
    }
    if (!study->GetActiveGeometry())
        return;
    const Studies::CustomViewLayout& record = study->customViewLayout;
    for (int cell = 0; cell < kCells; ++cell) {
        const int slot = Studies::CustomViewLayout::SlotOfCell(cell);
        switch (record.kinds[slot]) {
        case Studies::CustomViewLayout::kModelView:
            cellViews[cell]->SetGeometryIndex(record.modelIndices[slot]);
            cellStacks[cell]->setCurrentIndex(kModelViewPage);
            break;
        case Studies::CustomViewLayout::kPicture: {
            Images::InternalImage* picture = study->GetPictureByNumber(record.pictureIds[slot]);
            if (picture) {
                cellPictures[cell]->SetPictureNumber(record.pictureIds[slot]);
                cellPictures[cell]->SetCaption(QString::fromStdWString(picture->GetName()));
                cellStacks[cell]->setCurrentIndex(kPicturePage);
            } else {
                // The picture number no longer leads to a picture, so the cell falls back to its
                // 3D view, with the model it had last. The record is not changed, and the picture
                // shows again if a later call finds it.
                cellStacks[cell]->setCurrentIndex(kModelViewPage);
            }
            break;
        }
        case Studies::CustomViewLayout::kNote: {
            // 255 and 254 read as -1 and -2: the oldest and the newest note.
            const QString text = study->GetRegionNoteText(static_cast<int8_t>(record.noteIds[slot]));
            if (!text.isEmpty()) {
                cellNotes[cell]->SetText(text);
                cellStacks[cell]->setCurrentIndex(kNotePage);
            } else {
                // An empty text, such as when no note matches the id, also falls back to the 3D
                // view instead of showing a blank page.
                cellStacks[cell]->setCurrentIndex(kModelViewPage);
            }
            break;
        }
        default:
            break;
        }
    }
}

// Applies the direction alone; the page in front and its contents are left to
// UpdateLayoutContents. Without a study, or for a cell outside 0 to 5, it does nothing.
void CustomViewWidget::UpdateLayoutCell(int cell)
{
    if (!study || cell < 0 || cell >= kCells)
        return;
    const int slot = Studies::CustomViewLayout::SlotOfCell(cell);
    cellViews[cell]->SetViewDirection(study->customViewLayout.viewDirections[slot], true);
}

// Blanks the layout by bringing an empty picture page to the front of each stack. The pages shown
// before are not remembered here, so UpdateLayoutContents has to restore them from the record.
void CustomViewWidget::Deactivate()
{
    for (int cell = 0; cell < kCells; ++cell) {
        cellPictures[cell]->SetPictureNumber(-1);
        cellStacks[cell]->setCurrentIndex(kPicturePage);
    }
    // Lets the page changes take effect before the repaint below. Other pending events run here
    // too, so the cells must already be in their final state.
    QCoreApplication::processEvents();
    RepaintViews();
}

void CustomViewWidget::RepaintViews()
{
    // update only queues a paint, while repaint on the pictures draws at once. The focused view's
    // jaw visibility is therefore applied below before the queued 3D views are drawn.
    for (GLWidget* view : Views())
        view->update();
    for (int cell : kViewOrder)
        cellPictures[cell]->repaint();
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->ApplyJawVisibility();
}

void CustomViewWidget::RepaintModelViews()
{
    RepaintViews();
}

void CustomViewWidget::RepaintVolumeViews()
{
    RepaintViews();
}

// Adds up the stacks and leaves out the splitter handles between them. ScreenShot places its cells
// by the same sums, so the composed picture has no gaps for the handles.
int CustomViewWidget::GetScreenShotWidth()
{
    return cellStacks[0]->width() + cellStacks[1]->width() + cellStacks[2]->width();
}

int CustomViewWidget::GetScreenShotHeight()
{
    return cellStacks[2]->height() + cellStacks[3]->height();
}

// Works in two passes: the first paints pictures and notes directly and collects the 3D cells, the
// second renders those cells tile by tile. Returns null if the image or its painter cannot be set
// up, which includes a width or height of zero or less; otherwise the caller owns the image.
QImage* CustomViewWidget::ScreenShot(int width, int height)
{
    const unsigned w = static_cast<unsigned>(std::max(width, 0));
    const unsigned h = static_cast<unsigned>(std::max(height, 0));
    // Cells row by row, left to right: A, B, C on top, then A, B, C below.
    const int rows[2][3] = {{0, 1, 2}, {5, 4, 3}};
    // At least 1, since both totals are divisors below.
    const unsigned W = static_cast<unsigned>(std::max(GetScreenShotWidth(), 1));
    const unsigned H = static_cast<unsigned>(std::max(cellStacks[0]->height() + cellStacks[5]->height(), 1));
    const double sx = static_cast<double>(w) / W;
    const double sy = static_cast<double>(h) / H;

    // glReadBuffer acts on the current context, so a view has to be made current first.
    cellViews[kViewOrder[0]]->makeCurrent();
    glReadBuffer(GL_BACK);
    std::unique_ptr<QImage> image(new QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32));
    if (image->isNull())
        return nullptr;
    if (OpenGL::GetPrintRenderFlags().whiteBackground) {
        image->fill(QColor(255, 255, 255));
    } else {
        const ApplicationSettings::ApplicationSettings::ColorRGBA c =
            ApplicationSettings::ApplicationSettings::Instance().GetColor(0);
        image->fill(QColor::fromRgbF(c.red, c.green, c.blue, 1.0));
    }
    std::unique_ptr<QPainter> painter(new QPainter(image.get()));
    if (!painter->isActive())
        return nullptr;

    struct Tile
    {
        GLWidget* view;
        int x, y, width, height;
    };
    std::vector<Tile> tiles;
    for (int row = 0; row < 2; ++row) {
        unsigned left = 0;
        for (int column = 0; column < 3; ++column) {
            const int cell = rows[row][column];
            QStackedWidget* stack = cellStacks[cell];
            // In the bottom row the cell starts below the top stack of its column.
            const unsigned top = row == 0 ? 0u : static_cast<unsigned>(cellStacks[rows[0][column]]->height());
            // The cell in output pixels: with stacks 1200 wide in total and a requested width of
            // 2400, sx is 2, and a stack 400 wide starting at 400 covers 800 to 1600.
            const QRectF rect(sx * left, sy * top, sx * stack->width(), sy * stack->height());
            const int slot = Studies::CustomViewLayout::SlotOfCell(cell);
            switch (stack->currentIndex()) {
            case kPicturePage: {
                Images::InternalImage* picture =
                    study && study->GetActiveGeometry()
                        ? study->GetPictureByNumber(study->customViewLayout.pictureIds[slot])
                        : nullptr;
                QImage* source = picture ? picture->GetImage() : nullptr;
                if (source) {
                    const QImage scaled =
                        source->scaled(rect.size().toSize(), Qt::KeepAspectRatio, Qt::FastTransformation);
                    // Centres the picture in its cell, with the background filling the rest: a
                    // square picture in an 800 by 600 cell is scaled to 600 by 600 and drawn 100
                    // pixels in from the left.
                    painter->drawImage(QPointF(rect.x() + (rect.width() - scaled.width()) * 0.5,
                                               rect.y() + (rect.height() - scaled.height()) * 0.5),
                                       scaled);
                }
                break;
            }
            case kNotePage: {
                // The note is drawn at its size on screen and then stretched to the cell, so its
                // line breaks stay as the user sees them.
                QPixmap pixmap(stack->size());
                stack->render(&pixmap);
                painter->drawPixmap(rect, pixmap, QRectF(pixmap.rect()));
                break;
            }
            default:
                if (stack->width() >= 1 && stack->height() >= 1)
                    tiles.push_back({cellViews[cell], static_cast<int>(w * left / W),
                                     static_cast<int>(h * top / H),
                                     static_cast<int>(w * static_cast<unsigned>(stack->width()) / W),
                                     static_cast<int>(h * static_cast<unsigned>(stack->height()) / H)});
                break;
            }
            // Summed in unscaled widget pixels; the scaling is applied where a position is used.
            left += static_cast<unsigned>(stack->width());
        }
    }

    const bool withAlpha = !OpenGL::GetPrintRenderFlags().opaqueGrab;
    for (const Tile& tile : tiles) {
        GLWidget* view = tile.view;
        if (view->width() < 1 || view->height() < 1)
            continue;
        // The target is the cell's output size and the tile is the view's own size, so a cell
        // larger than the view is drawn in pieces. GetTileX and GetTileY then give the place of
        // the piece within the cell.
        OpenGL::BeginTileRendering(tile.width, tile.height, view->width(), view->height());
        do {
            view->updateGL();
            view->makeCurrent();
            // The read buffer is state of the GL context, so it is set again for the view being
            // grabbed.
            glReadBuffer(GL_BACK);
            const QImage grab = view->grabFrameBuffer(withAlpha);
            painter->drawImage(tile.x + OpenGL::GetTileX(), tile.y + OpenGL::GetTileY(), grab);
        } while (OpenGL::NextTile());
    }

    glReadBuffer(GL_FRONT);
    // The painter must end before the image it draws on is handed to the caller.
    painter.reset();
    return image.release();
}

void CustomViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
}

// The same order as kViewOrder but written out separately, so a change to one has to be made in
// the other.
std::vector<GLWidget*> CustomViewWidget::Views() const
{
    return {cellViews[0], cellViews[1], cellViews[2], cellViews[5], cellViews[4], cellViews[3]};
}

} // namespace Components
} // namespace Mivo
