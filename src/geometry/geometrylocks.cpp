// The study locks: digests of the passwords that protect implant movement, object movement
// and object grouping. Passwords are never kept, only their digests.
#include "geometry/geometry.h"

#include "math/md5.h"

namespace Mivo {
namespace Geometry {

namespace {

// The person who sets a lock keeps working: the entered digest equals the new one. The run
// digest marks the program run that set it; the study becomes modified so the digests are
// saved with it.
void Block(Geometry& scene, int lock, const std::string& password, const std::string& session)
{
    const std::string digest = Math::GetMD5String(password);
    scene.lockTexts[lock] = digest;
    scene.lockTexts[Geometry::kLockEnteredDigests + lock] = digest;
    scene.lockTexts[Geometry::kLockRunDigests + lock] = Math::GetMD5String(session);
    scene.Modified();
}

void Unblock(Geometry& scene, int lock, const char* text)
{
    // A null text is the empty password: its digest never equals an unset lock's.
    scene.lockTexts[Geometry::kLockEnteredDigests + lock] = Math::GetMD5String(std::string(text ? text : ""));
    // The lock's state decides which actions are offered.
    scene.Changed1();
}

} // namespace

void SceneStudyMembers::BlockImplants(const std::string& password, const std::string& session)
{
    Block(Self(), Self().kImplantsLock, password, session);
}

void SceneStudyMembers::BlockObjectMovements(const std::string& password, const std::string& session)
{
    Block(Self(), Self().kObjectMovementsLock, password, session);
}

void SceneStudyMembers::BlockObjectGrouping(const std::string& password, const std::string& session)
{
    Block(Self(), Self().kObjectGroupingLock, password, session);
}

void SceneStudyMembers::UnblockImplants(const char* text)
{
    Unblock(Self(), Self().kImplantsLock, text);
}

void SceneStudyMembers::UnblockObjectMovements(const char* text)
{
    Unblock(Self(), Self().kObjectMovementsLock, text);
}

void SceneStudyMembers::UnblockObjectGrouping(const char* text)
{
    Unblock(Self(), Self().kObjectGroupingLock, text);
}

bool SceneStudyMembers::IsImplantsLockOpen() const
{
    return Self().IsLockClosed(Self().kImplantsLock);
}

bool SceneStudyMembers::IsObjectMovementsLockOpen() const
{
    return Self().IsLockClosed(Self().kObjectMovementsLock);
}

bool SceneStudyMembers::IsObjectGroupingLockOpen() const
{
    return Self().IsLockClosed(Self().kObjectGroupingLock);
}

} // namespace Geometry
} // namespace Mivo
