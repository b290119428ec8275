<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Błąd wczytywania</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Błąd podczas przydzielania pamięci</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Wczytywanie pliku modelu</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Błąd podczas wczytywania pliku modelu</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>Aplikacja jest już uruchomiona!</translation>
    </message>
</context>
</TS>
