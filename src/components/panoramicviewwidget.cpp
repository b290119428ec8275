#include "components/panoramicviewwidget.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "components/dicomwidget.h"
#include "components/glwidget.h"
#include "components/panoramicsliceswidget.h"
#include "components/panoramicwidget.h"
#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// A column or row of an image widget with its scroll bar.
QWidget* WithScrollBar(QWidget* image, QScrollBar* bar, Qt::Orientation orientation)
{
    auto* box = new QWidget();
    QBoxLayout* layout = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                                     : static_cast<QBoxLayout*>(new QVBoxLayout(box));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    image->setParent(box);
    bar->setParent(box);
    layout->addWidget(image, 1);
    layout->addWidget(bar, 0);
    return box;
}

} // namespace

PanoramicViewWidget::PanoramicViewWidget(QWidget* parent)
    : MultiViewWidget(parent), updating(false), view3D(nullptr), slicesWidget(nullptr),
      panoramicWidget(nullptr), sliceView(nullptr), slicesScrollBar(nullptr), rotationScrollBar(nullptr),
      splitter(nullptr), topRow(nullptr), boxLayout(nullptr), lastSplitterCommand(-1),
      lastRotationCommand(-1), lastFollowedImplantCommand(-1)
{
    viewState.planesShown = false;
    viewState.objectsShown = true;
    viewState.volumeShown = false;

    splitter = new QSplitter(Qt::Vertical);
    splitter->setHandleWidth(1);
    topRow = new QSplitter(Qt::Horizontal, splitter);
    topRow->setHandleWidth(1);

    view3D = new GLWidget(topRow, this, 0, 0.7f, -1);
    view3D->setMinimumSize(200, 200);
    view3D->SetShowViewIcons(true);
    view3D->SetShowOrientationMarks(true);
    view3D->SetShowSceneOverlays(true);

    slicesWidget = new PanoramicSlicesWidget();
    // The rotation bar turns the cross-sections in steps of 5 degrees, a whole turn in 72.
    rotationScrollBar = new QScrollBar(Qt::Vertical);
    rotationScrollBar->setRange(0, 71);
    rotationScrollBar->setObjectName(QStringLiteral("SlicesRotationScrollBar"));
    // The slice view shows the plane of the CBCT slice view that asked for this layout.
    sliceView = new DICOMWidget(topRow, Math::Vector(1.0f, 0.0f, 0.0f), Math::Vector(0.0f, 1.0f, 0.0f), true);
    sliceView->setObjectName(QStringLiteral("panoramicSliceView"));
    topRow->addWidget(view3D);
    topRow->addWidget(sliceView);
    topRow->addWidget(WithScrollBar(slicesWidget, rotationScrollBar, Qt::Vertical));

    panoramicWidget = new PanoramicWidget();
    slicesScrollBar = new QScrollBar(Qt::Horizontal);
    slicesScrollBar->setRange(0, 0);
    slicesScrollBar->setObjectName(QStringLiteral("SlicesScrollBar"));
    splitter->addWidget(topRow);
    splitter->addWidget(WithScrollBar(panoramicWidget, slicesScrollBar, Qt::Horizontal));

    boxLayout = new QHBoxLayout(this);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(splitter, 0);
    setLayout(boxLayout);

    connect(view3D, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    connect(sliceView, &ImageWidget::FocusIn, this, &BaseViewWidget::FocusInImageWidgetSlot);
    SetFocusedGLWidgetQuietly(view3D);
    connect(view3D, &GLWidget::ViewPointPicked, this, &PanoramicViewWidget::ViewPointPickedSlot);
    connect(view3D, &GLWidget::GeometryObjectPointPicked, this,
            &PanoramicViewWidget::GeometryObjectPointPickedSlot);
    connect(view3D, &GLWidget::VolumePointPicked, this, &PanoramicViewWidget::VolumePointPickedSlot);
    connect(view3D, &GLWidget::AdditionalPointPicked, this, &PanoramicViewWidget::AdditionalPointPickedSlot);
    connect(view3D, &GLWidget::DoubleClick, this, &PanoramicViewWidget::ViewDoubleClickSlot);

    connect(slicesScrollBar, &QScrollBar::valueChanged, this,
            &PanoramicViewWidget::SlicesScrollBarValueChangedSlot);
    connect(slicesScrollBar, &QScrollBar::actionTriggered, this,
            &PanoramicViewWidget::SlicesScrollBarActionTriggeredSlot);
    connect(rotationScrollBar, &QScrollBar::valueChanged, this,
            &PanoramicViewWidget::SlicesRotationScrollBarValueChangedSlot);
    connect(splitter, &QSplitter::splitterMoved, this, &PanoramicViewWidget::SplitterMovedSlot);
    connect(topRow, &QSplitter::splitterMoved, this, &PanoramicViewWidget::SplitterMovedSlot);
    connect(slicesWidget, &PanoramicSlicesWidget::ImplantPositioningMaxilla, this,
            &PanoramicViewWidget::ImplantPositioningMaxillaTriggered);
    connect(slicesWidget, &PanoramicSlicesWidget::ImplantPositioningMandible, this,
            &PanoramicViewWidget::ImplantPositioningMandibleTriggered);
    connect(panoramicWidget, &PanoramicWidget::ImplantSelected, this,
            &PanoramicViewWidget::ImplantSelectedSlot);

    OpenGL::GetOpenGLFunctions()->RegisterGLWidget(view3D);
}

PanoramicViewWidget::~PanoramicViewWidget() = default;

std::vector<GLWidget*> PanoramicViewWidget::Views() const
{
    return {view3D};
}

void PanoramicViewWidget::SetStudy(Studies::Study* value)
{
    BaseViewWidget::SetStudy(value);
    HandStudyToViews(Views(), value);
    slicesWidget->SetStudy(value);
    panoramicWidget->SetStudy(value);
    sliceView->SetStudy(value);
    sliceView->FitView(nullptr);
    // The bars move and turn the volume's cross-sections: without them they have nothing to do.
    slicesScrollBar->setEnabled(slicesWidget->HasVolumeSlices());
    rotationScrollBar->setEnabled(slicesWidget->HasVolumeSlices());
    // Half the height for each row, three fifths of the top row for the 3D view.
    const int h = height();
    splitter->setSizes({h / 2, h - h / 2});
    const int w = width();
    topRow->setSizes({w - 3 * w / 5, w / 5, 2 * w / 5});
}

// The slice view draws the volume itself: it repaints with the views.
void PanoramicViewWidget::RepaintVolumeViews()
{
    MultiViewWidget::RepaintVolumeViews();
    sliceView->update();
}

void PanoramicViewWidget::RepaintViews()
{
    MultiViewWidget::RepaintViews();
    sliceView->update();
}

void PanoramicViewWidget::RetranslateUi()
{
    MultiViewWidget::RetranslateUi();
    slicesWidget->update();
    panoramicWidget->update();
}

QImage* PanoramicViewWidget::ScreenShot(int width, int height)
{
    return ComposeScreenShot(width, height, GetScreenShotWidth(), GetScreenShotHeight(), {{view3D, 0, 0}},
                             nullptr, nullptr);
}

int PanoramicViewWidget::GetScreenShotWidth()
{
    return view3D->width();
}

int PanoramicViewWidget::GetScreenShotHeight()
{
    return view3D->height();
}

void PanoramicViewWidget::SetSliceViewPoints(Math::Point first, Math::Point second, History::HistorySet* set)
{
    if (sliceView)
        sliceView->SetViewPoints(first, second, set);
}

// Picking ---------------------------------------------------------------------------------

void PanoramicViewWidget::AdditionalPointPickedSlot(GLWidget* sender, Math::Point point)
{
    HandAdditionalPointToScene(sender, point);
}

void PanoramicViewWidget::VolumePointPickedSlot(GLWidget* sender, Math::VolumePoint point)
{
    HandVolumePointToScene(sender, point);
}

void PanoramicViewWidget::GeometryObjectPointPickedSlot(GLWidget* sender, Math::GeometryObjectPoint point)
{
    HandGeometryObjectPointToScene(sender, point);
}

void PanoramicViewWidget::ViewPointPickedSlot(GLWidget* sender, Math::Point origin, Math::Vector direction)
{
    HandViewLineToScene(sender, origin, direction);
}

void PanoramicViewWidget::ViewPointMovedSlot(GLWidget*, Math::Point, Math::Vector) {}

void PanoramicViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
}

// Scroll bars and splitter ------------------------------------------------------------------

void PanoramicViewWidget::SlicesScrollBarValueChangedSlot(int value)
{
    if (updating || !study)
        return;
    // In the implant-positioning slice layouts the bar chooses the implant the slices follow;
    // along the curve it moves them. Both belong to the volume's slices.
    if (!slicesWidget->HasVolumeSlices())
        return;
    slicesWidget->MoveSlicesTo(value);
}

void PanoramicViewWidget::SlicesRotationScrollBarValueChangedSlot(int)
{
    if (updating || !study || !slicesWidget->HasVolumeSlices())
        return;
}

void PanoramicViewWidget::SlicesScrollBarActionTriggeredSlot(int) {}

void PanoramicViewWidget::SplitterMovedSlot(int, int)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    // A drag of the splitter is one step: while the newest set still holds the step of the
    // drag's start, the image widgets refit without recording.
    if (lastSplitterCommand >= 0 && history.TopUndoSetContains(lastSplitterCommand)) {
        slicesWidget->Refit(nullptr, false);
        sliceView->FitView(nullptr);
        panoramicWidget->Refit(nullptr, false);
        return;
    }
    auto* set = new History::HistorySet();
    slicesWidget->Refit(set);
    // Without a volume the slice view has nothing to refit worth a step.
    sliceView->FitView(sliceView->HasVolume() ? set : nullptr);
    panoramicWidget->Refit(set);
    if (set->IsEmpty()) {
        delete set;
        return;
    }
    lastSplitterCommand = int(set->GetFirstCommandId());
    history.AddSet(set);
    UpdateComponents();
}

// Implants and teeth ----------------------------------------------------------------------

void PanoramicViewWidget::PositionForImplants(bool upperJaw)
{
    History::CommandsSet set;
    SetVolumeShown(false, &set);
    view3D->SetViewDirectionRecorded(upperJaw ? 5 : 4, &set);
    set.NotifyChange5();
    set.NotifyChange0();
}

void PanoramicViewWidget::ImplantPositioningMaxillaTriggered()
{
    // The slices' own part of the positioning (rotation back to 180 degrees at most, the
    // two-column layout of the upper jaw) needs the volume's slices.
    if (!study || !slicesWidget->HasVolumeSlices())
        return;
    PositionForImplants(true);
}

void PanoramicViewWidget::ImplantPositioningMandibleTriggered()
{
    if (!study || !slicesWidget->HasVolumeSlices())
        return;
    PositionForImplants(false);
}

void PanoramicViewWidget::ImplantSelectedSlot(Implants::Implant* implant)
{
    // Following an implant moves the volume's slices to it.
    if (!study || !implant || !slicesWidget->HasVolumeSlices())
        return;
}

void PanoramicViewWidget::ToothPositionSelectedSlot(int)
{
    // A tooth position turns the volume's axis to the tooth and moves the slices to it.
    if (!study || !slicesWidget->HasVolumeSlices())
        return;
}

} // namespace Components
} // namespace Mivo
