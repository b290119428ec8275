// The cephalometry panel's tools on a running or finished tracing: the comparison page and
// the superimposition of a second tracing, the display switches, the X-ray adjustments, the
// soft-tissue tools and the help lines.
#include "components/tabwidgets/cephalometrytabwidget.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrypoint.h"
#include "cephalometry/cephalometryscene.h"
#include "cephalometry/cephalometryscenepart.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/viewpicturewidget.h"
#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenexray.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"
#include "math/vector.h"
#include "studies/study.h"
#include "utils/htmltable.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolBox>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Components {

namespace {

constexpr double kPi = 3.141592653589793;

// A scene without an X-ray picture counts as not calibrated.
bool IsXRayCalibrated(Geometry::Geometry* scene)
{
    Images::InternalImage* picture = Geometry::GetXRayPicture(*scene);
    return picture && picture->calibrated;
}

// Rows are added for every landmark id in order, so a row number can be used directly as the id
// given to GetPoint. A null tracing gives an empty list, in which no row can be chosen.
QListWidget* LandmarkNames(Cephalometry::Cephalometry* tracing, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    const int count = tracing ? static_cast<int>(tracing->landmarks.size()) : 0;
    for (int id = 0; id < count; ++id) {
        const Cephalometry::CephalometryPoint* point = tracing->GetPoint(id);
        // A missing point still gets an empty row; leaving it out would shift the rows after it,
        // so that with id 1 missing, row 1 would stand for landmark 2.
        list->addItem(point ? QString::fromStdWString(point->name) : QString());
    }
    return list;
}

} // namespace

// Entering page 2 rebuilds both picture lists from the study and turns the comparison flag on in
// the active scene; going to another page turns it off. Without an active scene nothing changes,
// the lists included.
void CephalometryTabWidget::CephalometryWidgetCurrentChanged(int page)
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    if (page == 2) {
        Cephalometry::PartOf(scene).cephalometryComparison = true;
        currentPictureList->Clear();
        comparedPictureList->Clear();
        // CompareActionTriggered makes this call again with the same arguments and uses the
        // selected picture number as an index into the result, so the two calls have to stay
        // alike.
        const std::vector<Images::InternalImage*> pictures =
            Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
        for (size_t k = 0; k < pictures.size(); ++k) {
            Cephalometry::Cephalometry* tracing = pictures[k] ? pictures[k]->GetCephalometry() : nullptr;
            // Only pictures with a completed tracing are offered. The number appended is the
            // position among all the pictures, not among those offered: if only pictures 0 and 2
            // of three qualify, the lists receive 0 and 2.
            if (!tracing || !tracing->IsComplete())
                continue;
            currentPictureList->AppendPicture(static_cast<int>(k));
            comparedPictureList->AppendPicture(static_cast<int>(k));
        }
        PictureListView* lists[2] = {currentPictureList, comparedPictureList};
        for (int i = 0; i < 2; ++i) {
            lists[i]->SetFlag(false);
            lists[i]->SetStudy(study);
            // The view is given its new list before the old one is deleted, so that it does not go
            // on holding a pointer to a freed list. The new object is stored in externalLists,
            // which keeps it for the delete at the next visit.
            auto* external = new Images::ExternalImageList(nullptr);
            lists[i]->SetExternalImageList(external);
            delete externalLists[i];
            externalLists[i] = external;
            lists[i]->UpdateLayout();
        }
        NotifyPictures();
    } else {
        Cephalometry::PartOf(scene).cephalometryComparison = false;
    }
    NotifyActions();
    NotifyViews();
    NotifyPictures();
}

// Shows the landmarks of both tracings side by side and returns the two chosen rows as landmark
// ids. On cancel it returns false and leaves currentId and comparedId as they were.
bool CephalometryTabWidget::ChooseLandmarkPair(const QString& title, Cephalometry::Cephalometry* current,
                                               Cephalometry::Cephalometry* compared, int* currentId,
                                               int* comparedId)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("CephalometryLandmarkPairDialog"));
    dialog.setWindowTitle(title);
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(tr("Curent"), &dialog), 0, 0);
    grid->addWidget(new QLabel(tr("To compare"), &dialog), 0, 1);
    QListWidget* currentList = LandmarkNames(current, &dialog);
    currentList->setObjectName(QStringLiteral("CurrentLandmarks"));
    QListWidget* comparedList = LandmarkNames(compared, &dialog);
    comparedList->setObjectName(QStringLiteral("ComparedLandmarks"));
    grid->addWidget(currentList, 1, 0);
    grid->addWidget(comparedList, 1, 1);
    auto* choose = new QPushButton(tr("Choose"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    grid->addWidget(choose, 2, 0);
    grid->addWidget(cancel, 2, 1);
    // A pair needs a landmark on both sides: "Choose" waits for both rows.
    choose->setEnabled(false);
    const auto follow = [=]() {
        choose->setEnabled(currentList->currentRow() >= 0 && comparedList->currentRow() >= 0);
    };
    connect(currentList, &QListWidget::currentRowChanged, &dialog, follow);
    connect(comparedList, &QListWidget::currentRowChanged, &dialog, follow);
    connect(choose, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted || currentList->currentRow() < 0 || comparedList->currentRow() < 0)
        return false;
    *currentId = currentList->currentRow();
    *comparedId = comparedList->currentRow();
    return true;
}

// Lays the tracing of the second chosen picture over that of the first. The user names two
// landmark pairs; the first pair fixes the position and the second only the direction, since the
// matrix built here translates and rotates but never scales.
void CephalometryTabWidget::CompareActionTriggered()
{
    if (!study || !currentPictureList->HasSelection() || !comparedPictureList->HasSelection())
        return;
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
    const int a = currentPictureList->GetSelectedPicture();
    const int b = comparedPictureList->GetSelectedPicture();
    if (a < 0 || b < 0 || a >= static_cast<int>(pictures.size()) || b >= static_cast<int>(pictures.size()) ||
        !pictures[size_t(a)] || !pictures[size_t(b)])
        return;
    Images::InternalImage* pictureA = pictures[size_t(a)];
    Images::InternalImage* pictureB = pictures[size_t(b)];
    // The model set of the first picture becomes active before ActiveScene is asked, so that the
    // changes below go to that scene. A negative geometryIndex is taken as 0, since the cast to
    // unsigned would turn -1 into 4294967295.
    study->SetActiveGeometry(static_cast<uint32_t>(std::max(0, pictureA->geometryIndex)));
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    Cephalometry::Cephalometry* compared = pictureB->GetCephalometry();
    // The compared tracing and the X-ray are switched before the landmark questions, so cancelling
    // one of the questions leaves that switch in place; only the placement of the compared tracing
    // stays as it was.
    Cephalometry::PartOf(scene).SetCompareCephalometry(compared);
    scene->XRay().SetXRayIndex(pictureA->indexInGeometry, false, true, nullptr);
    Cephalometry::Cephalometry* current = pictureA->GetCephalometry();
    if (!current || !compared)
        return;

    int ids[4] = {-1, -1, -1, -1};
    if (!ChooseLandmarkPair(tr("Choose first calibration point"), current, compared, &ids[0], &ids[1]))
        return;
    if (!ChooseLandmarkPair(tr("Choose second calibration point"), current, compared, &ids[2], &ids[3]))
        return;
    const Cephalometry::CephalometryPoint* points[4] = {current->GetPoint(ids[0]), compared->GetPoint(ids[1]),
                                                        current->GetPoint(ids[2]),
                                                        compared->GetPoint(ids[3])};
    for (const Cephalometry::CephalometryPoint* point : points)
        if (!point)
            return;
    const Math::Point aCur = points[0]->position;
    const Math::Point aCmp = points[1]->position;
    const Math::Point bCur = points[2]->position;
    const Math::Point bCmp = points[3]->position;

    // t is how far the first compared landmark lies from its current counterpart. u and v run from
    // the second landmark to the first in each tracing, so the angle between them is the turn that
    // makes the two directions agree.
    const Math::Vector t(aCmp - aCur);
    Math::Vector u(aCmp - bCmp);
    Math::Vector v(aCur - bCur);
    u.Normalize();
    v.Normalize();
    // Rounding can push the cosine just outside [-1, 1].
    const double cosine = std::max(-1.0, std::min(1.0, u.DotProduct(v)));
    // acos gives 0 to 180 degrees without a direction: a cosine of 0.5 becomes 60. The side on
    // which bCmp lies of the plane that holds the current pair and runs along x chooses the sign.
    double theta = std::acos(cosine) * 180.0 / kPi;
    Math::Plane plane;
    plane.SetPlaneFromPoints(aCur, bCur, aCur + Math::Point(1.0f, 0.0f, 0.0f));
    if (plane.IsPointAbovePlane(bCmp, 2.220446049250313e-16))
        theta = -theta;
    Math::Matrix m;
    m.SetIdentity();
    m.Translate(-t.x, -t.y, -t.z);
    // The two translations by aCur around RotateX serve to put the axis of the turn through aCur;
    // a turn about the origin alone would also shift the landmarks.
    m.Translate(-aCur.x, -aCur.y, -aCur.z);
    m.RotateX(static_cast<float>(theta));
    m.Translate(aCur.x, aCur.y, aCur.z);
    // moved is where the matrix alone takes the first compared landmark. The offset stores what is
    // still missing to aCur: if moved is (0, 10, 20) and aCur is (0, 10, 21), it is (0, 0, 1).
    const Math::Point moved = aCmp.Transform(m);
    compared->placementMatrix = m;
    compared->placementOffset = aCur - moved;
    Cephalometry::PartOf(scene).cephalometryComparison = true;
    NotifyViews();
}

// Writes the current and the compared tracing into the one shared HTML table, then shows it as a
// picture and offers to keep it. The table must be ended before MakeResultsPicture reads it.
// Without a compared tracing WriteResultRows adds nothing for it.
void CephalometryTabWidget::CompareValuesActionTriggered()
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    const bool calibrated = IsXRayCalibrated(scene);
    Utils::HtmlTableBegin();
    WriteResultRows(Cephalometry::PartOf(scene).GetCephalometry(), calibrated, false, true);
    Utils::HtmlRowBegin();
    WriteResultRows(Cephalometry::PartOf(scene).GetCompareCephalometry(), calibrated, false, true);
    Utils::HtmlRowBegin();
    Utils::HtmlTableEnd();
    const QImage picture = MakeResultsPicture();
    // MakePictureWindow deletes and recreates pictureViewer, so the picture is set after it, and
    // ShowPictureWindow comes later still because it takes its size from the viewer.
    MakePictureWindow();
    pictureViewer->SetImage(picture);
    ShowPictureWindow(false);
    OfferResultsPicture(picture);
}

// The stored flag is inverted and the state of the action is not read. A trigger raised while the
// panel refreshes would therefore flip the setting by itself, which the refreshing test prevents.
void CephalometryTabWidget::ShowPointsActionTriggered()
{
    Geometry::Geometry* scene = ActiveScene();
    if (refreshing || !scene)
        return;
    Cephalometry::PartOf(scene).cephalometryShowLandmarks =
        !Cephalometry::PartOf(scene).cephalometryShowLandmarks;
    NotifyActions();
    NotifyViews();
}

void CephalometryTabWidget::ShowLinesActionTriggered()
{
    Geometry::Geometry* scene = ActiveScene();
    if (refreshing || !scene)
        return;
    Cephalometry::PartOf(scene).cephalometryShowLines = !Cephalometry::PartOf(scene).cephalometryShowLines;
    NotifyActions();
    NotifyViews();
}

void CephalometryTabWidget::ShowSoftTisuesActionTriggered()
{
    Geometry::Geometry* scene = ActiveScene();
    if (refreshing || !scene)
        return;
    Cephalometry::PartOf(scene).cephalometryShowSoftTissues =
        !Cephalometry::PartOf(scene).cephalometryShowSoftTissues;
    NotifyActions();
    NotifyViews();
}

// Each change sends all five slider values together, so the slider's own argument is not needed.
// The last argument is false here and true in SliderRelased and ResetAdjustmentsClickedSLot, which
// sets values on the way apart from final ones.
void CephalometryTabWidget::ValueSliderChanged(int)
{
    Geometry::Geometry* scene = ActiveScene();
    if (refreshing || !scene)
        return;
    Cephalometry::PartOf(scene).SetCephalometryAdjustments(sliders[0]->value(), sliders[1]->value(),
                                                           sliders[2]->value(), sliders[3]->value(),
                                                           sliders[4]->value(), false);
    NotifyActions();
    NotifyViews();
}

void CephalometryTabWidget::SliderRelased()
{
    Geometry::Geometry* scene = ActiveScene();
    if (refreshing || !scene)
        return;
    Cephalometry::PartOf(scene).SetCephalometryAdjustments(sliders[0]->value(), sliders[1]->value(),
                                                           sliders[2]->value(), sliders[3]->value(),
                                                           sliders[4]->value(), true);
    NotifyActions();
    NotifyViews();
}

void CephalometryTabWidget::ResetAdjustmentsClickedSLot()
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    Cephalometry::PartOf(scene).SetCephalometryAdjustments(0, 100, 100, 100, 100, true);
    NotifyActions();
    NotifyViews();
}

void CephalometryTabWidget::DrawSoftTisueActionTriggered()
{
    Geometry::Geometry* scene = ActiveScene();
    if (refreshing || !scene)
        return;
    if (drawSoftTissueAction->isChecked())
        Cephalometry::PartOf(scene).SetDrawSoftTissueMode();
    else
        scene->ClearToolMode();
    scene->NotifyActionsChanged();
}

void CephalometryTabWidget::EraseSoftTisueActionTriggered()
{
    Geometry::Geometry* scene = ActiveScene();
    if (refreshing || !scene)
        return;
    if (eraseSoftTissueAction->isChecked())
        scene->SetToolMode(34, nullptr);
    else
        scene->ClearToolMode();
}

void CephalometryTabWidget::CepehalometryHelpLineActionClickedSlot()
{
    Geometry::Geometry* scene = ActiveScene();
    if (refreshing || !scene)
        return;
    scene->SetToolMode(32, nullptr);
}

void CephalometryTabWidget::LinesListRowChangedSlot(int row)
{
    Geometry::Geometry* scene = ActiveScene();
    Cephalometry::Cephalometry* tracing = scene ? Cephalometry::PartOf(scene).GetCephalometry() : nullptr;
    if (refreshing || !tracing)
        return;
    tracing->SelectHelpLine(row);
}

// The menu borrows the panel's own rename and remove actions: QMenu does not take ownership of an
// action added this way, so they outlive this local menu. With no help lines there is nothing to
// act on and no menu opens.
void CephalometryTabWidget::customContextMenuRequestedLinesListSlot(QPoint position)
{
    Geometry::Geometry* scene = ActiveScene();
    Cephalometry::Cephalometry* tracing = scene ? Cephalometry::PartOf(scene).GetCephalometry() : nullptr;
    if (!tracing || tracing->helpLines.empty())
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("CephalometryHelpLineMenu"));
    menu.addAction(renameHelpLineAction);
    menu.addSeparator();
    menu.addAction(removeHelpLineAction);
    menu.exec(helpLinesList->mapToGlobal(position));
}

void CephalometryTabWidget::RenameHelpLineActionTriggered()
{
    Geometry::Geometry* scene = ActiveScene();
    Cephalometry::Cephalometry* tracing = scene ? Cephalometry::PartOf(scene).GetCephalometry() : nullptr;
    if (!tracing)
        return;
    // accepted tells a cancelled dialog from an empty name: cancelling changes nothing, while an
    // empty text that was confirmed is passed on as the new name.
    bool accepted = false;
    const QString name =
        QInputDialog::getText(this, tr("Change line name"), tr("New name:"), QLineEdit::Normal,
                              QString::fromStdWString(tracing->GetCurrentHelpLineName()), &accepted);
    if (accepted)
        tracing->SetCurrentHelpLineName(name.toStdWString());
}

void CephalometryTabWidget::RemoveHelpLineActionTriggered()
{
    Geometry::Geometry* scene = ActiveScene();
    Cephalometry::Cephalometry* tracing = scene ? Cephalometry::PartOf(scene).GetCephalometry() : nullptr;
    if (!tracing)
        return;
    tracing->RemoveCurrentHelpLine();
}

void CephalometryTabWidget::CephalometryMoveAlongLine(int)
{
    Geometry::Geometry* scene = ActiveScene();
    Cephalometry::Cephalometry* tracing = scene ? Cephalometry::PartOf(scene).GetCephalometry() : nullptr;
    // Filling the box during a refresh is not a choice of the user: nothing is recorded
    // (a recorded step would also throw the redo list away).
    if (refreshing || !tracing)
        return;
    tracing->SetMoveAlongHelpLine(moveAlongCheckBox->isChecked());
}

} // namespace Components
} // namespace Mivo
