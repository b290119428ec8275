#pragma once
// What the network clients of this folder read and keep of the program's settings: the
// laboratory's and the update site's addresses, the laboratory's certificate authority, the
// laboratory account's session and the program's own version. The program's settings are such
// a record and hand themselves in as the current one when they are made, so the clients follow
// what the user set while this folder stays below the settings.
#include <QString>

#include <cstdint>

namespace Mivo {
namespace Utils {

struct NetworkSettings
{
    // A PEM file of certificate authorities trusted for the laboratory's HTTPS, mail and FTP
    // servers in addition to the system's own. Empty: the system's only.
    QString labCaFile;
    // The laboratory's HTTPS API host (a host name, with ":port" when not 443). Empty: the
    // account window sends no request at all and the "Account" command stays hidden.
    QString labApiHost;
    // The update site (an HTTPS host, with ":port" when not 443). Empty: no request.
    QString updateHost;
    // The program's own version, which the update check compares with the site's.
    int32_t programVersion[4] = {0, 0, 0, 0};

    // The laboratory account's session (in memory only).
    bool laboratoryLoggedIn = false;
    QString laboratoryToken;
    QString laboratoryUserId;

    // The record the clients use: the one handed in last, or an empty record of this folder's
    // own before any was (no address set: no request leaves the program).
    static NetworkSettings& Current();
    // Makes record the current one; null goes back to the empty record. The record must
    // outlive its use by the clients.
    static void SetCurrent(NetworkSettings* record);
};

} // namespace Utils
} // namespace Mivo
