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
    // Counting up from the source code, the first code no object uses (see the copy rules
    // of the object classes).
    int GetTypeCodeForCopy(int sourceCode) const;
    // --- end of clearing, duplicating and exporting ---

    // --- Printing the occlusion (geometryprintocclusion.cpp) ---
    // --- end of printing the occlusion ---

    // --- Loading and importing ---


    // --- end of loading and importing ---

    // --- Models taken over and checks after loading ---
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
    // --- end of jaw motion recordings ---

    // --- Roruro panel (geometryroruro.cpp) ---
    // --- end of roruro panel ---

    // --- Objects panel operations (geometryobjectspanel.cpp) ---
    // --- end of objects panel operations ---

    // --- Phantom teeth, locks and uploads (geometryobjectslocks.cpp) ---
    // --- end of phantom teeth, locks and uploads ---

    // --- Orientation, wax-up and surgical guide (geometryorientationpanel.cpp) ---
    // Sets every group's and every ungrouped object's lower-jaw (follows the base matrix),
    // before-treatment and after-treatment flags to whether its id (group id, or object type
    // code) is in the matching list. One committed undo step; nothing is recorded when no
    // flag changes. Grouped objects are left alone: their group stands for them.
    void SetSurgicalGuideSets(const std::vector<uint32_t>& lowerJaw,
                              const std::vector<uint32_t>& beforeTreatment,
                              const std::vector<uint32_t>& afterTreatment);
    // --- end of orientation, wax-up and surgical guide ---
};

} // namespace Geometry
} // namespace Mivo
