#pragma once
// Places implants of the implants library into the active scene: at one point picked in a
// view, or on every tooth position marked in the volume's planning, as one undo step.
#include <QObject>
#include <QPointer>

#include <functional>

#include "math/point.h"
#include "math/vector.h"

class QWidget;

namespace Mivo {
namespace Components {
class ImplantsLibraryDialog;
}
namespace Geometry {
class Geometry;
}
namespace Math {
class Matrix;
}
namespace Studies {
class Study;
}
namespace Implants {

class Implant;
class ImplantSettings;

class ImplantInserter : public QObject
{
    Q_OBJECT

public:
    // Creates an implant in the scene; the scene's own creation unless a test puts another.
    using Creator = std::function<bool(Geometry::Geometry& scene, const ImplantSettings* settings,
                                       const Math::Matrix& placement)>;

    explicit ImplantInserter(QObject* parent = nullptr);
    ~ImplantInserter() override;

    // The one library dialog the inserter shows (in choose mode), made on first use as a
    // child of the given widget.
    Components::ImplantsLibraryDialog* GetLibraryDialog(QWidget* parent);
    // Millimetres added to the body offset in point mode.
    float GetDepth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    void SetCreator(Creator creator);

signals:
    void LibarayDialogAccepted();
    void ImplantSelected(Mivo::Implants::Implant* implant);

public slots:
    // a and b: the view's axes at the point p; upperJaw: the implant goes into the upper
    // jaw. Always 0.
    int AddImplant(Mivo::Studies::Study* study, Mivo::Math::Vector a, Mivo::Math::Vector b,
                   Mivo::Math::Point p, bool upperJaw, QWidget* parent);

private:
    void ShowFailure(QWidget* parent);

    QPointer<Components::ImplantsLibraryDialog> libraryDialog; // a child of the first parent
    float depth = 0.0f;
    Creator creator;
};

} // namespace Implants
} // namespace Mivo
