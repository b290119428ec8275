/*
 * Shows one picture of a list at a time in a label inside a scroll area. The buttons, the
 * arrow-key shortcuts and the key releases all lead to the same two stepping slots, which move
 * currentIndex, reset the zoom and call UpdateCurrentPicture(true); the wheel changes only the
 * zoom and passes false. The pixmap is rebuilt from the source image on every update, so repeated
 * zooming adds no scaling loss. The list holds plain pointers that are read again at each update,
 * so the pictures must outlive the dialog.
 */
#include "components/pictures/viewpictureslistfloatingdialog.h"

#include "components/widgets/myscrollarea.h"
#include "images/internalimage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWheelEvent>

namespace Mivo {
namespace Components {

// QDialog gets no parent, so destroying shortcutOwner does not destroy the dialog.
ViewPicturesListFloatingDialog::ViewPicturesListFloatingDialog(
    const std::vector<Images::InternalImage*>& pictures_, int startIndex, QWidget* shortcutOwner)
    : QDialog(nullptr), pictures(pictures_), currentIndex(startIndex)
{
    setAttribute(Qt::WA_MouseTracking);
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QHBoxLayout(this);
    previousButton = new QPushButton(QStringLiteral("<"), this);
    nextButton = new QPushButton(QStringLiteral(">"), this);
    scrollArea = new MyScrollArea(this);
    layout->addWidget(previousButton);
    layout->addWidget(scrollArea);
    layout->addWidget(nextButton);
    connect(previousButton, &QPushButton::clicked, this, &ViewPicturesListFloatingDialog::PreviousPictureActionTriggered);
    connect(nextButton, &QPushButton::clicked, this, &ViewPicturesListFloatingDialog::NextPictureActionTriggered);

    if (shortcutOwner) {
        auto* left = new QShortcut(QKeySequence(Qt::Key_Left), shortcutOwner);
        // With WindowShortcut the arrows work wherever the focus lies in the owner's window; keys
        // that reach the dialog itself are handled in keyReleaseEvent.
        left->setContext(Qt::WindowShortcut);
        connect(left, &QShortcut::activated, this, &ViewPicturesListFloatingDialog::PreviousPictureActionTriggered);
        auto* right = new QShortcut(QKeySequence(Qt::Key_Right), shortcutOwner);
        right->setContext(Qt::WindowShortcut);
        connect(right, &QShortcut::activated, this, &ViewPicturesListFloatingDialog::NextPictureActionTriggered);
        // The shortcuts belong to their owner's window; they go with the browser.
        connect(this, &QObject::destroyed, left, &QObject::deleteLater);
        connect(this, &QObject::destroyed, right, &QObject::deleteLater);
    }

    label = new QLabel;
    // The label must exist by now, because the update writes its pixmap.
    UpdateCurrentPicture(true);
    scrollArea->setWidget(label);
    label->setAttribute(Qt::WA_MouseTracking);
    label->setMouseTracking(true);
    scrollArea->setAttribute(Qt::WA_MouseTracking);
    scrollArea->setMouseTracking(true);
    scrollArea->setWidgetResizable(true);
    repaint();
}

void ViewPicturesListFloatingDialog::NextPictureActionTriggered()
{
    // With three pictures, index 2 becomes 3 and wraps to 0. An empty list gives 0, which the
    // range check in UpdateCurrentPicture rejects.
    ++currentIndex;
    if (currentIndex >= static_cast<int>(pictures.size()))
        currentIndex = 0;
    zoom = 1.0f;
    UpdateCurrentPicture(true);
}

void ViewPicturesListFloatingDialog::PreviousPictureActionTriggered()
{
    // Wraps before decrementing: with three pictures, index 0 becomes 3 and then 2. From index 0
    // an empty list gives -1, which the range check also rejects.
    if (currentIndex <= 0)
        currentIndex = static_cast<int>(pictures.size());
    --currentIndex;
    zoom = 1.0f;
    UpdateCurrentPicture(true);
}

void ViewPicturesListFloatingDialog::UpdateCurrentPicture()
{
    UpdateCurrentPicture(false);
}

void ViewPicturesListFloatingDialog::UpdateCurrentPicture(bool recentre)
{
    // An empty list or a start index past it shows nothing instead of reading past the end.
    QImage* image = nullptr;
    if (currentIndex >= 0 && currentIndex < static_cast<int>(pictures.size()) && pictures[currentIndex])
        image = pictures[static_cast<size_t>(currentIndex)]->GetImage();
    if (image && !image->isNull()) {
        // Both sides use the same zoom and are cut to whole pixels; KeepAspectRatio then fits the
        // picture inside that box, so the cutting cannot distort it.
        const int w = static_cast<int>(zoom * static_cast<float>(image->width()));
        const int h = static_cast<int>(zoom * static_cast<float>(image->height()));
        page = QPixmap::fromImage(*image).scaled(w, h, Qt::KeepAspectRatio, Qt::FastTransformation);
    } else {
        page = QPixmap();
    }
    label->setPixmap(page);

    // Only the first display and a step to another picture fit and centre the window; zooming
    // leaves its size and place alone.
    if (recentre) {
        const QSize picture = image ? image->size() : QSize(0, 0);
        const int wantedWidth = picture.width() + 185;
        const int wantedHeight = picture.height() + 60;
        const QScreen* primary = QGuiApplication::primaryScreen();
        const QRect screen = primary ? primary->geometry() : QRect();
        const int sw = screen.width();
        const int sh = screen.height();
        // On a 1920x1080 screen an 800x600 picture wants 985x660, which fits and lands at (467,
        // 195). A 3000x2000 picture wants 3185x2060, so the window becomes 1735x990 and the rest
        // is reached by scrolling.
        const int width = wantedWidth > sw ? sw - 185 : wantedWidth;
        const int height = wantedHeight > sh - 30 ? sh - 90 : wantedHeight;
        resize(width, height);
        move((sw - width) / 2, (sh - 30 - height) / 2);
    }
    repaint();
}

void ViewPicturesListFloatingDialog::wheelEvent(QWheelEvent* event)
{
    // A wheel notch of 120 units changes the zoom by 0.05, so three notches up from 1.0 give 1.15.
    // The limits below keep the factor between 0.5 and 15.
    zoom += static_cast<float>(event->angleDelta().y() / 120) * 0.05f;
    if (zoom < 0.5f)
        zoom = 0.5f;
    if (zoom > 15.0f)
        zoom = 15.0f;
    UpdateCurrentPicture(false);
}

void ViewPicturesListFloatingDialog::keyPressEvent(QKeyEvent* event)
{
    // Past the dialog's own handling: Escape and Enter do not close the browser.
    QWidget::keyPressEvent(event);
}

// Steps when the dialog itself receives the arrow keys, which also covers a dialog created without
// a shortcutOwner.
void ViewPicturesListFloatingDialog::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left)
        PreviousPictureActionTriggered();
    else if (event->key() == Qt::Key_Right)
        NextPictureActionTriggered();
    QWidget::keyReleaseEvent(event);
}

} // namespace Components
} // namespace Mivo
