/*
 * Runs the library dialog, builds a placement matrix from a point and two axes, and hands it with
 * the chosen settings to a replaceable creation function. AddImplant takes the tooth positions
 * selected in the study's planning if there are some, and otherwise the point and axes it was
 * given. After a creation it fetches the new implant as the scene's selected one, so a creator has
 * to leave its implant selected for the tooth and jaw to be filled in.
 */
#include "components/implants/implantinserter.h"

#include <QMessageBox>

#include <algorithm>

#include "components/dialogs/modalrunner.h"
#include "components/implants/implantslibrarydialog.h"
#include "geometry/geometry.h"
#include "history/commandsset.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "layers/layercontainer.h"
#include "math/matrix.h"
#include "studies/study.h"

namespace Mivo {
namespace Implants {

namespace {

// Half a turn about y: x and z change sign.
Math::Vector ImplantInserterFlipXZ(const Math::Vector& v)
{
    // Two sign changes make this a rotation and not a mirroring, so handedness is kept: (1, 2, 3)
    // becomes (-1, 2, -3).
    return Math::Vector(-v.x, v.y, -v.z);
}

// T(p) x inverse(axes(a, b)); the axes stay as they are when they cannot be inverted.
Math::Matrix ImplantInserterPlacement(const Math::Point& p, const Math::Vector& a, const Math::Vector& b)
{
    Math::Matrix r;
    r.SetFromAxes(a, b);
    r.Invert();
    Math::Matrix f;
    f.Translate(p.x, p.y, p.z);
    f.Multiply(r);
    return f;
}

} // namespace

ImplantInserter::ImplantInserter(QObject* parent) : QObject(parent)
{
    SetCreator(nullptr);
}

ImplantInserter::~ImplantInserter() = default;

void ImplantInserter::SetCreator(Creator value)
{
    // An empty function selects the default, so AddImplant can call creator without testing it.
    creator = value ? std::move(value)
                    : Creator([](Geometry::Geometry& scene, const ImplantSettings* settings,
                                 const Math::Matrix& placement) {
                          return Implants::ItemsOf(scene).CreateImplant(settings, placement);
                      });
}

Components::ImplantsLibraryDialog* ImplantInserter::GetLibraryDialog(QWidget* parent)
{
    // The guarded pointer turns null when the parent destroys the dialog, and a new one is then
    // made. While a dialog exists, the parent passed in has no effect.
    if (!libraryDialog)
        libraryDialog = new Components::ImplantsLibraryDialog(parent, false);
    return libraryDialog;
}

void ImplantInserter::ShowFailure(QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical, tr("Error"), tr("Generating implant failed!"), QMessageBox::Ok,
                    parent);
    Components::ModalRunner::Run(box);
}

int ImplantInserter::AddImplant(Studies::Study* study, Math::Vector a, Math::Vector b, Math::Point p,
                                bool upperJaw, QWidget* parent)
{
    Components::ImplantsLibraryDialog* dialog = GetLibraryDialog(parent);
    dialog->callerFlag = upperJaw;
    // Refilled for each showing: the library may have changed since the last one.
    dialog->SetLibraryMode(false);
    // A cancelled dialog leaves before the command set below is opened.
    if (Components::ModalRunner::Run(*dialog) != QDialog::Accepted)
        return 0;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return 0;
    // Stays open until the function returns, so the removals and creations of the whole loop
    // belong to one set.
    History::CommandsSet set;
    const int32_t chosen = dialog->GetChosenImplantIndex();
    ImplantsLibrary& library = ImplantsLibrary::Instance();
    // A negative index means that nothing was chosen; settings is then null and no implant is
    // created further down.
    const ImplantSettings* settings = chosen < 0 ? nullptr : library.GetImplant(uint32_t(chosen));
    const Layers::ToothPositions& planning = study->GetLayers().parameters.toothPositions;
    const std::vector<Layers::ToothPosition> positions = planning.GetSelectedToothPositions();

    // Point mode: the axes and point of the caller count only when no tooth position is selected.
    if (positions.empty()) {
        a = ImplantInserterFlipXZ(a);
        b = Math::Vector(b.x, -b.y, b.z);
        if (dialog->IsWaxUpOptionVisible())
            b = b.CrossProduct(a);
        Math::Matrix f = ImplantInserterPlacement(p, a, b);
        if (upperJaw)
            f.RotateX(180.0f);
        if (settings) {
            // Depth takes part here alone; the tooth positions below use a fixed addition instead.
            f.Translate(0.0f, 0.0f, float(settings->GetBodyOffset() + double(depth)));
            if (creator(*scene, settings, f)) {
                if (Implant* implant = scene->GetSelectedImplant())
                    implant->parameters.mandibular = upperJaw ? 0 : 1;
            } else {
                ShowFailure(parent);
            }
        }
        return 0;
    }

    // The two reference directions of the current jaw's curve plane; their cross product,
    // turned half a turn about y, is the plane's normal.
    const int jaw = planning.currentJaw == 1 ? 1 : 0;
    const Math::Vector u(planning.referencePoints[jaw][0]);
    const Math::Vector v(planning.referencePoints[jaw][1]);
    const Math::Vector w = ImplantInserterFlipXZ(u.CrossProduct(v));
    const bool waxUpShown = dialog->IsWaxUpOptionVisible();
    for (const Layers::ToothPosition& position : positions) {
        // A replaced tooth hides the option further down, so it is put back before the next tooth
        // is handled.
        dialog->SetWaxUpOptionVisible(waxUpShown);
        const auto existing =
            std::find_if(scene->implants.begin(), scene->implants.end(),
                         [&](const Implant* i) { return i && i->parameters.tooth == position.toothNumber; });
        if (existing != scene->implants.end()) {
            QMessageBox question(
                QMessageBox::Question, tr("Implant placing"),
                tr("You already have an implant on tooth %1. Are you sure you want to replace it?")
                    .arg(position.toothNumber),
                QMessageBox::Yes | QMessageBox::No, parent);
            // Answering no skips this tooth and goes on with the next one.
            if (Components::ModalRunner::Run(question) != QMessageBox::Yes)
                continue;
            // The iterator is not used after this call, which changes the vector it points into.
            Implants::ItemsOf(scene).RemoveImplant(*existing);
            // The old implant's tooth is already there.
            dialog->SetWaxUpOptionVisible(false);
        }
        Math::Matrix f = ImplantInserterPlacement(position.point, Math::Vector(position.direction), w);
        if (!upperJaw)
            f.RotateX(180.0f);
        Implant* placed = nullptr;
        if (settings) {
            // A body offset of 2.0 gives a shift of 2.1, whatever depth is set to.
            const float offset = float(settings->GetBodyOffset() + 0.1);
            f.Translate(0.0f, 0.0f, offset);
            if (!creator(*scene, settings, f)) {
                ShowFailure(parent);
                // One failure cancels the set and ends the loop. It breaks out and does not
                // return, so that the dialog's option is still restored below.
                set.Cancel();
                break;
            }
            placed = scene->GetSelectedImplant();
            if (placed) {
                placed->parameters.tooth = position.toothNumber;
                placed->parameters.mandibular = upperJaw ? 0 : 1;
            }
            if (dialog->IsWaxUpOptionVisible() && dialog->IsAddWaxUpChecked())
                study->LoadWaxUpTeeth(QString::number(position.toothNumber), f,
                                      float(settings->GetBodyOffset()), 0);
        }
        // Sent once per tooth that was neither skipped nor failed; the pointer is null when no
        // settings were chosen.
        emit ImplantSelected(placed);
    }
    // A replaced position hides the option for itself only; the next showing offers it
    // as the caller left it.
    dialog->SetWaxUpOptionVisible(waxUpShown);
    return 0;
}

} // namespace Implants
} // namespace Mivo
