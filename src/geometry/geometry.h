#pragma once

#include "geometry/bigimagewithmatrix.h"
#include "geometry/geometrygroupobserver.h"
#include "geometry/geometryjob/bestocclusioncandidate.h"
#include "geometry/geometryobjectobserver.h"
#include "geometry/geometryparameters.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/penetrationdepthlist.h"
#include "geometry/scenedrawrecorder.h"
#include "geometry/scenedrawstate.h"
#include "geometry/scenekeystate.h"
#include "geometry/scenemousestate.h"
#include "geometry/sceneoverlaystate.h"
#include "geometry/scenesubdrawstate.h"
#include "history/historyupdatecounter.h"
#include "images/externalimageobserver.h"
#include "images/internalimagelistowner.h"
#include "images/internalimageobserver.h"
#include "math/boundbox.h"
#include "math/matrix.h"
#include "math/vector.h"
#include "namedmatrices/namedmatricesmanager.h"
#include "utils/threadjob.h"

// Lets the scene items use the scene's queries where they are built together with it.
#define VELUNDA_HAS_SCENE 1

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QString;

namespace Mivo {
namespace Arches {
class Arch;
class ArchCurve;
class ArchMandible;
class ArchMaxilla;
class FiorelliArch;
struct AlignersData;
} // namespace Arches
namespace Brackets {
class Bracket;
class Motion;
} // namespace Brackets
namespace Cephalometry {
class Cephalometry;
}
namespace Contours {
class ToothContour;
struct WorkFace;
struct WorkVertex;
} // namespace Contours
namespace History {
class HistorySet;
}
namespace Images {
class InternalImage;
}
namespace Implants {
class Implant;
class ImplantSettings;
} // namespace Implants
namespace Measurements {
class Analyse;
class CustomPlane;
class GuideLine;
class Macro;
class Measurement;
class Symetry;
} // namespace Measurements
namespace Studies {
class AttachedFile;
struct CustomViewLayout;
class GeometryAttachementFile;
class RegionNote;
class RusianCardData;
class Study;
} // namespace Studies
namespace Utils {
class Progress;
}
namespace Zebris {
class Zebris;
}
namespace Math {
class BoundBox;
class MD5;
} // namespace Math

namespace Geometry {

struct ColorRGBA;
class GeometryGroup;
class GeometryObject;
class GeometryObserver;
class ViewModelSource;
class Item3D;
class Moveable;
class Selection;
class GridSettings;
class ScenePart;
enum class SceneKey;
enum class ScenePass;

// The 3D scene of one model set of a study: it owns the mesh objects, groups, arches,
// analyses, measurements, pictures, notes and implants built on the models, and passes
// the changes of its parts on to its observers (the study).
class Geometry : public GeometryObjectObserver,
                 public GeometryGroupObserver,
                 public History::HistoryUpdateCounter,
                 public Utils::ThreadJob,
                 public Images::InternalImageObserver,
                 public Images::InternalImageListOwner,
                 public Images::ExternalImageObserver,
                 public NamedMatrices::NamedMatricesManager
{
public:
    explicit Geometry(Studies::Study* study);
    ~Geometry() override;

    // Releases the scene's contents (objects, groups, measurements, notes, pictures ...).
    void Clear();
    // The subsystems' parts of the scene, asked in the order they were added (see
    // scenepart.h); the scene owns them.
    void AddScenePart(std::unique_ptr<ScenePart> part);
    const std::vector<std::unique_ptr<ScenePart>>& GetSceneParts() const { return sceneParts; }
    void AddObserver(GeometryObserver* observer);
    const std::vector<GeometryObserver*>& GetObservers() const { return observers; }

    // --- Notifications, in the order of the scene's notification interface. ---
    // Changed0..3 and the view requests stay silent while the update counter is raised.
    void Changed0() override; // model views repaint
    void Changed1() override; // menus and actions are rebuilt
    void Changed2() override; // the current views repaint
    void Changed3() override; // the objects changed
    void Modified() override; // the study becomes modified; never held back
    virtual void Notify17(int32_t value);
    virtual void Notify18(int32_t value);
    virtual void Notify16();
    virtual void SetActiveViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                                     History::HistorySet* set);
    virtual void SetViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom, int view,
                               History::HistorySet* set);
    virtual void SetActiveViewCameraZYX(const Math::Point& centre, const Math::Point& angles, float zoom,
                                        History::HistorySet* set);
    virtual void SetViewJaws(bool upper, bool lower, int view, History::HistorySet* set);
    virtual void SetActiveViewJaws(bool upper, bool lower, History::HistorySet* set);
    virtual void GetActiveViewCamera(Math::Point* centre, Math::Point* angles, float* zoom);
    virtual void NotifyTwoPointLabel(double x1, double y1, double x2, double y2,
                                     const std::vector<std::wstring>& lines, int colour, int a, int b);
    virtual void NotifyLabel(float x, float y, const std::wstring& text, int colour, float pointSize);
    virtual void NotifyPixelLabel(int x, int y, const std::wstring& text, int colour, float pointSize);
    // Asks the first observer only; 0 without observers.
    virtual int32_t GetTextWidth(const std::wstring& text);

    // Names under which the rest of the system raises the same notifications.
    void NotifyModelViewsChanged() { Changed0(); }
    void NotifyViewsChanged() { Changed2(); }

    // Named matrices of the scene's objects.
    std::vector<NamedMatrices::NamedMatricesOwner*> GetNamedMatricesOwners() override;
    void NotifyActionsChanged() override { Changed1(); }
    void NotifyViewChanged() override { Changed2(); }
    void NotifyModified() override { Modified(); }

    // Picture callbacks.
    void OnImageViewChanged() override { Changed0(); }
    void OnImageActionsChanged() override { Changed1(); }
    void OnImageChanged() override { Changed2(); }
    void OnImageContentsChanged() override;
    void OnImageModified() override { Modified(); }
    void OnExternalImageChanged() override { Changed1(); }
    void OnExternalImageContentsChanged() override { OnImageContentsChanged(); }
    // The picture list as the pictures' undo commands change it (geometrypictures.cpp).
    void BeginPictureListChange() override { Increment(); }
    void InsertIntoPictureList(Images::InternalImage* picture, int index) override;
    void RemoveFromPictureList(Images::InternalImage* picture) override;
    void EndPictureListChange() override;

    // The scene's own background job.
    void DoThreadJob() override;

    // Rebuilds the vertex buffers of every object at the next drawing: full 1 rebuilds
    // them whole, 0 only their colours (the face selection changed).
    virtual void UpdateVertexBuffers(int full);
    // Requests a new occlusion (contacts of the jaws) or collision analysis; the scene's
    // job computes it.
    virtual void UpdateOcclusion();
    virtual void UpdateOcclusionNow();
    virtual void UpdateCollisions();

    // --- Lookups (read-only). ---
    GeometryObject* GetGeometryObjectOfType(int code) const;
    GeometryObject* GetToothObject(int index) const;
    static int GetToothTypeCode(int index);
    GeometryObject* GetToothObjectByNumber(int fdi) const;
    std::vector<GeometryObject*> GetGeometryObjectsOfGroup(int groupId) const;
    std::vector<Item3D*> GetItemsOfGroup(int groupId) const;
    int GetNewGeometryObjectType() const;
    int GetFreeGeometryObjectType(int code) const;
    int GetVisibleItemCount() const;
    int GetSelectedObjectPointCount() const;

    GeometryGroup* FindGeometryGroup(int id) const;
    // A new group (not yet in the scene) for an object split off from a member of group
    // groupId: the source group's settings under a free id, returned in a list.
    std::list<GeometryGroup*> MakeGroupForSplitObject(int groupId);
    int GetNewGeometryGroupId() const;
    Item3D* GetRootGeometryGroup(Item3D* item) const;
    int GetRootGroupId(Item3D* item) const;

    void GetSelection(bool* isObject, int* value) const;
    GeometryObject* GetSelectedGeometryObject() const;
    GeometryGroup* GetSelectedGeometryGroup() const;
    Moveable* GetSelectedItem() const;
    // The selected item whose manipulator is drawn and grabbed: visible and movable (not
    // locked, moves switched on); null when there is none. Handles that are not drawn
    // are never grabbed.
    Moveable* GetManipulatorItem() const;
    Measurements::Measurement* GetSelectedMeasurement() const;
    Measurements::CustomPlane* GetSelectedPlane() const;
    Implants::Implant* GetSelectedImplant() const;
    // The scene's matrix times the implant's current matrix; the identity without one.
    Math::Matrix GetViewMatrix(const Implants::Implant* implant) const;
    // The scene matrix times the view's own model matrix; the identity without a view.
    Math::Matrix GetViewMatrix(const ViewModelSource* view) const;

    Measurements::CustomPlane* GetPlane(unsigned index) const;
    Measurements::GuideLine* GetGuideLine(int index) const;
    Measurements::CustomPlane* GetActiveCustomPlane() const;
    Measurements::CustomPlane* GetUpperProjectionPlane() const;
    Measurements::CustomPlane* GetLowerProjectionPlane() const;

    Brackets::Bracket* GetBracketOfType(int code) const;
    Brackets::Motion* GetMotionByIndex(int index) const;
    Brackets::Motion* GetMotion(int index) const { return GetMotionByIndex(index); }
    Studies::RegionNote* GetRegionNote(unsigned char id) const;
    std::map<uint8_t, Studies::RegionNote*>& GetRegionNotes() { return regionNotes; }
    Studies::RegionNote* GetConsultationNote(unsigned char id) const;
    std::map<uint8_t, Studies::RegionNote*>& GetConsultationNotes() { return consultationNotes; }
    bool GetFreeRegionNoteId(unsigned char* id) const;

    // Tooth numbering and the per-tooth maps.
    static int GetToothNumber(int typeCode);
    static bool IsUpperToothIndex(unsigned index) { return index <= 15; }
    static bool IsLowerToothIndex(unsigned index) { return index >= 16 && index <= 31; }
    Brackets::Bracket* GetToothBracket(int index) const;
    Brackets::Bracket* GetToothBracketByIndex(int index) const { return GetToothBracket(index); }
    Contours::ToothContour* GetToothContour(int index) const;
    Contours::ToothContour* GetToothContourByIndex(int index) const { return GetToothContour(index); }
    // The tooth measurement of an id, made on first use (see
    // measurements/measurementscenetoothmeasurements.cpp).
    Measurements::Measurement* GetToothMeasurement(int id);

    Cephalometry::Cephalometry* GetCephalometry();
    void GetSetupStepPosition(int* position, int* count) const;

    // Plain accessors.
    std::wstring GetName() const { return parameters.name; }
    std::wstring GetNotes() const { return notes; }
    Utils::Progress* GetProgress() const { return progress; }
    void SetProgress(Utils::Progress* value) { progress = value; }
    int32_t GetZebrisFrameIndex() const { return parameters.zebrisFrameIndex; }
    int32_t GetZebrisRecordIndex() const { return parameters.zebrisRecordIndex; }
    float GetRotationAroundCondyles() const { return parameters.rotationAroundCondyles; }
    float GetRotationAroundLeftCondyle() const { return parameters.rotationAroundLeftCondyle; }
    float GetRotationAroundRightCondyle() const { return parameters.rotationAroundRightCondyle; }
    float GetProtrusion() const { return parameters.protrusion; }
    float GetLeftCondyleEminenceAngle() const { return parameters.leftCondyleEminenceAngle; }
    float GetRightCondyleEminenceAngle() const { return parameters.rightCondyleEminenceAngle; }
    int32_t GetSegmentationStage() const { return parameters.segmentationStage; }
    int32_t GetSegmentationStep() const { return parameters.segmentationStep; }
    bool GetSegmentationStepFlag() const { return parameters.segmentationStepFlag; }
    int32_t GetConeSize() const { return parameters.coneSize; }
    // Flags 1 to 5 of the display flags (the ones after the first); false otherwise.
    bool GetDisplayFlag(int n) const;
    uint8_t GetInterproximalContactsFlag() const { return parameters.interproximalContacts.flag; }
    // Picture display values 1 to 5; 0 otherwise.
    int32_t GetPictureValue(int n) const;
    int32_t GetStateValue() const { return parameters.stateValue; }
    int32_t GetPickFlags() const { return pickFlags; }
    uint8_t GetSetupStepsFlag() const { return setupStepsFlag; }
    // --- Shown set-up position, set-ups from the arches and brackets, stripping ---
    // Both positions (0 initial placement .. 1000 the set-up); the end position alone.
    void SetInitialNamedMatrix(int position, bool undoable);
    void SetFinalNamedMatrix(int position, bool undoable);
    // The current named matrix set and the placement-dirty value (set null: own undo step).
    void SetCurrentNamedMatrix(int index, bool undoable, int dirty, History::HistorySet* set);
    // Puts the uncut objects back and cuts them again by the custom planes.
    void ApplyCuttingPlanes(History::HistorySet* set);
    bool GetSetupOptionFlag() const { return parameters.setupOptionFlag; }
    void SetSetupOptionFlag(bool value);
    // Each one undo step that adds a named matrix set and makes it current.
    void SetSetupFromToothArch();
    void SetSetupFromBrackets();
    // Opens the gap between teeth a and b (indices 0..31) on the Fiorelli arch beyond x mm.
    void SetToothSpaceOnToothArch(int a, int b, float x);
    // The same on the jaws' wire arches: every bracketed tooth placed at its wire points
    // ("Setup from arch").
    void SetSetupFromWireArch();
    // Kind 1 (a gap label) strips the gap of the contact that starts at the code.
    void SetSetupLabelValue(int code, int kind, float value);
    // Distances between neighbouring teeth per aligner step after a set-up from the
    // brackets; set by the aligners subsystem, nothing while unset.
    static std::function<void(Geometry& scene)> setupDistancesCalculator;
    // --- end of shown set-up position ---
    Cephalometry::Cephalometry* GetActiveCephalometry() const { return activeCephalometry; }
    Selection* GetFaceSelection() const { return selection; }
    bool IsToolMode32() const { return parameters.toolMode == 32; }
    bool IsToolMode33() const { return parameters.toolMode == 33; }
    bool IsToolMode34() const { return parameters.toolMode == 34; }

    Studies::Study* GetStudy() const { return study; }
    GeometryParameters& GetParameters() { return parameters; }
    const GeometryParameters& GetParameters() const { return parameters; }
    const std::vector<Measurements::Analyse*>& GetAnalyses() const { return analyses; }
    Arches::ArchMaxilla* GetArchMaxilla() const { return archMaxilla; }
    Arches::ArchMandible* GetArchMandible() const { return archMandible; }
    Arches::FiorelliArch& GetFiorelliArch() { return fiorelliArch; }
    Arches::ArchCurve* GetUpperArchRecord() const { return upperArchRecord; }
    Arches::ArchCurve* GetLowerArchRecord() const { return lowerArchRecord; }
    Measurements::Symetry* GetMeasurementRecord() const { return measurementRecord; }
    Measurements::Macro* GetMacroRecord() const { return macroRecord; }
    const Math::Matrix& GetPlacedPictureMatrix(int index) const { return placedPictures[index & 3].matrix; }
    OpenGL::BigImageWithMatrix& GetPlacedPicture(int index) { return placedPictures[index & 3]; }
    const std::vector<GeometryObject*>& GetGeometryObjects() const { return objects; }
    const std::vector<GeometryGroup*>& GetGeometryGroups() const { return groups; }
    const Math::Matrix& GetSceneMatrix() const { return parameters.sceneMatrix; }
    bool IsComparedStudiesMode() const { return comparisonScene != 0; }
    bool IsUpperVisible() const { return upperVisible != 0; }
    bool IsLowerVisible() const { return lowerVisible != 0; }
    int32_t GetInitialNamedMatrix() const { return initialNamedMatrix; }
    int32_t GetFinalNamedMatrix() const { return finalNamedMatrix; }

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

    // --- Implants: the names the panels call, each forwarded to the implants' scene part
    // (Implants::ImplantScenePart, which says what they do) ---
    Implants::Implant* GetImplantWithFlag1() const;
    Implants::Implant* GetImplantWithFlag3() const;
    void UniteFirstTwoImplants();
    void ReplaceSelectedImplant(const Implants::ImplantSettings* type);
    void SetSelectedAbutmentLeading();
    void AlignSelectedAbutment();
    int PickImplantAt(float x, float y, const Math::Matrix& view) const;
    int PickImplantManipulator(const Math::Matrix& view, float x, float y, bool rings);
    void RemoveImplant(Implants::Implant* implant);
    void RemoveSelectedImplant();
    // The guiding sleeves of the implants are drawn (set by the implant properties).
    bool showGuidingLayer = false;
    // --- end of implants ---

    // --- Attachments and scene commands (geometryscenecommands.cpp) ---
    // Places a loaded attachment on the tooth from the tooth's bracket; false (nothing
    // added) when the tooth has no bracket.
    bool CreateAttachment(GeometryObject* tooth, GeometryObject* attachment);
    // Places an attachment mesh on its tooth from its bracket record.
    void PlaceAttachmentOnTooth(GeometryObject* tooth, GeometryObject* attachment, bool copyBracket,
                                bool flagA, bool flagB);
    // Translation distance and cosine of the rotation of an object between two set-up steps.
    void GetStepMovement(GeometryObject* object, int32_t fromStep, int32_t toStep, float& distance,
                         float& cosine);
    void CalculateStepMovements(GeometryObject* object);
    bool HasLowerTeethMovementInStep(const int& step) const;
    void MovePlane(float distance);
    void NextSetupStep();
    // The inserts (or sleeves) of the visible implants joined into one file; the work is
    // the implants' (implants/implantscenejobs.cpp).
    void MergeAndExportInserts(const std::wstring& fileName);
    void MergeAndExportSleeves(const std::wstring& fileName);
    void ExportBracketsXml(const std::wstring& fileName);
    void RebuildImplants();
    void RemoveConsultationNote(uint8_t id, Studies::CustomViewLayout& layout);
    void SectionByOverbiteMeasurement(int n);
    void SectionByOverjetMeasurement(int n);
    void RefreshOverjetSection();
    void NudgeLowerJaw();
    // Index in the measurement list of the measurement the models were last sectioned by.
    int32_t sectionMeasurementIndex = -1;
    // --- end of attachments and scene commands ---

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

    // --- Drawing ---
    // Each draws into the current OpenGL state (projection, model-view, depth and blending
    // as the view set them) with the scene's own colours.
    // Main draw: the objects whose type codes lie in [first, last] (attachments whatever
    // their code), opaque first, then the translucent ones twice; then the sub-draws
    // (geometrydraw.cpp).
    void OGLRender(int firstType, int lastType);
    void OGLRenderSeeThroughObjects(float alpha);
    void OGLRenderImplants(float alpha);
    // Appliances, measurements and pictures (geometrysubdraws.cpp; the contours' three in
    // contours/toothcontourscene.cpp). The handles pass of the parts (the bracket's mid
    // points with Shift held).
    void OGLRenderBracketHandles();
    void OGLRenderSelectedObjectPoints();
    void OGLRenderContourPoints();
    void OGLRenderActiveToothAxis();
    void OGLRenderToothContours();
    void OGLRenderMeasurements();
    void OGLRenderAnalysis();
    void OGLRenderCephalometry(Studies::Study* study, bool a, bool b);
    void OGLRenderScenePictures();
    void OGLRenderSetupPicture();
    void OGLRenderTransformManipulator(bool a, bool b);
    void OGLRenderRegionNotes(int width, int height);
    // Overlays and labels (geometryoverlays.cpp). A label's text goes to the views through
    // the text notification; mode 1 places it below a marker.
    void OGLRenderLabel(const Math::Point* p, const wchar_t* text, int colour, int mode, float scale);
    void OGLRenderToolPoints(const Math::Matrix& view);
    void OGLRenderRegistrationModelPoints();
    void OGLRenderRegistrationVolumePoints();
    void OGLRenderCurve();
    void OGLRenderArticulator(const Math::Matrix& view);
    void OGLRenderCuttingPlane();
    void OGLRenderPairValueLabels();
    // Under a pixel projection, origin at pixel (x, y) from the bottom-left.
    void OGLRenderOcclusionLegend(int x, int y);
    // Distance and penetration callouts of the set-up (geometrycallouts.cpp).
    void OGLRenderDistanceLabels();
    // Hands one drawing decision to the recorder when one is set (tests).
    void RecordDraw(const char* what, const void* item = nullptr, std::initializer_list<double> values = {},
                    const wchar_t* text = nullptr) const
    {
        if (drawRecorder)
            drawRecorder->Record(SceneDrawRecord{what, item, std::vector<double>(values), text ? text : L""});
    }
    SceneDrawRecorder* drawRecorder = nullptr;
    // Per-paint state of the main draw, the sub-draws and the overlays.
    SceneDrawState drawState;
    SceneSubDrawState subDrawState;
    SceneOverlayState overlayState;
    // The view's superimposition switch, stored before drawing and cleared after the meshes.
    void SetSuperimpositionApplied(bool value) { superimpositionApplied = value; }
    bool IsSuperimpositionApplied() const { return superimpositionApplied; }
    // Shows or hides the upper and the lower jaw for drawing and tooth operations.
    void SetUpperLowerVisible(bool upper, bool lower);
    bool IsGridShown() const { return gridShown; }
    // The colour map is on and in its occlusion (1) or collision (2) mode.
    bool IsOcclusionShown() const { return parameters.colourMapOn && parameters.colourMapMode == 1; }
    bool IsCollisionShown() const { return parameters.colourMapOn && parameters.colourMapMode == 2; }
    int GetCollisionCount() const { return collisionCount; }
    int32_t GetToolMode() const { return parameters.toolMode; }
    bool IsCephalometryTabShown() const { return cephalometryTabVisible != 0; }
    // Objects may be moved and turned in the views (the scene's move and turn switches).
    bool IsTransformationEnabled() const { return parameters.moveEnabled || parameters.rotateEnabled; }
    bool IsSelectionMoveable() const;
    // Transformation read-outs are shown unless the scene is collecting plane points.
    bool IsPickingPlanePoints() const;
    // Superimposition points collected on the models and in the volume.
    std::size_t GetSuperimpositionModelPointCount() const { return parameters.registrationPoints.size(); }
    std::size_t GetSuperimpositionVolumePointCount() const
    {
        return parameters.registrationCounterparts.size();
    }

    bool superimpositionApplied = false;
    bool gridShown = false;
    int collisionCount = 0;
    // Tool-mode prompt switches: measurement, macro measurement, analysis and note-region picking.
    bool measurementPicking = false;
    bool macroMeasurementPicking = false;
    bool analysisPicking = false;
    bool noteRegionPicking = false;
    // --- end of drawing ---

    // --- Picking and scene interaction ---
    // Device points: x, y from -1 to 1 across the view; "view" is the view's full matrix
    // (projection, camera and zoom) that carries scene coordinates to device coordinates.

    // Whether a type code lies in [first, last]; last -2 (the largest type) takes every
    // code from first on, attachments (negative codes) included when first <= 0.
    static bool IsTypeInRange(int code, int first, int last);
    // The nearest visible mesh point under the device point among the objects of the type
    // range (jaws hidden by the scene's jaw switches skipped); false, out untouched, on a
    // miss or while a side panel owns the clicks.
    bool PickGeometryObjectPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint* out,
                                 int firstType, int lastType);
    // Section filter of the picks: false for a point (in device coordinates of view) on
    // the cut-away half of a chosen side.
    bool IsPointPickable(const Math::Point& point, const Math::Matrix& view) const;
    // A point on the current tool's own surface; only while point picking is active.
    bool PickAdditionalPoint(float x, float y, const Math::Matrix& view, Math::Point* out);
    // For the parts' picks: the section filter of the picks through view (null when the
    // section hides nothing), and the nearest pickable mesh point of any type under the
    // device point, nearer than *best (which it then lowers).
    std::function<bool(const Math::Point&)> GetSectionPickFilter(const Math::Matrix& view) const;
    bool PickNearestMesh(float x, float y, const Math::Matrix& view, float* best,
                         Math::GeometryObjectPoint* out) const;
    // The brackets' picks (Brackets::BracketScenePart).
    bool PlaceCurrentBracket(float x, float y, const Math::Matrix& view,
                             const Math::GeometryObjectPoint& point);
    bool PickBracketAt(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint* out);
    bool PickWireAt(const Math::Matrix& view, float x, float y, const Math::GeometryObjectPoint& point);
    // The minimum distance (kind 1, side unused) or the stripping (kind 2, side 1 or 2) of
    // the tooth-distance target with that code.
    float GetToothDistanceValue(int code, int kind, int side) const;

    // World matrix of the object with that code: scene matrix times its placement
    // (identity for the no-type code or a missing object).
    Math::Matrix GetGeometryObjectMatrix(int code) const;
    // The models' own orientation (identity until one is recorded).
    Math::Matrix GetReferenceOrientation() const { return referenceOrientation; }
    // A picked point in scene coordinates; false, out untouched, when its object is gone.
    bool TransformGeometryObjectPoint(const Math::GeometryObjectPoint& point, Math::Point* out) const;

    // Mode tests.
    bool IsToolMode1() const { return parameters.toolMode == 1; }
    bool IsCurrentModeComplete() const;
    bool AcceptsVolumePoints() const;
    bool IsPointPickingActive() const;
    bool IsPointEditingActive() const;
    bool IsApplianceDragPossible() const;
    bool IsSegmentationFinished() const { return parameters.segmentationStage == 5; }
    bool AreObjectMovementsLocked() const;

    // Press: gingiva alphas kept by the view over a drag, and the hit tests that start the
    // scene's own drags (begin false only answers, for the hover cursors).
    void GetGingivaAlphas(float* lower, float* upper) const;
    void SetGingivaAlphas(float lower, float upper, bool history);
    // The alpha of the shown gingiva objects (lower, then upper) that differ, recorded into
    // set when one is given.
    void SetGingivaTransparency(float alpha, History::HistorySet* set);
    bool PickEditPoint(float x, float y, const Math::Matrix& view, bool begin);
    bool PickOrientationPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType,
                              bool begin);
    bool PickSuperimpositionPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType,
                                  bool begin);
    bool PickSuperimpositionTargetPoint(float x, float y, const Math::Matrix& view, bool begin);
    bool PickOutlineHandle(const Math::Matrix& view, const Math::Point& rayStart,
                           const Math::Vector& rayDirection, bool begin);
    bool PickHandle(float x, float y, const Math::Matrix& view, int width, int height, bool testOnly);
    bool HitRotationHandle(const Math::Matrix& view, float x, float y);
    int PickObjectManipulator(const Math::Matrix& view, float x, float y, bool rotate, bool scale);
    int BeginXRayOverlayDrag(const Math::Matrix& view, float x, float y, bool rotate);
    int GetApplianceHandleBits() const { return applianceHandleBits; }
    int GetViewLineHandleBits() const { return viewLineHandleBits; }

    // Selection by clicks.
    // Selects the object with the code (undoable); selecting the selected one deselects it.
    void SelectObject(int code);
    void SetShiftPressed(bool value) { shiftPressed = value ? 1 : 0; }
    // Undo records of the items of a group id (or of the object with that code).
    void RecordSelectionState(int id);
    // Gathers the clicked object and the other one (or their top-level groups) into the
    // temporary group and selects it; one undo step.
    void AddToTemporaryGroup(GeometryObject* clicked, GeometryObject* other);
    // The temporary selection group, null when there is none.
    GeometryGroup* GetTemporarySelectionGroup() const;
    void DetectCollisionsOfGroup(GeometryGroup* group);
    void DetectCollisionsOfObject(GeometryObject* object);
    void CalculatePenetrationDepth(GeometryObject* object);

    // Moves of the drags the press started; previous/current are device points.
    void MoveGeometryObjectPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType);
    // Puts point pointIndex of the element a press picked (drag kinds 1 measurement, 2 plane,
    // 3 tooth measurement, 4 symmetry point, 5 guide line) at point, without an undo step:
    // the press recorded the element. False when the element or point no longer exists.
    bool SetElementPoint(int kind, int listIndex, int mapKey, int pointIndex,
                         const Math::GeometryObjectPoint& point);
    // volumePoint: the position of the picked volume point.
    void MovePointToVolumePoint(const Math::Point& volumePoint);
    void MoveSuperimpositionPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType);
    // sender: the view that moves the point.
    void MoveSuperimpositionVolumePoint(void* sender, float x, const Math::Matrix& view,
                                        const Math::Point& point);
    void MoveObjectPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType);
    void MoveViewLinePoint(const Math::Matrix& view, const Math::Point& rayStart,
                           const Math::Vector& rayDirection);
    void DragAppliance(const Math::Matrix& view, const Math::Point& previous, const Math::Point& current,
                       const Math::Vector& difference, bool recordFirst);
    // Selection drags, wheel and keys: see the moving of the selection below.
    void MoveSelectionPivot(const Math::Matrix& view, const Math::Point& previous,
                            const Math::Vector& modelDrag, bool recordFirst);
    void RotateXRayOverlay(const Math::Matrix& view, const Math::Point& previous,
                           const Math::Vector& modelDrag, bool recordFirst);
    void TranslateXRayOverlay(const Math::Matrix& view, const Math::Point& previous,
                              const Math::Vector& modelDrag, bool recordFirst);
    void MoveXRayOverlayPivot(const Math::Matrix& view, const Math::Point& previous,
                              const Math::Vector& modelDrag, bool recordFirst);

    // Release.
    void FinishPivotMove();
    void FinishXRayOverlayRotation();
    void FinishToolDrag();
    void ClearViewLineDrag();
    void CommitDragHistory();
    void ClearSuperimpositionPointDrags();
    void ClearObjectPointDrag();

    // Keys and modifier state. The two arguments are ignored: the state is read from the
    // keyboard itself.
    void UpdateModifierKeys(bool = false, bool = false);
    // The base-orientation flag of the view that draws or picks next.
    void SetUseBaseOrientation(bool value) { useBaseOrientation = value ? 1 : 0; }
    bool GetUseBaseOrientation() const { return useBaseOrientation != 0; }
    uint8_t useBaseOrientation = 0;
    // The view's keys, offered to the parts first (the brackets take them in their mode).
    void TurnBracketUp();
    void TurnBracketDown();
    void OnKeyLeft();
    void OnKeyRight();
    void OnKeyTab();
    // True when a part took the key.
    bool OfferKeyToParts(SceneKey key);

    // Tracing on the current picture (cephalometry/cephalometryscenemouse.cpp): the view's
    // mouse events passed on to the cephalometry of the scene's current picture (nothing
    // happens without one).
    void CephalometryMouseMove(const Math::Point& point, const Math::Point& second, bool flag);
    void CephalometryMouseMoveCurrent(const Math::Point& point, const Math::Point& second, bool flag);
    void CephalometryMouseMoveOnPicture(const Math::Point& rayStart, const Math::Vector& rayDirection,
                                        const Math::Point& point, bool flag);
    void CephalometryMouseRelease();
    // 0 nothing, 1 a point added, 8 a point taken for moving.
    int CephalometryMousePress(const Math::Point& rayStart, const Math::Vector& rayDirection, bool move);
    void ChangeCephalometryAnalysis(const std::wstring& name);
    // True when the ray meets the plane of the current picture; out receives the point.
    bool GetPicturePoint(const Math::Point& rayStart, const Math::Vector& rayDirection,
                         Math::Point* out) const;
    // Swaps two entries of the scene's picture list; nothing is recorded or notified.
    void SwapInternalImages(int first, int second);

    // Points picked in the views, handed in by the layouts.
    bool AddViewLine(const Math::Point& origin, const Math::Vector& direction);
    bool AddViewPoint(const Math::Point& volumePoint);
    bool AddGeometryObjectPoint(const Math::GeometryObjectPoint& point);
    bool AddAdditionalPoint(const Math::Point& point);
    void FinishGeometryObjectPointPicking();
    void FinishPointTool();

    // The view matrix times the scene matrix: the frame of the items' own placements.
    Math::Matrix SceneView(const Math::Matrix& view) const;

    // Drag state the views read to route the moves; set by the press tests, cleared by
    // the release operations. Never saved, never undone.
    int32_t pointDragCode = 0;
    bool superimpositionPointDrag = false;
    bool superimpositionVolumePointDrag = false;
    bool objectPointDrag = false;
    bool viewLineDrag = false;
    bool viewLineDragNotify = false;
    bool rotationHandleGrabbed = false;
    bool toolDragActive = false;
    int32_t applianceHandleBits = 0;
    int32_t viewLineHandleBits = 0;
    // Manipulator hints from the modifier keys.
    bool controlShiftHint = false;
    bool controlShiftHint2 = false;
    Math::Matrix referenceOrientation;
    // --- end of picking and scene interaction ---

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

    // The shift that centring gave the last centred jaw scan of this scene (not stored).
    Math::Point jawCentringShift{0.0f, 0.0f, 0.0f};
    uint8_t jawCentringShiftSet = 0;
    // --- end of loading and importing ---

    // --- Arches ---
    // Makes the arch the selected one, recording the scene's parameters into the set (its
    // own history entry without one) when that changes anything.
    void SelectArch(Arches::Arch* arch, History::HistorySet* set);
    Arches::Arch* GetSelectedArch() const { return parameters.currentArch; }
    // --- end of arches ---

    // --- Brackets on the arch (Arches::ArchScenePart) ---
    void PlaceBracketsOnArch(bool checkCollisions, bool resetSpacings, History::HistorySet* set);
    void ShowBracketsOnWires(bool on, History::HistorySet* set);
    // The progress and the title of the scene's next own job.
    void SetProgressAndTitle(Utils::Progress* value, const std::wstring& title);
    // Runs the scene's job (the pending operation) behind the scene's Progress, or on
    // the calling thread without one.
    void RunSceneJob();
    bool AreBracketsShownOnWires() const { return parameters.wirePlacementFlag; }
    // The next switch-on of the wire display resolves collisions with restarted spacings.
    bool IsWireCollisionCheckPending() const { return parameters.secondWireFlag; }
    void SetWireCollisionCheckPending(bool value) { parameters.secondWireFlag = value; }
    // --- end of brackets on the arch ---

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

    // --- Mesh grids ---
    // True at the first pair of crossing faces found by walking the two bound-box grids
    // together (each placed by its matrix); boxes that cannot meet are skipped. Faces that
    // only touch may count; objects whose boxes meet only along a face plane never do.
    static bool IsGridCollision(const GeometryObject* objectA, const Math::BoundBox& gridA,
                                const Math::Matrix& matrixA, const GeometryObject* objectB,
                                const Math::BoundBox& gridB, const Math::Matrix& matrixB);
    // --- end of mesh grids ---

    // --- Compared models ---
    // Set while a compared study's models are superimposed on this scene's; the first
    // flag limits the superimposition to the first compared models (0x20001-0x20200).
    uint8_t comparisonFlag = 0;
    uint8_t firstComparisonFlag = 0;
    // Moves the registration points (placed by their objects) onto their counterparts;
    // identity without registration points.
    Math::Matrix GetComparisonMatrix() const;
    // --- end of compared models ---

    // --- Superimposition pairs (geometrysuperimpose.cpp) ---
    // Collectors of the picked pairs, each an undo step of its own: a mesh pick (in a
    // comparison scene it goes to the list of its study's models) and a target point in
    // scene coordinates. False when the pick is refused (single mode, object gone).
    bool AddSuperimpositionPoint(const Math::GeometryObjectPoint& point);
    bool AddSuperimpositionTargetPoint(const Math::Point& point);
    // Checks of the newest pair after a pick ends: the first after a model pick (or, in a
    // comparison scene, after whichever list grew), the second after a target pick.
    bool CheckSuperimpositionPoints();
    bool CheckSuperimpositionPointsSecond();
    // Warns ("Suspicious points") when the distance of the last two points of the list that
    // grew differs by more than 5 mm from that of their partners.
    void UpdateSuperimposition(bool modelListGrew);
    // Moves the chosen models by the transform of the pairs and empties both lists; undoable.
    void Superimpose();
    void ClearSuperimpositionPoints();
    void RemoveLastSuperimpositionModelPoint();
    void RemoveLastSuperimpositionVolumePoint();
    // Single mode: only the part that carries the first model point moves; undoable.
    void SetSuperimpositionSingleMode(bool value);
    bool IsSuperimpositionSingleMode() const { return parameters.registrationFlag; }
    // Shows the information box of the checks; the main window sets it, tests answer it.
    static std::function<void(const QString& title, const QString& text)> superimpositionMessageSink;
    bool lastSuperimpositionPickWasModel = false;
    // --- end of superimposition pairs ---

    // --- Model signature, compared and set-up scenes ---
    // Feeds the model state (scene values, then every object and every group) into md5;
    // the caller finishes the digest.
    void CalculateMD5(Math::MD5& md5) const;
    // True while the model state is the one whose digest modelSignature holds.
    bool IsModelSignatureValid() const;
    // A new empty object with the code and name (identity transform, this scene as its
    // owner and observer) appended to the object list; null when it cannot be made.
    GeometryObject* AddGeometryObject(int32_t typeCode, const std::wstring& name);
    void SetComparisonSceneFlag() { comparisonScene = 1; }
    // Sorts the object list by ascending type code (stable).
    void OrderObjectsByTypeCode();
    // Every object's current matrix goes into the current named-matrix set.
    void StoreNamedMatrices() { StoreCurrentMatrices(); }
    // Switches every object and group to its second pivot point (index 1) or back to the
    // first; switching on places the second pivot of each bracketed tooth behind its
    // bracket and each group's at the mean of its teeth'. One undo step (geometrysecondpivot.cpp).
    void SetUseSecondPivotPoint(bool on);
    bool IsSecondPivotPointUsed() const { return useSecondPivotPoint != 0; }
    uint8_t modelSignature[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    uint8_t useSecondPivotPoint = 0;
    // The arches' records are made and deleted by the arches' code
    // (arches/archscenerecordsforwards.cpp), so that the scene's files need no arches header.
    struct ArchRecordDeleter
    {
        void operator()(Arches::AlignersData* data) const;
        void operator()(Arches::FiorelliArch* arch) const;
    };
    static Arches::AlignersData* NewAlignersData();
    static Arches::FiorelliArch* NewFiorelliArch(Geometry* scene);
    std::unique_ptr<Arches::AlignersData, ArchRecordDeleter> alignersDataStore;
    Arches::AlignersData& alignersData;
    // --- end of model signature, compared and set-up scenes ---

    // --- Models taken over and checks after loading ---
    // Takes over the study models (codes below 0x20000) of other in place of this scene's
    // own, as one undo step; the compared models of both scenes stay where they are.
    void ReplaceGeometryObjects(Geometry* other);
    // Selects another group or object when the selected one is gone (recorded into set).
    void CheckSelectedItem(History::HistorySet* set);
    // With the preference on: the PAR contact segments (ids 54-75) between neighbouring
    // teeth from their width measurements, recorded into set.
    void CalculateParIndexSegments(History::HistorySet* set);
    void CalculateParIndexSegmentFromTeethMeasurements(int32_t first, int32_t second, int32_t segment,
                                                       History::HistorySet* set);
    // Jaw, gingiva and tooth colours from the settings.
    void SetDefaultColors();
    // --- end of models taken over and checks after loading ---

    // --- Scene setters (one recording pattern each, see geometrysetters.cpp) ---
    void SelectImplant(int index, History::HistorySet* set);
    void SelectImplantObject(Implants::Implant* implant, History::HistorySet* set);
    void SelectMeasurement(int index);
    void SelectPlane(int index);
    // The number of analyses when index names none, else index.
    int SelectAnalysis(int index);
    // False for a null arch or set, or for the current arch.
    bool SetCurrentArch(Arches::Arch* arch, History::HistorySet* set);
    void SelectMaxillaArch(bool upper);
    void SetActiveMotion(int index) { parameters.activeMotion = index; }
    void ToggleAngleMeasurementMode();
    void ToggleFrontalPlaneMode();
    void ToggleHorizontalPlaneMode();
    void ToggleOverbiteMode();
    void ToggleOverjetMode();
    void ClearPickedPoints();
    void StartToolMode24(History::HistorySet* set);
    void StartToolMode27();
    void StartToolMode30();
    void SetToolMode28(History::HistorySet* set) { SetToolMode(28, set); }
    void SetToolMode35(History::HistorySet* set) { SetToolMode(35, set); }
    void SetToolMode33() { SetToolMode(33, nullptr); }
    void SetZebrisFrameIndex(int index, bool record);
    bool SetZebrisRecordIndex(int index, bool record);
    void SetProtrusion(float millimetres, bool record);
    void SetLeftCondyleEminenceAngle(float degrees, bool record);
    void SetConeSize(int size, bool commit);
    // flag: one of the byte switches of parameters (the implant display switches).
    void SetFlag(bool* flag, bool value);
    void SetToothPositionFromFlag(bool value);
    void SetTeethFlag(bool value);
    void SetCalculatePenetration(bool value);
    void SetAttachmentsDisabled(bool value);
    void SetNegativeAttachmentsDisabled(bool value);
    void SetOtherAttachmentsDisabled(bool value);
    void SetDrillGuideHeight(float value, bool record);
    void SetDrillGuideAdditionalHeight(float value, bool record);
    void SetDrillGuideThickness(float value, bool record);
    void SetDrillGuideInsertDiameter(float value, bool record);
    void SetDrillGuideInsertHeightToStopper(float value, bool record);
    void SetFrontXRayImagePositionX(float value, bool record);
    void SetFrontXRayImagePositionY(float value, bool record);
    void SetFrontXRayImagePositionZ(float value, bool record);
    void SetFrontXRayImageRotation(float value, bool record);
    void SetXRayAdjustments(int a, int b, int c, int d, int e, bool record);
    void SetPlacedPicture(int position, int id, bool record, History::HistorySet* set, bool shown);
    void AttachCephalometryToXRay(Cephalometry::Cephalometry* cephalometry);
    void SetCephalometry(Cephalometry::Cephalometry* cephalometry);
    void SetSegmentationStepFlag(bool value, History::HistorySet* set);
    void SetContourTabVisible(bool value);
    // The set-up panel flag: the contours and cone previews are drawn while it is set.
    // Nothing when unchanged; repaints and rebuilds the actions.
    void ShowSetupTab(bool shown);
    // Three short axes with end cones at (x, y, z) in scene coordinates (geometryaxesmarker.cpp).
    void OGLRenderAxesMarker(float x, float y, float z, float length, float coneRadius,
                             float coneHeight) const;
    void SetFocusedTooth(int index) { focusedTooth = index; }
    void SetMode(int value) { mode = value; }
    void SetName(const std::wstring& value) { parameters.name = value; }
    void SetNotes(const std::wstring& value) { notes = value; }
    void SetMovementRestriction(bool value) { movementRestriction = value ? 1 : 0; }
    void ResetTeethColors();
    // Scene operations the setters start (their own topics complete them).
    void AddOcclusionRefreshCommand(History::HistorySet* set);
    void SetToolMode(int mode, History::HistorySet* set);
    void SetSymetryMode(History::HistorySet* set, bool record);
    void SetToothMeasurementMode(int id, History::HistorySet* set);
    // Every object keeps its visibility as the one to return to.
    void UpdateStoredVisibility();
    // The upper arch's ends at the first molars, from the tooth points of the brackets on
    // 15, 16, 25 and 26; the arch is left as it is when one of them is missing.
    void SetUpperArchReferencePoints();
    // Copies every jaw model of one jaw (1 upper, else lower) into the working arrays
    // (contours/geometryjawworkmesh.cpp).
    void PrepareJawWorkMesh(int jaw, std::vector<Contours::WorkFace>& faces,
                            std::vector<Contours::WorkVertex>& vertices) const;
    uint8_t placedPicturesShown = 1;
    uint8_t contourTabVisible = 0;
    int32_t focusedTooth = 99999;
    uint8_t movementRestriction = 0;
    // --- end of scene setters ---

    // --- Undoable scene setters: tool modes, articulator, set-up limits, panels, visibility
    // and display flags (geometrytoolmode.cpp, geometrypanelflags.cpp,
    // geometrydisplayflags.cpp, geometrysecondpivot.cpp) ---
    // Each toggle is one undo step: the picked point lists are emptied, the drill-guide
    // record reset, and the mode set, or 0 when it was already set.
    void TogglePointToPlaneMode();   // 11
    void TogglePointToPointMode();   // 7
    void ToggleSegmentAreaMode();    // 9
    void ToggleReferencePointMode(); // 25
    void ToggleSagittalPlaneMode();  // 12
    void ToggleSegmentMode();        // 8
    // Tool mode 20 with the pending replacement objects put in place, one undo step.
    void SetSetupToolMode();
    // Leaves point picking: with anything picked or a tool mode set, one undo step that
    // empties every picked list and sets the tool mode 0; nothing otherwise.
    void CancelPointPicking();
    // Articulator angles in degrees; undoable also switches a shown occlusion map off.
    // Each shows the articulator.
    void SetRotationAroundCondyles(float degrees, bool undoable);
    void SetRotationAroundLeftCondyle(float degrees, bool undoable);
    void SetRotationAroundRightCondyle(float degrees, bool undoable);
    void SetRightCondyleEminenceAngle(float degrees, bool undoable);
    // Limits of one aligner step: deviation in mm, rotation in degrees.
    void SetMaxStepDeviation(float millimetres, bool undoable);
    void SetMaxStepRotation(float degrees, bool undoable);
    float GetMaxStepDeviation() const { return parameters.displayValues2[0]; }
    float GetMaxStepRotation() const { return parameters.displayValues2[1]; }
    // The gingiva follows the teeth (on) or gets its own shape back (off); one undo step
    // that brings back the flag and the meshes together.
    void SimulateSoftTissueMovement(bool on);
    bool IsSoftTissueMovementSimulated() const { return parameters.simulateSoftTissueMovement; }
    // The projection roles 1, 2, 3 of the custom planes with those indices (-1 none).
    void SetProjectionPlanes(int first, int second, int third);
    // Every ungrouped object visible exactly when its code lies in [from, to] (unsigned).
    void ShowObjectsOfTypeRange(uint32_t from, uint32_t to);
    // show: every object remembers its visibility and all but the selected object are
    // hidden; not show: the remembered visibility comes back.
    void ShowOnlySelectedObject(bool show, bool undoable, History::HistorySet* set);
    void HideAllObjects(bool hide);
    void SetSelectedImplantColor(const ColorRGBA& colour);
    void RenameSelectedImplant(const std::wstring& name);
    void MakeSelectedAbutmentLeading();
    void MakeSelectedImplantLeading();
    void SortByTypeCode() { OrderObjectsByTypeCode(); }
    // Panel flags.
    void SetDrillGuidePanelVisible(bool visible);
    // The implants are drawn once the study has shown its implants panel: always true.
    void SetImplantsPanelShown(bool shown);
    void ShowMeasurementsTab(bool measurements, bool analyses);
    void ShowNotesTab(bool shown);
    // Whether the 3D objects panel is the shown side panel; the panel keeps it current.
    void SetObjectsPanelVisible(bool visible) { objectsTabVisible = visible ? 1 : 0; }
    // The 3D objects panel's switch: drags and the wheel in the views move the selection.
    void SetObjectsMoveEnabled(bool on);
    bool IsObjectsPanelVisible() const { return objectsTabVisible != 0; }
    void ShowAnalysisTab(bool shown);
    void ShowArticulatorTab(bool shown);
    void NotifyTabWidgets() { Notify16(); }
    bool IsArticulatorShown() const { return articulatorShown != 0; }
    bool IsDrillGuidePanelVisible() const { return drillGuideTabVisible != 0; }
    bool IsImplantsPanelShown() const { return implantsTabVisible != 0; }
    // Display flags.
    void SetSetupSliderValue(int value) { setupSliderValue = value; }
    int32_t GetSetupSliderValue() const { return setupSliderValue; }
    void SetShowArches(bool value) { showArches = value ? 1 : 0; }
    // Only once the teeth are closed (stage 5) and outside the segmentation steps 1-7.
    void SetShowBrackets(bool show, bool undoable, History::HistorySet* set);
    void SetShowCurves(bool value);
    void SetShowCurvesInGlobalScope(bool value);
    void EnableTransformTool(bool value);
    bool IsTransformToolEnabled() const { return transformToolOn != 0; }
    // The visibility of both jaws' models and bases.
    void SetShowGingiva(bool visible, bool undoable);
    void SetShowImplantsSafetyZones(bool show, History::HistorySet* set);
    bool AreImplantsSafetyZonesShown() const { return parameters.implantDisplayFlags[6]; }
    // The two-colour occlusion palette (contacts only); a shown occlusion map is
    // recomputed at once.
    void SetContactPalette(bool value);
    void SetOcclusionContactOnly(bool value) { SetContactPalette(value); }
    // Tool modes 6 (split object) and 1 (points by view line), each one undo step.
    void SetSplitObjectMode();
    void SetSurgeryMode();
    // Compared objects are placed by the superimposition matrix while set.
    void SetSuperimpositionMode(bool value);
    // The set-up picture is drawn tilted; the contour panel records the undo step itself.
    void SetSetupPictureControl(bool value, History::HistorySet* set);
    void SetBracketMeasurementPicking(bool value) { bracketToothMeasurementFlag = value ? 1 : 0; }
    // 1 rotation about the left condyle, 2 about the right one.
    void SetVirtualArticulatorMode(int mode, History::HistorySet* set, bool undoable);
    // Front and back distances of the section slab around the cutting plane.
    void SetSectionDistances(float front, float back);
    // Which picture of the study is the scene's X-ray.
    void SetXRayIndex(int index, bool undoable, bool texturesChanged, History::HistorySet* set);
    void SetXRayPositionX(float value, bool undoable) { SetFrontXRayImagePositionX(value, undoable); }
    void SetXRayPositionY(float value, bool undoable) { SetFrontXRayImagePositionY(value, undoable); }
    void SetXRayPositionZ(float value, bool undoable) { SetFrontXRayImagePositionZ(value, undoable); }
    // setViews hides (visible) or shows both jaws in the six views of the layout.
    void ShowCephalometryTab(bool visible, bool setViews, History::HistorySet* set);
    void MarkPictureTexturesChanged();
    // --- Scene objects and groups, attachments, aligner-data warnings (geometrysceneobjects.cpp,
    // brackets/attachmentscene.cpp, arches/alignerwarnings.cpp) ---
    // Plain insertions for the study reader and the segmentation: nothing recorded or sent.
    GeometryObject* AddSavedGeometryObject(int32_t typeCode, const std::wstring& name);
    GeometryGroup* AddGeometryGroup();
    // A parameter snapshot of the object into set, or as an undo step of its own (null set).
    void AddObjectSnapshot(GeometryObject* object, History::HistorySet* set);
    // A new empty curve object, selected for drawing (tool mode 27); one undo step.
    GeometryObject* AddSpline(const std::wstring& name);
    // Groups the visible ungrouped objects (of the chosen jaws) and groups; one undo step.
    void AddGroupOfVisibleObjects(bool bake, bool upper, bool lower);
    // Takes every object of other (emptied) into this scene; one undo step.
    void AppendGeometryObjects(Geometry* other);
    // Bakes the placements into the vertices (the selection's, or every object's).
    void ApplySelectionTransformation();
    void ApplyAllTransformations();
    void GetJawPresence(bool& upper, bool& lower) const;
    bool AreAllImplantsVisible() const;
    bool HasSplines() const;
    bool AreAllSplinesVisible() const;
    // A new attachment on the tooth from the chooser's choices (at most nine per tooth).
    bool AddAttachment(GeometryObject* tooth);
    // Deletes or rebuilds the attachment from the chooser's choices; false when it cannot
    // be edited (no chooser shown).
    bool EditAttachment(GeometryObject* attachment);
    // A new mesh object of the scene (not inserted) from the attachment catalogue.
    GeometryObject* CreateAttachmentObject(const int* libraryId, const int* index);
    // The three steps of dragging the selected attachment over its tooth (the brackets' part).
    void StartAttachmentMove(const Math::Matrix& view, const Math::Point& mouse);
    void MoveAttachment(const Math::Matrix& view, const Math::Point& rayStart, const Math::Point& rayEnd);
    void EndAttachmentMove();
    // Lets the user take back an attachment change that aligner data rest on; always true.
    bool ConfirmAttachmentChange();
    // The study's switch for that warning (off without a study); the user may turn it off
    // from the warning itself.
    bool IsAttachmentWarningOn() const;
    void TurnAttachmentWarningOff();
    int32_t attachmentDragKind = 0;
    float attachmentDragStart[3] = {0.0f, 0.0f, 0.0f};
    // --- end of scene objects and groups, attachments, aligner-data warnings ---
    // Whether some upper tooth (not an attachment) moves or turns from the step before to
    // this set-up step; false for a null or negative step.
    bool HasUpperTeethMovementInStep(const int* step) const;
    // The articulator display flag: the articulator is drawn and its points can be dragged.
    uint8_t articulatorShown = 0;
    uint8_t drillGuideTabVisible = 0;
    uint8_t implantsTabVisible = 0;
    uint8_t objectsTabVisible = 0;
    int32_t setupSliderValue = 0;
    uint8_t transformToolOn = 0;
    // Codes of the objects whose second pivot was placed from their bracket.
    std::set<int32_t> bracketPivotObjects;
    // --- end of undoable scene setters ---

    // --- Scene matrix and named matrix sets ---
    void SetSceneOrientation(const Math::Point& translation, const Math::Vector& a, const Math::Vector& b);
    // Refused (nothing changed, nothing recorded) when m cannot be inverted.
    void SetSceneMatrix(Math::Matrix m);
    void SetFinalNamedMatrixIndex(int index, History::HistorySet* set);
    // Teeth only, without record, callback or change of the current set.
    void ApplyNamedMatrixToTeeth(int index);
    void SelectNamedMatrix(int index, History::HistorySet* set);
    void SetInitialId(uint32_t id, History::HistorySet* set) override
    {
        SetFinalNamedMatrixIndex(static_cast<int>(id), set);
    }
    void SetActiveId(uint32_t id, History::HistorySet* set) override
    {
        SelectNamedMatrix(static_cast<int>(id), set);
    }
    void StoreObjectMatrixAsNamed1(GeometryObject* object);
    // --- end of scene matrix and named matrix sets ---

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
    int GetMode() const { return mode; }
    // The brackets panel is shown: brackets are drawn and picked.
    void ShowIPATab(bool shown);
    bool IsIPATabShown() const { return ipaTabVisible != 0; }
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

    // --- Replacing, sections, resets and hiding ---
    void ReplaceModifiedGeometryObjects(History::HistorySet* set, bool record);
    void SwapAlternativeGeometryObjects(History::HistorySet* set);
    void InverseSection(History::HistorySet* set);
    void ResetPlanes(History::HistorySet* set, bool record);
    bool ResetGeometryGroupPosition(GeometryGroup* group);
    bool ResetGeometryObjectPosition(GeometryObject* object);
    void ResetPlacedPictures(bool record, bool flag, History::HistorySet* set);
    void ReverseSelectedGeometryObject();
    void SetHiddenSide(int side);
    void SetHideBases(bool value);
    void HideAll();
    void SectionByActivePlane();
    void CutObjectsByPlane(Math::Point p1, Math::Point p2, Math::Point p3, History::HistorySet* set);
    // --- end of replacing, sections, resets and hiding ---

    // --- Scene placement: matrices, boxes, tooth maps, manipulator and clip planes ---
    // Type ranges are compared as unsigned codes: [0, 0xFFFFFFFE] (last -2) takes every code
    // but -1, attachments (negative codes) lying above every positive code.
    // World matrix as GetGeometryObjectMatrix; visible receives the object's visibility
    // (1 for -1, 0 for a missing object).
    Math::Matrix GetGeometryObjectMatrixAndVisibility(int code, uint8_t* visible) const;
    // Scene matrix times the object's own matrix, without its placement.
    Math::Matrix GetGeometryObjectSceneMatrix(int code) const;
    // Own matrix of the first lower jaw model (0x10000-0x100FF) or lower base
    // (0x10700-0x107FF); the identity without one.
    Math::Matrix GetJawModelMatrix() const;
    // The rotation part of the first lower base object's own matrix.
    Math::Matrix GetMandibleBaseRotation() const;
    // Angles (degrees) and translation of own matrix times scene matrix; false for null.
    bool GetItemRotationAndTranslation(const Moveable* item, float angles[3], float translation[3]) const;
    // Whether every object under the group (by its top-most group) shares the first one's
    // angles and translation within 0.001; the outputs keep the first object's values.
    bool GetGeometryGroupTransform(const GeometryGroup* group, float angles[3], float translation[3]) const;
    // World box of the objects of the range (their box corners) and their count.
    Math::BoundBox GetBoundBoxOfTypeRange(int first, int last, int* count) const;
    // World box with the pending replacements in their objects' places.
    Math::BoundBox GetBoundBoxOfPendingObjects() const;
    // The same walk without any transform.
    Math::BoundBox GetLocalBoundBox() const;
    // Box in view coordinates of the visible objects of the range: vertices and box
    // corners carried by view times the world matrix; the exact form from the vertices only.
    Math::BoundBox GetViewBoundBoxOfTypeRange(int first, int last, int* count,
                                              const Math::Matrix& view) const;
    Math::BoundBox GetExactViewBoundBoxOfTypeRange(int first, int last, int* count,
                                                   const Math::Matrix& view) const;
    // Tooth index of a code as the tooth maps key it (see the definition), or a value
    // outside 0-31.
    static int GetToothMapKey(int code);
    // The map key of the code when the bracket (contour) map holds it; 0 otherwise.
    int GetToothBracketIndexOfType(int code) const;
    int GetBracketCount() const { return static_cast<int>(brackets.size()); }
    Contours::ToothContour* GetToothContourOfType(int code) const;
    int GetToothContourIndexOfType(int code) const;
    // The superimposition transform of the registration points (one implementation).
    Math::Matrix CalculateSuperimpositionMatrix() const { return GetComparisonMatrix(); }
    // Angle (degrees, 0 to 360) of the pointer about the centre in the plane of the ring
    // that manipulatorAxisFlags names; 0 without one.
    float GetManipulatorAngle(const Math::Matrix& view, const Math::Point& pointer,
                              const Math::Point& centre) const;
    // The axis handle under the pointer: 1 X, 2 Y, 4 Z, 0 none.
    int HitTestManipulatorAxis(const Math::Point& centre, const Math::Matrix& view,
                               const Math::Point& pointer, float length) const;
    // m times the placement and current matrix of the lower jaw (model, else its base);
    // m itself without either.
    Math::Matrix GetMandibleMatrix(const Math::Matrix& m) const;
    // The scene's rotation undone (labels drawn upright); view kinds 4 and 5 turn first.
    Math::Matrix GetInverseSceneRotation(int viewKind) const;
    Math::Vector GetXRayImagePlaneNormal() const;
    // Sets the clip planes for drawing the object; false when it is not to be drawn.
    bool SetClipPlanesForObject(int code) const;
    // The grid-shown flag; no history, no notification.
    void SetShowGrid(bool value) { gridShown = value; }
    GridSettings* GetGridSettings() const { return axisRecord; }
    // Set-up step selection of the aligners: switch, steps of both jaws, upper, lower.
    uint8_t alignerStepsOn = 0;
    int32_t commonAlignerStep = -1;
    int32_t upperAlignerStep = -1;
    int32_t lowerAlignerStep = -1;
    // Ring bits 0x08, 0x10, 0x20 of the manipulator axis being turned.
    int32_t manipulatorAxisFlags = 0;
    // The bases hidden by clip planes 0 and 1 and the side hidden by plane 2 are
    // parameters.hideBases and parameters.hiddenSide (undoable).
    // First three corner points of the X-ray picture placed in 3D.
    Math::Point xRayPictureCorners[3];
    // --- end of scene placement ---

    // --- X-ray picture picks (geometrypick.cpp) ---
    // The point on the X-ray picture placed in the scene under the device point (its face
    // field the triangle index), and without drag the cephalometric action of the tool mode.
    bool PickXRayPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint* out,
                       bool elementTest, bool drag);
    // The geometric pick on the picture alone; boundsCheck keeps the hit inside the picture.
    bool PickXRayPicturePoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint* out,
                              bool boundsCheck);
    // --- end of X-ray picture picks ---

    // --- Tracings of the X-ray pictures (drawn by cephalometry/cephalometryscenepart.cpp) ---
    // The landmark sphere diameter and the label size in hundredths (100 means 1.0), as
    // the X-ray adjustments store them.
    int32_t GetCephalometryPointSize() const { return parameters.pictureDisplayValues[3]; }
    int32_t GetCephalometryLabelSize() const { return parameters.pictureDisplayValues[4]; }
    // The compared (second) tracing drawn over the X-ray tracing in its placement; null
    // for none.
    Cephalometry::Cephalometry* GetCompareCephalometry() const { return activeCephalometry; }
    // The compared tracing is drawn while the first switch is set, with its landmarks,
    // lines and soft-tissue outlines as the other three say.
    bool cephalometryComparison = false;
    bool cephalometryShowLandmarks = true;
    bool cephalometryShowLines = true;
    bool cephalometryShowSoftTissues = true;
    // --- end of tracings of the X-ray pictures ---

    // --- Analyses: choice, stepping and symmetry picking (measurements/measurementsceneanalyses.cpp) ---
    // Makes analysis index current and starts its picking (the symmetry picking for the
    // symmetry analysis, else its first tooth measurement), in one undo step; an index
    // outside the analyses changes nothing.
    void SetCurrentAnalyse(int index);
    Measurements::Analyse* GetCurrentAnalyse() const { return parameters.currentAnalysis; }
    // Index of the current analysis, -1 when none.
    int GetCurrentAnalyseIndex() const;
    // Picks the next tooth measurement of the current analysis after the one being picked,
    // along the scene's picking order.
    void SelectNextAnalyseMeasurement();
    // The symmetry engine of the scene.
    Measurements::Symetry* GetSymetry() const { return measurementRecord; }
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

    // --- Segmentation: the names the panels, jobs and keys call, each forwarded to the
    // contours' scene code (contours/segmentationscene.h, which says what they do) ---
    int SetSegmentationStage(int stage, History::HistorySet* set);
    void PrepareContourTeethOrder();
    void SetToothContourMode(int tooth, History::HistorySet* set);
    void SetSegmentationStep(int step, History::HistorySet* set);
    void SetActiveTooth(int index, History::HistorySet* set);
    void SetOrientation(int kind);
    bool RecreateToothContours(History::HistorySet* set, bool commit);
    bool ToothSegmentation(std::wstring& errorText, History::HistorySet* set);
    void StartSemiAutomaticSetup(int upperLibrary, int lowerLibrary);
    void StartAddingContourPoints();
    void StartRemovingContourPoints();
    bool CancelContourPointMode();
    bool AnalyseModel();
    void AcceptContours(History::HistorySet* set);
    void ReturnToContourEditing(History::HistorySet* set);
    void CancelTeethCutting(History::HistorySet* set);
    void RestoreContoursBeforeContouring(History::HistorySet* set);
    void RestoreAcceptedContours(History::HistorySet* set);
    void SavePreCutObjects();
    // How many contour points follow a dragged contour point on each side (0-10).
    int32_t GetContourValue() const { return contourValue; }
    int32_t contourValue = 1;
    // --- end of segmentation ---

    // --- Study locks (geometrylocks.cpp) ---
    // Sets the lock's digest from the password and its run digest from the session identifier;
    // the lock stays open for this run. Nothing is recorded for undo.
    void BlockImplants(const std::string& password, const std::string& session);
    void BlockObjectMovements(const std::string& password, const std::string& session);
    void BlockObjectGrouping(const std::string& password, const std::string& session);
    // The entered password's digest becomes the lock's current digest.
    void UnblockImplants(const char* text);
    void UnblockObjectMovements(const char* text);
    void UnblockObjectGrouping(const char* text);
    // Whether the lock is engaged (set, and opened neither by the entered password nor by this run).
    bool IsImplantsLockOpen() const;
    bool IsObjectMovementsLockOpen() const;
    bool IsObjectGroupingLockOpen() const;
    // --- end of study locks ---

    // --- Set-up steps, safety zones and scene checks (geometrychecks.cpp) ---
    // The required set-up steps under the scene's step limits, one undo step; false when the
    // job failed. Forwarded to the arches' aligner code (arches/alignersteps.h).
    bool CalculateSetupSteps();
    void CalculateTeethDistances();
    // The safety-zone report of the implants; false when the check cannot run. The work is
    // the implants' (implants/implantscenejobs.cpp).
    bool CheckImplantsSafetyZones(std::wstring* first, std::wstring* second);
    bool HasAlternativeGeometryObjects() const;
    void CalculateAllObjectsAxes();
    // Live collision check of the selected object or group while it is dragged.
    void DetectCollisionsOfSelectedObject();
    // Runs the best-occlusion search with the dialog's parameters and refreshes the scene.
    void FindBestOcclusion(const FindBestOcclusionParameters& searchParameters);
    // --- end of set-up steps, safety zones and scene checks ---

    // --- Stripping, tooth distances, occlusal plane and arch ends (arches/archscenestripping.cpp,
    // geometryocclusalplane.cpp) ---
    // Kind 1 sets the minimum distance of the contact that starts at the tooth, kind 2 its
    // stripping on side 1 or 2; amount in millimetres.
    void ChangeToothDistance(int code, int kind, int side, float amount);
    // Under the device point: kind 1 a contact label (value the first tooth's code), kind 2 an
    // arch point (value its index), kind 0 nothing (value -1).
    void PickToothDistanceOrArchPoint(float x, float y, const Math::Matrix& view, int* value, int* kind);
    // The arches' share of those labels and values (arches/archscenerecords.h): the tooth
    // whose stripping label lies under the pointer (no type when none), a tooth's stripping
    // on one side, the placement of a jaw's arch wire (the identity without one) and the
    // tooth pairs' penetration depths at each aligner step.
    int32_t FindStrippingToothAt(float x, float y, const Math::Matrix& view) const;
    float GetArchStripping(int code, int side) const;
    Math::Matrix GetArchWirePlacement(bool lower) const;
    std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*> GetAlignerStepDistances() const;
    void CalculateOcclusalPlanePoints();
    void CalculateOcclusalPlaneRectangle();
    // Both arches end at the planes through the first molars' bracket points.
    void CalculateArchLengthsFromBrackets();
    // --- end of stripping, tooth distances, occlusal plane and arch ends ---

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

    // --- Aligner steps: the names the panels call, each forwarded to the arches' aligner code
    // (arches/alignersteps.h; the steps themselves are made there) ---
    // Largest displacement (mm) of the tooth's bracket reference points between step 0 and
    // the position at the translation and rotation fractions (thousandths), and the cosine
    // between the two bracket planes: 0 and 1 without a bracket, cosine 1 without mid points.
    void GetToothMovement(int code, int translation, int rotation, float* displacement, float* cosine);
    // Jumps the step value to the next (previous) required step; one undo step.
    void NextRequiredStep();
    void PreviousRequiredStep();
    // Some tooth of the jaw (no attachment) moves at that aligner step.
    bool IsUpperJawMovingInStep(int step) const;
    bool IsLowerJawMovingInStep(int step) const;
    // --- end of aligner steps ---

    // --- Surgery points, cutting lines and hidden objects (geometrysurgery.cpp) ---
    // Each of the four starters and cancellers is one undo step (a scene snapshot).
    // Picking the cutting line (tool mode 1): every picked list and the drill-guide record
    // emptied first.
    void StartPickingPoints();
    // The cutting line emptied, tool mode 0.
    void CancelPickingPoints();
    // Nothing when no points are picked and the tool mode is 0; else every picked list and
    // the drill-guide record emptied and tool mode 0.
    void CancelDrillGuide();
    // Picking the line that splits an object (tool mode 6).
    void StartSplitObject();
    // Cuts the selected object or group along the picked line (the outline cut). False
    // without a point, when the line folds back across its closing chord outside the span
    // between its first and last point (the scene is left as it is), or when the cut fails.
    bool CutBySurgeryPoints(bool outside);
    // With at most two cutting-line points: leaves the line tool (one undo step).
    void FinishCuttingLine();
    // Every hidden ungrouped object removed, one undo step for all.
    void RemoveHiddenObjects();
    // The side of the last surgery cut the user asked for (the "outside" buttons).
    bool IsSurgeryCutOutside() const { return surgeryCutOutside; }

private:
    bool surgeryCutOutside = false;
    // The outline and side of the surgery cut that runs now, read by the cut job: a plane
    // cut brings its own outline (empty: the picked line), the outside cut of an outline
    // keeps what lies inside it. Set only for the length of one cut.
    std::vector<Math::Point> surgeryCutOutline;
    bool surgeryCutKeepInside = false;

public:
    // --- end of surgery points, cutting lines and hidden objects ---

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

    // Soft-tissue movement takes each tooth through the scene matrix and its own transform
    // instead of its placement record while set.
    bool directTransforms = false;

    // Penetration depths of neighbouring teeth per set-up step (geometrylivecollisions.cpp).
    std::vector<PenetrationDepthEntry> penetrationDepths;

    // Press-to-release state of the mouse drags and point edits (geometryinteraction.cpp).
    SceneMouseState mouseState;

    // Adds an object to the scene's list; the list takes over the caller's reference.
    void AppendGeometryObject(GeometryObject* object);
    // Adds a reference-holding entry to the extra list (one more reference is taken).
    void AppendExtraObject(GeometryObject* object);

    // --- Scene queries: tooth neighbourhood, tooth measurements, state tests and locks,
    // set-up movement statistics and mesh collisions (none of them changes the scene but
    // where it says so) ---
    // Teeth of the same jaw whose boxes, each placed by its own transform, meet the tooth's
    // box; empty for attachments, grouped teeth and codes that name no tooth.
    std::vector<int32_t> GetAdjacentTeeth(int code) const;
    // The code and every code across the jaws paired with it whose world boxes meet.
    std::set<int32_t> GetContactingObjects(int code) const;
    // True with red (green 0) or yellow (green 1) when the tooth fails the check of its
    // kind on the two values (second the main one, first the fallback) or on its vertical
    // offset; false, colour untouched, when it passes.
    bool GetToothCheckColor(const GeometryObject* tooth, float first, float second, ColorRGBA* colour) const;
    // Largest distance of the bracket's reference points placed by a and by b, and the
    // cosine between its planes; both 0 without bracket.
    void GetBracketDeviation(int code, const Math::Matrix& a, const Math::Matrix& b, float* distance,
                             float* cosine) const;
    // Kind 1 the cached interproximal distance, kind 2 the arch value; 0 otherwise.
    float GetToothArchValue(int code, int kind, int value) const;
    // Whether the selected item answers the pointer with one of its rings (8, 16, 32).
    bool TestSelectedItemAtPointer(const Math::Matrix& view, float x, float y) const;
    // Tooth point 0 of the bracket when it lies on or above the plane of reference points
    // 0-2, else tooth point 1 (the other one for the below form).
    static Math::GeometryObjectPoint GetToothPointAboveBracketPlane(const Brackets::Bracket& bracket);
    static Math::GeometryObjectPoint GetToothPointBelowBracketPlane(const Brackets::Bracket& bracket);
    // Orders vertex indices by the distance of their positions from the origin: true when
    // the second lies farther than the first.
    static bool IsVertexFartherFromOrigin(const GeometryObject* object, uint32_t first, uint32_t second);

    // Tooth-measurement binding of the standard pairs to the tooth objects (one undo step),
    // the model-analysis builder the lookup runs for ids 128 and 129, and the named matrix
    // set "Intermediate" holding every tooth's current matrix (one undo step).
    void InitToothMeasurementsFromTeeth();
    virtual void AddModelAnalysisMeasurements();
    void AddNewIntermediateMatrix();

    // Plain getters of the state below.
    int32_t GetTiltAngle() const { return tiltAngle; }
    bool IsVolumeVisible() const { return volumeVisible != 0; }
    // Written by the main window with the contour panel's active state (not an undo step).
    void SetVolumeVisible(bool value) { volumeVisible = value ? 1 : 0; }
    bool GetTiltFlag() const { return parameters.tiltFlag; }
    bool GetContourPanelFlag() const { return contourPanelFlag != 0; }
    bool AreBracketsShown() const { return bracketsShown != 0; }
    uint8_t GetActionsFlag() const { return actionsFlag; }
    bool IsBracketToothMeasurementActive() const { return bracketToothMeasurementFlag != 0; }
    Zebris::Zebris* GetZebrisData() const { return zebrisData; }
    bool IsViewLineActive() const { return viewLineActive != 0; }
    bool IsCephalometryTabVisible() const { return cephalometryTabVisible != 0; }
    // State tests of the views, panels and actions.
    bool IsToolModeInSecondSet() const;
    bool HasThreePlanePoints() const { return parameters.planePoints.size() >= 3; }
    bool IsAnyPickingPanelShown() const;
    bool IsObjectDraggingBlocked() const;
    bool IsSelectedItemVisible() const;
    bool IsAttachmentVisible(const GeometryObject* object) const;
    bool IsFirstObjectIndexOne() const;
    bool IsCurrentArchMaxilla() const;
    bool IsPickedCurveValid() const;
    bool IsCustomPlaneInScene(const Measurements::CustomPlane* plane) const;
    bool FindCustomPlaneIndex(const Measurements::CustomPlane* plane, int* index) const;
    void GetBasesTransparency(float* lower, float* upper) const;
    // The three study locks: set (a digest stored) and closed (set, and opened neither by
    // the password entered nor by the run that locked it).
    bool IsImplantsLocked() const { return !lockTexts[kImplantsLock].empty(); }
    bool IsObjectMovementsLocked() const { return !lockTexts[kObjectMovementsLock].empty(); }
    bool IsObjectGroupingLocked() const { return !lockTexts[kObjectGroupingLock].empty(); }
    bool IsImplantsLockClosed() const { return IsLockClosed(kImplantsLock); }
    bool IsObjectMovementsLockClosed() const { return IsLockClosed(kObjectMovementsLock); }
    bool IsObjectGroupingLockClosed() const { return IsLockClosed(kObjectGroupingLock); }
    bool IsLockClosed(int lock) const;
    // lockTexts: the stored digest of lock i at i, the lock's copy of the unlock digest of
    // the run that locked it at 3 + i (both saved), the digest entered since opening at
    // 6 + i, and the shared unlock digest of this run at 9.
    static constexpr int kImplantsLock = 0;
    static constexpr int kObjectMovementsLock = 1;
    static constexpr int kObjectGroupingLock = 2;
    static constexpr int kLockRunDigests = 3;
    static constexpr int kLockEnteredDigests = 6;
    static constexpr int kSharedUnlockDigest = 9;

    // Movement statistics between the initial position (named matrix set 0) and the
    // position shown as initial, on the bracket reference points of every tooth with a
    // bracket record; translations in mm, rotations as cosines. See the definitions.
    void GetSetupMovementStatistics(float* selectedMin, float* selectedMax, float* lowerMin, float* upperMin,
                                    float* lowerMax, float* upperMax, float* selectedCosine,
                                    float* lowerCosine, float* upperCosine);
    void GetJawMovementStatistics(float* selectedMin, float* selectedMax, float* allMin, float* allMax,
                                  float* selectedCosine, float* allCosine, int jaw);
    void GetToothMovementToStep(int code, int translationStage, int rotationStage, float* translation,
                                float* cosine);
    // Type code to (largest translation, rotation angle in degrees), for the drawing.
    std::map<int32_t, std::pair<float, float>> toothMovements;

    // Whether two objects of the scene intersect where they are shown now (grids built on
    // first use). The exact walk is IsGridCollision.
    bool IsCollisionBetween(GeometryObject* a, GeometryObject* b) const;

    // Working state read by the tests above (set by the study, the panels and the views).
    int32_t tiltAngle = 0;
    uint8_t volumeVisible = 0;
    uint8_t contourPanelFlag = 0;
    uint8_t bracketsShown = 0;
    uint8_t actionsFlag = 0;
    uint8_t bracketToothMeasurementFlag = 0;
    uint8_t viewLineActive = 0;
    uint8_t pointPickingFlag = 0;
    uint8_t articulatorChanged = 0;
    uint8_t attachmentDisplayFlags[3] = {0, 0, 0};
    // Overrides the movement-restriction option of the parameter record.
    uint8_t movementRestrictionOverride = 0;
    // Raised by one for every save of the scene's model (the study file's CHECKSUM).
    uint32_t modificationCounter = 0;
    // --- end of scene queries ---

    // --- Removing objects and scene items (geometryremoval.cpp) ---
    // Each is one undo step; a removed item lives on in its removal command. The tooth
    // question goes through History::RemovalQuestion.
    void RemoveGeometryObjectOfType(int code, History::HistorySet* set, bool silent);
    void RemoveGeometryObjectOfTypeWithoutAttachmets(int code, History::HistorySet* set, bool silent);
    void RemoveSelectedGeometryObject();
    void RemoveSelectedGeometryGroup();
    // Dissolves the temporary selection group (undoable).
    void RemoveSelectionGroups();
    bool RemoveGuideLine(int index);
    void RemoveInternalImage(int index, Studies::Study* study);
    void RemoveRegionNote(uint8_t id, Studies::Study* study);
    // Empties the active tooth's contour, one undo step (contours/toothcontourscene.cpp).
    void RemoveToothContour();
    GeometryObject* FindFirstObjectOfType(int code) const;
    // Set when the object list changed under the 3D objects panel, which reads and clears it.
    uint8_t objectListRefresh = 0;
    // --- end of removing objects and scene items ---

    // --- Moving the selection (geometryselectionmove.cpp) ---
    // V the view's matrix; a (and c) device points of the pointer, b (and d) the drag step
    // in model coordinates.
    void RecordItemPositions(int id);
    void MoveSelectionWithMouse(const Math::Matrix& view, const Math::Point& a, const Math::Point& b,
                                bool record);
    void MoveSelectionAlongAxis(const Math::Matrix& view, const Math::Point& a, const Math::Point& b,
                                bool record);
    void RotateSelectionWithMouse(const Math::Matrix& view, const Math::Point& a, const Math::Point& c,
                                  const Math::Point& d, bool record);
    void ManipulateSelection(const Math::Matrix& view, const Math::Point& a, const Math::Point& b,
                             bool record);
    void EndSelectionDrag();
    void EndSelectionAxisDrag();
    // One step of a drag on the selected implant's manipulator, whose handle the press
    // picked (PickImplantManipulator): an arrow moves the implant along its axis by the step,
    // a ring turns it from a to c. The first step of a drag records the implant's placement,
    // so a whole drag is one undo step.
    void DragImplantManipulator(const Math::Matrix& view, const Math::Point& a, const Math::Point& c,
                                const Math::Vector& step, bool record);
    // The release of that drag: the implant is no longer moving.
    void EndImplantManipulatorDrag() { EndImplantDrag(); }
    // axis: 1, 2 or 4 (a ring code 8, 16 or 32 to turn); amount in wheel units (120 a notch).
    void MoveSelectionByWheel(int axis, int amount);
    void RotateSelectionByWheel(int axis, int amount);
    void MoveSelectionByKey(const Math::Matrix& t, bool record);
    // angles in degrees.
    void TransformSelection(const Math::Vector& angles, const Math::Vector& t, bool aroundPivot, bool record);
    std::set<int32_t> GetTouchingTypeCodes(int code) const;
    void GetJawsOfObjects(bool* upper, bool* lower) const;
    void UpdateOcclusionOfContacts();
    void ClearSoftTissueWeights();
    void CalculateSoftTissueMovement(bool upper, bool lower, History::HistorySet* set, bool record);
    // Before a changed set-up is applied, when teeth carry aligner data: false when the user
    // refused and the change was taken back (arches/alignerwarnings.cpp).
    bool ConfirmSetupChange();
    uint8_t implantsMoveEnabled = 0;
    uint8_t objectsMoveEnabled = 0;
    uint8_t setupMoveEnabled = 0;
    uint8_t dragStarted = 0;
    uint8_t implantViewFlags[2] = {1, 0};
    int32_t axisDragBits = 0;
    std::vector<Math::Point> upperBonePoints;
    std::vector<Math::Point> lowerBonePoints;
    // --- end of moving the selection ---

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

    // --- Background operations, occlusion and collision maps, small shells ---
    // Switches the occlusion map (mode 1) on or off as an undo step, into set when one is
    // given (the caller then commits and notifies).
    void CalculateOcclusion(bool on, History::HistorySet* set);
    // The same for the collision map (mode 2), always its own undo step.
    void CalculateCollisions(bool on);
    // Switches the occlusion map that follows every movement on or off, one undo step.
    void AutomaticallyUpdateOcclusion(bool on);
    // Around an off-screen report picture: the occlusion map shown, then as it was.
    void BeginOcclusionSnapshot() { BeforePrintOcclusion(); }
    void EndOcclusionSnapshot() { AfterPrintOcclusion(); }
    // Recomputes the occlusion map only for the objects in changedObjects.
    void UpdateOcclusionOfChangedObjects();
    // The bodies run by the scene's job (pending operations 0, 3 and 4).
    bool ThreadCreateWafer();
    void ThreadCalculateOcclusion();

public:
    // --- Best-occlusion search (geometrybestocclusion.cpp) ---
    // The body of pending operation 2: tries every placement of the stored search on one
    // worker per core and applies the best one as one undo step. A search of more than
    // FindBestOcclusionParameters::kMaximumTrials trials runs nothing and changes nothing.
    void ThreadFindBestOcclusion();
    // One trial, on a worker thread: the record's vertex lists, score and valid flag.
    void SingleStepFindBestOcclusion(BestOcclusionCandidate* record);
    // Signed distances within 1.2 mm (normal threshold 0.3) between the vertices of an
    // upper and a lower object, kept as minima in the moving objects' lists; a fixed
    // object is read from the search's cache of world positions.
    void CalculateTrialDistances(GeometryObject* a, const Math::Matrix& matrixA,
                                 std::vector<BestOcclusionVertex>& listA, GeometryObject* b,
                                 const Math::Matrix& matrixB, std::vector<BestOcclusionVertex>& listB);
    void CalculateTrialDistancesOfFirst(GeometryObject* a, const Math::Matrix& matrixA,
                                        std::vector<BestOcclusionVertex>& listA, GeometryObject* b);
    void CalculateTrialDistancesOfSecond(GeometryObject* a, GeometryObject* b, const Math::Matrix& matrixB,
                                         std::vector<BestOcclusionVertex>& listB);
    FindBestOcclusionParameters findBestOcclusionParameters;
    // Worker threads the last search started (0 when it was refused or had no target).
    int32_t bestOcclusionWorkersStarted = 0;
    // Tests only: the worker count (0: one per core) and a look at every harvested trial.
    static void SetBestOcclusionWorkerCountForTests(int count);
    static void
    SetBestOcclusionTrialObserverForTests(std::function<void(const BestOcclusionCandidate&)> observer);
    // The fixed objects' world positions, normals and reach cells while a search runs.
    struct TrialCache;
    TrialCache* trialCache = nullptr;
    // --- end of best-occlusion search ---
public:
    void ThreadCalculateCollisions();
    // Takes the wafer outline (three points or more) through the scene's job: the outline is
    // consumed and the object list put in order, one undo step. No wafer mesh is built.
    // False, with nothing changed, for a shorter outline.
    bool CreateWafer(int32_t flags, const std::wstring& name);
    int32_t waferFlags = 0;
    std::wstring waferName;
    // Signed distances (fourth colour slot) between the vertices of two objects within
    // 1.5 mm, the colour slots holding world positions; only flagged objects are written.
    void CalculateMinimumDistances(GeometryObject* a, const Math::BoundBox& gridA,
                                   const Math::Matrix& matrixA, bool updateA, GeometryObject* b,
                                   const Math::BoundBox& gridB, const Math::Matrix& matrixB, bool updateB);
    // Marks the vertices of every crossing pair of faces (fourth colour slot 0) and counts
    // 2 per pair in collisionCount; colour slots hold world positions.
    void CalculateCollision(GeometryObject* a, const Math::BoundBox& gridA, const Math::Matrix& matrixA,
                            GeometryObject* b, const Math::BoundBox& gridB, const Math::Matrix& matrixB);
    // Placement x scene matrix x the object's current matrix.
    Math::Matrix GetFullObjectMatrix(GeometryObject* object);
    // Replaces the selected object by a copy without its shells of fewer faces than the
    // threshold (one undo step); false, scene unchanged, when there is no result.
    bool RemoveSmallObjects(uint32_t faceThreshold);
    // Notification 13: every observer may scale a view value (silent while updating).
    virtual void ScaleViewValue(int32_t a, int32_t b, float* value);
    bool waferResult = false;
    bool cuttingResult = false;
    std::set<int32_t> changedObjects;
    int32_t occlusionHistogram[200] = {};
    // Whether the vertex buffers were last filled with the map's colours.
    bool colourMapDrawn = false;
    // --- end of background operations ---

    // --- Arches panel and the arches and curves in the views ---
    bool IsMaxillaArchCurrent() const { return IsCurrentArchMaxilla(); }
    void SetCurrentArch(bool upper) { SelectMaxillaArch(upper); }
    // Stores whether the arches panel is shown; a change repaints and rebuilds the actions.
    void ShowArchesTab(bool shown);
    // The bone curves, then the wires pass of the parts (the arch wires, while the arches
    // panel or an arch display flag asks for them).
    void OGLRenderBoneCurvesAndArches();
    // The curves pass of the parts: the arch curves (while the curves are shown in the set-up
    // or in global scope).
    void OGLRenderWireCurves();
    uint8_t showArchesGlobal = 0;    // the arches panel's global arches switch
    uint8_t bracketsOnArchShown = 0; // brackets drawn on the arch in the arches panel
    uint8_t showArches = 0;          // the set-up's arches switch
    uint8_t curvesShown = 0;
    uint8_t curvesGlobalScope = 0;
    uint8_t setupCurvesShown = 0; // the set-up panel's own curves switch
    // The 3-3 and 6-6 widths of each arch are shown.
    bool upperWidth33Shown = true;
    bool upperWidth66Shown = true;
    bool lowerWidth33Shown = true;
    bool lowerWidth66Shown = true;
    // --- end of arches panel ---

    // --- Optimising an object (geometryoptimize.cpp) ---
    // Replaces the selected object by its optimised copy, undoably; false (scene unchanged)
    // when nothing is selected, the job cannot be made or gives no result.
    bool OptimizeObject(int faceThreshold, double minAngle, double minEdge);
    // Tests only: the optimising job cannot be made.
    static void SetOptimizeJobUnavailableForTests(bool value);
    // --- end of optimising an object ---

    // --- Job launchers (geometryjoblaunchers.cpp; the contour job's four below in
    // contours/contourjoblaunchers.cpp) ---
    // Each builds its job, runs it behind the scene's Progress (on this thread without
    // one), then records, inserts and notifies here. Refusals are shown through
    // warningMessageSink.
    // Cuts the jaws into teeth along the contours; on failure errorText holds every error
    // of the job followed by one blank, failedTeeth the tooth indices that failed.
    bool SegmentTeeth(History::HistorySet* set, std::wstring& errorText, std::vector<int>& failedTeeth);
    // Contours of all teeth; the contours before the run are kept for
    // RestoreContoursBeforeContouring. Stage 2 afterwards.
    bool CreateContours(History::HistorySet* set);
    void FindContours(History::HistorySet* set);
    // The contour of the active tooth from its picked points (at least 4); false only when
    // the job ran and failed.
    bool CreateToothContour();
    // The implants' jobs, forwarded to their launchers in implants/implantscenejobs.cpp.
    // A new drill guide from the drill-guide record, one undo step; booleanFailed tells
    // that one of the job's booleans failed (the guide is added all the same).
    bool CreateDrillGuide(bool withSleeves, bool solidBase, bool* booleanFailed);
    // The selected object replaced by its copy cut by the implants' bodies (or with their
    // inserts or abutments subtracted or added); one undo step; false when nothing came.
    bool CutHolesForImplants();
    bool CutOrAddInserts(bool cut, bool inserts);
    // Every selected object (each object of the selected group) minus the prism of the
    // cutting outline extruded along its depth vector, one undo step. False, nothing
    // changed, with fewer than three outline points, nothing selected or a failed cut.
    bool CutObjects();
    // The body of the scene's operation 1: the cut copies into outlineCutResults; false
    // (and none kept) when one of them fails.
    bool ThreadCutObjects();
    std::vector<std::pair<GeometryObject*, GeometryObject*>> outlineCutResults;
    // Warning boxes of the launchers (title, text); the main window sets it, tests answer.
    static std::function<void(const QString& title, const QString& text)> warningMessageSink;
    // --- end of job launchers ---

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

    // --- Set-up page of the contour panel (geometrysetuppage.cpp) ---
    // The study picture laid over the set-up: index among the scene's pictures (-1 none),
    // with the reload flag the drawing rebuilds it by. Recorded as a scene snapshot into set
    // (an undo step of its own without one) when record is true.
    void SetSetupPicture(int index, bool record, bool reload, History::HistorySet* set);
    int32_t GetSetupPictureIndex() const { return parameters.secondPictureIndex; }
    // Offsets along the view's three axes (axis 0..2) and the rotation in degrees.
    float GetSetupPictureOffset(int axis) const;
    void SetSetupPictureOffset(int axis, float value);
    float GetSetupPictureRotation() const;
    void SetSetupPictureRotation(float degrees);
    float GetSetupPictureScale() const { return parameters.pictureScale1; }
    void SetSetupPictureScale(float value) { parameters.pictureScale1 = value; }
    // Opacity in percent (100 opaque).
    int32_t GetSetupPictureTransparency() const { return parameters.pictureCount; }
    void SetSetupPictureTransparency(int32_t value) { parameters.pictureCount = value; }
    bool IsSetupPictureReloadPending() const { return subDrawState.setupPictureChanged != 0; }
    bool GetMovementRestriction() const { return movementRestriction != 0; }
    bool GetToothPositionFromFlag() const { return parameters.toothPositionFrom; }
    bool IsArchesTabShown() const { return archesTabVisible != 0; }
    // The penetration list as it stands goes into set, so that undoing the set brings it back.
    void RecordPenetrationDepths(History::HistorySet* set);
    // The position's penetration record; null when it has none.
    PenetrationDepthEntry* FindPenetrationDepths(int32_t positionId);
    // --- end of set-up page ---

    // --- Analysis panel sections (measurements/measurementsceneanalysispanel.cpp) ---
    // The side section at the overbite (overjet) measurement index, counted among the
    // scene's overbite (overjet) measurements only; one undo step. An index naming no
    // measurement, or one without its first point, does nothing.
    void ShowOverbiteSection(int index);
    void ShowOverjetSection(int index);
    // --- end of analysis panel sections ---

    // --- Cephalometry panel state (cephalometry/cephalometryscenepanel.cpp) ---
    // The X-ray adjustments as the panel's sliders show them: brightness (0 neutral),
    // contrast and gamma in percent (100 neutral).
    int32_t GetBrightness() const;
    int32_t GetContrast() const;
    int32_t GetGamma() const;
    // Stores the five adjustments (with record, a snapshot of the scene first, as its own
    // step) and has the X-ray texture rebuilt; no notification.
    void SetCephalometryAdjustments(int brightness, int contrast, int gamma, int pointSize, int labelSize,
                                    bool record);
    // The compared tracing: its own undo step, then the actions notification.
    void SetCompareCephalometry(Cephalometry::Cephalometry* cephalometry);
    // Tool mode 28 (a click places the current landmark), recorded into set.
    void SetCephalometryPointMode(History::HistorySet* set) { SetToolMode(28, set); }
    // Tool mode 33 (drawing soft tissue) as its own step.
    void SetDrawSoftTissueMode() { SetToolMode(33, nullptr); }
    // The jaws of one view of the main window's layout, recorded into set.
    void SetViewJawsVisible(bool upper, bool lower, int view, History::HistorySet* set);
    // Restarts the X-ray tracing (made empty on a picture without one) with the jaws hidden
    // in the six views, as one undo step; the panel's definition path is not needed here.
    void ResetCephalometry(const std::wstring& definitionPath);
    // --- end of cephalometry panel state ---

    // --- Jaw motion recordings (geometryjawmotion.cpp) ---
    // Reads a device's jaw-motion text file as the scene's recording, current record and
    // frame 0; one undo step. False, with the scene and the history unchanged, when the
    // file cannot be read as a recording.
    bool ImportZebrisFile(const std::wstring& path, Utils::Progress* progress = nullptr);
    // Condyle points for the articulator: picking starts (tool mode 3, the picked lists
    // emptied) or ends (tool mode 0); each one undo step.
    void StartPickingCondylePoints();
    void CancelPickingCondylePoints();
    // The frontal picture shown beside the model for the articulator (-1 none) and its
    // placement: component 0 X, 1 Y, 2 Z, 3 rotation. A placement change of 0.001 or less
    // is ignored.
    int32_t GetFrontalPictureIndex() const { return parameters.secondPictureIndex; }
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

    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    // --- Members. ---
    int32_t mode;
    std::vector<Measurements::Analyse*> analyses; // owned, the ten analyses
    Arches::ArchMaxilla* archMaxilla;
    Arches::ArchMandible* archMandible;
    Arches::ArchCurve* upperArchRecord;
    Arches::ArchCurve* lowerArchRecord;
    GridSettings* axisRecord; // owned, the scene's grid
    std::unique_ptr<Arches::FiorelliArch, ArchRecordDeleter> fiorelliArchStore;
    Arches::FiorelliArch& fiorelliArch;
    Zebris::Zebris* zebrisData;
    Studies::RusianCardData* rusianCardData = nullptr; // owned; null until the scene has a card
    std::vector<int32_t> contourTeethOrder;
    std::vector<Images::InternalImage*> internalImages; // owned
    // The picture the tracing works on (an index into the study's picture list; -1 none).
    int32_t currentPictureIndex = -1;
    std::vector<GeometryGroup*> groups;                              // owned
    std::vector<GeometryObject*> objects;                            // one reference each
    std::vector<Measurements::Measurement*> measurements;            // owned
    std::vector<Measurements::CustomPlane*> planes;                  // owned
    std::vector<Measurements::GuideLine*> guideLines;                // owned
    std::map<int32_t, Measurements::Measurement*> toothMeasurements; // owned
    std::map<uint8_t, Studies::RegionNote*> regionNotes;             // owned
    std::map<uint8_t, Studies::RegionNote*> consultationNotes;       // owned while listed
    std::vector<Studies::AttachedFile*> attachedFiles;               // owned
    std::vector<GeometryObserver*> observers;                        // not owned
    uint8_t upperVisible;
    uint8_t lowerVisible;
    uint8_t shiftPressed;
    int32_t pickFlags;
    std::set<int32_t> occlusionContacts;
    uint8_t setupStepsFlag;
    GeometryParameters parameters;
    int32_t initialNamedMatrix; // 1000 none
    int32_t finalNamedMatrix;
    Studies::Study* study;
    uint8_t articulatorMatricesDirty;
    Utils::Progress* progress;
    void* pickedItem;
    int32_t pickedKind;
    int32_t pendingOperation; // 3 occlusion, 4 collisions; other codes a part's (5 brackets along the arch)
    uint8_t measurementsTabVisible;
    uint8_t measurementsTabVisible2;
    uint8_t analysisTabVisible;
    uint8_t ipaTabVisible;
    uint8_t motionTabVisible;
    uint8_t setupTabVisible;
    Measurements::Symetry* measurementRecord;
    Measurements::Macro* macroRecord;
    std::map<int32_t, Contours::ToothContour*> toothContours; // owned
    std::map<int32_t, Brackets::Bracket*> brackets;           // owned
    std::vector<uint8_t> modelBuffer1;
    std::vector<uint8_t> modelBuffer2;
    std::map<int32_t, Brackets::Motion*> motions; // owned
    // The four pictures around the model with their placements, and the cache key of the
    // picture each one's textures were loaded from (0 = none).
    OpenGL::BigImageWithMatrix placedPictures[4];
    int64_t placedPictureKeys[4] = {0, 0, 0, 0};
    uint8_t xRayShown;
    uint8_t notesTabVisible;
    uint8_t archesTabVisible;
    uint8_t cephalometryTabVisible;
    std::vector<Implants::Implant*> implants; // owned
    uint8_t pickingAllowed;
    // The objects from before the teeth were cut out of the jaws (one reference each).
    std::vector<GeometryObject*> extraObjects;
    // Copies of the contours as they were before the last automatic contouring, and as
    // they were accepted for cutting; both owned.
    std::map<int32_t, Contours::ToothContour*> jobToothContours;
    std::map<int32_t, Contours::ToothContour*> loadedToothContours;
    Cephalometry::Cephalometry* activeCephalometry; // not owned
    // Password digests of the three study locks and the shared unlock digest.
    std::string lockTexts[10];
    std::vector<Studies::GeometryAttachementFile*> noteAttachments; // owned
    std::wstring notes;
    std::wstring comment; // the partner-laboratory model text
    Selection* selection;
    uint8_t setupScene;      // this model set is a set-up model set
    uint8_t comparisonScene; // the scene shows the models of compared studies
    // The pictures shown in the scene are loaded into their textures again at the next drawing.
    uint8_t pictureTexturesDirty[2] = {0, 0};

private:
    void RemoveGeometryObjectOfTypeWith(int code, History::HistorySet* set, bool silent,
                                        bool withAttachments);
    bool AskObjectRemoval(const GeometryObject* object) const;
    bool DissolveGroup(GeometryGroup* group, bool refreshObjectList);
    bool IsSelectionMoveGuardOpen(bool needsEnableSwitch) const;
    GeometryGroup* FindSelectedGroupForMove() const;
    GeometryObject* FindSelectedObjectForMove() const;
    void ApplyContactMapRuleAfterObjectStep();
    void SwitchContactMapOff();
    bool MayMoveWithinBone(const GeometryObject& object, const Math::Vector& step, bool upper,
                           bool lower) const;
    bool EndImplantDrag();
    void ApplyToLowerJaw(const Math::Matrix& m, History::HistorySet* set);
    std::vector<GeometryObject*> GetObjectsUnderGroup(const GeometryGroup* group);
    template <class Call> void ForEachObserver(Call call);
    static void ReleaseObjectList(std::vector<GeometryObject*>& list);
    void DrawSceneParts(ScenePass pass);
    // The tooth contours' share of the picks, point drags and clearing above, kept with the
    // contours (contours/toothcontourscene.cpp): tool mode 23's point, the press on a contour
    // point (the last of PickEditPoint's tries) and its drag while the set-up panel is open.
    bool AddToothContourPoint(const Math::GeometryObjectPoint& point);
    bool PickToothContourPoint(float x, float y, const Math::Matrix& view, bool begin);
    void MoveToothContourPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType);
    static void DeleteToothContours(std::map<int32_t, Contours::ToothContour*>& contours);

    std::vector<std::unique_ptr<ScenePart>> sceneParts;
};

// Empties the scene's cache of closest contacts between neighbouring teeth.
void ClearInterproximalContacts(Geometry* geometry);
// Gives every object of the list the colour (recorded into set) and has their colours
// rebuilt.
void SetObjectsColor(const std::vector<GeometryObject*>& objects, const ColorRGBA& colour,
                     History::HistorySet* set);

} // namespace Geometry
} // namespace Mivo
