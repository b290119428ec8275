// The points at which the view's input handlers open the view's menus and turn the
// selection in the view plane.
#include "components/views/glwidget.h"

#include <QAction>
#include <QMenu>
#include <QPoint>

#include <memory>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

// The tooth-distance context menu of a right press; true when it opened.
bool GLWidget::HookToothDistanceMenu(const QPoint& globalPosition)
{
    if (!study)
        return false;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    if (!scene || !scene->Picking().AreObjectMovementsLocked() || (owner && !owner->AreObjectsShown(this)))
        return false;
    const QPoint local = mapFromGlobal(globalPosition);
    const ScenePointer pointer = GetScenePointer(local.x(), local.y());
    int code = Geometry::GeometryObjectTypes::GetNoType();
    int kind = 0;
    scene->Picking().PickToothDistanceOrArchPoint(pointer.x, pointer.y, pointer.view, &code, &kind);
    if (code == Geometry::GeometryObjectTypes::GetNoType())
        return false;
    contextObjectType = code;
    contextMenu->clear();
    // noteActions: 4 minimal distance, 5 mesial stripping, 6 distal stripping.
    if (kind == 1) {
        contextMenu->addAction(noteActions[4]);
    } else if (kind == 2) {
        contextMenu->addAction(noteActions[5]);
        contextMenu->addAction(noteActions[6]);
    }
    contextMenu->exec(globalPosition);
    return true;
}

// The cell context menu of a pick that chose nothing.
void GLWidget::HookCellMenu(const QPoint& globalPosition)
{
    if (!customCell || !ApplicationSettings::ApplicationSettings::Instance().allowModCustomWidget)
        return;
    RetranslateUi();
    QMenu menu(this);
    std::unique_ptr<QMenu> modelMenu(new QMenu(tr("Set model")));
    // viewActions: Top, Bottom, Left, Right, Front, Back; the menu lists Back first.
    for (int index : {5, 4, 0, 1, 2, 3})
        modelMenu->addAction(viewActions[index]);
    connect(modelMenu.get(), &QMenu::triggered, this, &GLWidget::SetModelActionTriggered);
    std::unique_ptr<QMenu> noteMenu(new QMenu(tr("Set note")));
    noteMenu->addAction(noteActions[1]);
    noteMenu->addAction(noteActions[2]);
    noteMenu->addAction(noteActions[3]);
    menu.addMenu(modelMenu.get());
    menu.addAction(noteActions[0]);
    menu.addMenu(noteMenu.get());
    menu.exec(globalPosition);
}

// Shift+Alt and an arrow: the selected object (else the selected group) of the active scene
// turns in the view plane about its pivot by the given angle, as a new undo entry or merged
// into the newest one (which holds the state from before the burst).
void GLWidget::HookSceneRotateSelection(float degrees, bool newEntry)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    const Geometry::GeometryParameters& parameters = scene->GetParameters();
    Geometry::Moveable* item = nullptr;
    if (parameters.selectionIsObject)
        item = scene->FindFirstObjectOfType(parameters.selectedObjectType);
    else
        item = scene->FindGeometryGroup(parameters.selectedGroupId);
    if (!item)
        return;
    Math::Matrix view;
    GetViewMatrix(&view, true, true, true);
    History::HistorySet* set = newEntry ? new (std::nothrow) History::HistorySet() : nullptr;
    item->RotateInView(scene->Picking().SceneView(view), degrees, set != nullptr, set);
    // An empty set (a locked item) is dropped there.
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    scene->Changed1();
    scene->Changed2();
}

} // namespace Components
} // namespace Mivo
