// The macro file: one program per written file (root "Macro"); the reader takes any
// number of programs in that layout and in the older "MeasurementsPrograms" layout.
#include "measurements/macro.h"

#include <memory>
#include <new>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/point.h"
#include "measurements/historycommandmacro.h"
#include "measurements/macroprogram.h"
#include "measurements/measurement.h"

namespace Mivo {
namespace Measurements {

namespace {

// One step as the file gives it, before anything is made.
struct FileItem
{
    // The defaults are those of a new step. They matter for the older layout, where a missing
    // RMatrix, Translate or Scale leaves its field as it is; the written layout sets every field.
    std::wstring name;
    MacroMeasurementType type = 0;
    Math::Point translation;
    Math::Point rotation;
    float scale = 1.0f;
    bool maxilla = true;
    bool mandible = true;
};

struct FileProgram
{
    std::wstring name;
    std::vector<FileItem> items;
};

// Decimal numbers as C-locale text; anything else reads as 0.
float Decimal(const QStringRef& text)
{
    // The conversion expects a decimal point whatever the locale: "1.5" gives 1.5, while "1,5"
    // fails and gives 0.
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? float(value) : 0.0f;
}

int Integer(const QStringRef& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// An older-layout integer in thousandths.
double Thousandths(const QStringRef& text)
{
    // 1500 gives 1.5 and -250 gives -0.25. Text with a decimal point is no integer, so "1.5" gives
    // 0 here.
    return double(float(Integer(text))) * 0.001;
}

// Three decimals keep a value to within about 0.0005: 12.3456 is written as 12.346.
QString Fixed3(float value)
{
    // QString::number ignores the locale: a point and no grouping whatever the user's.
    return QString::number(double(value), 'f', 3);
}

// Skips the rest of the current element, children included.
void Skip(QXmlStreamReader& xml)
{
    // Needs the reader on a start tag and leaves it on the matching end tag, so the caller's
    // readNextStartElement goes on with the next sibling.
    xml.skipCurrentElement();
}

// Takes a step only when all eleven attributes are there; one without Scale, for example, is
// dropped and the rest of the program is still read. A number that is present but unreadable does
// not drop the step: it becomes 0.
void ReadWrittenItem(QXmlStreamReader& xml, FileProgram& program)
{
    // A copy, because Skip moves the reader on before the values are used.
    const QXmlStreamAttributes a = xml.attributes();
    static const char* const required[] = {"Mandible", "Maxilla",      "RotateX",      "RotateY",
                                           "RotateZ",  "TranslationX", "TranslationY", "TranslationZ",
                                           "Scale",    "Type",         "Name"};
    bool complete = true;
    for (const char* name : required)
        complete = complete && a.hasAttribute(QLatin1String(name));
    Skip(xml);
    if (!complete)
        return;
    FileItem item;
    item.name = a.value(QLatin1String("Name")).toString().toStdWString();
    item.type = Integer(a.value(QLatin1String("Type")));
    item.scale = Decimal(a.value(QLatin1String("Scale")));
    item.rotation =
        Math::Point(Decimal(a.value(QLatin1String("RotateX"))), Decimal(a.value(QLatin1String("RotateY"))),
                    Decimal(a.value(QLatin1String("RotateZ"))));
    item.translation = Math::Point(Decimal(a.value(QLatin1String("TranslationX"))),
                                   Decimal(a.value(QLatin1String("TranslationY"))),
                                   Decimal(a.value(QLatin1String("TranslationZ"))));
    // The comparison is exact: only a capital Y shows the jaw, so "y" or "true" hides it.
    item.mandible = a.value(QLatin1String("Mandible")) == QLatin1String("Y");
    item.maxilla = a.value(QLatin1String("Maxilla")) == QLatin1String("Y");
    program.items.push_back(item);
}

// Unlike in the written layout, an incomplete item is still added: what is missing keeps its
// default, except that a jaw without its attribute is hidden. No type is read, so the step becomes
// a point-to-point one. The child elements may come in any order.
void ReadOlderItem(QXmlStreamReader& xml, FileProgram& program)
{
    const QXmlStreamAttributes a = xml.attributes();
    FileItem item;
    item.type = 0;
    item.name = a.value(QLatin1String("Name")).toString().toStdWString();
    item.mandible = a.value(QLatin1String("Mandible")) == QLatin1String("true");
    item.maxilla = a.value(QLatin1String("Maxilla")) == QLatin1String("true");
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes c = xml.attributes();
        if (xml.name() == QLatin1String("RMatrix")) {
            bool complete = true;
            Math::Matrix matrix;
            // Sixteen attributes named m00 to m15, each in thousandths, so 1000 means 1.0. The key
            // for i = 7 is m07. The first missing one ends the loop, and the rotation then keeps
            // its default.
            for (int i = 0; i < 16 && complete; ++i) {
                const QString key = QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0'));
                complete = c.hasAttribute(key);
                if (complete)
                    matrix.m[i] = Thousandths(c.value(key));
            }
            if (complete) {
                // The quarter turn has to come before the angles are taken, or the stored rotation
                // would lack it.
                matrix.RotateZ(-90.0f);
                matrix.GetRotationAngles(item.rotation);
            }
        } else if (xml.name() == QLatin1String("Translate")) {
            if (c.hasAttribute(QLatin1String("X")) && c.hasAttribute(QLatin1String("Y")) &&
                c.hasAttribute(QLatin1String("Z")))
                item.translation = Math::Point(float(Thousandths(c.value(QLatin1String("X")))),
                                               float(Thousandths(c.value(QLatin1String("Y")))),
                                               float(Thousandths(c.value(QLatin1String("Z")))));
        } else if (xml.name() == QLatin1String("Scale")) {
            // Only X counts, as a step has a single zoom factor: 1250 gives 1.25.
            if (c.hasAttribute(QLatin1String("X")))
                item.scale = float(Thousandths(c.value(QLatin1String("X"))));
        }
        // Moves the reader to the child's end tag. Without this the next readNextStartElement
        // would meet the end tag of an empty child, return false and end the loop too early.
        Skip(xml);
    }
    program.items.push_back(item);
}

// Reads the whole document into programs; false when it is not a macro file.
bool ReadDocument(QXmlStreamReader& xml, std::vector<FileProgram>& programs)
{
    if (!xml.readNextStartElement())
        return false;
    // The root name decides the layout, and with it the tags looked for; the root's attributes,
    // such as Time and Date, are not read.
    const bool written = xml.name() == QLatin1String("Macro");
    const bool older = xml.name() == QLatin1String("MeasurementsPrograms");
    if (!written && !older)
        return false;
    const QLatin1String programTag(written ? "MacroProgram" : "Program");
    const QLatin1String itemTag(written ? "MacroProgramItem" : "Item");
    while (xml.readNextStartElement()) {
        if (xml.name() != programTag || !xml.attributes().hasAttribute(QLatin1String("Name"))) {
            Skip(xml);
            continue;
        }
        FileProgram program;
        program.name = xml.attributes().value(QLatin1String("Name")).toString().toStdWString();
        // Ends at the program's end tag, but also on a reading error; a half-read program is then
        // still added, and the hasError test at the end rejects the whole document.
        while (xml.readNextStartElement()) {
            if (xml.name() != itemTag)
                Skip(xml);
            else if (written)
                ReadWrittenItem(xml, program);
            else
                ReadOlderItem(xml, program);
        }
        programs.push_back(std::move(program));
    }
    // Whatever follows the root must still be well-formed.
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

} // namespace

// Works in two stages: the whole file is first read into plain FileProgram values, then programs
// and steps are made from them. A failure while reading thus returns before the list, the
// selection or the history is touched. A file with a right root but no programs counts as read and
// gives true.
bool Macro::Import(const std::wstring& path, std::wstring* error)
{
    const QString file = QString::fromStdWString(path);
    QFile in(file);
    const QFileInfo info(file);
    // The limit itself is allowed: 16777216 bytes pass, one more is refused. A missing file gets
    // past this test and is reported when opening fails.
    if (info.exists() && info.size() > kMaxFileSize) {
        if (error)
            *error = QCoreApplication::translate(
                         "Macro", "The file is too large to be a macro file: %1 bytes (at most %2 bytes).")
                         .arg(info.size())
                         .arg(kMaxFileSize)
                         .toStdWString();
        return false;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("Macro", "Cannot open %1: %2")
                         .arg(file, in.errorString())
                         .toStdWString();
        return false;
    }
    // External entities are never resolved (no resolver is set) and the reader's entity
    // expansion limit stays in force.
    QXmlStreamReader xml(&in);
    std::vector<FileProgram> read;
    if (!ReadDocument(xml, read)) {
        if (error)
            *error = QCoreApplication::translate("Macro", "Not a macro file").toStdWString();
        return false;
    }

    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // The selection command comes before the loop because the loop changes both indices.
    if (set)
        set->Add(new (std::nothrow) History::Measurements::HistoryCommandMacro(set, this));
    for (const FileProgram& source : read) {
        auto* program = new (std::nothrow) MacroProgram(this, source.name);
        if (!program)
            break;
        for (const FileItem& entry : source.items) {
            Measurement* measurement = MakeMeasurement(entry.type, entry.name);
            if (!measurement)
                break;
            auto* item = new (std::nothrow) MacroStep(program, measurement);
            if (!item) {
                delete measurement;
                break;
            }
            item->data.translation = entry.translation;
            item->data.rotation = entry.rotation;
            item->data.scale = entry.scale;
            item->maxilla = entry.maxilla;
            item->mandible = entry.mandible;
            program->steps.push_back(item);
        }
        // The position is the list size before the append. With two programs in the list and two
        // in the file, the commands get 2 and 3, and currentProgram ends as 3.
        if (set)
            set->Add(new (std::nothrow) History::Measurements::HistoryCommandMacro(set, 2, this, program,
                                                                                   int(programs.size())));
        programs.push_back(program);
        currentProgram = int32_t(programs.size()) - 1;
        // -1 for a program without steps: no current step.
        currentItem = int32_t(program->steps.size()) - 1;
    }
    // One set for the whole file, so a single undo takes back all its programs. The last step of
    // the last program is current, but its view is not applied as SetCurrentItem would do.
    History::HistoryManager::Instance().AddSet(set);
    NotifyAll();
    return true;
}

// Writes names, kinds, views and jaws, but no picked points. The output goes into a temporary file
// that QSaveFile puts in place of the old one only at commit; returning earlier leaves the old
// file as it was.
bool Macro::ExportCurrentProgram(const std::wstring& path, std::wstring* error) const
{
    const MacroProgram* program = GetCurrentProgram();
    if (!program)
        return true;
    // Taken once, so that Time and Date cannot fall on two sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QTime time = now.time();
    const QDate date = now.date();

    QSaveFile out(QString::fromStdWString(path));
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QCoreApplication::translate("Macro", "Cannot write %1: %2")
                         .arg(QString::fromStdWString(path), out.errorString())
                         .toStdWString();
        return false;
    }
    QXmlStreamWriter xml(&out);
    xml.setCodec("UTF-8");
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("Macro"));
    xml.writeAttribute(QStringLiteral("Time"),
                       QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second()));
    xml.writeAttribute(QStringLiteral("Date"),
                       QString::asprintf("%04d.%02d.%02d", date.year(), date.month(), date.day()));
    xml.writeAttribute(QStringLiteral("Application"), QStringLiteral("Mivo"));
    xml.writeStartElement(QStringLiteral("MacroProgram"));
    xml.writeAttribute(QStringLiteral("Name"), QString::fromStdWString(program->name));
    for (const MacroStep* item : program->steps) {
        if (!item)
            continue;
        // The attributes written next belong to this element. ReadWrittenItem wants all eleven, so
        // none may be left out even when its value is empty or 0.
        xml.writeEmptyElement(QStringLiteral("MacroProgramItem"));
        // A step without a measurement gets an empty Name and, further down, type 0, so it comes
        // back as a point-to-point step.
        xml.writeAttribute(QStringLiteral("Name"), item->measurement
                                                       ? QString::fromStdWString(item->measurement->GetName())
                                                       : QString());
        xml.writeAttribute(QStringLiteral("Scale"), Fixed3(item->data.scale));
        xml.writeAttribute(QStringLiteral("RotateX"), Fixed3(item->data.rotation.x));
        xml.writeAttribute(QStringLiteral("RotateY"), Fixed3(item->data.rotation.y));
        xml.writeAttribute(QStringLiteral("RotateZ"), Fixed3(item->data.rotation.z));
        xml.writeAttribute(QStringLiteral("TranslationX"), Fixed3(item->data.translation.x));
        xml.writeAttribute(QStringLiteral("TranslationY"), Fixed3(item->data.translation.y));
        xml.writeAttribute(QStringLiteral("TranslationZ"), Fixed3(item->data.translation.z));
        xml.writeAttribute(QStringLiteral("Maxilla"), QLatin1String(item->maxilla ? "Y" : "N"));
        xml.writeAttribute(QStringLiteral("Mandible"), QLatin1String(item->mandible ? "Y" : "N"));
        xml.writeAttribute(QStringLiteral("Type"),
                           QString::asprintf("%d", int(GetMeasurementType(item->measurement))));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // The buffer is flushed here: a failed flush inside commit is not reported by every
    // Qt version, and the old file must then stay.
    const bool flushed = !xml.hasError() && out.flush() && out.error() == QFileDevice::NoError;
    // After this the temporary file can no longer replace the old one; the next test also skips
    // commit when the flush failed.
    if (!flushed)
        out.cancelWriting();
    if (!flushed || !out.commit()) {
        if (error)
            *error = QCoreApplication::translate("Macro", "Cannot write %1: %2")
                         .arg(QString::fromStdWString(path), out.errorString())
                         .toStdWString();
        return false;
    }
    return true;
}

} // namespace Measurements
} // namespace Mivo
