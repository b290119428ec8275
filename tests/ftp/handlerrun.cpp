/*
 * Runs one handler operation in a worker thread while an event loop in the calling thread gathers
 * its signals into an Outcome. The signals are connected before the operation is queued and the
 * thread started, so none is missed. The first ending signal or the timeout leaves the loop, after
 * which late signals are drained and the thread is shut down. The handler is used up by the run
 * and must not be touched afterwards.
 */
#include "ftp/handlerrun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

using Mivo::FTP::FtpHandler;

namespace FtpTest {

Outcome RunHandler(FtpHandler* handler, const std::function<void(FtpHandler*)>& operation,
                   const Answers& answers, int timeoutMs)
{
    Outcome out;
    QThread thread;
    handler->moveToThread(&thread);
    // This object lives in the calling thread, so signals from the handler's thread are queued to
    // it. The lambdas therefore run here, and the Outcome needs no lock.
    QObject context;
    QEventLoop loop;
    auto end = [&](const char* kind, const QString& message) {
        // Only the first ending is recorded, but later ones are still counted, so a test can
        // detect a handler that ends twice.
        if (out.endings++ == 0) {
            out.ending = QString::fromLatin1(kind);
            out.message = message;
        }
        loop.quit();
    };
    QObject::connect(handler, &FtpHandler::finished, &context, [&] { end("finished", QString()); });
    QObject::connect(handler, &FtpHandler::returnError, &context, [&](const QString& m) { end("error", m); });
    QObject::connect(handler, &FtpHandler::returnInfo, &context, [&](const QString& m) { end("info", m); });
    QObject::connect(handler, &FtpHandler::sendMail, &context, [&](const QString& s, const QString& b) {
        out.mails.append({s, b});
    });
    QObject::connect(handler, &FtpHandler::modelListAvailable, &context,
                     [&](const QVector<Mivo::FTP::AlignerModelInfo>& m) {
                         out.modelListSent = true;
                         out.models = m;
                     });
    QObject::connect(handler, &FtpHandler::modelFileAvailable, &context,
                     [&](const QString& path) { out.availableFiles << path; });
    QObject::connect(handler, &FtpHandler::directoryListing, &context,
                     [&](QTreeWidgetItem* item, const QVector<Mivo::Platform::UrlInfo>& listing) {
                         out.listingItems << item;
                         out.listings << listing;
                     });
    QObject::connect(handler, &FtpHandler::setProgressRange, &context, [&](qlonglong a, qlonglong b) {
        out.ranges.append({a, b});
    });
    QObject::connect(handler, &FtpHandler::setProgress, &context, [&](qlonglong v) { out.progress << v; });
    QObject::connect(handler, &FtpHandler::namesSkipped, &context,
                     [&](const QString& m) { out.skippedNotices << m; });
    QObject::connect(handler, &FtpHandler::askUserTextQuestion, &context, [&](const QString& q) {
        out.questions << q;
        // The answer is posted to the handler's thread and runs when an event loop there picks it
        // up. The slot is looked up by name at run time, so the spelling must match its
        // declaration exactly.
        QMetaObject::invokeMethod(handler, "OnUserTextRespone", Qt::QueuedConnection,
                                  Q_ARG(QString, answers.text));
    });
    QObject::connect(handler, &FtpHandler::askUserYesNoQuestion, &context, [&](const QString& q) {
        out.questions << q;
        QMetaObject::invokeMethod(handler, "OnUserYesNoResponse", Qt::QueuedConnection,
                                  Q_ARG(bool, answers.yes));
    });
    QMetaObject::invokeMethod(
        handler, [handler, operation] { operation(handler); }, Qt::QueuedConnection);

    QElapsedTimer timer;
    timer.start();
    bool timedOut = false;
    QTimer::singleShot(timeoutMs, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    thread.start();
    loop.exec();
    out.elapsedMs = timer.elapsed();
    // After a timeout without an ending the handler may still be busy, and the blocking call in
    // the other branch would wait for it.
    if (timedOut && out.endings == 0) {
        out.ending = QStringLiteral("timeout");
    } else {
        // Once the operation's slot has returned, everything it sent is on its way here.
        QMetaObject::invokeMethod(
            handler, [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::processEvents();
    }
    // The deletion is posted to the handler's own thread ahead of the quit, so the handler is
    // destroyed there and not in the calling thread.
    handler->deleteLater();
    thread.quit();
    thread.wait();
    QCoreApplication::processEvents();
    return out;
}

QTreeWidgetItem* FakeItem()
{
    // The address of a static variable is never null and is the same on each call, so tests can
    // compare it with the items in listingItems.
    static int anchor = 0;
    return reinterpret_cast<QTreeWidgetItem*>(&anchor);
}

QStringList Names(const QVector<Mivo::Platform::UrlInfo>& listing)
{
    QStringList names;
    for (const auto& entry : listing)
        names << entry.name();
    return names;
}

} // namespace FtpTest
