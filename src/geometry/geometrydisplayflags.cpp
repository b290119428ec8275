// Display modes of the scene that turn the view to what the user picks next.
#include "geometry/geometry.h"

#include "history/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"
#include "measurements/symetry.h"

#include <new>

namespace Mivo {
namespace Geometry {

namespace {

void StartPointPicking(GeometryParameters& p, int toolMode)
{
    p.planePoints.clear();
    p.pickedPoints.clear();
    p.viewLinePoints.clear();
    p.toolPoints.clear();
    p.drillGuideSettings.ResetDrillGuideSettings();
    p.toolMode = toolMode;
}

// The view on the teeth of a tooth measurement: elevation and azimuth in degrees and the
// jaw shown (1 upper, 2 lower); false for ids without a view of their own.
bool GetToothMeasurementView(int a, float* elevation, float* azimuth, int* jaw)
{
    struct Row
    {
        int first;
        int last;
        float elevation;
        float base;  // azimuth at first
        float slope; // per id
        int jaw;
    };
    static const Row rows[] = {
        {0, 7, -30.0f, 180.0f, -15.0f, 1},     {8, 15, -30.0f, 180.0f, 15.0f, 1},
        {16, 23, 210.0f, 180.0f, 15.0f, 2},    {24, 31, 210.0f, 180.0f, -15.0f, 2},
        {32, 34, -30.0f, 112.5f, 30.0f, 1},    {35, 37, -30.0f, 187.5f, 30.0f, 1},
        {38, 40, 210.0f, 247.5f, -30.0f, 2},   {41, 43, 210.0f, 172.5f, -30.0f, 2},
        {44, 44, -30.0f, 142.5f, 0.0f, 1},     {45, 45, -30.0f, 217.5f, 0.0f, 1},
        {46, 46, 210.0f, 217.5f, 0.0f, 2},     {47, 47, 210.0f, 142.5f, 0.0f, 2},
        {48, 49, 0.0f, 180.0f, 0.0f, 1},       {53, 64, 0.0f, 180.0f, 0.0f, 1},
        {108, 112, 0.0f, 180.0f, 0.0f, 1},     {120, 122, 0.0f, 180.0f, 0.0f, 1},
        {128, 132, 0.0f, 180.0f, 0.0f, 1},     {50, 52, 180.0f, 180.0f, 0.0f, 2},
        {65, 75, 180.0f, 180.0f, 0.0f, 2},     {133, 134, 180.0f, 180.0f, 0.0f, 2},
        {76, 83, -70.0f, 180.0f, -15.0f, 1},   {84, 91, -70.0f, 180.0f, 15.0f, 1},
        {92, 99, 250.0f, 180.0f, 15.0f, 2},    {100, 107, 250.0f, 180.0f, -15.0f, 2},
        {113, 113, -90.0f, 180.0f, 0.0f, 1},   {126, 126, -90.0f, 180.0f, 0.0f, 1},
        {114, 114, -90.0f, 180.0f, 0.0f, 2},   {127, 127, -90.0f, 180.0f, 0.0f, 2},
        {115, 119, 180.0f, 180.0f, 0.0f, 2},   {123, 125, 180.0f, 180.0f, 0.0f, 2},
        {136, 138, -30.0f, 112.5f, 30.0f, 1},  {139, 141, -30.0f, 187.5f, 30.0f, 1},
        {142, 144, 210.0f, 247.5f, -30.0f, 2}, {145, 147, 210.0f, 172.5f, -30.0f, 2},
    };
    for (const Row& row : rows) {
        if (a < row.first || a > row.last)
            continue;
        *elevation = row.elevation;
        *azimuth = row.base + row.slope * static_cast<float>(a - row.first);
        *jaw = row.jaw;
        return true;
    }
    return false;
}

} // namespace

void Geometry::SetSymetryMode(History::HistorySet* set, bool record)
{
    History::HistorySet* own = !set && record ? new (std::nothrow) History::HistorySet() : nullptr;
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(target, 0, this, nullptr));
    StartPointPicking(parameters, 16);
    const bool upper = !measurementRecord || measurementRecord->parameters.jaw == 0;
    const Math::Point centre(0.0f, 0.0f, 0.0f);
    SetActiveViewCamera(centre, upper ? Math::Point(0.0f, 0.0f, 180.0f) : Math::Point(180.0f, 0.0f, 0.0f),
                        0.6f, target);
    SetActiveViewJaws(upper, !upper, target);
    if (!own)
        return;
    History::HistoryManager::Instance().AddSet(own);
    Changed2();
    Changed1();
}

void Geometry::SetToothMeasurementMode(int id, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(target, 0, this, nullptr));
    mode = 2;
    StartPointPicking(parameters, 15);
    parameters.currentToothMeasurement = id;
    float elevation = 0.0f;
    float azimuth = 0.0f;
    int jaw = 0;
    if (GetToothMeasurementView(id, &elevation, &azimuth, &jaw)) {
        SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(elevation, 0.0f, azimuth), 0.6f,
                            target);
        SetActiveViewJaws(jaw == 1, jaw == 2, target);
    }
    if (!own)
        return;
    History::HistoryManager::Instance().AddSet(own);
    Changed2();
    Changed1();
}

void Geometry::SetGingivaTransparency(float alpha, bool history)
{
    SetGingivaAlphas(alpha, alpha, history);
}

} // namespace Geometry
} // namespace Mivo
