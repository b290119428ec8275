#include "components/widgets/keptsourcetexts.h"

#include "applicationsettings/applicationsettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBox>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

#include <utility>
#include <vector>

namespace Mivo {
namespace Components {

namespace {

const char* const kContextProperty = "keptSourceContext";
const char* const kSourceProperty = "keptSourceText";
// Set on the texts found by KeepShownSourceTexts, which it may take back.
const char* const kFoundProperty = "keptSourceFound";
const char* const kArgumentsProperty = "keptSourceArguments";
// A combo box's items: for each, its context and source, or nothing when it is not kept.
const char* const kItemsProperty = "keptItemSources";
// A spin box's suffix and prefix (units such as " mm"): context and source, or nothing.
const char* const kSuffixProperty = "keptSuffixSource";
const char* const kPrefixProperty = "keptPrefixSource";

// The suffix and prefix of a spin box of either kind; false for other objects.
bool SpinBoxAffixes(QObject* object, QString* suffix, QString* prefix)
{
    if (auto* box = qobject_cast<QSpinBox*>(object)) {
        *suffix = box->suffix();
        *prefix = box->prefix();
        return true;
    }
    if (auto* box = qobject_cast<QDoubleSpinBox*>(object)) {
        *suffix = box->suffix();
        *prefix = box->prefix();
        return true;
    }
    return false;
}

QString KeptAffix(const QObject* object, const char* property)
{
    const QStringList kept = object->property(property).toStringList();
    if (kept.size() != 2)
        return QString();
    return QCoreApplication::translate(kept[0].toUtf8().constData(), kept[1].toUtf8().constData());
}

void RetranslateAffixes(QObject* object)
{
    const bool suffix = object->property(kSuffixProperty).isValid();
    const bool prefix = object->property(kPrefixProperty).isValid();
    if (!suffix && !prefix)
        return;
    if (auto* box = qobject_cast<QSpinBox*>(object)) {
        if (suffix)
            box->setSuffix(KeptAffix(object, kSuffixProperty));
        if (prefix)
            box->setPrefix(KeptAffix(object, kPrefixProperty));
    } else if (auto* box = qobject_cast<QDoubleSpinBox*>(object)) {
        if (suffix)
            box->setSuffix(KeptAffix(object, kSuffixProperty));
        if (prefix)
            box->setPrefix(KeptAffix(object, kPrefixProperty));
    }
}

// The page's item text in the tool box or tab widget above it; false when it is in neither.
bool PageText(QWidget* page, QString* text, const QString* newText)
{
    // A tab widget holds its pages in a stack, a tool box in scroll areas: at most three
    // levels up.
    int level = 0;
    for (QWidget* up = page->parentWidget(); up && level < 3; up = up->parentWidget(), ++level) {
        if (auto* box = qobject_cast<QToolBox*>(up)) {
            const int index = box->indexOf(page);
            if (index < 0)
                return false;
            if (newText)
                box->setItemText(index, *newText);
            if (text)
                *text = box->itemText(index);
            return true;
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            const int index = tabs->indexOf(page);
            if (index < 0)
                return false;
            if (newText)
                tabs->setTabText(index, *newText);
            if (text)
                *text = tabs->tabText(index);
            return true;
        }
    }
    return false;
}

// The text an object shows, and whether it is of a kind whose text is kept.
bool ShownText(QObject* object, QString* text)
{
    if (auto* action = qobject_cast<QAction*>(object)) {
        *text = action->text();
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        *text = button->text();
        return true;
    }
    if (auto* label = qobject_cast<QLabel*>(object)) {
        *text = label->text();
        return true;
    }
    if (auto* group = qobject_cast<QGroupBox*>(object)) {
        *text = group->title();
        return true;
    }
    if (auto* page = qobject_cast<QWidget*>(object))
        return PageText(page, text, nullptr);
    return false;
}

void RetranslateItems(QComboBox* box)
{
    const QVariantList items = box->property(kItemsProperty).toList();
    for (int i = 0; i < items.size() && i < box->count(); ++i) {
        const QStringList kept = items[i].toStringList();
        if (kept.size() == 2)
            box->setItemText(i, QCoreApplication::translate(kept[0].toUtf8().constData(), kept[1].toUtf8().constData()));
    }
}

void RetranslateOne(QObject* object)
{
    if (auto* box = qobject_cast<QComboBox*>(object))
        RetranslateItems(box);
    RetranslateAffixes(object);
    if (!object->property(kSourceProperty).isValid())
        return;
    const QString text = KeptTextTranslation(object);
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
        group->setTitle(text);
    } else if (auto* page = qobject_cast<QWidget*>(object)) {
        PageText(page, nullptr, &text);
    }
}

// Lets every request pass and notes its context and source text. Never loaded, so Qt
// counts it empty and sends no change of language when it is installed.
class SourceTextNotes : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        // Only plain requests: a text with a disambiguation or a count is not asked again in
        // the form RetranslateOne uses.
        if (context && sourceText && !disambiguation && n < 0 && *sourceText) {
            QMutexLocker locker(&mutex);
            const auto key = std::make_pair(QByteArray(context), QByteArray(sourceText));
            if (!seen.contains(key.first + '\0' + key.second)) {
                seen.insert(key.first + '\0' + key.second);
                noted.push_back(key);
            }
        }
        return QString();
    }

    std::vector<std::pair<QByteArray, QByteArray>> Noted() const
    {
        QMutexLocker locker(&mutex);
        return noted;
    }

private:
    mutable QMutex mutex;
    mutable QSet<QByteArray> seen;
    mutable std::vector<std::pair<QByteArray, QByteArray>> noted;
};

SourceTextNotes* notes = nullptr;

// What a noted source reads in the language shown now, asked of the program's catalogue
// directly: the notes hold every text looked up since the start, and asking through the
// application would look each of them up again as if the window showed it.
QString ShownTranslation(const QByteArray& context, const QByteArray& source)
{
    if (const QTranslator* program = ApplicationSettings::ApplicationSettings::Instance().programTranslator) {
        const QString text = program->translate(context.constData(), source.constData());
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

bool HasLetter(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

} // namespace

void KeepSourceText(QObject* object, const char* context, const char* source)
{
    if (!object || !source)
        return;
    object->setProperty(kContextProperty, QByteArray(context));
    object->setProperty(kSourceProperty, QByteArray(source));
    object->setProperty(kFoundProperty, QVariant());
    object->setProperty(kArgumentsProperty, QVariant());
}

void KeepSourceText(QObject* object, const char* context, const char* source, const QStringList& arguments)
{
    KeepSourceText(object, context, source);
    if (object && source)
        object->setProperty(kArgumentsProperty, arguments);
}

QString KeptTextTranslation(const QObject* object)
{
    if (!object)
        return QString();
    const QVariant source = object->property(kSourceProperty);
    if (!source.isValid())
        return QString();
    const QByteArray context = object->property(kContextProperty).toByteArray();
    QString text = QCoreApplication::translate(context.constData(), source.toByteArray().constData());
    for (const QString& argument : object->property(kArgumentsProperty).toStringList())
        text = text.arg(argument);
    return text;
}

void RetranslateKeptTexts(QObject* root)
{
    if (!root)
        return;
    RetranslateOne(root);
    for (QObject* child : root->findChildren<QObject*>())
        RetranslateOne(child);
}

void NoteRequestedSourceTexts(bool toFront)
{
    if (!QCoreApplication::instance())
        return;
    if (notes) {
        if (!toFront)
            return;
        // Translators installed since went in front of it: it goes back to the front.
        QCoreApplication::removeTranslator(notes);
    } else {
        notes = new SourceTextNotes;
        notes->setParent(QCoreApplication::instance());
    }
    QCoreApplication::installTranslator(notes);
}

void KeepShownSourceTexts(QObject* root)
{
    if (!root || !notes)
        return;
    // What each noted source reads in the language shown now.
    const std::vector<std::pair<QByteArray, QByteArray>> noted = notes->Noted();
    // Texts without a letter (numbers, signs) are matched only as units of a spin box, where
    // a sign such as " °" is the whole unit.
    QHash<QString, std::vector<int>> byText, byUnit;
    for (int i = 0; i < int(noted.size()); ++i) {
        const QString text = ShownTranslation(noted[i].first, noted[i].second);
        if (HasLetter(text))
            byText[text].push_back(i);
        if (!text.trimmed().isEmpty())
            byUnit[text].push_back(i);
    }
    // The noted source of a text, preferring the context of the object's own classes and
    // its parents' (the same text may come from several classes); -1 when none gives it.
    auto sourceOf = [&](QObject* object, const QString& text, bool unit = false) {
        const QHash<QString, std::vector<int>>& texts = unit ? byUnit : byText;
        const auto found = texts.constFind(text);
        if (found == texts.constEnd())
            return -1;
        for (QObject* up = object; up; up = up->parent()) {
            for (const QMetaObject* meta = up->metaObject(); meta; meta = meta->superClass())
                for (int index : *found)
                    if (noted[index].first == meta->className())
                        return index;
            if (up == root)
                break;
        }
        return found->front();
    };
    QList<QObject*> objects = root->findChildren<QObject*>();
    objects.prepend(root);
    for (QObject* object : objects) {
        if (auto* box = qobject_cast<QComboBox*>(object)) {
            // Items the box was filled with from the catalogue; names and numbers are not.
            QVariantList items;
            bool any = false;
            for (int i = 0; i < box->count(); ++i) {
                const int index = box->isEditable() ? -1 : sourceOf(box, box->itemText(i));
                if (index < 0) {
                    items << QVariant(QStringList());
                    continue;
                }
                items << QVariant(QStringList{QString::fromUtf8(noted[index].first), QString::fromUtf8(noted[index].second)});
                any = true;
            }
            box->setProperty(kItemsProperty, any ? QVariant(items) : QVariant());
            continue;
        }
        QString suffix, prefix;
        if (SpinBoxAffixes(object, &suffix, &prefix)) {
            // Units the box was given from the catalogue.
            const auto keep = [&](const QString& affix, const char* property) {
                const int index = affix.isEmpty() ? -1 : sourceOf(object, affix, true);
                object->setProperty(property, index < 0 ? QVariant()
                                                        : QVariant(QStringList{QString::fromUtf8(noted[index].first),
                                                                               QString::fromUtf8(noted[index].second)}));
            };
            keep(suffix, kSuffixProperty);
            keep(prefix, kPrefixProperty);
            continue;
        }
        const bool keptByPanel = object->property(kSourceProperty).isValid() && !object->property(kFoundProperty).isValid();
        if (keptByPanel)
            continue;
        QString text;
        if (!ShownText(object, &text))
            continue;
        const int chosen = sourceOf(object, text);
        if (chosen < 0) {
            object->setProperty(kContextProperty, QVariant());
            object->setProperty(kSourceProperty, QVariant());
            object->setProperty(kFoundProperty, QVariant());
            object->setProperty(kArgumentsProperty, QVariant());
            continue;
        }
        object->setProperty(kContextProperty, noted[chosen].first);
        object->setProperty(kSourceProperty, noted[chosen].second);
        object->setProperty(kFoundProperty, true);
        object->setProperty(kArgumentsProperty, QVariant());
    }
}

} // namespace Components
} // namespace Mivo
