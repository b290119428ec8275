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
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>A&amp;nalyse</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>P&amp;anels</source>
        <translation>&amp;Bereiche</translation>
    </message>
    <message>
        <source>&amp;Themes</source>
        <translation>&amp;Designs</translation>
    </message>
    <message>
        <source>Attachment &amp;sizes</source>
        <translation>Attachment-&amp;Größen</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Modelldatei öffnen</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Studie öffnen</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Modelldatei zum Vergleich öffnen</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Studie zum Vergleich öffnen</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Nächstes Modell öffnen</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Modelle verwalten</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Artikulatordatei öffnen</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Modelldatei speichern</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Modelldatei speichern unter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>XML erzeugen</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Modellinformationen</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Modelldatei schließen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Kephalometrie importieren</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Kephalometrie exportieren</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Kephalometrie löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Reiter</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Kugel laden</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Würfel laden</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Eine Kephalometrie mit diesem Namen existiert bereits. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Entfernen?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Möchten Sie diese Kephalometrie entfernen? Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Oberkiefer-STL-Datei importieren</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Unterkiefer-STL-Datei importieren</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>STL-Datei importieren</translation>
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
