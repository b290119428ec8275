<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation>versione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Errore di caricamento</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Errore durante l'allocazione della memoria</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Caricamento del file del modello</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Errore durante il caricamento del file del modello</translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation>L'applicazione è già in esecuzione!</translation>
    </message>
</context>
</TS>
