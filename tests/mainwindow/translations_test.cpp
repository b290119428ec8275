// The translation catalogues and the program in each translated language: every catalogue
// the language dialog offers parses, has nearly every message translated, keeps the
// placeholders, plural forms and accelerators of its sources, and translates every text
// lupdate finds marked in the sources; switching to it through
// Settings > Change language translates the menu bar, the Grid panel and the settings
// dialog without clipping a text at 1280 x 800. Arabic lays the window out right to left
// while the 3D views keep their arrangement.
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/wafertabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startuputils.h"
#include "meshimportdriver.h"
#include "modalwatcher.h"
#include "settingsinstance.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using MainWindowTest::Settings;

// Named, not anonymous: the test files of this program are compiled in batches.
namespace TranslationsTest {

// One catalogue the language dialog offers; every one is checked.
struct CatalogueRow
{
    const char* file;     // catalogue name below the translations folder, without ".ts"
    const char* language; // the catalogue's language attribute
    int code;             // the language's settings code (row of the language dialog + 1)
    int pluralForms;      // forms of a plural message in the language
};

const CatalogueRow kCatalogues[] = {
    {"surgery_pl", "pl", 2, 3},  // Polish
    {"surgery_it", "it", 3, 2},  // Italian
    {"surgery_ar", "ar", 4, 6},  // Arabic
    {"surgery_rus", "ru", 5, 3}, // Russian
    {"surgery_uk", "uk", 6, 3},  // Ukrainian
    {"surgery_svk", "sk", 7, 3}, // Slovak
    {"surgery_cz", "cs", 8, 3},  // Czech
    {"surgery_dk", "da", 9, 2},  // Danish
    {"surgery_vn", "vi", 10, 1}, // Vietnamese
    {"surgery_fr", "fr", 11, 2}, // French
    {"surgery_es", "es", 12, 2}, // Spanish
    {"surgery_tr", "tr", 13, 1}, // Turkish
    {"surgery_de", "de", 14, 2}, // German
};

constexpr int kArabic = 4;
constexpr double kLeastTranslatedShare = 0.98;

QString TranslationsFolder()
{
    return QString::fromUtf8(
               TestUtil::ReadAll(QString::fromUtf8(TestUtil::BuildTreePath("tests/translations-folder.txt"))))
        .trimmed();
}

struct CatalogueMessage
{
    QString context;
    QString source;
    bool numerus = false;
    QString type;      // "", "unfinished", "obsolete" or "vanished"
    QStringList forms; // the translation, or its plural forms
};

struct Catalogue
{
    QString error; // empty when the file parsed
    QString language;
    std::vector<CatalogueMessage> messages;
    // Finished translations (the first form of a plural) by context and source.
    QHash<QString, QHash<QString, QString>> finished;
    // Every source text by context, finished or not.
    QHash<QString, QSet<QString>> sources;

    bool Has(const QString& context, const QString& source) const
    {
        return finished.value(context).contains(source);
    }
    QString Translate(const QString& context, const QString& source) const
    {
        return finished.value(context).value(source);
    }
};

bool IsLive(const CatalogueMessage& message)
{
    return message.type != QLatin1String("obsolete") && message.type != QLatin1String("vanished");
}

bool IsTranslated(const CatalogueMessage& message)
{
    if (!IsLive(message) || message.type == QLatin1String("unfinished") || message.forms.isEmpty())
        return false;
    for (const QString& form : message.forms)
        if (form.isEmpty())
            return false;
    return true;
}

Catalogue ReadCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = QStringLiteral("cannot open %1").arg(path);
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueMessage message;
    bool sawRoot = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("TS")) {
                sawRoot = true;
                catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = CatalogueMessage();
                message.context = context;
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!message.numerus)
                    message.forms << xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (IsTranslated(message))
                catalogue.finished[message.context].insert(message.source, message.forms.first());
            if (IsLive(message))
                catalogue.sources[message.context].insert(message.source);
            catalogue.messages.push_back(message);
        }
    }
    if (xml.hasError())
        catalogue.error = QStringLiteral("%1, line %2").arg(xml.errorString()).arg(xml.lineNumber());
    else if (!sawRoot)
        catalogue.error = QStringLiteral("no TS element");
    return catalogue;
}

// The placeholders of a text: Qt's numbered and plural arguments as a set (a translation
// may reorder them), printf conversions in order (their order is their meaning).
struct Placeholders
{
    QSet<QString> numbered;
    QStringList printf;
    bool operator==(const Placeholders& other) const
    {
        return numbered == other.numbered && printf == other.printf;
    }
};

Placeholders PlaceholdersOf(const QString& text)
{
    static const QRegularExpression qtArgument(QStringLiteral("\\G%L?(n|\\d{1,2})"));
    static const QRegularExpression printfConversion(
        QStringLiteral("\\G%[-+#0]*\\d*(?:\\.\\d+)?(?:hh|h|ll|l|L|z|j|t)?[diouxXeEfgGcsp]"));
    Placeholders found;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('%'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('%')) {
            ++i; // a printf "%%"
            continue;
        }
        QRegularExpressionMatch match = qtArgument.match(text, i);
        if (match.hasMatch()) {
            found.numbered.insert(match.captured(0));
            i += match.capturedLength() - 1;
            continue;
        }
        match = printfConversion.match(text, i);
        if (match.hasMatch()) {
            found.printf << match.captured(0);
            i += match.capturedLength() - 1;
        }
        // Anything else is a percent sign of the text.
    }
    return found;
}

QString Describe(const Placeholders& p)
{
    QStringList numbered = p.numbered.values();
    numbered.sort();
    return QStringLiteral("{%1} [%2]").arg(numbered.join(QLatin1Char(' ')), p.printf.join(QLatin1Char(' ')));
}

// The accelerator letter of a text ('&' before it; "&&" is a literal ampersand and HTML
// entities are not accelerators), or a null character.
QChar Accelerator(const QString& text)
{
    static const QRegularExpression entity(QStringLiteral("\\G&(?:[A-Za-z]+|#\\d+);"));
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (entity.match(text, i).hasMatch() || text.at(i + 1).isSpace())
            continue;
        return text.at(i + 1).toLower();
    }
    return QChar();
}

QString WithoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text;
}

std::string RowName(const ::testing::TestParamInfo<CatalogueRow>& info)
{
    return info.param.language;
}

class TranslationCatalogue : public ::testing::TestWithParam<CatalogueRow>
{
};

TEST_P(TranslationCatalogue, ParsesAndTranslatesNearlyEverySourceWithItsPlaceholdersFormsAndAccelerators)
{
    const CatalogueRow& row = GetParam();
    const QString path =
        TranslationsFolder() + QLatin1Char('/') + QLatin1String(row.file) + QStringLiteral(".ts");
    const Catalogue catalogue = ReadCatalogue(path);
    ASSERT_TRUE(catalogue.error.isEmpty()) << qPrintable(path) << ": " << qPrintable(catalogue.error);
    EXPECT_EQ(catalogue.language, QLatin1String(row.language));

    int live = 0;
    int translated = 0;
    QStringList faults;
    for (const CatalogueMessage& message : catalogue.messages) {
        if (!IsLive(message))
            continue;
        ++live;
        if (!IsTranslated(message))
            continue;
        ++translated;
        const QString where = message.context + QStringLiteral(" \"") + message.source + QLatin1Char('"');
        const Placeholders source = PlaceholdersOf(message.source);
        if (message.numerus) {
            if (message.forms.size() != row.pluralForms)
                faults << QStringLiteral("%1: %2 plural forms instead of %3")
                              .arg(where)
                              .arg(message.forms.size())
                              .arg(row.pluralForms);
            // A form may say the count in words ("one file"), but the count must appear in some form.
            Placeholders withoutCount = source;
            withoutCount.numbered.remove(QStringLiteral("%n"));
            withoutCount.numbered.remove(QStringLiteral("%Ln"));
            bool countShown = !source.numbered.contains(QStringLiteral("%n")) &&
                              !source.numbered.contains(QStringLiteral("%Ln"));
            for (const QString& form : message.forms) {
                Placeholders inForm = PlaceholdersOf(form);
                countShown = countShown || inForm.numbered.contains(QStringLiteral("%n")) ||
                             inForm.numbered.contains(QStringLiteral("%Ln"));
                inForm.numbered.remove(QStringLiteral("%n"));
                inForm.numbered.remove(QStringLiteral("%Ln"));
                if (!(inForm == withoutCount))
                    faults << QStringLiteral("%1: form \"%2\" has %3, the source %4")
                                  .arg(where, form, Describe(PlaceholdersOf(form)), Describe(source));
            }
            if (!countShown)
                faults << QStringLiteral("%1: no plural form shows the count").arg(where);
        } else {
            const Placeholders target = PlaceholdersOf(message.forms.first());
            if (!(target == source))
                faults << QStringLiteral("%1: translation \"%2\" has %3, the source %4")
                              .arg(where, message.forms.first(), Describe(target), Describe(source));
        }
        if (!Accelerator(message.source).isNull())
            for (const QString& form : message.forms)
                if (Accelerator(form).isNull())
                    faults << QStringLiteral("%1: translation \"%2\" lost its accelerator").arg(where, form);
    }
    ASSERT_GT(live, 0) << qPrintable(path);
    EXPECT_GE(double(translated), kLeastTranslatedShare * live)
        << row.file << ": " << translated << " of " << live << " messages translated and finished";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << row.file << ":\n"
                                  << qPrintable(faults.mid(0, 40).join(QLatin1Char('\n')));
}

// The texts the sources mark for translation, as lupdate finds them with the options the
// catalogues are refreshed with (scripts/refresh-translations), in the program's own folders
// and in platform/, whose texts the program shows too (the FTP client's reasons).
struct MarkedTexts
{
    bool haveTool = false;
    QString error; // empty when lupdate ran and its list parsed
    Catalogue list;
    int count = 0;
};

MarkedTexts FindMarkedTexts()
{
    MarkedTexts marked;
    QString tool;
    for (const QString& name : {QStringLiteral("lupdate-qt5"), QStringLiteral("lupdate")}) {
        tool = QStandardPaths::findExecutable(name);
        if (!tool.isEmpty())
            break;
    }
    if (tool.isEmpty() && QFileInfo(QStringLiteral("/usr/lib/qt5/bin/lupdate")).isExecutable())
        tool = QStringLiteral("/usr/lib/qt5/bin/lupdate");
    if (tool.isEmpty())
        return marked;
    marked.haveTool = true;
    // The test data lie in tests/data of the checkout the program was built from.
    const QString checkout = QDir::cleanPath(TestUtil::DataPath(QStringLiteral("../..")));
    if (!QFileInfo(checkout + QStringLiteral("/src")).isDir() ||
        !QFileInfo(checkout + QStringLiteral("/platform")).isDir()) {
        marked.error = QStringLiteral("no src and platform folders in %1").arg(checkout);
        return marked;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        marked.error = QStringLiteral("no temporary folder: %1").arg(scratch.errorString());
        return marked;
    }
    const QString listPath = scratch.filePath(QStringLiteral("marked.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(checkout);
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(tool, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                         QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                         QStringLiteral("-tr-function-alias"), QStringLiteral("QT_TR_NOOP+=MW_TEXT"),
                         QStringLiteral("src"), QStringLiteral("platform"), QStringLiteral("-ts"), listPath});
    if (!lupdate.waitForFinished(180000) || lupdate.exitStatus() != QProcess::NormalExit ||
        lupdate.exitCode() != 0) {
        marked.error = QStringLiteral("%1 failed (%2): %3")
                           .arg(tool, lupdate.errorString(), QString::fromLocal8Bit(lupdate.readAll()));
        return marked;
    }
    marked.list = ReadCatalogue(listPath);
    marked.error = marked.list.error;
    for (const CatalogueMessage& message : marked.list.messages)
        marked.count += IsLive(message) ? 1 : 0;
    return marked;
}

// lupdate reads the whole source tree; its list is the same for every catalogue.
const MarkedTexts& SourceMarkedTexts()
{
    static const MarkedTexts marked = FindMarkedTexts();
    return marked;
}

// A text added to the sources and not to a catalogue shows in English in that language:
// every text the sources mark has a finished translation in every catalogue.
TEST_P(TranslationCatalogue, TranslatesEveryTextTheSourcesMark)
{
    const CatalogueRow& row = GetParam();
    const MarkedTexts& marked = SourceMarkedTexts();
    if (!marked.haveTool) {
        SKIP_OR_FAIL("lupdate is not installed (package qttools5-dev-tools, scripts/setup)");
    }
    ASSERT_TRUE(marked.error.isEmpty()) << qPrintable(marked.error);
    // A run that found next to nothing read the wrong folder or lost its options.
    ASSERT_GT(marked.count, 3000) << "lupdate found only " << marked.count << " texts";

    const QString path =
        TranslationsFolder() + QLatin1Char('/') + QLatin1String(row.file) + QStringLiteral(".ts");
    const Catalogue catalogue = ReadCatalogue(path);
    ASSERT_TRUE(catalogue.error.isEmpty()) << qPrintable(path) << ": " << qPrintable(catalogue.error);
    QStringList missing;
    for (const CatalogueMessage& message : marked.list.messages) {
        if (!IsLive(message) || catalogue.Has(message.context, message.source))
            continue;
        missing << QStringLiteral("%1 \"%2\"%3")
                       .arg(message.context, message.source,
                            catalogue.sources.value(message.context).contains(message.source)
                                ? QStringLiteral(" is not translated")
                                : QStringLiteral(" is not in the catalogue"));
    }
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << row.file << ": " << missing.size() << " of " << marked.count
                                   << " texts of the sources have no translation:\n"
                                   << qPrintable(missing.mid(0, 40).join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationCatalogue, ::testing::ValuesIn(kCatalogues), RowName);

// The checks on one switched window: texts that stayed in English where the catalogue has
// a translation, and texts wider than the room their widget gives them.
class WindowCheck
{
public:
    explicit WindowCheck(const Catalogue& catalogue) : catalogue(catalogue) {}

    // A text of a widget is left untranslated when a class the widget belongs to (its own
    // or an ancestor's) has a different translation for it. Counts the translated ones.
    void CheckTranslated(QWidget* widget, const QString& text, const QString& what)
    {
        const QString shown = text.trimmed();
        if (shown.isEmpty())
            return;
        bool untranslated = false;
        for (QObject* o = widget; o; o = o->parent()) {
            for (const QMetaObject* meta = o->metaObject(); meta; meta = meta->superClass()) {
                const QString context = QString::fromLatin1(meta->className());
                const QString translation = catalogue.Translate(context, shown);
                if (!translation.isEmpty() && translation != shown)
                    untranslated = true;
                if (IsTranslation(context, shown))
                    ++translatedSeen;
            }
        }
        if (untranslated)
            faults << QStringLiteral("%1 still shows \"%2\"").arg(what, shown);
    }

    // Visible labels, buttons, check and radio boxes, tool buttons and group-box titles
    // below root, whose text must be translated and must fit.
    void CheckWidgets(QWidget* root, const QString& where)
    {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* w : widgets) {
            if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
                continue;
            const QString what = where + QStringLiteral(": ") +
                                 QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                                 w->objectName();
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = WithoutMnemonic(button->text());
            else if (auto* box = qobject_cast<QGroupBox*>(w))
                text = WithoutMnemonic(box->title());
            else
                continue;
            if (text.isEmpty())
                continue;
            CheckTranslated(w, text, what);
            const int overflow = Overflow(w);
            if (overflow > 0)
                faults << QStringLiteral("%1 clips \"%2\" by %3 px").arg(what, text).arg(overflow);
        }
    }

    int translatedSeen = 0;
    QStringList faults;

private:
    bool IsTranslation(const QString& context, const QString& text) const
    {
        const QHash<QString, QString> messages = catalogue.finished.value(context);
        for (auto it = messages.cbegin(); it != messages.cend(); ++it)
            if (it.value() != it.key() && WithoutMnemonic(it.value()).trimmed() == text)
                return true;
        return false;
    }

    // How many pixels the widget's text needs beyond the room it has; 0 when it fits.
    static int Overflow(QWidget* w)
    {
        const QFontMetrics metrics(w->font());
        QStyle* style = w->style();
        const auto lineWidth = [&](const QString& text) {
            int widest = 0;
            for (const QString& line : text.split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            return widest;
        };
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            // Wrapped and elided texts give up width by design.
            if (label->wordWrap() || text.contains(QChar(0x2026)) ||
                label->pixmap(Qt::ReturnByValue).isNull() == false)
                return 0;
            int needed = 0;
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            if (rich) {
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setDocumentMargin(0);
                document.setHtml(text);
                needed = int(std::ceil(document.idealWidth()));
            } else {
                needed = lineWidth(text);
            }
            int room = label->contentsRect().width() - 2 * label->margin();
            if (label->indent() > 0)
                room -= label->indent();
            else if (label->indent() < 0 && label->frameWidth() > 0)
                room -= metrics.horizontalAdvance(QLatin1Char('x')) / 2;
            return needed - room > 1 ? needed - room : 0;
        }
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.lineWidth = 1;
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            if (box->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            if (box->isFlat())
                option.features |= QStyleOptionFrame::Flat;
            const QRect label =
                style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            const int overflow = label.right() - (box->width() - 1);
            return overflow > 1 ? overflow : 0;
        }
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button)
            return 0;
        const QString text = WithoutMnemonic(button->text());
        const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        int room = 0;
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            room = style
                       ->subElementRect(qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                                    : QStyle::SE_RadioButtonContents,
                                        &option, button)
                       .width();
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            Qt::ToolButtonStyle kind = tool->toolButtonStyle();
            if (kind == Qt::ToolButtonFollowStyle)
                kind = Qt::ToolButtonStyle(style->styleHint(QStyle::SH_ToolButtonStyle, nullptr, tool));
            if (!tool->icon().isNull() && kind == Qt::ToolButtonIconOnly)
                return 0;
            // Text under the icon has the button's whole width.
            const int beside = kind == Qt::ToolButtonTextBesideIcon ? iconRoom : 0;
            room = tool->contentsRect().width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, tool) -
                   beside;
            return lineWidth(text) - room > 1 ? lineWidth(text) - room : 0;
        } else {
            room = button->contentsRect().width() -
                   style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
                   2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        }
        const int needed = lineWidth(text) + iconRoom;
        return needed - room > 1 ? needed - room : 0;
    }

    const Catalogue& catalogue;
};

// Installed last, so asked first, it notes every text the program looks up and answers
// none: the texts of the program's own contexts must all be in the catalogue (Qt's own
// contexts begin with a Q and come with Qt's catalogues).
class LookupRecorder : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (context && source && *source && context[0] != 'Q')
            seen.insert(QString::fromUtf8(context) + QChar(0) + QString::fromUtf8(source));
        return QString();
    }
    QStringList Missing(const Catalogue& catalogue) const
    {
        QStringList missing;
        for (const QString& entry : seen) {
            const int split = entry.indexOf(QChar(0));
            const QString context = entry.left(split);
            const QString source = entry.mid(split + 1);
            if (!catalogue.sources.value(context).contains(source))
                missing
                    << QStringLiteral("%1 \"%2\" is looked up but not in the catalogue").arg(context, source);
        }
        missing.sort();
        return missing;
    }

private:
    mutable QSet<QString> seen;
};

// With VELUNDA_SCREENSHOT_DIR set, keeps a picture of the widget for a look by eye.
void SaveShot(QWidget* widget, const QString& name)
{
    const QByteArray folder = qgetenv("VELUNDA_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(QFile::decodeName(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Runs Settings > Change language and picks the dialog's row of the language code.
bool SwitchLanguage(MainWindow& window, int code)
{
    bool answered = false;
    ModalWatcher watcher([&](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>();
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        if (list && !buttons.isEmpty()) {
            list->setCurrentRow(code - 1);
            buttons.first()->click();
            answered = true;
        } else {
            dialog->close();
        }
    });
    window.GetAction(QStringLiteral("LanguageChangingAction"))->trigger();
    QApplication::processEvents();
    return answered;
}

// The menus of the menu bar with their visible entries, each under its own title.
std::vector<QMenu*> MenuBarMenus(MainWindow& window)
{
    std::vector<QMenu*> menus;
    std::vector<QMenu*> pending;
    for (QAction* action : window.menuBar()->actions())
        if (action->isVisible() && action->menu())
            pending.push_back(action->menu());
    while (!pending.empty()) {
        QMenu* menu = pending.back();
        pending.pop_back();
        menus.push_back(menu);
        for (QAction* action : menu->actions())
            if (action->isVisible() && action->menu())
                pending.push_back(action->menu());
    }
    return menus;
}

QStringList DuplicateAccelerators(const QList<QAction*>& actions, const QString& where)
{
    QStringList faults;
    std::map<QChar, QString> seen;
    for (QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QChar key = Accelerator(action->text());
        if (key.isNull())
            continue;
        auto found = seen.find(key);
        if (found != seen.end())
            faults << QStringLiteral("%1: \"%2\" and \"%3\" share the accelerator %4")
                          .arg(where, found->second, action->text(), QString(key));
        else
            seen.emplace(key, action->text());
    }
    return faults;
}

class TranslatedWindow : public ::testing::TestWithParam<CatalogueRow>
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Settings().disableUpdate = true;
    }
    void TearDown() override
    {
        // A test that stopped before switching back leaves no translators of its language
        // behind; the application's direction outlives the window, and the next tests start
        // left to right.
        if (Settings().language != 1) {
            Settings().language = 1;
            Mivo::Startup::InstallTranslators();
        }
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

TEST_P(TranslatedWindow, MenusPanelAndDialogShowTheCatalogueUnclippedWithUniqueAccelerators)
{
    const CatalogueRow& row = GetParam();
    const Catalogue catalogue = ReadCatalogue(TranslationsFolder() + QLatin1Char('/') +
                                              QLatin1String(row.file) + QStringLiteral(".ts"));
    ASSERT_TRUE(catalogue.error.isEmpty()) << qPrintable(catalogue.error);

    // Every text the window looks up from its construction on is noted.
    LookupRecorder recorder;
    QCoreApplication::installTranslator(&recorder);
    MainWindow window;
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    // The English texts of the menu bar, to be looked up in the catalogue after the switch.
    std::map<QAction*, QString> english;
    for (QAction* action : window.menuBar()->actions())
        english[action] = action->text();
    for (QMenu* menu : MenuBarMenus(window))
        for (QAction* action : menu->actions())
            english[action] = action->text();

    ASSERT_TRUE(SwitchLanguage(window, row.code));
    ASSERT_EQ(Settings().language, row.code);
    EXPECT_EQ(QGuiApplication::layoutDirection(), row.code == kArabic ? Qt::RightToLeft : Qt::LeftToRight);
    EXPECT_EQ(window.layoutDirection(), row.code == kArabic ? Qt::RightToLeft : Qt::LeftToRight);
    EXPECT_EQ(window.centralWidget()->layoutDirection(), Qt::LeftToRight);

    // The menu bar: every title and entry the catalogue translates shows its translation.
    QStringList faults;
    int menuTitles = 0;
    for (QAction* action : window.menuBar()->actions()) {
        if (!action->isVisible())
            continue;
        ++menuTitles;
        const QString expected = catalogue.Translate(QStringLiteral("MainWindow"), english[action]);
        if (expected.isEmpty())
            faults << QStringLiteral("menu title \"%1\" has no translation").arg(english[action]);
        else if (action->text() != expected)
            faults << QStringLiteral("menu title \"%1\" shows \"%2\", the catalogue \"%3\"")
                          .arg(english[action], action->text(), expected);
    }
    EXPECT_GT(menuTitles, 3);
    faults << DuplicateAccelerators(window.menuBar()->actions(), QStringLiteral("menu bar"));
    // An entry may take another source text after the switch than at its creation; it must
    // not be left on a source text the catalogue translates.
    int entriesTranslated = 0;
    for (QMenu* menu : MenuBarMenus(window)) {
        emit menu->aboutToShow(); // entries that set their texts as the menu opens
        for (QAction* action : menu->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            const QString shown = action->text();
            const QString expected = catalogue.Translate(QStringLiteral("MainWindow"), shown);
            if (!expected.isEmpty() && expected != shown)
                faults << QStringLiteral("menu %1: \"%2\" was not translated (\"%3\")")
                              .arg(menu->title(), shown, expected);
            else if (shown != english[action])
                ++entriesTranslated;
        }
        faults << DuplicateAccelerators(menu->actions(), QStringLiteral("menu ") + menu->title());
    }
    EXPECT_GT(entriesTranslated, 10) << "hardly any menu entry changed its text";

    // The Grid panel, from its tab button.
    QAction* gridTab = window.GetSidePanelButton(MainWindow::GridPanel);
    ASSERT_NE(gridTab, nullptr);
    gridTab->trigger();
    QApplication::processEvents();
    QWidget* panel = window.GetSidePanel(MainWindow::GridPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    WindowCheck panelCheck(catalogue);
    panelCheck.CheckWidgets(panel, QStringLiteral("Grid panel"));
    EXPECT_GT(panelCheck.translatedSeen, 0) << "the Grid panel shows no text of the catalogue";
    faults << panelCheck.faults;
    const QString dockTitle = catalogue.Translate(QStringLiteral("MainWindow"), QStringLiteral("Grid"));
    if (!dockTitle.isEmpty()) {
        EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), dockTitle);
    }

    // The rest of the main window: toolbars, tab buttons, the dock.
    WindowCheck windowCheck(catalogue);
    windowCheck.CheckWidgets(&window, QStringLiteral("main window"));
    faults << windowCheck.faults;

    // The settings dialog, opened from its menu entry and looked at while it runs.
    bool dialogSeen = false;
    WindowCheck dialogCheck(catalogue);
    {
        ModalWatcher watcher([&](QWidget* dialog) {
            dialogSeen = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog, TestUtil::kWindowWaitMs));
            dialogCheck.CheckTranslated(dialog, dialog->windowTitle(),
                                        QStringLiteral("settings dialog title"));
            dialogCheck.CheckWidgets(dialog, QStringLiteral("settings dialog"));
            SaveShot(dialog, QStringLiteral("translated-settings-") + QLatin1String(row.language));
            if (auto* asDialog = qobject_cast<QDialog*>(dialog))
                asDialog->reject();
            else
                dialog->close();
        });
        window.GetAction(QStringLiteral("ApplicationSettingsAction"))->trigger();
        QApplication::processEvents();
    }
    ASSERT_TRUE(dialogSeen);
    EXPECT_GT(dialogCheck.translatedSeen, 0) << "the settings dialog shows no text of the catalogue";
    faults << dialogCheck.faults;

    SaveShot(&window, QStringLiteral("translated-window-") + QLatin1String(row.language));
    QCoreApplication::removeTranslator(&recorder);
    faults << recorder.Missing(catalogue);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << row.file << ":\n"
                                  << qPrintable(faults.mid(0, 60).join(QLatin1Char('\n')));

    // Back to English: left to right again.
    ASSERT_TRUE(SwitchLanguage(window, 1));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// The new texts of the panels reach the window in every language: the Wafer panel, built in
// English before the switch as for a user who opened it first, shows the catalogue's pick
// hint after "Start wafer" (and the English source after the switch back); the Motion panel,
// built before the switch too, shows the catalogue's unit suffixes.
TEST_P(TranslatedWindow, WaferHintAndUnitSuffixesShowTheCatalogueText)
{
    const CatalogueRow& row = GetParam();
    const Catalogue catalogue = ReadCatalogue(TranslationsFolder() + QLatin1Char('/') +
                                              QLatin1String(row.file) + QStringLiteral(".ts"));
    ASSERT_TRUE(catalogue.error.isEmpty()) << qPrintable(catalogue.error);
    const QString hintSource =
        QStringLiteral("Click the points of the wafer's outline on the model (Pick point mode).");
    const QString hint = catalogue.Translate(QStringLiteral("Mivo::Components::WaferTabWidget"), hintSource);
    const QString motionContext = QStringLiteral("Mivo::Components::MotionTabWidget");
    const QString millimetres = catalogue.Translate(motionContext, QStringLiteral(" mm"));
    const QString degrees = catalogue.Translate(motionContext, QStringLiteral(" deg"));
    ASSERT_FALSE(hint.isEmpty());
    ASSERT_FALSE(millimetres.isEmpty());
    ASSERT_FALSE(degrees.isEmpty());

    MainWindow window;
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.GetSidePanelDock()->show();
    // Opens a panel from its tab button. The Motion panel warns on opening that its library
    // is not installed (this test installs none); the warning is closed, as the user would.
    const auto open = [&](MainWindow::SidePanel which) -> QWidget* {
        QAction* tab = window.GetSidePanelButton(which);
        if (!tab)
            return nullptr;
        ModalWatcher warning([](QWidget* dialog) { dialog->close(); });
        tab->trigger();
        QApplication::processEvents();
        return window.GetSidePanel(which);
    };
    // Both panels are built in English, before the switch, as for a user who opened them first.
    QWidget* motion = open(MainWindow::MotionPanel);
    ASSERT_NE(motion, nullptr);
    auto* wafer = qobject_cast<Mivo::Components::WaferTabWidget*>(open(MainWindow::WaferPanel));
    ASSERT_NE(wafer, nullptr);
    const auto units = [motion] {
        QSet<QString> shown;
        for (QDoubleSpinBox* box : motion->findChildren<QDoubleSpinBox*>())
            if (!box->suffix().isEmpty())
                shown.insert(box->suffix());
        return shown;
    };

    ASSERT_TRUE(SwitchLanguage(window, row.code));
    QStringList faults;
    if (units() != QSet<QString>{millimetres, degrees})
        faults << QStringLiteral("Motion panel units \"%1\", the catalogue \"%2\" and \"%3\"")
                      .arg(QStringList(units().values()).join(QStringLiteral("\", \"")), millimetres, degrees);

    // "Start wafer" needs a jaw: one is imported as File > Import does.
    ASSERT_NE(open(MainWindow::WaferPanel), nullptr);
    window.NewModelFileActionTrigered();
    MainWindowTest::Import(window, MainWindow::MaxillaImport,
                           TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")));
    ASSERT_NE(window.GetStudy(), nullptr);
    ASSERT_TRUE(wafer->isVisible());
    ASSERT_TRUE(wafer->GetShowButton()->isEnabled());
    QTest::mouseClick(wafer->GetShowButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(wafer->GetPickHint()->isVisible());
    if (wafer->GetPickHint()->text() != hint)
        faults << QStringLiteral("wafer hint \"%1\", the catalogue \"%2\"").arg(wafer->GetPickHint()->text(), hint);
    // The hint wraps inside the panel rather than widening it.
    EXPECT_LE(wafer->GetPickHint()->geometry().right(), wafer->contentsRect().right());
    SaveShot(&window, QStringLiteral("translated-wafer-") + QLatin1String(row.language));
    EXPECT_TRUE(faults.isEmpty()) << row.file << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));

    ASSERT_TRUE(SwitchLanguage(window, 1));
    EXPECT_EQ(wafer->GetPickHint()->text(), hintSource);
    EXPECT_EQ(units(), (QSet<QString>{QStringLiteral(" mm"), QStringLiteral(" deg")}));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow, ::testing::ValuesIn(kCatalogues), RowName);

// Arabic turns the window right to left whether or not its catalogue is finished, at start
// and when chosen while the program runs; the view layouts keep their arrangement, and
// every other language, English included, is left to right.
TEST(TranslationDirection, ArabicLaysTheWindowOutRightToLeftButNotTheViews)
{
    TestEnv::InitResources();
    Settings().disableUpdate = true;
    Settings().language = kArabic;
    Mivo::Startup::InstallTranslators();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    Settings().language = 14;
    Mivo::Startup::InstallTranslators();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    Settings().language = 1;
    Mivo::Startup::InstallTranslators();

    MainWindow window;
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    ASSERT_TRUE(SwitchLanguage(window, kArabic));
    EXPECT_EQ(Settings().language, kArabic);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window.menuBar()->layoutDirection(), Qt::RightToLeft);
    // The menu bar starts at the right edge.
    const QList<QAction*> titles = window.menuBar()->actions();
    ASSERT_FALSE(titles.isEmpty());
    const QRect first = window.menuBar()->actionGeometry(titles.first());
    EXPECT_GT(first.center().x(), window.menuBar()->width() / 2);
    // The views do not follow.
    EXPECT_EQ(window.centralWidget()->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(window.GetCurrentLayout()->layoutDirection(), Qt::LeftToRight);

    ASSERT_TRUE(SwitchLanguage(window, 6));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);
    ASSERT_TRUE(SwitchLanguage(window, 1));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// The fonts the program finds (scripts/setup installs them) draw Arabic and Vietnamese.
TEST(TranslationFonts, ArabicAndVietnameseLettersHaveGlyphs)
{
    const struct
    {
        QFontDatabase::WritingSystem system;
        QString sample;
    } samples[] = {
        {QFontDatabase::Arabic, QStringLiteral("تغيير اللغة الفك السفلي")},
        {QFontDatabase::Vietnamese, QStringLiteral("Đổi ngôn ngữ hàm dưới răng cửa")},
    };
    for (const auto& sample : samples) {
        const QRawFont font = QRawFont::fromFont(QApplication::font(), sample.system);
        ASSERT_TRUE(font.isValid()) << QFontDatabase::writingSystemName(sample.system).toStdString();
        for (const QChar c : sample.sample) {
            if (!c.isSpace()) {
                EXPECT_TRUE(font.supportsCharacter(c))
                    << qPrintable(font.familyName()) << " lacks U+" << std::hex << c.unicode();
            }
        }
    }
}

} // namespace TranslationsTest
