/*
 * Shows one picture scaled to fit the widget, in one of two modes. In cell mode the picture is
 * looked up in the study by number, and a right click can open a menu whose choices go to
 * CustomCellChoice with the study and cell number. Otherwise the picture given to SetImage is
 * shown with an optional marker. Both modes meet in Rescale, which runs at every paint, so
 * displayedImage and scaledMarker are derived values that are rebuilt rather than kept in step by
 * hand.
 */
#include "components/pictures/custompicturewidget.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/pictures/viewpicturewidgetwithdescription.h"
#include "components/views/customcellchoice.h"
#include "images/internalimage.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

CustomPictureWidget::CustomPictureWidget(QWidget* parent, int cellNumber_, bool cellMode_)
    : QWidget(parent), study(nullptr), marker(0.0f, 0.0f, 0.0f), cellNumber(cellNumber_), pictureNumber(-1),
      cellMode(cellMode_), scaledMarker(0.0f, 0.0f, 0.0f), openMenu(nullptr)
{
    // The view directions of the record: 5 top, 4 bottom, 2 left, 3 right, 0 front, 1 back.
    for (int direction : {5, 4, 2, 3, 0, 1}) {
        // The position in the list is what the other methods rely on, and it differs from the
        // direction held as data: actions[0] carries 5 (top) and actions[4] carries 0 (front).
        // Reordering this loop means changing RetranslateUi and the menu too.
        auto* action = new QAction(this);
        action->setData(direction);
        actions.append(action);
    }
    for (int i = 0; i < 4; ++i)
        actions.append(new QAction(this));
    connect(actions[6], &QAction::triggered, this, &CustomPictureWidget::SetPictureActionTriggered);
    connect(actions[7], &QAction::triggered, this, &CustomPictureWidget::SetNoteActionTriggered);
    connect(actions[8], &QAction::triggered, this, &CustomPictureWidget::SetNewestNoteActionTriggered);
    connect(actions[9], &QAction::triggered, this, &CustomPictureWidget::SetOldestNoteActionTriggered);
}

CustomPictureWidget::~CustomPictureWidget() = default;

void CustomPictureWidget::SetPictureNumber(int number)
{
    pictureNumber = number;
    // -1 stands for no picture. The image must be cleared here, because in cell mode Rescale keeps
    // the last one when the lookup finds nothing.
    if (number == -1) {
        caption.clear();
        displayedImage = QImage();
    }
    repaint();
}

void CustomPictureWidget::SetCaption(const QString& text)
{
    // Stays visible only in cell mode with a study; in the other cases Rescale clears it during
    // the repaint.
    caption = text;
    repaint();
}

void CustomPictureWidget::SetImage(const QImage& image)
{
    // QImage compares contents, so setting an equal picture again costs no rescaling or repaint.
    if (image == sourceImage)
        return;
    sourceImage = image;
    Rescale();
    repaint();
}

void CustomPictureWidget::RetranslateUi()
{
    actions[5]->setText(tr("Back"));
    actions[4]->setText(tr("Front"));
    actions[0]->setText(tr("Top"));
    actions[1]->setText(tr("Bottom"));
    actions[2]->setText(tr("Left"));
    actions[3]->setText(tr("Right"));
    actions[7]->setText(tr("Set note"));
    actions[6]->setText(tr("Set picture"));
    actions[8]->setText(tr("Set newest note"));
    actions[9]->setText(tr("Set oldest note"));
}

void CustomPictureWidget::Rescale()
{
    if (cellMode) {
        if (!study) {
            displayedImage = QImage();
            caption.clear();
            return;
        }
        if (!study->GetActiveGeometry())
            return;
        Images::InternalImage* picture = study->GetPictureByNumber(pictureNumber);
        QImage* image = picture ? picture->GetImage() : nullptr;
        // A picture the study no longer has leaves the last one shown.
        if (image)
            displayedImage = image->scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
        return;
    }
    caption.clear();
    if (sourceImage.isNull()) {
        displayedImage = QImage();
        scaledMarker = Math::Point(0.0f, 0.0f, 0.0f);
        return;
    }
    displayedImage = sourceImage.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    // The factors come from the scaled image, not the widget, as keeping the aspect ratio can
    // leave one side shorter. An 800 x 600 source in a 400 x 400 widget becomes 400 x 300, both
    // factors are 0.5, and a marker at (200, 100) moves to (100, 50).
    const double sx = static_cast<double>(displayedImage.width()) / sourceImage.width();
    const double sy = static_cast<double>(displayedImage.height()) / sourceImage.height();
    scaledMarker = Math::Point(static_cast<float>(marker.x * sx), static_cast<float>(marker.y * sy), 0.0f);
}

void CustomPictureWidget::paintEvent(QPaintEvent*)
{
    // Must precede the offsets, which centre the image by its new size. In the 400 x 300 example
    // offsetY is 50, so the marker is drawn at (100, 100).
    Rescale();
    QPainter painter(this);
    const int offsetX = static_cast<int>((width() - displayedImage.width()) * 0.5);
    const int offsetY = static_cast<int>((height() - displayedImage.height()) * 0.5);
    // With a study this branch also runs for a null image: nothing is drawn for it, but the
    // caption still appears.
    if (study || !displayedImage.isNull()) {
        painter.drawImage(offsetX, offsetY, displayedImage);
        painter.drawText(10, 20, caption);
    } else {
        painter.eraseRect(rect());
    }
    // The origin means that no marker is set.
    if (scaledMarker != Math::Point(0.0f, 0.0f, 0.0f)) {
        QPen pen(Qt::green, 6.0, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin);
        painter.setPen(pen);
        painter.setBrush(QBrush(Qt::green, Qt::SolidPattern));
        painter.drawPoint(static_cast<int>(scaledMarker.x + offsetX),
                          static_cast<int>(scaledMarker.y + offsetY));
    }
}

void CustomPictureWidget::mousePressEvent(QMouseEvent* event)
{
    if (!cellMode || !event || event->button() != Qt::RightButton ||
        !ApplicationSettings::ApplicationSettings::Instance().allowModCustomWidget)
        return;
    // Texts are set just before the menu opens, so they follow the current language.
    RetranslateUi();
    QMenu menu(this);
    // addMenu does not take ownership, so the submenus are held here. Declared after menu, they
    // are destroyed before it; the actions belong to the widget and outlive them all.
    std::unique_ptr<QMenu> modelMenu(new QMenu(tr("Set model")));
    for (int index : {5, 4, 0, 1, 2, 3})
        modelMenu->addAction(actions[index]);
    // Connected to the submenu alone: the main menu's signal would also report the picture and
    // note actions, which carry no direction.
    connect(modelMenu.get(), &QMenu::triggered, this, &CustomPictureWidget::SetModelActionTriggered);
    std::unique_ptr<QMenu> noteMenu(new QMenu(tr("Set note")));
    noteMenu->addAction(actions[7]);
    noteMenu->addAction(actions[8]);
    noteMenu->addAction(actions[9]);
    menu.addMenu(modelMenu.get());
    menu.addAction(actions[6]);
    menu.addMenu(noteMenu.get());
    // exec blocks until the menu closes, and the pointer is valid only for that time because menu
    // is a local object.
    openMenu = &menu;
    menu.exec(event->globalPos());
    openMenu = nullptr;
}

void CustomPictureWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    MouseDoubleClickedSlot();
}

void CustomPictureWidget::MouseDoubleClickedSlot()
{
    if (!cellMode || !study || !study->GetActiveGeometry())
        return;
    Images::InternalImage* picture = study->GetPictureByNumber(pictureNumber);
    QImage* image = picture ? picture->GetImage() : nullptr;
    if (!image)
        return;
    auto* viewer = new Images::ViewPictureWidgetWithDescription(this);
    // The viewer deletes itself when closed, so no pointer to it is kept.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->resize(image->size());
    // Uses the study's full-size picture, not the scaled displayedImage.
    viewer->SetImage(*image);
    viewer->SetDescription(QString::fromStdWString(picture->GetDescription()));
    viewer->show();
}

void CustomPictureWidget::SetModelActionTriggered(QAction* action)
{
    // The data is the view direction stored in the constructor, not the action's place in the
    // list.
    if (action)
        CustomCellChoice::SetModel(study, cellNumber, action->data().toInt());
}

void CustomPictureWidget::SetNoteActionTriggered()
{
    CustomCellChoice::PickNote(study, cellNumber);
}

void CustomPictureWidget::SetPictureActionTriggered()
{
    CustomCellChoice::PickPicture(study, cellNumber, CustomCellChoice::Page::Picture);
}

void CustomPictureWidget::SetNewestNoteActionTriggered()
{
    // Passes a fixed code in place of a note picked by the user.
    CustomCellChoice::SetNoteCode(study, cellNumber, Studies::CustomViewLayout::kNewestNote);
}

void CustomPictureWidget::SetOldestNoteActionTriggered()
{
    CustomCellChoice::SetNoteCode(study, cellNumber, Studies::CustomViewLayout::kOldestNote);
}

} // namespace Components
} // namespace Mivo
