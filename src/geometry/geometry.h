#pragma once

#include "geometry/scenearchesmembers.h"
#include "geometry/scenedeclarations.h"
#include "geometry/scenemeasurementsmembers.h"
#include "geometry/scenequeriesmembers.h"
#include "geometry/scenesettersmembers.h"
#include "geometry/scenestudymembers.h"

// Lets the scene items use the scene's queries where they are built together with it.
#define VELUNDA_HAS_SCENE 1

namespace Mivo {
namespace Geometry {

// The scene's components, each declared in its own header (geometry/scene<area>.h), which
// the code that calls it includes.
class SceneArticulator;
class SceneDisplay;
class SceneDrawing;
class SceneDrillGuide;
class SceneFiles;
class SceneJobs;
class SceneLocks;
class SceneNamedMatrixSets;
class SceneOrientation;
class ScenePanels;
class ScenePicking;
class ScenePlacement;
class SceneSections;
class SceneSegmentation;
class SceneSetupSteps;
class SceneSuperimposition;
class SceneToolModes;
class SceneToothRelations;
class SceneVisibility;
class SceneXRay;

// The 3D scene of one model set of a study: it owns the mesh objects, groups, arches,
// analyses, measurements, pictures, notes and implants built on the models, and passes
// the changes of its parts on to its observers (the study).
// Its data and its core (notifications, lookups, the object list) are declared here and in
// the Scene...Members bases below. Each further area of the scene's work is a component the
// scene holds and hands out (Picking(), Jobs(), Drawing(), Placement() ..., each declared in
// its own scene<area>.h, which the code that calls it includes: the scene holds them by
// pointer, so a change to one rebuilds only its callers); the subsystems' items are their
// scene parts' (scenepart.h).
class Geometry : public GeometryObjectObserver,
                 public GeometryGroupObserver,
                 public History::HistoryUpdateCounter,
                 public Utils::ThreadJob,
                 public Images::InternalImageObserver,
                 public Images::InternalImageListOwner,
                 public Images::ExternalImageObserver,
                 public NamedMatrices::NamedMatricesManager,
                 public SceneArchesMembers,
                 public SceneMeasurementsMembers,
                 public SceneStudyMembers,
                 public SceneSettersMembers,
                 public SceneQueriesMembers
{
    friend class SceneArchesMembers;
    friend class SceneMeasurementsMembers;
    friend class SceneSegmentation;
    friend class SceneStudyMembers;
    friend class SceneDrawing;
    friend class ScenePicking;
    friend class SceneSettersMembers;
    friend class ScenePlacement;
    friend class SceneQueriesMembers;
    friend class SceneJobs;
    friend class SceneToothRelations;
    friend class SceneNamedMatrixSets;
    friend class SceneVisibility;
    friend class SceneDisplay;
    friend class SceneDrillGuide;
    friend class SceneSections;
    friend class SceneOrientation;
    friend class SceneFiles;
    friend class SceneSetupSteps;
    friend class SceneLocks;
    friend class SceneXRay;
    friend class SceneArticulator;
    friend class ScenePanels;
    friend class SceneToolModes;
    friend class SceneSuperimposition;
    template <class Members> friend class SceneMembers;

public:
    // owner: the study that holds the scene (null for a scene of none).
    explicit Geometry(SceneOwner* owner);
    ~Geometry() override;

    // Releases the scene's contents (objects, groups, measurements, notes, pictures ...).
    void Clear();
    // The subsystems' parts of the scene, asked in the order they were added (see
    // scenepart.h); the scene owns them.
    void AddScenePart(std::unique_ptr<ScenePart> part);
    const std::vector<std::unique_ptr<ScenePart>>& GetSceneParts() const { return sceneParts; }

    // --- The scene's components, one area of its work each ---
    // Cutting the jaws into teeth: the segmentation's stages, contours and set-up picture
    // (scenesegmentation.h).
    SceneSegmentation& Segmentation() { return *segmentation; }
    const SceneSegmentation& Segmentation() const { return *segmentation; }
    // Matrices, boxes, tooth maps, the manipulator, clip planes and moving the selection
    // (sceneplacement.h).
    ScenePlacement& Placement() { return *placement; }
    const ScenePlacement& Placement() const { return *placement; }
    // The GL drawing of the scene's items and its per-paint state (scenedrawing.h).
    SceneDrawing& Drawing() { return *drawing; }
    const SceneDrawing& Drawing() const { return *drawing; }
    // Models superimposed by picked point pairs (scenesuperimposition.h).
    SceneSuperimposition& Superimposition() { return *superimposition; }
    const SceneSuperimposition& Superimposition() const { return *superimposition; }
    // The tool modes the menus and panels start and leave (scenetoolmodes.h).
    SceneToolModes& ToolModes() { return *toolModes; }
    const SceneToolModes& ToolModes() const { return *toolModes; }
    // The side panels' switches the drawing and picking follow (scenepanels.h).
    ScenePanels& Panels() { return *panels; }
    const ScenePanels& Panels() const { return *panels; }
    // The articulator and the recorded jaw motion (scenearticulator.h).
    SceneArticulator& Articulator() { return *articulator; }
    const SceneArticulator& Articulator() const { return *articulator; }
    // The X-ray picture placed in the scene (scenexray.h).
    SceneXRay& XRay() { return *xRay; }
    const SceneXRay& XRay() const { return *xRay; }
    // The study's locks (scenelocks.h).
    SceneLocks& Locks() { return *locks; }
    const SceneLocks& Locks() const { return *locks; }
    // Tooth movements between set-up steps and the aligner step limits (scenesetupsteps.h).
    SceneSetupSteps& SetupSteps() { return *setupSteps; }
    const SceneSetupSteps& SetupSteps() const { return *setupSteps; }
    // Importing, exporting, printing and uploading meshes (scenefiles.h).
    SceneFiles& Files() { return *files; }
    const SceneFiles& Files() const { return *files; }
    // Orienting the scene (sceneorientation.h).
    SceneOrientation& Orientation() { return *orientation; }
    const SceneOrientation& Orientation() const { return *orientation; }
    // Section planes and cuts by a plane (scenesections.h).
    SceneSections& Sections() { return *sections; }
    const SceneSections& Sections() const { return *sections; }
    // The drill guide's settings and the implants' switches (scenedrillguide.h).
    SceneDrillGuide& DrillGuide() { return *drillGuide; }
    const SceneDrillGuide& DrillGuide() const { return *drillGuide; }
    // The display switches of the scene's items (scenedisplay.h).
    SceneDisplay& Display() { return *display; }
    const SceneDisplay& Display() const { return *display; }
    // Showing and hiding the objects together (scenevisibility.h).
    SceneVisibility& Visibility() { return *visibility; }
    const SceneVisibility& Visibility() const { return *visibility; }
    // The objects' named matrix sets (scenenamedmatrixsets.h).
    SceneNamedMatrixSets& NamedMatrixSets() { return *namedMatrixSets; }
    const SceneNamedMatrixSets& NamedMatrixSets() const { return *namedMatrixSets; }
    // Neighbours, contacts, collisions and distances of the teeth (scenetoothrelations.h).
    SceneToothRelations& ToothRelations() { return *toothRelations; }
    const SceneToothRelations& ToothRelations() const { return *toothRelations; }
    // The long operations: occlusion and collision maps, best occlusion, wafer, cuts (scenejobs.h).
    SceneJobs& Jobs() { return *jobs; }
    const SceneJobs& Jobs() const { return *jobs; }
    // Picking, point edits, drags and keys of the views (scenepicking.h).
    ScenePicking& Picking() { return *picking; }
    const ScenePicking& Picking() const { return *picking; }
    // --- end of the scene's components ---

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
    Implants::Implant* GetSelectedImplant() const;
    // The scene matrix times the view's own model matrix; the identity without a view.
    Math::Matrix GetViewMatrix(const ViewModelSource* view) const;

    // The appliance a part keeps for the tooth of the code (the brackets' part: the tooth's
    // bracket); null for none or a code that names no tooth.
    Brackets::Bracket* GetBracketOfType(int code) const;
    Studies::RegionNote* GetRegionNote(unsigned char id) const;
    std::map<uint8_t, Studies::RegionNote*>& GetRegionNotes() { return regionNotes; }
    Studies::RegionNote* GetConsultationNote(unsigned char id) const;
    std::map<uint8_t, Studies::RegionNote*>& GetConsultationNotes() { return consultationNotes; }
    bool GetFreeRegionNoteId(unsigned char* id) const;

    // Tooth numbering and the per-tooth maps.
    static int GetToothNumber(int typeCode);
    static bool IsUpperToothIndex(unsigned index) { return index <= 15; }
    static bool IsLowerToothIndex(unsigned index) { return index >= 16 && index <= 31; }
    Contours::ToothContour* GetToothContour(int index) const;
    Contours::ToothContour* GetToothContourByIndex(int index) const { return GetToothContour(index); }

    void GetSetupStepPosition(int* position, int* count) const;

    // Plain accessors.
    std::wstring GetName() const { return parameters.name; }
    std::wstring GetNotes() const { return notes; }
    Utils::Progress* GetProgress() const { return progress; }
    void SetProgress(Utils::Progress* value) { progress = value; }
    // Flags 1 to 5 of the display flags (the ones after the first); false otherwise.
    bool GetDisplayFlag(int n) const;
    uint8_t GetInterproximalContactsFlag() const { return parameters.interproximalContacts.flag; }
    // Picture display values 1 to 5; 0 otherwise.
    int32_t GetPictureValue(int n) const;
    int32_t GetStateValue() const { return parameters.stateValue; }
    int32_t GetPickFlags() const { return pickFlags; }
    uint8_t GetSetupStepsFlag() const { return setupStepsFlag; }
    Selection* GetFaceSelection() const { return selection; }

    Studies::Study* GetStudy() const { return study; }
    SceneOwner* GetOwner() const { return owner; }
    GeometryParameters& GetParameters() { return parameters; }
    const GeometryParameters& GetParameters() const { return parameters; }
    Arches::ArchMaxilla* GetArchMaxilla() const { return archMaxilla; }
    Arches::ArchMandible* GetArchMandible() const { return archMandible; }
    Arches::ArchCurve* GetUpperArchRecord() const { return upperArchRecord; }
    Arches::ArchCurve* GetLowerArchRecord() const { return lowerArchRecord; }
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

    void SetInitialId(uint32_t id, History::HistorySet* set) override;
    void SetActiveId(uint32_t id, History::HistorySet* set) override;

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

    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    // --- Members. ---
    int32_t mode;
    Arches::ArchMaxilla* archMaxilla;
    Arches::ArchMandible* archMandible;
    Arches::ArchCurve* upperArchRecord;
    Arches::ArchCurve* lowerArchRecord;
    GridSettings* axisRecord; // owned, the scene's grid
    Zebris::Zebris* zebrisData;
    Studies::RusianCardData* rusianCardData = nullptr; // owned; null until the scene has a card
    std::vector<int32_t> contourTeethOrder;
    std::vector<Images::InternalImage*> internalImages; // owned
    // The picture the tracing works on (an index into the study's picture list; -1 none).
    int32_t currentPictureIndex = -1;
    std::vector<GeometryGroup*> groups;                              // owned
    std::vector<GeometryObject*> objects;                            // one reference each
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
    SceneOwner* owner;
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
    std::map<int32_t, Contours::ToothContour*> toothContours; // owned
    std::vector<uint8_t> modelBuffer1;
    std::vector<uint8_t> modelBuffer2;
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
    void ApplyToLowerJaw(const Math::Matrix& m, History::HistorySet* set);
    std::vector<GeometryObject*> GetObjectsUnderGroup(const GeometryGroup* group);
    template <class Call> void ForEachObserver(Call call);
    static void ReleaseObjectList(std::vector<GeometryObject*>& list);
    void DrawSceneParts(ScenePass pass);

    std::vector<std::unique_ptr<ScenePart>> sceneParts;
    std::unique_ptr<SceneSegmentation> segmentation;
    std::unique_ptr<ScenePlacement> placement;
    std::unique_ptr<SceneDrawing> drawing;
    std::unique_ptr<SceneJobs> jobs;
    std::unique_ptr<SceneToothRelations> toothRelations;
    std::unique_ptr<SceneNamedMatrixSets> namedMatrixSets;
    std::unique_ptr<SceneVisibility> visibility;
    std::unique_ptr<SceneDisplay> display;
    std::unique_ptr<SceneDrillGuide> drillGuide;
    std::unique_ptr<SceneSections> sections;
    std::unique_ptr<SceneOrientation> orientation;
    std::unique_ptr<SceneFiles> files;
    std::unique_ptr<SceneSetupSteps> setupSteps;
    std::unique_ptr<SceneLocks> locks;
    std::unique_ptr<SceneXRay> xRay;
    std::unique_ptr<SceneArticulator> articulator;
    std::unique_ptr<ScenePanels> panels;
    std::unique_ptr<SceneToolModes> toolModes;
    std::unique_ptr<SceneSuperimposition> superimposition;
    std::unique_ptr<ScenePicking> picking;
};

// Empties the scene's cache of closest contacts between neighbouring teeth.
void ClearInterproximalContacts(Geometry* geometry);
// Gives every object of the list the colour (recorded into set) and has their colours
// rebuilt.
void SetObjectsColor(const std::vector<GeometryObject*>& objects, const ColorRGBA& colour,
                     History::HistorySet* set);

} // namespace Geometry
} // namespace Mivo

#include "geometry/scenemembersinline.h"
