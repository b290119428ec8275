#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Importing, exporting, printing and uploading the scene's meshes, and the medical card.
// The scene holds one (Geometry::Files()); the code of its members reaches the rest of the
// scene through Self().
class SceneFiles : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    // One binary STL file of every visible object (a group member only when its group is
    // visible), each through its current matrix, written by the export job behind the
    // scene's progress; true when the file was written.
    bool ExportVisibleObjects(const std::wstring& file);
    // One binary STL file per visible object into the folder prefix (ending in '/').
    void ExportVisibleObjectsSeperately(const std::wstring& prefix);
    // Computes the contacts unless the occlusion map is shown, remembers the colour-map
    // switch and turns it on; After... restores it (collisions computed again when that
    // mode is set).
    void BeforePrintOcclusion();
    void AfterPrintOcclusion();
    bool printOcclusionSavedColourMapOn = false;
    // Reads a mesh file through the importer of its extension and adds what it read as new
    // objects: free objects (tooth -1) with new type codes and the given name (else the
    // file's name), or the given tooth (the type code / 256: FDI 11-28, or 256 + FDI for the
    // lower jaw), optionally marked phantom. With centre, the meshes are first moved so that
    // the centre of their common bound box lies at the origin. The insertions go into set
    // when one is given. False, with the scene unchanged, when nothing usable was read.
    bool ImportGeometryObject(const std::wstring& file, const Importers::MeshImportSettings& options,
                              Utils::Progress* progress, int32_t tooth, const std::wstring& name,
                              History::HistorySet* set, bool phantom, bool centre = false);
    // Reads a jaw scan as the upper jaw model (type code 0, "Maxilla") or the lower one
    // (0x10000, "Mandible"), in place of the scene's model of that jaw; one undo step. With
    // centre, a scan of the other jaw of a pair already centred here gets that scan's shift,
    // so that a bite-registered pair stays in occlusion. False with the scene unchanged.
    bool ImportJawModel(const std::wstring& file, const Importers::MeshImportSettings& options,
                        Utils::Progress* progress, bool upper, bool centre);
    // What the last import could not put right and the user should know (faces whose
    // winding could not be made to agree); empty when there was nothing. Taken (and
    // cleared) by the window once the import's thread has ended.
    static std::wstring TakeImportNotice();
    // The shift that centring gave the last centred jaw scan of this scene (not stored).
    Math::Point jawCentringShift{0.0f, 0.0f, 0.0f};
    uint8_t jawCentringShiftSet = 0;
    // Takes over the study models (codes below 0x20000) of other in place of this scene's
    // own, as one undo step; the compared models of both scenes stay where they are.
    void ReplaceGeometryObjects(Geometry* other);
    // A new object of this scene, not added to it, that an upload file is written from: the
    // mesh of item (an object, or the shown member objects of a group) in its current
    // placement, preceded, when withScanBodies is set, by the scan bodies of the visible
    // implants on their implants. It carries the item's name; the caller deletes it. Null
    // without an item or when memory runs out; the scene is not changed.
    GeometryObject* CreateUploadObject(Moveable* item, bool withScanBodies) const;
};

} // namespace Geometry
} // namespace Mivo
