#pragma once
// Runs one FtpHandler operation on a thread of its own, as the program does, answers its
// questions and collects every signal it sends.
#include "ftp/ftphandler.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace FtpTest {

struct Outcome
{
    QString ending; // "finished", "error", "info" or "timeout"
    QString message;
    int endings = 0;
    QList<QPair<QString, QString>> mails;
    bool modelListSent = false;
    QVector<Mivo::FTP::AlignerModelInfo> models;
    QStringList availableFiles;
    QList<QVector<Mivo::Platform::UrlInfo>> listings;
    QList<QTreeWidgetItem*> listingItems;
    QStringList questions;
    QStringList skippedNotices;
    QList<QPair<qlonglong, qlonglong>> ranges;
    QList<qlonglong> progress;
    qint64 elapsedMs = 0;
};

struct Answers
{
    QString text;
    bool yes = true;
};

Outcome RunHandler(Mivo::FTP::FtpHandler* handler,
                   const std::function<void(Mivo::FTP::FtpHandler*)>& operation,
                   const Answers& answers = Answers(), int timeoutMs = 30000);

// A tree item the handler only hands back; never dereferenced.
QTreeWidgetItem* FakeItem();

// Names of a listing, in order.
QStringList Names(const QVector<Mivo::Platform::UrlInfo>& listing);

} // namespace FtpTest
