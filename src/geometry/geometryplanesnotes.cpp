// Reference planes, guide lines, region and consultation notes with their painted regions
// and the study's pictures: how the scene creates each and records it for undo.
#include "geometry/geometry.h"

#include <QCoreApplication>

#include <memory>
#include <new>

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/regionbrush.h"
#include "geometry/regionnotefaces.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/historycommandinternalimage.h"
#include "images/internalimage.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/historycommandcustomplane.h"
#include "measurements/historycommandguideline.h"
#include "studies/historycommandconsultationnote.h"
#include "studies/historycommandregionnote.h"
#include "studies/regionnote.h"
#include "utils/colorcycle.h"

namespace Mivo {
namespace Geometry {

namespace HM = History::Measurements;

namespace {

std::wstring LabelText(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

History::Geometry::HistoryCommandGeometry* PlaneNoteSnapshot(Geometry* scene, History::HistorySet* set)
{
    return new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr);
}

// The picking lists are emptied and the drill-guide record reset, as every tool change does.
void ResetPickingState(GeometryParameters& p)
{
    p.planePoints.clear();
    p.pickedPoints.clear();
    p.viewLinePoints.clear();
    p.toolPoints.clear();
    p.drillGuideSettings = DrillGuideSettings();
}

Math::GeometryObjectPoint OnUpperJaw(float x, float y, float z)
{
    Math::GeometryObjectPoint point;
    point.point = Math::Point(x, y, z);
    point.typeCode = 0;
    point.faceIndex = 0;
    return point;
}

} // namespace

bool Geometry::AddCustomPlane(const Math::GeometryObjectPoint& point)
{
    const char* name = nullptr;
    int type = 0;
    switch (parameters.toolMode) {
    case 12:
        name = "Sagittal plane";
        type = 0;
        break;
    case 13:
        name = "Frontal plane";
        type = 1;
        break;
    case 14:
        // A horizontal plane takes three picks: the pick first completes a plane that
        // still needs points.
        for (Measurements::CustomPlane* plane : planes)
            if (plane && plane->AppendPoint(point, nullptr))
                return true;
        name = "Horizontal plane";
        type = 2;
        break;
    default:
        return false;
    }
    auto* plane = new (std::nothrow) Measurements::CustomPlane(this, LabelText(name), point.point, type);
    auto* set = new (std::nothrow) History::HistorySet;
    if (!plane || !set) {
        delete plane;
        delete set;
        return false;
    }
    plane->points[0] = point;
    plane->pointSet[0] = true;
    set->Add(new (std::nothrow) HM::HistoryCommandCustomPlane(set, 2, this, plane, -1));
    set->Add(PlaneNoteSnapshot(this, set));
    History::HistoryManager::Instance().AddSet(set);
    planes.push_back(plane);
    parameters.selectedPlane = static_cast<int32_t>(planes.size()) - 1;
    Changed2();
    Modified();
    Changed1();
    return true;
}

void Geometry::AddCoordinatePlanes()
{
    struct Axis
    {
        const wchar_t* name;
        Math::Point second;
        Math::Point third;
    };
    static const Axis axes[3] = {
        {L"XZ", Math::Point(1, 0, 0), Math::Point(0, 1, 0)},
        {L"XY", Math::Point(1, 0, 0), Math::Point(0, 0, 1)},
        {L"YZ", Math::Point(0, 1, 0), Math::Point(0, 0, 1)},
    };
    bool present[3] = {false, false, false};
    for (const Measurements::CustomPlane* plane : planes)
        for (int i = 0; i < 3; ++i)
            if (plane && plane->name == axes[i].name)
                present[i] = true;
    if (present[0] && present[1] && present[2])
        return;
    auto* set = new (std::nothrow) History::HistorySet;
    if (!set)
        return;
    for (int i = 0; i < 3; ++i) {
        if (present[i])
            continue;
        auto* plane = new (std::nothrow) Measurements::CustomPlane(this, axes[i].name, Math::Point(0, 0, 0), 2);
        if (!plane)
            continue;
        plane->points[0] = OnUpperJaw(0, 0, 0);
        plane->pointSet[0] = true;
        set->Add(new (std::nothrow) HM::HistoryCommandCustomPlane(set, 2, this, plane, -1));
        set->Add(PlaneNoteSnapshot(this, set));
        plane->AppendPoint(OnUpperJaw(axes[i].second.x, axes[i].second.y, axes[i].second.z), set);
        plane->AppendPoint(OnUpperJaw(axes[i].third.x, axes[i].third.y, axes[i].third.z), set);
        planes.push_back(plane);
    }
    History::HistoryManager::Instance().AddSet(set);
}

bool Geometry::AddGuideLine(const Math::GeometryObjectPoint& point)
{
    for (Measurements::GuideLine* line : guideLines)
        if (line && !line->IsComplete() && line->AppendPoint(point))
            return true;
    auto* line = new (std::nothrow)
        Measurements::GuideLine(this, LabelText(QT_TRANSLATE_NOOP("QLabel", "Guide")), point.point);
    auto* set = new (std::nothrow) History::HistorySet;
    if (!line || !set) {
        delete line;
        delete set;
        return false;
    }
    line->points[0] = point;
    line->pointSet[0] = true;
    set->Add(new (std::nothrow) HM::HistoryCommandGuideLine(set, 2, this, line, -1));
    set->Add(PlaneNoteSnapshot(this, set));
    History::HistoryManager::Instance().AddSet(set);
    guideLines.push_back(line);
    Changed0();
    Modified();
    Changed1();
    return true;
}

namespace {

// No free id: the custom layout reads 255 as "no note", while 0 names a note.
constexpr unsigned char kNoNote = 255;

bool FindFreeId(const std::map<uint8_t, Studies::RegionNote*>& notes, uint8_t* id)
{
    for (unsigned candidate = 0; candidate < 255; ++candidate) {
        if (notes.find(static_cast<uint8_t>(candidate)) == notes.end()) {
            *id = static_cast<uint8_t>(candidate);
            return true;
        }
    }
    return false;
}

// The colour of a note made without one: that of the newest region note (alpha 1), or
// the next of the colour cycle while there is none.
ColorRGBA DefaultNoteColour(const std::map<uint8_t, Studies::RegionNote*>& regionNotes)
{
    if (!regionNotes.empty() && regionNotes.rbegin()->second) {
        const ColorRGBA& last = regionNotes.rbegin()->second->colour;
        return ColorRGBA(last.red, last.green, last.blue, 1.0f);
    }
    std::wstring name;
    const uint32_t packed = Utils::GetNextColor(name);
    return ColorRGBA(float(packed & 0xFF) / 255.0f, float((packed >> 8) & 0xFF) / 255.0f,
                     float((packed >> 16) & 0xFF) / 255.0f, 1.0f);
}

} // namespace

template <class Command>
static unsigned char AddNoteTo(Geometry* scene, std::map<uint8_t, Studies::RegionNote*>& notes, uint8_t& current,
                               const std::wstring& text, int year, int month, int day, bool colourGiven, float red,
                               float green, float blue, float alpha)
{
    uint8_t id = 0;
    if (!FindFreeId(notes, &id))
        return kNoNote;
    auto* note = new (std::nothrow) Studies::RegionNote(scene);
    if (!note)
        return id;
    auto* set = new (std::nothrow) History::HistorySet;
    if (!set) {
        delete note;
        return kNoNote;
    }
    set->Add(PlaneNoteSnapshot(scene, set));
    GeometryParameters& p = scene->GetParameters();
    ResetPickingState(p);
    p.toolMode = 21;
    note->colour = colourGiven ? ColorRGBA(red, green, blue, alpha) : DefaultNoteColour(scene->regionNotes);
    note->text = text;
    note->year = year;
    note->month = month;
    note->day = day;
    note->id = id;
    notes[id] = note;
    current = id;
    set->Add(new (std::nothrow) Command(set, 2, scene, note, int(id)));
    History::HistoryManager::Instance().AddSet(set);
    scene->Modified();
    scene->Changed2();
    scene->Changed1();
    return id;
}

unsigned char Geometry::AddNote(const std::wstring& text, int year, int month, int day, bool colourGiven, float red,
                                float green, float blue, float alpha)
{
    return AddNoteTo<HM::HistoryCommandRegionNote>(this, regionNotes, currentRegionNoteId, text, year, month, day,
                                                   colourGiven, red, green, blue, alpha);
}

unsigned char Geometry::AddConsultationNote(const std::wstring& text, int year, int month, int day,
                                            bool colourGiven, float red, float green, float blue, float alpha)
{
    return AddNoteTo<HM::HistoryCommandConsultationNote>(this, consultationNotes, currentConsultationNoteId, text,
                                                         year, month, day, colourGiven, red, green, blue, alpha);
}

void Geometry::SelectRegionNoteForPainting(unsigned char id)
{
    auto* set = new (std::nothrow) History::HistorySet;
    if (set)
        set->Add(PlaneNoteSnapshot(this, set));
    ResetPickingState(parameters);
    parameters.toolMode = 21;
    currentRegionNoteId = id;
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    Modified();
    Changed2();
    Changed1();
}

bool Geometry::PaintRegionNote(const Math::GeometryObjectPoint& point)
{
    const uint8_t id = currentRegionNoteId;
    const auto found = regionNotes.find(id);
    if (found != regionNotes.end() && found->second && !found->second->visible)
        return false;
    GeometryObject* object = GetGeometryObjectOfType(point.typeCode);
    if (!object || !object->GetFaces() || !object->GetVertices())
        return false;
    if (!regionBrush) {
        regionBrush = new (std::nothrow) RegionBrush;
        if (!regionBrush)
            return false;
        regionBrush->set = new (std::nothrow) History::HistorySet;
        pointDragCode = 8;
    }
    History::Geometry::HistoryCommandGeometryObject*& command = regionBrush->faces[object];
    if (!command && regionBrush->set) {
        command = new (std::nothrow) History::Geometry::HistoryCommandGeometryObject(regionBrush->set, 5, this, object,
                                                                                    nullptr);
        if (command)
            regionBrush->set->Add(command);
    }
    const float radius = 1.5f;
    Face* faces = object->GetFaces();
    const Vertex* vertices = object->GetVertices();
    const uint32_t vertexCount = object->GetVertexCount();
    const uint32_t faceCount = object->GetFaceCount();
    for (uint32_t i = 0; i < faceCount; ++i) {
        Face& face = faces[i];
        if ((face.flags & kRegionNoteFaceBit) && face.flags2 == id)
            continue;
        const uint32_t corners[3] = {face.a, face.b, face.c};
        bool near = false;
        for (uint32_t corner : corners)
            if (corner < vertexCount && vertices[corner].position.DistanceTo(point.point) < radius)
                near = true;
        if (!near)
            continue;
        if (command)
            command->AddFace(static_cast<int>(i));
        face.flags = static_cast<uint8_t>(face.flags | kRegionNoteFaceBit);
        face.flags2 = id;
    }
    UpdateVertexBuffers(0);
    Changed2();
    return true;
}

void Geometry::AddInternalImage(Images::InternalImage* image, History::HistorySet* set, bool notifyPictures)
{
    if (!image)
        return;
    const int index = static_cast<int>(internalImages.size());
    auto* command = new (std::nothrow) History::Images::HistoryCommandInternalImage(set, 2, this, image, index);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    image->ClearObservers();
    image->AddObserver(this);
    internalImages.push_back(image);
    Changed1();
    if (notifyPictures)
        OnImageContentsChanged();
    Modified();
}

} // namespace Geometry
} // namespace Mivo
