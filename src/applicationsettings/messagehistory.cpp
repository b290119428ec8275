/*
 * Keeps a short list of message ids, each with a skip flag, and mirrors it in an XML file. The
 * list in memory is a copy of that file: Load rebuilds it from scratch, and Add and SetSkipped
 * write it back in full through Save. Going through Instance re-reads the file on each call, so
 * the file's content replaces whatever the list held before.
 */
#include "applicationsettings/messagehistory.h"

#include "applicationsettings/applicationsettings.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace Mivo {
namespace ApplicationSettings {

namespace {

QString DefaultFilePath()
{
    const ApplicationSettings& settings = ApplicationSettings::Instance();
    return QString::fromStdWString(settings.GetApplicationDataFolder() + settings.GetApplicationKey() +
                                   L"Messages.xml");
}

} // namespace

MessageHistory& MessageHistory::Instance()
{
    // The path is fixed by the first call; the static's destructor is the exit handler that
    // saves the list once more.
    static MessageHistory instance(DefaultFilePath());
    instance.Load();
    return instance;
}

// A missing file is created at once with an empty history.
MessageHistory::MessageHistory(const QString& filePath) : m_filePath(filePath)
{
    if (QFile::exists(m_filePath))
        Load();
    else
        Save();
}

MessageHistory::~MessageHistory()
{
    Save();
}

// A known id returns early with its flag untouched: if 7 is stored unskipped, Add(7, true) changes
// nothing, and SetSkipped is the way to change it. New ids go to the front, so trimming from the
// back drops the oldest additions.
void MessageHistory::Add(int32_t id, bool skip)
{
    for (const Entry& e : m_entries)
        if (e.id == id)
            return;
    m_entries.insert(m_entries.begin(), Entry{id, skip});
    // A loop, because a loaded file may exceed the limit by more than one entry.
    while (m_entries.size() > static_cast<size_t>(kMaximumEntries))
        m_entries.pop_back();
    Save();
}

bool MessageHistory::IsSkipped(int32_t id) const
{
    for (const Entry& e : m_entries)
        if (e.id == id)
            return e.skip;
    return false;
}

// False means either an unknown id or a failed save; in the latter case the flag in memory has
// already changed.
bool MessageHistory::SetSkipped(int32_t id, bool skip)
{
    for (Entry& e : m_entries) {
        if (e.id == id) {
            e.skip = skip;
            return Save();
        }
    }
    return false;
}

bool MessageHistory::Load()
{
    // Cleared before the file is opened, so each early return leaves an empty list, not stale
    // entries.
    m_entries.clear();
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A malformed file delivers no elements and so reads as an empty history.
    QDomDocument doc;
    if (!doc.setContent(file.readAll()))
        return false;
    const QDomElement messages = doc.documentElement().firstChildElement(QStringLiteral("Messages"));
    if (messages.isNull())
        return false;
    // Duplicates and more than the usual number of entries are kept as the file holds them.
    for (QDomElement e = messages.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != QLatin1String("Msg"))
            continue;
        bool ok = false;
        // Unreadable ids become 0 and are dropped below with negatives: "abc" and "-3" vanish,
        // "12" stays.
        int id = e.attribute(QStringLiteral("id")).toInt(&ok, 10);
        if (!ok)
            id = 0;
        bool skipOk = false;
        const bool skip = e.attribute(QStringLiteral("skip")).toInt(&skipOk, 10) == 1 && skipOk;
        if (id > 0)
            m_entries.push_back(Entry{id, skip});
    }
    return true;
}

bool MessageHistory::Save() const
{
    QByteArray body;
    QXmlStreamWriter writer(&body);
    writer.setCodec("UTF-8");
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeStartElement(QStringLiteral("MessageHistory"));
    if (m_entries.empty()) {
        writer.writeEmptyElement(QStringLiteral("Messages"));
    } else {
        writer.writeStartElement(QStringLiteral("Messages"));
        for (const Entry& entry : m_entries) {
            writer.writeEmptyElement(QStringLiteral("Msg"));
            writer.writeAttribute(QStringLiteral("id"), QString::number(entry.id));
            writer.writeAttribute(QStringLiteral("skip"),
                                  entry.skip ? QStringLiteral("1") : QStringLiteral("0"));
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // Auto-formatting can put a line break before the first element, and the declaration added
    // below already ends with one.
    if (body.startsWith('\n'))
        body.remove(0, 1);
    const QByteArray bytes = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + body;

    // Written whole under a temporary name, so a failed write leaves the previous file.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ApplicationSettings
} // namespace Mivo
