// Analysis definition files: an XML root with the groups "Points", "Lines" and "Functions",
// every value an attribute. The files are exchanged between users, so they are read as
// untrusted input: no document type declaration (and so no entity from outside), a size
// limit, and nothing of the tracing is changed unless the whole file is well-formed.
#include "cephalometry/cephalometrydefinition.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>
#include <vector>

// The help pictures live in the model library's own resources.
static void InitCephalometryResources()
{
    // The initialiser of a local static runs once, so loading further definitions does not
    // register the resources again. Q_INIT_RESOURCE declares a function where it stands and cannot
    // be used inside a namespace, which is why this helper sits outside Mivo.
    static const bool done = [] {
        Q_INIT_RESOURCE(cephalometry);
        return true;
    }();
    (void)done;
}

namespace Mivo {
namespace Cephalometry {

namespace {

// LoadDefinition loads these in this order, so a picture's place here is also its index in
// helpPictures.
const char* const kHelpPictures[] = {
    ":/resources/cephalometry/cephalometry_right.png",
    ":/resources/cephalometry/cephalometry_left.png",
    ":/resources/cephalometry/cephalometry_rus.png",
    ":/resources/cephalometry/cephalometry_SWIP.png",
};

// Tells a missing attribute from an empty one, which value() alone cannot; the readers use it to
// keep a record's default.
bool Has(const QXmlStreamAttributes& a, const char* name)
{
    return a.hasAttribute(QLatin1String(name));
}

// A missing attribute gives an empty string.
QString Text(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)).toString();
}

// Integers and floats that do not parse read as 0.
int32_t Int(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)).toInt();
}

float Float(const QXmlStreamAttributes& a, const char* name)
{
    // The conversion uses the C locale whatever the system setting: "2.5" is read, while "2,5"
    // does not parse and gives 0.
    return a.value(QLatin1String(name)).toFloat();
}

bool Flag(const QXmlStreamAttributes& a, const char* name)
{
    // The text must be exactly "1"; "01" and "true" both count as not set.
    return a.value(QLatin1String(name)) == QLatin1String("1");
}

// Landmark flags compare the parsed integer ("01" is set).
bool IntFlag(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)).toInt() == 1;
}

// Attributes read without a Has check become 0 or empty when missing. Those behind the check keep
// the default of a new CephalometryPoint, so a file without colours still gives the standard ones.
void ReadPoint(const QXmlStreamAttributes& a, CephalometryPoint* p)
{
    p->id = Int(a, "ID");
    p->name = Text(a, "Name").toStdWString();
    p->sign = Text(a, "Sign").toStdWString();
    p->description = Text(a, "Desc").toStdWString();
    p->helpPictureId = Int(a, "HelpPictureID");
    p->pictureX = Int(a, "PictureX");
    p->pictureY = Int(a, "PictureY");
    if (Has(a, "Function"))
        p->function = Int(a, "Function");
    if (Has(a, "Arg1"))
        p->arg1 = Int(a, "Arg1");
    if (Has(a, "Arg2"))
        p->arg2 = Int(a, "Arg2");
    p->arg3 = Float(a, "Arg3");
    if (Has(a, "ColorR"))
        p->colorR = Int(a, "ColorR");
    if (Has(a, "ColorG"))
        p->colorG = Int(a, "ColorG");
    if (Has(a, "ColorB"))
        p->colorB = Int(a, "ColorB");
    if (Has(a, "ToothPoint"))
        p->toothPoint = IntFlag(a, "ToothPoint");
    if (Has(a, "ShowIt"))
        p->showIt = IntFlag(a, "ShowIt");
}

// As with landmarks, missing colours and ShowIt keep their defaults and the rest become 0, empty
// or false. ShowIt goes through Flag here, so "01" hides a line although it shows a landmark.
void ReadLine(const QXmlStreamAttributes& a, CephalometryLine* l)
{
    l->id = Int(a, "ID");
    l->name = Text(a, "Name").toStdWString();
    l->sign = Text(a, "Sign").toStdWString();
    l->p1 = Int(a, "P1");
    l->p2 = Int(a, "P2");
    if (Has(a, "ColorR"))
        l->colorR = Int(a, "ColorR");
    if (Has(a, "ColorG"))
        l->colorG = Int(a, "ColorG");
    if (Has(a, "ColorB"))
        l->colorB = Int(a, "ColorB");
    l->pararel = Int(a, "Pararel");
    l->endFirst = Flag(a, "EndFirst");
    l->endSecond = Flag(a, "EndSecond");
    if (Has(a, "ShowIt"))
        l->showIt = Flag(a, "ShowIt");
}

// Nothing here is guarded by Has, so every missing attribute overwrites the default of the record
// with 0, an empty text or false.
void ReadFunction(const QXmlStreamAttributes& a, CephalometryFunction* f)
{
    f->id = Int(a, "ID");
    f->name = Text(a, "Name").toStdWString();
    f->sign = Text(a, "Sign").toStdWString();
    f->task = Int(a, "Task");
    f->exp = Float(a, "Exp");
    f->dev = Float(a, "Dev");
    f->arg1 = Int(a, "ARG1");
    f->arg2 = Int(a, "ARG2");
    f->arg3 = Int(a, "ARG3");
    f->arg4 = Int(a, "ARG4");
    f->angle = Flag(a, "Angle");
}

// What one file gives, kept apart until the whole file has been read.
struct Definition
{
    // Frees the records that were not handed over: all of them when the file is refused, none
    // after Replace has emptied the lists. A copy of a Definition would delete the same records
    // twice, so it is passed by pointer.
    ~Definition()
    {
        for (CephalometryPoint* p : landmarks)
            delete p;
        for (CephalometryLine* l : lines)
            delete l;
        for (CephalometryFunction* f : functions)
            delete f;
    }
    // Separates a root without a Name, which leaves the tracing's name alone, from one with an
    // empty Name, which clears it.
    bool hasName = false;
    std::wstring name;
    // A root without UseR leaves this false, and that replaces the tracing's earlier setting.
    bool useR = false;
    // Goes to false at the first element with missing attributes and never back. It does not stop
    // the reading.
    bool valid = true;
    std::vector<CephalometryPoint*> landmarks;
    std::vector<CephalometryLine*> lines;
    std::vector<CephalometryFunction*> functions;
};

// Reads the records of one group; other elements in it make none.
template <class Record, class ReadRecord, class Validate>
void ReadGroup(QXmlStreamReader& reader, const char* element, std::vector<Record*>* list, ReadRecord read,
               Validate validate)
{
    // The call returns false at the end tag of the group and also on a reading error; Parse tells
    // the two apart later.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String(element)) {
            const QXmlStreamAttributes attributes = reader.attributes();
            // The result is not used here: an element that fails validation still becomes a
            // record, and the callback only notes the failure.
            validate(attributes);
            auto* record = new Record;
            read(attributes, record);
            // From here the list owns the record, so a later error in the file does not leak it.
            list->push_back(record);
        }
        // Moves on to the end tag of this element, past any children. Without it the next
        // readNextStartElement would meet that end tag, return false and end the group after its
        // first element.
        reader.skipCurrentElement();
    }
}

// False when the file is not well-formed or declares a document type.
bool Parse(const QByteArray& data, const QString& path, Definition* d)
{
    QXmlStreamReader reader(data);
    // Up to the root element: a document type declaration could pull in outside entities.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return false;
        if (token == QXmlStreamReader::StartElement)
            break;
    }
    // Empty input or broken markup before the root ends here. No reader error is logged in this
    // case; the caller logs the refusal.
    if (reader.hasError() || !reader.isStartElement())
        return false;
    // The root is read whatever its name.
    const QXmlStreamAttributes root = reader.attributes();
    if (Has(root, "UseR"))
        d->useR = Flag(root, "UseR");
    if (Has(root, "Name")) {
        d->hasName = true;
        d->name = Text(root, "Name").toStdWString();
    }
    // A second group of a kind finds its flag set, falls through to the last branch and is skipped
    // whole.
    bool points = false, lines = false, functions = false;
    while (reader.readNextStartElement()) {
        // Only the first group of each kind counts.
        if (reader.name() == QLatin1String("Points") && !points) {
            points = true;
            ReadGroup(reader, "Point", &d->landmarks, ReadPoint, [&](const QXmlStreamAttributes& a) {
                // The validation stands before the && so that it runs for each element. The other
                // way round, the first bad element would keep the later ones out of the log.
                d->valid = ValidatePointElement(a, path) && d->valid;
            });
        } else if (reader.name() == QLatin1String("Lines") && !lines) {
            lines = true;
            // Lines have no required attributes, so their validation does nothing.
            ReadGroup(reader, "Line", &d->lines, ReadLine, [](const QXmlStreamAttributes&) {});
        } else if (reader.name() == QLatin1String("Functions") && !functions) {
            functions = true;
            ReadGroup(reader, "Function", &d->functions, ReadFunction, [&](const QXmlStreamAttributes& a) {
                d->valid = ValidateFunctionElement(a, path) && d->valid;
            });
        } else {
            reader.skipCurrentElement();
        }
    }
    // The rest of the document must be well-formed too.
    while (!reader.atEnd() && !reader.hasError())
        reader.readNext();
    // The loops above also stop on an error, without saying so; this check tells a broken file
    // from a finished one. Records read so far stay in the Definition and are freed with it.
    if (reader.hasError()) {
        Utils::Log("Cephalometry file %s: %s (line %lld)", path.toUtf8().constData(),
                   reader.errorString().toUtf8().constData(), static_cast<long long>(reader.lineNumber()));
        return false;
    }
    return true;
}

// Hands the records over from source to target. Pointers to the old records kept elsewhere are
// invalid afterwards.
template <class T> void Replace(std::vector<T*>* target, std::vector<T*>* source)
{
    for (T* record : *target)
        delete record;
    target->swap(*source);
    // After the swap source holds the deleted records; clearing it keeps the destructor of
    // Definition from deleting them again.
    source->clear();
}

QString Number(float value)
{
    // Six significant digits write 0.1f as 0.1 and not as 0.100000001490116; digits beyond them
    // are lost. The decimal separator is a dot in every locale, as Float needs it.
    return QString::number(static_cast<double>(value), 'g', 6);
}

} // namespace

void CheckDefinitionAttribute(const QXmlStreamAttributes& element, const QString& name, QStringList* errors)
{
    // Only presence is tested: an empty attribute or one that is no number passes.
    if (!element.hasAttribute(name) && errors)
        errors->append(QStringLiteral("missing attribute ") + name);
}

QString DefinitionAttributeOrUnknown(const QXmlStreamAttributes& element, const QString& name)
{
    return element.hasAttribute(name) ? element.value(name).toString() : QStringLiteral("unknown");
}

void ReportDefinitionErrors(const QString& kind, const QString& path, const QXmlStreamAttributes& element,
                            const QStringList& errors)
{
    // The arg call with several strings fills all places in one pass, so a name from the file that
    // contains "%1" is not itself replaced.
    const QString text =
        QStringLiteral(
            "Error in cephalometry file %1: %2 with name '%3' (ID: %4) has following validation errors: %5")
            .arg(path, kind, DefinitionAttributeOrUnknown(element, QStringLiteral("Name")),
                 DefinitionAttributeOrUnknown(element, QStringLiteral("ID")),
                 errors.join(QStringLiteral(", ")));
    // The text goes in as an argument and not as the format, because names from the file may
    // contain percent signs.
    Utils::Log("%s", text.toUtf8().constData());
}

bool ValidatePointElement(const QXmlStreamAttributes& element, const QString& path)
{
    QStringList errors;
    // A landmark without Function needs nothing more. As soon as the attribute is there, even as
    // "0", Arg1 and Arg2 are required.
    if (element.hasAttribute(QStringLiteral("Function"))) {
        CheckDefinitionAttribute(element, QStringLiteral("Arg1"), &errors);
        CheckDefinitionAttribute(element, QStringLiteral("Arg2"), &errors);
    }
    if (errors.isEmpty())
        return true;
    ReportDefinitionErrors(QStringLiteral("Point"), path, element, errors);
    return false;
}

bool ValidateFunctionElement(const QXmlStreamAttributes& element, const QString& path)
{
    QStringList errors;
    CheckDefinitionAttribute(element, QStringLiteral("Task"), &errors);
    // Without Task the kind is unknown and further messages would mean little, so that one error
    // is reported alone.
    if (errors.isEmpty()) {
        CheckDefinitionAttribute(element, QStringLiteral("ARG1"), &errors);
        CheckDefinitionAttribute(element, QStringLiteral("ARG2"), &errors);
        // Adds what the kind needs beyond ARG1 and ARG2. Task 4 with only those two reports ARG3
        // and Angle as missing. A Task that is no number reads as 0 and lands in the default
        // branch.
        switch (element.value(QStringLiteral("Task")).toInt()) {
        case 2:
            CheckDefinitionAttribute(element, QStringLiteral("Sign"), &errors);
            break;
        case 4:
            CheckDefinitionAttribute(element, QStringLiteral("ARG3"), &errors);
            CheckDefinitionAttribute(element, QStringLiteral("Angle"), &errors);
            break;
        case 5:
            CheckDefinitionAttribute(element, QStringLiteral("Angle"), &errors);
            break;
        case 6:
            CheckDefinitionAttribute(element, QStringLiteral("ARG3"), &errors);
            break;
        case 8:
            CheckDefinitionAttribute(element, QStringLiteral("ARG3"), &errors);
            CheckDefinitionAttribute(element, QStringLiteral("ARG4"), &errors);
            break;
        default:
            break;
        }
    }
    if (errors.isEmpty())
        return true;
    ReportDefinitionErrors(QStringLiteral("Function"), path, element, errors);
    return false;
}

// False has two meanings. A refused file leaves the tracing untouched, while a file with missing
// attributes has already replaced its contents when false is returned. Only the refusal shows a
// message; missing attributes just go to the log.
bool Cephalometry::LoadDefinition(const std::wstring& path)
{
    const QString file = QString::fromStdWString(path);
    // The log gets the exact reason, the user a general message. Returning false lets each check
    // end in a single return statement.
    const auto refuse = [&file](const char* why) {
        Utils::Log("Cephalometry file %s not read: %s", file.toUtf8().constData(), why);
        if (messageSink)
            messageSink(QCoreApplication::translate("Cephalometry", "Cephalometry"),
                        QCoreApplication::translate("Cephalometry", "Can not open cephalometry file"));
        return false;
    };
    QFile in(file);
    // Turns away a large file before it is opened. A file that does not exist has size 0 here and
    // fails at the open below.
    if (QFileInfo(file).size() > kMaximumDefinitionSize)
        return refuse("too large");
    if (!in.open(QIODevice::ReadOnly))
        return refuse("cannot be opened");
    // The size may change between the check and the read: never take more than the limit.
    const QByteArray data = in.read(kMaximumDefinitionSize + 1);
    // The read asks for one byte more than the limit, so a file that has grown past it gives limit
    // + 1 bytes and is noticed instead of being cut short.
    if (data.size() > kMaximumDefinitionSize)
        return refuse("too large");
    // A read that fails halfway can still return some data, so the error state is checked before
    // anything is parsed.
    if (in.error() != QFileDevice::NoError)
        return refuse("cannot be read");
    Definition definition;
    if (!Parse(data, file, &definition))
        return refuse("not a well-formed definition");

    // The tracing changes from here on, and no later step can refuse the file. A new check that
    // may fail belongs above this line.
    Replace(&landmarks, &definition.landmarks);
    Replace(&lines, &definition.lines);
    Replace(&functions, &definition.functions);
    useR = definition.useR;
    if (definition.hasName)
        name = definition.name;
    // The pictures are owned through raw pointers, so they are deleted before the list is cleared.
    // The stored picture data goes too, leaving nothing of the previous set beside the new one.
    for (QImage* picture : helpPictures)
        delete picture;
    helpPictures.clear();
    helpPictureData.clear();
    // Has to come before the loading loop: paths starting with ":/" are found only once their
    // resources are registered, and QImage would otherwise come out null without an error.
    InitCephalometryResources();
    for (const char* resource : kHelpPictures)
        helpPictures.push_back(new QImage(QString::fromLatin1(resource)));
    // The records are in place by now; false only reports that some lacked required attributes.
    return definition.valid;
}

bool Cephalometry::WriteDefinition(const std::wstring& path, const std::wstring& analysisName,
                                   QString* error) const
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so an existing
    // definition survives a failed save.
    QSaveFile out(QString::fromStdWString(path));
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    QXmlStreamWriter xml(&out);
    // Must be set before writeStartDocument, which puts the encoding into the XML declaration.
    xml.setCodec("UTF-8");
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Cephalometry"));
    // The name comes from the caller; the tracing's own name is neither written nor changed.
    xml.writeAttribute(QStringLiteral("Name"), QString::fromStdWString(analysisName));
    xml.writeAttribute(QStringLiteral("UseR"), QString::number(useR ? 1 : 0));
    const auto integer = [&xml](const char* attribute, int32_t value) {
        xml.writeAttribute(QLatin1String(attribute), QString::number(value));
    };
    // The writer escapes quotes, ampersands and angle brackets, so names can be passed as they
    // are.
    const auto text = [&xml](const char* attribute, const std::wstring& value) {
        xml.writeAttribute(QLatin1String(attribute), QString::fromStdWString(value));
    };
    xml.writeStartElement(QStringLiteral("Points"));
    for (const CephalometryPoint* p : landmarks) {
        // Empty places in the list are skipped, so the file may hold fewer records than the list.
        if (!p)
            continue;
        xml.writeStartElement(QStringLiteral("Point"));
        integer("ID", p->id);
        text("Name", p->name);
        text("Sign", p->sign);
        text("Desc", p->description);
        integer("HelpPictureID", p->helpPictureId);
        integer("PictureX", p->pictureX);
        integer("PictureY", p->pictureY);
        // Function is written even when it is 0, and ValidatePointElement then requires Arg1 and
        // Arg2; so these three have to be written together.
        integer("Function", p->function);
        integer("Arg1", p->arg1);
        integer("Arg2", p->arg2);
        xml.writeAttribute(QStringLiteral("Arg3"), Number(p->arg3));
        integer("ColorR", p->colorR);
        integer("ColorG", p->colorG);
        integer("ColorB", p->colorB);
        integer("ShowIt", p->showIt ? 1 : 0);
        // Kept so that a saved definition still places its tooth landmarks on the models.
        integer("ToothPoint", p->toothPoint ? 1 : 0);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("Lines"));
    for (const CephalometryLine* l : lines) {
        if (!l)
            continue;
        xml.writeStartElement(QStringLiteral("Line"));
        integer("ID", l->id);
        text("Sign", l->sign);
        text("Name", l->name);
        integer("P1", l->p1);
        integer("P2", l->p2);
        integer("ColorR", l->colorR);
        integer("ColorG", l->colorG);
        integer("ColorB", l->colorB);
        integer("Pararel", l->pararel);
        // Flags are written as plain 1 or 0, because Flag accepts no other spelling of true.
        integer("EndFirst", l->endFirst ? 1 : 0);
        integer("EndSecond", l->endSecond ? 1 : 0);
        integer("ShowIt", l->showIt ? 1 : 0);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("Functions"));
    for (const CephalometryFunction* f : functions) {
        if (!f)
            continue;
        xml.writeStartElement(QStringLiteral("Function"));
        integer("ID", f->id);
        text("Name", f->name);
        text("Sign", f->sign);
        // All four arguments, Sign and Angle are written whatever the task, so a saved function
        // passes ValidateFunctionElement for each kind when it is loaded again.
        integer("Task", f->task);
        xml.writeAttribute(QStringLiteral("Exp"), Number(f->exp));
        xml.writeAttribute(QStringLiteral("Dev"), Number(f->dev));
        integer("ARG1", f->arg1);
        integer("ARG2", f->arg2);
        integer("ARG3", f->arg3);
        integer("ARG4", f->arg4);
        integer("Angle", f->angle ? 1 : 0);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // The writer does not report a failed write at the call itself but remembers it, so one check
    // at the end covers the whole document. Cancelling discards the temporary file and leaves the
    // target as it was.
    if (xml.hasError()) {
        out.cancelWriting();
        if (error)
            *error = out.errorString();
        return false;
    }
    // The target is replaced only here, so a save has not succeeded until commit returns true.
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace Cephalometry
} // namespace Mivo
