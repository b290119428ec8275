// The scene's fill-holes operation: the selected object's three picked faces orient the
// job; its result is added to the scene in one undo step, and a failure is shown instead.
#include "geometry/geometry.h"

#include "geometry/geometryjob/geometryjobfillholes.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenejobs.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/colorcycle.h"

#include <QCoreApplication>

#include <new>

namespace Mivo {
namespace Geometry {

void SceneMeasurementsMembers::FillHoles()
{
    GeometryObject* object = Self().GetSelectedGeometryObject();
    if (!object)
        return;
    const std::vector<Math::GeometryObjectPoint>& picks = object->GetParameters().specialPoints;
    if (picks.size() != 3)
        return;

    // A face index past 32 bits' positive range cannot name a face: it counts as unset.
    const auto face = [](uint32_t index) { return index > 0x7FFFFFFFu ? -1 : int32_t(index); };
    GeometryJobFillHoles job(&Self());
    job.SetParams(object, face(picks[0].faceIndex), face(picks[1].faceIndex), face(picks[2].faceIndex));
    job.Run(Self().progress, QCoreApplication::translate("QLabel", "filling holes...").toStdWString());
    GeometryObject* filled = job.TakeResult();
    if (!job.IsOk()) {
        // A result that failed the job's checks never reaches the scene; the user is told.
        delete filled;
        QString text = QString::fromStdWString(job.GetFailureText());
        if (text.isEmpty())
            text = QCoreApplication::translate("GeometryJobFillHoles", "The holes could not be filled.");
        if (Self().Jobs().warningMessageSink)
            Self().Jobs().warningMessageSink(QCoreApplication::translate("QMessageBox", "Warning"), text);
        return;
    }
    if (!filled)
        return;

    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set) {
        // Undo takes the new object out of the scene again.
        if (auto* command = new (std::nothrow)
                History::Geometry::HistoryCommandGeometryObject(set, 2, &Self(), filled, nullptr))
            set->Add(command);
        History::HistoryManager::Instance().AddSet(set);
    }
    // The result sits where its source sits, but takes the next colour and that colour's
    // name, so that the two stay apart in the lists. It is an object of its own: not in the
    // source's group (hiding or moving that group would take it along unseen in the lists),
    // shown, and without the source's attachment links, which name the source's teeth.
    filled->GetParameters() = object->GetParameters();
    GeometryObjectParameters& own = filled->GetParameters();
    own.specialPoints.clear();
    own.groupId = -1;
    own.visible = true;
    own.attachment = false;
    own.attachmentTooth = nullptr;
    own.attachments.clear();
    filled->SetTypeCode(Self().GetNewGeometryObjectType());
    std::wstring colorName;
    filled->GetParameters().color.SetColorFromRGB(Utils::GetNextColor(colorName));
    filled->GetParameters().name = colorName;
    filled->AddObserver(&Self());
    Self().AppendGeometryObject(filled);
    Self().NotifyModified();
    Self().NotifyViewsChanged();
    Self().NotifyActionsChanged();
    // Holes left open are named, beside how many were filled.
    if (!job.GetReportText().empty() && Self().Jobs().warningMessageSink)
        Self().Jobs().warningMessageSink(QCoreApplication::translate("QMessageBox", "Warning"),
                                  QString::fromStdWString(job.GetReportText()));
}

} // namespace Geometry
} // namespace Mivo
