// The implants' long jobs on the scene: the drill guide, the objects cut by the implants'
// bodies or with their inserts and abutments, the safety-zone check and the merged insert
// and sleeve exports. Each runs its job behind the scene's Progress and then records,
// inserts and notifies on the interface thread. The part's members of the same names,
// which the panels call, are at the end of this file.
#include "implants/implantscenepart.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <memory>
#include <new>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/geometryjobcheckimplantssafetyzones.h"
#include "implants/geometryjobcreatedrillguide.h"
#include "implants/geometryjobcutobjectbyimplants.h"
#include "implants/geometryjobcutobjectbyinserts.h"
#include "implants/geometryjobmergeinsert.h"

namespace Mivo {
namespace Implants {

namespace {

using Geometry::GeometryObject;
using Geometry::GeometryObjectTypes;

std::wstring ImplantJobLabelText(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

// Puts fresh in place of old as one undo step and tells the views; the old object stays
// with the undo record. False, and nothing changed, without a result or without an object
// to replace.
bool ReplaceSelectedObjectByImplantJobResult(Geometry::Geometry& scene, GeometryObject* old,
                                             GeometryObject* fresh)
{
    if (!fresh)
        return false;
    if (!old) {
        delete fresh;
        return false;
    }
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set) {
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometryObject(set, 1, &scene, old, nullptr));
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometryObject(set, 2, &scene, fresh, nullptr));
        History::HistoryManager::Instance().AddSet(set);
    }
    old->ClearObservers();
    fresh->AddObserver(&scene);
    auto& objects = scene.objects;
    objects.erase(std::remove(objects.begin(), objects.end(), old), objects.end());
    objects.push_back(fresh);
    scene.OrderObjectsByTypeCode();
    // Without an undo record nothing else holds the old object.
    if (!set && old->Release())
        delete old;
    scene.Changed2();
    scene.Changed1();
    return true;
}

bool CreateDrillGuideInScene(Geometry::Geometry& scene, bool withSleeves, bool solidBase, bool* booleanFailed)
{
    std::unique_ptr<GeometryJobCreateDrillGuide> job(new (std::nothrow) GeometryJobCreateDrillGuide(&scene));
    if (!job)
        return false;
    job->SetParams(scene.GetParameters().drillGuideSettings, withSleeves, solidBase);
    job->Run(scene.GetProgress(), ImplantJobLabelText(QT_TRANSLATE_NOOP("QLabel", "Creating drill guide...")));
    GeometryObject* guide = job->TakeResult();
    if (booleanFailed)
        *booleanFailed = job->problem;
    if (!guide)
        return false;

    // One above the highest guide code in use.
    int32_t code = GeometryObjectTypes::GetFirstDrillGuideType();
    for (const GeometryObject* object : scene.objects) {
        if (object && GeometryObjectTypes::IsDrillGuide(object->GetType()) && object->GetType() >= code)
            code = object->GetType() + 1;
    }
    guide->SetTypeCode(code);
    guide->GetParameters().name = ImplantJobLabelText(QT_TRANSLATE_NOOP("QLabel", "Drill guide"));
    guide->GetParameters().color = Geometry::ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f);
    guide->AddObserver(&scene);

    if (History::HistorySet* set = new (std::nothrow) History::HistorySet()) {
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometryObject(set, 2, &scene, guide, nullptr));
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
        History::HistoryManager::Instance().AddSet(set);
    }
    // The outline is used up: the next guide starts from new picks.
    scene.GetParameters().drillGuideSettings.ResetDrillGuideSettings();

    scene.objects.push_back(guide);
    scene.OrderObjectsByTypeCode();
    scene.Changed0();
    scene.Changed1();
    return true;
}

bool CutHolesForImplantsInScene(Geometry::Geometry& scene)
{
    GeometryObject* selected = scene.GetSelectedGeometryObject();
    GeometryJobCutObjectByImplants job(&scene);
    job.SetParams(selected);
    job.Run(scene.GetProgress(), ImplantJobLabelText(QT_TRANSLATE_NOOP("QLabel", "Cutting holes in object...")));
    return ReplaceSelectedObjectByImplantJobResult(scene, selected, job.TakeResult());
}

bool CutOrAddInsertsInScene(Geometry::Geometry& scene, bool cut, bool inserts)
{
    GeometryObject* selected = scene.GetSelectedGeometryObject();
    const char* text = cut ? "Cutting holes in object..."
                           : (inserts ? "Adding inserts to object..." : "Adding abutments to object...");
    GeometryJobCutObjectByInserts job(&scene);
    job.SetParams(selected, cut, inserts);
    job.Run(scene.GetProgress(), ImplantJobLabelText(text));
    return ReplaceSelectedObjectByImplantJobResult(scene, selected, job.TakeResult());
}

bool CheckSafetyZonesInScene(Geometry::Geometry& scene, std::wstring* first, std::wstring* second)
{
    std::unique_ptr<GeometryJobCheckImplantsSafetyZones> job(new (std::nothrow)
                                                                 GeometryJobCheckImplantsSafetyZones(&scene));
    if (!job)
        return false;
    job->Run(scene.GetProgress(),
             QCoreApplication::translate("Geometry", "Checking safety zones...").toStdWString());
    if (first)
        *first = job->GetFirstParty();
    if (second)
        *second = job->GetSecondParty();
    scene.Changed0();
    scene.Changed1();
    // A check that never ran found nothing safe.
    return job->IsOk() && job->IsSafe();
}

void MergeAndExportImplantLayers(Geometry::Geometry& scene, bool inserts, const std::wstring& fileName)
{
    GeometryJobMergeInsert job(&scene);
    job.SetParams(inserts);
    job.DoThreadJob();
    if (GeometryObject* merged = job.GetResult())
        merged->Export(fileName);
}

} // namespace

// ---------------------------------------------------------------- the part's jobs

bool ImplantScenePart::CreateDrillGuide(bool withSleeves, bool solidBase, bool* booleanFailed)
{
    return CreateDrillGuideInScene(scene, withSleeves, solidBase, booleanFailed);
}

bool ImplantScenePart::CutHolesForImplants()
{
    return CutHolesForImplantsInScene(scene);
}

bool ImplantScenePart::CutOrAddInserts(bool cut, bool inserts)
{
    return CutOrAddInsertsInScene(scene, cut, inserts);
}

bool ImplantScenePart::CheckImplantsSafetyZones(std::wstring* first, std::wstring* second)
{
    return CheckSafetyZonesInScene(scene, first, second);
}

void ImplantScenePart::MergeAndExportInserts(const std::wstring& fileName)
{
    MergeAndExportImplantLayers(scene, true, fileName);
}

void ImplantScenePart::MergeAndExportSleeves(const std::wstring& fileName)
{
    MergeAndExportImplantLayers(scene, false, fileName);
}

} // namespace Implants
} // namespace Mivo
