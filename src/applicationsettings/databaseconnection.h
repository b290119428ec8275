#pragma once
// One database connection kept in the settings.
#include <QString>

namespace Mivo {
namespace ApplicationSettings {

struct DatabaseConnection
{
    QString databaseName;
    QString databaseAddress;
    QString databaseUsername;
    // Kept in the owner-only credentials file, never in the settings file.
    QString databasePassword;
};

} // namespace ApplicationSettings
} // namespace Mivo
