#pragma once
// Asks how a scan-bodies library file is merged with the library: replace it, append and
// overwrite equal scan bodies, or append and skip them.
#include "components/implants/importoptionsdialog.h"

namespace Mivo {
namespace Components {

class ImportScanBodiesDialog : public ImportOptionsDialog
{
    Q_OBJECT

public:
    explicit ImportScanBodiesDialog(QWidget* parent);
};

} // namespace Components
} // namespace Mivo
