#include "interview/interview.h"

#include "applicationsettings/applicationsettings.h"
#include "interview/interviewmessages.h"
#include "interview/interviewquestion.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>
#include <utility>

namespace Mivo {
namespace Interview {

namespace {

InterviewMessages* messageReceiver = nullptr;

void ShowCritical(const QString& text)
{
    const QString title = QCoreApplication::translate("Interview", "Interview");
    if (messageReceiver)
        messageReceiver->Critical(title, text);
    else
        Utils::Log("%s : %s", title.toUtf8().constData(), text.toUtf8().constData());
}

// XML 1.0 cannot hold most control characters, not even as references; one of them in a
// text would make the whole file unreadable, so they are left out of the file.
QString XmlText(const std::wstring& text)
{
    QString result;
    result.reserve(static_cast<int>(text.size()));
    for (wchar_t c : text) {
        const uint32_t code = static_cast<uint32_t>(c);
        const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                             (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (!allowed)
            continue;
        if (code >= 0x10000) {
            const char32_t ucs4 = static_cast<char32_t>(code);
            result += QString::fromUcs4(&ucs4, 1);
        } else {
            result += QChar(static_cast<ushort>(code));
        }
    }
    return result;
}

// The whole file, unless it holds more than the limit: a regular file is judged by its
// size before anything is read, a device without a size (a pipe) while it is read.
bool ReadLimited(QFile& file, QByteArray& content)
{
    if (!file.isSequential() && file.size() > Interview::kMaximumFileSize)
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 count = file.read(buffer, sizeof(buffer));
        // The end, or a read error: what was read is all there is.
        if (count <= 0)
            return true;
        if (content.size() + count > Interview::kMaximumFileSize)
            return false;
        content.append(buffer, static_cast<int>(count));
    }
}

QByteArray BuildDocument(const Interview& record)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument(); // <?xml version="1.0" encoding="UTF-8"?>, no byte-order mark
    xml.writeStartElement(QStringLiteral("Interview"));
    xml.writeAttribute(QStringLiteral("Name"), XmlText(record.name));
    xml.writeStartElement(QStringLiteral("Questions"));
    for (size_t i = 0; i < record.questions.size(); ++i) {
        const InterviewQuestion* question = record.questions[i];
        xml.writeEmptyElement(QStringLiteral("Question"));
        xml.writeAttribute(QStringLiteral("ID"), QString::number(i));
        // The starting text belongs to answered records only and is not written.
        xml.writeAttribute(QStringLiteral("Question"), question ? XmlText(question->question) : QString());
        xml.writeAttribute(QStringLiteral("Template"), question ? XmlText(question->answer) : QString());
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace

Interview::Interview() : day(0), month(0), year(0), superseded(false)
{
    const QDate today = QDate::currentDate();
    day = today.day();
    month = today.month();
    year = today.year();
}

Interview::Interview(const Interview& other)
    : day(other.day), month(other.month), year(other.year), name(other.name), superseded(other.superseded)
{
    questions.reserve(other.questions.size());
    for (const InterviewQuestion* question : other.questions)
        questions.push_back(new InterviewQuestion(question ? *question : InterviewQuestion()));
}

Interview::~Interview()
{
    for (InterviewQuestion* question : questions)
        delete question;
}

InterviewMessages* Interview::SetMessages(InterviewMessages* messages)
{
    std::swap(messageReceiver, messages);
    return messages;
}

bool Interview::LoadInterview(const std::wstring& path)
{
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        ShowCritical(QCoreApplication::translate("Interview", "Can not open interview file"));
        return false;
    }
    QByteArray content;
    if (!ReadLimited(file, content)) {
        ShowCritical(QCoreApplication::translate("Interview", "Can not open interview file"));
        return false;
    }
    file.close();

    // The document's root element, whatever its name, may give the name; its first child
    // "Questions" holds the questions, one element "Question" each, in file order. Other
    // nodes are passed over. The reader resolves no external entities and reads no DTD
    // from outside the file.
    QXmlStreamReader xml(content);
    xml.setNamespaceProcessing(false);
    bool hasName = false;
    QString fileName;
    std::vector<std::unique_ptr<InterviewQuestion>> found;
    int depth = 0;
    bool questionsSeen = false;
    bool inQuestions = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringRef element = xml.qualifiedName();
            const QXmlStreamAttributes attributes = xml.attributes();
            if (depth == 1) {
                hasName = attributes.hasAttribute(QStringLiteral("Name"));
                fileName = attributes.value(QStringLiteral("Name")).toString();
            } else if (depth == 2 && !questionsSeen && element == QLatin1String("Questions")) {
                questionsSeen = true;
                inQuestions = true;
            } else if (depth == 3 && inQuestions && element == QLatin1String("Question")) {
                found.emplace_back(new InterviewQuestion(
                    attributes.value(QStringLiteral("Question")).toString().toStdWString(),
                    attributes.value(QStringLiteral("Template")).toString().toStdWString()));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2)
                inQuestions = false;
            --depth;
        }
    }
    // A document that does not parse counts as empty: the record stays as it was.
    if (xml.hasError())
        return true;
    if (hasName)
        name = fileName.toStdWString();
    questions.reserve(questions.size() + found.size());
    for (std::unique_ptr<InterviewQuestion>& question : found)
        questions.push_back(question.release());
    return true;
}

bool Interview::SaveInterview() const
{
    const QString folder =
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetInterviewFolder());
    const QString fileName = QString::fromStdWString(name);
    const QString path = folder + fileName + QStringLiteral(".xml");
    Utils::Log("%s", path.toUtf8().constData());
    // The name comes from the editor or from a file someone else wrote: it names a file in
    // the interview folder and nothing outside it.
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) ||
        fileName.contains(QChar(0))) {
        ShowCritical(QCoreApplication::translate("Interview", "Can not save interview file"));
        return false;
    }
    QDir().mkpath(folder);
    const QByteArray document = BuildDocument(*this);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit()) {
        ShowCritical(QCoreApplication::translate("Interview", "Can not save interview file"));
        return false;
    }
    return true;
}

InterviewQuestion* Interview::GetQuestion(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= questions.size())
        return nullptr;
    return questions[static_cast<size_t>(index)];
}

InterviewQuestion* Interview::RemoveQuestion(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= questions.size())
        return nullptr;
    InterviewQuestion* question = questions[static_cast<size_t>(index)];
    questions.erase(questions.begin() + index);
    return question;
}

void Interview::SwapQuestions(int first, int second)
{
    const int count = static_cast<int>(questions.size());
    if (first < 0 || second < 0 || first >= count || second >= count)
        return;
    std::swap(questions[static_cast<size_t>(first)], questions[static_cast<size_t>(second)]);
}

} // namespace Interview
} // namespace Mivo
