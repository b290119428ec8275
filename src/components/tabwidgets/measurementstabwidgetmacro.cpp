// The macro page of the measurements panel: programs and their steps, the item dialog,
// and the macro file's import and export.
#include "components/tabwidgets/measurementstabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/measurements/macroprogramitemdialog.h"
#include "geometry/geometry.h"
#include "measurements/macro.h"
#include "measurements/macroprogram.h"
#include "measurements/measurement.h"
#include "components/dialogs/savefiledialog.h"

#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace Mivo {
namespace Components {

// ---------------------------------------------------------------------------- macro programs

void MeasurementsTabWidget::ReportMacroError(const QString& title, const std::wstring& error)
{
    QMessageBox::warning(this, title, QString::fromStdWString(error));
}

void MeasurementsTabWidget::AddMacroProgramActionTriggered()
{
    // This pointer is kept only to recognise the macro after the dialog closes. The dialog runs
    // its own event loop, so another scene may be active by then.
    Measurements::Macro* macro = SceneMacro();
    if (!macro)
        return;
    // Separates Cancel from an accepted empty text, since an empty name confirmed with OK is still
    // passed to NewProgram.
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Add new macro"), tr("Macro name:"),
                                               QLineEdit::Normal, tr("Macro program"), &ok);
    // Compares addresses before using macro. If the scene changed or closed while the dialog was
    // open, the name is dropped instead of going to a different macro.
    if (ok && SceneMacro() == macro)
        macro->NewProgram(name.toStdWString());
}

void MeasurementsTabWidget::ImportMacroProgramActionTriggered()
{
    // Tested before the dialog so that no file is asked for when there is nothing to import into.
    if (!SceneMacro())
        return;
    const QString folder =
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetMacroFolder());
    const QString file = QFileDialog::getOpenFileName(this, tr("Import macro"), folder, tr("XML (*.xml)"));
    // Fetched again because the file dialog lets events through. Unlike the add handler, this one
    // imports into whichever macro is present once the dialog has closed.
    Measurements::Macro* macro = SceneMacro();
    if (file.isEmpty() || !macro)
        return;
    std::wstring error;
    if (!macro->Import(file.toStdWString(), &error))
        ReportMacroError(tr("Import macro"), error);
}

void MeasurementsTabWidget::ExportMacroProgramActionTriggered()
{
    if (!SceneMacro())
        return;
    const QString folder =
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetMacroFolder());
    const QString file = GetSaveFileNameWithSuffix(this, tr("Export macro"), folder, tr("XML (*.xml)"), QStringLiteral("xml"));
    Measurements::Macro* macro = SceneMacro();
    if (file.isEmpty() || !macro)
        return;
    // Import and export signal failure by returning false, and the text left in error is then
    // shown under the title of the dialog the user has just left.
    std::wstring error;
    if (!macro->ExportCurrentProgram(file.toStdWString(), &error))
        ReportMacroError(tr("Export macro"), error);
}

void MeasurementsTabWidget::ChangeMacroProgramNameActionTriggered()
{
    Measurements::Macro* macro = SceneMacro();
    Measurements::MacroProgram* program = macro ? macro->GetCurrentProgram() : nullptr;
    if (!program)
        return;
    QString name;
    if (!AskName(QString::fromStdWString(program->name), &name))
        return;
    // Both the macro and its current program must be the ones the name was asked for, otherwise
    // the new name would land on another program. The old pointers are compared here before macro
    // is used again.
    if (SceneMacro() == macro && macro->GetCurrentProgram() == program)
        macro->RenameCurrentProgram(name.toStdWString());
}

void MeasurementsTabWidget::RemoveMacroProgramActionTriggered()
{
    // Removal takes whatever program is current, so it is skipped while refilling is set and the
    // selection may not be settled.
    if (refilling)
        return;
    if (Measurements::Macro* macro = SceneMacro())
        macro->RemoveCurrentProgram();
}

void MeasurementsTabWidget::AddMacroProgramItemActionTriggered()
{
    Measurements::Macro* macro = SceneMacro();
    if (!macro)
        return;
    // The dialog is a child of this widget, so it is destroyed along with the widget if that
    // happens during exec. QPointer then turns null, where a plain pointer would dangle.
    QPointer<MacroProgramItemDialog> dialog(new MacroProgramItemDialog(this));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // A null dialog can mean that this widget is gone too, so the function leaves without touching
    // a member.
    if (!dialog)
        return;
    // Name and type are copied out before the dialog is deleted, which happens after Cancel as
    // well as after OK.
    const Measurements::MacroProgramItemDefinition definition{dialog->GetName().toStdWString(),
                                                              dialog->GetMeasurementType()};
    delete dialog;
    if (accepted && SceneMacro() == macro)
        macro->AddItem(definition);
}

void MeasurementsTabWidget::UpdateMacroProgramItemNameAndTypeActionTriggered()
{
    Measurements::Macro* macro = SceneMacro();
    Measurements::Measurement* measurement = macro ? macro->GetCurrentMeasurement() : nullptr;
    if (!measurement)
        return;
    QPointer<MacroProgramItemDialog> dialog(new MacroProgramItemDialog(this));
    dialog->SetMeasurementType(macro->GetCurrentMeasurementType());
    // The dialog opens with the item's present type and name, so confirming it unchanged passes
    // the same values back.
    dialog->SetName(QString::fromStdWString(measurement->GetName()));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return;
    const Measurements::MacroProgramItemDefinition definition{dialog->GetName().toStdWString(),
                                                              dialog->GetMeasurementType()};
    delete dialog;
    // Holds the edit to the measurement the dialog was filled from. If another item became current
    // in the meantime, its name and type stay untouched.
    if (accepted && SceneMacro() == macro && macro->GetCurrentMeasurement() == measurement)
        macro->UpdateCurrentItemMeasurement(definition);
}

void MeasurementsTabWidget::UpdateMacroProgramItemPositionActionTriggered()
{
    if (Measurements::Macro* macro = SceneMacro())
        macro->UpdateCurrentItemView();
}

void MeasurementsTabWidget::ClearMacroProgramItemMeasurementPointsActionTriggered()
{
    if (Measurements::Macro* macro = SceneMacro())
        macro->ClearCurrentItemPoints();
}

void MeasurementsTabWidget::RemoveMacroProgramItemActionTriggered()
{
    if (refilling)
        return;
    if (Measurements::Macro* macro = SceneMacro())
        macro->RemoveCurrentItem();
}

void MeasurementsTabWidget::DoMacroProgramItemActionTriggered()
{
    if (refilling)
        return;
    // Hands the macro its own current index, so the same step is requested again rather than a
    // neighbouring one.
    if (Measurements::Macro* macro = SceneMacro())
        macro->SetCurrentItem(macro->currentItem);
}

} // namespace Components
} // namespace Mivo
