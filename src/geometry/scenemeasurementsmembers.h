#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for the measurement, plane, guide-line, note and picture tools,
// analyses, macro programs, loaded measurements and drawing aids. Their code is in
// measurements/, studies/ and geometry/. Geometry inherits this class; the code of its members
// reaches the rest of the scene through Self().
class SceneMeasurementsMembers : public SceneMembers<SceneMeasurementsMembers>
{
    friend class Geometry;

public:
    // --- Picking collectors, measurements, planes, guides, notes, pictures and tooth
    // measurements (geometrypick.cpp, measurements/measurementscenecreation.cpp,
    // measurements/measurementsceneplanes.cpp, studies/notescene.cpp, geometryaddpicture.cpp,
    // measurements/measurementscenetoothpoints.cpp) ---
    // Orientation tool (mode 2): at most four points kept in object coordinates, none
    // closer than 2 mm to another; a fifth is swallowed (true, nothing stored).
    bool AddOrientationPoint(const Math::GeometryObjectPoint& point);
    // Articulator tool (modes 3 and 4, scene coordinates): right, then left condyle point.
    bool AddCondylePoint(const Math::Point& point);
    // Measurement tools: forwarded to the measurements' scene part, which says what they do.
    bool AddAngleMeasurement(const Math::GeometryObjectPoint& point);
    bool AddOverbiteMeasurement(const Math::GeometryObjectPoint& point);
    bool AddOverjetMeasurement(const Math::GeometryObjectPoint& point);
    bool AddPlaneToPlaneMeasurement(unsigned first, unsigned second);
    bool AddPointToPlaneMeasurement(const Math::GeometryObjectPoint& point);
    bool AddPointToPointMeasurement(const Math::GeometryObjectPoint& point);
    bool AddReferencePointMeasurement(const Math::GeometryObjectPoint& point);
    bool AddSegmentAreaMeasurement(const Math::GeometryObjectPoint& point);
    bool AddSegmentMeasurement(const Math::GeometryObjectPoint& point);
    // Stretches the line through the two points (x and y only) to the models' extent.
    void ClipLineToModelBounds(Math::Point& first, Math::Point& second) const;
    // Reference planes (modes 12-14), the three coordinate planes and guide lines (mode 22).
    bool AddCustomPlane(const Math::GeometryObjectPoint& point);
    void AddCoordinatePlanes();
    bool AddGuideLine(const Math::GeometryObjectPoint& point);
    // A new region or consultation note (tool mode 21 paints with it); its id, 255 when
    // every id is taken.
    unsigned char AddNote(const std::wstring& text, int year, int month, int day, bool colourGiven, float red,
                          float green, float blue, float alpha);
    unsigned char AddConsultationNote(const std::wstring& text, int year, int month, int day,
                                      bool colourGiven, float red, float green, float blue, float alpha);
    void SelectRegionNoteForPainting(unsigned char id);
    // Marks the faces near the pick with the current note id; one drag is one undo step,
    // committed by FinishGeometryObjectPointPicking.
    bool PaintRegionNote(const Math::GeometryObjectPoint& point);
    // Appends a picture of the study (recorded into set, else its own undo step).
    void AddInternalImage(Images::InternalImage* image, History::HistorySet* set, bool notifyPictures);
    // Cones on the cut teeth by the contour job; on failure the job's errors and teeth
    // (launched with the contour job's other runs, contours/contourjoblaunchers.cpp).
    bool AddCones(History::HistorySet* set, std::wstring& errorText, std::vector<unsigned>& failedTeeth);
    // Tooth measurements (mode 15) and the Lundstroem segments from the brackets.
    bool AddToothMeasurementPoint(const Math::GeometryObjectPoint& point);
    void AddLundstromMeasurements();
    // The note ids tool mode 21 paints with and the consultation panel edits.
    uint8_t currentRegionNoteId = 0;
    uint8_t currentConsultationNoteId = 0;
    // The painting drag under way: its undo set and each painted object's face record.
    struct RegionBrush;
    RegionBrush* regionBrush = nullptr;
    // --- end of picking collectors, measurements, planes, notes and tooth measurements ---

    // --- Measurement scene operations: the names the panels call, each forwarded to the
    // measurements' scene part (Measurements::MeasurementScenePart, which says what they do) ---
    bool HasCustomPlane(const Measurements::CustomPlane* plane) const;
    void RemoveCurrentMeasurement();
    void RemoveVisibleMeasurements();
    void RemoveCurrentCustomPlane();
    void RemoveVisibleCustomPlanes();
    void RemoveVisibleGuideLines();
    void ToggleSegmentAreaTool();
    void ToggleGuideLineTool();
    void ShowMeasurementSection();
    // --- end of measurement scene operations ---

    // --- Analyses: choice, stepping and symmetry picking (measurements/measurementsceneanalyses.cpp) ---
    // Makes analysis index current and starts its picking (the symmetry picking for the
    // symmetry analysis, else its first tooth measurement), in one undo step; an index
    // outside the analyses changes nothing.
    void SetCurrentAnalyse(int index);
    Measurements::Analyse* GetCurrentAnalyse() const;
    // Index of the current analysis, -1 when none.
    int GetCurrentAnalyseIndex() const;
    // Picks the next tooth measurement of the current analysis after the one being picked,
    // along the scene's picking order.
    void SelectNextAnalyseMeasurement();
    // The symmetry engine of the scene.
    Measurements::Symetry* GetSymetry() const;
    // --- end of analyses ---

    // --- Macro programs, macro measuring and the view camera (geometrymacros.cpp) ---
    // Picks go to the current macro step (tool mode 24); the earlier state is recorded into
    // set, or without one as an undo step of its own.
    void SetMacroMeasurementMode(History::HistorySet* set);
    // Flips the side of the newest section; recorded into set, or as its own undo step.
    void ToggleLastSectionSide(History::HistorySet* set);
    // The current 3D view's pan, rotation angles in degrees and zoom, as the observers
    // report them; the out-values stay as they are while the scene is updating.
    void GetViewCamera(Math::Point* translation, Math::Point* rotation, float* scale);
    // --- end of macro programs ---

    // --- Tab orders, pictures, splitting and phantom measurement points
    // (geometrykeys.cpp, geometrysplitobject.cpp, measurements/measurementscenephantompoints.cpp) ---
    void FillBracketTabOrder();
    void FillToothMeasurementTabOrder();
    void SwapPictureOrder(int first, int second);
    // Fills the open rim of the selected object from its three picked points into a new
    // object, added in one undo step (geometryfillholes.cpp).
    void FillHoles();
    // Splits the picked object's shell under the point off into an object of its own.
    void SplitObject(const Math::GeometryObjectPoint& point);
    // The standard measurement points of the phantom tooth with that code.
    int SetPhantomMeasuremenst(int typeCode, History::HistorySet* set);
    SceneKeyState keyState;
    // --- end of tab orders, pictures, splitting and phantom measurement points ---

    // --- Loaded measurements, implants and drawing aids (geometrydrawingaids.cpp) ---
    // The distance of the first two reference points of every bracket with complete
    // points, under tooth-measurement key 76 + tooth index. Not recorded. Always true.
    bool CreateBracketPointMeasurements();
    // "11-41" between the brackets of 11 and 41 when the setting asks for it.
    void CreateFrontMeasurement();
    // A reference point set complete for measuring: points 1-3 on the first three teeth of
    // a quadrant, 1-4 on the others.
    static bool AreReferencePointsComplete(const Brackets::Bracket& bracket, int toothIndex);
    // A new implant of the library record at the placement, built and selected, one undo
    // step; false when it cannot be built.
    bool CreateImplant(const Implants::ImplantSettings* type, const Math::Matrix& placement);
    // Copies of the group of id and of its parent groups up the chain, innermost first,
    // under free ids; not added to the scene.
    std::list<GeometryGroup*>& CopyGroupChain(std::list<GeometryGroup*>& out, int groupId);
    // A new object (no owner) holding the mesh with every vertex placed by m; null when
    // the arrays cannot be made.
    static GeometryObject* CreateTransformedMeshCopy(const GeometryObject& mesh, const Math::Matrix& m);
    // The OpenGL clip planes of the wafer preview, the hidden bases and the hidden side,
    // in the current context.
    void SetClipPlanes();
    // Empties the brush's face selection (tool mode 31 only), undoable.
    void ClearBrushSelection();
    // Text and label drawing requests while a view paints; never held back.
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize);
    void DrawTextAt(float x, float y, const std::wstring& text, int colour, float pointSize);
    void DrawLabelBox(double x1, double y1, double x2, double y2, const std::vector<std::wstring>& lines,
                      int colour, int a, int b);
    // Tooth measurements replaced by CreateBracketPointMeasurements: undo records may still
    // name them, so they live as long as the scene.
    std::vector<Measurements::Measurement*> replacedToothMeasurements; // owned
    // --- end of loaded measurements, implants and drawing aids ---

    // --- Analysis panel sections (measurements/measurementsceneanalysispanel.cpp) ---
    // The side section at the overbite (overjet) measurement index, counted among the
    // scene's overbite (overjet) measurements only; one undo step. An index naming no
    // measurement, or one without its first point, does nothing.
    void ShowOverbiteSection(int index);
    void ShowOverjetSection(int index);
    // --- end of analysis panel sections ---
};

} // namespace Geometry
} // namespace Mivo
