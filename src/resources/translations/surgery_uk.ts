<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>MainWindow</name>
    <message>
        <source>version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mivo::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Application is already running!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
