// The study locks: digests of the passwords that protect implant movement, object movement
// and object grouping. Passwords are never kept, only their digests.
#include "geometry/geometry.h"

#include "geometry/scenelocks.h"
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
    scene.lockTexts[SceneLocks::kLockEnteredDigests + lock] = digest;
    scene.lockTexts[SceneLocks::kLockRunDigests + lock] = Math::GetMD5String(session);
    scene.Modified();
}

void Unblock(Geometry& scene, int lock, const char* text)
{
    // A null text is the empty password: its digest never equals an unset lock's.
    scene.lockTexts[SceneLocks::kLockEnteredDigests + lock] =
        Math::GetMD5String(std::string(text ? text : ""));
    // The lock's state decides which actions are offered.
    scene.Changed1();
}

} // namespace

void SceneLocks::BlockImplants(const std::string& password, const std::string& session)
{
    Block(Self(), kImplantsLock, password, session);
}

void SceneLocks::BlockObjectMovements(const std::string& password, const std::string& session)
{
    Block(Self(), kObjectMovementsLock, password, session);
}

void SceneLocks::BlockObjectGrouping(const std::string& password, const std::string& session)
{
    Block(Self(), kObjectGroupingLock, password, session);
}

void SceneLocks::UnblockImplants(const char* text)
{
    Unblock(Self(), kImplantsLock, text);
}

void SceneLocks::UnblockObjectMovements(const char* text)
{
    Unblock(Self(), kObjectMovementsLock, text);
}

void SceneLocks::UnblockObjectGrouping(const char* text)
{
    Unblock(Self(), kObjectGroupingLock, text);
}

bool SceneLocks::IsImplantsLockOpen() const
{
    return IsLockClosed(kImplantsLock);
}

bool SceneLocks::IsObjectMovementsLockOpen() const
{
    return IsLockClosed(kObjectMovementsLock);
}

bool SceneLocks::IsObjectGroupingLockOpen() const
{
    return IsLockClosed(kObjectGroupingLock);
}

} // namespace Geometry
} // namespace Mivo
