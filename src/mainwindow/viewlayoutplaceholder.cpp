/*
 * Builds a plain widget with one centred label; the given name becomes its text and the widget's
 * object name, and the widget starts inactive.
 */
#include "mainwindow/viewlayoutplaceholder.h"

#include <QLabel>
#include <QVBoxLayout>

ViewLayoutPlaceholder::ViewLayoutPlaceholder(const QString& name, QWidget* parent)
    : QWidget(parent)
    , layoutName(name)
    , active(false)
{
    setObjectName(name);
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("viewLayoutPlaceholderLabel"));
    label->setAlignment(Qt::AlignCenter);
    label->setText(name);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
}
