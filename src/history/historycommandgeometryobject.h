#pragma once

#include <cstdint>
#include <memory>

#include "history/historycommand.h"

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
struct GeometryObjectParameters;
} // namespace Geometry
namespace History {
namespace Geometry {

// Undo record of one mesh object. Kind 0 holds a copy of the object's parameter record
// and exchanges it with the live one; kinds 1 and 2 (6 and 7 for objects the command does
// not own) take the object out of the scene and put it back.
class HistoryCommandGeometryObject : public HistoryCommand
{
public:
    // parameters null: the object's current record is copied.
    HistoryCommandGeometryObject(HistorySet* set, int kind, ::Mivo::Geometry::Geometry* geometry,
                                 ::Mivo::Geometry::GeometryObject* object,
                                 const ::Mivo::Geometry::GeometryObjectParameters* parameters);
    ~HistoryCommandGeometryObject() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    ::Mivo::Geometry::GeometryObject* GetObject() const { return object; }

private:
    void PutIntoScene();
    void TakeOutOfScene();
    // Kinds 0, 3, 8 and 10 exchange object state.
    bool IsObjectStateKind() const { return kind == 0 || kind == 3 || kind == 8 || kind == 10; }

    ::Mivo::Geometry::Geometry* geometry;
    ::Mivo::Geometry::GeometryObject* object;
    int kind;
    std::unique_ptr<::Mivo::Geometry::GeometryObjectParameters> parameters;
};

} // namespace Geometry
} // namespace History
} // namespace Mivo
