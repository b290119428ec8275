#pragma once

namespace Mivo {
namespace Studies {
class Study;
}
namespace Geometry {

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

protected:
    ~SceneOwner() = default;
};

} // namespace Geometry
} // namespace Mivo
