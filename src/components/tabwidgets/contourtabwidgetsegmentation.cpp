// The contour panel's segmentation wizard: the start offered after the model analysis,
// the steps forward and back, cancelling, the contour commands and the spin boxes. The
// wizard's state lives in the scene; every change is recorded for undo.
#include "components/tabwidgets/contourtabwidget.h"

#include <QLabel>
#include <QPointer>
#include <QSpinBox>

#include <algorithm>
#include <memory>
#include <new>

#include "arches/alignerstoothdistancesobject.h"
#include "components/dialogs/progressdialog.h"
#include "components/dialogs/tipdialog.h"
#include "components/measurements/analysesemiprodialog.h"
#include "components/measurements/measurementedit.h"
#include "components/views/glwidget.h"
#include "contours/contourscenepart.h"
#include "contours/segmentationscene.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesegmentation.h"
#include "geometry/scenevisibility.h"
#include "history/historycommandcontourtabwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/measurementitems.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// Contour slots 0 to 15 belong to the upper jaw and 16 to 31 to the lower. This split decides
// which wizard steps are visited or skipped.
bool UpperHasContour(const Geometry::Geometry* g)
{
    for (int i = 0; i <= 15; ++i)
        if (g->GetToothContour(i))
            return true;
    return false;
}

bool LowerHasContour(const Geometry::Geometry* g)
{
    for (int i = 16; i <= 31; ++i)
        if (g->GetToothContour(i))
            return true;
    return false;
}

// Hands the set over to the history manager. Callers holding a unique_ptr must pass release(), or
// the set would be deleted while the manager still has it.
void Commit(History::HistorySet* set)
{
    History::HistoryManager::Instance().AddSet(set);
}

} // namespace

// ------------------------------------------------------------------ start

void ContourTabWidget::RunSegmentationStart(Geometry::Geometry* g, History::HistorySet* set)
{
    // Segmentation that is finished or already past step 0 is not started again; a second start
    // would analyse the model and save the pre-cut objects anew.
    if (!g || g->Picking().IsSegmentationFinished() || g->Segmentation().GetSegmentationStep() > 0)
        return;
    // The analysis runs before the dialog is built, because the dialog is given the segmentation
    // stage as its starting information.
    Contours::AnalyseModel(*g);
    Contours::SavePreCutObjects(*g);
    auto* dialog = new AnalyseSemiProDialog(g->Segmentation().GetSegmentationStage(), mainWindowWidget);
    dialog->setModal(true);
    dialog->exec();
    // A caller's set is used if there is one, so the start joins the caller's undo step. Otherwise
    // a set is made here and committed at the end. If that allocation fails, target is null and
    // the changes are made without a record.
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    switch (dialog->GetChoice()) {
    case 1:
        // The flag remembers which route was chosen: false for the contours created at once here,
        // true for the step-by-step route. PreviousClickedSlot reads it at step 3 to know how to
        // go back.
        g->Segmentation().SetSegmentationStepFlag(false, target);
        if (!Contours::RecreateToothContours(*g, target, true))
            Message(QMessageBox::Critical, this, tr("Error"), tr("Teeth segmentation failed!"));
        break;
    case 2:
        g->Segmentation().SetSegmentationStepFlag(true, target);
        // At stage 1 the contours are searched for before step 1 is entered; at other stages the
        // user goes on without that search.
        if (g->Segmentation().GetSegmentationStage() == 1)
            Contours::PartOf(g).FindContours(target);
        Contours::SetSegmentationStep(*g, 1, target);
        Announce();
        break;
    default:
        // Any other choice, such as one left by closing the dialog, puts the wizard at step 0,
        // from where NextStep can offer the start again.
        Contours::SetSegmentationStep(*g, 0, target);
        break;
    }
    // The dialog is deleted after its choice was read and before the commit; it has a parent, but
    // would otherwise live as long as the main window.
    delete dialog;
    if (own)
        Commit(own);
}

// Offers the start without looking at segmentationOffered, for callers that have just reset it.
// OfferSegmentation is the variant that asks once.
void ContourTabWidget::OfferStart(Geometry::Geometry* g, History::HistorySet* set)
{
    if (!g) {
        // Without a scene there is nothing to start, but the offer still counts as made.
        segmentationOffered = true;
        return;
    }
    if (g->Picking().IsSegmentationFinished() || g->Segmentation().GetSegmentationStep() > 0)
        return;
    RunSegmentationStart(g, set);
    segmentationOffered = true;
}

void ContourTabWidget::OfferSegmentation(Studies::Study* s, History::HistorySet* set)
{
    // The flag keeps the dialog from returning each time the study is shown. It stays false when
    // segmentation is already under way, so a later return to the start can still bring the offer.
    if (segmentationOffered || !s)
        return;
    Geometry::Geometry* g = s->GetSetupGeometry();
    if (g && (g->Picking().IsSegmentationFinished() || g->Segmentation().GetSegmentationStep() > 0))
        return;
    if (g)
        RunSegmentationStart(g, set);
    segmentationOffered = true;
}

// ------------------------------------------------------------------ steps

void ContourTabWidget::NextStep()
{
    Geometry::Geometry* g = SetupScene();
    if (!g)
        return;
    // Holding the set in a unique_ptr frees it on the paths that return early: the missing
    // contour, the cut and the unknown step. Paths that record something give it up through
    // release().
    std::unique_ptr<History::HistorySet> set(new History::HistorySet());
    switch (g->Segmentation().GetSegmentationStep()) {
    case 0:
        // OfferStart sets the flag again once the dialog has been answered.
        segmentationOffered = false;
        OfferStart(g, set.get());
        break;
    case 1:
        Contours::SetSegmentationStep(*g, 2, set.get());
        break;
    case 2:
        if (!UpperHasContour(g) && !LowerHasContour(g)) {
            Message(QMessageBox::Critical, this, tr("No contours"), tr("Please define at least one contour"));
            return;
        }
        Contours::PartOf(g).CreateContours(set.get());
        // Steps 3 and 5 are for the upper jaw, 4 and 6 for the lower, and a jaw without contours
        // is skipped. Both jaws: 2, 3, 4, 5, 6. Upper only: 2, 3, 5. Lower only: 2, 4, 6.
        Contours::SetSegmentationStep(*g, UpperHasContour(g) ? 3 : 4, set.get());
        break;
    case 3:
        if (LowerHasContour(g)) {
            Contours::SetSegmentationStep(*g, 4, set.get());
        } else {
            // Contours are accepted on leaving the last of steps 3 and 4 that applies: here if
            // there is no lower contour, otherwise at step 4. The teeth are put in order after
            // that and before the next step is shown.
            Contours::AcceptContours(*g, set.get());
            Contours::PrepareContourTeethOrder(*g);
            Contours::SetSegmentationStep(*g, 5, set.get());
        }
        break;
    case 4:
        Contours::AcceptContours(*g, set.get());
        Contours::PrepareContourTeethOrder(*g);
        Contours::SetSegmentationStep(*g, UpperHasContour(g) ? 5 : 6, set.get());
        break;
    case 5:
        if (LowerHasContour(g)) {
            Contours::SetSegmentationStep(*g, 6, set.get());
            break;
        }
        // The cut does not use this set, so the method returns without committing and the empty
        // set is freed.
        CutTeeth(g);
        return;
    case 6:
        CutTeeth(g);
        return;
    case 7:
        Contours::SetSegmentationStep(*g, 8, set.get());
        // Committed before PrepareSetup, so the undo entry holds the step change alone and exists
        // before the long distance calculation starts.
        Commit(set.release());
        PrepareSetup(g);
        Announce();
        return;
    default:
        return;
    }
    Commit(set.release());
    Announce();
}

void ContourTabWidget::CutTeeth(Geometry::Geometry* g)
{
    // A refused cut takes the user back to the contours, seen as they were: the views keep
    // their framing where they still show the same jaws, so that the next clicks land where
    // the user aims them.
    struct Framing
    {
        QPointer<GLWidget> view;
        GLViewState state;
    };
    // Taken before the cut, because the cut may change what the views show. GetViewState is copied
    // into state, and the QPointer turns null if a view is destroyed in the meantime.
    std::vector<Framing> framings;
    if (mainWindowWidget)
        for (GLWidget* view : mainWindowWidget->findChildren<GLWidget*>())
            if (view->isVisible())
                framings.push_back({view, view->GetViewState()});
    std::wstring failedTeeth;
    cutNote.clear();
    cutNoteLabel->clear();
    // On success failedTeeth may still carry a note; on failure it names the teeth to check. No
    // history set is passed in.
    if (Contours::ToothSegmentation(*g, failedTeeth, nullptr)) {
        // A cut that held can still leave the gum of a rest folded through itself where the
        // holes were filled: the teeth are good, and the user is told where to look.
        if (!failedTeeth.empty()) {
            cutNote = QString::fromStdWString(failedTeeth);
            cutNoteLabel->setText(tr("Note: %1").arg(cutNote));
        }
        Announce();
        // Decided after Announce and from the step then in force: the note shows at step 7 only,
        // and not at all when it is empty.
        cutNoteLabel->setVisible(!cutNote.isEmpty() && g->Segmentation().GetSegmentationStep() == 7);
        return;
    }
    for (const Framing& framing : framings) {
        if (!framing.view)
            continue;
        // A reference, so the assignments below change the view itself. A view that showed both
        // jaws and now shows one is left with its new framing, since the old one was aimed at
        // something else.
        GLViewState& now = framing.view->GetViewState();
        if (now.showUpperJaw != framing.state.showUpperJaw || now.showLowerJaw != framing.state.showLowerJaw)
            continue;
        now.zoom = framing.state.zoom;
        now.rotation = framing.state.rotation;
        now.translation = framing.state.translation;
        framing.view->update();
    }
    Message(QMessageBox::Critical, this, tr("Teeth segmentation failed!"),
            tr("Please check contours on: ") + QString::fromStdWString(failedTeeth));
}

// Readies the scene after step 8 was entered: measurements from the teeth, stored visibility, mesh
// topology of each tooth and attachment, and then the distances between teeth.
void ContourTabWidget::PrepareSetup(Geometry::Geometry* g)
{
    Measurements::ItemsOf(g).InitToothMeasurementsFromTeeth();
    g->Visibility().UpdateStoredVisibility();
    for (Geometry::GeometryObject* object : g->GetGeometryObjects())
        if (object && Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            object->CreateMeshTopology();
    // The distances between neighbouring teeth in every set-up, behind the panel's dialog.
    ProgressDialog* progress = GetProgressDialog();
    progress->setLabelText(tr("Calculating setup distances"));
    progress->show();
    progress->setRange(0, 100);
    auto* worker = new AlignersToothDistancesObject(g);
    // The worker reports progress as qlonglong; the bar runs from 0 to 100, so the narrowing to
    // int loses nothing for values in that range.
    connect(worker, &AlignersToothDistancesObject::setProgress, progress,
            [progress](qlonglong value) { progress->setValue(int(value)); });
    connect(worker, &AlignersToothDistancesObject::setWindowTitle, progress, &QProgressDialog::setLabelText);
    // The worker has no other owner here, so both ways of ending delete it. deleteLater waits for
    // the event loop, so the worker is not destroyed in the middle of its own call when it emits
    // one of these signals.
    connect(worker, &AlignersToothDistancesObject::returnError, worker, &QObject::deleteLater);
    connect(worker, &AlignersToothDistancesObject::finished, worker, &QObject::deleteLater);
    // The depths are drawn in the views' context.
    if (OpenGL::OpenGLFunctions* gl = OpenGL::GetOpenGLFunctions())
        gl->MakeContextCurrent();
    // A direct call that returns when the work is over, which is why the progress dialog can be
    // reset right after it.
    worker->calculateSetupDistances();
    progress->reset();
    g->SetUseSecondPivotPoint(true);
}

// Walks NextStep's route backwards, again skipping a jaw without contours, and restores the
// contour data that belongs to the earlier step.
void ContourTabWidget::PreviousClickedSlot()
{
    Geometry::Geometry* g = SetupScene();
    if (!g)
        return;
    std::unique_ptr<History::HistorySet> set(new History::HistorySet());
    switch (g->Segmentation().GetSegmentationStep()) {
    case 1:
        Contours::SetSegmentationStep(*g, 0, set.get());
        break;
    case 2:
        Contours::SetSegmentationStep(*g, 1, set.get());
        break;
    case 3:
        // On the step-by-step route the earlier contours come back and the user lands among the
        // contour steps. On the other route there are no such steps to return to, so the cutting
        // is cancelled and the start is offered again.
        if (g->Segmentation().GetSegmentationStepFlag()) {
            Contours::RestoreContoursBeforeContouring(*g, set.get());
            // Asked after the restore, so it sees the restored contours: with a lower contour the
            // wizard returns to step 2, otherwise to step 1.
            Contours::SetSegmentationStep(*g, LowerHasContour(g) ? 2 : 1, set.get());
            Contours::SetSegmentationStage(*g, 2, set.get());
        } else {
            Contours::CancelTeethCutting(*g, set.get());
            segmentationOffered = false;
            OfferStart(g, set.get());
        }
        break;
    case 4:
        // With upper contours the step before is 3 and the contours are kept. Without them step 4
        // was entered straight from 2, so the contours from before step 3 or 4 are restored.
        if (UpperHasContour(g)) {
            Contours::SetSegmentationStep(*g, 3, set.get());
            Contours::SetSegmentationStage(*g, 2, set.get());
        } else {
            Contours::RestoreContoursBeforeContouring(*g, set.get());
            Contours::SetSegmentationStep(*g, 2, set.get());
            Contours::SetSegmentationStage(*g, 2, set.get());
        }
        break;
    case 5:
        // Mirrors the way forward: step 5 was entered from 4 when there are lower contours and
        // from 3 when there are none.
        Contours::SetSegmentationStep(*g, LowerHasContour(g) ? 4 : 3, set.get());
        Contours::SetSegmentationStage(*g, 2, set.get());
        break;
    case 6:
        Contours::RestoreAcceptedContours(*g, set.get());
        Contours::SetSegmentationStep(*g, UpperHasContour(g) ? 5 : 4, set.get());
        break;
    case 7:
        Contours::ReturnToContourEditing(*g, set.get());
        // The test follows ReturnToContourEditing and so works on the contours it left. Lower
        // contours mean the cut was started from step 6, otherwise from step 5.
        if (LowerHasContour(g)) {
            Contours::SetSegmentationStep(*g, 6, set.get());
        } else {
            Contours::RestoreAcceptedContours(*g, set.get());
            Contours::SetSegmentationStep(*g, 5, set.get());
        }
        Contours::SetSegmentationStage(*g, 3, set.get());
        break;
    default:
        // Steps 0 and 8 and above: nothing to go back to, nothing recorded.
        return;
    }
    Commit(set.release());
    // The page is refreshed after the commit, so it is filled from the step that was just set.
    UpdateSegmentationPage(study);
    Announce();
}

// Throws the cutting away and offers the start again. Both write into the same set, so one undo
// brings back the state before the cancel, including the choice made in the dialog.
void ContourTabWidget::CancelClickedSlot()
{
    Geometry::Geometry* g = SetupScene();
    if (!g)
        return;
    auto* set = new History::HistorySet();
    Contours::CancelTeethCutting(*g, set);
    // Reset before OfferStart, which sets it again after the dialog; if the start is not offered,
    // the flag stays false and OfferSegmentation may still ask.
    segmentationOffered = false;
    OfferStart(g, set);
    Commit(set);
    study->NotifyViewsChanged();
    study->NotifyActionsChanged();
}

// ------------------------------------------------------------------ contour commands

void ContourTabWidget::AddPointToContourButtonClickedSlot()
{
    // This command and the next two only switch the scene's point mode; the points themselves are
    // not touched here.
    if (Geometry::Geometry* g = SetupScene())
        Contours::StartAddingContourPoints(*g);
}

void ContourTabWidget::RemovePointFromContourClickedSlot()
{
    if (Geometry::Geometry* g = SetupScene())
        Contours::StartRemovingContourPoints(*g);
}

void ContourTabWidget::CanceLastActionClickedSlot()
{
    if (Geometry::Geometry* g = SetupScene())
        Contours::CancelContourPointMode(*g);
}

void ContourTabWidget::CreateContourButtonClickedSlot()
{
    Geometry::Geometry* g = SetupScene();
    if (!g)
        return;
    // From stage 3 on the contours are accepted, and a new one is refused with a warning.
    if (g->Segmentation().GetSegmentationStage() < 3) {
        if (!Contours::PartOf(g).CreateToothContour())
            Message(QMessageBox::Critical, this, tr("Error"),
                    tr("Please pick more points.\nContour creation failed! "));
    } else {
        Message(QMessageBox::Warning, this, tr("Warning"), tr("All contours are accepted!"));
    }
}

void ContourTabWidget::RemoveContourButtonClickedSlot()
{
    Geometry::Geometry* g = SetupScene();
    if (!g)
        return;
    Contours::PartOf(g).RemoveToothContour();
    contourStepsGroup->show();
}

// Closes the definition of contours after a confirmation. It needs a stage below 3 and at least
// one finished contour among the tooth fields.
void ContourTabWidget::AcceptAllContoursButtonClickedSlot()
{
    Geometry::Geometry* g = SetupScene();
    if (!g)
        return;
    if (g->Segmentation().GetSegmentationStage() >= 3) {
        Message(QMessageBox::Warning, this, tr("Warning"), tr("All contours are ready!"));
        return;
    }
    bool finished = false;
    for (MeasurementEdit* edit : toothEdits) {
        // The code of the edit field doubles as the contour's index; a tooth without a contour
        // gives null and is passed over.
        const Contours::ToothContour* contour = g->GetToothContour(edit->GetCode());
        if (contour && contour->IsFinished()) {
            finished = true;
            break;
        }
    }
    if (!finished) {
        Message(QMessageBox::Warning, nullptr, tr("Warning"), tr("Create at least 1 contour"));
        return;
    }
    // The marks and the focus are cleared before the question, so they are gone even if the user
    // then cancels.
    contourInfoLabel->clear();
    for (MeasurementEdit* edit : toothEdits) {
        edit->setStyleSheet(QString());
        edit->clearFocus();
    }
    if (Message(QMessageBox::Warning, this, tr("Warning"),
                tr("Defining other contours will not be possible when you accept existing contours!"),
                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
        Contours::PrepareContourTeethOrder(*g);
}

void ContourTabWidget::FindContoursButtonClickedSlot()
{
    Geometry::Geometry* g = SetupScene();
    if (!g)
        return;
    // Reports why a search is not available at the current stage; stages 1 and 2 fall to the
    // default and show nothing.
    switch (g->Segmentation().GetSegmentationStage()) {
    case 0:
        Message(QMessageBox::Warning, this, tr("Warning"),
                tr("Finding contours is not possible for this model.\nTry using the manual mode.\n"));
        break;
    case 3:
        Message(QMessageBox::Warning, this, tr("Warning"), tr("Finding contours is ready!"));
        break;
    case 4:
    case 5:
        Message(QMessageBox::Warning, this, tr("Warning"), tr("Teeth segmentation is ready!"));
        break;
    default:
        break;
    }
}

// Entering a tooth's field makes it the active tooth. The changes go into one set, and the panel
// is refilled from the study after the commit.
void ContourTabWidget::EditFocusInSlot(MeasurementEdit* edit)
{
    if (!edit)
        return;
    Geometry::Geometry* g = SetupScene();
    if (!g)
        return;
    tipDialog->hide();
    auto* set = new History::HistorySet();
    const int tooth = edit->GetCode();
    g->SetFocusedTooth(tooth);
    g->SetMode(3);
    // Stages 3 and 4 deal with accepted contours and just change the active tooth, whereas 0 and 2
    // also switch the tooth into contour mode. The other stages skip this block and go straight to
    // the activation below it.
    const int stage = g->Segmentation().GetSegmentationStage();
    if (stage == 3 || stage == 4) {
        Contours::PrepareContourTeethOrder(*g);
        Contours::SetActiveTooth(*g, tooth, set);
    } else if (stage == 0 || stage == 2) {
        Contours::PrepareContourTeethOrder(*g);
        Contours::SetToothContourMode(*g, tooth, set);
    }
    Contours::SetActiveTooth(*g, tooth, set);
    focusedTooth = tooth;
    Commit(set);
    SetStudy(study);
    if (study)
        study->NotifyViewsChanged();
}

// ------------------------------------------------------------------ spin boxes

void ContourTabWidget::valueChangedSpinBoxSlot(int value, bool final)
{
    // setValue below emits valueChanged again, so updating is set around it; the nested call ends
    // here instead of recursing.
    if (updating || !study)
        return;
    Geometry::Geometry* g = SetupScene();
    if (!g)
        return;
    updating = true;
    // Keeps the value in 0 to 10 for both the box and the scene: 14 becomes 10 and -3 becomes 0.
    const int clamped = std::max(0, std::min(10, value));
    contourSpinBox->setValue(clamped);
    Contours::SetContourValue(*g, clamped);
    updating = false;
    if (final) {
        auto* set = new History::HistorySet();
        // Must be constructed before the state's first member is overwritten at the end of the
        // method: until then it holds the value from before this change.
        set->Add(new History::Components::HistoryCommandContourTabWidget(set, 0, this, studyTarget.get(),
                                                                         contourSpinBoxState.get()));
        Commit(set);
        study->NotifyActionsChanged();
    }
    contourSpinBoxState->first = clamped;
}

void ContourTabWidget::valueChangedConeRotationSlot(int value, bool)
{
    Geometry::Geometry* g = SetupScene();
    if (!g)
        return;
    // The active tooth may have no contour; then there is no cone to turn.
    if (Contours::ToothContour* contour = g->GetToothContour(g->GetParameters().activeTooth))
        contour->SetConeRotation(value);
    study->SetModified();
    study->NotifyViewsChanged();
    study->NotifyActionsChanged();
}

// The updating check keeps a refill of the panel from being taken for an edit; final goes through
// to the scene, which does the rest.
void ContourTabWidget::valueChangedConeSpinBoxSlot(int value, bool final)
{
    if (updating)
        return;
    if (Geometry::Geometry* g = SetupScene())
        g->Segmentation().SetConeSize(value, final);
}

} // namespace Components
} // namespace Mivo
