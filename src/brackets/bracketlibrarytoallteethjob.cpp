/*
 * Queues the tooth indices of the chosen jaws for BracketThread workers and gathers the teeth they
 * report as refused, which RefusedText turns into one translated message. The list is shared by
 * the workers and restarts with each run, so the message describes the latest run.
 */
#include "brackets/bracketlibrarytoallteethjob.h"

#include "brackets/bracketthread.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace Mivo {
namespace Geometry {

GeometryJobOnSelectedLibraryToAllBrackets::GeometryJobOnSelectedLibraryToAllBrackets(Geometry* owner_)
    : GeometryJobLibraryToAllTeeth(owner_)
{
}

void GeometryJobOnSelectedLibraryToAllBrackets::AddRefusedTooth(int toothIndex)
{
    WithLock([this, toothIndex] { refused.push_back(toothIndex); });
}

// Reads the list without taking the lock, so call it once the workers have finished.
std::wstring GeometryJobOnSelectedLibraryToAllBrackets::RefusedText() const
{
    // Workers report in whatever order they finish; sorting a copy leaves the member untouched in
    // this const method.
    std::vector<int> teeth = refused;
    if (teeth.empty())
        return std::wstring();
    std::sort(teeth.begin(), teeth.end());
    // Quadrant first, then position: index 10 gives (1 + 1) * 10 + 2 + 1 = 23.
    QStringList numbers;
    for (int index : teeth)
        numbers << QString::number((index / 8 + 1) * 10 + index % 8 + 1);
    return QCoreApplication::translate("Mivo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets",
                                       "The bracket could not be placed on the outer face of tooth %1 and "
                                       "was not glued.")
        .arg(numbers.join(QStringLiteral(", ")))
        .toStdWString();
}

void GeometryJobOnSelectedLibraryToAllBrackets::DoThreadJob()
{
    refused.clear();
    RunOnWorkers(
        32,
        [this] {
            // Third molars (7, 15, 23, 31) never get a bracket from the set.
            if (upper) {
                for (int i = 0; i <= 14; ++i)
                    if (i != 7)
                        queue.append(i);
            }
            // Not an else: with both jaws chosen, 28 teeth are queued.
            if (lower) {
                for (int i = 16; i <= 30; ++i)
                    if (i != 23)
                        queue.append(i);
            }
        },
        [this] { return new BracketThread(this); });
}

} // namespace Geometry
} // namespace Mivo
