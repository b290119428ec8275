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

void Geometry::BlockImplants(const std::string& password, const std::string& session)
{
    Block(*this, kImplantsLock, password, session);
}

void Geometry::BlockObjectMovements(const std::string& password, const std::string& session)
{
    Block(*this, kObjectMovementsLock, password, session);
}

void Geometry::BlockObjectGrouping(const std::string& password, const std::string& session)
{
    Block(*this, kObjectGroupingLock, password, session);
}

void Geometry::UnblockImplants(const char* text)
{
    Unblock(*this, kImplantsLock, text);
}

void Geometry::UnblockObjectMovements(const char* text)
{
    Unblock(*this, kObjectMovementsLock, text);
}

void Geometry::UnblockObjectGrouping(const char* text)
{
    Unblock(*this, kObjectGroupingLock, text);
}

bool Geometry::IsImplantsLockOpen() const
{
    return IsLockClosed(kImplantsLock);
}

bool Geometry::IsObjectMovementsLockOpen() const
{
    return IsLockClosed(kObjectMovementsLock);
}

bool Geometry::IsObjectGroupingLockOpen() const
{
    return IsLockClosed(kObjectGroupingLock);
}

} // namespace Geometry
} // namespace Mivo
