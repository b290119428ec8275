/*
 * Builds actions from a key, a text and an icon file name, and looks them up by key.
 */
#include "components/widgets/actionsgenerator.h"

#include "applicationsettings/applicationsettings.h"
#include "components/widgets/createicon.h"

#include <QAction>
#include <QWidget>

namespace Mivo {
namespace ApplicationSettings {

ActionsGenerator::ActionsGenerator(QWidget* parent) : m_parent(parent) {}

void ActionsGenerator::CreateAction(const QByteArray& key, const QString& text, const std::wstring& iconFile)
{
    // The path is resolved once, at creation, so a later theme change does not reach existing
    // actions.
    const std::wstring path = ApplicationSettings::Instance().GetLayoutPath(iconFile);
    const QIcon icon = Components::CreateIcon(QString::fromStdWString(path));
    m_actions.insert(key, new QAction(icon, text, m_parent));
}

QAction* ActionsGenerator::GetAction(QByteArray key) const
{
    return m_actions.value(key, nullptr);
}

} // namespace ApplicationSettings
} // namespace Mivo
