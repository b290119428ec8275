/*
 * Keeps the scenes of one study and relays what happens in them to the views. CreateGeometry
 * builds a scene, gives it its parts, registers the study as its observer and appends it to the
 * list. From then on the scene's On... callbacks arrive here and are passed to the registered
 * study observers in order of registration. The current scene is tracked in two ways, an index
 * used for look-ups and a shared pointer, and neither updates the other. The study also owns its
 * interview, schedule, diagnostic and personal records through raw pointers, which its destructor
 * frees.
 */
#include "studies/study.h"

#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryscenepart.h"
#include "geometry/geometry.h"
#include "geometry/scenepanels.h"
#include "images/internalimage.h"
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/treatmentschedule.h"
#include "scene/registersceneparts.h"
#include "studies/caseinformation.h"
#include "studies/notescene.h"
#include "studies/notescenepart.h"
#include "studies/personalinformation.h"
#include "studies/studyobserver.h"
#include "utils/log.h"
#include "utils/stringutils.h"

#include <QImage>

#include <algorithm>
#include <limits>

namespace Mivo {
namespace Studies {

namespace {

// Frees the records and empties the list, so no dangling pointers stay behind. A null entry does
// no harm, since deleting null does nothing.
template <class Record> void DeleteRecords(std::vector<Record*>& records)
{
    for (Record* record : records)
        delete record;
    records.clear();
}

} // namespace

// The active index starts at 0 even when no scene is created; look-ups then give null until a
// scene is added.
Study::Study(bool createFirstGeometry)
    : progress(nullptr), activeGeometryIndex(0), zeroModel(0), skipRecentFiles(0),
      spareFlag(0), imageRange{-1, -1, -1, -1}, requestKind(1),
      fileMagic(ApplicationSettings::ApplicationSettings::Instance().GetStudyFileTag()), loaded(0),
      modified(1), savedToFile(0), olderModelLoaded(0), importSucceeded(0), motionImported(0),
      saveForUpload(0), showAttachmentWarning(1), comparison(0), skipVolume(0), skipOldObjectNormals(0),
      caseInformation(nullptr), firstGeometryPending(1), superimposition(0), personalInformation(nullptr),
      importTypeCode(-1), currentCephalometry(-1)
{
    layers.AddObserver(this);
    // Held by a smart pointer until the end of the constructor: if creating the scene throws, the
    // destructor does not run and a raw member would leak. Until the release below,
    // personalInformation is null.
    std::unique_ptr<PersonalInformation> record(new PersonalInformation);
    if (createFirstGeometry) {
        // CreateGeometry does not touch currentGeometry, so it is set here; the new scene has
        // position 0, which matches the active index.
        std::shared_ptr<Geometry::Geometry> first = CreateGeometry();
        currentGeometry = first;
    }
    personalInformation = record.release();
}

Study::~Study()
{
    DeleteRecords(interviews);
    DeleteRecords(doctorInterviews);
    DeleteRecords(treatmentSchedules);
    DeleteRecords(diagnostics);
    delete personalInformation;
    personalInformation = nullptr;
    delete caseInformation;
    caseInformation = nullptr;
    // The scenes go while the study they report to still exists.
    currentGeometry.reset();
    // Both this list and currentGeometry hold a share of the scene, so both must let go here. A
    // share left in either would keep the scene alive until the members are destroyed, after this
    // body has ended.
    geometries.clear();
}

// The raw pointer carries no ownership: it stays valid only while the list or another shared
// pointer still holds the scene.
Geometry::Geometry* Study::GetGeometry(int index) const
{
    return GetGeometryShared(index).get();
}

std::shared_ptr<Geometry::Geometry> Study::GetGeometryShared(int index) const
{
    // Index -1 stands for the active scene.
    const int32_t position = index == -1 ? activeGeometryIndex : index;
    // The unsigned cast lets one test reject both ends: with two scenes, 2 is too large, and -2
    // becomes 4294967294 and is rejected too. An empty list rejects even 0.
    if (static_cast<uint32_t>(position) >= geometries.size())
        return nullptr;
    return geometries[static_cast<size_t>(position)];
}

// Goes by activeGeometryIndex, not by currentGeometry, so the two can name different scenes.
Geometry::Geometry* Study::GetActiveGeometry() const
{
    return GetGeometry(-1);
}

void Study::SetSidePanelShown(bool shown)
{
    // Applies to all scenes of the study, not just the active one. Null entries are skipped
    // because AddGeometry stores whatever pointer it is given.
    for (const std::shared_ptr<Geometry::Geometry>& geometry : geometries)
        if (geometry)
            geometry->Panels().SetImplantsPanelShown(shown);
}

// Takes the scene as it comes: unlike CreateGeometry, it adds no parts and does not register the
// study as observer. Only the first scene added while none is current becomes the current one.
void Study::AddGeometry(const std::shared_ptr<Geometry::Geometry>& geometry)
{
    geometries.push_back(geometry);
    if (!currentGeometry)
        currentGeometry = geometry;
}

void Study::GiveSceneParts(Geometry::Geometry& scene)
{
    // The notes' part first: a press tries the region notes' boxes before the other parts'
    // handles.
    scene.AddScenePart(std::make_unique<NoteScenePart>(scene));
    Geometry::RegisterSceneParts(scene);
}

// The scene returned has its parts but is neither in the list nor observed yet; CreateGeometry
// does both.
std::shared_ptr<Geometry::Geometry> Study::MakeScene()
{
    auto scene = std::make_shared<Geometry::Geometry>(this);
    GiveSceneParts(*scene);
    return scene;
}

void Study::RemovePictureFromLayout(int32_t number, History::HistorySet* set)
{
    // The qualifier selects the free function of the namespace; without it the name would resolve
    // to this member.
    Studies::RemovePictureFromLayout(*this, number, set);
}

// The new scene goes to the end of the list, and the active index stays as it was.
std::shared_ptr<Geometry::Geometry> Study::CreateGeometry()
{
    std::shared_ptr<Geometry::Geometry> geometry = MakeScene();
    geometry->AddObserver(this);
    geometries.push_back(geometry);
    return geometry;
}

// Null is ignored, but duplicates are not filtered: an observer added twice gets each call twice.
// The study does not delete its observers.
void Study::AddObserver(StudyObserver* observer)
{
    if (observer)
        observers.push_back(observer);
}

template <class Call> void Study::ForEachObserver(Call call)
{
    // Walks by index and reads the size anew each round, so an observer may add another during its
    // call. The list may reallocate then, which would break an iterator; the newcomer is called in
    // the same pass.
    for (size_t i = 0; i < observers.size(); ++i)
        call(observers[i]);
}

void Study::NotifyActionsChanged()
{
    ForEachObserver([](StudyObserver* o) { o->UpdateActions(); });
}

void Study::NotifyObjectsChanged()
{
    ForEachObserver([](StudyObserver* o) { o->OnObjectsChanged(); });
}

void Study::NotifyLayersChanged()
{
    ForEachObserver([](StudyObserver* o) { o->OnLayersChanged(); });
}

void Study::NotifyVolumeViewsChanged()
{
    ForEachObserver([](StudyObserver* o) { o->RepaintVolumeViews(); });
}

// Sets the flag without telling the observers.
void Study::SetModified()
{
    modified = 1;
}

void Study::UpdateVertexBuffers()
{
    // The vertex buffers belong to the view layer; the active scene rebuilds them there.
}

void Study::NotifyCustomLayoutChanged()
{
    ForEachObserver([](StudyObserver* o) { o->UpdateLayoutContents(); });
}

void Study::NotifyCustomLayoutCellChanged(int cell)
{
    ForEachObserver([cell](StudyObserver* o) { o->UpdateLayoutCell(cell); });
}

void Study::NotifyViewsChanged()
{
    ForEachObserver([](StudyObserver* o) { o->RepaintViews(); });
}

void Study::OnModelViewsChanged()
{
    ForEachObserver([](StudyObserver* o) { o->RepaintModelViews(); });
}

void Study::OnViewsChanged()
{
    NotifyViewsChanged();
}

void Study::OnActionsChanged()
{
    NotifyActionsChanged();
}

void Study::OnObjectsChanged()
{
    NotifyObjectsChanged();
}

void Study::OnContentsChanged()
{
    ForEachObserver([](StudyObserver* o) {
        o->RefreshPicturesPanel();
        o->UpdateLayoutContents();
    });
}

void Study::OnSetCamera(Math::Point* centre, Math::Point* angles, float zoom, History::HistorySet* set)
{
    ForEachObserver([&](StudyObserver* o) { o->SetCamera(centre, angles, zoom, set); });
}

void Study::OnSetCameraZYX(Math::Point* centre, Math::Point* angles, float zoom, History::HistorySet* set)
{
    ForEachObserver([&](StudyObserver* o) { o->SetCameraZYX(centre, angles, zoom, set); });
}

void Study::OnSetViewCamera(Math::Point* centre, Math::Point* angles, float zoom, int view,
                            History::HistorySet* set)
{
    ForEachObserver([&](StudyObserver* o) { o->SetViewCamera(centre, angles, zoom, view, set); });
}

void Study::OnSetViewJaws(bool upper, bool lower, int view, History::HistorySet* set)
{
    ForEachObserver([&](StudyObserver* o) { o->SetViewJawsShown(upper, lower, view, set); });
}

void Study::OnSetJaws(bool upper, bool lower, History::HistorySet* set)
{
    ForEachObserver([&](StudyObserver* o) { o->SetJawsShown(upper, lower, set); });
}

// All observers receive the same pointers, so a later one that writes replaces an earlier one's
// result. Without observers the caller's values stay unchanged, so they should be initialised
// beforehand.
void Study::OnGetCamera(Math::Point* centre, Math::Point* angles, float* zoom)
{
    ForEachObserver([&](StudyObserver* o) { o->GetCamera(centre, angles, zoom); });
}

void Study::OnTwoPointLabel(double x1, double y1, double x2, double y2,
                            const std::vector<std::wstring>& lines, int colour, int a, int b)
{
    ForEachObserver([&](StudyObserver* o) { o->DrawLabelBubbles(x1, y1, x2, y2, lines, colour, a, b); });
}

void Study::OnLabelAtDevice(float x, float y, const std::wstring& text, int colour, float pointSize)
{
    ForEachObserver([&](StudyObserver* o) { o->DrawTextAtDevice(x, y, text, colour, pointSize); });
}

void Study::OnLabelAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize)
{
    ForEachObserver([&](StudyObserver* o) { o->DrawTextAtPixel(x, y, text, colour, pointSize); });
}

int32_t Study::OnGetTextWidth(const std::wstring& text)
{
    // Only the first observer is asked.
    return observers.empty() ? 0 : observers.front()->GetTextWidth(text);
}

// The one value passes through the observers in turn, so changes made in place accumulate: if two
// observers each doubled 1.5, the caller would get 6.
void Study::OnScaleViewValue(int32_t a, int32_t b, float* value)
{
    ForEachObserver([&](StudyObserver* o) { o->ScaleViewValue(a, b, value); });
}

void Study::OnModified()
{
    SetModified();
}

void Study::OnSidePanelsChanged()
{
    ForEachObserver([](StudyObserver* o) { o->UpdateTabWidgets(); });
}

void Study::OnLandmarkPreview(int32_t landmark)
{
    ForEachObserver([landmark](StudyObserver* o) { o->ShowCephalometryPointPreview(landmark); });
}

void Study::OnLiveTable(int32_t shown)
{
    ForEachObserver([shown](StudyObserver* o) { o->ShowCephalometryLiveTable(shown != 0); });
}

void Study::OnSpare(int32_t value)
{
    ForEachObserver([value](StudyObserver* o) { o->SpareNotification(value); });
}

void Study::SetCephalometryPanelVisible(bool visible)
{
    for (const std::shared_ptr<Geometry::Geometry>& scene : geometries) {
        if (!scene)
            continue;
        Cephalometry::Cephalometry* tracing = Cephalometry::PartOf(scene).GetCephalometry();
        // The jaws are hidden only where a tracing exists; opening the panel on a scene without
        // one leaves them shown.
        const bool hide = tracing && visible;
        if (hide) {
            // The walk goes on at the first landmark still to place.
            tracing->SelectPoint(-1, nullptr, false);
            tracing->NextStep(nullptr, false);
        }
        // Runs in both directions: closing the panel shows both jaws again in views 0 to 5,
        // whatever was shown before it opened.
        for (int view = 0; view < 6; ++view)
            Cephalometry::PartOf(scene).SetViewJawsVisible(!hide, !hide, view, nullptr);
        // Follows the requested visibility rather than the tracing, so a scene without a tracing
        // gets its tab as well.
        scene->Panels().ShowCephalometryTab(visible, false, nullptr);
    }
}

} // namespace Studies
} // namespace Mivo
