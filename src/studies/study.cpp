#include "studies/study.h"

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "studies/caseinformation.h"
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

constexpr uint32_t kPersonalInformation0 = 0x1880;
constexpr uint32_t kPersonalInformation1 = 0x1881;
constexpr uint32_t kPersonalInformation2 = 0x1882;

// Bytes between the read position and the end of the stream; 0 when unknown.
uint64_t BytesLeft(std::istream& stream)
{
    if (!stream.good())
        return 0;
    const std::istream::pos_type here = stream.tellg();
    if (here == std::istream::pos_type(-1))
        return 0;
    stream.seekg(0, std::ios::end);
    const std::istream::pos_type end = stream.tellg();
    stream.seekg(here);
    if (end == std::istream::pos_type(-1) || end < here)
        return 0;
    return static_cast<uint64_t>(end - here);
}

// A little-endian 32-bit value; 0 when the stream has run out.
uint32_t ReadU32(std::istream& stream)
{
    unsigned char bytes[4] = {0, 0, 0, 0};
    stream.read(reinterpret_cast<char*>(bytes), 4);
    if (stream.gcount() != 4)
        return 0;
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

QDate ReadDate(std::istream& stream)
{
    const int32_t day = static_cast<int32_t>(ReadU32(stream));
    const int32_t month = static_cast<int32_t>(ReadU32(stream));
    const int32_t year = static_cast<int32_t>(ReadU32(stream));
    return QDate(year, month, day);
}

} // namespace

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
    std::unique_ptr<PersonalInformation> record(new PersonalInformation);
    if (createFirstGeometry) {
        std::shared_ptr<Geometry::Geometry> first = CreateGeometry();
        currentGeometry = first;
    }
    personalInformation = record.release();
}

Study::~Study()
{
    delete personalInformation;
    personalInformation = nullptr;
    delete caseInformation;
    caseInformation = nullptr;
    // The scenes go while the study they report to still exists.
    currentGeometry.reset();
    geometries.clear();
}

Geometry::Geometry* Study::GetGeometry(int index) const
{
    return GetGeometryShared(index).get();
}

std::shared_ptr<Geometry::Geometry> Study::GetGeometryShared(int index) const
{
    const int32_t position = index == -1 ? activeGeometryIndex : index;
    if (static_cast<uint32_t>(position) >= geometries.size())
        return nullptr;
    return geometries[static_cast<size_t>(position)];
}

Geometry::Geometry* Study::GetActiveGeometry() const
{
    return GetGeometry(-1);
}

void Study::AddGeometry(const std::shared_ptr<Geometry::Geometry>& geometry)
{
    geometries.push_back(geometry);
    if (!currentGeometry)
        currentGeometry = geometry;
}

std::shared_ptr<Geometry::Geometry> Study::CreateGeometry()
{
    std::shared_ptr<Geometry::Geometry> geometry = std::make_shared<Geometry::Geometry>(this);
    geometry->AddObserver(this);
    geometries.push_back(geometry);
    return geometry;
}

void Study::RemoveModelSet(int index)
{
    if (static_cast<uint32_t>(index) >= geometries.size())
        return;
    if (index == activeGeometryIndex)
        activeGeometryIndex = 0;
    else if (index < activeGeometryIndex)
        --activeGeometryIndex; // the sets behind the removed one move down by one
    std::shared_ptr<Geometry::Geometry> removed = geometries[static_cast<size_t>(index)];
    geometries.erase(geometries.begin() + index);
    if (currentGeometry == removed)
        currentGeometry = geometries.empty() ? nullptr : geometries.back();
}

void Study::AddObserver(StudyObserver* observer)
{
    if (observer)
        observers.push_back(observer);
}

bool Study::LoadChunkPersonalInformation(std::istream& stream, uint32_t /*length*/, uint32_t id)
{
    PersonalInformation& record = *personalInformation;
    const bool fullAddress = id == kPersonalInformation2;
    const bool treatment = id == kPersonalInformation1 || id == kPersonalInformation2;

    struct TextField
    {
        std::wstring* target;
        bool present;
    };
    const TextField texts[] = {
        {&record.hiddenIdentificationNumber, true},
        {&record.firstName, true},
        {&record.lastName, true},
        {&record.identificationNumber, true},
        {&record.birthPlace, true},
        {&record.street, fullAddress},
        {&record.house, fullAddress},
        {&record.city, true},
        {&record.postCode, fullAddress},
        {&record.phone, true},
        {&record.email, true},
        {&record.note, true},
    };
    int failure = 0;
    for (const TextField& field : texts) {
        if (!field.present)
            continue;
        ++failure;
        if (!Utils::StringUtils::ReadWStringFromStream(stream, *field.target) && failure <= 8)
            Utils::Log("Study::LoadChunkPersonalInformation read error(%d)", failure);
    }
    record.birthDate = ReadDate(stream);

    const uint32_t photoFlag = ReadU32(stream);
    record.SetPhoto(nullptr);
    if (photoFlag == 1) {
        const uint32_t size = ReadU32(stream);
        std::unique_ptr<Images::InternalImage> picture(new (std::nothrow) Images::InternalImage(-1));
        if (!picture) {
            Utils::Log("Study::LoadChunkPersonalInformation memory error (9)");
            return false;
        }
        // A count beyond the bytes left is a damaged chunk: refuse it before allocating.
        if (size > BytesLeft(stream)) {
            Utils::Log("Study::LoadChunkPersonalInformation read error (11)");
            return false;
        }
        if (!picture->AllocateBuffer(size, std::wstring(), std::wstring())) {
            Utils::Log("Study::LoadChunkPersonalInformation memory error (10)");
            return false;
        }
        if (size > 0) {
            stream.read(reinterpret_cast<char*>(picture->GetBuffer()), static_cast<std::streamsize>(size));
            if (static_cast<uint64_t>(stream.gcount()) != size) {
                Utils::Log("Study::LoadChunkPersonalInformation read error (11)");
                return false;
            }
            if (QImage* decoded = picture->GetImage())
                record.SetPhoto(
                    new QImage(decoded->convertToFormat(QImage::Format_ARGB32, Qt::ThresholdDither)));
        }
    }
    if (treatment) {
        record.treatmentStart = ReadDate(stream);
        record.treatmentEnd = ReadDate(stream);
        record.treatmentCompleted = ReadU32(stream) == 1;
    }
    return true;
}

template <class Call> void Study::ForEachObserver(Call call)
{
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

} // namespace Studies
} // namespace Mivo
