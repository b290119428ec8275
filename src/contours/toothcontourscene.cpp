// The contours' part's removal of the active tooth's contour and its drawing of the contours
// in the set-up panel (contourscenepart.h, which also holds their picks, drags and Tab walk).
#include "brackets/bracketitems.h"
#include "contours/contourscenepart.h"
#include "geometry/geometry.h"

#include <GL/gl.h>

#include <new>

#include "brackets/bracket.h"
#include "contours/historycommandtoothcontour.h"
#include "contours/toothcontour.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenehandles.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"
#include "utils/log.h"

namespace Mivo {
namespace Contours {

namespace {

constexpr int32_t kNoContourTooth = 99999;

// Tooth indices 0-15 are upper teeth, 16-31 lower ones; a tooth counts as shown with its jaw.
bool IsContourToothInShownJaw(const Geometry::Geometry& scene, int tooth)
{
    return (tooth >= 0 && tooth <= 15 && scene.IsUpperVisible()) ||
           (tooth >= 16 && tooth <= 31 && scene.IsLowerVisible());
}

} // namespace

// ------------------------------------------------------------------ removal

void ContourScenePart::RemoveToothContour()
{
    const int tooth = scene.parameters.activeTooth;
    const auto found = scene.toothContours.find(tooth);
    if (found != scene.toothContours.end() && found->second) {
        History::HistorySet* set = new (std::nothrow) History::HistorySet();
        found->second->RemoveAllPoints(set);
        SetToothContourMode(tooth, set);
        SetActiveTooth(tooth, set);
        History::HistoryManager::Instance().AddSet(set);
    }
    scene.Modified();
    scene.Changed1();
    scene.Changed0();
}

// ------------------------------------------------------------------ drawing

// Past stage 2, the cone preview and the axis of every contoured tooth of a shown jaw.
void ContourScenePart::OGLRenderToothContours()
{
    if (!scene.setupTabVisible || scene.parameters.segmentationStage <= 2)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    for (int tooth = 0; tooth < 32; ++tooth) {
        if (!IsContourToothInShownJaw(scene, tooth))
            continue;
        const Contours::ToothContour* contour = scene.GetToothContour(tooth);
        if (!contour)
            continue;
        scene.Drawing().RecordDraw("ContourOutline", contour, {double(tooth)});
        contour->DrawConePreview(tooth);
        scene.Drawing().RecordDraw("ContourAxis", contour, {double(tooth)});
        contour->DrawToothAxis(tooth);
    }
    glPopAttrib();
}

// At stages 2 and 3, every contour of a shown jaw with points: its points and closed line.
void ContourScenePart::OGLRenderContourPoints()
{
    const int32_t stage = scene.parameters.segmentationStage;
    if (!scene.setupTabVisible || (stage != 2 && stage != 3))
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    for (const auto& entry : scene.toothContours) {
        const int tooth = entry.first;
        if (!entry.second || !IsContourToothInShownJaw(scene, tooth) || entry.second->points.empty())
            continue;
        scene.Drawing().RecordDraw("ContourPoints", entry.second, {double(tooth)});
        entry.second->Draw(tooth);
    }
    glPopAttrib();
}

// At stage 3, the active tooth's axis once more with handles at both ends.
void ContourScenePart::OGLRenderActiveToothAxis()
{
    const int32_t tooth = scene.parameters.activeTooth;
    if (scene.parameters.segmentationStage != 3 || !scene.setupTabVisible || tooth == kNoContourTooth)
        return;
    const Contours::ToothContour* contour = scene.GetToothContour(tooth);
    const Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(tooth);
    const bool shown = (scene.upperVisible && Geometry::GeometryParameters::IsUpperToothMeasurement(tooth)) ||
                       (scene.lowerVisible && Geometry::GeometryParameters::IsLowerToothMeasurement(tooth));
    if (!contour || !bracket || !shown)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    scene.Drawing().RecordDraw("ContourAxis", contour, {double(tooth)});
    contour->DrawToothAxis(tooth);
    // The handles where the axis is drawn: through the matrix of the contour's object, then
    // back out of the scene matrix the marker puts on again.
    Math::Matrix back = scene.GetSceneMatrix();
    if (!contour->points.empty() && back.Invert()) {
        const Math::Matrix m = scene.Picking().GetGeometryObjectMatrix(contour->points.front().typeCode);
        const Brackets::BracketSettings& settings = bracket->GetSettings();
        for (int end = 0; end < 2; ++end) {
            const Math::Point p = settings.GetAxisLinePoint(end).Transform(m).Transform(back);
            scene.Drawing().RecordDraw("AxisHandle", contour, {double(end), p.x, p.y, p.z, 5.0, 0.3, 1.5});
            scene.Drawing().OGLRenderAxesMarker(p.x, p.y, p.z, 5.0f, 0.3f, 1.5f);
        }
    }
    glPopAttrib();
}

} // namespace Contours
} // namespace Mivo
