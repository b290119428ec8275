#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for the active bracket, the bracket and attachment libraries,
// attachments on teeth and the wafer outline. Their code is in brackets/, arches/ and
// geometry/. Geometry inherits this class; the code of its members reaches the rest of the
// scene through Self().
class SceneBracketsMembers : public SceneMembers<SceneBracketsMembers>
{
    friend class Geometry;

public:
    // --- Wafer outline and the appliance panels' requests (geometrywafer.cpp) ---
    // The wafer record: the heights over the maxilla and the mandible and the outline
    // picked in the views. The scene has a wafer once the outline holds three points.
    float waferMaxillaHeight = 0.0f;
    float waferMandibleHeight = 0.0f;
    std::vector<Math::Point> waferOutline;
    bool HasWafer() const { return waferOutline.size() >= 3; }
    // Set by BeginWafer: while no tool mode runs, points picked on the models extend the
    // outline. Cleared when the outline is cancelled or taken by CreateWafer.
    uint8_t waferPicking = 0;
    // Appends a picked point (in world coordinates) to the outline; one undo step.
    bool AddWaferOutlinePoint(const Math::GeometryObjectPoint& point);
    // Clips each placed arch wire to the contact points of its jaw's bracketed teeth, one
    // undo step; false when no wire changed.
    bool CalculateBeginEndShape();
    // Starts a new outline while none is complete: one undo step, the outline and the picked
    // points cleared, notified. Nothing once the outline is complete.
    void BeginWafer();
    // Empties a complete outline as one undo step; nothing for an incomplete one.
    void CancelWafer();
    // Both heights as one undo step of their own, then notified.
    void SetWaferHeights(float maxilla, float mandible);
    // Picking of the brackets' tooth points stays open while this is on.
    bool IsToothMeasuringMode() const { return toothMeasuringMode; }
    void SetToothMeasuringMode(bool on) { toothMeasuringMode = on; }
    bool toothMeasuringMode = false;
    // The arch measures of the semi-automatic set-up, zero in a new scene: upper contour
    // length, upper width 3-3, upper width 6-6, lower contour length, lower width 3-3, lower
    // width 6-6, upper height, lower height.
    float archParameters[8] = {};
    // The tooth's bracket made outside the scene (Brackets::BracketScenePart).
    void AdoptToothBracket(int index, Brackets::Bracket* bracket);
    // --- end of wafer outline and the appliance panels' requests ---

    // --- Active bracket ---
    void SetActiveBracket(int tooth);
    void ToggleActiveBracket(int tooth);
    // --- end of active bracket ---

    // --- Working with the active bracket (Brackets::BracketScenePart) ---
    bool SetActiveBracketAngulation(float degrees, bool record);
    bool SetActiveBracketDistanceToPrevious(float value, bool record);
    bool SetActiveBracketLibrary(int library);
    bool SetActiveBracketHeight(float value, bool record);
    bool SetActiveBracketParam3(float value, bool record);
    bool SetActiveBracketOffset(float value, bool keepInvalid);
    bool SetActiveBracketNr(int number);
    void RotateActiveBracketByKey();
    void RotateActiveBracketByKeyBack();
    int GetMode() const;
    // The brackets panel is shown: brackets are drawn and picked.
    void ShowIPATab(bool shown);
    bool IsIPATabShown() const;
    // The motion panel is shown: motion appliances are drawn. Stored only, no notification.
    void ShowMotionTab(bool shown);
    // Each bracket on its shown tooth, the active one with its handles (the brackets' scene
    // part, Brackets::BracketScenePart, draws them).
    void OGLRenderBrackets();
    // The bracket measurement chosen in the measurement choice windows (0 none, 1..7 the
    // position measures A1, A2, B, C, D1, D2, E); drawn at the active bracket. Not stored.
    int32_t BracketMeasurementChoice = 0;
    // --- end of working with the active bracket ---

    // --- Libraries applied to all teeth (Brackets::BracketScenePart) ---
    bool ApplyBracketLibraryToAllTeeth(int library, bool upperJaw, bool lowerJaw, bool option,
                                       History::HistorySet* set);
    bool ApplyMotionLibraryToAllTeeth(int library, bool upperJaw, bool lowerJaw, bool option,
                                      History::HistorySet* set);
    // Shows a critical message box; the main window sets it, tests answer it.
    static std::function<void(const QString& title, const QString& text)> libraryMessageSink;
    // --- end of libraries applied to all teeth ---

    // --- Attachments on teeth, re-placing the appliances (Brackets::BracketScenePart) ---
    void FitAttachmentOnTooth(GeometryObject* tooth, GeometryObject* attachment, bool copy, bool store,
                              bool noTurn);
    void RepositionBracket(int tooth, double value, int option);
    void RepositionMotion(int tooth, double value, int option);
    void SetActiveMotionAngulation(float degrees, bool record);
    void SetActiveMotionNr(int number);
    // The appliances pass of the parts (brackets, and motion appliances while the motion
    // panel is shown), then the bone curves and wires, the drill guide and picked points.
    void OGLRenderAppliances();
    // --- end of attachments on teeth ---
};

} // namespace Geometry
} // namespace Mivo
