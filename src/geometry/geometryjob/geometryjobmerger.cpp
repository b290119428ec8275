#include "geometry/geometryjob/geometryjobmerger.h"

#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/commandsset.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <map>
#include <memory>
#include <vector>

namespace Mivo {
namespace Geometry {

GeometryJobMerger::GeometryJobMerger(Geometry* owner) : scene(owner) {}

void GeometryJobMerger::mergeUpperObjects()
{
    Merge(true);
}

void GeometryJobMerger::mergeLowerObjects()
{
    Merge(false);
}

void GeometryJobMerger::reportProgress(qlonglong value)
{
    emit setProgress(value);
}

void GeometryJobMerger::reportTitleChange(const std::wstring& title)
{
    emit setWindowTitle(QString::fromStdWString(title));
}

bool GeometryJobMerger::Join(GeometryObject*& merged, GeometryObject* object, int32_t operation)
{
    GeometryJobBoolean job(scene, 1.1920928955078125e-07);
    job.SetOperands(merged, object, operation);
    job.Run(nullptr, L"");
    GeometryObject* result = job.TakeResult();
    // A join holds only when the boolean gave a mesh that closes (every edge shared by
    // exactly two faces): a step merged without a tooth, or with a hole, would be handed
    // on to the aligners as if it were whole.
    if (!result || !job.IsOk() || !result->CheckMeshEdges(false)) {
        delete result;
        return false;
    }
    delete merged;
    merged = result;
    merged->ClearObservers();
    return true;
}

void GeometryJobMerger::Merge(bool upper)
{
    if (!scene) {
        emit returnError(tr("No geometry loaded"));
        return;
    }
    const std::map<uint32_t, std::wstring> steps = scene->GetNames();
    if (steps.size() == 1) {
        emit returnError(tr("No named matrices"));
        return;
    }
    auto isBase = [upper](int32_t code) {
        return upper ? GeometryObjectTypes::IsMaxillaBase(code) || GeometryObjectTypes::IsMaxilla(code)
                     : GeometryObjectTypes::IsMandibleBase(code) || GeometryObjectTypes::IsMandible(code);
    };
    auto isJawObject = [upper](int32_t code) {
        return GeometryObjectTypes::IsToothOrAttachment(code) &&
               (upper ? GeometryObjectTypes::IsUpperJawObject(code)
                      : GeometryObjectTypes::IsLowerJawObject(code));
    };
    const std::vector<GeometryObject*> objects = scene->GetGeometryObjects();
    int count = 0;
    for (const GeometryObject* object : objects) {
        const int32_t code = object->GetType();
        if ((upper ? GeometryObjectTypes::IsMaxillaBase(code) : GeometryObjectTypes::IsMandibleBase(code)) ||
            isJawObject(code))
            ++count;
    }
    if (upper && count == 0) {
        emit returnError(tr("No teeth"));
        return;
    }
    const uint32_t initial = scene->GetInitialId();
    const float share = steps.size() > 1 ? 99.0f / float(steps.size() - 1) : 99.0f;
    const double step = double(share) / double(count + 2);
    double progress = 0.0;
    int32_t number = 0;

    // Every object of the jaw takes the step's placement as its live transform; the live
    // transforms are put back at the end, so nothing stored changes.
    std::vector<std::pair<GeometryObject*, Math::Matrix>> saved;
    for (GeometryObject* object : objects)
        if (isJawObject(object->GetType()) || isBase(object->GetType())) {
            Math::Matrix live;
            object->GetCurrentMatrix(live);
            saved.emplace_back(object, live);
        }
    const QString suffix = upper ? tr(" upper - merged") : tr(" lower - merged");
    const QString done = upper ? tr(" upper - merged DONE") : tr(" lower - merged DONE");
    // A bracketed tooth reports the shown aligner step, or the shown share of the set-up, as
    // its placement, and every set-up step would merge the teeth where the view shows them:
    // for the merge each step is shown whole, and the view's choice is put back afterwards.
    const uint8_t alignerStepsShown = scene->alignerStepsOn;
    const int32_t setupShare = scene->initialNamedMatrix;
    scene->alignerStepsOn = 0;
    scene->initialNamedMatrix = 1000;
    auto restore = [&saved, this, alignerStepsShown, setupShare]() {
        scene->alignerStepsOn = alignerStepsShown;
        scene->initialNamedMatrix = setupShare;
        for (const auto& pair : saved) {
            Math::Matrix old;
            pair.first->ExchangeCurrentMatrix(old, pair.second, nullptr);
        }
    };
    // The merged steps join the scene together once every step has merged, so that a
    // failure leaves nothing half added.
    std::vector<GeometryObject*> made;
    auto fail = [&](GeometryObject* merged, const std::wstring& stepName, const GeometryObject* object) {
        delete merged;
        for (GeometryObject* earlier : made)
            delete earlier;
        restore();
        const std::wstring& name = object->GetParameters().name;
        const QString what =
            name.empty() ? QString("0x%1").arg(object->GetType(), 0, 16) : QString::fromStdWString(name);
        Utils::Log("%s merging failed at %s", QString::fromStdWString(stepName).toUtf8().constData(),
                   what.toUtf8().constData());
        emit returnError(
            tr("Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.")
                .arg(QString::fromStdWString(stepName), what));
    };

    for (const auto& entry : steps) {
        if (entry.first == initial)
            continue;
        for (const auto& pair : saved)
            if (pair.first->HasNamedMatrix(entry.first)) {
                Math::Matrix old;
                pair.first->ExchangeCurrentMatrix(old, pair.first->GetNamedMatrix(entry.first), nullptr);
            }
        reportTitleChange(tr("Merging").toStdWString() + L" " + entry.second);
        auto* merged = new GeometryObject(scene, false);
        GeometryObject* base = nullptr;
        for (GeometryObject* object : objects) {
            const int32_t code = object->GetType();
            if (isBase(code)) {
                base = object;
                progress += step;
            } else if (isJawObject(code) && !object->IsAttachment()) {
                if (!Join(merged, object, GeometryJobBoolean::Union)) {
                    fail(merged, entry.second, object);
                    return;
                }
                progress += step;
            }
            emit setProgress(qlonglong(progress));
        }
        for (GeometryObject* object : objects) {
            const int32_t code = object->GetType();
            if (!object->IsAttachment() || !(upper ? GeometryObjectTypes::IsUpperJawObject(code)
                                                   : GeometryObjectTypes::IsLowerJawObject(code)))
                continue;
            if (!Join(merged, object,
                      object->GetParameters().attachmentKind == 2 ? GeometryJobBoolean::Subtraction
                                                                  : GeometryJobBoolean::Union)) {
                fail(merged, entry.second, object);
                return;
            }
            progress += step;
        }
        emit setProgress(qlonglong(progress));
        if (base && !Join(merged, base, GeometryJobBoolean::Union)) {
            fail(merged, entry.second, base);
            return;
        }
        progress += step;
        emit setProgress(qlonglong(progress));

        merged->SetType((upper ? 0x1D00 : 0x13100) + number);
        ++number;
        merged->ClearObservers();
        merged->SetGeometry(scene);
        merged->CalculateNormals();
        const QString name = QString::fromStdWString(entry.second) + suffix;
        merged->SetNameWithoutHistory(name.toStdWString());
        Utils::Log("%s%s", QString::fromStdWString(entry.second).toUtf8().constData(),
                   done.toUtf8().constData());
        made.push_back(merged);
    }
    restore();
    // No step beside the initial position: nothing was merged, and the user is told so
    // instead of the command ending as if it had made the steps' models.
    if (made.empty()) {
        emit returnError(tr("There is no set-up step to merge: create the set-up first."));
        return;
    }
    // The scene's object list is read by the GUI thread: the objects join it there, as one
    // undo step.
    Geometry* owner = scene;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [owner, made]() {
            History::CommandsSet set(true);
            for (GeometryObject* merged : made) {
                merged->AddObserver(owner);
                owner->AppendGeometryObject(merged);
                set.Add(new History::Geometry::HistoryCommandGeometryObject(&set, 2, owner, merged, nullptr));
            }
            set.NotifyChange0();
        },
        QThread::currentThread() == QCoreApplication::instance()->thread() ? Qt::DirectConnection
                                                                           : Qt::QueuedConnection);
    emit setProgress(100);
    emit finished();
}

} // namespace Geometry
} // namespace Mivo
