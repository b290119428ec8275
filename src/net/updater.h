#pragma once
// Reads the version text of the update site ("/updater/qel_version.txt" over HTTPS, the
// certificate verified) and keeps it beside the program's own version. Nothing starts it in
// the program: nothing acts on the answer.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QUrl>

#include <array>
#include <cstdint>

class QNetworkAccessManager;
class QNetworkReply;

namespace Mivo {
namespace Utils {

class Updater : public QObject
{
    Q_OBJECT

public:
    explicit Updater(QNetworkAccessManager* manager, QObject* parent = nullptr);

    const std::array<int32_t, 4>& ProgramVersion() const { return programVersion; }
    const std::array<uint32_t, 4>& ServerVersion() const { return serverVersion; }
    // True when the server's version comes after the program's, compared number by number in
    // the order they are shown ("3.1.0.7").
    bool IsServerVersionNewer() const;
    // The version text's address on the "UpdateHost" site; invalid when the setting is empty
    // or is not a plain host with an optional port.
    static QUrl VersionUrl();
    // Reads the first line of a version text into the four numbers; missing parts keep theirs.
    static void ParseVersion(const QByteArray& text, std::array<uint32_t, 4>* version);

signals:
    // The reply has been handled (read or failed).
    void done();

public slots:
    void IsNeverVersionOnServer();
    void GetFileVersionFinished();
    void onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    QNetworkAccessManager* manager;
    std::array<int32_t, 4> programVersion{};
    std::array<uint32_t, 4> serverVersion{};
    QPointer<QNetworkReply> reply;
};

} // namespace Utils
} // namespace Mivo
