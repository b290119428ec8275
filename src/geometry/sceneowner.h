#pragma once

#include <cstdint>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Studies {
class Study;
}
namespace Geometry {

class Geometry;

// What a scene asks of the study that holds it. The study implements it and hands itself to
// every scene it makes, so that the scene and the subsystems over it reach their study
// through this alone and never through the study's own code.
class SceneOwner
{
public:
    // The study itself, which the scene carries on to the records that name it.
    virtual Studies::Study* GetOwnerStudy() = 0;
    // The warning before an attachment change that aligner data rest on: whether the study
    // still shows it, and its turning off (the user may turn it off from the warning itself).
    virtual bool IsAttachmentWarningOn() const = 0;
    virtual void TurnAttachmentWarningOff() = 0;
    // The study's scenes (its model sets): one by index (null outside them), the active one
    // and its index, their count, and the one being loaded (null when there is none).
    virtual Geometry* GetOwnerScene(int index) const = 0;
    virtual Geometry* GetOwnerActiveScene() const = 0;
    virtual int32_t GetOwnerActiveSceneIndex() const = 0;
    virtual int GetOwnerSceneCount() const = 0;
    virtual Geometry* GetOwnerLoadingScene() const = 0;
    // The picture of study-wide number leaves the study's custom layout, the layout's undo
    // record going into set (when not null).
    virtual void RemovePictureFromLayout(int32_t number, History::HistorySet* set) = 0;

protected:
    ~SceneOwner() = default;
};

} // namespace Geometry
} // namespace Mivo
