// The study picture laid over the set-up: its choice, placement, transparency and the mask
// dialog in which the user outlines where the set-up shows through.
#include "components/tabwidgets/contourtabwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopWidget>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "components/pictures/imagealphamaskchanger.h"
#include "components/windowhost.h"
#include "geometry/geometry.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <new>

namespace Mivo {
namespace Components {

namespace {

// The pictures the scene can lay over the set-up, in the order its picture index counts.
std::vector<Images::InternalImage*> SetupPictures(const Studies::Study* study)
{
    // With no study the list is empty: the combo box then offers its "None" row alone, and the
    // mask editor finds no picture for any index and returns.
    if (!study)
        return {};
    return Images::PictureListCreator::GetInternalImageList(study, true, QString(), false);
}

} // namespace

// Builds the page and keeps its widgets in members, which FillSetupPictureControls later loads
// from the scene. The nine buttons and the tilt check box share one slot and are told apart by the
// dynamic property "Function", so a number changed here must be changed in that slot's switch as
// well.
QWidget* ContourTabWidget::BuildPictureTab()
{
    auto* tab = new QWidget();
    auto* column = new QVBoxLayout(tab);
    column->addWidget(new QLabel(tr("Picture over the set-up"), tab));
    setupPictureComboBox = new QComboBox(tab);
    setupPictureComboBox->setObjectName(QStringLiteral("setupPictureComboBox"));
    column->addWidget(setupPictureComboBox);
    connect(setupPictureComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ContourTabWidget::SetupPictureCurrentIndexChangedSlot);

    // Function numbers: 0 mask, 1-6 the three offsets each way, 7 and 8 the scale.
    struct Control
    {
        // Doubles as the index into setupPictureControls, so it has to stay within 0 to 8.
        int function;
        const char* text;
        int row;
        int column;
    };
    // The texts are just marked for translation here; tr() looks them up when the button is made.
    // Rows 0 to 2 form a cross with Up, Left, Right and Down around an empty middle cell, and the
    // scale buttons sit below it in row 3.
    const Control controls[9] = {
        {0, QT_TR_NOOP("Mask..."), 0, 0}, {1, QT_TR_NOOP("Right"), 1, 2},  {2, QT_TR_NOOP("Left"), 1, 0},
        {3, QT_TR_NOOP("Up"), 0, 1},      {4, QT_TR_NOOP("Down"), 2, 1},   {5, QT_TR_NOOP("Closer"), 0, 2},
        {6, QT_TR_NOOP("Farther"), 2, 2}, {7, QT_TR_NOOP("Larger"), 3, 0}, {8, QT_TR_NOOP("Smaller"), 3, 2}};
    auto* grid = new QGridLayout();
    for (const Control& control : controls) {
        auto* button = new QPushButton(tr(control.text), tab);
        button->setObjectName(QStringLiteral("setupPictureControl%1").arg(control.function));
        // SetupPictureControlClicked reads this back from sender(); without it toInt() would yield
        // 0 and the button would act as the mask button.
        button->setProperty("Function", control.function);
        grid->addWidget(button, control.row, control.column);
        connect(button, &QPushButton::clicked, this, &ContourTabWidget::SetupPictureControlClicked);
        setupPictureControls[control.function] = button;
    }
    column->addLayout(grid);
    tiltCheckBox = new QCheckBox(tr("Tilt with the view"), tab);
    tiltCheckBox->setObjectName(QStringLiteral("tiltCheckBox"));
    // Continues the buttons' numbering, but the box is not stored in setupPictureControls, so
    // GetSetupPictureControl(9) gives nullptr.
    tiltCheckBox->setProperty("Function", 9);
    // The clicked signal comes from user action and not from setChecked(), so setting the box from
    // code does not run the slot.
    connect(tiltCheckBox, &QCheckBox::clicked, this, &ContourTabWidget::SetupPictureControlClicked);
    column->addWidget(tiltCheckBox);

    column->addWidget(new QLabel(tr("Rotation"), tab));
    auto* rotation = new QSlider(Qt::Horizontal, tab);
    rotation->setObjectName(QStringLiteral("setupPictureRotationSlider"));
    rotation->setRange(-180, 180);
    setupPictureRotationSlider = rotation;
    column->addWidget(rotation);
    connect(rotation, &QSlider::valueChanged, this, [this](int value) {
        SetupPictureRotationControlValue(value, !setupPictureRotationSlider->isSliderDown());
    });
    column->addWidget(new QLabel(tr("Transparency"), tab));
    auto* alpha = new QSlider(Qt::Horizontal, tab);
    alpha->setObjectName(QStringLiteral("setupPictureAlphaSlider"));
    alpha->setRange(0, 100);
    // Set before the connection below is made, so this starting value does not reach the scene.
    alpha->setValue(100);
    setupPictureAlphaSlider = alpha;
    column->addWidget(alpha);
    connect(alpha, &QSlider::valueChanged, this, [this](int value) {
        SetupPictureAlphaControlValue(value, !setupPictureAlphaSlider->isSliderDown());
    });
    column->addStretch(1);
    return tab;
}

// The range check keeps the array access in bounds; 9 and negative numbers give nullptr, so
// callers have to test the result.
QPushButton* ContourTabWidget::GetSetupPictureControl(int function) const
{
    return function >= 0 && function < 9 ? setupPictureControls[function] : nullptr;
}

// Copies the scene's picture settings into the widgets with their signals blocked. Unblocked, each
// assignment would run the matching slot, which writes to the scene and could open the mask dialog
// or add undo steps. The scene must not be null and BuildPictureTab must have run before.
void ContourTabWidget::FillSetupPictureControls(Geometry::Geometry* scene)
{
    {
        const QSignalBlocker blocker(setupPictureComboBox);
        setupPictureComboBox->clear();
        // "None" takes row 0 and carries -1, so picture n sits on row n + 1: picture 2 is on row
        // 3. The slots rely on this shift when they subtract one from the row.
        setupPictureComboBox->addItem(tr("None"), -1);
        const std::vector<Images::InternalImage*> pictures = SetupPictures(study);
        for (size_t i = 0; i < pictures.size(); ++i)
            setupPictureComboBox->addItem(QString::fromStdWString(pictures[i]->GetName()), int(i));
        // The search goes by the stored picture index and not by row. If the scene names a picture
        // that is not in the list, the box stays on row 0, which became current when the first
        // item was added.
        const int found = setupPictureComboBox->findData(scene->Segmentation().GetSetupPictureIndex());
        if (found >= 0)
            setupPictureComboBox->setCurrentIndex(found);
    }
    const QSignalBlocker rotationBlocker(setupPictureRotationSlider);
    const QSignalBlocker alphaBlocker(setupPictureAlphaSlider);
    // The conversion drops the fraction, so 12.7 shows as 12; the slider itself limits the value
    // to -180 to 180.
    setupPictureRotationSlider->setValue(int(scene->Segmentation().GetSetupPictureRotation()));
    setupPictureAlphaSlider->setValue(scene->Segmentation().GetSetupPictureTransparency());
}

// Applies the user's choice as one undo step: the same set goes to the scene and to the view owner
// and is handed to the history once both have added to it.
void ContourTabWidget::SetupPictureCurrentIndexChangedSlot(int index)
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    // Stays -1, meaning no picture, for "None" and for an empty box, whose index is -1.
    int picture = -1;
    if (index >= 1) {
        // Row 1 is picture 0. The mask dialog is modal, so by the time the scene gets the picture
        // below, the user's outline is already stored in it.
        picture = index - 1;
        EditSetupPictureMask(picture);
    }
    scene->Segmentation().SetSetupPicture(picture, true, true, set);
    if (viewOwner)
        viewOwner->SetPerspectiveViewWithoutViewReset(index == 0, set);
    emit SetPerspectiveView(index == 0);
    History::HistoryManager::Instance().AddSet(set);
}

// Serves function numbers 0 to 9. It depends on sender(), so a direct call finds no control and
// does nothing.
void ContourTabWidget::SetupPictureControlClicked()
{
    QWidget* control = qobject_cast<QWidget*>(sender());
    Geometry::Geometry* scene = ActiveScene();
    if (!control || !scene)
        return;
    const int function = control->property("Function").toInt();
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    // Built before the switch alters the scene, so the command is created while the old offsets
    // and scale are still in place. Moving it below the switch would lose them for undo.
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
    const int present = scene->Segmentation().GetSetupPictureIndex();
    switch (function) {
    case 0: {
        // The mask button edits the picture chosen in the box; on "None" there is nothing to
        // outline. Setting the same picture again afterwards passes the new outline on to the
        // scene.
        const int k = setupPictureComboBox->currentIndex();
        if (k > 0) {
            EditSetupPictureMask(k - 1);
            scene->Segmentation().SetSetupPicture(k - 1, false, true, nullptr);
        }
        break;
    }
    // A click moves the picture by one unit along axis 0, with Right positive.
    case 1:
    case 2:
        scene->Segmentation().SetSetupPictureOffset(0, scene->Segmentation().GetSetupPictureOffset(0) +
                                                           (function == 1 ? 1.0f : -1.0f));
        break;
    // Axis 1 counts downwards, so Up subtracts: from 5 it goes to 4.
    case 3:
    case 4:
        scene->Segmentation().SetSetupPictureOffset(1, scene->Segmentation().GetSetupPictureOffset(1) +
                                                           (function == 3 ? -1.0f : 1.0f));
        break;
    case 5:
    case 6:
        scene->Segmentation().SetSetupPictureOffset(2, scene->Segmentation().GetSetupPictureOffset(2) +
                                                           (function == 5 ? 1.0f : -1.0f));
        break;
    // Scaling multiplies, so steps grow with the picture, and Larger followed by Smaller does not
    // quite return: 1.0 becomes 1.03 and then 0.9991.
    case 7:
    case 8:
        scene->Segmentation().SetSetupPictureScale(scene->Segmentation().GetSetupPictureScale() *
                                                   (function == 7 ? 1.03f : 0.97f));
        // The index is the one already in use; the picture is set again so that the new scale is
        // applied to it.
        scene->Segmentation().SetSetupPicture(present, false, true, nullptr);
        break;
    // The box has already changed state when clicked arrives, so isChecked() is the new value.
    // This case records into the set itself and repaints the views directly.
    case 9:
        scene->SetSetupPictureControl(tiltCheckBox->isChecked(), set);
        if (viewOwner)
            viewOwner->RepaintViews();
        break;
    default:
        break;
    }
    // Offsets and scale announce the change here. The tilt case has repainted by itself, and the
    // mask case works through SetSetupPicture.
    if (function >= 1 && function <= 8)
        scene->Changed2();
    History::HistoryManager::Instance().AddSet(set);
}

// Stores the value first and then sets the present picture again, so that the picture is laid over
// with the new transparency. Unlike rotation, this creates no history set.
void ContourTabWidget::SetupPictureAlphaControlValue(int value, bool)
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    scene->Segmentation().SetSetupPictureTransparency(value);
    scene->Segmentation().SetSetupPicture(scene->Segmentation().GetSetupPictureIndex(), false, true, nullptr);
    scene->Changed2();
}

void ContourTabWidget::SetupPictureRotationControlValue(int value, bool)
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    // The command has to be created before SetSetupPictureRotation, while the scene still holds
    // the old angle.
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
    scene->Segmentation().SetSetupPictureRotation(float(value));
    History::HistoryManager::Instance().AddSet(set);
    // Runs after the step has been handed over and with no set, so refreshing the picture adds
    // nothing to the undo step.
    scene->Segmentation().SetSetupPicture(scene->Segmentation().GetSetupPictureIndex(), false, true, nullptr);
    scene->Changed2();
}

// Lets the user edit the outline of one picture in a modal dialog and returns when it closes. The
// index counts in the order of SetupPictures. The points are written to the picture itself and no
// history set is involved.
void ContourTabWidget::EditSetupPictureMask(int pictureIndex)
{
    const std::vector<Images::InternalImage*> pictures = SetupPictures(study);
    // The negative test comes before the cast to size_t, which would turn -1 into a huge number.
    if (pictureIndex < 0 || size_t(pictureIndex) >= pictures.size())
        return;
    Images::InternalImage* picture = pictures[size_t(pictureIndex)];
    QImage* image = picture->GetImage();
    if (!image || image->isNull())
        return;

    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("setupPictureMaskDialog"));
    auto* column = new QVBoxLayout(dialog);
    auto* title = new QLabel(tr("Instructions"), dialog);
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    font.setWeight(75);
    title->setFont(font);
    column->addWidget(title, 0, Qt::AlignTop);
    auto* text =
        new QLabel(tr("Right click to place point. Left mouse click over point and drag to move it.") +
                       QStringLiteral("\n") + tr("Zoom in and out using mouse wheel"),
                   dialog);
    text->setWordWrap(true);
    column->addWidget(text, 0, Qt::AlignTop);
    auto* scroll = new QScrollArea(dialog);
    auto* view = new ImageAlphaMaskChanger(scroll);
    view->setObjectName(QStringLiteral("imageAlphaMaskChanger"));
    // The scroll area takes ownership of the view, so the view lives as long as the dialog and can
    // still be read after exec() has returned.
    scroll->setWidget(view);
    // The stretch factor gives spare height to the scroll area, so the instructions and the
    // buttons keep their size.
    column->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout();
    auto* reset = new QPushButton(tr("Reset points"), dialog);
    reset->setObjectName(QStringLiteral("resetPointsButton"));
    reset->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* ok = new QPushButton(tr("OK"), dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttons->addWidget(reset, 0, Qt::AlignHCenter);
    buttons->addWidget(ok, 0, Qt::AlignHCenter);
    column->addLayout(buttons);
    connect(reset, &QPushButton::clicked, view, &ImageAlphaMaskChanger::resetPoints);
    connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);

    const std::vector<QPointF>& stored = picture->GetPoints();
    // The view gets its own copy of the points; the picture's list stays as it was until the
    // dialog has closed.
    view->SetImageAndPoints(image, QVector<QPointF>(stored.begin(), stored.end()));

    // Room for the image plus the labels, buttons and margins around it. An image of 1000 x 800
    // asks for 1025 x 930. On a 1920 x 1080 screen that fits, while 3000 x 2000 asks for 3025 x
    // 2130 and is cut to 1735 x 990; the scroll area then gives access to the rest.
    int width = image->width() + 25;
    int height = image->height() + 130;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->geometry();
        if (width > available.width())
            width = available.width() - 185;
        if (height > available.height() - 30)
            height = available.height() - 90;
    }
    dialog->resize(width, height);
    dialog->exec();

    // However the dialog ended, the outline goes back into the picture.
    const QVector<QPointF> points = view->GetPoints();
    picture->SetPoints(std::vector<QPointF>(points.begin(), points.end()));
    // The dialog is a child of the tab, so without this each call would leave one more hidden
    // dialog alive until the tab is destroyed.
    dialog->deleteLater();
}

} // namespace Components
} // namespace Mivo
