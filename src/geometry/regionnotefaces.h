#pragma once
// The faces a region note marks on the scene's objects.
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/historyset.h"

#include <cstdint>
#include <new>
#include <vector>

namespace Mivo {
namespace Geometry {

// Flag bit of a face that belongs to a region note; the face's second flag byte holds the id.
constexpr uint8_t kRegionNoteFaceBit = 0x02;

// Unmarks every face of note id on the objects; each object whose faces changed gets one
// face-flag command in set (none recorded without a set). True when any face was marked.
inline bool UnmarkRegionNoteFaces(Geometry* scene, const std::vector<GeometryObject*>& objects, uint8_t id,
                                  History::HistorySet* set)
{
    using History::Geometry::HistoryCommandGeometryObject;
    bool changed = false;
    for (GeometryObject* object : objects) {
        if (!object || !object->GetFaces())
            continue;
        Face* faces = object->GetFaces();
        HistoryCommandGeometryObject* command = nullptr;
        const uint32_t count = object->GetFaceCount();
        for (uint32_t i = 0; i < count; ++i) {
            Face& face = faces[i];
            if (!(face.flags & kRegionNoteFaceBit) || face.flags2 != id)
                continue;
            if (!command && set)
                command = new (std::nothrow) HistoryCommandGeometryObject(set, 5, scene, object, nullptr);
            if (command)
                command->AddFace(static_cast<int>(i));
            face.flags = static_cast<uint8_t>(face.flags & ~kRegionNoteFaceBit);
            face.flags2 = 0;
            changed = true;
        }
        if (command)
            set->Add(command);
    }
    return changed;
}

} // namespace Geometry
} // namespace Mivo
