/*
 * Gathers the notes of a study into one flat list. Both public functions pass the note map they
 * want, as a pointer to member, to one shared walk that picks the model sets and has Append stamp
 * and add the notes. The list holds the same pointers as the maps, so it is usable only while
 * those notes live.
 */
#include "studies/regionnotecollectors.h"

#include "geometry/geometry.h"
#include "studies/regionnote.h"
#include "studies/study.h"

#include <cstdint>
#include <map>

namespace Mivo {
namespace Studies {

namespace {

using NoteMap = std::map<uint8_t, RegionNote*>;

void Append(const NoteMap& notes, int32_t sceneIndex, bool stampScene, std::vector<RegionNote*>& list)
{
    for (const auto& entry : notes) { // a std::map: ascending ids
        RegionNote* note = entry.second;
        if (!note)
            continue;
        // The map key is the id that counts; whatever id the note carried is overwritten.
        note->id = entry.first;
        if (stampScene)
            note->sceneIndex = sceneIndex;
        list.push_back(note);
    }
}

std::vector<RegionNote*> Collect(const Study* study, bool activeOnly, bool firstOnly,
                                 NoteMap Geometry::Geometry::*member)
{
    std::vector<RegionNote*> list;
    if (!study)
        return list;
    if (firstOnly || activeOnly) {
        const Geometry::Geometry* geometry = firstOnly ? study->GetGeometry(0) : study->GetActiveGeometry();
        // Stamping is off, so the 0 is not used and the notes keep their earlier sceneIndex.
        if (geometry)
            Append(geometry->*member, 0, false, list);
        return list;
    }
    for (int i = 0; i < study->GetGeometryCount(); ++i) {
        // A null model set is skipped but still counted, so the indices of later sets do not
        // shift.
        if (const Geometry::Geometry* geometry = study->GetGeometry(i))
            Append(geometry->*member, i, true, list);
    }
    return list;
}

} // namespace

std::vector<RegionNote*> CollectRegionNotes(const Study* study, bool activeOnly, bool firstOnly)
{
    return Collect(study, activeOnly, firstOnly, &Geometry::Geometry::regionNotes);
}

std::vector<RegionNote*> CollectConsultationNotes(const Study* study, bool activeOnly, bool firstOnly)
{
    return Collect(study, activeOnly, firstOnly, &Geometry::Geometry::consultationNotes);
}

} // namespace Studies
} // namespace Mivo
