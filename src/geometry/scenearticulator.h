#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The articulator and the recorded jaw motion: the condyle angles, the virtual
// articulator's mode, the Zebris records and the condyle points. The scene holds one
// (Geometry::Articulator()); the code of its members reaches the rest of the scene through
// Self().
class SceneArticulator : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    void SetActiveMotion(int index);
    void SetZebrisFrameIndex(int index, bool record);
    bool SetZebrisRecordIndex(int index, bool record);
    void SetProtrusion(float millimetres, bool record);
    void SetLeftCondyleEminenceAngle(float degrees, bool record);
    // Articulator angles in degrees; undoable also switches a shown occlusion map off.
    // Each shows the articulator.
    void SetRotationAroundCondyles(float degrees, bool undoable);
    void SetRotationAroundLeftCondyle(float degrees, bool undoable);
    void SetRotationAroundRightCondyle(float degrees, bool undoable);
    void SetRightCondyleEminenceAngle(float degrees, bool undoable);
    bool IsArticulatorShown() const { return articulatorShown != 0; }
    // 1 rotation about the left condyle, 2 about the right one.
    void SetVirtualArticulatorMode(int mode, History::HistorySet* set, bool undoable);
    // The articulator display flag: the articulator is drawn and its points can be dragged.
    uint8_t articulatorShown = 0;

    // Reads a device's jaw-motion text file as the scene's recording, current record and
    // frame 0; one undo step. False, with the scene and the history unchanged, when the
    // file cannot be read as a recording.
    bool ImportZebrisFile(const std::wstring& path, Utils::Progress* progress = nullptr);
    // Condyle points for the articulator: picking starts (tool mode 3, the picked lists
    // emptied) or ends (tool mode 0); each one undo step.
    void StartPickingCondylePoints();
    void CancelPickingCondylePoints();

    Zebris::Zebris* GetZebrisData() const;
    uint8_t articulatorChanged = 0;

    // The frontal picture shown beside the model for the articulator (-1 none) and its
    // placement: component 0 X, 1 Y, 2 Z, 3 rotation. A placement change of 0.001 or less
    // is ignored.
    int32_t GetFrontalPictureIndex() const;
    void SetFrontalPictureIndex(int index, bool record);
    float GetFrontalPicturePlacement(int component) const;
    void SetFrontalPicturePlacement(int component, float value, bool record);
    // Read-outs of the scene's parameters.
    int32_t GetZebrisFrameIndex() const;
    int32_t GetZebrisRecordIndex() const;
    float GetRotationAroundCondyles() const;
    float GetRotationAroundLeftCondyle() const;
    float GetRotationAroundRightCondyle() const;
    float GetProtrusion() const;
    float GetLeftCondyleEminenceAngle() const;
    float GetRightCondyleEminenceAngle() const;
};

// The short accessors that read the scene's own data.

inline int32_t SceneArticulator::GetFrontalPictureIndex() const
{
    return Self().parameters.secondPictureIndex;
}

inline void SceneArticulator::SetActiveMotion(int index)
{
    Self().parameters.activeMotion = index;
}

inline Zebris::Zebris* SceneArticulator::GetZebrisData() const
{
    return Self().zebrisData;
}

inline int32_t SceneArticulator::GetZebrisFrameIndex() const
{
    return Self().parameters.zebrisFrameIndex;
}

inline int32_t SceneArticulator::GetZebrisRecordIndex() const
{
    return Self().parameters.zebrisRecordIndex;
}

inline float SceneArticulator::GetRotationAroundCondyles() const
{
    return Self().parameters.rotationAroundCondyles;
}

inline float SceneArticulator::GetRotationAroundLeftCondyle() const
{
    return Self().parameters.rotationAroundLeftCondyle;
}

inline float SceneArticulator::GetRotationAroundRightCondyle() const
{
    return Self().parameters.rotationAroundRightCondyle;
}

inline float SceneArticulator::GetProtrusion() const
{
    return Self().parameters.protrusion;
}

inline float SceneArticulator::GetLeftCondyleEminenceAngle() const
{
    return Self().parameters.leftCondyleEminenceAngle;
}

inline float SceneArticulator::GetRightCondyleEminenceAngle() const
{
    return Self().parameters.rightCondyleEminenceAngle;
}

} // namespace Geometry
} // namespace Mivo
