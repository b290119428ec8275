#pragma once
// Helpers shared by the settings tests.
#include <QByteArray>
#include <QString>

#include <string>

namespace SettingsTest {

// The settings file below a documents folder.
QString SettingsFile(const QString& documents);
QString CredentialsFile(const QString& documents);
std::wstring Wide(const QString& text);
// Runs xmllint --noout on the file; true when it reports a well-formed document.
bool XmlLintAccepts(const QString& path, QString* output = nullptr);

// Checks a settings file written from the default state below the given documents folder:
// well-formed, every section and every general key with its default text.
void ExpectDefaultSettingsFile(const QString& documents);

} // namespace SettingsTest
