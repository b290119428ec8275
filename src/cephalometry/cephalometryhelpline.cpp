/*
 * Edits and draws a segment whose two ends may each be unset, with all of its state in one record.
 * Methods that record a change build the history command before touching the record, because undo
 * needs the earlier state. AppendEnd notifies nobody, whereas SetName and a recorded SetEnd tell
 * the owner's views and actions once the record has changed. Draw reads the same record and takes
 * its sphere size from the owner.
 */
#include "cephalometry/cephalometryhelpline.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrydraw.h"
#include "cephalometry/historycommandcephalometryhelpline.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <QCoreApplication>

#include <GL/gl.h>

#include <atomic>

namespace Mivo {
namespace Cephalometry {

using History::Cephalometry::HistoryCommandCephalometryHelpLine;

namespace {
// 32 bits are plenty for help lines made in one run; the counter is never rolled back.
std::atomic<int32_t> helpLineCounter{1};
} // namespace

// The word is translated once, here, so the name keeps the language in use at creation. The atomic
// increment gives two lines made at the same moment different numbers.
CephalometryHelpLine::CephalometryHelpLine(Cephalometry* owner) : owner(owner)
{
    const int32_t number = helpLineCounter.fetch_add(1);
    record.name =
        QStringLiteral("%1 %2").arg(QCoreApplication::translate("QLabel", "Line")).arg(number).toStdWString();
}

bool CephalometryHelpLine::AppendEnd(const Math::Point& position, History::HistorySet* set)
{
    // Tested before the history command is made, so a refused third end leaves no undo entry
    // behind.
    if (record.firstSet && record.secondSet)
        return false;
    if (set)
        set->Add(new HistoryCommandCephalometryHelpLine(set, 0, owner, this));
    if (!record.firstSet) {
        record.firstEnd = position;
        record.firstSet = true;
    } else {
        record.secondEnd = position;
        record.secondSet = true;
    }
    return true;
}

bool CephalometryHelpLine::SetEnd(const Math::Point& position, int end, bool recordIt)
{
    if (end > 1 || end < 0)
        return false;
    // The end number has been checked by now, so an invalid one adds no empty undo step. The null
    // set means that the command goes to the manager on its own.
    if (recordIt)
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCephalometryHelpLine(nullptr, 0, owner, this));
    if (end == 0) {
        record.firstEnd = position;
        record.firstSet = true;
    } else {
        record.secondEnd = position;
        record.secondSet = true;
    }
    if (recordIt && owner) {
        owner->NotifyViews();
        owner->NotifyActions();
    }
    return true;
}

// An unset end still has its stored position copied, at first the origin, so the return value must
// decide whether it is used.
bool CephalometryHelpLine::GetEnd(int end, Math::Point* position) const
{
    if (end != 0 && end != 1)
        return false;
    if (position)
        *position = end == 0 ? record.firstEnd : record.secondEnd;
    return end == 0 ? record.firstSet : record.secondSet;
}

float CephalometryHelpLine::DistanceToNearestEnd(const Math::Point& position, int* end) const
{
    // The start value lies beyond any expected distance, so a lone second end at distance 5 wins
    // with end 1. If both ends are at distance 3, the first is kept.
    float best = 9999999.0f;
    int which = 0;
    if (record.firstSet)
        best = record.firstEnd.DistanceTo(position);
    if (record.secondSet) {
        const float second = record.secondEnd.DistanceTo(position);
        if (second < best) {
            best = second;
            which = 1;
        }
    }
    if (end)
        *end = which;
    return best;
}

void CephalometryHelpLine::SetName(const std::wstring& name)
{
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandCephalometryHelpLine(nullptr, 0, owner, this));
    record.name = name;
    if (owner) {
        owner->NotifyViews();
        owner->NotifyActions();
    }
}

// The current line is green and the others are blue. Lighting is off for the segment, on for the
// spheres, and left off on return.
void CephalometryHelpLine::Draw(bool current) const
{
    const float d = owner ? owner->GetPointDiameter() : 1.0f;
    const float g = current ? 1.0f : 0.0f;
    const float b = current ? 0.0f : 1.0f;
    glDisable(GL_LIGHTING);
    if (record.firstSet && record.secondSet) {
        SetColor(0.0f, g, b, 1.0f);
        glBegin(GL_LINES);
        glVertex3f(record.firstEnd.x, record.firstEnd.y, record.firstEnd.z);
        glVertex3f(record.secondEnd.x, record.secondEnd.y, record.secondEnd.z);
        glEnd();
    }
    glEnable(GL_LIGHTING);
    SetColor(0.0f, g, b, 1.0f);
    if (record.firstSet)
        DrawSphere(record.firstEnd, d * 0.5f);
    if (record.secondSet)
        DrawSphere(record.secondEnd, d * 0.5f);
    glDisable(GL_LIGHTING);
}

} // namespace Cephalometry
} // namespace Mivo
