// Settings > Change language: the translators reloaded while the program runs, and the
// translated texts put back on the actions, toolbars, menus and panel titles.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/languagedialog.h"
#include "components/views/baseviewwidget.h"
#include "components/widgets/keptsourcetexts.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "mainwindow/mainwindowactionrow.h"
#include "mainwindow/startuputils.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStackedLayout>
#include <QTranslator>

namespace {

// Switches the user interface language at run time, without rebuilding the window.
// LanguageChangingActionTriggered drives the run: it asks for the language, swaps the contents of
// the shared program and Qt translators, then has the texts written again in actions, toolbars,
// panel titles, menus and views. The retranslating methods read constant tables of untranslated
// source texts and look them up through Translated, so they give the right result only once the
// new translators are installed. They can be run again at will, since they start from the source
// text and not from what a widget shows. Panel titles are the exception in delivery: they are
// stored in panelTitles and handed out by GetPanelTitle.
Mivo::ApplicationSettings::ApplicationSettings& LanguageSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// The context "MainWindow" has to match the one given to QT_TRANSLATE_NOOP in the tables below,
// because Qt finds a translation by context and source text together. With no match in the
// installed translators, Qt returns the source text itself, so a missing translation shows as
// English and not as an empty label.
QString Translated(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// The leading ":/" points into the resources built into the program, so the files are not looked
// for on disk. The trailing slash is needed because file names are appended directly.
const char* const kLanguagePrefix = ":/language/";

} // namespace

// The order of the steps matters: the panels' source texts are matched first, then the translators
// are swapped, then the layout direction and the texts follow. Writing texts before the swap would
// just look up the old language again. Cancelling the dialog leaves translators and texts as they
// were.
void MainWindow::LanguageChangingActionTriggered()
{
    auto* dialog = new Mivo::Components::LanguageDialog(this);
    // exec() blocks until the dialog is closed. Both ways out delete the dialog explicitly; as a
    // child of the main window it would otherwise stay in memory until the window itself goes, one
    // more for each use of the command.
    if (dialog->exec() != QDialog::Accepted) {
        delete dialog;
        return;
    }
    // The language is taken from the settings and not from the dialog object, so a choice has to
    // be in the settings by the time exec() returns Accepted. This one value then selects both
    // translation files and the layout direction.
    const int code = LanguageSettings().language;
    // The panels' texts are matched to their sources while they still show the language
    // they were made in.
    for (QWidget* panel : sidePanels)
        Mivo::Components::KeepShownSourceTexts(panel);
    // The two translator objects are owned outside this method and are reused: only their contents
    // change. They must not be deleted here, since the settings keep pointing to them for the next
    // change.
    QTranslator* program = LanguageSettings().programTranslator;
    QTranslator* qt = LanguageSettings().qtTranslator;
    // Without a program translator the whole swap is skipped, including the one for Qt's texts.
    // The code after this block still runs and writes the texts with whatever translators are
    // installed.
    if (program) {
        QCoreApplication::removeTranslator(program);
        // Both translators are taken out before either is loaded again, so no lookup meets a
        // half-changed pair. It also settles the search order afterwards: Qt asks the translator
        // installed last first, so the Qt one is asked before the program's.
        if (qt)
            QCoreApplication::removeTranslator(qt);
        // A file that cannot be loaded leaves the translator empty: the source texts show.
        program->load(QLatin1String(kLanguagePrefix) + Mivo::Startup::GetProgramTranslationName(code));
        // Installing makes QCoreApplication::translate use the new contents from here on. Qt also
        // tells the application about it with a LanguageChange event, but the texts handled in
        // this source are set explicitly further down.
        QCoreApplication::installTranslator(program);
        // An empty name means there is no Qt translation to load for this language. The Qt
        // translator, removed above, then stays out, and the texts of Qt's own dialogs and buttons
        // appear in their source language instead of in the previous one.
        const QString qtName = Mivo::Startup::GetQtTranslationName(code);
        if (qt && !qtName.isEmpty()) {
            // A name that starts with ':' is already a full resource path and is used unchanged;
            // another name gets the prefix, so "abc.qm" becomes ":/language/abc.qm". Adding the
            // prefix to a full path would give a path that does not exist.
            qt->load(qtName.startsWith(QLatin1Char(':')) ? qtName : QLatin1String(kLanguagePrefix) + qtName);
            QCoreApplication::installTranslator(qt);
        }
        Mivo::Components::NoteRequestedSourceTexts(true);
    }
    Mivo::Startup::ApplyLayoutDirection(code);
    // This is the second half of the work begun by KeepShownSourceTexts above. It goes over the
    // same panels, now with the new translators in place, so the two loops must cover the same
    // set.
    for (QWidget* panel : sidePanels)
        Mivo::Components::RetranslateKeptTexts(panel);
    RetranslateActions();
    RetranslateToolbars();
    UpdatePanelTitles();
    RetranslateMenus();
    // The stack may also hold pages of other types; for those the cast gives null and they are
    // passed over. Pages that are not in front are updated too, so switching the view later does
    // not bring up the old language.
    for (int i = 0; i < centralStack->count(); ++i)
        if (auto* layout = qobject_cast<Mivo::Components::BaseViewWidget*>(centralStack->widget(i)))
            layout->RetranslateUi();
    UpdateWindowTitle();
    delete dialog;
}

// Works in layers, where a later text replaces an earlier one for the same action: first the
// creation tables, then the actions made outside them, then the fixed rows, and last the texts
// that are put together from parts or depend on a state. Setting the text on a QAction is enough,
// since the menus and toolbars showing it follow the action by themselves.
void MainWindow::RetranslateActions()
{
    // The table is static and is built once, so it has to hold source texts: a translated text
    // stored here would stay in the language of the first run. QT_TRANSLATE_NOOP only marks the
    // string for the translation tools and leaves it as it is. The string is also the lookup key,
    // so changing its spelling here without changing the translation files loses its translation.
    static const struct
    {
        // A pointer to member names which field to read, not the action in it. The lookup through
        // this happens on each run, so the table does not hold pointers that could be out of date,
        // and a field that is null at that moment is simply skipped.
        QAction* MainWindow::*action;
        const char* text;
    } kRows[] = {
        {&MainWindow::ViewerPictureAction, QT_TRANSLATE_NOOP("MainWindow", "Pictures")},
        {&MainWindow::GenerateXMLAction, QT_TRANSLATE_NOOP("MainWindow", "Generate XML")},
        {&MainWindow::InstructionsForUseAction, QT_TRANSLATE_NOOP("MainWindow", "Instructions for use")},
        {&MainWindow::ResetSoftwareGUIAction, QT_TRANSLATE_NOOP("MainWindow", "Reset software GUI")},
        {&MainWindow::ImportCefalometryAction, QT_TRANSLATE_NOOP("MainWindow", "Import cephalometry")},
        {&MainWindow::ExportCefalometryAction, QT_TRANSLATE_NOOP("MainWindow", "Export cephalometry")},
        {&MainWindow::DeleteCefalometryAction, QT_TRANSLATE_NOOP("MainWindow", "Delete cephalometry")},
        {&MainWindow::PersonalInformationAction, QT_TRANSLATE_NOOP("MainWindow", "Personal information")},
        {&MainWindow::NewModelFileAction, QT_TRANSLATE_NOOP("MainWindow", "New file")},
        {&MainWindow::ExitAction, QT_TRANSLATE_NOOP("MainWindow", "Exit")},
        {&MainWindow::CloseStudyAction, QT_TRANSLATE_NOOP("MainWindow", "Close model file")},
        {&MainWindow::ReplaceMIVOFileAction, QT_TRANSLATE_NOOP("MainWindow", "Open model file")},
        {&MainWindow::ImportMaxillaSTLFileAction, QT_TRANSLATE_NOOP("MainWindow", "Import maxilla STL file")},
        {&MainWindow::ImportMandibleSTLFileAction, QT_TRANSLATE_NOOP("MainWindow", "Import mandible STL file")},
        {&MainWindow::ImportSTLFileAction, QT_TRANSLATE_NOOP("MainWindow", "Import STL file")},
        {&MainWindow::ImportDICOMFilesAction, QT_TRANSLATE_NOOP("MainWindow", "Import DICOM files")},
        {&MainWindow::ImportXRayFileAction, QT_TRANSLATE_NOOP("MainWindow", "Import XRay file")},
        {&MainWindow::OpenStudyAction, QT_TRANSLATE_NOOP("MainWindow", "Open study")},
        {&MainWindow::OpenStudyForComparisonAction, QT_TRANSLATE_NOOP("MainWindow", "Open study for comparison")},
        {&MainWindow::ExportAction, QT_TRANSLATE_NOOP("MainWindow", "Export")},
        {&MainWindow::ExportVisibleObjectsSeperatelyAction,
         QT_TRANSLATE_NOOP("MainWindow", "Export visible objects seperately")},
        {&MainWindow::UndoAction, QT_TRANSLATE_NOOP("MainWindow", "Undo")},
        {&MainWindow::RedoAction, QT_TRANSLATE_NOOP("MainWindow", "Redo")},
        {&MainWindow::ClearHistoryAction, QT_TRANSLATE_NOOP("MainWindow", "Clear history")},
        {&MainWindow::ShowVolumeAction, QT_TRANSLATE_NOOP("MainWindow", "Show volume")},
        {&MainWindow::ShowOutlineAction, QT_TRANSLATE_NOOP("MainWindow", "Show outline")},
        {&MainWindow::ShowPlanesAction, QT_TRANSLATE_NOOP("MainWindow", "Show planes")},
        {&MainWindow::ShowGoodVolumeQualityAction, QT_TRANSLATE_NOOP("MainWindow", "Show good volume quality")},
        {&MainWindow::ShowMIPVolumeQualityAction, QT_TRANSLATE_NOOP("MainWindow", "Show MIP")},
        {&MainWindow::Show3DObjectsAction, QT_TRANSLATE_NOOP("MainWindow", "Show 3D objects")},
        {&MainWindow::ShowOclussionAction, QT_TRANSLATE_NOOP("MainWindow", "Show occlusion")},
        {&MainWindow::UpdateOclussionAction, QT_TRANSLATE_NOOP("MainWindow", "Update occlusion")},
        {&MainWindow::ShowCollisionAction, QT_TRANSLATE_NOOP("MainWindow", "Show collisions")},
        {&MainWindow::ShowOclussionOnlyContactAction, QT_TRANSLATE_NOOP("MainWindow", "Show occlusion contact")},
        {&MainWindow::DicomViewAction, QT_TRANSLATE_NOOP("MainWindow", "DICOM view")},
        {&MainWindow::PanoramicViewAction, QT_TRANSLATE_NOOP("MainWindow", "Panoramic view")},
        {&MainWindow::SixViewAction, QT_TRANSLATE_NOOP("MainWindow", "Six views")},
        {&MainWindow::CustomViewAction, QT_TRANSLATE_NOOP("MainWindow", "Custom views")},
        {&MainWindow::SuperimpositionViewAction, QT_TRANSLATE_NOOP("MainWindow", "Superimposition view")},
        {&MainWindow::OneViewAction, QT_TRANSLATE_NOOP("MainWindow", "One view")},
        {&MainWindow::FourViewAction, QT_TRANSLATE_NOOP("MainWindow", "Four views")},
        {&MainWindow::DoubleViewAction, QT_TRANSLATE_NOOP("MainWindow", "Two views")},
        {&MainWindow::OcclusionViewAction, QT_TRANSLATE_NOOP("MainWindow", "Occlusion view")},
        {&MainWindow::RotateViewAction, QT_TRANSLATE_NOOP("MainWindow", "Rotate")},
        {&MainWindow::TranslateViewAction, QT_TRANSLATE_NOOP("MainWindow", "Pan")},
        {&MainWindow::ScaleViewAction, QT_TRANSLATE_NOOP("MainWindow", "Zoom")},
        {&MainWindow::RotateObjectAction, QT_TRANSLATE_NOOP("MainWindow", "Rotate object")},
        {&MainWindow::TranslateObjectAction, QT_TRANSLATE_NOOP("MainWindow", "Pan object")},
        {&MainWindow::ScaleObjectAction, QT_TRANSLATE_NOOP("MainWindow", "Scale object")},
        {&MainWindow::TranslatePivotAction, QT_TRANSLATE_NOOP("MainWindow", "Pan pivot")},
        {&MainWindow::PickPointAction, QT_TRANSLATE_NOOP("MainWindow", "Pick point")},
        {&MainWindow::FrontViewAction, QT_TRANSLATE_NOOP("MainWindow", "Front view")},
        {&MainWindow::BackViewAction, QT_TRANSLATE_NOOP("MainWindow", "Back view")},
        {&MainWindow::LeftViewAction, QT_TRANSLATE_NOOP("MainWindow", "Left view")},
        {&MainWindow::RightViewAction, QT_TRANSLATE_NOOP("MainWindow", "Right view")},
        {&MainWindow::TopViewAction, QT_TRANSLATE_NOOP("MainWindow", "Top view")},
        {&MainWindow::BottomViewAction, QT_TRANSLATE_NOOP("MainWindow", "Bottom view")},
        {&MainWindow::ResetViewAction, QT_TRANSLATE_NOOP("MainWindow", "Reset view")},
        {&MainWindow::HideShowAction, QT_TRANSLATE_NOOP("MainWindow", "Show/Hide all tabs")},
        {&MainWindow::ShowAllTabsAction, QT_TRANSLATE_NOOP("MainWindow", "Show default tabs")},
        {&MainWindow::HelpAction, QT_TRANSLATE_NOOP("MainWindow", "Help")},
        {&MainWindow::AccountAction, QT_TRANSLATE_NOOP("MainWindow", "Account")},
        {&MainWindow::SendFeedbackAction, QT_TRANSLATE_NOOP("MainWindow", "Send feedback")},
        {&MainWindow::SwapRightLeftDICOMPixelsAction, QT_TRANSLATE_NOOP("MainWindow", "Swap DICOMs right with left")},
        {&MainWindow::SwapTopWithBottomLayersAction, QT_TRANSLATE_NOOP("MainWindow", "Swap DICOMs top with bottom")},
        {&MainWindow::SwapFrontWithBackLayersAction, QT_TRANSLATE_NOOP("MainWindow", "Swap DICOMs front with back")},
        {&MainWindow::CreateGeometryFromLayersAction, QT_TRANSLATE_NOOP("MainWindow", "Create 3D object from volume")},
        {&MainWindow::SkinDarkAction, QT_TRANSLATE_NOOP("MainWindow", "Dark")},
        {&MainWindow::SkinLightAction, QT_TRANSLATE_NOOP("MainWindow", "Light")},
        {&MainWindow::SkinBeigeAction, QT_TRANSLATE_NOOP("MainWindow", "Beige")},
        {&MainWindow::SkinGreyAction, QT_TRANSLATE_NOOP("MainWindow", "Grey")},
        {&MainWindow::SkinMoonAction, QT_TRANSLATE_NOOP("MainWindow", "Moon")},
        {&MainWindow::LoadMIVOFileAction, QT_TRANSLATE_NOOP("MainWindow", "Open model file")},
        {&MainWindow::LoadArticulatorFileAction, QT_TRANSLATE_NOOP("MainWindow", "Open articulator file")},
        {&MainWindow::LoadMIVOFileForComparisonAction,
         QT_TRANSLATE_NOOP("MainWindow", "Open model file for comparison")},
        {&MainWindow::LoadAttachmentAction, QT_TRANSLATE_NOOP("MainWindow", "Load attachment")},
        {&MainWindow::MergeUpperObjectsAction, QT_TRANSLATE_NOOP("MainWindow", "Merge upper objects")},
        {&MainWindow::MergeLowerObjectsAction, QT_TRANSLATE_NOOP("MainWindow", "Merge lower objects")},
        {&MainWindow::MergeUpperObjectsFromViewAction, QT_TRANSLATE_NOOP("MainWindow", "Merge upper objects from view")},
        {&MainWindow::MergeLowerObjectsFromViewAction, QT_TRANSLATE_NOOP("MainWindow", "Merge lower objects from view")},
        {&MainWindow::SaveModelFileAction, QT_TRANSLATE_NOOP("MainWindow", "Save model file")},
        {&MainWindow::SaveModelFileAsAction, QT_TRANSLATE_NOOP("MainWindow", "Save model file as")},
        {&MainWindow::ShowGridAction, QT_TRANSLATE_NOOP("MainWindow", "Show Grid")},
        {&MainWindow::HideBasesAction, QT_TRANSLATE_NOOP("MainWindow", "Hide bases")},
        {&MainWindow::HideLeftAction, QT_TRANSLATE_NOOP("MainWindow", "Hide left side")},
        {&MainWindow::HideRightAction, QT_TRANSLATE_NOOP("MainWindow", "Hide right side")},
        {&MainWindow::PerspectiveOrIsometricViewAction, QT_TRANSLATE_NOOP("MainWindow", "Perspective view")},
        {&MainWindow::StereoViewAction, QT_TRANSLATE_NOOP("MainWindow", "Stereo view")},
        {&MainWindow::UpperJawAction, QT_TRANSLATE_NOOP("MainWindow", "Show Maxilla")},
        {&MainWindow::LowerJawAction, QT_TRANSLATE_NOOP("MainWindow", "Show Mandible")},
        {&MainWindow::BothJawAction, QT_TRANSLATE_NOOP("MainWindow", "Show both jaws")},
        {&MainWindow::HorizontalPlaneAction, QT_TRANSLATE_NOOP("MainWindow", "Horizontal plane")},
        {&MainWindow::SagittalPlaneAction, QT_TRANSLATE_NOOP("MainWindow", "Sagittal plane")},
        {&MainWindow::FrontalPlaneAction, QT_TRANSLATE_NOOP("MainWindow", "Frontal plane")},
        {&MainWindow::SectionByPlaneAction, QT_TRANSLATE_NOOP("MainWindow", "Section by current plane")},
        {&MainWindow::InverseSectionAction, QT_TRANSLATE_NOOP("MainWindow", "Inverse section")},
        {&MainWindow::ResetSectionAction, QT_TRANSLATE_NOOP("MainWindow", "Reset section")},
        {&MainWindow::PointToPointMeasurementAction, QT_TRANSLATE_NOOP("MainWindow", "Point to point measurement")},
        {&MainWindow::PointToPlaneMeasurementAction, QT_TRANSLATE_NOOP("MainWindow", "Point to plane measurement")},
        {&MainWindow::AngleMeasurementAction, QT_TRANSLATE_NOOP("MainWindow", "Angle measurement")},
        {&MainWindow::SegmentMeasurementAction, QT_TRANSLATE_NOOP("MainWindow", "Segment measurement")},
        {&MainWindow::ReferencePointMeasurementAction, QT_TRANSLATE_NOOP("MainWindow", "Reference point measurement")},
        {&MainWindow::PlaneToPlaneMeasurementAction, QT_TRANSLATE_NOOP("MainWindow", "Plane to plane measurement")},
        {&MainWindow::OverjetMeasurementAction, QT_TRANSLATE_NOOP("MainWindow", "Overjet")},
        {&MainWindow::OverbiteMeasurementAction, QT_TRANSLATE_NOOP("MainWindow", "Overbite")},
        {&MainWindow::ProjectOnPlaneAction, QT_TRANSLATE_NOOP("MainWindow", "Project on plane")},
        {&MainWindow::PrintMeasurementsAction, QT_TRANSLATE_NOOP("MainWindow", "Print measurements")},
        {&MainWindow::MovePlaneAnteriorlyAction, QT_TRANSLATE_NOOP("MainWindow", "Move current plane anteriorly (+1)")},
        {&MainWindow::MovePlaneAnteriorlySmallAction,
         QT_TRANSLATE_NOOP("MainWindow", "Move current plane anteriorly (+0.1)")},
        {&MainWindow::MovePlanePosteriorlyAction,
         QT_TRANSLATE_NOOP("MainWindow", "Move current plane posteriorly (+1)")},
        {&MainWindow::MovePlanePosteriorlySmallAction,
         QT_TRANSLATE_NOOP("MainWindow", "Move current plane posteriorly (+0.1)")},
        {&MainWindow::TakePictureAction, QT_TRANSLATE_NOOP("MainWindow", "Take picture")},
        {&MainWindow::ApplicationSettingsAction, QT_TRANSLATE_NOOP("MainWindow", "Application settings")},
        {&MainWindow::ShortcutsSettingsAction, QT_TRANSLATE_NOOP("MainWindow", "Keyboard shortcuts")},
        {&MainWindow::LanguageChangingAction, QT_TRANSLATE_NOOP("MainWindow", "Change language")},
        {&MainWindow::PrintViewAction, QT_TRANSLATE_NOOP("MainWindow", "Print view")},
        {&MainWindow::PrintViewWhiteAction, QT_TRANSLATE_NOOP("MainWindow", "Print view (white background)")},
        {&MainWindow::Print1To1FrontAction, QT_TRANSLATE_NOOP("MainWindow", "Print model front view 1:1")},
        {&MainWindow::Print1To1LeftAction, QT_TRANSLATE_NOOP("MainWindow", "Print model left view 1:1")},
        {&MainWindow::Print1To1RightAction, QT_TRANSLATE_NOOP("MainWindow", "Print model right view 1:1")},
        {&MainWindow::Print1To1TopAction, QT_TRANSLATE_NOOP("MainWindow", "Print model top view 1:1")},
        {&MainWindow::Print1To1BottomAction, QT_TRANSLATE_NOOP("MainWindow", "Print model bottom view 1:1")},
        {&MainWindow::PrintOcclusionAction, QT_TRANSLATE_NOOP("MainWindow", "Print occlusion")},
        {&MainWindow::TeethSegmentationBatchAction, QT_TRANSLATE_NOOP("MainWindow", "Teeth segmentation batch")},
        {&MainWindow::ModelPropertiesAction, QT_TRANSLATE_NOOP("MainWindow", "Model information")},
        {&MainWindow::LockStudyAction, QT_TRANSLATE_NOOP("MainWindow", "Lock study")},
        {&MainWindow::AboutAction, QT_TRANSLATE_NOOP("MainWindow", "About")},
        {&MainWindow::VersionHistoryAction, QT_TRANSLATE_NOOP("MainWindow", "Version history")},
        {&MainWindow::ScaleSingleViewAction, QT_TRANSLATE_NOOP("MainWindow", "Single")},
        {&MainWindow::ScaleAllViewsAction, QT_TRANSLATE_NOOP("MainWindow", "All")},
        {&MainWindow::TranslateSingleViewAction, QT_TRANSLATE_NOOP("MainWindow", "Single")},
        {&MainWindow::TranslateAllViewsAction, QT_TRANSLATE_NOOP("MainWindow", "All")},
        {&MainWindow::OpenNextModelAction, QT_TRANSLATE_NOOP("MainWindow", "Open next model")},
        {&MainWindow::MenageModelsAction, QT_TRANSLATE_NOOP("MainWindow", "Manage models")},
        {&MainWindow::UploadModelAction, QT_TRANSLATE_NOOP("MainWindow", "Upload model")},
        {&MainWindow::SuperImposeModelsAction, QT_TRANSLATE_NOOP("MainWindow", "Superimpose models")},
        {&MainWindow::CancelSuperImposeModelsAction, QT_TRANSLATE_NOOP("MainWindow", "Cancel superimposition")},
        {&MainWindow::SemiautomaticSetupAction, QT_TRANSLATE_NOOP("MainWindow", "Semi-automatic set-up")},
    };
    // First every action of the creation tables from its own source text, so that none
    // stays in the previous language; the rows below then give the texts they name.
    for (const ActionRow* row : actionRows) {
        // A null row gives a null action, so the check on the next line covers both an empty entry
        // and an action that was not created. The order of the tests there matters, because row is
        // dereferenced only after action is known to be set.
        QAction* action = row ? this->*(row->member) : nullptr;
        // Rows without a text and rows flagged Untranslated keep the text they have now. The flag
        // protects an action only in this loop: if the same action is also listed in kRows, it is
        // still given a translated text there.
        if (!action || !row->text || (row->state & ActionRow::Untranslated))
            continue;
        // Only the text goes through the translators. The suffix is appended afterwards as it
        // stands, so the translation files need one entry for the text and not one for each
        // combination with a suffix.
        QString text = Translated(row->text);
        if (row->suffix)
            text += QLatin1String(row->suffix);
        action->setText(text);
    }
    // The actions and submenus made outside the tables.
    if (CreateCDContainerAction)
        CreateCDContainerAction->setText(tr("Create disc container"));
    // Each of these pointers is tested on its own, because one of them being set says nothing
    // about the others.
    if (ImplantPropertiesToolbarAction)
        ImplantPropertiesToolbarAction->setText(tr("Implant properties"));
    // A submenu carries its own title, which is separate from the texts of the actions inside it,
    // so it is set here through setTitle.
    if (ScaleViewMenu)
        ScaleViewMenu->setTitle(tr("Zoom"));
    if (TranslateViewMenu)
        TranslateViewMenu->setTitle(tr("Pan"));

    // Actions the window did not create are skipped.
    for (const auto& row : kRows)
        if (QAction* action = this->*row.action)
            action->setText(Translated(row.text));

    // Attachment sizes: the translated kind followed by the untranslated size.
    static const char* const kEightSizes[8] = {" 0.5 mm", " 1.0 mm", " 1.5 mm", " 2.0 mm",
                                               " 2.5 mm", " 3.0 mm", " 3.5 mm", " 4.0 mm"};
    // The position in the array is what ties an action to its size: entry i goes with
    // kEightSizes[i], which is (i + 1) * 0.5 mm. Entry 3 is LoadAttachementCube20Action and gets "
    // 2.0 mm". The arrays are not static, unlike the size texts, since they copy the pointers this
    // window holds now.
    QAction* const cubes[8] = {LoadAttachementCube05Action, LoadAttachementCube10Action, LoadAttachementCube15Action,
                               LoadAttachementCube20Action, LoadAttachementCube25Action, LoadAttachementCube30Action,
                               LoadAttachementCube35Action, LoadAttachementCube40Action};
    QAction* const balls[8] = {LoadAttachementBall05Action, LoadAttachementBall10Action, LoadAttachementBall15Action,
                               LoadAttachementBall20Action, LoadAttachementBall25Action, LoadAttachementBall30Action,
                               LoadAttachementBall35Action, LoadAttachementBall40Action};
    // Cubes and spheres share the size list and the index, so a new size has to be added to all
    // three arrays and to the loop limit. With i = 0 the first cube reads the translation of "Load
    // cube" followed by " 0.5 mm"; the space belongs to the size text.
    for (int i = 0; i < 8; ++i) {
        if (cubes[i])
            cubes[i]->setText(Translated(QT_TRANSLATE_NOOP("MainWindow", "Load cube")) + QLatin1String(kEightSizes[i]));
        if (balls[i])
            balls[i]->setText(Translated(QT_TRANSLATE_NOOP("MainWindow", "Load sphere")) +
                              QLatin1String(kEightSizes[i]));
    }
    // The only oval handled here has two dimensions, so its size is written out instead of being
    // taken from a list.
    if (LoadAttachmentOval20Action)
        LoadAttachmentOval20Action->setText(Translated(QT_TRANSLATE_NOOP("MainWindow", "Load oval")) +
                                            QLatin1String(" 3.0 mm x 2.0 mm"));
    QAction* const trapezoids[3] = {LoadAttachmentTrapezoid30Action, LoadAttachmentTrapezoid40Action,
                                    LoadAttachmentTrapezoid50Action};
    // These sizes run in whole millimetres from 3 to 5, so they need a list of their own: index 0
    // is " 3.0 mm" here but " 0.5 mm" in kEightSizes.
    static const char* const kTrapezoidSizes[3] = {" 3.0 mm", " 4.0 mm", " 5.0 mm"};
    for (int i = 0; i < 3; ++i)
        if (trapezoids[i])
            trapezoids[i]->setText(Translated(QT_TRANSLATE_NOOP("MainWindow", "Load trapezoid")) +
                                   QLatin1String(kTrapezoidSizes[i]));

    // The label depends on the action's state, so it cannot come from a fixed row. Reading
    // isChecked() keeps the label in step with the present state: a checked action reads "Final
    // position" and an unchecked one "Begin position". The state itself is not changed by the new
    // text.
    if (setupPositionAction)
        setupPositionAction->setText(setupPositionAction->isChecked()
                                         ? Translated(QT_TRANSLATE_NOOP("MainWindow", "Final position"))
                                         : Translated(QT_TRANSLATE_NOOP("MainWindow", "Begin position")));

    // The panels' tab buttons.
    static const struct
    {
        // The panel's value is used directly as the index into sidePanelButtons, so the rows can
        // stand in any order. A panel added to the enum keeps its old button text after a language
        // change until it has a row here.
        SidePanel panel;
        const char* text;
    } kTabs[] = {
        {Objects3DPanel, QT_TRANSLATE_NOOP("MainWindow", "Object 3D")},
        {AnalysisPanel, QT_TRANSLATE_NOOP("MainWindow", "Analysis")},
        {NotesPanel, QT_TRANSLATE_NOOP("MainWindow", "Notes")},
        {MeasurementsPanel, QT_TRANSLATE_NOOP("MainWindow", "Measurement")},
        {ArchesPanel, QT_TRANSLATE_NOOP("MainWindow", "Arches")},
        {ArticulatorPanel, QT_TRANSLATE_NOOP("MainWindow", "Articulator")},
        {PicturesPanel, QT_TRANSLATE_NOOP("MainWindow", "Pictures")},
        {AlignersPanel, QT_TRANSLATE_NOOP("MainWindow", "Aligners")},
        {CephalometryPanel, QT_TRANSLATE_NOOP("MainWindow", "Cefalometry")},
        {MotionPanel, QT_TRANSLATE_NOOP("MainWindow", "Motion")},
        {BracketsPanel, QT_TRANSLATE_NOOP("MainWindow", "IPA")},
        {WaferPanel, QT_TRANSLATE_NOOP("MainWindow", "Wafer")},
        {RussianCardPanel, QT_TRANSLATE_NOOP("MainWindow", "RUS")},
        {InterviewPanel, QT_TRANSLATE_NOOP("MainWindow", "Interview")},
        {GridPanel, QT_TRANSLATE_NOOP("MainWindow", "Grid")},
        {SurgeryPanel, QT_TRANSLATE_NOOP("MainWindow", "Surgery")},
        {SelectionPanel, QT_TRANSLATE_NOOP("MainWindow", "Selection")},
        {ContoursPanel, QT_TRANSLATE_NOOP("MainWindow", "Setup")},
        {FilterPanel, QT_TRANSLATE_NOOP("MainWindow", "Filter")},
        {OrientationPanel, QT_TRANSLATE_NOOP("MainWindow", "Orientation")},
        {GuidePanel, QT_TRANSLATE_NOOP("MainWindow", "Guide")},
        {DrillGuidePanel, QT_TRANSLATE_NOOP("MainWindow", "Drill guide")},
        {ImplantsPanel, QT_TRANSLATE_NOOP("MainWindow", "Implants")},
        {ImplantViewPanel, QT_TRANSLATE_NOOP("MainWindow", "Implant view")},
        {WaxUpPanel, QT_TRANSLATE_NOOP("MainWindow", "Wax-up")},
        {RoruroPanel, QT_TRANSLATE_NOOP("MainWindow", "Roruro")},
    };
    // A panel may have no button, in which case its entry is null and the row is skipped. The
    // button texts are separate from the panel titles in UpdatePanelTitles and may differ:
    // ContoursPanel is "Setup" on its button and "Teeth Segmentation" as a title.
    for (const auto& tab : kTabs)
        if (QAction* button = sidePanelButtons[tab.panel])
            button->setText(Translated(tab.text));
}

// Renames the entries by which the user shows and hides the toolbars and the panel dock. Those
// entries are actions that the widgets make themselves through toggleViewAction(), so they are not
// in the tables of RetranslateActions and need this step of their own.
void MainWindow::RetranslateToolbars()
{
    // The titles are matched to the toolbars by position alone, so their order must follow that of
    // the toolbars array: index 0 is "Edit", 1 is "Views" and 2 is "Models".
    static const char* const kTitles[3] = {QT_TRANSLATE_NOOP("MainWindow", "Edit"),
                                           QT_TRANSLATE_NOOP("MainWindow", "Views"),
                                           QT_TRANSLATE_NOOP("MainWindow", "Models")};
    for (int i = 0; i < 3; ++i)
        if (toolbars[i])
            toolbars[i]->toggleViewAction()->setText(Translated(kTitles[i]));
    // The dock shows its name in two places, the toggle entry and the title bar. Both get the same
    // translated string, so they cannot differ.
    if (sidePanelDock) {
        const QString tabs = Translated(QT_TRANSLATE_NOOP("MainWindow", "Tabs"));
        sidePanelDock->toggleViewAction()->setText(tabs);
        sidePanelDock->setWindowTitle(tabs);
    }
}

// Only the titles are replaced. The menu objects and their contents stay, so the actions in them
// keep their connections, and their texts come from RetranslateActions.
void MainWindow::RetranslateMenus()
{
    // The menus are found by their object names, so a menu that is not built is skipped.
    static const struct
    {
        // The object name is an internal key that is not translated, which is why a menu can still
        // be found after its visible title has changed language. Renaming a menu where it is built
        // without changing it here leaves that menu in the old language.
        const char* objectName;
        // The "&" marks the next letter as the keyboard mnemonic: "P&anels" answers to A, which
        // leaves P to "&Print". It is part of the source text and so of the lookup key, and a
        // translation has to carry its own "&" to keep a mnemonic.
        const char* title;
    } kMenus[] = {
        {"FileMenu", QT_TRANSLATE_NOOP("MainWindow", "&File")},
        {"PrintMenu", QT_TRANSLATE_NOOP("MainWindow", "&Print")},
        {"EditMenu", QT_TRANSLATE_NOOP("MainWindow", "&Edit")},
        {"ViewMenu", QT_TRANSLATE_NOOP("MainWindow", "&View")},
        {"PanelsMenu", QT_TRANSLATE_NOOP("MainWindow", "P&anels")},
        {"ThemesMenu", QT_TRANSLATE_NOOP("MainWindow", "&Themes")},
        {"ToolsMenu", QT_TRANSLATE_NOOP("MainWindow", "&Tools")},
        {"AttachmentSizesMenu", QT_TRANSLATE_NOOP("MainWindow", "Attachment &sizes")},
        {"AnalysisMenu", QT_TRANSLATE_NOOP("MainWindow", "&Analysis")},
        {"SettingsMenu", QT_TRANSLATE_NOOP("MainWindow", "&Settings")},
        {"HelpMenu", QT_TRANSLATE_NOOP("MainWindow", "&Help")},
    };
    // findChild searches the window's children at every depth, so submenus are found as well as
    // the menus of the menu bar. It matches type and name together, so another kind of object with
    // the same name is not taken.
    for (const auto& row : kMenus)
        if (auto* menu = findChild<QMenu*>(QLatin1String(row.objectName)))
            menu->setTitle(Translated(row.title));
}

// Refills the stored titles and touches no widget: a title already on display changes only when
// its owner asks GetPanelTitle again. Run it after the translators are installed, since the
// strings are stored already translated and do not follow a later change by themselves.
void MainWindow::UpdatePanelTitles()
{
    static const struct
    {
        // Used as the index into panelTitles, so the order of the rows has no meaning. The
        // assignment below has no range check, so only real panels below SidePanelCount may be
        // listed.
        SidePanel panel;
        const char* title;
    } kTitles[] = {
        {FilterPanel, QT_TRANSLATE_NOOP("MainWindow", "Filters")},
        {Objects3DPanel, QT_TRANSLATE_NOOP("MainWindow", "Objects 3D")},
        {ArticulatorPanel, QT_TRANSLATE_NOOP("MainWindow", "Articulator")},
        {OrientationPanel, QT_TRANSLATE_NOOP("MainWindow", "Orientation")},
        {WaferPanel, QT_TRANSLATE_NOOP("MainWindow", "Wafer")},
        {SurgeryPanel, QT_TRANSLATE_NOOP("MainWindow", "Surgery")},
        {GuidePanel, QT_TRANSLATE_NOOP("MainWindow", "Guide")},
        {MeasurementsPanel, QT_TRANSLATE_NOOP("MainWindow", "Measurements")},
        {PicturesPanel, QT_TRANSLATE_NOOP("MainWindow", "Pictures")},
        {AnalysisPanel, QT_TRANSLATE_NOOP("MainWindow", "Analysis")},
        {ContoursPanel, QT_TRANSLATE_NOOP("MainWindow", "Teeth Segmentation")},
        {AlignersPanel, QT_TRANSLATE_NOOP("MainWindow", "Aligners")},
        {NotesPanel, QT_TRANSLATE_NOOP("MainWindow", "Notes")},
        {ArchesPanel, QT_TRANSLATE_NOOP("MainWindow", "Arches")},
        {GridPanel, QT_TRANSLATE_NOOP("MainWindow", "Grid")},
        {BracketsPanel, QT_TRANSLATE_NOOP("MainWindow", "IPA")},
        {MotionPanel, QT_TRANSLATE_NOOP("MainWindow", "Motion")},
        {CephalometryPanel, QT_TRANSLATE_NOOP("MainWindow", "Cephalometry")},
        {DrillGuidePanel, QT_TRANSLATE_NOOP("MainWindow", "Drill guide")},
        {ImplantsPanel, QT_TRANSLATE_NOOP("MainWindow", "Implants")},
        {RussianCardPanel, QT_TRANSLATE_NOOP("MainWindow", "RUS")},
        {RoruroPanel, QT_TRANSLATE_NOOP("MainWindow", "Database")},
        {WaxUpPanel, QT_TRANSLATE_NOOP("MainWindow", "Wax-up")},
        {ImplantViewPanel, QT_TRANSLATE_NOOP("MainWindow", "Implant view")},
    };
    // Each listed entry is overwritten, so a repeated call leaves nothing of the previous language
    // in it. A panel without a row keeps the title it had, which is an empty string if none was
    // set elsewhere.
    for (const auto& row : kTitles)
        panelTitles[row.panel] = Translated(row.title);
}

// Gives the title as UpdatePanelTitles last stored it, without a new lookup, so before the first
// call of that method a panel's title may still be empty.
QString MainWindow::GetPanelTitle(SidePanel which) const
{
    // SidePanelCount is the number of panels and not a panel itself, so the last valid index is
    // SidePanelCount - 1. A value outside the range gives an empty string instead of a read past
    // the array, and callers can pass a "no panel" value without testing it first.
    return which >= 0 && which < SidePanelCount ? panelTitles[which] : QString();
}
