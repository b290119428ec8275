/*
 * Turns the fully placed brackets of a scene into a flat XML text and writes it to disk as a job.
 * Save creates the job, hands it the path and runs it; DoThreadJob then asks Document for the
 * text, encodes it as UTF-8 and commits it. Document assembles the markup by hand, so attribute
 * values have to pass through Escape. The outcome travels back in the inherited ok flag, which
 * Save reads after Run.
 */
#include "reports/geometryjobsavebracketsxml.h"

#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSaveFile>

namespace Mivo {
namespace Geometry {

GeometryJobSaveBracketsXml::GeometryJobSaveBracketsXml(Geometry* owner_) : GeometryJob(owner_) {}

// Works through the text once, character by character, so the ampersand of an entity just written
// is not escaped a second time. Greater-than signs and apostrophes stay as they are, which is
// legal inside double-quoted values.
QString GeometryJobSaveBracketsXml::Escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('"'))
            out += QStringLiteral("&quot;");
        else
            out += c;
    }
    return out;
}

QString GeometryJobSaveBracketsXml::Document(const Geometry& scene)
{
    // The catalogue's texts are 8-bit Latin-1; a null text is an empty one.
    const auto latin1 = [](const char* text) { return text ? QString::fromLatin1(text) : QString(); };
    const auto attribute = [](const char* name, const QString& value) {
        return QStringLiteral(" ") + QLatin1String(name) + QStringLiteral("=\"") + Escape(value) +
               QStringLiteral("\"");
    };
    // The default locale decides the decimal sign, so 1.5 is written as 1.50 or 1,50 depending on
    // it.
    const QLocale locale;
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BracketSet>\n");
    for (int index = 0; index < 32; ++index) {
        const Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracketByIndex(index);
        // Only brackets fully placed from a catalogue item are part of the set; they are
        // written as placed, without gluing them again.
        if (!bracket || bracket->GetLibraryID() < 0 || bracket->GetBracketNr() == -1 ||
            !bracket->IsComplete())
            continue;
        const int library = bracket->GetLibraryID();
        // Eight teeth per quadrant: index 0 gives 11, index 7 gives 18, index 8 gives 21 and index
        // 31 gives 48.
        const int fdi = (index / 8 + 1) * 10 + index % 8 + 1;
        out += QStringLiteral("\t<Bracket");
        out += attribute("Tooth", QString::number(fdi));
        out += attribute("CatalogNumber", QString::fromLatin1(bracket->GetCatalogNr().c_str()));
        out += attribute("AdditionalInfo", QString::fromLatin1(bracket->GetCatalogNrAdditonalInfo().c_str()));
        out += attribute("LibraryName", latin1(Brackets::GetLibraryName(library)));
        out += attribute("TorkName", latin1(Brackets::GetNameOfTork(library, bracket->GetBracketNr(),
                                                                    bracket->GetTorkIndex())));
        out += attribute("Angulation", locale.toString(bracket->GetSettings().GetAngulation(), 'f', 2));
        out += attribute("DistanseToEdge", locale.toString(bracket->GetDistansToEdge(), 'f', 2));
        out += QStringLiteral("></Bracket>\n");
    }
    return out + QStringLiteral("</BracketSet>\n");
}

bool GeometryJobSaveBracketsXml::Save(Geometry& scene, const std::wstring& path)
{
    GeometryJobSaveBracketsXml job(&scene);
    // Must come before Run, because DoThreadJob gives up on an empty file name.
    job.SetParams(path);
    job.Run(scene.GetProgress(), QCoreApplication::translate("Geometry", "Generating XML...").toStdWString());
    return job.IsOk();
}

void GeometryJobSaveBracketsXml::DoThreadJob()
{
    // Stays false on every early return, so Save reports success only after the commit.
    ok = false;
    if (!owner || fileName.empty())
        return;
    // Written beside the target and renamed over it: a failure keeps an old file whole.
    QSaveFile file(QString::fromStdWString(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Utils::Log("GeometryJobSaveBracketsXml: cannot write %s", file.fileName().toLocal8Bit().constData());
        return;
    }
    const QByteArray bytes = Document(*owner).toUtf8();
    // Comparing the byte counts catches a short write. Leaving without a successful commit
    // discards the temporary file.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        Utils::Log("GeometryJobSaveBracketsXml: cannot write %s", file.fileName().toLocal8Bit().constData());
        return;
    }
    ok = true;
}

} // namespace Geometry
} // namespace Mivo
