#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "measurements/macrostep.h"

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Math {
class Matrix;
struct GeometryObjectPoint;
} // namespace Math

namespace Measurements {

class MacroProgram;
class Measurement;

// The measurement macro programs of one scene, with the current program and item. An index
// outside its list (-1 included) means that there is none. The changing operations record
// one undo set each and notify the scene; the indices are not adjusted when the lists
// change: the selection command of the same set puts them back on undo and redo.
class Macro
{
public:
    explicit Macro(Geometry::Geometry* geometry);
    ~Macro();

    // Deletes every program.
    void Clear();

    // A new empty program, made current.
    void NewProgram(const std::wstring& name);
    // A new step of the current program from the definition, with the scene's present view
    // and jaws; the scene starts the macro measuring. Nothing without a current program.
    void AddItem(const MacroProgramItemDefinition& definition);
    // Makes the program current with its first step, whose view and jaws are applied.
    void SetCurrentProgram(int index);
    // Applies the view and jaws of a step of the current program and makes it current.
    void SetCurrentItem(int index);
    void RenameCurrentProgram(const std::wstring& name);
    // The same kind renames the step's measurement (its points stay); another kind gives
    // the step a new measurement without points, undoably.
    void UpdateCurrentItemMeasurement(const MacroProgramItemDefinition& definition);
    // The step takes the scene's present view and jaws.
    void UpdateCurrentItemView();
    void RemoveCurrentProgram();
    void RemoveCurrentItem();
    void ClearCurrentItemPoints();

    // Reads a macro file (either layout) and appends its programs, the last one current,
    // as one undo step. A file that cannot be read, is too large, is not well-formed XML or
    // has another root adds nothing: false, with the reason in error.
    bool Import(const std::wstring& path, std::wstring* error = nullptr);
    // Writes the current program as a macro file through a temporary file; the old file
    // stays when the writing fails (false, with the reason in error). Without a current
    // program nothing is written and the result is true.
    bool ExportCurrentProgram(const std::wstring& path, std::wstring* error = nullptr) const;

    MacroProgram* GetCurrentProgram() const;
    MacroStep* GetCurrentItem() const;
    Measurement* GetCurrentMeasurement() const;
    MacroMeasurementType GetCurrentMeasurementType() const;
    // By run-time kind: point to point 0, angle 1, overbite 3, overjet 2; others and null 0.
    static MacroMeasurementType GetMeasurementType(const Measurement* measurement);
    // A measurement of the kind with the name and no points, in the scene; null when it
    // cannot be made.
    Measurement* MakeMeasurement(MacroMeasurementType type, const std::wstring& name) const;

    // Used by the scene while a macro runs; each acts on the current step's measurement.
    bool AppendPoint(const Math::GeometryObjectPoint& point);
    int PickPoint(float x, float y, const Math::Matrix& view, bool flag);
    void MovePoint(int index, const Math::GeometryObjectPoint& point);
    // Every measurement of the current program, the current step's highlighted.
    void Draw();

    // Largest macro file read; anything larger is refused before reading.
    static constexpr int64_t kMaxFileSize = 16 * 1024 * 1024;

    Geometry::Geometry* geometry;
    std::vector<MacroProgram*> programs; // owned
    int32_t currentProgram;
    int32_t currentItem;

    Macro(const Macro&) = delete;
    Macro& operator=(const Macro&) = delete;

private:
    // The step's view, jaws and the macro measuring mode, recorded into set.
    void ApplyItem(const MacroStep& item, History::HistorySet* set);
    // The scene's present view and jaws into the step.
    void TakeSceneView(MacroStep& item) const;
    void NotifyAll() const;
};

} // namespace Measurements
} // namespace Mivo
