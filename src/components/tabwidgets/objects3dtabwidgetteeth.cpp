// The objects panel's two ways of making a tooth: giving the selected object the identity
// of a chosen tooth, and loading the phantom mesh of a tooth from the program's resources.
#include "components/tabwidgets/objects3dtabwidget.h"

#include "components/dialogs/modalrunner.h"
#include "components/setup/phantomtooth.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/point.h"
#include "studies/study.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <string>

namespace Mivo {
namespace Components {

namespace {

constexpr int32_t kObjects3DTabWidgetTeethToothCount = 32;

// Tooth index 0-31 runs through FDI 11-18, 21-28, 31-38, 41-48.
int Objects3DTabWidgetTeethToothNumber(int32_t index)
{
    return (index / 8 + 1) * 10 + index % 8 + 1;
}

// The FDI number in the upper jaw, 256 more in the lower jaw.
int32_t Objects3DTabWidgetTeethToothValue(int32_t index)
{
    const int number = Objects3DTabWidgetTeethToothNumber(index);
    return number >= 31 ? 256 + number : number;
}

QString Objects3DTabWidgetTeethToothText(int32_t index)
{
    return Objects3DTabWidget::tr("Tooth %1").arg(Objects3DTabWidgetTeethToothNumber(index));
}

} // namespace

void Objects3DTabWidget::AsignObjectAsToothActionTriggered()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    Geometry::GeometryObject* object = scene ? scene->GetSelectedGeometryObject() : nullptr;
    if (!object)
        return;
    // Until the list is reset elsewhere every tooth is offered.
    if (offeredTeeth.empty())
        ResetAssignToothDialog();

    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("AssignToothDialog"));
    dialog.setWindowTitle(tr("Assign object as tooth"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* teeth = new QComboBox(&dialog);
    teeth->setObjectName(QStringLiteral("AssignToothComboBox"));
    for (int32_t index : offeredTeeth)
        teeth->addItem(Objects3DTabWidgetTeethToothText(index));
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    apply->setObjectName(QStringLiteral("AssignToothApplyButton"));
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("AssignToothCancelButton"));
    layout->addWidget(teeth);
    layout->addWidget(apply);
    layout->addWidget(cancel);
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (ModalRunner::Run(dialog) != QDialog::Accepted)
        return;

    const int position = teeth->currentIndex();
    if (position < 0 || position >= static_cast<int>(offeredTeeth.size()))
        return;
    const int32_t index = offeredTeeth[static_cast<size_t>(position)];
    if (index < 0 || index >= kObjects3DTabWidgetTeethToothCount)
        return;
    // The dialog ran modally: the scene may have lost the object meanwhile.
    if (!study || study->GetActiveGeometry() != scene || scene->GetSelectedGeometryObject() != object)
        return;
    const int before = object->GetType();
    object->SetToothIdentity(Objects3DTabWidgetTeethToothText(index).toStdWString(), Objects3DTabWidgetTeethToothValue(index));
    // The selection names the object by its code: it follows the object to its new one.
    Geometry::GeometryParameters& parameters = scene->GetParameters();
    if (parameters.selectionIsObject && parameters.selectedObjectType == before)
        parameters.selectedObjectType = object->GetType();
    study->SetModified();
    study->NotifyActionsChanged();
}

void Objects3DTabWidget::ResetAssignToothDialog()
{
    offeredTeeth.clear();
    for (int32_t index = 0; index < kObjects3DTabWidgetTeethToothCount; ++index)
        offeredTeeth.push_back(index);
}

void Objects3DTabWidget::AddPhantomToothActionTriggered()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;

    bool hasPreselection = false;
    int32_t preselected = 0;
    if (const Geometry::GeometryObject* selected = scene->GetSelectedGeometryObject()) {
        hasPreselection = true;
        preselected = selected->GetType() / 256;
    }

    QMap<QString, int32_t> values;
    for (int32_t index = 0; index < kObjects3DTabWidgetTeethToothCount; ++index)
        values.insert(Objects3DTabWidgetTeethToothText(index), Objects3DTabWidgetTeethToothValue(index));
    const QStringList texts = values.keys();
    int current = 0;
    if (hasPreselection) {
        for (int i = 0; i < texts.size(); ++i)
            if (values.value(texts[i]) == preselected) {
                current = i;
                break;
            }
    }

    // What QInputDialog::getItem builds, run through the modal runner.
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("PhantomToothDialog"));
    dialog.setWindowTitle(tr("Choose phantom teeth"));
    dialog.setLabelText(tr("Choose phantom teeth"));
    dialog.setComboBoxItems(texts);
    dialog.setComboBoxEditable(true);
    dialog.setTextValue(texts.value(current));
    if (ModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    // An edited text that names no tooth gives 0, whose file does not exist.
    const int32_t value = values.value(dialog.textValue(), 0);
    if (!study || study->GetActiveGeometry() != scene)
        return;
    PhantomTooth::Add(study, value, this);
    SetStudy(study);
}

} // namespace Components
} // namespace Mivo
