// The standard tooth measurements of the scene: made on first use, bound to their pairs
// of tooth objects, and the named matrix set "Intermediate".
#include "geometry/geometry.h"

#include "brackets/bracket.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/anglemeasurement.h"
#include "measurements/pointtolinemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "utils/log.h"

#include <QCoreApplication>

#include <new>

namespace Mivo {
namespace Geometry {

namespace {

using Measurements::Measurement;

// Jaw code of a tooth-measurement id: the upper test decides first.
int32_t JawCodeOfId(int id)
{
    if (GeometryParameters::IsUpperToothMeasurement(id))
        return 2;
    if (GeometryParameters::IsLowerToothMeasurement(id))
        return 3;
    return 0;
}

// The measurement of one of the ids with a kind of its own; null for the plain ones.
// found tells whether the id has such a row.
Measurement* CreateSpecialToothMeasurement(Geometry* scene, int id, bool* found)
{
    *found = true;
    switch (id) {
    case 52:
        return new (std::nothrow) Measurements::PointToPTPMeasurement(scene, int32_t(50));
    case 53:
        return new (std::nothrow) Measurements::PointToPTPMeasurement(scene, int32_t(49));
    case 108:
    case 109:
    case 110:
    case 113:
    case 114:
    case 117:
    case 118:
    case 119:
    case 123:
    case 124:
    case 125:
        return new (std::nothrow) Measurements::PointToPointMeasurement(scene, int32_t(3));
    case 111:
    case 112:
    case 115:
    case 116:
        return new (std::nothrow) Measurements::PointToLineMeasurement(scene, int32_t(3));
    case 120:
    case 121:
    case 122:
        return new (std::nothrow) Measurements::PointToPointMeasurement(scene, int32_t(2));
    case 126:
        return new (std::nothrow) Measurements::ReferencePointMeasurement(scene, int32_t(2));
    case 127:
        return new (std::nothrow) Measurements::ReferencePointMeasurement(scene, int32_t(3));
    default:
        *found = false;
        return nullptr;
    }
}

// Type code of an FDI tooth (lower-jaw teeth carry the jaw bit).
int32_t ToothCode(int fdi)
{
    return fdi >= 30 ? (0x10000 | (fdi << 8)) : (fdi << 8);
}

struct ToothPair
{
    int32_t id;
    int first;
    int second;
};

// The standard pairs, in binding order.
const ToothPair kStandardPairs[] = {
    {32, 15, 16},  {33, 13, 14},  {34, 11, 12},  {35, 21, 22},  {36, 23, 24}, {37, 25, 26}, {38, 35, 36},
    {39, 33, 34},  {40, 31, 32},  {41, 41, 42},  {42, 43, 44},  {43, 45, 46}, {44, 13, 15}, {45, 23, 25},
    {46, 33, 35},  {47, 43, 45},  {58, 11, 12},  {57, 12, 13},  {56, 13, 14}, {55, 14, 15}, {54, 15, 16},
    {59, 21, 11},  {60, 21, 22},  {61, 22, 23},  {62, 23, 24},  {63, 24, 25}, {64, 25, 26}, {69, 31, 32},
    {68, 32, 33},  {67, 33, 34},  {66, 34, 35},  {65, 35, 36},  {70, 41, 31}, {71, 41, 42}, {72, 42, 43},
    {73, 43, 44},  {74, 44, 45},  {75, 45, 46},  {49, 14, 24},  {50, 34, 44}, {48, 16, 26}, {51, 36, 46},
    {121, 13, 23}, {122, 16, 26}, {124, 33, 43}, {125, 36, 46},
};

} // namespace

Measurements::Measurement* Geometry::GetToothMeasurement(int id)
{
    auto found = toothMeasurements.find(id);
    if (found != toothMeasurements.end())
        return found->second;
    if (id == 128 || id == 129) {
        // The model analysis stores these together with its other measurements.
        AddModelAnalysisMeasurements();
    } else {
        bool special = false;
        Measurement* created = CreateSpecialToothMeasurement(this, id, &special);
        if (!special)
            created = new (std::nothrow) Measurements::PointToPointMeasurement(this, JawCodeOfId(id));
        toothMeasurements[id] = created;
        if (!created) {
            Utils::Log(special ? "Geometry::AddToothMeasurementPoint Memory error"
                               : "Geometry::GetToothMeasurement Memory error");
            return nullptr;
        }
    }
    found = toothMeasurements.find(id);
    return found == toothMeasurements.end() ? nullptr : found->second;
}

void Geometry::InitToothMeasurementsFromTeeth()
{
    History::HistorySet* set = new History::HistorySet();
    for (const ToothPair& pair : kStandardPairs) {
        auto found = toothMeasurements.find(pair.id);
        if (found == toothMeasurements.end())
            continue;
        if (auto* measurement = dynamic_cast<Measurements::PointToPointMeasurement*>(found->second))
            measurement->SetPointObjects(ToothCode(pair.first), ToothCode(pair.second), set);
    }
    // An empty set is discarded there.
    History::HistoryManager::Instance().AddSet(set);
}

void Geometry::AddModelAnalysisMeasurements()
{
    // The source of the points: with the jaw models alone the brackets of the map; once
    // the jaws are cut, the tooth objects of 16, 26, 36 and 46 and their brackets.
    const bool cut = objects.size() >= 3;
    Brackets::Bracket* bracket16 = nullptr;
    Brackets::Bracket* bracket26 = nullptr;
    Brackets::Bracket* bracket36 = nullptr;
    Brackets::Bracket* bracket46 = nullptr;
    bool teethMissing = false;
    if (!cut) {
        bracket16 = GetToothBracket(5);
        bracket26 = GetToothBracket(13);
        bracket36 = GetToothBracket(21);
        bracket46 = GetToothBracket(29);
    } else {
        GeometryObject* tooth16 = GetGeometryObjectOfType(0x1000);
        GeometryObject* tooth26 = GetGeometryObjectOfType(0x1A00);
        GeometryObject* tooth36 = GetGeometryObjectOfType(0x12400);
        GeometryObject* tooth46 = nullptr;
        for (GeometryObject* object : objects) {
            if (object && IsTypeInRange(object->GetType(), 0x12E00, 0x12EFF)) {
                tooth46 = object;
                break;
            }
        }
        teethMissing = !tooth16 || !tooth26 || !tooth36 || !tooth46;
        bracket16 = tooth16 ? GetBracketOfType(tooth16->GetType()) : nullptr;
        bracket26 = tooth26 ? GetBracketOfType(tooth26->GetType()) : nullptr;
        bracket36 = tooth36 ? GetBracketOfType(tooth36->GetType()) : nullptr;
        bracket46 = tooth46 ? GetBracketOfType(tooth46->GetType()) : nullptr;
    }
    auto store = [this](int32_t id, Measurement* measurement) {
        auto found = toothMeasurements.find(id);
        if (found != toothMeasurements.end() && found->second != measurement)
            delete found->second;
        toothMeasurements[id] = measurement;
    };
    auto storePlaceholders = [&](bool angles) {
        for (int32_t id : {129, 128, 133})
            store(id, new (std::nothrow) Measurements::PointToPointMeasurement(this, int32_t(2)));
        if (angles)
            for (int32_t id : {132, 131})
                store(id, new (std::nothrow) Measurements::AngleMeasurement(this));
    };
    if ((cut && teethMissing) || !bracket16 || !bracket36 || !bracket46) {
        storePlaceholders(false);
        return;
    }
    auto positioned = [](const Brackets::Bracket* bracket) {
        return bracket && bracket->IsPositionComputed();
    };
    if (!positioned(bracket16) || !positioned(bracket26) || !positioned(bracket36) ||
        !positioned(bracket46)) {
        storePlaceholders(true);
        return;
    }
    // The points searched on the molars come with the model analysis itself; until then
    // nothing is stored and the next request asks again.
}

void Geometry::AddNewIntermediateMatrix()
{
    History::HistorySet* set = new History::HistorySet();
    const uint32_t id =
        CreateNamedMatrix(QCoreApplication::translate("Geometry", "Intermediate").toStdWString(), set);
    Utils::Log("Nowa macierz z ID: %u", static_cast<unsigned>(id));
    for (GeometryObject* object : objects) {
        if (!object || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()) || object->IsAttachment())
            continue;
        SetOwnerMatrix(object, id, object->GetCurrentMatrix(), set);
    }
    History::HistoryManager::Instance().AddSet(set);
    // Redraw, view update, structure changed.
    Changed0();
    Changed2();
    Changed1();
}

} // namespace Geometry
} // namespace Mivo
