#pragma once

#include "components/settings/tabvisibility.h"

#include <QString>

namespace Mivo {
namespace Math {
class Matrix;
}
namespace Studies {
class Study;
}

namespace Components {

// Adds a wax-up tooth to the study: one button per tooth, labelled by its FDI number; a
// click places the tooth on the study's dental arch and has the study load its stored mesh.
class WaxUpTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit WaxUpTabWidget(QWidget* parent);

    void SetStudy(Studies::Study* value) { study = value; }
    Studies::Study* GetStudy() const { return study; }
    void SetTabActive(bool value) override { active = value; }

    // Where the tooth of that FDI text goes: on the arch's tooth position when the jaw's
    // table has entries, a lower tooth turned half a turn about X.
    static Math::Matrix ComputePlacement(Studies::Study& study, const QString& tooth);

public slots:
    void ToothButtonClicked(QString tooth);

private:
    Studies::Study* study = nullptr;
};

} // namespace Components
} // namespace Mivo
