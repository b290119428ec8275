/*
 * Implements the teeth grid, the visibility switch and the set replacement that appliance panels
 * share, working on the active scene of the current study. BuildTeethGrid has to run first, since
 * the other grid methods walk the fields and marks it stores. ShowTeeth and DisableTeeth then
 * control which teeth can be used, while ShowNumbering controls which are seen and how they are
 * named. What is specific to an appliance comes in through callbacks and the virtual
 * ActiveToothOf. Code that refills the controls sets the updating flag, which keeps
 * StoreAutoRotate and ReplaceSet from taking the refill for user input.
 */
#include "components/tabwidgets/appliancetabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "brackets/bracketitems.h"
#include "components/measurements/measurementedit.h"
#include "components/setup/toothedit.h"
#include "components/tabwidgets/appliancepanels.h"
#include "geometry/geometry.h"
#include "geometry/scenesections.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>

namespace Mivo {
namespace Components {

namespace {

ApplicationSettings::ApplicationSettings& ApplianceTabWidgetSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

// Applied to the active tooth's field as its whole style sheet, so setting an empty sheet is
// enough to remove the red border again.
const char* const kApplianceActiveToothStyle =
    "border-width: 2px;border-color: rgb(255, 64, 64);background-image: none;";

} // namespace

Geometry::Geometry* ApplianceTabWidget::Scene() const
{
    return study ? study->GetActiveGeometry() : nullptr;
}

int ApplianceTabWidget::ActiveTooth() const
{
    Geometry::Geometry* scene = Scene();
    return scene ? ActiveToothOf(*scene) : -1;
}

// Call this once per panel: fields and marks are appended in tooth order, so a tooth's index is
// also its place in both vectors, which ShowTeeth relies on.
void ApplianceTabWidget::BuildTeethGrid(QGroupBox* group, const QString& caption, const QString& namePrefix,
                                        int minimumWidth, int maximumWidth)
{
    auto* teethLayout = new QGridLayout(group);
    teethLayout->setSpacing(1);
    for (int tooth = 0; tooth < 32; ++tooth) {
        auto* field = new MeasurementEdit(group);
        field->SetType(caption.arg(AppliancePanels::FdiName(tooth)), tooth);
        field->setObjectName(namePrefix + AppliancePanels::FdiName(tooth));
        field->setAlignment(Qt::AlignCenter);
        if (minimumWidth > 0)
            field->setMinimumWidth(minimumWidth);
        if (maximumWidth > 0)
            field->setMaximumWidth(maximumWidth);
        // The mark gets only the last FDI digit, the position within the quadrant: "8" for FDI 18.
        auto* mark = new ToothEdit(tooth, AppliancePanels::FdiName(tooth).right(1), group);
        // Each jaw takes two grid rows, fields above marks: the upper jaw uses rows 0 and 1, the
        // lower 2 and 3, which leaves row 4 for the label across all 16 columns.
        const int row = AppliancePanels::GridRow(tooth) * 2;
        teethLayout->addWidget(field, row, AppliancePanels::GridColumn(tooth));
        teethLayout->addWidget(mark, row + 1, AppliancePanels::GridColumn(tooth));
        toothFields.append(field);
        toothMarks.append(mark);
    }
    activeToothLabel = new QLabel(group);
    teethLayout->addWidget(activeToothLabel, 4, 0, 1, 16);
}

// The label of the active tooth is not touched and keeps its last text.
void ApplianceTabWidget::DisableTeeth()
{
    for (MeasurementEdit* field : toothFields) {
        field->setStyleSheet(QString());
        field->clearFocus();
        field->setEnabled(false);
    }
    for (ToothEdit* mark : toothMarks)
        mark->setEnabled(false);
}

bool ApplianceTabWidget::ShowTeeth(int activeTooth, const std::function<bool(int tooth)>& enabled)
{
    bool activeFound = false;
    for (MeasurementEdit* field : toothFields) {
        // Clearing every field first removes the border from the tooth that was active before.
        field->setStyleSheet(QString());
        const int tooth = field->GetCode();
        const bool on = enabled(tooth);
        field->setEnabled(on);
        // value() gives null for an index outside the vector, so a field without a matching mark
        // is passed over.
        if (ToothEdit* mark = toothMarks.value(tooth))
            mark->setEnabled(on);
        if (tooth == activeTooth) {
            field->setStyleSheet(QLatin1String(kApplianceActiveToothStyle));
            activeToothLabel->setText(field->GetCaption());
            activeFound = true;
        }
    }
    // On false no field is marked and the label still shows the earlier tooth, so the caller has
    // to deal with it.
    return activeFound;
}

void ApplianceTabWidget::ShowNumbering(const std::function<bool(int tooth)>& offered)
{
    const int numbering = ApplianceTabWidgetSettings().GetToothNumbering();
    // Setting 0 writes FDI numbers and 2 Universal ones into the fields, so tooth 0 reads "11" or
    // "8"; 1 shows the marks instead. Another value leaves the grid as it was.
    if (numbering == 0 || numbering == 2) {
        for (MeasurementEdit* field : toothFields) {
            field->setText(numbering == 0 ? AppliancePanels::FdiName(field->GetCode())
                                          : AppliancePanels::UniversalName(field->GetCode()));
            field->setVisible(offered(field->GetCode()));
        }
        for (ToothEdit* mark : toothMarks)
            mark->hide();
    } else if (numbering == 1) {
        const int activeTooth = ActiveTooth();
        for (MeasurementEdit* field : toothFields)
            field->hide();
        for (ToothEdit* mark : toothMarks) {
            // The fields that carry the red border are hidden in this mode, so the marks have to
            // show the active tooth themselves.
            mark->SetSelectedFlag(mark->GetToothIndex() == activeTooth);
            mark->setVisible(offered(mark->GetToothIndex()));
            mark->update();
        }
    }
}

bool ApplianceTabWidget::ChangeVisibility(bool shown,
                                          const std::function<void(Geometry::Geometry& scene)>& showTab)
{
    const bool changed = visible != shown;
    // Stored before the callbacks run, so showTab already sees the new state. Without a study the
    // change is still recorded and reported, but no scene is told.
    visible = shown;
    if (study && changed) {
        for (int i = 0; i < study->GetGeometryCount(); ++i)
            if (Geometry::Geometry* scene = study->GetGeometry(i)) {
                showTab(*scene);
                scene->ReplaceModifiedGeometryObjects(nullptr, false);
                scene->Sections().ResetPlanes(nullptr, false);
            }
        // Sent once, after all scenes have been switched and reset.
        study->NotifyActionsChanged();
    }
    return changed;
}

void ApplianceTabWidget::WarnIfUnusable(
    const QString& title, const QString& noLibraries, const QString& noTeeth,
    const std::function<bool(Geometry::Geometry& scene, int tooth)>& complete)
{
    // A chooser with a single entry counts as having no libraries. This check needs no scene, and
    // both warnings can appear one after the other.
    if (setChooser->count() < 2)
        QMessageBox::warning(nullptr, title, noLibraries);
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // Starting with the measuring mode means that no tooth is asked while it is on.
    bool any = Brackets::ItemsOf(scene).IsToothMeasuringMode();
    for (int tooth = 0; tooth < 32 && !any; ++tooth)
        any = complete(*scene, tooth);
    if (!any)
        QMessageBox::warning(nullptr, title, noTeeth);
}

void ApplianceTabWidget::StoreAutoRotate()
{
    // Refilling the check box would otherwise write the settings back to storage.
    if (updating)
        return;
    ApplianceTabWidgetSettings().autoRotateModelBracket = autoRotateCheckBox->isChecked();
    ApplianceTabWidgetSettings().Save();
}

void ApplianceTabWidget::ReplaceSet(
    int index, const QString& title, const QString& scopeTitle, const QString& positionTitle,
    const std::function<void(Geometry::Geometry& scene, int library, int tooth, bool defaultPosition)>&
        present,
    const std::function<void(Geometry::Geometry& scene, int library, bool upper, bool lower,
                             bool defaultPosition)>& onTeeth)
{
    Geometry::Geometry* scene = Scene();
    // This runs before the dialog opens, so neither a refill nor an index of -1, which a combo box
    // reports for no selection, brings it up.
    if (updating || !scene || index < 0 || index >= static_cast<int>(libraryIds.size()))
        return;
    const AppliancePanels::SetReplacement choice =
        AppliancePanels::AskSetReplacement(this, title, scopeTitle, positionTitle);
    if (!choice.accepted) {
        scene->Changed0();
        scene->NotifyActionsChanged();
        return;
    }
    // The index is a position in the list; the callbacks expect the library id stored there.
    const int library = libraryIds[static_cast<size_t>(index)];
    // Indices 0-15 are the upper jaw, so with one jaw chosen tooth 15 (FDI 28) selects the upper
    // and tooth 16 (FDI 31) the lower.
    const int tooth = ActiveToothOf(*scene);
    if (choice.scope == 0)
        present(*scene, library, tooth, choice.defaultPosition);
    else if (choice.scope == 1)
        onTeeth(*scene, library, tooth <= 15, tooth > 15, false);
    else
        onTeeth(*scene, library, true, true, choice.defaultPosition);
}

} // namespace Components
} // namespace Mivo
