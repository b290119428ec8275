#pragma once
// Base of the generators that build a window's actions: each action gets its translated text
// and its theme icon, is filed under a fixed key and is owned by the parent widget.
#include <QByteArray>
#include <QHash>
#include <QString>

#include <string>

class QAction;
class QWidget;

namespace Mivo {
namespace ApplicationSettings {

class ActionsGenerator
{
public:
    explicit ActionsGenerator(QWidget* parent);
    ActionsGenerator(const ActionsGenerator&) = delete;
    ActionsGenerator& operator=(const ActionsGenerator&) = delete;

    // Builds an action with the icon of the current theme and files it under the key; an action
    // filed earlier under the same key stays a child of the parent.
    void CreateAction(const QByteArray& key, const QString& text, const std::wstring& iconFile);
    // The action filed under the key, null when there is none.
    QAction* GetAction(QByteArray key) const;

protected:
    ~ActionsGenerator() = default;

    QWidget* m_parent;                     // not owned
    QHash<QByteArray, QAction*> m_actions; // not owned: children of m_parent
};

} // namespace ApplicationSettings
} // namespace Mivo
