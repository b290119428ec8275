#pragma once
// How deeply neighbouring teeth of a jaw run into each other in every aligner step or
// every set-up of a scene (the stripping the positions imply).

#include "arches/toothdistancerow.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QProgressDialog;

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace Components {

using ToothDistancesRow = Arches::ToothDistanceRow;

// Created on the GUI thread for one run; its slots are called directly and report only
// through the signals. The depths are measured with OpenGL: a context must be current.
class AlignersToothDistancesObject : public QObject
{
    Q_OBJECT

public:
    explicit AlignersToothDistancesObject(Geometry::Geometry* scene);
    ~AlignersToothDistancesObject() override;

    const std::vector<ToothDistancesRow>& GetAlignerRows() const { return alignerRows; }

    // Joins the progress and text signals to a progress dialog; the dialog is a widget, so
    // the window's layer supplies the joining. Nothing while unset.
    static std::function<void(AlignersToothDistancesObject*, QProgressDialog*)> progressConnector;
    void ConnectProgress(QProgressDialog* dialog)
    {
        if (dialog && progressConnector)
            progressConnector(this, dialog);
    }
    const std::vector<ToothDistancesRow>& GetSetupRows() const { return setupRows; }

signals:
    void finished();
    void returnError(QString text);
    void setProgress(qlonglong value);
    void setWindowTitle(QString text);

public slots:
    void calculateAlignersDistances();
    void calculateSetupDistances();
    void calculateOnePart(bool upper);
    void reportProgress(qlonglong value);
    void reportTitleChange(std::wstring text);

private:
    // The teeth of the scene in its order; of one jaw when jaw is 1 (upper) or 2 (lower).
    std::vector<Geometry::GeometryObject*> CollectTeeth(int jaw) const;
    // The depths of the colliding neighbour pairs where the teeth stand now. With skip,
    // the teeth of a jaw whose steps are exhausted at step are passed over.
    ToothDistancesRow FillRow(int32_t rowNumber, const std::vector<Geometry::GeometryObject*>& teeth,
                              bool skip, int32_t step);

    Geometry::Geometry* scene;
    std::vector<ToothDistancesRow> alignerRows;
    std::vector<ToothDistancesRow> setupRows;
    double progressSum = 0.0;
    double progressStep = 0.0;
};

} // namespace Components
} // namespace Mivo
