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
namespace Images {
class InternalImage;
}
namespace History {
namespace Cephalometry {

// Undo record of the tracing on an X-ray picture. By kind: 0 the index of the landmark
// being placed, 1 one landmark record, 2 the whole landmark list, 4/5 insert/take out a
// traced contour, 6 the pair of values, 7/8 insert/take out a help line.
class HistoryCommandCephalometry : public HistoryCommand
{
public:
    // Kinds 0, 4, 5, 7 and 8 (and 0 with the value to restore taken from the analysis).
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
};

} // namespace Cephalometry
} // namespace History
} // namespace Mivo
