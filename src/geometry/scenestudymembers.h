#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for the move flag, clearing and duplicating, the checks after loading,
// tooth values from the settings and the surgical guide sets. Geometry inherits this class;
// the code of its members reaches the rest of the scene through Self().
class SceneStudyMembers : public SceneMembers<SceneStudyMembers>
{
    friend class Geometry;

public:
    // --- Move flag (geometryshowexport.cpp) ---
    // Stores the move switch through which the object modes let the manipulator move the
    // selection, and repaints the views.
    void SetMoveFlag(bool value);
    // --- end of move flag ---

    // --- Clearing and duplicating (geometryclearduplicate.cpp) ---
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
    // --- end of clearing and duplicating ---

    // --- Models taken over and checks after loading ---
    // Selects another group or object when the selected one is gone (recorded into set).
    void CheckSelectedItem(History::HistorySet* set);
    // Jaw, gingiva and tooth colours from the settings.
    void SetDefaultColors();
    // --- end of models taken over and checks after loading ---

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

    // --- Roruro panel (geometryroruro.cpp) ---
    // --- end of roruro panel ---

    // --- Objects panel operations (geometryobjectspanel.cpp) ---
    // --- end of objects panel operations ---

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
