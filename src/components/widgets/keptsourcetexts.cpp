#include "components/widgets/keptsourcetexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QToolBox>
#include <QVariant>
#include <QWidget>

namespace Mivo {
namespace Components {

namespace {

const char* const kContextProperty = "keptSourceContext";
const char* const kSourceProperty = "keptSourceText";

void RetranslateOne(QObject* object)
{
    const QVariant source = object->property(kSourceProperty);
    if (!source.isValid())
        return;
    const QByteArray context = object->property(kContextProperty).toByteArray();
    const QString text = QCoreApplication::translate(context.constData(), source.toByteArray().constData());
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
        group->setTitle(text);
    } else if (auto* page = qobject_cast<QWidget*>(object)) {
        // A tool box holds its pages inside scroll areas of its own: look for it upwards.
        for (QWidget* up = page->parentWidget(); up; up = up->parentWidget())
            if (auto* box = qobject_cast<QToolBox*>(up)) {
                const int index = box->indexOf(page);
                if (index >= 0)
                    box->setItemText(index, text);
                break;
            }
    }
}

} // namespace

void KeepSourceText(QObject* object, const char* context, const char* source)
{
    if (!object || !source)
        return;
    object->setProperty(kContextProperty, QByteArray(context));
    object->setProperty(kSourceProperty, QByteArray(source));
}

void RetranslateKeptTexts(QObject* root)
{
    if (!root)
        return;
    RetranslateOne(root);
    for (QObject* child : root->findChildren<QObject*>())
        RetranslateOne(child);
}

} // namespace Components
} // namespace Mivo
