#include "geometry/geometryjob/geometryjobmerger.h"

#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryjob/geometryjobfillholes.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/sceneplacement.h"
#include "history/commandsset.h"
#include "mesh/vertexconnections.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <map>
#include <memory>
#include <new>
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

GeometryObject* GeometryJobMerger::CloseOpenJaw(Geometry* owner, GeometryObject* jaw, std::wstring* failure)
{
    const auto refuse = [failure](const QString& why) -> GeometryObject* {
        if (failure)
            *failure = why.toStdWString();
        return nullptr;
    };
    if (!owner || !jaw || jaw->GetFaceCount() == 0)
        return refuse(tr("it has no faces"));
    try {
        // The hole filler's work arrays and its membrane patch, driven loop by loop: its
        // whole pipeline would trim the rim and smooth the faces round it, and the merged
        // model must keep the jaw's surface as it is.
        GeometryJobFillHoles filler(owner);
        filler.SetParams(jaw);
        filler.CopySource();
        // The boolean places each vertex with its offset: the patch is made where it does.
        for (uint32_t i = 0; i < jaw->GetVertexCount() && i < filler.vertices.size(); ++i) {
            const Vertex& v = jaw->GetVertices()[i];
            filler.vertices[i].vertex.position =
                Math::Point(v.position.x + v.offset.x, v.position.y + v.offset.y, v.position.z + v.offset.z);
        }
        filler.NewConnections();
        filler.RebuildConnections(filler.connections);
        filler.FindSingleEdges(filler.connections, filler.boundaryEdges);
        ClosedShapeList loops;
        filler.FindClosedShapes(filler.boundaryEdges, loops);
        if (loops.empty())
            return refuse(tr("its open edges form no loop"));
        const size_t copiedFaces = filler.faces.size();
        for (const ClosedShape& loop : loops)
            if (!filler.SpanLoop(loop, true, false))
                return refuse(tr("an open edge of %1 edges is no simple outline seen across it").arg(loop.size()));
        std::vector<uint8_t> flagged(filler.faces.size(), 0);
        std::fill(flagged.begin() + std::ptrdiff_t(copiedFaces), flagged.end(), uint8_t(1));
        const std::vector<uint32_t> crossing = filler.FindCrossingFaces(flagged);
        if (!crossing.empty())
            return refuse(tr("a patch over its open edge would cross the jaw (%1 faces)").arg(crossing.size()));
        size_t open = 0, overused = 0;
        filler.CountBadEdges(open, overused);
        if (open != 0 || overused != 0)
            return refuse(tr("the patches leave %1 open and %2 overused edges").arg(open).arg(overused));
        GeometryObject* closed = GeometryObject::CreateObjectFromWorkFaces(
            filler.faces, filler.vertices, 10, jaw->GetParameters(), {}, owner, true);
        if (!closed)
            return refuse(tr("no mesh was made"));
        // Placed, grouped and coded as the jaw, so that the boolean puts it where the jaw is.
        closed->GetParameters() = jaw->GetParameters();
        closed->SetTypeCode(jaw->GetType());
        Math::Matrix live, old;
        jaw->GetCurrentMatrix(live);
        closed->ExchangeCurrentMatrix(old, live, nullptr);
        closed->ClearObservers();
        return closed;
    } catch (const std::bad_alloc&) {
        return refuse(tr("there is not enough memory"));
    }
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
    const uint8_t alignerStepsShown = scene->Placement().alignerStepsOn;
    const int32_t setupShare = scene->initialNamedMatrix;
    scene->Placement().alignerStepsOn = 0;
    scene->initialNamedMatrix = 1000;
    auto restore = [&saved, this, alignerStepsShown, setupShare]() {
        scene->Placement().alignerStepsOn = alignerStepsShown;
        scene->initialNamedMatrix = setupShare;
        for (const auto& pair : saved) {
            Math::Matrix old;
            pair.first->ExchangeCurrentMatrix(old, pair.second, nullptr);
        }
    };
    // The merged steps join the scene together once every step has merged, so that a
    // failure leaves nothing half added.
    std::vector<GeometryObject*> made;
    // Drops what was made so far, puts the objects back and names the object that failed.
    auto discard = [&](GeometryObject* merged, const GeometryObject* object) {
        delete merged;
        for (GeometryObject* earlier : made)
            delete earlier;
        restore();
        const std::wstring& name = object->GetParameters().name;
        return name.empty() ? QString("0x%1").arg(object->GetType(), 0, 16) : QString::fromStdWString(name);
    };
    auto fail = [&](GeometryObject* merged, const std::wstring& stepName, const GeometryObject* object) {
        const QString what = discard(merged, object);
        Utils::Log("%s merging failed at %s", QString::fromStdWString(stepName).toUtf8().constData(),
                   what.toUtf8().constData());
        emit returnError(
            tr("Merging %1 failed: the boolean operation on %2 gave no closed mesh. Nothing was added.")
                .arg(QString::fromStdWString(stepName), what));
    };

    // Each open jaw closed once for all steps (null for a jaw that is closed itself).
    std::map<GeometryObject*, std::unique_ptr<GeometryObject>> closedBases;
    auto failOpen = [&](GeometryObject* merged, const std::wstring& stepName, const GeometryObject* object,
                        const std::wstring& why) {
        const QString what = discard(merged, object);
        Utils::Log("%s merging failed: the open edge of %s could not be closed: %s",
                   QString::fromStdWString(stepName).toUtf8().constData(), what.toUtf8().constData(),
                   QString::fromStdWString(why).toUtf8().constData());
        emit returnError(tr("Merging %1 failed: the open edge of the scan %2 could not be closed for the merge "
                            "(%3). Nothing was added.")
                             .arg(QString::fromStdWString(stepName), what, QString::fromStdWString(why)));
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
        if (base) {
            // An open scan's jaw takes part closed over its open edges; a closed jaw as it is.
            GeometryObject* operand = base;
            auto known = closedBases.find(base);
            if (known == closedBases.end()) {
                std::unique_ptr<GeometryObject> closed;
                std::wstring why;
                if (!base->CheckMeshEdges(false)) {
                    closed.reset(CloseOpenJaw(scene, base, &why));
                    if (!closed) {
                        failOpen(merged, entry.second, base, why);
                        return;
                    }
                }
                known = closedBases.emplace(base, std::move(closed)).first;
            }
            if (known->second) {
                operand = known->second.get();
                Math::Matrix live, old;
                base->GetCurrentMatrix(live);
                operand->ExchangeCurrentMatrix(old, live, nullptr);
            }
            if (!Join(merged, operand, GeometryJobBoolean::Union)) {
                fail(merged, entry.second, base);
                return;
            }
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
