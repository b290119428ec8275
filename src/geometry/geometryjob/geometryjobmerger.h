#pragma once
// Joins the teeth of one jaw, in the position each set-up step gives them, with the jaw
// into one mesh per step, adding the jaw's attachments or cutting them out. Runs as an
// object moved to a thread of its own and reports through queued signals; the merged
// objects join the scene on the thread the scene lives on.
#include <QObject>
#include <QString>

#include <cstdint>
#include <string>

namespace Mivo {
namespace Geometry {

class Geometry;
class GeometryObject;

class GeometryJobMerger : public QObject
{
    Q_OBJECT

public:
    explicit GeometryJobMerger(Geometry* scene);

signals:
    void finished();
    void returnError(QString text);
    void setProgressRange(qlonglong minimum, qlonglong maximum);
    void setProgress(qlonglong value);
    void setWindowTitle(QString title);

public slots:
    void mergeUpperObjects();
    void mergeLowerObjects();
    void reportProgress(qlonglong value);
    void reportTitleChange(const std::wstring& title);

public:
    // The jaw closed for the merge where it is open: a scan without base (and a rest cut
    // from one) ends in open loops, round which no union has an inside. Each loop gets a
    // patch seen along the loop's mean normal, its inner heights relaxed between the rim's;
    // the jaw's own faces stay as they are. A new object with the jaw's type code and
    // parameters, not in the scene; null, with the reason in failure, when a loop is no
    // simple polygon seen so or its patch would cross the jaw.
    static GeometryObject* CloseOpenJaw(Geometry* scene, GeometryObject* jaw, std::wstring* failure = nullptr);

private:
    void Merge(bool upper);
    // merged joined with object by the operation, in place; false, with merged as it was,
    // when the boolean failed or its result does not close.
    bool Join(GeometryObject*& merged, GeometryObject* object, int32_t operation);

    Geometry* scene;
};

} // namespace Geometry
} // namespace Mivo
