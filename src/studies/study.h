#pragma once

#include "geometry/geometryobserver.h"
#include "geometry/sceneowner.h"
#include "studies/historycustomviewwidgettarget.h"
#include "layers/layercontainer.h"
#include "layers/layercontainerdicomloader.h"
#include "layers/layercontainerobserver.h"
#include "math/matrix.h"
#include "math/point.h"
#include "studies/customviewlayout.h"
#include "studies/scenefilestate.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QProgressDialog;
class QString;

namespace Mivo {
namespace Arches {
class ArchCurve;
}
namespace Geometry {
class Geometry;
}
namespace Images {
class InternalImage;
}
namespace Interview {
class Diagnostic;
class DoctorInterview;
class Interview;
class TreatmentSchedule;
} // namespace Interview
namespace Utils {
class Progress;
}

namespace Studies {

class PersonalInformation;
class StudyFileReader;
class StudyFileWriter;
class StudyObserver;
struct CaseInformation;

// The open document: the patient's model sets (one scene each, one of them active), the
// volume, the patient record, and the pending load request. It passes the notifications
// of its scenes and its volume on to its observers (the main window).
class Study : public Layers::LayerContainerObserver,
              public Geometry::GeometryObserver,
              public Geometry::SceneOwner,
              public History::Components::HistoryCustomViewWidgetTarget
{
public:
    explicit Study(bool createFirstGeometry);
    ~Study() override;

    // index -1 means the active model set; null when the index is out of range.
    Geometry::Geometry* GetGeometry(int index) const;
    Geometry::Geometry* GetActiveGeometry() const;
    std::shared_ptr<Geometry::Geometry> GetGeometryShared(int index) const;
    int GetGeometryCount() const { return static_cast<int>(geometries.size()); }
    // Tells every model set that a side panel of the implants was shown or hidden.
    void SetSidePanelShown(bool shown);
    int32_t GetActiveGeometryIndex() const { return activeGeometryIndex; }
    Geometry::Geometry* GetCurrentGeometry() const { return currentGeometry.get(); }
    PersonalInformation* GetPersonalInformation() const { return personalInformation; }
    uint8_t& SkipRecentFilesFlag() { return skipRecentFiles; }

    // Appends a model set; it also becomes current when none is.
    void AddGeometry(const std::shared_ptr<Geometry::Geometry>& geometry);
    // Creates an empty model set of this study (registered as its observer) and appends it.
    std::shared_ptr<Geometry::Geometry> CreateGeometry();
    // A new empty scene held by this study, with the subsystems' parts, not yet one of its
    // model sets (nor observed by it). Every scene of a study is made here or given the parts
    // as here.
    std::shared_ptr<Geometry::Geometry> MakeScene();
    // Gives a scene just made the parts a study's scene has: the study's records' part (the
    // notes and the other records of the study the scene holds) and the subsystems' parts.
    static void GiveSceneParts(Geometry::Geometry& scene);
    // Removes one model set; the active index keeps naming the same set when it can. When
    // one set remains it becomes the "ORIGINAL" with a new set-up copy behind it.
    void RemoveModelSet(int index);
    void AddObserver(StudyObserver* observer);
    const std::vector<StudyObserver*>& GetObservers() const { return observers; }

    // --- Pictures and notes of the study (studypictures.cpp). ---
    // Numbers every unnumbered picture after the highest number, in list order.
    void RenumberPictures();
    Images::InternalImage* GetPictureByNumber(int number) const;
    // Two pictures projected from the volume (average, then maximum intensity) into the
    // active model set; none while the volume has no projection.
    void GenerateCephalometryPictures(bool undoable);
    void CreateGeneratedPicturesIfMissing();
    // Takes over the other study's pictures, region notes, patient record and interviews
    // into the first model set (replacing its pictures and notes when asked); no undo step.
    void CopyPatientDataFrom(const Study& other, bool replacePictures);
    int GetNewestRegionNoteIndex() const;
    int GetOldestRegionNoteIndex() const;
    // -1 the oldest note, -2 the newest, otherwise the note with that id.
    QString GetRegionNoteText(int8_t id) const;
    // The volume chunks, first in the file.
    bool SaveLayerContainer(StudyFileWriter& out);
    CustomViewLayout customViewLayout;
    // HistoryCustomViewWidgetTarget: undo and redo exchange the record whole.
    CustomViewLayout& GetHistoryCustomViewRecord() override { return customViewLayout; }
    void RequestRepaint() override { NotifyViewsChanged(); }
    void NotifyCustomViewCellChanged(int cell) override { NotifyCustomLayoutCellChanged(cell); }
    void NotifyCustomViewChanged() override { NotifyCustomLayoutChanged(); }

    // Reads one personal-information chunk (ids 0x1880, 0x1881, 0x1882) of length bytes
    // into the study's patient record; false on failure.
    bool LoadChunkPersonalInformation(std::istream& stream, uint32_t length, uint32_t id);

    // --- Study and model file reading (studyload.cpp). ---
    // Reads the file fileName into currentGeometry and the model sets it opens; true when
    // the file was read to its end. What a failed load read stays in this study, so
    // callers load into a fresh study and keep it only on success.
    bool LoadStudyFile(bool dropPicturesAndNotes);
    // Reads the older model file requestPath into a new model set that becomes the current
    // one; false, with the study unchanged, when the file cannot be read.
    bool LoadOlderModelFile(bool dropPicturesAndNotes);
    bool LoadChunkGEOMETRY(std::istream& stream, uint32_t length, uint32_t id);
    bool LoadChunkGEOMETRYOBJECT(std::istream& stream, uint32_t length, uint32_t version, bool toBackup);
    bool LoadChunkGEOMETRYOBJECT_OLD(std::istream& stream, uint32_t length);
    bool LoadChunkGEOMETRYOBJECT_SURGERY(std::istream& stream, uint32_t length, uint32_t version);
    bool LoadChunkGEOMETRYGROUP(std::istream& stream, uint32_t length, uint32_t version);
    bool LoadChunkGEOMETRYGROUP_OLD(std::istream& stream, uint32_t length);
    bool LoadChunkFC_NEXTGEOMETRY(std::istream& stream, uint32_t length, uint32_t id, bool dropPicturesAndNotes);

    // --- Object side chunks, arch curves and aligner tables (studysidechunks.cpp,
    //     studyappliancechunks.cpp) and the model sets (studymodelsets.cpp). ---
    bool LoadChunkGEOMETRYOBJECT_SURGERY_SCALE(std::istream& stream, uint32_t length);
    bool LoadChunkGEOMETRYOBJECT_NAMEDMATRICES(std::istream& stream, uint32_t length);
    bool LoadChunkGEOMETRY_NAMEDMATRICES(std::istream& stream, uint32_t length);
    bool LoadChunkGEOMETRYOBJECT_TEXTURES(std::istream& stream, uint32_t length);
    bool LoadChunkGEOMETRYOBJECT_SPECIALPOINT(std::istream& stream, uint32_t length);
    bool LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(std::istream& stream, uint32_t length);
    bool LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES(std::istream& stream, uint32_t length);
    bool LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES(std::istream& stream, uint32_t length);
    bool LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES(std::istream& stream, uint32_t length);
    bool LoadArchCurve(Arches::ArchCurve* curve, std::istream& stream, uint32_t length);
    bool LoadBeforeSetupLengths(std::istream& stream, uint32_t length, uint32_t id);
    bool LoadChunkAttachmentSettings(std::istream& stream, uint32_t length, uint32_t id);
    // The chunk loop's dispatch to the readers above.
    static bool IsApplianceOrSideChunk(uint32_t id);
    bool LoadApplianceOrSideChunk(std::istream& stream, uint32_t id, uint32_t length);
    // After a model file was opened: the original and set-up model sets, and the
    // attachments linked to their teeth.
    void ArrangeModelSets();
    bool LinkAttachments();
    // The set-up model set, made when missing; null for a comparison or zero-model study.
    Geometry::Geometry* GetSetupGeometry();
    // Appends a copy of the first model set as the set-up model set "SETUP".
    std::shared_ptr<Geometry::Geometry> CreateSetupGeometry();
    // On a new, empty study: one scene with the jaws of the two studies' active scenes.
    bool CreateComparisonStudy(Study& first, Study& second);
    // On a new, empty study: one scene with the jaws of the two scenes laid over each other.
    bool CreateSuperimposition(Geometry::Geometry* first, Geometry::Geometry* second);
    bool AddVolumeObjectToSuperimposition(const std::wstring& name, float value);
    // A mesh object named name built from the voxels inside the volume window at quality 0
    // to 4 (the volume's job, through sink when given), placed by the inverse of the active
    // scene's matrix and moved into that scene. True without an active scene (nothing
    // done); false when the job gave nothing: its reason is the volume's job error,
    // empty for a shortage of memory (studycreateobjectfromvolume.cpp).
    bool CreateObjectFromVolume(const std::wstring& name, int32_t quality, Utils::Progress* sink = nullptr);
    // Keeps the set-up scenes' named matrices (and their step distances) current.
    void UpdateSetupDistances(QProgressDialog* dialog);
    // --- end of side chunks and model sets ---

    bool IsModified() const { return modified != 0; }
    bool IsLoaded() const { return loaded != 0; }
    Layers::LayerContainer& GetLayers() { return layers; }
    // The loader of a DICOM series or picture folder: given its source, a load of kind 0
    // builds the volume with it.
    Layers::LayerContainerDICOMLoader& GetDICOMLoader() { return dicomLoader; }
    void SetDICOMImport(Utils::Progress* sink) { progress = sink; requestKind = 0; }
    // Draws the volume's overlays into the current 3D view: with planes, the free view
    // frame's three planes inside the volume box (studyvolumedrawing.cpp).
    void OGLRenderVolume(bool planes, bool outline);

    // --- Volume notifications, forwarded to the observers. ---
    void NotifyActionsChanged() override;
    void NotifyObjectsChanged() override;
    void NotifyLayersChanged() override;
    void NotifyVolumeViewsChanged() override;
    void SetModified() override;
    void UpdateVertexBuffers() override;
    void NotifyCustomLayoutChanged() override;
    void NotifyCustomLayoutCellChanged(int cell) override;
    void NotifyViewsChanged();
    // Every scene learns whether the arches panel is shown; brackets show on the arch while it
    // is and the setting "ShowBracketsInArchTab" is on.
    void ShowArchesTab(bool shown);
    // Every scene learns whether the cephalometry panel is shown: a scene with an X-ray
    // tracing hides its jaws and restarts the landmark walk when it is, the others (and all
    // when it is not) show both jaws; nothing of it is undoable.
    void SetCephalometryPanelVisible(bool visible);
    // Every scene learns whether the notes panel is shown (it colours painted note regions
    // only then).
    void ShowNotesTab(bool visible);

    // --- Scene notifications, forwarded to the observers. ---
    void OnModelViewsChanged() override;
    void OnViewsChanged() override;
    void OnActionsChanged() override;
    void OnObjectsChanged() override;
    void OnContentsChanged() override;
    void OnSetCamera(Math::Point* centre, Math::Point* angles, float zoom, History::HistorySet* set) override;
    void OnSetCameraZYX(Math::Point* centre, Math::Point* angles, float zoom,
                        History::HistorySet* set) override;
    void OnSetViewCamera(Math::Point* centre, Math::Point* angles, float zoom, int view,
                         History::HistorySet* set) override;
    void OnSetViewJaws(bool upper, bool lower, int view, History::HistorySet* set) override;
    void OnSetJaws(bool upper, bool lower, History::HistorySet* set) override;
    void OnGetCamera(Math::Point* centre, Math::Point* angles, float* zoom) override;
    void OnTwoPointLabel(double x1, double y1, double x2, double y2, const std::vector<std::wstring>& lines,
                         int colour, int a, int b) override;
    void OnLabelAtDevice(float x, float y, const std::wstring& text, int colour, float pointSize) override;
    void OnLabelAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize) override;
    int32_t OnGetTextWidth(const std::wstring& text) override;
    void OnScaleViewValue(int32_t a, int32_t b, float* value) override;
    void OnModified() override;
    void OnSidePanelsChanged() override;
    void OnLandmarkPreview(int32_t landmark) override;
    void OnLiveTable(int32_t shown) override;
    void OnSpare(int32_t value) override;

    // What the study's scenes ask of it.
    Study* GetOwnerStudy() override { return this; }
    bool IsAttachmentWarningOn() const override { return showAttachmentWarning != 0; }
    void TurnAttachmentWarningOff() override { showAttachmentWarning = 0; }
    Geometry::Geometry* GetOwnerScene(int index) const override { return GetGeometry(index); }
    Geometry::Geometry* GetOwnerActiveScene() const override { return GetActiveGeometry(); }
    int32_t GetOwnerActiveSceneIndex() const override { return GetActiveGeometryIndex(); }
    int GetOwnerSceneCount() const override { return GetGeometryCount(); }
    Geometry::Geometry* GetOwnerLoadingScene() const override { return GetCurrentGeometry(); }
    void RemovePictureFromLayout(int32_t number, History::HistorySet* set) override;

    Study(const Study&) = delete;
    Study& operator=(const Study&) = delete;

    // Mesh import options of load kinds 4, 5 and 7.
    struct ImportSettings
    {
        Math::Point translation;
        uint8_t flag1 = 1;
        uint8_t flag2 = 0;
        float scale = 1.0f;
    };

    // --- Members. ---
    Utils::Progress* progress;
    std::wstring fileName;
    int32_t activeGeometryIndex;
    uint8_t zeroModel;
    uint8_t skipRecentFiles;
    uint8_t spareFlag;
    std::wstring requestPath;
    std::wstring openedFileName;
    std::wstring importPath;
    std::wstring importName;
    std::wstring motionPath;
    ImportSettings importSettings;
    int16_t imageRange[4];
    int32_t requestKind;
    int32_t fileMagic;
    Layers::LayerContainer layers;
    Layers::LayerContainerDICOMLoader dicomLoader;
    std::vector<std::shared_ptr<Geometry::Geometry>> geometries;
    std::shared_ptr<Geometry::Geometry> currentGeometry;
    uint8_t loaded;
    uint8_t modified;
    uint8_t savedToFile;
    uint8_t olderModelLoaded;
    uint8_t importSucceeded;
    uint8_t motionImported;
    uint8_t saveForUpload;
    uint8_t showAttachmentWarning;
    std::vector<StudyObserver*> observers;
    uint8_t comparison;
    uint8_t skipVolume;
    uint8_t skipOldObjectNormals;
    CaseInformation* caseInformation;
    uint8_t firstGeometryPending;
    uint8_t superimposition;
    PersonalInformation* personalInformation;
    int32_t importTypeCode;
    int32_t currentCephalometry;
    std::vector<std::wstring> saveHistory;
    // Unknown chunks found before the first scene block, in file order; written back
    // before the scenes.
    std::vector<StoredChunk> leadingUnknownChunks;

    // --- Patient record and questionnaires (studypatientchunks.cpp). ---
    // The four questionnaire lists, owned, in file order.
    std::vector<Interview::Interview*> interviews;
    std::vector<Interview::DoctorInterview*> doctorInterviews;
    std::vector<Interview::TreatmentSchedule*> treatmentSchedules;
    std::vector<Interview::Diagnostic*> diagnostics;
    // Chunk readers: each appends one record to its list (or replaces the guardians, or
    // gives the scene being read a new card); false on a damaged chunk, nothing appended.
    bool LoadGuardians(StudyFileReader& in);
    bool LoadRusianData(StudyFileReader& in, uint32_t id);
    bool LoadInterview(StudyFileReader& in, uint32_t id);
    bool LoadDoctorInterview(StudyFileReader& in, uint32_t id);
    bool LoadTreatmentSchedule(StudyFileReader& in);
    bool LoadDiagnostics(StudyFileReader& in, uint32_t id);
    // PERSONAL_INFORMATION and GUARDIANS; nothing when patient data is omitted.
    bool SaveChunkPersonalInformation(StudyFileWriter& out);
    // The study text record, the personal information, the zero-model flag and the
    // questionnaires, the part of the file that follows the save history.
    bool SavePatientRecords(StudyFileWriter& out);

    // --- Saving the study file (studysave.cpp) and the study-wide setters
    //     (studyaccessors.cpp). ---
    // The save path becomes path with the model-file extension ".qel".
    void SetSaveFile(const std::wstring& path, Utils::Progress* sink, bool adopt);
    // Writes the whole study to the save path through "<save path>.save", which replaces the
    // target only when complete; true when the target holds the new file.
    bool Save();
    // Every scene block, then SAVE_HISTORY with history (the stamps to store).
    bool SaveGeometry(StudyFileWriter& out, const std::vector<std::wstring>& history);
    // The stamp a save adds to the save history ("VelundaZUNT | v1.2.3.4 | dd.MM.yyyy hh:mm").
    static std::wstring MakeSaveStamp();
    const std::wstring& GetSavePath() const { return savePath; }
    bool IsSaved() const { return savedToFile != 0; }
    uint8_t& GetOmitPatientData() { return saveForUpload; }
    // The measurements XML of the active model set: asks for the file (saveFileQuestion)
    // and runs the export job; false without a model set, without the job, after a
    // cancelled question or a failed job.
    bool ExportMeasurementsXml(bool includeOcclusion);
    // Imports the wax-up tooth of an FDI number ("11" ... "48") from the program's resources
    // into the active model set as one undo step: the code of the tooth (+1 while taken),
    // named "Tooth: NN" (with " (n)" while the name is taken) and placed by placement, lifted
    // to the height. False for any other number or a failed import.
    bool LoadWaxUpTeeth(const QString& number, const Math::Matrix& placement, float height, int32_t value);
    // The section square the 3D views show through the volume: cleared and/or rebuilt across
    // the selected implant (section mode not 0) or along the current panoramic slice.
    void UpdateVolumeSection(bool clear, bool build);
    // The selected implant's section centre, two corner directions and height (in-out); false
    // without a selected implant in the active model set.
    bool GetImplantSectionPoints(Math::Point& centre, Math::Point& a, Math::Point& b, float& height);
    // Answers a save-file question (title, start path, filter): the chosen path, empty when
    // cancelled. The main window sets it; unset, every question counts as cancelled.
    std::function<QString(const QString&, const QString&, const QString&)> saveFileQuestion;
    // The file-only values of a scene of this study (created on first use).
    SceneFileState& GetSceneFileState(const std::shared_ptr<Geometry::Geometry>& scene);
    void SetActiveGeometry(uint32_t index);
    void ActivateSetupGeometry();
    void SwapGeometries(int first, int second);
    void SetZeroModel(bool value) { zeroModel = value ? 1 : 0; }
    int32_t SetStudyOption(int32_t value) { return studyOption = value; }
    uint8_t& GetLoadOptionFlag() { return loadOptionFlag; }
    void SetSkipSlices() { skipVolume = 1; }
    void SetOldObjectFlag() { skipOldObjectNormals = 1; }
    void SetStudyFile(const std::wstring& path, Utils::Progress* sink);
    void SetOldModelFile(const std::wstring& path, Utils::Progress* sink);
    void SetModelFile(const std::wstring& path, Utils::Progress* sink);
    void SetArticulatorFile(const std::wstring& path, Utils::Progress* sink);
    void SetSecondModelFile(const std::wstring& path, Utils::Progress* sink);

    std::wstring savePath;
    uint8_t adoptSavePath = 0;
    int32_t studyOption = -1;
    uint8_t loadOptionFlag = 0;
    std::map<std::weak_ptr<Geometry::Geometry>, SceneFileState,
             std::owner_less<std::weak_ptr<Geometry::Geometry>>>
        sceneFileStates;

    // --- Loading ---
    // Runs the pending request (requestKind): 0 a DICOM series, 1 a study file, 2 the models
    // of the current model set replaced from an older model file, 3 a model file of either
    // format, 4 and 5 the upper-jaw and lower-jaw scan, 6 a jaw-motion recording, 7 one mesh
    // object into the active model set, 8 every model file of a folder. set and phantom go to
    // the object import of kind 7; dropPicturesAndNotes to the file readers. Kinds 7 and 8
    // always answer false: their callers read importSucceeded and the model sets.
    bool Load(History::HistorySet* set, bool phantom, bool dropPicturesAndNotes);
    // Marks every incomplete tooth measurement of every model set unavailable.
    void CheckMeasurements();
    // Kinds 4 and 5: reads importPath as the upper or lower jaw model of the current model
    // set, in place of the one there; one undo step. False with the model set unchanged.
    bool ImportJawScan(bool upper);

    // Requests of the main window's three mesh-import commands. Their options come from the
    // import options dialog, so "Center 3D geometry" is honoured (applyImportCentring).
    void SetMaxillaImport(const std::wstring& path, const ImportSettings& options, Utils::Progress* sink);
    void SetMandibleImport(const std::wstring& path, const ImportSettings& options, Utils::Progress* sink);
    void SetObjectImport(const std::wstring& path, const ImportSettings& options, const std::wstring& name,
                         Utils::Progress* sink);
    // An object import of kind 7 for callers that place what they import where the file puts
    // it (centring is not applied).
    void SetPendingImport(const std::wstring& path, const ImportSettings& options, const std::wstring& name,
                          int32_t kind);
    void SetImportTypeValue(int32_t value) { importTypeCode = value; }

    // Set by the three import commands' requests: the centre flag of importSettings is
    // applied to what kinds 4, 5 and 7 read.
    uint8_t applyImportCentring = 0;
    // --- end of loading ---

    // --- Installing ---
    // Set by the main window before a model-file load: a read-only laboratory model
    // (kept out of the recent list) and an editable copy from the laboratory's server.
    void SetReadOnly(bool value) { skipRecentFiles = value ? 1 : 0; }
    bool IsReadOnly() const { return skipRecentFiles != 0; }
    void SetFromServer(bool value) { spareFlag = value ? 1 : 0; }
    bool IsFromServer() const { return spareFlag != 0; }
    // An empty study made by "New": the next added model replaces it.
    void SetNewModel(bool value) { zeroModel = value ? 1 : 0; }
    bool IsNewModel() const { return zeroModel != 0; }
    // --- end of installing ---

private:
    template <class Call> void ForEachObserver(Call call);
};

} // namespace Studies
} // namespace Mivo
