#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// The study's three locks (implants, object movements, object grouping): closing one with
// a password, opening it and the state of each. The scene holds one (Geometry::Locks()); the
// code of its members reaches the rest of the scene through Self().
class SceneLocks : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    // Sets the lock's digest from the password and its run digest from the session identifier;
    // the lock stays open for this run. Nothing is recorded for undo.
    void BlockImplants(const std::string& password, const std::string& session);
    void BlockObjectMovements(const std::string& password, const std::string& session);
    void BlockObjectGrouping(const std::string& password, const std::string& session);
    // The entered password's digest becomes the lock's current digest.
    void UnblockImplants(const char* text);
    void UnblockObjectMovements(const char* text);
    void UnblockObjectGrouping(const char* text);
    // Whether the lock is engaged (set, and opened neither by the entered password nor by this run).
    bool IsImplantsLockOpen() const;
    bool IsObjectMovementsLockOpen() const;
    bool IsObjectGroupingLockOpen() const;

    // The three study locks: set (a digest stored) and closed (set, and opened neither by
    // the password entered nor by the run that locked it).
    bool IsImplantsLocked() const;
    bool IsObjectMovementsLocked() const;
    bool IsObjectGroupingLocked() const;
    bool IsImplantsLockClosed() const { return IsLockClosed(kImplantsLock); }
    bool IsObjectMovementsLockClosed() const { return IsLockClosed(kObjectMovementsLock); }
    bool IsObjectGroupingLockClosed() const { return IsLockClosed(kObjectGroupingLock); }
    bool IsLockClosed(int lock) const;
    // lockTexts: the stored digest of lock i at i, the lock's copy of the unlock digest of
    // the run that locked it at 3 + i (both saved), the digest entered since opening at
    // 6 + i, and the shared unlock digest of this run at 9.
    static constexpr int kImplantsLock = 0;
    static constexpr int kObjectMovementsLock = 1;
    static constexpr int kObjectGroupingLock = 2;
    static constexpr int kLockRunDigests = 3;
    static constexpr int kLockEnteredDigests = 6;
    static constexpr int kSharedUnlockDigest = 9;
};

// The short accessors that read the scene's own data.

inline bool SceneLocks::IsImplantsLocked() const
{
    return !Self().lockTexts[kImplantsLock].empty();
}

inline bool SceneLocks::IsObjectMovementsLocked() const
{
    return !Self().lockTexts[kObjectMovementsLock].empty();
}

inline bool SceneLocks::IsObjectGroupingLocked() const
{
    return !Self().lockTexts[kObjectGroupingLock].empty();
}

} // namespace Geometry
} // namespace Mivo
