#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "history/historycommand.h"

namespace Mivo {
namespace Cephalometry {
class Cephalometry;
class CephalometryContour;
class CephalometryHelpLine;
class CephalometryPoint;
}
namespace Geometry {
class Geometry;
}
namespace Images {
class InternalImage;
}
namespace History {
namespace Cephalometry {

// Undo record of the tracing on an X-ray picture. By kind: 0 the index of the landmark
// being placed, 1 one landmark record, 2 the whole landmark list, 3 the picture's whole
// tracing, 4/5 insert/take out a traced contour, 6 the pair of values, 7/8 insert/take out
// a help line, 9 the scene's active tracing.
class HistoryCommandCephalometry : public HistoryCommand
{
public:
    // Kinds 0, 3, 4, 5, 7 and 8 (and 0 with the value to restore taken from the analysis).
    // Kind 3 takes the picture's tracing out and keeps it; the caller then puts the new one
    // in place (or none, to remove it).
    HistoryCommandCephalometry(HistorySet* set, int kind, Images::InternalImage* picture, int index);
    // Kind 1: a copy of the landmark record at the index.
    HistoryCommandCephalometry(HistorySet* set, int kind, Images::InternalImage* picture,
                               const ::Mivo::Cephalometry::CephalometryPoint& landmark, int index);
    // Kind 6.
    HistoryCommandCephalometry(HistorySet* set, int kind, Images::InternalImage* picture,
                               std::pair<int32_t, int32_t> values);
    // Kind 2: deep copies of the records.
    HistoryCommandCephalometry(HistorySet* set, int kind, Images::InternalImage* picture,
                               const std::vector<::Mivo::Cephalometry::CephalometryPoint*>& landmarks);
    // Kind 9: the scene's active tracing. The command starts holding none, so its first
    // exchange (the undo) clears the scene's pointer and keeps the one that was set.
    HistoryCommandCephalometry(HistorySet* set, int kind, ::Mivo::Cephalometry::Cephalometry* analysis,
                               ::Mivo::Geometry::Geometry* geometry);
    ~HistoryCommandCephalometry() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }

private:
    ::Mivo::Cephalometry::Cephalometry* Analysis() const;

    int kind;
    Images::InternalImage* picture;
    int index;
    int32_t value;
    std::pair<int32_t, int32_t> values;
    ::Mivo::Cephalometry::CephalometryPoint* landmark;                 // kind 1, owned
    std::vector<::Mivo::Cephalometry::CephalometryPoint*> landmarks;   // kind 2, owned
    ::Mivo::Cephalometry::CephalometryContour* contour;                // owned while outside (kind 4)
    ::Mivo::Cephalometry::CephalometryHelpLine* helpLine;              // owned while outside (kind 7)
    ::Mivo::Cephalometry::Cephalometry* held = nullptr;                // kind 3 owned, kind 9 not
    ::Mivo::Geometry::Geometry* geometry = nullptr;                    // kind 9
};

} // namespace Cephalometry
} // namespace History
} // namespace Mivo
