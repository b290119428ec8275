#include "components/setup/phantomtooth.h"

#include "components/dialogs/modalrunner.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/point.h"
#include "studies/study.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

#include <map>
#include <memory>
#include <string>

// The phantom meshes are compiled into the program's resources. Outside every namespace:
// the resource's initialiser is declared where this is called.
static void InitPhantomToothResources()
{
    // The program registers them at start; a second registration would only duplicate them.
    if (!QFile::exists(QStringLiteral(":/resources/phantom/11.stl")))
        Q_INIT_RESOURCE(resources);
}

namespace Mivo {
namespace Components {

namespace {

QString PhantomTr(const char* text)
{
    return QCoreApplication::translate("Mivo::Components::Objects3DTabWidget", text);
}

} // namespace

int PhantomTooth::ToothNumber(int32_t index)
{
    return (index / 8 + 1) * 10 + index % 8 + 1;
}

int32_t PhantomTooth::ToothValue(int32_t index)
{
    const int number = ToothNumber(index);
    return number >= 31 ? 256 + number : number;
}

QString PhantomTooth::ToothText(int32_t index)
{
    return QStringLiteral("Tooth %1").arg(ToothNumber(index));
}

bool PhantomTooth::Add(Studies::Study* study, int32_t value, QWidget* parent)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return false;
    InitPhantomToothResources();
    Studies::Study::ImportSettings options;
    options.translation = Math::Point(0.0f, 0.0f, 0.0f);
    options.flag1 = 0;
    options.flag2 = 0;
    options.scale = 1.0f;
    study->SetPendingImport(L":/resources/phantom/" + std::to_wstring(value) + L".stl", options,
                            std::wstring(), 7);
    std::unique_ptr<History::HistorySet> set(new History::HistorySet);
    const int32_t code = value * 256;

    std::map<int32_t, Math::Matrix> keptMatrices;
    // Code 0 is the upper jaw, not a tooth: a text that names no tooth replaces nothing.
    if (value != 0) {
        if (scene->GetGeometryObjectOfType(code)) {
            QMessageBox question(QMessageBox::Question, PhantomTr("Replace"),
                                 PhantomTr("Selected tooth exist. Do you want replace present tooth?"),
                                 QMessageBox::Yes | QMessageBox::No, parent);
            if (ModalRunner::Run(question) != QMessageBox::Yes)
                return false;
            // Looked up again: the question ran modally.
            if (study->GetActiveGeometry() != scene)
                return false;
            if (Geometry::GeometryObject* present = scene->GetGeometryObjectOfType(code)) {
                keptMatrices = present->GetParameters().stepMatrices;
                scene->RemoveGeometryObjectOfType(code, set.get(), true);
            }
        }
    }

    study->SetImportTypeValue(value);
    study->Load(set.get(), true, false);
    if (!study->importSucceeded) {
        // The tooth that was replaced comes back and nothing reaches the history.
        study->SetImportTypeValue(-1);
        set->Toggle();
        set.reset();
        study->NotifyObjectsChanged();
        QMessageBox error(QMessageBox::Critical, PhantomTr("Loading error"),
                          PhantomTr("Error during importing STL file"), QMessageBox::Ok, parent);
        ModalRunner::Run(error);
        return false;
    }
    if (Geometry::GeometryObject* added = scene->GetGeometryObjectOfType(code))
        added->GetParameters().stepMatrices = keptMatrices;

    History::HistoryManager::Instance().AddSet(set.release());
    study->NotifyActionsChanged();
    study->NotifyObjectsChanged();
    return true;
}

} // namespace Components
} // namespace Mivo
