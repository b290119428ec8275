#pragma once

#include <cstdint>
#include <map>

#include "math/matrix.h"

namespace Mivo {
namespace History {
class HistorySet;
}
namespace NamedMatrices {

class NamedMatricesManager;

using NamedMatrixMap = std::map<uint32_t, Math::Matrix>;

// One object's matrix per named arrangement; ids without an entry count as the identity.
class NamedMatricesOwner
{
public:
    explicit NamedMatricesOwner(NamedMatricesManager* manager);
    virtual ~NamedMatricesOwner();

    // Writes the live transform to old and makes m the live transform.
    virtual void ExchangeCurrentMatrix(Math::Matrix& old, const Math::Matrix& m,
                                       History::HistorySet* set) = 0;
    // Writes the live transform to out.
    virtual void GetCurrentMatrix(Math::Matrix& out) const = 0;

    bool SetNamedMatrix(uint32_t id, const Math::Matrix& m, History::HistorySet* set);
    bool CopyNamedMatrix(uint32_t from, uint32_t to, History::HistorySet* set);
    Math::Matrix GetNamedMatrix(uint32_t id) const;
    bool RemoveNamedMatrix(uint32_t id, History::HistorySet* set);
    bool ReplaceNamedMatrix(uint32_t id, const Math::Matrix& m, History::HistorySet* set);
    bool SwapNamedMatrices(uint32_t a, uint32_t b, History::HistorySet* set);
    uint32_t GetActiveId() const;
    uint32_t GetInitialId() const;
    Math::Matrix GetInitialMatrix() const;
    // Stores the live transform under the active id (when it has an entry) and takes the
    // matrix of id as the live transform.
    void ActivateNamedMatrix(uint32_t id, History::HistorySet* set);

    bool HasNamedMatrix(uint32_t id) const { return matrices.count(id) != 0; }
    const NamedMatrixMap& GetNamedMatrices() const { return matrices; }
    NamedMatricesManager* GetNamedMatricesManager() const { return manager; }
    void SetNamedMatricesManager(NamedMatricesManager* value) { manager = value; }

protected:
    // Adds the undo record of the whole map to set (when there is one).
    void RecordMatrices(History::HistorySet* set);

    NamedMatricesManager* manager;
    NamedMatrixMap matrices;
};

} // namespace NamedMatrices
} // namespace Mivo
