#pragma once
// A running test server with the laboratory settings pointed at it and a local model file.
#include "ftp/ftptestserver.h"
#include "ftp/handlerrun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace FtpTest {

class HandlerFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A handler uploading the local model file into client/model.
    Mivo::FTP::FtpHandler* Uploader(const QString& client, const QString& model) const;
    // Every file below the server root, relative paths.
    QStringList ServerFiles() const;
    QByteArray ServerFile(const QString& relative) const;
    // Files left in the program's temporary folder.
    QStringList TemporaryFiles() const;

    FtpTestServer server;
    QTemporaryDir local;
    QString modelPath;
    QByteArray modelBytes;
    bool started = false;
};

} // namespace FtpTest

#define REQUIRE_SERVER()                                                                                     \
    do {                                                                                                     \
        if (!started) {                                                                                      \
            SKIP_OR_FAIL(server.Error().toStdString());                                                      \
            return;                                                                                          \
        }                                                                                                    \
    } while (0)
