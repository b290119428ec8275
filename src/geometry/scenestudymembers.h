#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for loading and importing, clearing and duplicating, exports, printing
// the occlusion, study locks, jaw motion recordings, tooth values from the settings and the
// orientation panel. Geometry inherits this class; the code of its members reaches the rest of
// the scene through Self().
class SceneStudyMembers : public SceneMembers<SceneStudyMembers>
{
    friend class Geometry;

public:
    // --- Show all, move flag and export (geometryshowexport.cpp) ---
    // Stores the move switch through which the object modes let the manipulator move the
    // selection, and repaints the views.
    void SetMoveFlag(bool value);
    // Makes every group and every ungrouped object visible as one undo step (none when
    // nothing changed), then notifies.
    void ShowAllObjects();
    // One binary STL file of every visible object (a group member only when its group is
    // visible), each through its current matrix, written by the export job behind the
    // scene's progress; true when the file was written.
    bool ExportVisibleObjects(const std::wstring& file);
    // --- end of show all, move flag and export ---

    // --- Clearing, duplicating and exporting (geometryclearduplicate.cpp) ---
    // Tool mode 0, not recorded.
    void ClearToolMode();
    // Unmarks every face of the region note with this id, as one undo step (none when no
    // face was marked or the note does not exist).
    void ClearNoteRegion(uint8_t id);
    // A copy of the selected object (mirrored: x negated, faces still outward) or of the
    // selected group, selected afterwards, as one undo step.
    void DuplicateSelectedObject(bool mirrored);
    void DuplicateSelectedGroup(bool mirrored);
    // One binary STL file per visible object into the folder prefix (ending in '/').
    void ExportVisibleObjectsSeperately(const std::wstring& prefix);
    // The medical card PDF beside the study file; false when the card job could not run.
    bool GenerateMedicalCard(Studies::Study* study);
    // Counting up from the source code, the first code no object uses (see the copy rules
    // of the object classes).
    int GetTypeCodeForCopy(int sourceCode) const;
    // --- end of clearing, duplicating and exporting ---

    // --- Printing the occlusion (geometryprintocclusion.cpp) ---
    // Computes the contacts unless the occlusion map is shown, remembers the colour-map
    // switch and turns it on; After... restores it (collisions computed again when that
    // mode is set).
    void BeforePrintOcclusion();
    void AfterPrintOcclusion();
    bool printOcclusionSavedColourMapOn = false;
    // --- end of printing the occlusion ---

    // --- Loading and importing ---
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
    // --- end of loading and importing ---

    // --- Models taken over and checks after loading ---
    // Takes over the study models (codes below 0x20000) of other in place of this scene's
    // own, as one undo step; the compared models of both scenes stay where they are.
    void ReplaceGeometryObjects(Geometry* other);
    // Selects another group or object when the selected one is gone (recorded into set).
    void CheckSelectedItem(History::HistorySet* set);
    // Jaw, gingiva and tooth colours from the settings.
    void SetDefaultColors();
    // --- end of models taken over and checks after loading ---

    // --- Study locks (geometrylocks.cpp) ---
    // --- end of study locks ---

    // --- CBCT slice views (geometrycbctviews.cpp) ---
    // --- end of CBCT slice views ---

    // --- Tooth value changes from the settings (geometrytoothvalues.cpp) ---
    // The settings dialog's OK reports each tooth value (FDI number, second pivot distance)
    // it changed while this scene is open. Nothing the scene draws or measures is derived from
    // those values, so the report changes no object, records no undo step and notifies no
    // observer; the scene only keeps the values it was told of, newest per tooth.
    void ToothValueChanged(int32_t tooth, double value);
    const std::map<int32_t, double>& GetReportedToothValues() const { return reportedToothValues; }
    std::map<int32_t, double> reportedToothValues;
    // --- end of tooth value changes from the settings ---

    // --- Jaw motion recordings (geometryjawmotion.cpp) ---
    // The frontal picture shown beside the model for the articulator (-1 none) and its
    // placement: component 0 X, 1 Y, 2 Z, 3 rotation. A placement change of 0.001 or less
    // is ignored.
    int32_t GetFrontalPictureIndex() const;
    void SetFrontalPictureIndex(int index, bool record);
    float GetFrontalPicturePlacement(int component) const;
    void SetFrontalPicturePlacement(int component, float value, bool record);
    // --- end of jaw motion recordings ---

    // --- Roruro panel (geometryroruro.cpp) ---
    // --- end of roruro panel ---

    // --- Objects panel operations (geometryobjectspanel.cpp) ---
    // --- end of objects panel operations ---

    // --- Phantom teeth, locks and uploads (geometryobjectslocks.cpp) ---
    // A new object of this scene, not added to it, that an upload file is written from: the
    // mesh of item (an object, or the shown member objects of a group) in its current
    // placement, preceded, when withScanBodies is set, by the scan bodies of the visible
    // implants on their implants. It carries the item's name; the caller deletes it. Null
    // without an item or when memory runs out; the scene is not changed.
    GeometryObject* CreateUploadObject(Moveable* item, bool withScanBodies) const;
    // --- end of phantom teeth, locks and uploads ---

    // --- Orientation, wax-up and surgical guide (geometryorientationpanel.cpp) ---
    // Sets every group's and every ungrouped object's lower-jaw (follows the base matrix),
    // before-treatment and after-treatment flags to whether its id (group id, or object type
    // code) is in the matching list. One committed undo step; nothing is recorded when no
    // flag changes. Grouped objects are left alone: their group stands for them.
    void SetSurgicalGuideSets(const std::vector<uint32_t>& lowerJaw,
                              const std::vector<uint32_t>& beforeTreatment,
                              const std::vector<uint32_t>& afterTreatment);
    // Frankfurt plane from the four picked points (world coordinates through each point's
    // object): the plane of the first three, the pair (second and third point for the first
    // method, first and third for the second) and the fourth point fixing the origin on the
    // pair's line. Nothing happens unless exactly four points are picked or when the points
    // give no frame.
    void OrientByFrankfurtPlaneFirstMethod();
    void OrientByFrankfurtPlaneSecondMethod();
    // Scene orientation = translation by origin x the inverse of the rotation whose rows are
    // m x n, m and n; one undo step, ends the picking.
    void SetOrientationFromFrame(const Math::Point& origin, const Math::Vector& m, const Math::Vector& n);
    // Ends Frankfurt picking: a scene snapshot as one undo step, the picked points emptied,
    // the tool mode back to 0.
    void CancelPickingFrankfurtPoints();
    // --- end of orientation, wax-up and surgical guide ---
};

} // namespace Geometry
} // namespace Mivo
