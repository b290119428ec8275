/*
 * Holds one object's stored matrices by arrangement id and exchanges them with its live transform,
 * which derived classes provide. Changes snapshot the whole map first when a set is given. The
 * manager supplies the initial and active ids, so switching depends on it still reporting the
 * outgoing id.
 */
#include "namedmatrices/namedmatricesowner.h"

#include "namedmatrices/historycommandnamedmatrices.h"
#include "history/historyset.h"
#include "namedmatrices/namedmatricesmanager.h"
#include "namedmatrices/namedmatricesrecord.h"

namespace Mivo {
namespace NamedMatrices {

NamedMatricesOwner::NamedMatricesOwner(NamedMatricesManager* manager_) : manager(manager_) {}

NamedMatricesOwner::~NamedMatricesOwner() = default;

void NamedMatricesOwner::RecordMatrices(History::HistorySet* set)
{
    if (set)
        set->Add(new History::NamedMatrices::HistoryCommandNamedMatrices(set, 0, &matrices, &matrices));
}

bool NamedMatricesOwner::SetNamedMatrix(uint32_t id, const Math::Matrix& m, History::HistorySet* set)
{
    // Copied before recording and writing, so m may refer to an entry of this map.
    const Math::Matrix copy = m;
    RecordMatrices(set);
    matrices[id] = copy;
    return true;
}

bool NamedMatricesOwner::CopyNamedMatrix(uint32_t from, uint32_t to, History::HistorySet* set)
{
    const Math::Matrix m = GetNamedMatrix(from);
    RecordMatrices(set);
    matrices[to] = m;
    return true;
}

Math::Matrix NamedMatricesOwner::GetNamedMatrix(uint32_t id) const
{
    const auto it = matrices.find(id);
    return it == matrices.end() ? Math::Matrix() : it->second;
}

bool NamedMatricesOwner::RemoveNamedMatrix(uint32_t id, History::HistorySet* set)
{
    const auto it = matrices.find(id);
    if (it == matrices.end())
        return false;
    RecordMatrices(set);
    matrices.erase(id);
    return true;
}

bool NamedMatricesOwner::ReplaceNamedMatrix(uint32_t id, const Math::Matrix& m, History::HistorySet* set)
{
    // Unlike SetNamedMatrix this creates no entry, so switching away from an id the owner lacks,
    // such as NoId, adds nothing.
    if (matrices.find(id) == matrices.end())
        return false;
    const Math::Matrix copy = m;
    RecordMatrices(set);
    matrices[id] = copy;
    return true;
}

bool NamedMatricesOwner::SwapNamedMatrices(uint32_t a, uint32_t b, History::HistorySet* set)
{
    if (matrices.find(a) == matrices.end() || matrices.find(b) == matrices.end())
        return false;
    RecordMatrices(set);
    std::swap(matrices[a], matrices[b]);
    return true;
}

uint32_t NamedMatricesOwner::GetActiveId() const
{
    return manager ? manager->GetActiveId() : NamedMatricesRecord::NoId;
}

uint32_t NamedMatricesOwner::GetInitialId() const
{
    return manager ? manager->GetInitialId() : NamedMatricesRecord::NoId;
}

Math::Matrix NamedMatricesOwner::GetInitialMatrix() const
{
    // While the initial arrangement is active its stored matrix may lag behind the live one.
    // Without a manager both ids are NoId, which also gives the live transform.
    if (GetActiveId() == GetInitialId()) {
        Math::Matrix live;
        GetCurrentMatrix(live);
        return live;
    }
    return GetNamedMatrix(GetInitialId());
}

void NamedMatricesOwner::ActivateNamedMatrix(uint32_t id, History::HistorySet* set)
{
    // Going from 2 to 1, the matrix of 1 becomes live and the outgoing transform is filed under 2.
    const uint32_t previous = GetActiveId();
    Math::Matrix old;
    ExchangeCurrentMatrix(old, GetNamedMatrix(id), set);
    ReplaceNamedMatrix(previous, old, set);
}

} // namespace NamedMatrices
} // namespace Mivo
