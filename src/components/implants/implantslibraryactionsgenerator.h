#pragma once
// Builds the five commands of the implants-library dialog's toolbar.
#include "components/widgets/actionsgenerator.h"

#include <QCoreApplication>

namespace Mivo {
namespace ApplicationSettings {

class ImplantsLibraryActionsGenerator : public ActionsGenerator
{
    Q_DECLARE_TR_FUNCTIONS(ImplantsLibraryActionsGenerator)

public:
    explicit ImplantsLibraryActionsGenerator(QWidget* parent);
    virtual ~ImplantsLibraryActionsGenerator() = default;

    // Builds the actions again; the earlier ones stay children of the parent, still connected.
    virtual void Regenerate();
    // Creates the five actions and connects each to its slot of the parent.
    virtual void Generate();
};

} // namespace ApplicationSettings
} // namespace Mivo
