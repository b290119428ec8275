// The two reports of an implant plan, the drilling protocol and the surgical-guide report:
// their commands ask what the report needs and open the preview, whose pages the reports
// paint from the study with this window's renders and panoramic view.
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowprintroutines.h"

#include "components/dicom/panoramicviewwidget.h"
#include "components/implants/drillguidedialog.h"
#include "components/implants/surgicalguidedialog.h"
#include "components/views/glframebufferobject.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/printrenderflags.h"
#include "opengl/tilerendering.h"
#include "reports/implantreports.h"
#include "studies/study.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QPrinter>

#include <functional>
#include <memory>
#include <utility>

using Mivo::Components::PanoramicViewWidget;
using PrintRoutines::RunPrintPreview;

namespace {

// Collects a report's choices in a modal dialog, stores them in members of the window and opens a
// print preview that calls back a paint method. That method builds a request from the members and
// gives the report painter a short-lived picture source, which supplies 3D renders and panoramic
// shots on demand. Rendering goes through shared print flags, so a flag set for a report must be
// taken off again or later drawing would inherit it. The drilling protocol also needs the
// panoramic layout switched in and painted first, because its implant pages use screenshots of it.
constexpr int kImplantRenderSize = 900;

// The implant reports' renders: square, orthographic, on white with a transparent clear.
// The surgical guide keeps the white background on between its pictures; the drilling
// protocol's overview takes it off after each.
class ImplantReportPictures : public PrintRoutines::RendererPictures
{
public:
    // panoramic finds the window's panoramic layout when the first implant page wants it.
    ImplantReportPictures(Mivo::Studies::Study* study, bool keepWhite,
                          std::function<PanoramicViewWidget*()> panoramic = nullptr)
        : RendererPictures(study, kImplantRenderSize, Mivo::Reports::PresetFront), keepWhite(keepWhite),
          findPanoramic(std::move(panoramic))
    {
    }

    // Draws one preset of the study under the print flags and takes the transparent clear and the
    // forced projection off again before returning. A null pixelsPerMm means the caller does not
    // need the scale; if ScreenShot writes none, 0 is reported.
    QImage Render(int preset, float* pixelsPerMm) override
    {
        Mivo::OpenGL::PrintRenderFlags& flags = Mivo::OpenGL::GetPrintRenderFlags();
        flags.whiteBackground = true;
        flags.transparentClear = true;
        flags.forceOrthographic = true;
        Mivo::OpenGL::BeginTileRendering(kImplantRenderSize, kImplantRenderSize, kImplantRenderSize,
                                         kImplantRenderSize);
        renderer->SetStudy(study);
        renderer->SetView(preset);
        float scale = 0.0f;
        // The screenshot is a heap image that this method owns. The QImage returned by value
        // shares its pixels, so they outlive the original object; a null result becomes an empty
        // QImage.
        std::unique_ptr<QImage> image(renderer->ScreenShot(renderer->width(), renderer->height(), &scale));
        flags.transparentClear = false;
        flags.forceOrthographic = false;
        // With keepWhite the background stays white after the call, and the code that made this
        // object has to clear it, as paintRequestedPrintSurgicalGuide does at its end.
        if (!keepWhite)
            flags.whiteBackground = false;
        if (pixelsPerMm)
            *pixelsPerMm = scale;
        return image ? *image : QImage();
    }

    void SetSideViewTilt(float degrees) override { renderer->SetSideViewTilt(degrees); }

    // The panoramic layout as it is on screen, switched to the jaw of the selected implant.
    QImage PanoramicImplant(bool maxilla) override
    {
        // The lookup runs at most once per object. The finder is dropped after its first call, so
        // even a null answer is remembered and later implant pages get an empty picture without
        // another search.
        if (findPanoramic) {
            panoramic = findPanoramic();
            findPanoramic = nullptr;
        }
        if (!panoramic)
            return QImage();
        if (maxilla)
            panoramic->ImplantPositioningMaxillaTriggered();
        else
            panoramic->ImplantPositioningMandibleTriggered();
        // Taken at the size the panoramic widget itself reports, not at the square size of the 3D
        // renders.
        std::unique_ptr<QImage> shot(
            panoramic->ScreenShot(panoramic->GetScreenShotWidth(), panoramic->GetScreenShotHeight()));
        return shot ? *shot : QImage();
    }

private:
    const bool keepWhite;
    std::function<PanoramicViewWidget*()> findPanoramic;
    // Borrowed from the window and null until the finder has run; this class does not delete it.
    PanoramicViewWidget* panoramic = nullptr;
};

} // namespace

void MainWindow::CreateImplantReportActions()
{
    // A second call must not make the actions again or add them to the menu twice.
    if (PrintDrillGuideAction)
        return;
    PrintDrillGuideAction = new QAction(tr("Drill guide report"), this);
    PrintDrillGuideAction->setObjectName(QStringLiteral("PrintDrillGuideAction"));
    connect(PrintDrillGuideAction, &QAction::triggered, this, &MainWindow::PrintDrillGuideActionTriggered);
    PrintSurgicalGuideAction = new QAction(tr("Surgical guide report"), this);
    PrintSurgicalGuideAction->setObjectName(QStringLiteral("PrintSurgicalGuideAction"));
    connect(PrintSurgicalGuideAction, &QAction::triggered, this,
            &MainWindow::PrintSurgicalGuideActionTriggered);

    // The print menu has to exist by the first call. Without it the actions are still made, but
    // they get no menu entry and no enabling, and the guard above keeps a later call from adding
    // them.
    QMenu* print = findChild<QMenu*>(QStringLiteral("PrintMenu"));
    if (!print)
        return;
    print->addSeparator();
    print->addAction(PrintDrillGuideAction);
    print->addAction(PrintSurgicalGuideAction);
    // Both report on the active scene of an open study; their texts follow the language.
    connect(print, &QMenu::aboutToShow, this, [this]() {
        PrintDrillGuideAction->setText(tr("Drill guide report"));
        PrintSurgicalGuideAction->setText(tr("Surgical guide report"));
        // Worked out each time the menu opens, so these two actions follow a change of study or
        // scene without a refresh from elsewhere.
        const bool hasScene = study && study->GetActiveGeometry();
        PrintDrillGuideAction->setEnabled(hasScene);
        PrintSurgicalGuideAction->setEnabled(hasScene);
    });
}

void MainWindow::SetSurgicalGuideVisibility(Mivo::History::HistorySet* set, bool upper, bool lower,
                                            bool before, bool after)
{
    ShowSurgicalGuideObjects(set, upper, lower, before, after);
}

// Stores the dialog's answers for the paint method and then opens the preview. A cancel returns
// before any member is changed, so the previous answers stay.
void MainWindow::PrintDrillGuideActionTriggered()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    std::unique_ptr<Mivo::Components::DrillGuideDialog> dialog(new Mivo::Components::DrillGuideDialog(this));
    dialog->FillImplantList(scene);
    if (dialog->exec() != QDialog::Accepted)
        return;
    std::vector<unsigned> ticked;
    dialog->GetSelectedImplants(ticked);
    // Emptied first because << appends: ticking 2 and 5 after an earlier run with 1 must leave 2,
    // 5 and not 1, 2, 5.
    drillGuideImplantIds.clear();
    for (unsigned index : ticked)
        drillGuideImplantIds << index;
    reportPatientName = dialog->GetPatientName();
    drillGuidePatientInformation = dialog->GetPatientInfo();

    // The implant pages show the panoramic layout as it is on screen.
    SwitchLayoutWithUndo(GetLayoutWidget(PanoramicViewIndex));
    // The first pass of events lets the layout switch take effect, and the second handles what the
    // repaint may have queued. Without them a screenshot could catch the layout before it has its
    // size or contents.
    QCoreApplication::processEvents();
    RepaintViews();
    QCoreApplication::processEvents();
    // The paint method receives only the printer, so the answers it needs must be in the members
    // by now.
    RunPrintPreview(this, tr("Drill guide report"), &MainWindow::paintRequestedPrintDrillGuide, false);
}

// Marks the scene's items with the dialog's choices and opens the preview. Unlike the drill guide
// command it goes on without an active scene: no flags or undo step are made then, but the dialog
// and the preview still run.
void MainWindow::PrintSurgicalGuideActionTriggered()
{
    if (!study)
        return;
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    std::unique_ptr<Mivo::Components::SurgicalGuideDialog> dialog(
        new Mivo::Components::SurgicalGuideDialog(this));
    dialog->FillObjectLists(scene);
    if (dialog->exec() == QDialog::Accepted) {
        std::vector<uint32_t> ids;
        dialog->GetLowerJawObjectIds(ids);
        lowerJawObjectIds = QList<uint32_t>(ids.begin(), ids.end());
        dialog->GetBeforeTreatmentObjectIds(ids);
        beforeTreatmentObjectIds = QList<uint32_t>(ids.begin(), ids.end());
        dialog->GetAfterTreatmentObjectIds(ids);
        afterTreatmentObjectIds = QList<uint32_t>(ids.begin(), ids.end());
        reportPatientName = dialog->GetPatientName();
        surgicalGuideSecondText = dialog->GetClientReference();
        planTypeMaxilla = dialog->IsMaxillaChecked();
        planTypeMandible = dialog->IsMandibleChecked();
        planTypeBoth = dialog->IsBothJawsChecked();

        if (scene) {
            // The three answers become the items' own flags, as one undo step.
            auto* set = new Mivo::History::HistorySet();
            const std::vector<Mivo::Geometry::GeometryGroup*> groups = scene->GetGeometryGroups();
            for (Mivo::Geometry::GeometryGroup* group : groups) {
                if (!group)
                    continue;
                const uint32_t id = static_cast<uint32_t>(group->GetId());
                // Each flag becomes whether the id is in the list, so leaving an item out clears a
                // mark from an earlier run. With group 12 in the lower-jaw and after-treatment
                // lists only, the three calls get true, false and true.
                group->SetFollowsBaseMatrix(lowerJawObjectIds.contains(id), set);
                group->SetBeforeTreatment(beforeTreatmentObjectIds.contains(id), set);
                group->SetAfterTreatment(afterTreatmentObjectIds.contains(id), set);
            }
            const std::vector<Mivo::Geometry::GeometryObject*> objects = scene->GetGeometryObjects();
            for (Mivo::Geometry::GeometryObject* object : objects) {
                if (!object)
                    continue;
                const uint32_t id = static_cast<uint32_t>(object->GetType());
                object->SetFollowsBaseMatrix(lowerJawObjectIds.contains(id), set);
                object->SetBeforeTreatment(beforeTreatmentObjectIds.contains(id), set);
                object->SetAfterTreatment(afterTreatmentObjectIds.contains(id), set);
            }
            // Added once, after both loops, so that one undo takes back the marks of groups and
            // objects together.
            Mivo::History::HistoryManager::Instance().AddSet(set);
        }
        RunPrintPreview(this, tr("Surgical guide report"), &MainWindow::paintRequestedPrintSurgicalGuide,
                        false);
    }
    // Reached after a cancel as well; the dialog is destroyed before the window is refreshed.
    dialog.reset();
    UpdateActions();
    RepaintViews();
}

void MainWindow::paintRequestedPrintDrillGuide(QPrinter* printer)
{
    Mivo::Reports::DrillGuideRequest request;
    request.patientName = reportPatientName;
    request.patientInformation = drillGuidePatientInformation;
    request.maxillaImplants = drillGuideImplantIds;
    // The lookup is passed as a function so that the layout is searched for only when a page asks
    // for it. A widget of another class gives null, and the page then gets an empty picture.
    ImplantReportPictures pictures(study, false, [this]() {
        return qobject_cast<PanoramicViewWidget*>(GetLayoutWidget(PanoramicViewIndex));
    });
    Mivo::Reports::PaintDrillGuideReport(printer, study, request, &pictures);
}

void MainWindow::paintRequestedPrintSurgicalGuide(QPrinter* printer)
{
    Mivo::Reports::SurgicalGuideRequest request;
    request.patientName = reportPatientName;
    request.journalNumber = surgicalGuideSecondText;
    ImplantReportPictures pictures(study, true);
    Mivo::Reports::PaintSurgicalGuideReport(printer, study, request, &pictures);
    // Render left the white background on for this report, so it is taken off once the pages are
    // painted; otherwise the window's own views could be drawn on white.
    Mivo::OpenGL::GetPrintRenderFlags().whiteBackground = false;
}
