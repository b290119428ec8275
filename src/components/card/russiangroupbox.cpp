/*
 * Applies the state of the group box to the input fields at any depth below it. A user click
 * reaches the walk in Clicked through the clicked signal, while SetChecked calls it directly.
 * Checking only enables fields and leaves their contents alone; unchecking resets their contents.
 */
#include "components/card/russiangroupbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QSpinBox>
#include <QTextEdit>

namespace Mivo {
namespace Components {

RussianGroupBox::RussianGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
    // Connected first, so the fields are reset before any slot a page connects later.
    connect(this, &QGroupBox::clicked, this, &RussianGroupBox::Clicked);
}

RussianGroupBox::RussianGroupBox(QWidget* parent) : QGroupBox(parent)
{
    connect(this, &QGroupBox::clicked, this, &RussianGroupBox::Clicked);
}

RussianGroupBox::~RussianGroupBox() = default;

void RussianGroupBox::SetChecked(bool checked)
{
    // QGroupBox enables or disables its children here, so the walk has to come afterwards to
    // enable fields that QGroupBox leaves disabled.
    setChecked(checked);
    Clicked(checked);
}

void RussianGroupBox::Clicked(bool checked)
{
    // Breadth first over every descendant; a nested box's own walk is not run, but its fields
    // are reached here anyway.
    QList<QObject*> work = children();
    // The list grows while it is walked, so the loop uses an index and reads the size again each
    // time; append could invalidate an iterator.
    for (int i = 0; i < work.size(); ++i) {
        QObject* object = work.at(i);
        if (checked) {
            QWidget* field = nullptr;
            if (auto* box = qobject_cast<QCheckBox*>(object))
                field = box;
            else if (auto* line = qobject_cast<QLineEdit*>(object))
                field = line;
            else if (auto* spin = qobject_cast<QSpinBox*>(object))
                field = spin;
            else if (auto* text = qobject_cast<QTextEdit*>(object))
                field = text;
            else if (auto* combo = qobject_cast<QComboBox*>(object))
                field = combo;
            else if (auto* group = qobject_cast<QGroupBox*>(object))
                field = group;
            // Labels, layouts and other types not listed above leave this null and are passed
            // over.
            if (field)
                field->setEnabled(true);
        } else if (auto* box = qobject_cast<QCheckBox*>(object))
            box->setChecked(false);
        else if (auto* line = qobject_cast<QLineEdit*>(object))
            line->clear();
        else if (auto* spin = qobject_cast<QSpinBox*>(object))
            spin->setValue(0);
        else if (auto* text = qobject_cast<QTextEdit*>(object))
            text->clear();
        else if (auto* combo = qobject_cast<QComboBox*>(object))
            combo->setCurrentIndex(0);
        else if (auto* group = qobject_cast<QGroupBox*>(object)) {
            // A nested box without a check mark has no state to reset.
            if (group->isCheckable())
                group->setChecked(false);
        }
        // Children are added for every object, not just for fields, so fields inside plain
        // container widgets are found too.
        work.append(object->children());
    }
}

} // namespace Components
} // namespace Mivo
