#pragma once
// The cutting of the jaws into teeth as the scene goes through it: the wizard's stages and
// steps, the active tooth and the order in which teeth are visited, the contour job's runs
// (contours from the brackets, the cut, the semi-automatic set-up), the contour panel's
// requests and the saved sets of contours and objects that make going back possible. The
// scene keeps the data (its parameters, contour maps and object lists); this code moves
// them along.

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace History {
class HistorySet;
}
namespace Contours {

// --- Stages, steps, the active tooth and the visiting order ---
// Sets the segmentation stage (recorded into set when given); returns the stage.
int SetSegmentationStage(Geometry::Geometry& scene, int stage, History::HistorySet* set);
// Fills the scene's list of teeth to visit for the current stage and step, in arch order.
void PrepareContourTeethOrder(Geometry::Geometry& scene);
// Contour editing of one tooth (tool mode 23 unless its contour is finished) and the
// tooth's jaw in the active view. Null set: one undo step of its own.
void SetToothContourMode(Geometry::Geometry& scene, int tooth, History::HistorySet* set);
// One step of the segmentation wizard with its stage, jaws, camera and first tooth. Null
// set: one undo step of its own.
void SetSegmentationStep(Geometry::Geometry& scene, int step, History::HistorySet* set);
void SetActiveTooth(Geometry::Geometry& scene, int index, History::HistorySet* set);
// The standard orientations 7, 10 and 11 of the active view, one undo step.
void SetOrientation(Geometry::Geometry& scene, int kind);

// --- Runs of the contour job ---
// The contour job with the teeth's brackets over all 32 teeth; its ok flag.
bool RecreateToothContours(Geometry::Geometry& scene, History::HistorySet* set, bool commit);
// Cuts both jaws into teeth and closes them; on failure the report goes to errorText.
bool ToothSegmentation(Geometry::Geometry& scene, std::wstring& errorText, History::HistorySet* set);
// Contours, cut, brackets on the chosen libraries and on the arch in one go; the undo
// list is emptied afterwards.
void StartSemiAutomaticSetup(Geometry::Geometry& scene, int upperLibrary, int lowerLibrary);

// --- Contour panel requests ---
// How many contour points follow a dragged contour point on each side, clamped to 0-10;
// not recorded (the panel records its own value).
void SetContourValue(Geometry::Geometry& scene, int32_t value);
// Tool mode 19 (picked contour points are added) and 20 (removed), one undo step each.
void StartAddingContourPoints(Geometry::Geometry& scene);
void StartRemovingContourPoints(Geometry::Geometry& scene);
// Back to tool mode 0 from 19 or 20 as one undo step; false and nothing in any other mode.
bool CancelContourPointMode(Geometry::Geometry& scene);
// The meshes (not yet in the scene) glued to the tooth as attachments, all in one undo
// step, up to the tooth's nine attachments. Every mesh that is not glued (no faces, no
// room left, the tooth has no bracket) is deleted. The number glued.
int GlueAttachmentsToTooth(Geometry::Geometry& scene, Geometry::GeometryObject* tooth,
                           const std::vector<Geometry::GeometryObject*>& attachments);

// --- Contour stages and the saved sets ---
// The bracket check of the contour job; stage 1 on success. On failure every bracket's
// mid points are computed again from its tooth points.
bool AnalyseModel(Geometry::Geometry& scene);
// Keeps a copy of the contours, accepts pending object replacements, empties every open
// contour and enters contour editing (stage 3), all recorded into set (the caller commits
// it).
void AcceptContours(Geometry::Geometry& scene, History::HistorySet* set);
// Taking the cut back: the objects from before the cut return, with the accepted contours
// (contour editing, stage 3) or without any contours (stage 2). Null set: one undo step of
// their own, notified here.
void ReturnToContourEditing(Geometry::Geometry& scene, History::HistorySet* set);
void CancelTeethCutting(Geometry::Geometry& scene, History::HistorySet* set);
// The contour map replaced by copies of a saved set, recorded into set (required; the
// caller commits it). The saved set stays as it is.
void RestoreContoursBeforeContouring(Geometry::Geometry& scene, History::HistorySet* set);
void RestoreAcceptedContours(Geometry::Geometry& scene, History::HistorySet* set);
// The objects of the scene as they are now become the pre-cut objects.
void SavePreCutObjects(Geometry::Geometry& scene);

} // namespace Contours
} // namespace Mivo
