<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Ladefehler</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Fehler bei der Speicherzuweisung</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Modelldatei wird geladen</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Fehler beim Laden der Modelldatei</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>Die Anwendung läuft bereits!</translation>
    </message>
</context>
</TS>
