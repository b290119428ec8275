#pragma once
// Asks how an implants library file is merged with the library: replace it, append and
// overwrite equal implants, or append and skip them. It only asks; the caller imports.
#include "components/implants/importoptionsdialog.h"

namespace Mivo {
namespace Components {

class ImportImplantsLibraryDialog : public ImportOptionsDialog
{
    Q_OBJECT

public:
    explicit ImportImplantsLibraryDialog(QWidget* parent);

    // "Append library (overwrite existing implants)" is checked.
    bool IsOverwriteExistingChecked() const;
    // "Append library (skip existing implants)" is checked.
    bool IsSkipExistingChecked() const;
};

} // namespace Components
} // namespace Mivo
